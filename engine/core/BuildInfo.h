#pragma once

// Facts fixed when the program was built.
namespace Engine::BuildInfo {

const char* AssetsDirectory();
const char* Version();
bool IsDebugBuild();

}  // namespace Engine::BuildInfo
