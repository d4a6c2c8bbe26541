#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/items/Item.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
struct FCameraProjection;
class Image;
class Object;
class Transform;
}  // namespace Engine

namespace Larkspur {

// Small operations on lists, items, strings, vectors and scene objects. Missing input gives a neutral result.
class ExtensionMethods {
public:
    // The element of a vector or array, or null outside it.
    template <class TList>
    static auto FindSafe(TList& List, int Index) {
        return Index >= 0 && Index < std::ssize(List) ? &List[Index] : nullptr;
    }

    // A copy of the element, or the default value outside the list.
    template <class TList>
    static typename TList::value_type GetSafe(const TList& List, int Index) {
        const auto* Found = FindSafe(List, Index);
        return Found ? *Found : typename TList::value_type{};
    }

    template <class TList>
    static bool IsNullOrEmpty(const TList* List) {
        return !List || List->empty();
    }

    // A uniformly drawn element, or the default value for an empty list.
    template <class TList>
    static typename TList::value_type Random(const TList& ChooseFrom) {
        return GetSafe(ChooseFrom, Engine::Random::Range(0, static_cast<int>(ChooseFrom.size())));
    }

    // False when the type or the UID is empty.
    static bool TypeUIDEqual(const Item& I1, const Item& I2);
    static const Item* GetFirstWithTypeUID(const std::vector<Item>& List, const Item& Other);
    static bool IsLootBox(const Item& I);
    static bool IsResource(const Item& I);

    static bool NotNulAndEmpty(std::string_view Str) { return !Str.empty(); }
    // Drops line feeds, carriage returns and blanks; tabs stay.
    static std::string RemoveNewLinesAndSpaces(std::string InStr);
    // Rounds down: 0.456 gives "45%".
    static std::string ToPercent(float Value, bool bAddSymbol);

    // Counter-clockwise.
    static Engine::Vec2 Rotate(Engine::Vec2 Vec, float Degrees);
    // Degrees from +y towards +x, in 0 to 360.
    static float Angle(Engine::Vec2 Vec);
    // From Value - Delta up to but not including Value + Delta, and at least 1.
    static int RandomNear(int Value, int Delta);
    static Engine::Vec3 NearInCircleRaidus(const Engine::Vec3& InitialPos, float Radius);
    // Distinct numbers of [Min, Max): none when the range is too small, and fewer than Amount when 100 draws run out.
    static std::vector<int> RndNums(int Min, int Max, int Amount);

    // Strictly inside the screen widened by the offsets, in pixels. Depth is not tested.
    static bool IsOnScreen(const Engine::Camera* Cam, const Engine::Vec3& WorldPos, float WidthOffset = 0,
                           float HeightOffset = 0);
    static bool IsOnScreen(const Engine::FCameraProjection& View, const Engine::Vec3& WorldPos, float WidthOffset = 0,
                           float HeightOffset = 0);
    // The same test of a point already on the screen.
    static bool IsScreenPointOnScreen(Engine::Vec2 Point, float WidthOffset = 0, float HeightOffset = 0);
    // Where the main camera shows the point, measured from the centre of a canvas of that size.
    static Engine::Vec2 WorldToCanvasCoords(const Engine::Vec3& Pos, Engine::Vec2 CanvasSize);

    // Returns a pooled object to its pool; releases and destroys any other.
    static void CustomDestroy(Engine::Object* GO);
    // Root itself, or else its first descendant of that name, depth first.
    static Engine::Transform* FindTransform(Engine::Transform& Root, std::string_view Name);

    // The image keeps its sprite until the load succeeds.
    static void LoadSpriteAsync(Engine::Image* Target, const std::string& Address);
    static Engine::Routine LoadSprite(Engine::Ref<Engine::Image> Target, std::string Address);
};

}  // namespace Larkspur
