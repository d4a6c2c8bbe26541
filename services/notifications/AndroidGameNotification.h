#pragma once

#include "platform/notifications/ILocalNotifications.h"
#include "services/notifications/IGameNotification.h"

namespace Notifications {

// A notification of the device's local-notification service, which has no subtitles.
class AndroidGameNotification final : public IGameNotification {
public:
    AndroidGameNotification() = default;
    // One that the service has delivered.
    explicit AndroidGameNotification(const Platform::FSentNotification& Delivered);

    std::string DeliveredChannel;
    std::optional<Engine::Color> Color;
    // In seconds.
    std::optional<double> RepeatInterval;

    std::optional<Engine::DateTime> GetDeliveryTime() const override { return m_DeliveryTime; }
    void SetDeliveryTime(std::optional<Engine::DateTime> Value) override;
    bool Scheduled() const override { return m_bScheduled; }

    void OnScheduled() { m_bScheduled = true; }
    Platform::FLocalNotification ToServiceRecord() const;

private:
    std::optional<Engine::DateTime> m_DeliveryTime;
    bool m_bScheduled = false;
};

}  // namespace Notifications
