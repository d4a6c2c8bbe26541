/*
 * Names the two screen edges at which a banner can be centred.
 */
#pragma once

namespace Platform {

enum class EBannerPosition { TopCenter, BottomCenter };

}  // namespace Platform
