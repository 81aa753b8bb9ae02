/*
 * Checks how notifications reach a desktop, from the schedule kept in the running game to the
 * hand-over at its end and the messages sent on D-Bus. The scheduler tests give the service a
 * sender that writes into a shared record. The service's own thread fills that record while the
 * test waits on its condition variable, so both sides read and write it under its mutex. The
 * hand-over tests pass a function that records command lines instead of running them. The bus
 * tests start a private bus daemon and answer the real sender from a thread of the test. Due times
 * follow the machine's real clock, so short delays really pass.
 */
#include "engine/device/notifications.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/device/notification_bus.h"
#include "engine/device/notification_handover.h"
#include "engine/time/fake_clock.h"

extern char** environ;

namespace engine {
namespace {

using namespace std::chrono_literals;

// Waits (a long while at most, for a loaded machine) until `ready` holds.
template <typename Ready>
bool WaitFor(std::mutex& mutex, std::condition_variable& changed, Ready ready) {
  // The predicate runs with this lock held, so callers read the shared record in it without
  // locking. The lock is gone again on return, so they lock once more before looking at the
  // contents. A false result means the 20 seconds ran out.
  std::unique_lock lock(mutex);
  return changed.wait_for(lock, 20s, ready);
}

// The desktop as the scheduler sees it: what was shown and closed.
struct Desktop {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<DesktopNote> shown;
  std::vector<uint32_t> closed;
  std::string refused;  // the title the desktop cannot show
};

// Called on the service's thread. The service owns the sender but the test owns the record behind
// it, so what was shown and closed can still be read after the service is destroyed.
class FakeSender : public NotificationSender {
 public:
  explicit FakeSender(Desktop& desktop) : desktop_(desktop) {}
  std::optional<uint32_t> Show(const DesktopNote& note) override {
    std::lock_guard lock(desktop_.mutex);
    // A refusal is neither recorded nor announced, so a test notices it only by what arrives
    // afterwards.
    if (note.title == desktop_.refused) return std::nullopt;
    desktop_.shown.push_back(note);
    desktop_.changed.notify_all();
    // The size is taken after the push, so the first id is 1 + 100 = 101, the next 102. Starting
    // above 100 keeps an id from being mistaken for an index or a badge.
    return static_cast<uint32_t>(desktop_.shown.size() + 100);
  }
  void Close(uint32_t id) override {
    std::lock_guard lock(desktop_.mutex);
    desktop_.closed.push_back(id);
    desktop_.changed.notify_all();
  }

