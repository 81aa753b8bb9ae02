// ミルモア: the game's entry point. It wires the real devices (or the driver's fakes) into the
// engine and starts the game.
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "content/content_rules.h"
#include "core/game.h"
#include "core/game_config.h"
#include "engine/ads/house_ad_commands.h"
#include "engine/ads/house_ads.h"
#include "engine/app/application.h"
#include "engine/app/window_state.h"
#include "engine/audio/audio_commands.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/device/analytics.h"
#include "engine/device/app_events.h"
#include "engine/device/asset_path.h"
#include "engine/device/language.h"
#include "engine/device/link_commands.h"
#include "engine/device/links.h"
#include "engine/device/log.h"
#include "engine/device/notifications.h"
#include "engine/device/services.h"
#include "engine/driver/driver.h"
#include "engine/save/preference_store.h"
#include "engine/save/save_commands.h"
#include "engine/save/save_lock.h"
#include "engine/save/save_path.h"
#include "engine/time/clock_commands.h"
#include "engine/time/fake_clock.h"
#include "engine/time/real_clock.h"

namespace {

using mirumoa::CommandLine;

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self.parent_path();
}

// Beside the program in a build folder; under the prefix's share folder once installed.
std::filesystem::path DefaultAssets(const std::filesystem::path& programFolder) {
  std::error_code error;
  if (std::filesystem::is_directory(programFolder / "assets", error))
    return programFolder / "assets";
  return programFolder.parent_path() / "share" / "mirumoa" / "assets";
}

std::string Language(const CommandLine& o) {
  if (!o.language) return engine::SystemLanguage();
  // A code such as "ja" is taken as well as a name such as "Japanese".
  std::string name = engine::LanguageName(*o.language);
  return name == "Unknown" ? *o.language : name;
}

// The save's file: the player's, or for headless runs none (memory) unless one is named.
std::optional<std::filesystem::path> SavePath(const CommandLine& o) {
  if (o.save) return o.save;
  if (o.drive) return std::nullopt;
  return engine::DefaultSavePath();
}

class Save {
 public:
  explicit Save(std::optional<std::filesystem::path> path) : path_(std::move(path)) {
    Reopen();
    engine::Device().preferences = &store_;
  }
  // As a relaunched app: the store is read again from its file.
  void Reopen() {
    if (!path_) return;   // memory is all there is
    store_.Open(*path_);  // a damaged file is moved aside and logged by the store
  }
  engine::PreferenceStore& Store() { return store_; }

 private:
  std::optional<std::filesystem::path> path_;
  engine::PreferenceStore store_;
};

// A message for the player who started the game from a desktop's menu, where stderr is unseen.
void ShowMessage(Uint32 kind, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(kind, "ミルモア", message.c_str(), nullptr) != 0)
    std::cerr << "mirumoa: cannot show the message: " << SDL_GetError() << "\n";
}

// The game's own files are missing or damaged. A window left black would say nothing: the
// player is told why, and the launcher sees the failure in the exit status.
int CannotStart(const std::string& problem, bool headless) {
  std::cerr << "mirumoa: cannot start: " << problem << "\n";
  if (!headless)
    ShowMessage(SDL_MESSAGEBOX_ERROR,
                "ゲームのデータが見つからないか壊れているため、起動できません。\n\n"
                "The game's files are missing or damaged, so it cannot start:\n" +
                    problem);
  return 1;
}

// The driver's commands, from the script file or standard input; nothing when the file cannot be
// read.
std::unique_ptr<std::istream> DriverInput(const CommandLine& o) {
  if (!o.script) return std::make_unique<std::istream>(std::cin.rdbuf());
  auto script = std::make_unique<std::ifstream>(*o.script);
  if (!*script) {
    std::cerr << "mirumoa: cannot read " << o.script->string() << "\n";
    return nullptr;
  }
  return script;
}

