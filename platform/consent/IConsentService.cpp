/*
 * Turns consent states into text by using the enum value as an index, so each table must keep its
 * enum's order.
 */
#include "platform/consent/IConsentService.h"

namespace Platform {

const char* ToString(EConsentStatus Status) {
    constexpr const char* Names[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return Names[static_cast<int>(Status)];
}

const char* ToString(EPrivacyOptionsStatus Status) {
    constexpr const char* Names[] = {"Unknown", "NotRequired", "Required"};
    return Names[static_cast<int>(Status)];
}

}  // namespace Platform