 private:
  Desktop& desktop_;
};

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  // The clock and the record are declared before the service because members are destroyed in
  // reverse order: the service and its sender hold references to both and must go first.
  FakeClock clock_;
  Desktop desktop_;
  std::optional<DesktopNotificationService> service_{
      std::in_place, clock_, std::make_unique<FakeSender>(desktop_),
      DesktopNotificationService::Icons{"/icons/small.png", "/icons/large.png"}};
};

TEST_F(DesktopNotificationsTest, ADueNotificationReachesTheDesktopAndAWithdrawalClosesIt) {
  service_->RegisterChannel("mirumoa", "ミルモア", "癒やしの植物育成ゲーム");
  // A million seconds is more than eleven days, so this one stays waiting for the whole test. The
  // negative delay below is overdue from the start and is shown at once, although it was scheduled
  // second.
  service_->Schedule("mirumoa", "育成場1", "植物が完成しました", 2, 1e6);
  service_->Schedule("mirumoa", "冒険", "冒険から帰ってきました", 1, -30);
  ASSERT_TRUE(WaitFor(desktop_.mutex, desktop_.changed, [&] { return !desktop_.shown.empty(); }));
  {
    // Held for this block only. The mutex is not recursive, and both the later wait and the
    // sender's Close need it.
    std::lock_guard lock(desktop_.mutex);
    const DesktopNote& note = desktop_.shown[0];
    EXPECT_EQ(note.title, "冒険");
    EXPECT_EQ(note.text, "冒険から帰ってきました");
    EXPECT_EQ(note.badge, 1);
    EXPECT_EQ(note.appName, "ミルモア");
    EXPECT_EQ(note.desktopEntry, "mirumoa");
    EXPECT_EQ(note.smallIcon, "/icons/small.png");
    EXPECT_EQ(note.largeIcon, "/icons/large.png");
  }
  // Both stay listed, at their local due times (an overdue one at once).
  std::vector<ScheduledNotification> listed = service_->Scheduled();
  ASSERT_EQ(listed.size(), 2u);
  // Nothing advances the fake clock in this test, so its Now() is still the time at which both
  // were scheduled.
  EXPECT_EQ(listed[0].at, *clock_.Now().PlusSeconds(1e6));
  EXPECT_EQ(listed[1].at, clock_.Now());

  service_->CancelAll();
  ASSERT_TRUE(WaitFor(desktop_.mutex, desktop_.changed, [&] { return !desktop_.closed.empty(); }));
  EXPECT_TRUE(service_->Scheduled().empty());
  // The service is destroyed before the record is locked and counted, so nothing can be added to
  // it afterwards.
  service_.reset();  // the one far ahead was forgotten, not shown at the end
  std::lock_guard lock(desktop_.mutex);
  EXPECT_EQ(desktop_.shown.size(), 1u);
  // 101 is the id the sender gave to the first notification shown.
  EXPECT_EQ(desktop_.closed, std::vector<uint32_t>{101});
}

TEST_F(DesktopNotificationsTest, NotificationsComeInTheOrderOfTheirTimesAndADeadDesktopLosesNone) {
  // Set without the lock, which is fine only before the first Schedule: until then the service
  // runs no thread that could read it.
  desktop_.refused = "refused";
  service_->Schedule("mirumoa", "later", "", 3, 0.3);
  service_->Schedule("mirumoa", "refused", "", 1, 0);
  service_->Schedule("mirumoa", "sooner", "", 2, 0.1);
  // Two of the three arrive: the refused one is due first, and the worker has to carry on past it.
  // The delays of 0.3 and 0.1 seconds are scheduled in the wrong order on purpose, so the list
  // order alone would fail the checks below.
  ASSERT_TRUE(
      WaitFor(desktop_.mutex, desktop_.changed, [&] { return desktop_.shown.size() == 2; }));
  std::lock_guard lock(desktop_.mutex);
  EXPECT_EQ(desktop_.shown[0].title, "sooner");
  EXPECT_EQ(desktop_.shown[1].title, "later");
}

TEST_F(DesktopNotificationsTest, RemindersStillToComeAtTheEndAreHandedOverAndTakenBackAtStart) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folders.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("reminders_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::vector<std::vector<std::string>> ran;
  bool managerRuns = true;
  // The function given here stands in for running a command: it keeps the arguments and reports
  // success or failure as managerRuns says at that moment.
  ReminderHandOver handOver("/games/mirumoa", folder / "save.db",
                            [&](const std::vector<std::string>& argv) {
                              ran.push_back(argv);
                              return managerRuns;
                            });
  const std::filesystem::path marker = handOver.marker();
  // The reminder that will be handed over has badge 3, and its unit is expected to end in the same
  // number.
  const std::string unit3 = handOver.unitPrefix() + "3";
  // Replaces the fixture's service with one that has a hand-over. The service keeps a plain
  // pointer to it, so it has to be destroyed before handOver leaves scope, which the reset below
  // does.
  service_.emplace(clock_, std::make_unique<FakeSender>(desktop_),
                   DesktopNotificationService::Icons{}, &handOver);
  service_->RegisterChannel("mirumoa", "ミルモア", "");
  service_->Schedule("mirumoa", "冒険", "冒険から帰ってきました", 1, 0);
  // The first must be shown before the service ends, or it would still count as waiting and be
  // handed over too.
  ASSERT_TRUE(WaitFor(desktop_.mutex, desktop_.changed, [&] { return !desktop_.shown.empty(); }));
  // The same two hours as the 7200 seconds below, read from the real clock just before the service
  // reads it. The two readings differ slightly, so the check further down compares no finer than
  // minutes.
  const auto due = std::chrono::system_clock::now() + std::chrono::hours(2);
  service_->Schedule("mirumoa", "育成場2", "植物が完成しました", 3, 7200);
  // Destroying the service is what triggers the hand-over.
  service_.reset();

  // Only the one still to come, as a timer that runs the game's notifier at its local time.
  ASSERT_EQ(ran.size(), 1u);
  const std::vector<std::string>& run = ran[0];
  ASSERT_GE(run.size(), 6u);
  EXPECT_EQ(run[0], "systemd-run");
  EXPECT_NE(std::find(run.begin(), run.end(), "--unit=" + unit3), run.end());
  const std::time_t t = std::chrono::system_clock::to_time_t(due);
  std::tm local{};
  localtime_r(&t, &local);
  char calendar[40];
  std::strftime(calendar, sizeof calendar, "--on-calendar=%Y-%m-%d %H:%M", &local);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // whatever follows the minutes in the argument is ignored.
  EXPECT_TRUE(std::any_of(run.begin(), run.end(), [&](const std::string& a) {
    return a.rfind(calendar, 0) == 0;
  })) << calendar;
  // The command to run comes last: the program, its switch, then the channel's id and name, the
  // title, the text and the badge, seven arguments in all.
  const std::vector<std::string> tail(run.end() - 7, run.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"/games/mirumoa", "--notify", "mirumoa", "ミルモア",
                                            "育成場2", "植物が完成しました", "3"}));

  // The next start takes them back, once.
  ran.clear();
  // The first call has to use up the marker, so the second finds nothing to stop and runs no
  // command.
  handOver.TakeBack();
  handOver.TakeBack();
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0], (std::vector<std::string>{"systemctl", "--user", "stop", unit3 + ".timer"}));

  // Without a user service manager nothing is left behind to take back.
  ran.clear();
  // The recorder still notes the command but now reports failure. The single entry expected below
  // is the attempt to set the timer; taking back adds none, since no marker was kept.
  managerRuns = false;
  handOver.HandOver({{"mirumoa", "ミルモア", "冒険", "x", 1, due}});
  handOver.TakeBack();
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(marker));
  std::filesystem::remove_all(folder);
}

