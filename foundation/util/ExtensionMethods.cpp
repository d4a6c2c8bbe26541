/*
 * Compares items, cleans and formats text, draws random numbers, tests points against the screen,
 * and finds or destroys scene objects. The methods keep no state of their own between calls. The
 * screen tests form a chain: the camera version hands on its projection, the next turns the world
 * position into a screen point, and the last compares that point with the screen's size.
 * LoadSpriteAsync starts the LoadSprite coroutine and lets it run on with nobody waiting for it.
 */
#include "foundation/util/ExtensionMethods.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/PortableMath.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/core/Constants.h"
#include "foundation/pool/PoolExtensionMethods.h"
#include "foundation/pool/PoolObject.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Engine;

namespace Larkspur {
namespace {

// A task has no host, so the load also ends for an image that is inactive meanwhile.
Task<> RunDetached(Routine Body) {
    co_await Body;
}

}  // namespace

bool ExtensionMethods::TypeUIDEqual(const Item& I1, const Item& I2) {
    return !I1.Type.empty() && !I2.UID.empty() && I1.Type == I2.Type && I1.UID == I2.UID;
}

const Item* ExtensionMethods::GetFirstWithTypeUID(const std::vector<Item>& List, const Item& Other) {
    // The result points into List, so it is valid only while that vector is neither changed nor
    // destroyed.
    const auto Found = std::ranges::find_if(List, [&](const Item& Each) { return TypeUIDEqual(Each, Other); });
    return Found == List.end() ? nullptr : &*Found;
}

bool ExtensionMethods::IsLootBox(const Item& I) {
    return I.Type == Constants::ItemTypes::LootBox;
}

bool ExtensionMethods::IsResource(const Item& I) {
    return I.Type == Constants::ItemTypes::Resource;
}

std::string ExtensionMethods::RemoveNewLinesAndSpaces(std::string InStr) {
    std::erase_if(InStr, [](char Character) { return Character == '\n' || Character == '\r' || Character == ' '; });
    return InStr;
}

std::string ExtensionMethods::ToPercent(float Value, bool bAddSymbol) {
    return std::to_string(FloorToInt(Value * 100.f)) + (bAddSymbol ? "%" : "");
}

Vec2 ExtensionMethods::Rotate(Vec2 Vec, float Degrees) {
    const FSinCos Turn = SinCos(Degrees * Deg2Rad);
    return {Vec.x * Turn.Cos - Vec.y * Turn.Sin, Vec.x * Turn.Sin + Vec.y * Turn.Cos};
}

float ExtensionMethods::Angle(Vec2 Vec) {
    // x comes first, which puts zero at +y: (1, 0) gives 90, and (-1, 0) gives -90, turned into
    // 270.
    const float Degrees = Atan2(Vec.x, Vec.y) * Rad2Deg;
    return Degrees < 0 ? Degrees + 360 : Degrees;
}

int ExtensionMethods::RandomNear(int Value, int Delta) {
    // Saturation keeps extreme values from overflowing. Value 1 with Delta 5 draws from 1 up to
    // but not including 6; the raw lower end would be -4.
    return Engine::Random::Range(std::max(SaturatingSubtract(Value, Delta), 1),
                                 std::max(SaturatingAdd(Value, Delta), 2));
}

Vec3 ExtensionMethods::NearInCircleRaidus(const Vec3& InitialPos, float Radius) {
    return InitialPos + Vec3(Engine::Random::InsideUnitCircle() * Radius, 0);
}

std::vector<int> ExtensionMethods::RndNums(int Min, int Max, int Amount) {
    constexpr int MaxDraws = 100;
    // Widened first, because Max - Min can exceed an int.
    const std::int64_t RangeSize = std::int64_t{Max} - Min;
    std::vector<int> Numbers;
    if (Amount <= 0 || RangeSize < Amount) {
        return Numbers;
    }
    // Here every number is needed, and random draws could run out before finding them all. The
    // result is in ascending order, not shuffled.
    if (RangeSize == Amount) {
        Numbers.resize(Amount);
        std::iota(Numbers.begin(), Numbers.end(), Min);
        return Numbers;
    }
    // A repeated number uses up a draw too, so the loop ends even when Amount is close to the size
    // of the range.
    for (int Draw = 0; Draw < MaxDraws && std::ssize(Numbers) < Amount; ++Draw) {
        const int Number = Engine::Random::Range(Min, Max);
        if (std::ranges::find(Numbers, Number) == Numbers.end()) {
            Numbers.push_back(Number);
        }
    }
    return Numbers;
}

bool ExtensionMethods::IsOnScreen(const Camera* Cam, const Vec3& WorldPos, float WidthOffset, float HeightOffset) {
    return Cam && IsOnScreen(Cam->GetProjection(), WorldPos, WidthOffset, HeightOffset);
}

bool ExtensionMethods::IsOnScreen(const FCameraProjection& View, const Vec3& WorldPos, float WidthOffset,
                                  float HeightOffset) {
    return IsScreenPointOnScreen(View.WorldToScreen(WorldPos), WidthOffset, HeightOffset);
}

bool ExtensionMethods::IsScreenPointOnScreen(Vec2 Point, float WidthOffset, float HeightOffset) {
    return Point.x > -WidthOffset && Point.x < static_cast<float>(*Application::ScreenWidth) + WidthOffset &&
           Point.y > -HeightOffset && Point.y < static_cast<float>(*Application::ScreenHeight) + HeightOffset;
}

Vec2 ExtensionMethods::WorldToCanvasCoords(const Vec3& Pos, Vec2 CanvasSize) {
    const Camera* Cam = Camera::Main();
    // Subtracting 0.5 moves the origin from the corner to the centre: viewport (0.75, 0.5) on an
    // 800 by 600 canvas gives (200, 0). Without a main camera the result is the centre itself.
    return Cam ? CanvasSize * (Vec2(Cam->WorldToViewportPoint(Pos)) - 0.5f) : Vec2(0);
}

void ExtensionMethods::CustomDestroy(Object* GO) {
    if (!GO || !GO->IsAlive()) {
        return;
    }
    const auto* Marker = GO->GetComponent<PoolObject>();
    // Both an ID and a tag are needed for the way back to a pool; a marker with only one of them
    // is treated like no marker.
    if (Marker && Marker->PoolID >= 0 && !Marker->PoolTag.empty()) {
        PoolExtensionMethods::PoolDestroy(GO);
    } else {
        PoolExtensionMethods::ADestroy(GO);
    }
}

Transform* ExtensionMethods::FindTransform(Transform& Root, std::string_view Name) {
    if (Name.empty()) {
        return nullptr;
    }
    if (Root.GetName() == Name) {
        return &Root;
    }
    // A deep match below an earlier child wins over a direct child that comes later.
    for (Transform* Child : Root.GetChildren()) {
        if (Transform* Found = FindTransform(*Child, Name)) {
            return Found;
        }
    }
    return nullptr;
}

void ExtensionMethods::LoadSpriteAsync(Image* Target, const std::string& Address) {
    RunDetached(LoadSprite(Target, Address)).Forget();
}

// Address is taken by value because the coroutine can outlive the caller's string.
Routine ExtensionMethods::LoadSprite(Ref<Image> Target, std::string Address) {
    const AsyncOperation<Sprite> Load = AssetLoader::LoadAssetAsync<Sprite>(Address);
    const std::optional<Sprite> Loaded = co_await Load;
    // Tested after the wait, since the image may have been destroyed during the load.
    if (Loaded && Target) {
        Target->Sprite = *Loaded;
    }
}

}  // namespace Larkspur
