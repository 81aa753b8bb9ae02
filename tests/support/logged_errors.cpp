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

// The garden's own tests are being rewritten elsewhere; until they declare their errors
// themselves, these are let through for them (let through, not required, so that a test which
// stops provoking one still passes). Marked: a fault of the test's set-up, or of the garden.
struct Tolerated {
  const char* test;
  const char* part;
};
constexpr Tolerated kToleratedInGarden[] = {
    {"GardenTest.ADamagedGrowthIsRepairedOrEmptiedWithALogLine", "garden: place 1: "},
    // set-up: the shop is loaded before the world has a scene builder
    {"GardenTest.ADamagedGrowthIsRepairedOrEmptiedWithALogLine", "no scene builder for ShopScene"},
    {"GardenTest.AGrownStageWithoutItsFinishFlagIsFinished", "grown but not finished"},
    {"GardenTest.AnUnknownCatStateIsReadAsAtHome", "unknown AdventerState \"Sleeping\""},
    // garden: a harvest the popup handed over is read as a damaged growth
    {"GardenTest.ARequestOrHarvestLeftByAClosedGameIsFinishedAtTheNextLoad",
     "a growth that was not marked as growing"},
    // set-up: a finished growth stored at stage 1
    {"GardenTest.The74thNewPlantOpensTheEndingOverlay", "stage 1 is not one a growth has"},
    // set-up: plant 30 is raised by animal 18, not 6
    {"GardenTest.AGardenLeftAloneMovesOnlyAmbiently", "animal 6 does not raise plant 30"},
    {"PlantOutcome.EverySeedAndAnimalPairOfTheTable", "grows no plant"},
};

class LoggedErrorCheck : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Watch& w = Current();
    std::lock_guard lock(w.mutex);
    w.errors.clear();
    w.expected.clear();
  }

  void OnTestEnd(const ::testing::TestInfo& test) override {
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
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    auto tolerated = [&](const std::string& line) {
      return std::any_of(
          std::begin(kToleratedInGarden), std::end(kToleratedInGarden),
          [&](const Tolerated& t) { return name == t.test && contains(line, t.part); });
    };
    // Each unexpected line once, however often a frame loop repeated it.
    std::map<std::string, int> unexpected;
    for (const std::string& line : errors)
      if (!tolerated(line) &&
          std::none_of(expected.begin(), expected.end(),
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
