/*
 * Builds a frame through one builder, between its Begin and End: the world first, so that the
 * canvases drawn after it cover it.
 */
#include "engine/draw/SceneDrawer.h"

#include "engine/core/Application.h"
#include "engine/draw/Palette.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

void SceneDrawer::Draw(FDrawList& Out) {
    m_Builder.Begin(Out, Application::GetScreenSize(), Palette::Background);
    // Without a main camera the canvases are still drawn, over the plain background.
    if (const Camera* Main = Camera::Main()) {
        m_World.Draw(*Main, m_Builder);
    }
    EventSystem::Get().GetCanvases(m_Canvases);
    for (auto Each = m_Canvases.rbegin(); Each != m_Canvases.rend(); ++Each) {
        m_Canvas.Draw((*Each)->GetObject(), m_Builder);
    }
    m_Builder.End();
}

}  // namespace Engine
