#pragma once

#include "engine/draw/CanvasDrawer.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/draw/WorldDrawer.h"

#include <vector>

namespace Engine {

class Canvas;

// Turns the live scene into a frame's draw list: the world through the main camera, then every enabled canvas from
// the lowest to the topmost, in the order the event system hit-tests them. Once warm it allocates nothing.
class SceneDrawer {
public:
    // Clears Out and fills it, at the application's screen size.
    void Draw(FDrawList& Out);

private:
    DrawListBuilder m_Builder;
    WorldDrawer m_World;
    CanvasDrawer m_Canvas;
    std::vector<Canvas*> m_Canvases;
};

}  // namespace Engine