TEST(ReminderHandOver, EachSaveHasItsOwnMarkerAndTimersAndTheOldSharedMarkerIsReadOnce) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("handover_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::vector<std::vector<std::string>> ran;
  auto run = [&](const std::vector<std::string>& argv) {
    ran.push_back(argv);
    return true;
  };
  // Both have the same program and folder, so only the save's file name can tell their markers and
  // timers apart.
  ReminderHandOver first("/games/mirumoa", folder / "save.db", run);
  ReminderHandOver second("/games/mirumoa", folder / "other.db", run);
  EXPECT_NE(first.marker(), second.marker());
  EXPECT_NE(first.unitPrefix(), second.unitPrefix());
  // A "." in the path still names the same save, and another program path makes no difference: the
  // prefix follows from the save alone.
  EXPECT_EQ(first.unitPrefix(), ReminderHandOver("/x", folder / "." / "save.db", run).unitPrefix());

  // What an earlier version left: one marker for the folder with the old timer names.
  std::ofstream(folder / "reminders") << "mirumoa-reminder-1.timer\nmirumoa-reminder-2.timer\n";
  const auto due = std::chrono::system_clock::now() + std::chrono::hours(1);
  second.HandOver({{"mirumoa", "ミルモア", "育成場1", "x", 2, due}});
  // Drops the command that set the second save's timer, so that what is counted next comes from
  // taking back.
  ran.clear();
  first.TakeBack();
  first.TakeBack();
  // Both old timers are stopped by one command, and the second call finds the old marker gone.
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0],
            (std::vector<std::string>{"systemctl", "--user", "stop", "mirumoa-reminder-1.timer",
                                      "mirumoa-reminder-2.timer"}));
  EXPECT_FALSE(std::filesystem::exists(folder / "reminders"));
  // The other save's reminders are still its own to take back.
  ran.clear();
  second.TakeBack();
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0].back(), second.unitPrefix() + "2.timer");

  // A marker that is a link is replaced, never written through.
  std::ofstream(folder / "precious") << "keep me";
  // The link sits exactly where the first save's marker is written next. Opening that path for
  // writing in the ordinary way would follow the link and overwrite the file it points to.
  std::filesystem::create_symlink(folder / "precious", first.marker());
  first.HandOver({{"mirumoa", "ミルモア", "育成場1", "x", 2, due}});
  std::ifstream precious(folder / "precious");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(precious), {}), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(first.marker()));
  std::filesystem::remove_all(folder);
}

