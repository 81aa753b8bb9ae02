// ミルモア in a browser: the page's entry point. It wires the browser's devices (or, for a page
// opened with ?drive, the driver's fakes) into the engine, as app/main.cpp does on a desktop, and
// hands the frame loop to the browser's animation frames. The page around it (app/web/pre.js,
// index.html) has already mounted the save folder from IndexedDB and taken the save's lock.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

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
#include "engine/device/language.h"
#include "engine/device/link_commands.h"
#include "engine/device/links.h"
#include "engine/device/log.h"
#include "engine/device/notification_commands.h"
#include "engine/device/notifications.h"
#include "engine/device/services.h"
#include "engine/driver/driver.h"
#include "engine/save/preference_store.h"
#include "engine/save/save_commands.h"
#include "engine/time/clock_commands.h"
#include "engine/time/fake_clock.h"
#include "engine/time/real_clock.h"
#include "engine/web/web_notifications.h"
#include "engine/web/web_page.h"

namespace {

// Everything the running page holds, alive from main until the tab is closed (the runtime is
// kept when main returns).
struct Page {
  bool drive = false;
  engine::RealClock realClock;
  engine::FakeClock fakeClock;
  engine::PreferenceStore store;
  engine::HouseAds ads;
  engine::BrowserLinkOpener browser;
  engine::RecordingLinkOpener recordedLinks;
  engine::LogAnalytics analytics;
  std::unique_ptr<engine::NotificationService> notifications;
  engine::NullAudioDevice silentAudio;
  std::unique_ptr<engine::LateAudioDevice> audio;
  std::unique_ptr<engine::Application> app;
  std::unique_ptr<engine::Driver> driver;
  std::string reply;   // the driver's last answer, read by the page
  bool shown = false;  // the title's first frame has been presented
  int startingTries = 0;
};

Page* page = nullptr;

int CannotStart(const std::string& problem) {
  std::cerr << "mirumoa: cannot start: " << problem << "\n";
  engine::web::ShowProblem(
      "ゲームのデータが見つからないか壊れているため、起動できません。\n"
      "The game's files are missing or damaged, so it cannot start: " +
      problem);
  return 1;
}

// One animation frame of the browser: the ticks due and at most one present, as one pass of the
// desktop's loop. A frame whose save is still on its way to IndexedDB is skipped whole, so that
// each frame's transaction is kept before the next one starts.
void Frame() {
  if (engine::web::SaveInFlight()) return;
  page->app->Pump();
  engine::web::KeepSave();
}

// Until the title is first shown, a frame runs as soon as its tick may be due rather than at the
// browser's next animation frame, which can come most of a frame later: the title shows that much
// sooner. A hidden tab draws nothing; its animation frames take over once it is shown.
void UntilShown(void*) {
  EmscriptenVisibilityChangeEvent visibility{};
  if (page->shown || (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
                      visibility.hidden))
    return;
  Frame();
  if (!page->shown && ++page->startingTries < 60) emscripten_async_call(UntilShown, nullptr, 1);
}

int DropVisibilityEvents(void*, SDL_Event* event) {
  return event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_HIDDEN ||
                                            event->window.event == SDL_WINDOWEVENT_SHOWN)
             ? 0
             : 1;
}

// A hidden tab gets no animation frames, so its pause cannot wait for the next frame's events:
// the moment the tab is hidden the reminders are scheduled, the sound paused and the save kept,
// as a phone's app does when it goes to the background; shown again, it resumes.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* change, void*) {
  const bool hidden = change->hidden != 0;
  engine::AppEvents::SetPaused(hidden);
  // SDL noted the same change as a window event, read at the next frame, when the tab is back:
  // it would pause and resume the game once more.
  SDL_FilterEvents(DropVisibilityEvents, nullptr);
  if (hidden) {
    if (engine::PreferenceStore* store = engine::Device().preferences) store->Flush();
    engine::web::KeepSave();
  }
  return EM_FALSE;
}

void RegisterDriverCommands(Page& p) {
  engine::Driver& driver = *p.driver;
  engine::RegisterClockCommands(driver.Commands(), p.fakeClock);
  engine::RegisterSaveCommands(driver.Commands(), p.store);
  engine::RegisterAudioCommands(driver.Commands(), p.silentAudio);
  engine::RegisterHouseAdCommands(driver.Commands(), p.ads);
  engine::RegisterLinkCommands(driver.Commands(), p.recordedLinks);
  engine::RegisterNotificationCommands(driver.Commands(), *p.notifications);
  Page* self = &p;
  driver.AddFrameListener([self](double seconds) { self->silentAudio.Advance(seconds); });
  mirumoa::RegisterGameCommands(driver.Commands());
  driver.Commands().Add("events", [self](const engine::driver::Arguments& a) {
    if (!a.empty()) return engine::driver::Reply::Error("usage: events");
    return engine::driver::Reply::Ok(nlohmann::json(self->analytics.Sent()).dump());
  });
}

}  // namespace

// The driver's command for a page opened with ?drive: one line in, its answer line out (the
// page's window.mirumoa.drive wraps it in a promise).
extern "C" EMSCRIPTEN_KEEPALIVE const char* mirumoa_drive(const char* line) {
  if (!page || !page->drive || !page->driver) return "error the page is not in drive mode";
  page->reply = page->driver->Commands().Run(line).Line();
  return page->reply.c_str();
}

