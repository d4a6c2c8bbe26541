/*
 * Gives UI tests a canvas and image plates to build scenes from. Positions are offsets from the
 * parent's centre until a test changes the anchors, so a default plate directly under a canvas
 * spans 440 to 640 by 860 to 1060 on the 1080 by 1920 screen.
 */
#pragma once

#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

namespace Engine {

struct UiFixture : testing::Test, Harness {
    static constexpr Vec2 ScreenCenter{540, 960};

    static Object& AddCanvas(int SortingOrder = 0) {
        Object& Root = Object::Create("Canvas");
        Root.AddComponent<Canvas>().SortingOrder = SortingOrder;
        return Root;
    }

    // An image, which stops touches.
    static Object& AddPlate(Object& Parent, std::string Name, Vec2 Position = Vec2(0), Vec2 Size = Vec2(200)) {
        Object& Plate = Object::Create(std::move(Name), &Parent.GetTransform());
        RectTransform::Of(Plate).SetSizeDelta(Size);
        RectTransform::Of(Plate).SetAnchoredPosition(Position);
        Plate.AddComponent<Image>();
        return Plate;
    }
};

}  // namespace Engine
