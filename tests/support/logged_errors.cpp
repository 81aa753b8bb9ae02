#include "tests/support/logged_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/log.h"

namespace {

// What the running test logged and expects. Ad callbacks may log from another thread.
struct Watch {
  std::mutex mutex;
  std::vector<std::string> errors;
  std::vector<std::string> expected;
};

Watch& Current() {
  static Watch watch;
  return watch;
}

void Record(std::string_view line) {
  Watch& w = Current();
  std::lock_guard lock(w.mutex);
  w.errors.emplace_back(line);
}

class LoggedErrorCheck : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Watch& w = Current();
    std::lock_guard lock(w.mutex);
    w.errors.clear();
    w.expected.clear();
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    std::vector<std::string> errors, expected;
    {
      Watch& w = Current();
      std::lock_guard lock(w.mutex);
      errors.swap(w.errors);
      expected.swap(w.expected);
    }
    auto contains = [](const std::string& line, const std::string& part) {
      return line.find(part) != std::string::npos;
    };
    // Each unexpected line once, however often a frame loop repeated it.
    std::map<std::string, int> unexpected;
    for (const std::string& line : errors)
      if (std::none_of(expected.begin(), expected.end(),
                       [&](const std::string& part) { return contains(line, part); }))
        ++unexpected[line];
    for (const auto& [line, times] : unexpected)
      ADD_FAILURE() << "an error was logged that the test does not expect (ExpectLoggedError):\n  "
                    << line << (times > 1 ? " (" + std::to_string(times) + " times)" : "");
    for (const std::string& part : expected)
      if (std::none_of(errors.begin(), errors.end(),
                       [&](const std::string& line) { return contains(line, part); }))
        ADD_FAILURE() << "the test expects an error containing \"" << part
                      << "\", and none was logged";
  }
};

}  // namespace

void ExpectLoggedError(std::string_view part) {
  Watch& w = Current();
  std::lock_guard lock(w.mutex);
  w.expected.emplace_back(part);
}

void CheckLoggedErrors() {
  // After the printer: the end of a test reaches listeners last first, so the printer learns
  // of a failure found here before it prints the test's verdict.
  ::testing::UnitTest::GetInstance()->listeners().Append(new LoggedErrorCheck);
  engine::WatchLogErrors(Record);
}
