/*
 * Converts in both directions between the service's notification record and the game's own
 * notification object. Id and channel travel beside the record, so ToServiceRecord leaves them for
 * its caller to pass on.
 */
#include "services/notifications/AndroidGameNotification.h"

#include <stdexcept>

namespace Notifications {

// The scheduled flag keeps its default here, so a delivered notification answers false to
// Scheduled().
AndroidGameNotification::AndroidGameNotification(const Platform::FSentNotification& Delivered)
    : DeliveredChannel(Delivered.ChannelId) {
    const Platform::FLocalNotification& Record = Delivered.Notification;
    Id = Delivered.Id;
    Title = Record.Title;
    Body = Record.Text;
    Group = Record.Group;
    BadgeNumber = Record.Number;
    m_DeliveryTime = Record.FireTime;
    RepeatInterval = Record.RepeatSeconds;
    SmallIcon = Record.SmallIcon;
    LargeIcon = Record.LargeIcon;
    Color = Record.Color;
}

void AndroidGameNotification::SetDeliveryTime(std::optional<Engine::DateTime> Value) {
    if (!Value) {
        throw std::invalid_argument("value");
    }
    m_DeliveryTime = Value;
}

// An unset delivery time becomes a default-constructed DateTime. Subtitle is left out, as the
// record has no place for it.
Platform::FLocalNotification AndroidGameNotification::ToServiceRecord() const {
    return {.Title = Title,
            .Text = Body,
            .Group = Group,
            .Number = BadgeNumber,
            .FireTime = m_DeliveryTime.value_or(Engine::DateTime()),
            .RepeatSeconds = RepeatInterval,
            .SmallIcon = SmallIcon,
            .LargeIcon = LargeIcon,
            .Color = Color};
}

}  // namespace Notifications
