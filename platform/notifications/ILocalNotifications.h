/*
 * Defines the data and the service interface for local notifications. A channel is registered with
 * an Id, and Send names its channel by such an id. The id that Send returns is the handle for
 * cancelling or removing that notification later.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <optional>
#include <string>

namespace Platform {

struct FNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    // 0 to 4.
    int Importance = 0;
    bool bCanBypassDnd = false;
    bool bCanShowBadge = false;
    bool bEnableLights = false;
    bool bEnableVibration = false;
    // -1 to 1.
    int LockScreenVisibility = 0;

    // Compares every field, and a field added later joins in by itself.
    bool operator==(const FNotificationChannel&) const = default;
};

struct FLocalNotification {
    std::string Title;
    std::string Text;
    std::string Group;
    // Empty differs from 0, also when notifications are compared.
    std::optional<int> Number;
    // Local time.
    Engine::DateTime FireTime;
    std::optional<double> RepeatSeconds;
    std::string SmallIcon;
    std::string LargeIcon;
    std::optional<Engine::Color> Color;

    bool operator==(const FLocalNotification&) const = default;
};

// Ties a notification to its id and channel, and holds its own copy of the content.
struct FSentNotification {
    int Id = 0;
    std::string ChannelId;
    FLocalNotification Notification;
};

// The device's local-notification service.
class ILocalNotifications : public Engine::Service {
public:
    static ILocalNotifications& Get();

    virtual void RegisterChannel(const FNotificationChannel& Channel) = 0;
    // Schedules under Id, in place of what is scheduled there, or else under a new id. Returns the id used.
    virtual int Send(const FLocalNotification& Notification, const std::string& ChannelId, std::optional<int> Id) = 0;

    // Scheduled and displayed notifications are cleared by separate calls.
    virtual void CancelScheduled(int Id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RemoveDisplayed(int Id) = 0;
    virtual void RemoveAllDisplayed() = 0;

    Engine::Event<const FSentNotification&> OnNotificationReceived;
};

}  // namespace Platform
