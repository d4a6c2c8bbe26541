#pragma once

#include "services/notifications/IGameNotificationsPlatform.h"

#include <string>

namespace Notifications {

// Schedules through the device's local-notification service, and relays its reports for as long as it exists.
class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    explicit AndroidNotificationsPlatform(std::string ChannelId);
    AndroidNotificationsPlatform(AndroidNotificationsPlatform&&) = delete;

    // The channel of new notifications.
    std::string DefaultChannelId;

    std::unique_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(IGameNotification* GameNotification) override;

    void CancelNotification(int Id) override;
    void DismissNotification(int Id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;

    void OnForeground() override {}
    void OnBackground() override {}

private:
    Engine::ScopedConnection m_Subscription;
};

}  // namespace Notifications
