#pragma once

#include <string>

namespace Engine {

// A picture, known by its address in assets/manifests/sprites.json. The default value is no picture.
struct Sprite {
    std::string Address;

    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine
