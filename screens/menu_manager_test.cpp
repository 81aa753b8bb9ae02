/*
 * Opens the menu on fake devices and calls its button methods directly, then compares the switch
 * pictures, the stored values and what reached the audio, notification and link fakes. The tests
 * cover switching back and forth, opening with both settings already off, and the page each
 * outside button leads to.
 */
#include "screens/menu_manager.h"

#include "screens/screen_test_support.h"
#include "services/local_push_notification_controller.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

class MenuTest : public testing::ScreenTest {
 protected:
  // Looked up afresh on each call, so it needs MenuScene to be open already.
  MenuManager& Menu() { return *Object("MenuManager").GetComponent<MenuManager>(); }
  // Gives the notification fake one entry, so that an empty list later proves a withdrawal.
  void ScheduleOne() {
    LocalPushNotificationController::AddSchedule("冒険", "x", 1, 60, "mirumoa");
  }
};

TEST_F(MenuTest, TheSwitchesShowTheSaveAndEachPressIsSavedAndActsAtOnce) {
  Open("MenuScene");
  EXPECT_EQ(devices_.analytics.Sent(), std::vector<std::string>{"Dictionary"});
  struct State {
    bool soundOn, pushOn;
  };
  // Both pictures of a pair are checked, so a switch showing both or neither fails as well.
  auto expect = [&](State s, const char* when) {
    EXPECT_EQ(Shown("SoundON"), s.soundOn) << when;
    EXPECT_EQ(Shown("SoundOFF"), !s.soundOn) << when;
    EXPECT_EQ(Shown("PushON"), s.pushOn) << when;
    EXPECT_EQ(Shown("PushOFF"), !s.pushOn) << when;
  };
  expect({true, true}, "on first run");
  // Opening the menu only reads the setting; the default is not written to the store.
  EXPECT_FALSE(devices_.store.HasKey("IsPush"));

  Menu().OnClickButtonSound();
  expect({false, true}, "sound off");
  EXPECT_EQ(devices_.store.GetInt("Sound_enable"), 0);
  EXPECT_EQ(devices_.audio.ListenerVolume(), 0);
  Menu().OnClickButtonSound();
  expect({true, true}, "sound on again");
  EXPECT_EQ(devices_.store.GetInt("Sound_enable"), 1);
  EXPECT_EQ(devices_.audio.ListenerVolume(), 1);

  ScheduleOne();
  Menu().OnClickButtonPush();
  expect({true, false}, "reminders off");
  // A stored 1 means reminders are off, the reverse of Sound_enable, where 1 means on.
  EXPECT_EQ(devices_.store.GetInt("IsPush"), 1);
  EXPECT_TRUE(devices_.notifications.Scheduled().empty()) << "switching off withdraws them";
  EXPECT_EQ(devices_.notifications.PermissionRequests(), 0) << "nothing to ask when turned off";
  Menu().OnClickButtonPush();
  expect({true, true}, "reminders on again");
  EXPECT_FALSE(UserData::GetFlag(key::kIsPush));
  // The reminder withdrawn by the previous press does not come back by itself.
  EXPECT_TRUE(devices_.notifications.Scheduled().empty()) << "nothing until the next pause";
  EXPECT_EQ(devices_.notifications.PermissionRequests(), 1) << "turned on: the device asks";
  // Two sound presses and two reminder presses, with one tap sound each.
  EXPECT_EQ(Taps(), 4);
}

TEST_F(MenuTest, OpeningWithBothSwitchesOffShowsThemOffAndWithdrawsReminders) {
  // Both settings are saved before the scene opens, so the withdrawal checked below comes from
  // opening, not from a press.
  Sound::SetSoundDisable();
  UserData::SetFlag(key::kIsPush, true);
  ScheduleOne();
  Open("MenuScene");
  EXPECT_TRUE(Shown("SoundOFF"));
  EXPECT_FALSE(Shown("SoundON"));
  EXPECT_TRUE(Shown("PushOFF"));
  EXPECT_FALSE(Shown("PushON"));
  EXPECT_TRUE(devices_.notifications.Scheduled().empty());
}

TEST_F(MenuTest, OutsidePagesAndThePrivacyPolicyByTheSystemLanguage) {
  Open("MenuScene");
  struct Case {
    const char* language;
    void (MenuManager::*press)();
    const char* page;
  } const cases[] = {
      {"Japanese", &MenuManager::OnClickButtonPrivacyPolicy, "https://policy/ja"},
      {"English", &MenuManager::OnClickButtonPrivacyPolicy, "https://policy/other"},
      {"Korean", &MenuManager::OnClickButtonPrivacyPolicy, "https://policy/other"},
      {"Japanese", &MenuManager::OnClickButtonOtherApp, "https://dev/android"},
      {"English", &MenuManager::OnClickButtonTwitter, "https://social"},
  };
  // Taps counts since its last call, so this clears the count and each case below can expect
  // exactly 1.
  Taps();
  for (const Case& c : cases) {
    // The language changes while the menu is already open, so the page has to be chosen at the
    // press. Korean gets the same policy page as English.
    InitializerState::language = c.language;
    (Menu().*c.press)();
    // Stops the test here if nothing was opened, since back() on an empty vector is undefined.
    ASSERT_FALSE(devices_.links.opened.empty());
    EXPECT_EQ(devices_.links.opened.back(), c.page) << c.language;
    EXPECT_EQ(Taps(), 1) << c.page;
  }
}

}  // namespace
}  // namespace mirumoa
