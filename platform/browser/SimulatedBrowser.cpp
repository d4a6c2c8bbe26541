/*
 * Makes the recording browser the default service and gives typed access to it.
 */
#include "platform/browser/SimulatedBrowser.h"

namespace Platform {

IBrowser& IBrowser::Get() {
    return Engine::Services::Get<IBrowser, SimulatedBrowser>();
}

SimulatedBrowser& SimulatedBrowser::Get() {
    return dynamic_cast<SimulatedBrowser&>(IBrowser::Get());
}

}  // namespace Platform
