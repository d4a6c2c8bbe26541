/*
 * Runs GameNotificationsManager on a simulated notification service and clock and reads back what
 * is scheduled or shown. Once Initialize has received a channel and the reminder texts, going to
 * the background schedules reminders and returning cancels them, so the tests move the clock
 * between the two. Single notifications are created, given a delivery time and scheduled by hand,
 * and are then known by their id. Before Initialize these calls throw, while going to the
 * background is simply ignored.
 */
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "foundation/persistence/Persistence.h"
#include "platform/notifications/SimulatedLocalNotifications.h"
#include "services/notifications/AndroidGameNotification.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/IGameNotificationsPlatform.h"

#include <gmock/gmock.h>

namespace Notifications {
namespace {

using namespace Engine;
using namespace Platform;
using namespace testing;

struct NotificationsTest : Test, Harness {
    static GameNotificationsManager& AddManager() {
        return Object::Create("Game").AddComponent<GameNotificationsManager>();
    }

    static std::vector<std::string> Texts(int Count = 10) {
        std::vector<std::string> Numbered;
        // Plain numbers show which text went where: a reminder takes two in a row, the title and
        // then the body.
        for (int Index = 0; Index < Count; ++Index) {
            Numbered.push_back(std::to_string(Index));
        }
        return Numbered;
    }

    static SimulatedLocalNotifications& Service() { return SimulatedLocalNotifications::Get(); }

    // Each as its id, title, body and local delivery time.
    static std::vector<std::string> Pending() {
        std::vector<std::string> Lines;
        for (const auto& [Id, Sent] : Service().Scheduled) {
            const FLocalNotification& Record = Sent.Notification;
            Lines.push_back(std::to_string(Id) + ": " + Record.Title + " " + Record.Text + " at " +
                            Larkspur::DateText::Format(Record.FireTime, "MM/dd HH:mm"));
        }
        return Lines;
    }

