#pragma once

#include <string>

namespace engine {

class Clock;
class PreferenceStore;
class AudioDevice;
class AdService;
class SpotAdService;
class NotificationService;
class LinkOpener;
class Analytics;

// The devices the game may reach. The app fills this with the real implementations at start-up;
// tests and the automation driver fill it with fakes. Nothing in the game talks to SDL, the file
// system or the clock except through these.
struct Services {
  Clock* clock = nullptr;
  PreferenceStore* preferences = nullptr;
  AudioDevice* audio = nullptr;
  AdService* ads = nullptr;          // the main ad network
  SpotAdService* spotAds = nullptr;  // the second one
  NotificationService* notifications = nullptr;
  LinkOpener* links = nullptr;
  Analytics* analytics = nullptr;
  // The system language as an English name ("Japanese", "English", ...).
  std::string language = "Japanese";
};

Services& Device();

}  // namespace engine
