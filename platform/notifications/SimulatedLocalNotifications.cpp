/*
 * Keeps scheduled and displayed notifications in maps and delivers nothing by itself. Send and the
 * cancel methods only edit those maps; DeliverDue moves what is due from one to the other and
 * tells the listeners.
 */
#include "platform/notifications/SimulatedLocalNotifications.h"

#include "engine/core/Clock.h"

namespace Platform {

ILocalNotifications& ILocalNotifications::Get() {
    return Engine::Services::Get<ILocalNotifications, SimulatedLocalNotifications>();
}

SimulatedLocalNotifications& SimulatedLocalNotifications::Get() {
    return dynamic_cast<SimulatedLocalNotifications&>(ILocalNotifications::Get());
}

void SimulatedLocalNotifications::DeliverDue() {
    const Engine::DateTime Now = Engine::Clock::LocalNow();
    // A copy, since a listener may schedule or cancel.
    for (const auto& [Id, Sent] : std::map(Scheduled)) {
        if (Sent.Notification.FireTime > Now) {
            continue;
        }
        if (const std::optional<double> RepeatSeconds = Sent.Notification.RepeatSeconds) {
            // The next time counts from now, not from the missed time: a 60-second repeat found
            // 150 seconds late is delivered once, then due 60 seconds from now.
            Scheduled[Id].Notification.FireTime = Now.AddSeconds(*RepeatSeconds);
        } else {
            Scheduled.erase(Id);
        }
        Displayed[Id] = Sent;
        OnNotificationReceived.Raise(Sent);
    }
}

int SimulatedLocalNotifications::Send(const FLocalNotification& Notification, const std::string& ChannelId,
                                      std::optional<int> Id) {
    // Chosen ids start at 1001. A given id that is already scheduled replaces that entry.
    const int UsedId = Id ? *Id : ++m_LastChosenId;
    Scheduled[UsedId] = {UsedId, ChannelId, Notification};
    return UsedId;
}

}  // namespace Platform
