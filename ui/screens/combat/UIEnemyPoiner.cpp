#include "ui/screens/combat/UIEnemyPoiner.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Helpers.h"
#include "match/camera/CamFOV.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"

#include <glm/ext/quaternion_common.hpp>

#include <bit>
#include <cmath>
#include <cstdint>

using namespace Engine;

namespace Gorvane {
namespace {

// Keeps the arrows clear of the bars at the top and bottom of the HUD.
constexpr float ReservedHeight = 320;

// Unlike ==, tells 0 from -0, whose sign the arrow's place would keep.
bool IsSameBits(Vec2 A, Vec2 B) {
    return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
}

}  // namespace

void UIEnemyPoiner::Awake() {
    Cam = Helpers::Camera();
}

void UIEnemyPoiner::BeginPlay(Hero& Enemy, Transform& Player) {
    HeroRef = &Enemy;
    PlayerTransform = &Player;
    ArrowImage->Color = Configs::GetHeroUIColor(Enemy.ID);
    CircleWithText->GetComponent<Image>()->Color = ArrowImage->Color;

    const Vec2 Area = Parent->GetSize();
    const float Padding = Area.x * ScreenPaddingPercent;
    SWidth = Area.x - Padding;
    SHeight = Area.y - Padding - ReservedHeight;
    m_PointedAt.reset();
}

void UIEnemyPoiner::Update() {
    const FCameraProjection* View = FindView();
    const Vec3 Enemy = View ? HeroRef->GetTransform().GetPosition() : Vec3(0);
    const bool bOutOfSight = View && !Larkspur::ExtensionMethods::IsOnScreen(*View, Enemy);
    ShowArrow(bOutOfSight);
    if (!bOutOfSight) {
        return;
    }
    PointAtEnemy(*View, Enemy);
    if (m_ShownPower != HeroRef->PowerLvl) {
        m_ShownPower = HeroRef->PowerLvl;
        PowerAmountText->SetNumber(HeroRef->PowerLvl);
    }
}

// One reading of the camera serves the on-screen test and the pointing.
const FCameraProjection* UIEnemyPoiner::FindView() const {
    return Cam && HeroRef && HeroRef->bAlive ? &Cam->GetProjection() : nullptr;
}

void UIEnemyPoiner::ShowArrow(bool bShow) {
    Object& Arrow = ArrowImage->GetObject();
    if (Arrow.IsActiveSelf() != bShow) {
        Arrow.SetActive(bShow);
    }
}

void UIEnemyPoiner::PointAtEnemy(const FCameraProjection& View, const Vec3& Enemy) {
    // A point near the player stands in for the enemy, who may be behind the tilted camera. It is measured from the
    // player's own screen point, so the camera's lag does not bend the arrow.
    const Vec3 From = PlayerTransform->GetPosition();
    const Vec3 Ahead = From + Normalized(Enemy - From) * camFOV->Distance;
    const Vec2 TargetPositionScreenPoint(View.WorldToScreen(Ahead) - View.WorldToScreen(From));
    // While the match stands still the point does, and the arrow is where it would be put again.
    if (m_PointedAt && IsSameBits(*m_PointedAt, TargetPositionScreenPoint)) {
        return;
    }
    m_PointedAt = TargetPositionScreenPoint;

    const Quat Heading = TurnTowards(TargetPositionScreenPoint);
    Transform& Arrow = ArrowImage->GetTransform();
    Arrow.SetLocalPosition(Vec3(ClampPos(TargetPositionScreenPoint), 0));
    Arrow.SetLocalRotation(Heading);
    CircleWithText->SetLocalRotation(glm::conjugate(Heading));
}

Vec2 UIEnemyPoiner::ClampPos(Vec2 Point) const {
    if (std::abs(Point.x) * SHeight > std::abs(Point.y) * SWidth) {
        const float X = Point.x > 0 ? SWidth / 2 : -SWidth / 2;
        return {X, Point.y * (X / Point.x)};
    }
    const float Y = Point.y > 0 ? SHeight / 2 : -SHeight / 2;
    return {Point.y == 0 ? 0 : Point.x * (Y / Point.y), Y};
}

// With L the length, the half turn's (cos, sin) is parallel to (L + x, y) and to (y, L - x), of squared lengths
// 2L(L + x) and 2L(L - x); the one that adds two numbers of the same sign keeps its precision.
Quat UIEnemyPoiner::TurnTowards(Vec2 Direction) {
    if (IsNearlyZero(Direction)) {
        return NoRotation;
    }
    const float Length = std::sqrt(SqrLength(Direction));
    const float Sum = Length + std::abs(Direction.x);
    const float Scale = 1 / std::sqrt(2 * Length * Sum);
    const Vec2 Half = Direction.x >= 0 ? Vec2(Sum, Direction.y) : Vec2(Direction.y, Sum);
    return {Half.x * Scale, 0, 0, Half.y * Scale};
}

}  // namespace Gorvane
