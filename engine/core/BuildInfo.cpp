#include "engine/core/BuildInfo.h"

namespace Engine::BuildInfo {

const char* AssetsDirectory() {
    return GORVANE_ASSETS_DIR;
}

const char* Version() {
    return GORVANE_VERSION;
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace Engine::BuildInfo
