#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A picture, or a plain coloured plate when it has no sprite.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    Engine::Sprite Sprite;

    // The share of the picture that is drawn, held within 0 to 1.
    float GetFillAmount() const { return m_FillAmount; }
    void SetFillAmount(float Amount) { m_FillAmount = Clamp01(Amount); }

private:
    float m_FillAmount = 1;
};

}  // namespace Engine
