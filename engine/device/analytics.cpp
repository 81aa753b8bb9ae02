#include "engine/device/analytics.h"

#include <ctime>
#include <fstream>

#include "engine/device/log.h"

namespace engine {

void FileAnalytics::Event(const std::string& name) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::ofstream out(file_, std::ios::app);
  if (!(out << stamp << ' ' << name << '\n'))
    LogWarning("cannot record event " + name + " in " + file_.string());
}

void LogAnalytics::Event(const std::string& name) {
  sent_.push_back(name);
  Log("analytics: " + name);
}

}  // namespace engine