// A second game on a save would play from what it read and write over the first one's progress,
// so it stops before reading anything, and says why where it was started.
int AlreadyOpen(const CommandLine& o, const std::filesystem::path& save) {
  const std::string what = "the game is already open on " +
                           std::filesystem::absolute(save).lexically_normal().string() +
                           "; a second one would overwrite its progress, so it does not start";
  std::cerr << "mirumoa: " << what << "\n";
  if (o.drive) {
    std::unique_ptr<std::istream> in = DriverInput(o);
    return in ? engine::Driver::Refuse(*in, std::cout, what) : 2;
  }
  const std::string message =
      "ミルモアはすでに起動しています。\n"
      "同じセーブデータで二つ目を起動すると進み具合が上書きされてしまうため、起動しません。\n\n"
      "ミルモア is already open.\n"
      "A second copy on the same save would overwrite its progress, so it does not start.";
  ShowMessage(SDL_MESSAGEBOX_WARNING, message);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  mirumoa::ParsedCommandLine parsed =
      mirumoa::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.help || !parsed.error.empty()) {
    if (!parsed.error.empty()) std::cerr << "mirumoa: " << parsed.error << "\n";
    std::cerr << mirumoa::kUsage;
    return parsed.help ? 0 : 2;
  }
  const CommandLine& o = parsed.options;
  engine::SetLogEcho(!o.drive);
  engine::SetAssetRoot(o.assets ? *o.assets : DefaultAssets(ProgramFolder(argv[0])));

  if (std::vector<std::string> faults = mirumoa::ValidateContent(); !faults.empty()) {
    for (const std::string& f : faults) std::cerr << "mirumoa: content: " << f << "\n";
    return 2;
  }
  if (std::optional<std::string> fault = mirumoa::GameConfig::Load())
    return CannotStart("configuration: " + *fault, o.drive);

  // Held until the process ends; a restart inside it keeps it.
  const std::optional<std::filesystem::path> savePath = SavePath(o);
  std::optional<engine::SaveLock> lock;
  if (savePath) {
    lock.emplace(*savePath);
    if (lock->status() == engine::SaveLock::Status::kInUse) return AlreadyOpen(o, *savePath);
    if (lock->status() == engine::SaveLock::Status::kUnavailable)
      engine::LogWarning("save: cannot make sure the game is open only once: " + lock->message());
  }

  engine::Services& device = engine::Device();
  engine::RealClock realClock;
  engine::FakeClock fakeClock;
  device.clock = o.drive ? static_cast<engine::Clock*>(&fakeClock) : &realClock;
  Save save(savePath);
  // Our own house ads: no ad network is ever reached.
  engine::HouseAds ads;
  engine::LoggingNotificationService notifications;
  // Headless runs open no browser: the driver's "links" answers what would have been opened.
  engine::BrowserLinkOpener browser;
  engine::RecordingLinkOpener recordedLinks;
  // Players' events go to a file beside their save; headless runs write them to the log.
  engine::LogAnalytics drivenAnalytics;
  std::unique_ptr<engine::Analytics> playerAnalytics;
  if (!o.drive)
    playerAnalytics = std::make_unique<engine::FileAnalytics>(
        engine::DefaultSavePath().parent_path() / "events.log");
  device.ads = &ads;
  device.spotAds = &ads;
  device.notifications = &notifications;
  device.links = o.drive ? static_cast<engine::LinkOpener*>(&recordedLinks) : &browser;
  device.analytics = o.drive ? &drivenAnalytics : playerAnalytics.get();
  device.language = Language(o);

  // Sound outlives the application, whose objects stop their sounds as they go. Headless runs
  // keep sound time with the driver's frames instead of a sound card's.
  engine::NullAudioDevice silentAudio;
  std::unique_ptr<engine::AudioDevice> audio;
  if (!o.drive) {
    std::string audioError;
    audio = engine::SdlAudioDevice::Open(audioError);
    if (!audio) engine::LogWarning("no sound: " + audioError);
  }
  device.audio = audio ? audio.get() : &silentAudio;

  mirumoa::RegisterGameComponents();
  engine::Application::Options window{.headless = o.drive, .backButtons = mirumoa::BackButtons()};
  if (!o.drive) {
    window.windowStateFile = engine::DefaultWindowStatePath();
    window.icon = engine::AssetRoot() / "Images/Icon/AppIcon@1x.png";
  }
  engine::Application app(window, {.start = mirumoa::StartGame, .forget = [&save] {
                                     mirumoa::ForgetGameState();
                                     save.Reopen();
                                   }});
  if (std::optional<std::string> error = app.Open()) {
    std::cerr << "mirumoa: " << *error << "\n";
    return 1;
  }
  // Sound holds its place while the app is away.
  engine::AppEvents::AddPauseListener([&device](bool paused) {
    if (paused)
      device.audio->PauseAll();
    else
      device.audio->ResumeAll();
  });
  app.Start();
  if (std::optional<std::string> problem = mirumoa::StartProblem(app.world()))
    return CannotStart(*problem, o.drive);

  if (!o.drive) {
    app.Run();
    return 0;
  }
  engine::Driver driver(app, fakeClock);
  engine::RegisterClockCommands(driver.Commands(), fakeClock);
  engine::RegisterSaveCommands(driver.Commands(), save.Store());
  engine::RegisterAudioCommands(driver.Commands(), silentAudio);
  engine::RegisterHouseAdCommands(driver.Commands(), ads);
  engine::RegisterLinkCommands(driver.Commands(), recordedLinks);
  driver.AddFrameListener([&silentAudio](double seconds) { silentAudio.Advance(seconds); });
  mirumoa::RegisterGameCommands(driver.Commands());
  driver.Commands().Add("events", [&drivenAnalytics](const engine::driver::Arguments& a) {
    if (!a.empty()) return engine::driver::Reply::Error("usage: events");
    return engine::driver::Reply::Ok(nlohmann::json(drivenAnalytics.Sent()).dump());
  });
  std::unique_ptr<std::istream> in = DriverInput(o);
  if (!in) return 2;
  return driver.Run(*in, std::cout);
}
