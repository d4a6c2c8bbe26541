/*
 * Passes scheduling, cancelling and dismissing on to the device's service, and turns each delivery
 * it reports into an AndroidGameNotification for the listeners of NotificationReceived. A caller
 * gets a notification from CreateNotification, fills it in and hands it back to
 * ScheduleNotification, which writes the id that the service returns into it.
 */
#include "services/notifications/AndroidNotificationsPlatform.h"

#include "services/notifications/AndroidGameNotification.h"

#include <stdexcept>

namespace Notifications {

using Platform::ILocalNotifications;

AndroidNotificationsPlatform::AndroidNotificationsPlatform(std::string ChannelId)
    : DefaultChannelId(std::move(ChannelId)) {
    // The handler captures this, so the connection is kept as a member and the class cannot be
    // moved.
    m_Subscription =
        ILocalNotifications::Get().OnNotificationReceived.Add([this](const Platform::FSentNotification& Delivered) {
            // The notification is a temporary: a listener must copy what it wants to keep beyond
            // the call.
            NotificationReceived.Raise(AndroidGameNotification(Delivered));
        });
}

std::unique_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    auto Notification = std::make_unique<AndroidGameNotification>();
    Notification->DeliveredChannel = DefaultChannelId;
    return Notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification* GameNotification) {
    if (!GameNotification) {
        throw std::invalid_argument("gameNotification");
    }
    // The channel and ToServiceRecord exist only on the concrete type.
    auto* Notification = dynamic_cast<AndroidGameNotification*>(GameNotification);
    if (!Notification) {
        throw std::logic_error("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
    Notification->Id = ILocalNotifications::Get().Send(Notification->ToServiceRecord(), Notification->DeliveredChannel,
                                                       Notification->Id);
    // Comes after Send, so an exception there leaves the notification unmarked.
    Notification->OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(int Id) {
    ILocalNotifications::Get().CancelScheduled(Id);
}

void AndroidNotificationsPlatform::DismissNotification(int Id) {
    ILocalNotifications::Get().RemoveDisplayed(Id);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    ILocalNotifications::Get().CancelAllScheduled();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    ILocalNotifications::Get().RemoveAllDisplayed();
}

}  // namespace Notifications
