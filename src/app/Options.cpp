#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "config/GlobalConfig.h"

namespace app {

namespace {
constexpr int MAPPED_BYTES = 64 * 1024;
}  // namespace

int Program::Main(int argc, const char* const* argv) const {
    constexpr int BAD_USAGE = 2;
    // Pictures and tiles of the ground come and go in buffers of a few hundred kilobytes. glibc raises its
    // threshold for mapping such a buffer on its own each time one is freed, after which they are carved
    // from the heap, which keeps what they leave behind for as long as the game runs. A fixed threshold
    // gives them back when they go.
    mallopt(M_MMAP_THRESHOLD, MAPPED_BYTES);
    Options options;
    CLI::App parser(description, name);
    parser
        .add_option("--data-dir", options.dataDir,
                    "Where saves and the log go (default $XDG_DATA_HOME/idlewild)")
        ->type_name("DIR");
    parser.add_option("--config", options.config, "A JSON file whose keys override the product settings")
        ->type_name("FILE");
    parser.add_option("--seed", options.seed, "Makes chance repeatable")->type_name("N");
    parser.add_flag("--dev", options.dev, "Offer the developer panel");
    parser.add_flag("--demos", options.demos, "Open the demonstrations instead of the game");
    parser.set_version_flag("--version", name + " " + game::GlobalConfig::VERSION);
    if (addOptions) addOptions(parser);
    try {
        parser.parse(argc, argv);
        return run(options);
    } catch (const CLI::Success& answered) {
        return parser.exit(answered);
    } catch (const CLI::ParseError& fault) {
        Refuse(fmt::format("{}: {} (see --help)", name, fault.what()));
        return BAD_USAGE;
    } catch (const std::exception& failure) {
        Refuse(fmt::format("{}: {}", name, failure.what()));
        return EXIT_FAILURE;
    }
}

void Program::Refuse(const std::string& refusal) const {
    fmt::print(stderr, "{}\n", refusal);
    if (showRefusal && isatty(STDERR_FILENO) == 0) showRefusal(refusal);
}

}  // namespace app
