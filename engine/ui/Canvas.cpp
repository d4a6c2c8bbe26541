/*
 * Fits a canvas to the screen and lists it with the EventSystem while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Canvas::FitScreen() {
    const Vec2 Screen = Application::GetScreenSize();
    // The smaller ratio lets both sides fit: a 2160 by 2880 screen gives 1.5, and a size of 1440
    // by 1920.
    const float Scale = std::min(Screen.x / ReferenceSize.x, Screen.y / ReferenceSize.y);
    RectTransform::Of(GetObject()).SetSizeDelta(Screen / Scale);
    GetTransform().SetLocalScale(Vec3(Scale));
    GetTransform().SetPosition(Vec3(Screen * 0.5f, 0));
}

void Canvas::Awake() {
    FitScreen();
}

void Canvas::OnEnable() {
    EventSystem::Get().m_Canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EventSystem::Get().m_Canvases, this);
}

}  // namespace Engine
