/*
 * Builds the game from the command line's options and advances it frame by frame until it quits.
 * The constructor locks the data folder, builds the engine, loads the settings and the first
 * scene, and starts an embedded service when the settings name no server. Step polls the platform
 * services and then the engine, and Play drives Step from a window and a frame pacer.
 */
#include "app/Application.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <random>

#include "app/Components.h"
#include "config/GlobalConfig.h"
#include "core/CallbackHelper.h"
#include "core/SceneMgr.h"
#include "devtools/GmManager.h"
#include "engine/base/Random.h"
#include "engine/desktop/FramePacer.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "online/AESEncrypt.h"
#include "online/AdCard.h"
#include "online/AppRemoteConfigManager.h"
#include "online/GameCenter.h"
#include "platform/DeviceClock.h"
#include "platform/HttpClient.h"
#include "platform/LocalAds.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/StoreSdk.h"
#include "service/EmbeddedService.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr auto FONT = "LXGW WenKai:style=Bold:lang=zh-cn";

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/idlewild;
// without it, HOME=/home/me gives /home/me/.local/share/idlewild.
fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "idlewild";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/idlewild";
    throw std::runtime_error("HOME is not set, so name a folder for the saves with --data-dir");
}

// Beside the program, where an installed program's prefix keeps it (share/idlewild beside bin/), or where it
// is when the program lies in the checkout's build/<preset>/.
fs::path FindAssetFolder() {
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    if (fs::exists(here / "assets")) return here / "assets";
    if (fs::path installed = (here / IDLEWILD_ASSETS_FROM_BIN).lexically_normal();
        fs::exists(installed / "ProductConfig.json"))
        return installed;
    // From /src/build/debug, two steps up lead to /src/assets.
    return here.parent_path().parent_path() / "assets";
}

}  // namespace

// Members are built in the order in which the header declares them, so the folder is locked before
// the engine starts.
Application::Application(const Options& options)
    : dataFolder(fs::absolute(options.dataDir ? *options.dataDir : DefaultDataFolder())),
      lock(dataFolder),
      engine(FindAssetFolder(), FONT) {
    platform::Settings::Load(engine::Assets::Get().Folder() / "ProductConfig.json", options.config);
    game::AESEncrypt::CheckSettings();
    game::GlobalConfig::RootPath = dataFolder;
    platform::StartLog(dataFolder);
    platform::Preferences::Open(dataFolder);

    // A seed drawn here is logged below, so a later run can be given the same one with --seed.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    engine::Random::Seed(seed);
    spdlog::info("Idlewild {} starts with seed {}", game::GlobalConfig::VERSION, seed);

    // Either address alone is enough to keep the embedded service from starting.
    if (platform::Settings::Text("CommonBaseUrl").empty() &&
        platform::Settings::Text("BusinessBaseUrl").empty()) {
        StartService();
    }
    game::GmManager::available = options.dev;
    platform::AdSdk::Use(std::make_unique<platform::LocalAds>(game::AdCard::Present));
    RegisterComponents();
    // The demonstrations are a scene of their own, outside the game's way from scene to scene.
    if (options.demos) {
        engine::Scenes::Get().Load("DemoScene");
    } else {
        game::SceneMgr::LoadScene(game::SceneName::LauncherScene);
    }
    engine::Scenes::Get().Step();
    game::CallbackHelper::Init();
}

// The launcher asks for the credentials after its splash, by when even a first run has made its key.
void Application::StartService() {
    service = std::make_unique<service::EmbeddedService>(dataFolder);
    // The function captures this, so the destructor has to take it back. It reads the credentials
    // when it is called, not here.
    game::AppRemoteConfigManager::localService = [this] {
        service::Credentials credentials = service->GetCredentials();
        return game::LocalService{service->BaseUrl(), std::move(credentials.publicKey),
                                  std::move(credentials.salt)};
    };
}

// The body runs before the members go, and they go in reverse order: engine, service, then lock.
// The client's connections are thus closed before the service stops, and the folder stays locked
// until both are gone.
Application::~Application() {
    game::AppRemoteConfigManager::localService = nullptr;
    // The service would wait for open connections as it stops.
    platform::HttpClient::Shared().Close();
}

std::unique_ptr<engine::Window> Application::OpenWindow() {
    return std::make_unique<engine::Window>("闲野", engine::Assets::Get().LoadSprite("Ui/app_icon"));
}

// Polling comes first, so that what a poll delivers is there for the engine's step in the same
// frame.
void Application::Step(double seconds) {
    platform::DeviceClock::Advance(seconds);
    platform::HttpClient::Shared().Poll();
    platform::StoreSdk::Shared().Poll();
    platform::AdSdk::Shared().Poll();
    engine.Step(seconds);
}

void Application::Step(double seconds, engine::Window& window) {
    // Asking to quit does not cut the frame short: it still steps and draws, and Play ends once
    // HasQuit says so.
    switch (window.PumpEvents()) {
        case engine::Window::Pump::Open: break;
        case engine::Window::Pump::CloseAsked: game::GameCenter::Instance().SaveAndQuit(); break;
        // Nobody is there to answer whether to quit without a save.
        case engine::Window::Pump::Terminate: game::GameCenter::Instance().SaveAndQuit(false); break;
    }
    Step(seconds);
    window.Draw();
}

void Application::Play() {
    const auto window = OpenWindow();
    engine::Time::SetRealClock(
        [start = engine::FramePacer::Uptime()] { return engine::FramePacer::Uptime() - start; });
    engine::FramePacer pacer;
    // A first frame of zero seconds is drawn before the pacer's first wait. The loop reads the
    // frame rate each time round, so a change counts from the next wait.
    Step(0, *window);
    while (!HasQuit()) Step(pacer.Wait(engine.targetFrameRate), *window);
}

}  // namespace app
