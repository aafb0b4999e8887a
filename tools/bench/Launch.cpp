/*
 * Starts the running executable again as a child whose standard output is a pipe, and takes the
 * time until the first byte arrives. TimeLaunch is the parent's half; AnnouncePicture runs in the
 * child and sends that byte.
 */
#include "bench/Launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace bench {

double TimeLaunch(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/proc/self/exe");
    // The one extra element stays null, the terminator that posix_spawn needs.
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i) argv[i] = arguments[i].data();
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    // While the parent held a write end, a child that ended silently would leave the read waiting
    // for ever.
    close(ends[1]);
    char announcement = 0;
    const bool announced = read(ends[0], &announcement, 1) == 1;
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;

    if (started) waitpid(child, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!announced) throw std::runtime_error("a timed process showed no picture");
    return taken.count();
}

void AnnouncePicture() {
    std::putchar('\n');
    // Output to a pipe is held back until flushed.
    std::fflush(stdout);
}

}  // namespace bench
