#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>

namespace Notifications {

// What a notification has on every phone platform.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Group;
    std::optional<int> BadgeNumber;
    std::string SmallIcon;
    std::string LargeIcon;

    // Local time. Setting none throws std::invalid_argument.
    virtual std::optional<Engine::DateTime> GetDeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<Engine::DateTime> Value) = 0;
    virtual bool Scheduled() const = 0;
};

}  // namespace Notifications
