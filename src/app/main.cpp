#include "app/Application.h"
#include "engine/desktop/Desktop.h"

int main(int argc, char** argv) {
    const auto play = [](const app::Options& options) {
        app::Application(options).Play();
        return 0;
    };
    // The box waits for the player, or gives up at once without a display; the refusal stands either way.
    const auto show = [](const std::string& refusal) { engine::Desktop::ShowError("闲野", refusal); };
    return app::Program{.name = "idlewild",
                        .description = "Idlewild (闲野), an idle role-playing game",
                        .run = play,
                        .showRefusal = show}
        .Main(argc, argv);
}
