// ミルモア: the game's entry point. It wires the real devices (or the driver's fakes) into the
// engine and starts the game.
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game.h"
#include "content/content_rules.h"
#include "core/game_config.h"
#include "engine/ads/house_ad_commands.h"
#include "engine/ads/house_ads.h"
#include "engine/app/application.h"
#include "engine/app/window_state.h"
#include "engine/audio/audio_commands.h"
#include "engine/audio/late_audio_device.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/device/analytics.h"
#include "engine/device/app_events.h"
#include "engine/device/asset_path.h"
#include "engine/device/deferred_libraries.h"
#include "engine/device/language.h"
#include "engine/device/link_commands.h"
#include "engine/device/links.h"
#include "engine/device/log.h"
#include "engine/device/notification_bus.h"
#include "engine/device/notification_commands.h"
#include "engine/device/notification_handover.h"
#include "engine/device/notifications.h"
#include "engine/device/services.h"
#include "engine/driver/driver.h"
#include "engine/save/preference_store.h"
#include "engine/save/save_commands.h"
#include "engine/save/save_file.h"
#include "engine/save/save_lock.h"
#include "engine/save/save_path.h"
#include "engine/time/clock_commands.h"
#include "engine/time/fake_clock.h"
#include "engine/time/real_clock.h"

