#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The root of an interface drawn over the screen; only what lies under a canvas can be touched.
// World positions under it are screen pixels from the lower left corner. Labels in the arena need no canvas.
class Canvas final : public Behaviour {
public:
    // The screen that layouts are made for. On any other the canvas is scaled so that they still fit.
    static constexpr Vec2 ReferenceSize{1080, 1920};

    // Higher canvases lie over lower ones; among equals, the one enabled last is on top.
    int SortingOrder = 0;

    // Makes the object's RectTransform cover the screen. Runs by itself when the canvas awakes.
    void FitScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
