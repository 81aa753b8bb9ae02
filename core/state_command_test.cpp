/*
 * Runs state lines through a command table and compares the whole reply, for shared fields, added
 * fields and both errors.
 */
#include "core/state_command.h"

#include <gtest/gtest.h>

#include "core/user_data.h"

namespace mirumoa {
namespace {

TEST(StateCommand, AnswersSharedStateAndRegisteredFields) {
  engine::driver::CommandTable table;
  RegisterStateCommand(table);
  UserData::showPopup = true;
  UserData::screenNumber = 3;
  UserData::movieFinishAction = MovieAction::kGrow1;
  // Static: the registry outlives this test.
  static bool watchMovie = false;
  RegisterStateField("watchMovie", [] { return StateText(watchMovie); });
  // The Japanese characters must come back as they are, the quote between them escaped.
  RegisterStateField("label", [] { return StateText("言\"葉"); });

  const struct {
    const char* line;
    const char* reply;
  } cases[] = {
      {"state showPopup", "ok true"},
      {"state isAnimation", "ok false"},
      {"state screenNumber", "ok 3"},
      {"state movieFinishAction", R"(ok "grow1")"},
      {"state itemType", R"(ok "")"},
      {"state watchMovie", "ok false"},
      {"state label", R"(ok "言\"葉")"},
      {"state animalList", R"(error unknown state field: "animalList")"},
      {"state", "error usage: state FIELD"},
  };
  for (const auto& c : cases) EXPECT_EQ(table.Run(c.line).Line(), c.reply) << c.line;

  // The reader runs for each command, so the new value shows without registering again.
  watchMovie = true;
  EXPECT_EQ(table.Run("state watchMovie").Line(), "ok true");
  // The shared fields outlast the test too, so they go back to their initial values.
  UserData::ResetSharedState();
}

}  // namespace
}  // namespace mirumoa
