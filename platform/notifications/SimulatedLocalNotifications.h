#pragma once

#include "platform/notifications/ILocalNotifications.h"

#include <map>

namespace Platform {

// Keeps what is scheduled, and delivers it only when asked to.
class SimulatedLocalNotifications final : public ILocalNotifications {
public:
    static SimulatedLocalNotifications& Get();

    // All by id.
    std::map<std::string, FNotificationChannel> Channels;
    std::map<int, FSentNotification> Scheduled;
    std::map<int, FSentNotification> Displayed;

    // Shows and reports the notifications whose time has come.
    void DeliverDue();

    void RegisterChannel(const FNotificationChannel& Channel) override { Channels[Channel.Id] = Channel; }
    int Send(const FLocalNotification& Notification, const std::string& ChannelId, std::optional<int> Id) override;

    void CancelScheduled(int Id) override { Scheduled.erase(Id); }
    void CancelAllScheduled() override { Scheduled.clear(); }
    void RemoveDisplayed(int Id) override { Displayed.erase(Id); }
    void RemoveAllDisplayed() override { Displayed.clear(); }

private:
    int m_LastChosenId = 1000;
};

}  // namespace Platform
