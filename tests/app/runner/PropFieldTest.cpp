/*
 * Checks which prop PropField::FindBest picks and that it returns the way there from the given
 * position. A prop is worth its initial hit points divided by the seconds spent on it: the walk,
 * the draining and a fixed 0.3. Tests place props, let them settle for a step, build a field over
 * them and then move, break, drain or destroy some between looks. The last test states the whole
 * formula as a plain scan and compares the two over random changes.
 */
#include "app/runner/PropField.h"

#include "content/props/Props.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "match/arena/Breakable.h"
#include "match/arena/LifeTimer.h"
#include "tests/support/EmptyFieldFixture.h"
#include "tests/support/VectorMatchers.h"

#include <random>
#include <vector>

namespace Gorvane::App {
namespace {

using namespace Engine;

// Far from the player, who would break what stands close.
constexpr Vec2 Here{60, 60};
constexpr float Speed = 5;
// Enough to drain any of these props at once.
constexpr int StrongAttack = 100;

struct PropFieldTest : EmptyFieldFixture {
    void SetUp() override { StartOnEmptyField(); }

    Breakable& Place(Vec2 Position, int HP) {
        Breakable& Prop = Content::PlaceProp(Content::EProp::Crate, Position);
        // Set before Settle lets the prop start, so that it begins with these hit points.
        Prop.LifeTimer->InitialHP = HP;
        m_Placed.push_back(&Prop.GetObject());
        return Prop;
    }

    // Lets the props start and take their places in the physics world.
    void Settle() { Step(1); }

    // Destroys through the stored pointers, so it must not follow a test step that has destroyed a
    // placed prop itself.
    void ClearProps() {
        for (Object* Placed : m_Placed) {
            Object::DestroyImmediate(Placed);
        }
        m_Placed.clear();
        Settle();
    }

    // The props that the field gathers, in the order of a scan.
    static std::vector<Breakable*> InLevelOrder() {
        std::vector<Breakable*> Found;
        // The circle is wide enough to take in everything these tests place, and the result keeps
        // the order in which the query returns it.
        for (const Collider2D* Each : Physics2D::OverlapCircle(Vec2(0), 1000)) {
            if (Breakable* Prop = Each->GetComponent<Breakable>()) {
                Found.push_back(Prop);
            }
        }
        return Found;
    }

    static std::optional<Vec2> LookFromHere(PropField& Field, int Attack = StrongAttack) {
        return Field.FindBest({Here, 0}, Speed, Attack);
    }

