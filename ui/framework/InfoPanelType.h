#pragma once

namespace Larkspur {

// The kinds of information popup.
enum class InfoPanelType { NO_ADS = 0, NO_INTERNET = 2, COMING_SOON = 3, ERROR = 4, NO_LEVELS = 5, NO_RES = 6 };

}  // namespace Larkspur
