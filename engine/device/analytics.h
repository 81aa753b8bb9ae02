#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Named events without parameters, for the analytics service.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Event(const std::string& name) = 0;
};

// Appends one line per event ("2026-12-23T10:00:00Z Shop") to a local file, readable by its
// owner only.
class FileAnalytics : public Analytics {
 public:
  explicit FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
  void Event(const std::string& name) override;

 private:
  std::filesystem::path file_;
};

// Writes each event to the debug log ("analytics: Shop") and keeps their names, for headless
// runs and tests.
class LogAnalytics : public Analytics {
 public:
  void Event(const std::string& name) override;
  const std::vector<std::string>& Sent() const { return sent_; }

 private:
  std::vector<std::string> sent_;
};

}  // namespace engine
