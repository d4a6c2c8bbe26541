/*
 * Swaps reminders in and out as the game leaves and regains the foreground. Initialize creates the
 * platform, registers a channel and runs the foreground step, which records the visit and cancels
 * the reminders; from then on, a pause schedules them and a resume cancels them. The numeric value
 * of NotificationType ties this together, being both the notification's id and the key to its
 * texts. After OnDestroy the platform is gone, and the create, schedule, cancel and dismiss calls
 * do nothing.
 */
#include "services/notifications/GameNotificationsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/locale/Locale.h"
#include "foundation/persistence/Persistence.h"
#include "services/notifications/AndroidGameNotification.h"
#include "services/notifications/AndroidNotificationsPlatform.h"
#include "services/notifications/GameNotificationChannel.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

namespace Notifications {

using namespace Engine;
using Larkspur::Persistence;
using enum GameNotificationsManager::NotificationType;

namespace {

struct FDayReminder {
    GameNotificationsManager::NotificationType Type;
    int DaysAhead;
};

// The distance in days is not the id: DAY_7 has id 4 but comes 7 days ahead.
constexpr FDayReminder DayReminders[] = {{DAY_NEXT, 1}, {DAY_2, 2}, {DAY_3, 3}, {DAY_7, 7}};
constexpr int ShortReminderHours = 8;
constexpr Color ReminderColor{0, 179 / 255.0f, 2 / 255.0f, 1};

// The texts are title and body pairs, in the order of the reminders' ids.
std::size_t GetTitleIndex(GameNotificationsManager::NotificationType Type) {
    // Ids start at 1 and each takes two places: DAY_NEXT gives 0, DAY_3 gives 4 and HOURS gives 8,
    // with the body one place further on.
    return 2 * (static_cast<std::size_t>(Type) - 1);
}

// Translators write a line break as a backslash and an "n". An unknown escape stays as it is written.
std::string Unescape(std::string Text) {
    // The two strings are parallel: the character at a position in Written stands for the one at
    // the same position in Meant.
    constexpr std::string_view Written = "nrt\\\"'";
    constexpr std::string_view Meant = "\n\r\t\\\"'";
    // The search resumes after the replaced character, so an escaped backslash followed by an "n"
    // yields a backslash and an "n", not a line break.
    for (std::size_t At = Text.find('\\'); At != std::string::npos; At = Text.find('\\', At + 1)) {
        // For a backslash at the very end, Text[At + 1] is the terminating null, which Written
        // does not contain, so it stays.
        if (const std::size_t Escape = Written.find(Text[At + 1]); Escape != std::string_view::npos) {
            Text.replace(At, 2, 1, Meant[Escape]);
        }
    }
    return Text;
}

std::vector<std::string> GetLocalizedTexts() {
    std::vector<std::string> Texts;
    // The order must follow the ids, title before body, because GetTitleIndex computes positions
    // from them; the eight-hour pair is last since HOURS is 5.
    for (const char* Sid :
         {"SID_NOTIF_DAY1_T", "SID_NOTIF_DAY1_D", "SID_NOTIF_DAY2_T", "SID_NOTIF_DAY2_D", "SID_NOTIF_DAY3_T",
          "SID_NOTIF_DAY3_D", "SID_NOTIF_DAY7_T", "SID_NOTIF_DAY7_D", "SID_NOTIF_8HOURS_T", "SID_NOTIF_8HOURS_D"}) {
        Texts.push_back(Larkspur::Locale::GetText(Sid));
    }
    return Texts;
}

int MakeIdFromTime() {
    const DateTime Now = Clock::LocalNow();
    // Ten ticks make a microsecond. The padding below keeps six digits, so 42 becomes 000042.
    const auto Microseconds = Now.GetTicks() % DateTime::TicksPerSecond / 10;
    const std::string Text = fmt::format("{}{:06}", Larkspur::DateText::Format(Now, "yyMMddHHmmss"), Microseconds);
    // The mask clears the higher bits, so the id is never negative and fits an int.
    return static_cast<int>(std::hash<std::string>()(Text) & std::numeric_limits<int>::max());
}

}  // namespace

// Defined here because the header only forward-declares the platform interface, and destroying the
// unique_ptr needs the complete type.
GameNotificationsManager::GameNotificationsManager() = default;
GameNotificationsManager::~GameNotificationsManager() = default;

// The enums carry Android's own numbers for importance and lock-screen visibility, so a cast is
// enough: Popup goes out as 4 and Secret as -1. Renumbering them would change how the channel
// behaves.
Platform::FNotificationChannel GameNotificationsManager::CreateChannel(const GameNotificationChannel& Channel) {
    return {.Id = Channel.Id,
            .Name = Channel.Name,
            .Description = Channel.Description,
            .Importance = static_cast<int>(Channel.Style),
            .bCanBypassDnd = Channel.HighPriority,
            .bCanShowBadge = Channel.ShowsBadge,
            .bEnableLights = Channel.ShowLights,
            .bEnableVibration = Channel.Vibrates,
            .LockScreenVisibility = static_cast<int>(Channel.Privacy)};
}

void GameNotificationsManager::Initialize(const std::string& ChannelId, std::vector<std::string> Texts) {
    // The flag is not reset by OnDestroy, so a destroyed manager cannot be initialised again
    // either.
    if (m_bInitialized) {
        throw std::logic_error("NotificationsManager already initialized.");
    }
    NotificationTexts = std::move(Texts);
    // Must be set before OnForegrounding below, whose cancelling goes through RequirePlatform and
    // would throw.
    m_bInitialized = true;
    m_Platform = std::make_unique<AndroidNotificationsPlatform>(ChannelId);

    const GameNotificationChannel Channel{.Id = ChannelId,
                                          .Name = "Game Channel",
                                          .Description = "Generic notifications",
                                          .ShowsBadge = false,
                                          .ShowLights = true,
                                          .Vibrates = true,
                                          .HighPriority = true,
                                          .Style = GameNotificationChannel::NotificationStyle::Popup,
                                          .Privacy = GameNotificationChannel::PrivacyMode::Public};
    Platform::ILocalNotifications::Get().RegisterChannel(CreateChannel(Channel));
    // Starting counts as a return to the game: it records a visit and cancels reminders left from
    // an earlier run.
    OnForegrounding();
}

void GameNotificationsManager::Initialize(const std::string& ChannelId) {
    Initialize(ChannelId.empty() ? *Application::Identifier : ChannelId, GetLocalizedTexts());
}

std::unique_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    return RequirePlatform() ? m_Platform->CreateNotification() : nullptr;
}

