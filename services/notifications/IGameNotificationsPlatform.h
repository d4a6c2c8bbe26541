#pragma once

#include "engine/core/Event.h"
#include "services/notifications/IGameNotification.h"

#include <memory>

namespace Notifications {

// One phone platform's way to schedule notifications.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    Engine::Event<const IGameNotification&> NotificationReceived;

    virtual std::unique_ptr<IGameNotification> CreateNotification() = 0;
    // Takes only what CreateNotification makes: null throws std::invalid_argument, another type std::logic_error.
    virtual void ScheduleNotification(IGameNotification* GameNotification) = 0;

    virtual void CancelNotification(int Id) = 0;
    virtual void DismissNotification(int Id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;

    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

}  // namespace Notifications
