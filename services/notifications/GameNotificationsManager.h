#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
struct FNotificationChannel;
}

namespace Notifications {

class IGameNotification;
class IGameNotificationsPlatform;
struct GameNotificationChannel;

// Schedules reminders when the player leaves the game and cancels them on return.
// A second Initialize, and any notification operation before the first, throws std::logic_error.
class GameNotificationsManager : public Engine::Behaviour {
public:
    // The reminders' ids.
    enum class NotificationType { DAY_NEXT = 1, DAY_2 = 2, DAY_3 = 3, DAY_7 = 4, HOURS = 5 };

    GameNotificationsManager();
    ~GameNotificationsManager() override;

    static Platform::FNotificationChannel CreateChannel(const GameNotificationChannel& Channel);

    // The texts are the title and body of each reminder, in the order of their ids.
    void Initialize(const std::string& ChannelId, std::vector<std::string> Texts);
    // With the localised texts; an empty id becomes the application's identifier.
    void Initialize(const std::string& ChannelId);

    bool Initialized() const { return m_bInitialized; }
    bool IsInForeground() const { return inForeground; }
    IGameNotificationsPlatform* GetPlatform() const { return m_Platform.get(); }

    std::unique_ptr<IGameNotification> CreateNotification();
    // Gives the notification's id, which is made from the time when it has none.
    std::optional<int> ScheduleNotification(IGameNotification* Notification);
    void CreateAndSchedule(int Id, const std::string& Title, const std::string& Body, Engine::DateTime DeliveryTime);
    void ScheduleAllNotifications();

    // Cancelling is for scheduled notifications, dismissing for those already shown.
    void CancelNotification(int Id);
    void CancelAllNotifications();
    void DismissNotification(int Id);
    void DismissAllNotifications();

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool bPaused) override;

    virtual void OnForegrounding();
    virtual void OnBackgrounding();

private:
    // Throws before Initialize; false once the manager is destroyed.
    bool RequirePlatform() const;
    bool HasTextsFor(NotificationType Type) const;
    void ScheduleReminder(NotificationType Type, Engine::DateTime DeliveryTime);

    std::unique_ptr<IGameNotificationsPlatform> m_Platform;
    bool m_bInitialized = false;
    bool inForeground = true;
    std::vector<std::string> NotificationTexts;
};

}  // namespace Notifications
