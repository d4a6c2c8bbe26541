#include "app/WindowModule.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace Gorvane::App {

namespace {

constexpr const char* ModuleName = "gorvane-window.so";

[[noreturn]] void FailToLoad(const std::string& Reason) {
    throw Engine::NoDisplayError(fmt::format("the window module could not be loaded ({})", Reason));
}

// Beside the executable, never looked for on the library path.
std::filesystem::path FindModule() {
    std::error_code Error;
    const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
    if (Error) {
        FailToLoad("the executable's folder is unknown: " + Error.message());
    }
    return Program.parent_path() / ModuleName;
}

FOpenWindow LoadModule() {
    // Kept for the rest of the run: the game's objects come from it.
    void* Module = dlopen(FindModule().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Module) {
        FailToLoad(dlerror());
    }
    const auto Open = reinterpret_cast<FOpenWindow>(dlsym(Module, OpenWindowSymbol));
    if (!Open) {
        FailToLoad(dlerror());
    }
    return Open;
}

}  // namespace

std::unique_ptr<WindowGame> WindowModule::Open(const FCommandLine& Command) {
    return LoadModule()(Command);
}

}  // namespace Gorvane::App
