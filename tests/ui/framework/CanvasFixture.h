/*
 * Gives interface tests a running engine with a main canvas and short ways to read a component's
 * scale and active flag.
 */
#pragma once

#include "content/ui/UiKit.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Finger.h"

#include <gmock/gmock.h>

namespace Larkspur {

namespace UiKit = Gorvane::Content::UiKit;

// An empty screen.
struct CanvasFixture : testing::Test, Engine::Harness {
    static constexpr Engine::Vec2 ScreenCenter{540, 960};
    static constexpr UiKit::FBox CenterBox{.Size = {200, 200}};

    // Base classes are constructed first, so the harness exists before the canvas, and derived
    // fixtures can use Screen in their own initializers.
    Engine::Object& Screen = UiKit::AddMainCanvas();

    static float ScaleOf(const Engine::Component& Part) { return Part.GetTransform().GetLocalScale().x; }
    static bool IsActive(const Engine::Component& Part) { return Part.GetObject().IsActiveSelf(); }
};

}  // namespace Larkspur
