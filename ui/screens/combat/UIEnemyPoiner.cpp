#include "ui/screens/combat/UIEnemyPoiner.h"

#include "engine/core/Application.h"
#include "engine/core/RunStatic.h"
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

#include <cmath>
#include <cstdint>
#include <optional>

using namespace Engine;

namespace Gorvane {
namespace {

// Keeps the arrows clear of the bars at the top and bottom of the HUD.
constexpr float ReservedHeight = 320;
// An enemy closer to the player than this has no direction.
constexpr float MinDistance = 1e-5f;

// Where the camera sees the player, which every arrow of a frame measures from.
struct FAnchor {
    std::uint64_t View = 0;
    Vec3 Player{0};
    Vec3 InView{0};
    Vec3 Screen{0};
};

RunStatic<std::optional<FAnchor>> LastAnchor;

const FAnchor& ProjectPlayer(const FCameraProjection& View, const Vec3& Player) {
    std::optional<FAnchor>& Anchor = *LastAnchor;
    if (!Anchor || Anchor->View != View.Revision || !IsSameBits(Anchor->Player, Player)) {
        const Vec3 InView = View.WorldToView(Player);
        Anchor = FAnchor{View.Revision, Player, InView, View.ViewToScreen(InView)};
    }
    return *Anchor;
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
    m_Sight.reset();
}

bool UIEnemyPoiner::FSight::IsSameAs(const FSight& Other) const {
    return View == Other.View && IsSameBits(Enemy, Other.Enemy) && IsSameBits(Player, Other.Player) &&
           IsSameBits(Screen, Other.Screen) && IsSameBits(Distance, Other.Distance);
}

void UIEnemyPoiner::Update() {
    const FCameraProjection* View = FindView();
    if (!View) {
        ShowArrow(false);
        return;
    }
    const FSight Now{View->Revision, HeroRef->GetTransform().GetPosition(), PlayerTransform->GetPosition(),
                     Application::GetScreenSize(), camFOV->Distance};
    // While the match stands still, so does the arrow.
    if (!m_Sight || !m_Sight->IsSameAs(Now)) {
        const Vec3 EnemyInView = View->WorldToView(Now.Enemy);
        m_bOutOfSight = !Larkspur::ExtensionMethods::IsScreenPointOnScreen(View->ViewToScreen(EnemyInView));
        if (m_bOutOfSight) {
            PointAtEnemy(*View, Now, EnemyInView);
        }
        m_Sight = Now;
    }
    ShowArrow(m_bOutOfSight);
    if (m_bOutOfSight && m_ShownPower != HeroRef->PowerLvl) {
        m_ShownPower = HeroRef->PowerLvl;
        PowerAmountText->SetNumber(HeroRef->PowerLvl);
    }
}

// One reading of the camera serves the on-screen test and the pointing. Without the distance to point over, the
// arrow has nothing to show either.
const FCameraProjection* UIEnemyPoiner::FindView() const {
    return Cam && camFOV && HeroRef && HeroRef->bAlive ? &Cam->GetProjection() : nullptr;
}

void UIEnemyPoiner::ShowArrow(bool bShow) {
    Object& Arrow = ArrowImage->GetObject();
    if (Arrow.IsActiveSelf() != bShow) {
        Arrow.SetActive(bShow);
    }
}

void UIEnemyPoiner::PointAtEnemy(const FCameraProjection& View, const FSight& Sight, const Vec3& EnemyInView) {
    // A point near the player stands in for the enemy, who may be behind the tilted camera. It is measured from the
    // player's own screen point, so the camera's lag does not bend the arrow. As the view only turns and shifts the
    // world, the point lies as far along the way to the enemy there, with no turn of its own to compute.
    const FAnchor& From = ProjectPlayer(View, Sight.Player);
    const float Length = std::sqrt(SqrLength(Sight.Enemy - Sight.Player));
    const float Along = Length > MinDistance ? Sight.Distance / Length : 0;
    const Vec3 Ahead = From.InView + (EnemyInView - From.InView) * Along;
    const Vec2 TargetPositionScreenPoint(View.ViewToScreen(Ahead) - From.Screen);
    const Quat Heading = TurnTowards(TargetPositionScreenPoint);
    ArrowImage->GetTransform().SetLocalPositionAndRotation(Vec3(ClampPos(TargetPositionScreenPoint), 0), Heading);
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
