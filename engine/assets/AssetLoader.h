#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <string>

namespace Engine {

// Loads templates and sprites by address. Every operation ends at the start of the next frame; an unknown address
// fails it with an error log. An address is only ever a key, never a file path. Dropping a handle releases it.
class AssetLoader {
public:
    // The template is named after the address's last part, without the extension. A later one replaces an earlier.
    static void RegisterTemplate(const std::string& Address, Template::Builder Build);
    static void UnregisterTemplate(const std::string& Address);

    // T is Template or Sprite.
    template <class T>
    static AsyncOperation<T> LoadAssetAsync(const std::string& Address);

    // Fails, silently, when Parent is destroyed before the load ends.
    static AsyncOperation<Ref<Object>> InstantiateAsync(const std::string& Address, Transform* Parent = nullptr);
    // Destroys an object that InstantiateAsync made; false, and nothing happens, for any other.
    static bool ReleaseInstance(Object& Instance);
};

template <>
AsyncOperation<Template> AssetLoader::LoadAssetAsync(const std::string& Address);
template <>
AsyncOperation<Sprite> AssetLoader::LoadAssetAsync(const std::string& Address);

}  // namespace Engine