// The freedesktop service on a private bus of this test's own, answered by a fake desktop.
class NotificationBus : public ::testing::Test {
 protected:
  // Starts the daemon, reads the address it prints, connects to it as the notification service,
  // and only then starts the thread that answers. That order leaves the name taken before a test
  // can send its first message.
  void SetUp() override {
    // Skipping leaves SetUp early but TearDown still runs, which is why TearDown checks what was
    // really started.
    if (!std::filesystem::exists("/usr/bin/dbus-daemon")) GTEST_SKIP() << "no dbus-daemon";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The daemon's standard output becomes the pipe's writing end, the place where it prints its
    // address.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Its complaints about the test machine's limits are not the test's business.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Without forking, the process spawned here is the daemon itself, so daemon_ is the right one
    // to end and wait for.
    char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                    const_cast<char*>("--nofork"), const_cast<char*>("--print-address=1"), nullptr};
    ASSERT_EQ(posix_spawn(&daemon_, "/usr/bin/dbus-daemon", &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // With the test's own copy of the writing end closed, a daemon that dies early gives end of
    // file below instead of a read that blocks for good.
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[512] = {};
    ASSERT_TRUE(fgets(line, sizeof line, in));
    fclose(in);
    address_ = line;
    // Cuts the line end that fgets keeps: the last character that is no newline stays and
    // everything after it goes.
    address_.erase(address_.find_last_not_of("\n") + 1);

    ASSERT_GE(sd_bus_new(&server_), 0);
    ASSERT_GE(sd_bus_set_address(server_, address_.c_str()), 0);
    // Makes the connection introduce itself to a bus daemon, as opposed to talking straight to one
    // peer; it needs that before it can own a name.
    ASSERT_GE(sd_bus_set_bus_client(server_, 1), 0);
    ASSERT_GE(sd_bus_start(server_), 0);
    // The fixture is passed along as user data and comes back to the handlers as self.
    ASSERT_GE(sd_bus_add_object_vtable(server_, nullptr, "/org/freedesktop/Notifications",
                                       "org.freedesktop.Notifications", kVtable, this),
              0);
    ASSERT_GE(sd_bus_request_name(server_, "org.freedesktop.Notifications", 0), 0);
    // An sd-bus connection must not be used by two threads at once. From here until the join in
    // TearDown it belongs to this thread.
    serving_ = std::thread([this] {
      while (!stop_) {
        // A positive result means something was handled and more may be queued, so it asks again
        // before waiting. The wait is at most 50,000 microseconds, so stop_ is noticed within
        // about 50 ms even on a quiet bus.
        if (sd_bus_process(server_, nullptr) > 0) continue;
        sd_bus_wait(server_, 50'000);
      }
    });
  }
  void TearDown() override {
    // The thread is stopped and joined before its connection is closed, and the daemon goes last,
    // since closing flushes messages to it.
    stop_ = true;
    if (serving_.joinable()) serving_.join();
    if (server_) sd_bus_flush_close_unref(server_);
    // A process id of 0 would send the signal to the test's own process group.
    if (daemon_ > 0) {
      kill(daemon_, SIGTERM);
      waitpid(daemon_, nullptr, 0);
    }
  }

  struct Received {
    // The defaults differ from what the sender is expected to send: an urgency of -1 cannot come
    // from a byte, and a timeout of 0 is not the expected -1. A value that never arrived therefore
    // fails the check.
    std::string app, icon, title, body, desktopEntry, image;
    int badge = 0, urgency = -1, timeout = 0;
  };

  // Runs on the serving thread. The reads must follow the method's signature in order, because a
  // message is read from front to back.
  static int Notify(sd_bus_message* m, void* self, sd_bus_error*) {
    auto& test = *static_cast<NotificationBus*>(self);
    Received r;
    const char *app, *icon, *title, *body;
    uint32_t replaces = 0;
    // The strings point into the message, so they are copied into r before the handler returns.
    sd_bus_message_read(m, "susss", &app, &replaces, &icon, &title, &body);
    r.app = app, r.icon = icon, r.title = title, r.body = body;
    sd_bus_message_skip(m, "as");
    sd_bus_message_enter_container(m, 'a', "{sv}");
    // Entering gives 0 at the end of the array, which ends the loop.
    while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
      const char* key;
      sd_bus_message_read(m, "s", &key);
      const std::string k = key;
      const char* text;
      if (k == "urgency") {
        uint8_t u;
        sd_bus_message_read(m, "v", "y", &u);
        r.urgency = u;
      } else if (k == "x-mirumoa-badge") {
        sd_bus_message_read(m, "v", "i", &r.badge);
      } else if (k == "desktop-entry" || k == "image-path") {
        sd_bus_message_read(m, "v", "s", &text);
        (k == "image-path" ? r.image : r.desktopEntry) = text;
      } else {
        // An unknown hint still has to be stepped over, or leaving the entry would fail with its
        // value unread.
        sd_bus_message_skip(m, "v");
      }
      sd_bus_message_exit_container(m);
    }
    sd_bus_message_exit_container(m);
    sd_bus_message_read(m, "i", &r.timeout);
    std::lock_guard lock(test.mutex_);
    test.received_.push_back(r);
    test.changed_.notify_all();
    // Counted after the push, so the first notification gets 41 + 1 = 42.
    return sd_bus_reply_method_return(m, "u", uint32_t(41 + test.received_.size()));
  }
  static int CloseNotification(sd_bus_message* m, void* self, sd_bus_error*) {
    auto& test = *static_cast<NotificationBus*>(self);
    uint32_t id = 0;
    sd_bus_message_read(m, "u", &id);
    std::lock_guard lock(test.mutex_);
    test.closed_.push_back(id);
    test.changed_.notify_all();
    return sd_bus_reply_method_return(m, "");
  }
  static constexpr sd_bus_vtable kVtable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("CloseNotification", "u", "", CloseNotification, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};

  pid_t daemon_ = 0;
  std::string address_;
  sd_bus* server_ = nullptr;
  std::atomic<bool> stop_ = false;
  std::thread serving_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Received> received_;
  std::vector<uint32_t> closed_;
};

TEST_F(NotificationBus, TheGamesNotificationIsShownAndWithdrawnThroughTheSessionBus) {
  FakeClock clock;
  // The address is given outright, so the sender talks to the private bus and not to the desktop
  // of whoever runs the test.
  DesktopNotificationService service(clock, std::make_unique<BusNotificationSender>(address_),
                                     {"/game/icon_small.png", "/game/icon_large.png"});
  service.RegisterChannel("mirumoa", "ミルモア", "癒やしの植物育成ゲーム");
  service.Schedule("mirumoa", "育成場2", "植物が完成しました", 3, 0);
  ASSERT_TRUE(WaitFor(mutex_, changed_, [&] { return !received_.empty(); }));
  {
    std::lock_guard lock(mutex_);
    const Received& r = received_[0];
    EXPECT_EQ(r.app, "ミルモア");
    EXPECT_EQ(r.title, "育成場2");
    EXPECT_EQ(r.body, "植物が完成しました");
    // The small icon travels as a file URI, while the large one is sent as the plain path.
    EXPECT_EQ(r.icon, "file:///game/icon_small.png");
    EXPECT_EQ(r.image, "/game/icon_large.png");
    EXPECT_EQ(r.desktopEntry, "mirumoa");
    EXPECT_EQ(r.badge, 3);
    // In the desktop notification specification 1 is normal urgency, and a timeout of -1 leaves it
    // to the desktop how long the notification stays.
    EXPECT_EQ(r.urgency, 1);
    EXPECT_EQ(r.timeout, -1);
  }
  service.CancelAll();
  ASSERT_TRUE(WaitFor(mutex_, changed_, [&] { return !closed_.empty(); }));
  // Declared after the service, so it is released before the service is destroyed.
  std::lock_guard lock(mutex_);
  EXPECT_EQ(closed_, std::vector<uint32_t>{42});
}

TEST(NotificationBusMissing, ABusThatCannotBeReachedFailsTheShowAndTheGameGoesOn) {
  BusNotificationSender sender("unix:path=/nonexistent/mirumoa-test-bus");
  // Failure has to come back as an empty result, not as an exception, and closing an id afterwards
  // on the same unreachable bus must simply return.
  EXPECT_FALSE(sender.Show({"ミルモア", "mirumoa", "t", "x", "", "", 1}));
  sender.Close(7);
}

}  // namespace
}  // namespace engine