std::optional<int> GameNotificationsManager::ScheduleNotification(IGameNotification* Notification) {
    // RequirePlatform is asked first, so a call before Initialize throws even when the
    // notification is null.
    if (!RequirePlatform() || !Notification) {
        return std::nullopt;
    }
    if (!Notification->Id) {
        Notification->Id = MakeIdFromTime();
    }
    m_Platform->ScheduleNotification(Notification);
    return Notification->Id;
}

void GameNotificationsManager::CreateAndSchedule(int Id, const std::string& Title, const std::string& Body,
                                                 DateTime DeliveryTime) {
    const std::unique_ptr<IGameNotification> Notification = CreateNotification();
    if (!Notification) {
        return;
    }
    Notification->Id = Id;
    Notification->Title = Title;
    // Only the body is unescaped; the title is used as given.
    Notification->Body = Unescape(Body);
    Notification->SetDeliveryTime(DeliveryTime);
    Notification->SmallIcon = "ic_stat_mail";
    Notification->LargeIcon = "big";
    // The colour is not part of the common interface.
    if (auto* Colored = dynamic_cast<AndroidGameNotification*>(Notification.get())) {
        Colored->Color = ReminderColor;
    }
    ScheduleNotification(Notification.get());
}

void GameNotificationsManager::ScheduleAllNotifications() {
    // DAY_7 has the last texts of the day reminders, so this one check covers all four. The
    // eight-hour texts are optional and are checked separately below.
    if (!m_bInitialized || !HasTextsFor(DAY_7)) {
        Log::Error("Cant show notifications!");
        return;
    }
    const DateTime Now = Clock::LocalNow();
    // Midnight today plus the usual hour. If that hour is 18 and the player leaves on the 1st, the
    // reminders fall at 18:00 on the 2nd, 3rd, 4th and 8th.
    const DateTime UsualTimeToday = Now.GetDate().AddHours(Persistence::GetMostVisitedTime());
    for (const auto [Type, DaysAhead] : DayReminders) {
        ScheduleReminder(Type, UsualTimeToday.AddDays(DaysAhead));
    }
    if (HasTextsFor(HOURS)) {
        // Counted from the moment of leaving, not from the usual hour: leaving at 14:00 gives
        // 22:00.
        ScheduleReminder(HOURS, Now.AddHours(ShortReminderHours));
    }
}

void GameNotificationsManager::CancelNotification(int Id) {
    if (RequirePlatform()) {
        m_Platform->CancelNotification(Id);
    }
}

void GameNotificationsManager::CancelAllNotifications() {
    if (RequirePlatform()) {
        m_Platform->CancelAllScheduledNotifications();
    }
}

void GameNotificationsManager::DismissNotification(int Id) {
    if (RequirePlatform()) {
        m_Platform->DismissNotification(Id);
    }
}

void GameNotificationsManager::DismissAllNotifications() {
    if (RequirePlatform()) {
        m_Platform->DismissAllDisplayedNotifications();
    }
}

void GameNotificationsManager::OnDestroy() {
    m_Platform.reset();
    inForeground = false;
}

void GameNotificationsManager::OnApplicationPause(bool bPaused) {
    // A pause can arrive before Initialize or after OnDestroy; the steps below use the platform
    // without checking it.
    if (!m_Platform) {
        return;
    }
    inForeground = !bPaused;
    if (bPaused) {
        OnBackgrounding();
    } else {
        OnForegrounding();
    }
}

void GameNotificationsManager::OnForegrounding() {
    m_Platform->OnForeground();
    Persistence::AddVisitedTime(Clock::LocalNow());
    // Cancels just the reminders' own ids, so notifications scheduled under other ids stay
    // pending.
    for (const NotificationType Type : {HOURS, DAY_NEXT, DAY_2, DAY_3, DAY_7}) {
        CancelNotification(static_cast<int>(Type));
    }
}

void GameNotificationsManager::OnBackgrounding() {
    m_Platform->OnBackground();
    ScheduleAllNotifications();
}

bool GameNotificationsManager::RequirePlatform() const {
    if (!m_bInitialized) {
        throw std::logic_error("Must call Initialize() first.");
    }
    return m_Platform != nullptr;
}

bool GameNotificationsManager::HasTextsFor(NotificationType Type) const {
    // Title and body must both be there: DAY_7 needs 6 + 2 = 8 texts, HOURS needs 8 + 2 = 10.
    return NotificationTexts.size() >= GetTitleIndex(Type) + 2;
}

void GameNotificationsManager::ScheduleReminder(NotificationType Type, DateTime DeliveryTime) {
    // The indexing is unchecked, so callers must have asked HasTextsFor first.
    const std::size_t Title = GetTitleIndex(Type);
    CreateAndSchedule(static_cast<int>(Type), NotificationTexts[Title], NotificationTexts[Title + 1], DeliveryTime);
}

}  // namespace Notifications