    // In a zone three hours ahead of UTC.
    static void SetLocalTime(int Day, int Hour, int Minute = 0) {
        Clock::SetUtcOffset(3 * 3600);
        // A local 01:00 on the 30th is 22:00 UTC on the 29th, so code that mixed up the two would
        // give another day or hour.
        Clock::SetUtcNow(DateTime::FromParts({2024, 1, Day, Hour, Minute})->AddHours(-3));
    }
};

TEST_F(NotificationsTest, LeavingSchedulesRemindersAtTheUsualHourAndReturningCancelsThem) {
    SetLocalTime(29, 11);
    AddManager().Initialize("gorvanewicket", Texts());
    SetLocalTime(29, 23, 30);
    GetRuntime().EnterBackground();
    // Reminders 1 to 4 come 1, 2, 3 and 7 days after leaving, at 11:00, the hour of the visit and
    // not of the leaving. The fifth comes eight hours after leaving: 23:30 plus 8 hours is 07:30
    // the next day.
    EXPECT_THAT(Pending(), ElementsAre("1: 0 1 at 01/30 11:00", "2: 2 3 at 01/31 11:00", "3: 4 5 at 02/01 11:00",
                                       "4: 6 7 at 02/05 11:00", "5: 8 9 at 01/30 07:30"));

    // Two visits at one in the morning outweigh the first; a reminder is never for later the same day.
    for (const int Day : {30, 31}) {
        SetLocalTime(Day, 1);
        GetRuntime().EnterForeground();
        EXPECT_THAT(Pending(), IsEmpty());
        GetRuntime().EnterBackground();
    }
    // Visits at 11, 1 and 1 make 1 the usual hour, and the day after 31 January is 1 February.
    EXPECT_EQ(Pending().at(0), "1: 0 1 at 02/01 01:00");
}

TEST_F(NotificationsTest, TheNumberOfTextsDecidesWhichRemindersExist) {
    // Two texts make one reminder, and fewer than eight allow none. A ninth has no partner, and an
    // eleventh adds nothing to the five.
    for (const auto& [Count, Reminders] : {std::pair(7, 0), std::pair(8, 4), std::pair(9, 4), std::pair(11, 5)}) {
        Restart();
        ClearLog();
        AddManager().Initialize("channel", Texts(Count));
        GetRuntime().EnterBackground();
        EXPECT_THAT(Pending(), SizeIs(Reminders)) << Count;
        EXPECT_EQ(CountLogs("Cant show notifications!"), Reminders == 0 ? 1 : 0) << Count;
    }
}

TEST_F(NotificationsTest, RemindersCarryTheGamesChannelLookAndUnescapedBody) {
    GameNotificationsManager& Manager = AddManager();
    Manager.Initialize("");
    const std::string Id = Application::Identifier;
    EXPECT_EQ(Service().Channels.at(Id),
              (FNotificationChannel{Id, "Game Channel", "Generic notifications", 4, true, false, true, true, 1}));

    // Only the body is unescaped. Pairs are read from the left, so the doubled backslash yields
    // one and the n behind it stays a letter; the unknown \q and the single backslash at the end
    // are kept as they are.
    Manager.CreateAndSchedule(9, R"(a\nb)", R"(a\nb\\n\q\)", Clock::LocalNow());
    EXPECT_EQ(Service().Scheduled.at(9).ChannelId, Id);
    EXPECT_EQ(Service().Scheduled.at(9).Notification,
              (FLocalNotification{.Title = R"(a\nb)",
                                  .Text = "a\nb\\n\\q\\",
                                  .FireTime = Clock::LocalNow(),
                                  .SmallIcon = "ic_stat_mail",
                                  .LargeIcon = "big",
                                  .Color = Color{0, 179 / 255.0f, 2 / 255.0f, 1}}));
}

TEST_F(NotificationsTest, ANotificationGetsAnIdIsRelayedWhenDeliveredAndCanBeDismissed) {
    GameNotificationsManager& Manager = AddManager();
    Manager.Initialize("channel", Texts());
    std::vector<std::string> Received;
    Manager.GetPlatform()->NotificationReceived.Add(
        [&](const IGameNotification& Each) { Received.push_back(Each.Title); });

    const auto Notification = Manager.CreateNotification();
    Notification->Title = "soon";
    Notification->SetDeliveryTime(Clock::LocalNow().AddHours(1));
    const int Id = Manager.ScheduleNotification(Notification.get()).value();
    EXPECT_GE(Id, 0);
    EXPECT_TRUE(Notification->Scheduled());
    Manager.CreateAndSchedule(2, "later", "", Clock::LocalNow().AddHours(3));

    // After two hours the first is due and the one set for three hours is not.
    Clock::Advance(2 * 3600);
    Service().DeliverDue();
    EXPECT_THAT(Received, ElementsAre("soon"));
    EXPECT_THAT(Service().Displayed, ElementsAre(Key(Id)));
    Manager.DismissNotification(Id);
    EXPECT_THAT(Service().Displayed, IsEmpty());

    // Two more hours make the second one due, but with the manager gone its handler must no longer
    // be called.
    Object::DestroyImmediate(&Manager.GetObject());
    Clock::Advance(2 * 3600);
    Service().DeliverDue();
    EXPECT_THAT(Received, SizeIs(1));
}

TEST_F(NotificationsTest, MisuseRaisesErrorsAndAnEarlyPauseIsIgnored) {
    GameNotificationsManager& Manager = AddManager();
    GetRuntime().EnterBackground();
    GetRuntime().EnterForeground();
    EXPECT_THAT(GetErrors(), IsEmpty());

    // ScheduleNotification checks for Initialize before it looks at its argument, as the same null
    // gives nullopt afterwards.
    const std::function<void()> TooEarly[] = {
        [&] { Manager.CreateNotification(); },     [&] { Manager.ScheduleNotification(nullptr); },
        [&] { Manager.CancelNotification(1); },    [&] { Manager.DismissNotification(1); },
        [&] { Manager.CancelAllNotifications(); }, [&] { Manager.DismissAllNotifications(); }};
    for (const auto& Operation : TooEarly) {
        EXPECT_THAT(Operation, ThrowsMessage<std::logic_error>(StrEq("Must call Initialize() first.")));
    }

    Manager.Initialize("channel", Texts());
    EXPECT_EQ(Manager.ScheduleNotification(nullptr), std::nullopt);
    EXPECT_THAT([&] { Manager.Initialize("again"); },
                ThrowsMessage<std::logic_error>(StrEq("NotificationsManager already initialized.")));
    // The platform throws on the null that the manager answers with nullopt.
    EXPECT_THAT([&] { Manager.GetPlatform()->ScheduleNotification(nullptr); },
                ThrowsMessage<std::invalid_argument>(StrEq("gameNotification")));
    EXPECT_THAT([&] { Manager.CreateNotification()->SetDeliveryTime(std::nullopt); },
                ThrowsMessage<std::invalid_argument>(StrEq("value")));

    // Fits the interface but is not an AndroidGameNotification, so it compiles and is refused at
    // run time.
    struct ForeignNotification final : IGameNotification {
        std::optional<DateTime> GetDeliveryTime() const override { return {}; }
        void SetDeliveryTime(std::optional<DateTime>) override {}
        bool Scheduled() const override { return false; }
    } Foreign;
    EXPECT_THAT([&] { Manager.ScheduleNotification(&Foreign); },
                ThrowsMessage<std::logic_error>(
                    StrEq("Notification provided to ScheduleNotification isn't an AndroidGameNotification.")));
}

}  // namespace
}  // namespace Notifications