    // Tests compare this exactly, not within a tolerance, so the field has to return the plain
    // difference of the positions.
    static Vec2 WayTo(const Breakable& Prop, Vec2 From = Here) { return PositionOf(Prop) - From; }

private:
    std::vector<Object*> m_Placed;
};

TEST_F(PropFieldTest, WeighsHitPointsAgainstTheWalk) {
    // A prop of 1 at 1 pays 2 a second at this speed; one of 30 pays as much 73.5 away.
    struct FCase {
        float BigDistance;
        bool bBigWins;
    };
    // At 70 the big prop pays 30 / (14 + 0.3), about 2.10 against 2, and wins; at 77 it pays 30 /
    // (15.4 + 0.3), about 1.91, and loses.
    for (const FCase Case : {FCase{70, true}, FCase{77, false}, FCase{150, false}, FCase{10, true}}) {
        SCOPED_TRACE(Case.BigDistance);
        const Breakable& Small = Place(Here + Vec2(1, 0), 1);
        const Breakable& Big = Place(Here + Vec2(0, Case.BigDistance), 30);
        for (int Filler = 0; Filler < 40; ++Filler) {
            // Lays out rows of eight, 5 apart: filler 13 stands 45 to the left and 5 up. Even the
            // nearest pays just 1 / 4.3, so none of them can win.
            Place(Here + Vec2(-20 - Filler % 8 * 5, Filler / 8 * 5), 1);
        }
        Settle();
        PropField Field;
        const std::optional<Vec2> Way = LookFromHere(Field);
        ASSERT_TRUE(Way);
        EXPECT_EQ(*Way, WayTo(Case.bBigWins ? Big : Small));
        ClearProps();
    }
}

TEST_F(PropFieldTest, AtAnEndlessSpeedWeighsTheHitPointsAlone) {
    Place(Here + Vec2(1, 0), 1);
    const Breakable& Big = Place(Here + Vec2(0, 150), 30);
    for (int Filler = 0; Filler < 40; ++Filler) {
        Place(Here + Vec2(-20 - Filler % 8 * 5, Filler / 8 * 5), 1);
    }
    Settle();
    PropField Field;
    // The walk takes no time at this speed, which leaves 30 / 0.3 = 100 against 1 / 0.3, whatever
    // the distance.
    EXPECT_EQ(Field.FindBest({Here, 0}, INFINITY, StrongAttack), WayTo(Big));
}

TEST_F(PropFieldTest, WeighsAPropWhereItIsNowAfterItHasMoved) {
    const Breakable& Near = Place(Here + Vec2(2, 0), 1);
    const Breakable& Far = Place(Here + Vec2(300, 0), 30);
    // These stay behind at the old place of the big prop after it has moved away.
    for (int Beside = 1; Beside <= 4; ++Beside) {
        Place(Here + Vec2(300, 3 * Beside), 1);
    }
    for (int Filler = 0; Filler < 40; ++Filler) {
        Place(Here + Vec2(Filler % 8 * 5, 20 + Filler / 8 * 5), 1);
    }
    Settle();
    PropField Field;
    // From 300 away the big prop pays 30 / 60.3, about 0.5, less than the 1 / 0.7 of the near one.
    EXPECT_EQ(LookFromHere(Field), WayTo(Near));

    Put(Far, Here + Vec2(0, 3));
    // Asked before any step, and again after three, since the answer must not depend on whether
    // the physics world has caught up.
    EXPECT_EQ(LookFromHere(Field), WayTo(Far));
    Step(3);
    EXPECT_EQ(LookFromHere(Field), WayTo(Far));

    Put(Far, Here + Vec2(300, 0));
    EXPECT_EQ(LookFromHere(Field), WayTo(Near));
}

TEST_F(PropFieldTest, PassesOverBrokenPropsUntilTheyAreBack) {
    const Breakable& Best = Place(Here + Vec2(2, 0), 5);
    const Breakable& Next = Place(Here + Vec2(-4, 0), 5);
    Settle();
    PropField Field;
    EXPECT_EQ(LookFromHere(Field), WayTo(Best));

    // Switching the collider off stands for breaking. There is no step before the next look, so
    // the field has to notice by itself.
    Best.Collider2D->SetEnabled(false);
    EXPECT_EQ(LookFromHere(Field), WayTo(Next));
    Next.Collider2D->SetEnabled(false);
    // With nothing left standing the answer is empty, not a way of length zero.
    EXPECT_EQ(LookFromHere(Field), std::nullopt);

    Best.Collider2D->SetEnabled(true);
    EXPECT_EQ(LookFromHere(Field), WayTo(Best));
}

TEST_F(PropFieldTest, CountsTheHitPointsLeftOfAPropTooBigToDrainAtOnce) {
    // At an attack of 2 the fresh one pays 10 / 5.9 s; the other takes 1.3 s and half its hit points left.
    constexpr int Attack = 2;
    const Breakable& Fresh = Place(Here + Vec2(3, 0), 10);
    Breakable& Drained = Place(Here + Vec2(-5, 0), 10);
    Settle();
    PropField Field;
    // With 10 left the drained prop pays 10 / 6.3 and loses to 10 / 5.9; with 9 left it pays 10 /
    // 5.8 and wins. Its worth stays the initial 10 throughout, even with 0 left.
    for (const auto& [Left, bDrainedWins] : {std::pair{10.f, false}, std::pair{9.f, true}, std::pair{0.f, true}}) {
        SCOPED_TRACE(Left);
        Drained.LifeTimer->HPLeft = Left;
        EXPECT_EQ(LookFromHere(Field, Attack), WayTo(bDrainedWins ? Drained : Fresh));
    }
}

TEST_F(PropFieldTest, OfPropsThatPayAlikeTakesTheFirstInTheLevel) {
    // Exactly as far each, among small props that pay less, so that they lie apart in the field.
    for (const Vec2 Way : {Vec2(40, 0), Vec2(-40, 0), Vec2(0, 40), Vec2(0, -40)}) {
        Place(Here + Way, 30);
    }
    for (int Filler = 0; Filler < 60; ++Filler) {
        // Six rows of ten around the middle. The nearest are some 10 away and pay about 0.42,
        // against 30 / 8.3 for those in the ring.
        Place(Here + Vec2(-45 + Filler % 10 * 10, -45 + Filler / 10 * 18), 1);
    }
    Settle();
    std::vector<Breakable*> Ring = InLevelOrder();
    std::erase_if(Ring, [](const Breakable* Prop) { return Prop->LifeTimer->InitialHP != 30; });
    ASSERT_EQ(Ring.size(), 4u);
    PropField Field;
    // The last one first, as the best of a look from beside it.
    EXPECT_EQ(Field.FindBest({PositionOf(*Ring.back()) + Vec2(0.5f, 0), 0}, Speed, StrongAttack),
              WayTo(*Ring.back(), PositionOf(*Ring.back()) + Vec2(0.5f, 0)));
    // The four pay exactly alike from here, so the earliest in the scan must win, even though the
    // last one was the answer a moment ago.
    EXPECT_EQ(LookFromHere(Field), WayTo(*Ring.front()));
}

TEST_F(PropFieldTest, EndsBeforeOrAfterItsProps) {
    const Breakable& Prop = Place(Here + Vec2(2, 0), 1);
    Settle();
    { PropField Field; }
    // Moves the prop when the field that knew it is gone; nothing may still reach for that field.
    Put(Prop, Here + Vec2(4, 0));
    Step(2);
    {
        PropField Field;
        // The other order: the props go first, and the field then ends without them.
        ClearProps();
    }
    Step(2);
}

TEST_F(PropFieldTest, WeighsAMovedPropWhereverItGoesNextUntilItIsGone) {
    const Breakable& Near = Place(Here + Vec2(2, 0), 1);
    const Breakable& Moved = Place(Here + Vec2(300, 0), 30);
    const Breakable& Lost = Place(Here + Vec2(-300, 0), 30);
    Settle();
    PropField Field;
    // Goes close, elsewhere close, far off and close again. Only at 300 does the moved prop pay
    // less than the near one, about 0.5 against 1.43.
    for (const Vec2 Spot : {Vec2(0, 3), Vec2(0, -4), Vec2(300, 0), Vec2(3, 0)}) {
        SCOPED_TRACE(Spot.y);
        Put(Moved, Here + Spot);
        Step(2);
        EXPECT_EQ(LookFromHere(Field), WayTo(Spot.x > 100 ? Near : Moved));
    }
    // Gone before any look saw it loose.
    Put(Lost, Here + Vec2(1, 0));
    // Both are destroyed while the field still exists. After that only the near prop may be found.
    Object::DestroyImmediate(&Lost.GetObject());
    Object::DestroyImmediate(&Moved.GetObject());
    Step(1);
    EXPECT_EQ(LookFromHere(Field), WayTo(Near));
}

TEST_F(PropFieldTest, PassesOverAPropDestroyedWhereItStood) {
    const Breakable& Best = Place(Here + Vec2(2, 0), 5);
    const Breakable& Next = Place(Here + Vec2(-4, 0), 5);
    for (int Filler = 0; Filler < 40; ++Filler) {
        Place(Here + Vec2(-20 - Filler % 8 * 5, Filler / 8 * 5), 1);
    }
    Settle();
    PropField Field;
    EXPECT_EQ(LookFromHere(Field), WayTo(Best));

    Object::DestroyImmediate(&Best.GetObject());
    // Looks without a step in between, and the destroyed prop had not moved beforehand to give the
    // field a hint.
    EXPECT_EQ(LookFromHere(Field), WayTo(Next));
}

// Props of every size over a wide field, some drained, broken or moved between looks, seen from anywhere.
TEST_F(PropFieldTest, AgreesWithAScanOfEveryPropInOrder) {
    // A fixed seed, so that a failing look, whose number the trace shows, comes up again in the
    // next run.
    std::mt19937 Random(7);
    const auto Uniform = [&](float Low, float High) {
        return std::uniform_real_distribution<float>(Low, High)(Random);
    };
    const auto Pick = [&](int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(Random); };
    constexpr int HitPoints[] = {1, 1, 1, 2, 2, 3, 5, 9, 16, 30};
    for (int Each = 0; Each < 300; ++Each) {
        Place({Uniform(20, 220), Uniform(20, 220)}, HitPoints[Pick(10)]);
    }
    Settle();
    // Nothing is destroyed in this test, so these pointers hold to the end. Their order also
    // decides ties in the scan below.
    const std::vector<Breakable*> Props = InLevelOrder();
    PropField Field;
    for (int Look = 0; Look < 300; ++Look) {
        SCOPED_TRACE(Look);
        Breakable& Changed = *Props[Pick(static_cast<int>(Props.size()))];
        // A change stays for the later looks, so moved, broken and drained props pile up. One look
        // in four changes nothing.
        switch (Pick(4)) {
            case 0:
                Put(Changed, {Uniform(0, 240), Uniform(0, 240)});
                break;
            case 1:
                Changed.Collider2D->SetEnabled(!Changed.Collider2D->IsEnabled());
                break;
            case 2:
                Changed.LifeTimer->HPLeft = Uniform(0, static_cast<float>(Changed.LifeTimer->InitialHP));
                break;
            default:
                break;
        }
        const Vec3 From(Uniform(0, 240), Uniform(0, 240), 0);
        const float LookSpeed = Uniform(1, 10);
        const int Attack = 1 + Pick(20);
        std::optional<Vec2> Expected;
        float BestRate = 0;
        for (const Breakable* Prop : Props) {
            if (!Prop->Collider2D->IsActiveAndEnabled()) {
                continue;
            }
            const LifeTimer& Life = *Prop->LifeTimer;
            const Vec2 Way(Prop->GetTransform().GetPosition() - From);
            // Whether a prop falls at once depends on its initial hit points, not on those left:
            // with 9 at first, 6 left and an attack of 4 it takes 1.5 s.
            const float Drain = Life.InitialHP <= Attack ? 0 : Life.HPLeft / static_cast<float>(Attack);
            // For that same prop, 10 away at a speed of 5, the rate is 9 / (2 + 1.5 + 0.3), about
            // 2.37.
            const float Rate = static_cast<float>(Life.InitialHP) / (glm::length(Way) / LookSpeed + Drain + 0.3f);
            // Strictly greater, so of equal rates the earlier prop stays. If none is standing,
            // Expected remains empty and the field must return nothing as well.
            if (Rate > BestRate) {
                BestRate = Rate;
                Expected = Way;
            }
        }
        ASSERT_EQ(Field.FindBest(From, LookSpeed, Attack), Expected);
    }
}

}  // namespace
}  // namespace Gorvane::App