namespace {

using mirumoa::CommandLine;

std::filesystem::path ProgramFile(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::absolute(argv0) : self;
}

std::filesystem::path ProgramFolder(const char* argv0) {
  return ProgramFile(argv0).parent_path();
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

std::string IconFile(const char* resourcePath) {
  std::optional<std::filesystem::path> file = engine::ResolveAsset(resourcePath, {".png"});
  return file ? std::filesystem::absolute(*file).string() : std::string();
}

engine::DesktopNotificationService::Icons ReminderIcons() {
  return {IconFile("Icons/icon_small"), IconFile("Icons/icon_large")};
}

// `--notify`: one reminder, due after the game had ended, shown as the game shows them.
int ShowReminder(const std::vector<std::string>& a) {
  engine::BusNotificationSender desktop;
  const engine::DesktopNotificationService::Icons icons = ReminderIcons();
  int badge = 0;
  try {
    badge = std::stoi(a[4]);
  } catch (const std::exception&) {
    std::cerr << "mirumoa: --notify: the badge is a number\n";
    return 2;
  }
  return desktop.Show({a[1], a[0], a[2], a[3], icons.small, icons.large, badge}) ? 0 : 1;
}

// The save's file: the player's, or for headless runs none (memory) unless one is named.
std::optional<std::filesystem::path> SavePath(const CommandLine& o) {
  if (o.save) return o.save;
  if (o.drive) return std::nullopt;
  return engine::DefaultSavePath();
}

// A message for the player who started the game from a desktop's menu, where stderr is unseen.
void ShowMessage(Uint32 kind, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(kind, "ミルモア", message.c_str(), nullptr) != 0)
    std::cerr << "mirumoa: cannot show the message: " << SDL_GetError() << "\n";
}

class Save {
 public:
  Save(std::optional<std::filesystem::path> path, bool headless) : path_(std::move(path)) {
    // Progress that is not being kept is never a silent loss: the player is told at once, in the
    // window, and headless runs have it in their log.
    store_.SetProblemListener([headless](const std::string& why) {
      const std::string notice = engine::ProgressNotSavedNotice(why);
      if (headless)
        engine::LogWarning("save: the player is told: " + notice);
      else
        ShowMessage(SDL_MESSAGEBOX_WARNING, notice);
    });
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

// A save path that is a link to anything but a save of ours is not touched: no lock beside its
// target, no change to its access, nothing moved aside.
int RefuseSave(const CommandLine& o, const std::string& problem) {
  std::cerr << "mirumoa: cannot use the save: " << problem << "\n";
  if (o.drive) {
    std::unique_ptr<std::istream> in = DriverInput(o);
    return in ? engine::Driver::Refuse(*in, std::cout, problem) : 2;
  }
  ShowMessage(SDL_MESSAGEBOX_ERROR,
              "セーブデータの場所が、このゲームのセーブではないファイルへのリンクになっているため、"
              "起動しません。\n\nThe save's place is a link to a file that is not a save of this "
              "game, so the game does not start:\n" +
                  problem);
  return 1;
}

// Changes that never reached the save end the run with a failure, so that neither a script nor
// the player's launcher takes the session as kept.
int AfterSession(int status, engine::PreferenceStore& store) {
  store.Flush();
  if (!store.WritesLost()) return status;
  std::cerr << "mirumoa: some of this session's progress could not be saved\n";
  return status != 0 ? status : 3;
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
  if (o.notify) return ShowReminder(*o.notify);

  if (std::vector<std::string> faults = mirumoa::ValidateContent(); !faults.empty()) {
    for (const std::string& f : faults) std::cerr << "mirumoa: content: " << f << "\n";
    return 2;
  }
  if (std::optional<std::string> fault = mirumoa::GameConfig::Load())
    return CannotStart("configuration: " + *fault, o.drive);

  // Before the save is touched: a game that cannot be seen must not hold the player's save.
  if (!o.drive) {
    if (std::optional<std::string> problem = engine::Application::DisplayProblem()) {
      std::cerr << "mirumoa: cannot start: " << *problem << "\n";
      return 1;
    }
  }

  // Held until the process ends; a restart inside it keeps it.
  std::optional<std::filesystem::path> savePath = SavePath(o);
  if (savePath) {
    std::string problem;
    savePath = engine::SaveFile::Resolve(*savePath, problem);
    if (!savePath) return RefuseSave(o, problem);
  }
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
  Save save(savePath, o.drive);
  // Our own house ads: no ad network is ever reached.
  engine::HouseAds ads;
  // Headless runs open no browser and show no notifications: the driver's "links" and
  // "notifications" answer what would have been opened and scheduled.
  engine::BrowserLinkOpener browser;
  engine::RecordingLinkOpener recordedLinks;
  // Players' events go to a file beside their save; headless runs write them to the log.
  engine::LogAnalytics drivenAnalytics;
  std::unique_ptr<engine::Analytics> playerAnalytics;
  std::unique_ptr<engine::ReminderHandOver> handOver;
  std::unique_ptr<engine::NotificationService> notifications;
  if (o.drive) {
    notifications = std::make_unique<engine::RecordingNotificationService>(fakeClock);
  } else {
    playerAnalytics = std::make_unique<engine::FileAnalytics>(
        engine::DefaultSavePath().parent_path() / "events.log");
    // Reminders still to come when the game ends are left with the user's service manager,
    // which runs this program's --notify at their time; the next start takes them back.
    handOver = std::make_unique<engine::ReminderHandOver>(
        ProgramFile(argv[0]), savePath ? *savePath : engine::DefaultSavePath());
    handOver->TakeBack();
    notifications = std::make_unique<engine::DesktopNotificationService>(
        realClock, std::make_unique<engine::BusNotificationSender>(), ReminderIcons(),
        handOver.get());
  }
  device.ads = &ads;
  device.spotAds = &ads;
  device.notifications = notifications.get();
  device.links = o.drive ? static_cast<engine::LinkOpener*>(&recordedLinks) : &browser;
  device.analytics = o.drive ? &drivenAnalytics : playerAnalytics.get();
  device.language = Language(o);

  // A library the game opens on first use that is missing is named to the player, with its
  // package. Without text there is no game to play: it ends, as when the window is closed.
  if (!o.drive)
    engine::SetMissingLibraryListener(
        [](const engine::DeferredLibrary& library, const std::string&) {
          const bool essential = library.role == engine::LibraryRole::kText;
          ShowMessage(essential ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING,
                      engine::MissingLibraryMessage(library));
          if (!essential) return;
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        });

  // Sound outlives the application, whose objects stop their sounds as they go. Headless runs
  // keep sound time with the driver's frames instead of a sound card's. A window opens its sound
  // once the title is shown (see late_audio_device.h).
  engine::NullAudioDevice silentAudio;
  std::unique_ptr<engine::LateAudioDevice> audio;
  if (!o.drive) {
    audio = std::make_unique<engine::LateAudioDevice>([]() -> std::unique_ptr<engine::AudioDevice> {
      std::string audioError;
      std::unique_ptr<engine::AudioDevice> opened = engine::SdlAudioDevice::Open(audioError);
      if (!opened) engine::LogWarning("no sound: " + audioError);
      return opened;
    });
  }
  device.audio = audio ? static_cast<engine::AudioDevice*>(audio.get()) : &silentAudio;

  mirumoa::RegisterGameComponents();
  engine::Application::Options window{.headless = o.drive, .backButtons = mirumoa::BackButtons()};
  if (!o.drive) {
    window.windowStateFile = engine::DefaultWindowStatePath();
    // The build packs the icon; a PNG copy serves where one was installed by hand.
    window.icon = engine::ResolveAsset("Images/Icon/AppIcon@1x", {".webp", ".pixels", ".png"});
    // After the title is shown: the sound, and the libraries the next screens read pictures and
    // draw text with, so that opening them does not fall on the garden's first frame.
    window.afterFirstPresent = [&audio] {
      audio->Open();
      engine::OpenDeferredLibraries(engine::LibraryRole::kPictures);
      engine::OpenDeferredLibraries(engine::LibraryRole::kText);
    };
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
    return AfterSession(0, save.Store());
  }
  engine::Driver driver(app, fakeClock);
  engine::RegisterClockCommands(driver.Commands(), fakeClock);
  engine::RegisterSaveCommands(driver.Commands(), save.Store());
  engine::RegisterAudioCommands(driver.Commands(), silentAudio);
  engine::RegisterHouseAdCommands(driver.Commands(), ads);
  engine::RegisterLinkCommands(driver.Commands(), recordedLinks);
  engine::RegisterNotificationCommands(driver.Commands(), *notifications);
  driver.AddFrameListener([&silentAudio](double seconds) { silentAudio.Advance(seconds); });
  mirumoa::RegisterGameCommands(driver.Commands());
  driver.Commands().Add("events", [&drivenAnalytics](const engine::driver::Arguments& a) {
    if (!a.empty()) return engine::driver::Reply::Error("usage: events");
    return engine::driver::Reply::Ok(nlohmann::json(drivenAnalytics.Sent()).dump());
  });
  std::unique_ptr<std::istream> in = DriverInput(o);
  if (!in) return 2;
  return AfterSession(driver.Run(*in, std::cout), save.Store());
}