// The driver's questions, in any page (window.mirumoa.look): what is shown, the save's values,
// where an object is. Never a command that acts: the player's page runs on the real clock and
// its own input, so a browser test touches its canvas as a finger does and reads the effect here.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mirumoa_look(const char* line) {
  if (!page || !page->driver) return "error the game has not started";
  static const std::set<std::string, std::less<>> questions = {
      "scene", "popup", "popups", "shown", "exists", "text",  "texts",
      "color", "image", "anim",   "state", "get",    "centre"};
  const std::string_view text = line;
  const std::string_view name = text.substr(0, text.find(' '));
  if (!questions.contains(name)) {
    page->reply = "error look answers questions only, not \"" + std::string(name) + "\"";
    return page->reply.c_str();
  }
  page->reply = page->driver->Commands().Run(line).Line();
  return page->reply.c_str();
}

int main() {
  static Page thePage;
  page = &thePage;
  Page& p = thePage;
  p.drive = engine::web::DriveMode();
  engine::SetLogEcho(!p.drive);
  engine::SetAssetRoot("/assets");

  if (std::vector<std::string> faults = mirumoa::ValidateContent(); !faults.empty()) {
    for (const std::string& f : faults) std::cerr << "mirumoa: content: " << f << "\n";
    return CannotStart("content: " + faults.front());
  }
  if (std::optional<std::string> fault = mirumoa::GameConfig::Load())
    return CannotStart("configuration: " + *fault);

  engine::Services& device = engine::Device();
  device.clock = p.drive ? static_cast<engine::Clock*>(&p.fakeClock) : &p.realClock;
  // ?drive never touches the player's save: its store stays in memory.
  if (!p.drive) p.store.Open(engine::web::SaveFile());
  device.preferences = &p.store;
  device.ads = &p.ads;
  device.spotAds = &p.ads;
  if (p.drive)
    p.notifications = std::make_unique<engine::RecordingNotificationService>(p.fakeClock);
  else
    p.notifications = std::make_unique<engine::WebNotificationService>(p.realClock);
  device.notifications = p.notifications.get();
  device.links = p.drive ? static_cast<engine::LinkOpener*>(&p.recordedLinks) : &p.browser;
  device.analytics = &p.analytics;
  // The browser's language, unless the page named one (?lang=Japanese, for tests).
  const std::string lang = engine::web::PageLanguage();
  device.language = lang.empty() ? engine::SystemLanguage() : engine::LanguageName(lang);
  if (device.language == "Unknown" && !lang.empty()) device.language = lang;

  if (!p.drive) {
    // Opened once the title is shown, as on the desktop: the mixer's start would hold back the
    // first frame (see late_audio_device.h).
    p.audio =
        std::make_unique<engine::LateAudioDevice>([]() -> std::unique_ptr<engine::AudioDevice> {
          std::string audioError;
          std::unique_ptr<engine::AudioDevice> opened = engine::SdlAudioDevice::Open(audioError);
          if (!opened) engine::LogWarning("no sound: " + audioError);
          return opened;
        });
  }
  device.audio = p.audio ? static_cast<engine::AudioDevice*>(p.audio.get()) : &p.silentAudio;

  mirumoa::RegisterGameComponents();
  // The page's canvas is its display. Named, so that the desktop's check for a desktop session
  // (DISPLAY or WAYLAND_DISPLAY) lets the window open.
  if (!p.drive) setenv("SDL_VIDEODRIVER", "emscripten", 0);
  engine::Application::Options window{.headless = p.drive, .backButtons = mirumoa::BackButtons()};
  if (!p.drive) {
    // The window opens at the page's size: the canvas fills the page from the first frame.
    const std::filesystem::path place = "/tmp/window.json";
    const engine::web::PageSize size = engine::web::CanvasSize();
    engine::SaveWindowState(place, {0, 0, size.width, size.height, false});
    window.windowStateFile = place;
    window.afterFirstPresent = [] {
      page->shown = true;
      engine::web::FirstFrameShown();
      page->audio->Open();
    };
  }
  p.app = std::make_unique<engine::Application>(
      window, engine::GameHooks{.start = mirumoa::StartGame, .forget = [] {
                                  mirumoa::ForgetGameState();
                                  if (!page->drive) page->store.Open(engine::web::SaveFile());
                                }});
  if (std::optional<std::string> error = p.app->Open()) return CannotStart(*error);
  engine::AppEvents::AddPauseListener([&device](bool paused) {
    if (paused)
      device.audio->PauseAll();
    else
      device.audio->ResumeAll();
  });
  p.app->Start();
  if (std::optional<std::string> problem = mirumoa::StartProblem(p.app->world()))
    return CannotStart(*problem);

  // In the player's page the driver only answers questions (mirumoa_look): its clock is idle.
  p.driver = std::make_unique<engine::Driver>(*p.app, p.fakeClock);
  RegisterDriverCommands(p);
  engine::web::DriverReady();
  if (p.drive) return 0;
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
  // What opening the save changed (a new save made, a damaged one moved aside) reaches IndexedDB
  // with the first frame's own changes, in one transaction: the title need not wait for it, and
  // a reload before then finds the save as it was and does the same again.
  // 0 frames a second: the browser's animation frames, which stop in a hidden tab.
  emscripten_set_main_loop(Frame, 0, false);
  UntilShown(nullptr);
  return 0;
}
