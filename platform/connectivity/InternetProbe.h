#pragma once

#include "engine/core/Task.h"

#include <string>

namespace Platform {

// Whether a HEAD request to Url is answered, without an error status, within three seconds.
// With no address nothing is sent: the device's own network state answers on the next frame.
Engine::Task<bool> ProbeInternet(std::string Url);

}  // namespace Platform
