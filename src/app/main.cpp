#include "app/Application.h"

int main(int argc, char** argv) {
    const auto play = [](const app::Options& options) {
        app::Application(options).Play();
        return 0;
    };
    return app::Program{
        .name = "idlewild", .description = "Idlewild (闲野), an idle role-playing game", .run = play}
        .Main(argc, argv);
}
