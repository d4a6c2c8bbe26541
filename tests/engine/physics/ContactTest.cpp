/*
 * Runs fixed physics steps over spawned colliders and compares the contact events their listeners
 * hear with what is expected. Spawn builds an actor from a collider, a body for some kinds, and a
 * Recorder that logs events and keeps the set of colliders it touches. Moves and changes of shape
 * show up in the next step, while disabling, destroying or ignoring ends a contact at once. Where
 * the sequence cannot be written down beforehand, the touching set is checked against an overlap
 * query after each step.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <set>

namespace Engine {
namespace {

// Spells out what it hears: E, S and X for collision enter, stay and exit; e, s and x for triggers.
class Recorder final : public Behaviour {
public:
    std::string Heard;
    // A multiset keeps a second enter for the same collider as a second entry, which a plain set
    // would hide.
    std::multiset<Collider2D*> Touching;
    // The empty default lets Enter call it unchecked; calling a std::function that holds nothing
    // would throw.
    std::function<void()> OnEnter = [] {};

protected:
    void OnCollisionEnter2D(const Collision2D& Collision) override { Enter('E', Collision.Other); }
    void OnCollisionStay2D(const Collision2D&) override { Heard += 'S'; }
    void OnCollisionExit2D(const Collision2D& Collision) override { Exit('X', Collision.Other); }
    void OnTriggerEnter2D(Collider2D& Other) override { Enter('e', Other); }
    void OnTriggerStay2D(Collider2D&) override { Heard += 's'; }
    void OnTriggerExit2D(Collider2D& Other) override { Exit('x', Other); }

private:
    void Enter(char Letter, Collider2D& Other) {
        Heard += Letter;
        Touching.insert(&Other);
        // Runs last because the hook may disable or destroy this very object. By then the letter
        // and the collider are on record.
        OnEnter();
    }
    void Exit(char Letter, Collider2D& Other) {
        Heard += Letter;
        // Extracting by key takes out one entry, where erase would remove all equal ones and so
        // cover up a doubled enter.
        Touching.extract(&Other);
    }
};

// Keeps track of what touches it from enters and exits alone, so that a contact in progress calls nothing.
class Tally final : public Behaviour {
public:
    std::multiset<Collider2D*> Touching;

protected:
    void OnCollisionEnter2D(const Collision2D& Collision) override { Touching.insert(&Collision.Other); }
    void OnCollisionExit2D(const Collision2D& Collision) override { Touching.extract(&Collision.Other); }
    void OnTriggerEnter2D(Collider2D& Other) override { Touching.insert(&Other); }
    void OnTriggerExit2D(Collider2D& Other) override { Touching.extract(&Other); }
};

// Writes its letter to a shared log at each stay of its kind, then does what it is told.
class StayProbe : public Behaviour {
public:
    // Hear uses this pointer unchecked, so AddProbe sets it before a stay can arrive. The log
    // lives outside the probe and can still be read after the probe is destroyed.
    std::string* Log = nullptr;
    char Letter = '?';
    std::function<void()> OnStay = [] {};

protected:
    void Hear() {
        *Log += Letter;
        OnStay();
    }
};

// Each of the two probe classes overrides one stay hook, so a letter in the log also tells which
// kind of stay was delivered.
class CollisionStayProbe final : public StayProbe {
protected:
    void OnCollisionStay2D(const Collision2D&) override { Hear(); }
};

class TriggerStayProbe final : public StayProbe {
protected:
    void OnTriggerStay2D(Collider2D&) override { Hear(); }
};

// Hero is a solid circle with a body and Prop a solid box without one; PickUp is a trigger circle
// without a body and Sight a trigger circle with one. The crowd test casts the numbers 0 to 3 to
// these kinds, so a new kind needs a change there.
enum class EKind { Hero, Prop, PickUp, Sight };

// Holds references only, which dangle once the object is destroyed. Tests that destroy one side
// therefore read what the other side heard.
struct FActor {
    Collider2D& Collider;
    Recorder& Ears;
};

struct Contacts : PhysicsFixture {
    static FActor Spawn(EKind Kind, const FPose& Pose = {}, std::string_view Layer = "Default") {
        // The cast gives both branches a common type: a box and a circle do not convert to each
        // other, but both are a Collider2D.
        Collider2D& Collider = Kind == EKind::Prop ? static_cast<Collider2D&>(Place<BoxCollider2D>(Pose, Layer))
                                                   : Place<CircleCollider2D>(Pose, Layer);
        Collider.bIsTrigger = Kind == EKind::PickUp || Kind == EKind::Sight;
        if (Kind == EKind::Hero || Kind == EKind::Sight) {
            Collider.GetObject().AddComponent<Rigidbody2D>();
        }
        // The Recorder is the object's first listener, so whatever a test adds later hears an
        // event after it.
        return {Collider, Collider.GetObject().AddComponent<Recorder>()};
    }

    // Each frame lasts exactly one fixed time step, so Count frames make Count physics steps.
    void FixedSteps(int Count = 1) { Step(Count, Time::FixedDeltaTime); }
};

TEST_F(Contacts, EachPairingReportsEnterStaysAndExitToBothSides) {
    using enum EKind;
    struct Case {
        EKind Mover, Other;
        std::string Expected;
    };
    // A trigger on either side turns the whole sequence into small letters. The last two pairs
    // have no body on either side and report nothing.
    for (const Case& c : std::initializer_list<Case>{{Hero, Prop, "ESSX"},
                                                     {Prop, Hero, "ESSX"},
                                                     {Hero, Hero, "ESSX"},
                                                     {Hero, PickUp, "essx"},
                                                     {Sight, Hero, "essx"},
                                                     {Sight, Prop, "essx"},
                                                     {Sight, PickUp, "essx"},
                                                     {Prop, Prop, ""},
                                                     {PickUp, Prop, ""}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Mover) << " meets " << static_cast<int>(c.Other));
        Restart();
        const FActor Mover = Spawn(c.Mover, {{-10, 0}});
        const FActor Other = Spawn(c.Other);
        // Both shapes reach 0.5 from their middle, so they touch when closer than 1. The seven
        // places give nothing, nothing, enter at -0.9, stay at 0, stay at 0.9, exit at 1.1 and
        // nothing at 10.
        for (const float X : {-10.f, -1.1f, -0.9f, 0.f, 0.9f, 1.1f, 10.f}) {
            MoveTo(Mover.Collider, {X, 0});
            FixedSteps();
        }
        EXPECT_EQ(Mover.Ears.Heard, c.Expected);
        EXPECT_EQ(Other.Ears.Heard, c.Expected);
    }
}

TEST_F(Contacts, EveryWayOfLeavingSendsOneExit) {
    struct Case {
        const char* Name;
        void (*Leave)(Collider2D& Prop, Collider2D& Hero);
        std::string AtOnce;
    };
    // The first five ways end the contact by themselves, so the X is there before another step.
    // The last two only change the shape or its place, and the next step has to find that out.
    for (const Case& c : std::initializer_list<Case>{
             {"disable", [](Collider2D&Prop, Collider2D&) { Prop.SetEnabled(false); }, "EX"},
             {"deactivate", [](Collider2D&Prop, Collider2D&) { Prop.GetObject().SetActive(false); }, "EX"},
             {"destroy", [](Collider2D&Prop, Collider2D&) { Object::DestroyImmediate(&Prop.GetObject()); }, "EX"},
             {"ignore", [](Collider2D&Prop, Collider2D&Hero) { Physics2D::IgnoreCollision(Prop, Hero); }, "EX"},
             {"ignore layers", [](Collider2D&, Collider2D&) { Physics2D::IgnoreLayerCollision(0, 0); }, "EX"},
             {"offset",
              [](Collider2D&Prop, Collider2D&) {
                  Prop.SetOffset({5, 0});
              },
              "E"},
             {"zero scale", [](Collider2D&Prop, Collider2D&) { Prop.GetTransform().SetLocalScale(Vec3(0)); }, "E"}}) {
        SCOPED_TRACE(c.Name);
        // Restarting also has to bring back the ignored layer pair, or the cases after it would
        // not hear an enter.
        Restart();
        const FActor Hero = Spawn(EKind::Hero);
        const FActor Prop = Spawn(EKind::Prop);
        FixedSteps();
        c.Leave(Prop.Collider, Hero.Collider);
        EXPECT_EQ(Hero.Ears.Heard, c.AtOnce);
        // One step would be enough for the late exits; the others show that no second exit and no
        // new enter follows.
        FixedSteps(3);
        EXPECT_EQ(Hero.Ears.Heard, "EX");
    }
}

TEST_F(Contacts, BothSidesHearTheEnterBeforeTheExitThatAHandlerCauses) {
    // One of the two is told of the enter first. Letting each quit in turn covers the case where
    // the other side has yet to hear the enter when the contact ends.
    for (const int Quitter : {0, 1}) {
        Restart();
        const FActor Heroes[] = {Spawn(EKind::Hero), Spawn(EKind::Hero)};
        Heroes[Quitter].Ears.OnEnter = [&] { Heroes[Quitter].Collider.SetEnabled(false); };
        FixedSteps(2);
        EXPECT_EQ(Heroes[0].Ears.Heard, "EX");
        EXPECT_EQ(Heroes[1].Ears.Heard, "EX");
    }
}

TEST_F(Contacts, APickUpThatRespawnsInItsOwnCallbackIsTakenOnceAndWorksAtItsNewPlace) {
    const FActor PickUp = Spawn(EKind::PickUp);
    const FActor First = Spawn(EKind::Hero, {{-0.8f, 0}});
    const FActor Second = Spawn(EKind::Hero, {{0.8f, 0}});
    const FActor Distant = Spawn(EKind::Hero, {{30, 0}});
    // Both heroes at 0.8 overlap the pick-up in the same step, but the first enter takes it away,
    // so the second hero must hear nothing. The zero scale keeps it from touching the distant hero
    // right after it has moved there.
    PickUp.Ears.OnEnter = [&] {
        PickUp.Collider.GetObject().SetActive(false);
        MoveTo(PickUp.Collider, {30, 0});
        PickUp.Collider.GetObject().SetActive(true);
        PickUp.Collider.GetTransform().SetLocalScale(Vec3(0));
    };
    FixedSteps(3);
    // Joining both strings leaves open which of the two heroes got it.
    EXPECT_EQ(First.Ears.Heard + Second.Ears.Heard, "ex");
    EXPECT_EQ(Distant.Ears.Heard, "");

    PickUp.Collider.GetTransform().SetLocalScale(Vec3(1));
    FixedSteps();
    // The enter runs the hook once more, and its deactivation brings the exit within the same
    // step.
    EXPECT_EQ(Distant.Ears.Heard, "ex");
}

TEST_F(Contacts, AColliderThatAHandlerMovesAndACastBringsUpToDateIsTestedAgainInTheNextStep) {
    const FActor Hero = Spawn(EKind::Hero);
    const FActor Prop = Spawn(EKind::Prop);
    Hero.Ears.OnEnter = [&] {
        MoveTo(Prop.Collider, {10, 0});
        // The cast refreshes the moved prop's shape in the middle of a step. The pair must still
        // count as changed, or the next step would leave it out and the exit would be lost.
        Physics2D::Raycast(Vec2(0), {1, 0}, 1);
    };
    FixedSteps(3);
    EXPECT_EQ(Hero.Ears.Heard, "EX");
}

TEST_F(Contacts, AHeroThatCreepsPastATurningPropTouchesItInExactlyTheStepsWhereTheyOverlap) {
    const FActor Hero = Spawn(EKind::Hero, {{-1.3f, 0.2f}});
    const FActor Prop = Spawn(EKind::Prop, {{0, 0}, {1, 1}, 30});
    int Touched = 0;
    for (int Round = 0; Round < 400; ++Round) {
        // The hero goes 0.2 to the right in 200 rounds, from -1.3 to -1.1, and then back, while
        // the prop turns by 4 degrees in all. The changes per step are tiny, so a pair wrongly
        // taken as unchanged shows up as a wrong round.
        const Vec2 Creep = Vec2(1e-3f, 1e-4f) * (Round < 200 ? 1.f : -1.f);
        MoveTo(Hero.Collider, Vec2(Hero.Collider.GetTransform().GetPosition()) + Creep);
        Prop.Collider.GetTransform().RotateWorld({0, 0, 0.01f});
        FixedSteps();
        const bool bOverlaps = std::ranges::count(
            Physics2D::OverlapCircle(Hero.Collider.GetTransform().GetPosition(), 0.5f), &Prop.Collider);
        ASSERT_EQ(Hero.Ears.Touching.size(), bOverlaps ? 1 : 0) << "round " << Round;
        Touched += bOverlaps;
    }
    // The limits make sure that the run had many rounds of both states; otherwise a pair that
    // always or never touched would pass.
    EXPECT_GT(Touched, 50);
    EXPECT_LT(Touched, 350);
}

// Steps leave out pairs that cannot change, by how far their sides have drifted since their last test.
TEST_F(Contacts, QuietSidesThatCreepTowardsAndPastEachOtherByTurnsTouchInExactlyTheStepsWhereTheyOverlap) {
    struct Case {
        const char* Name;
        EKind Kind;
        // Who moves, by turns of 100 rounds: the hero, the other, or both.
        std::string_view Movers;
    };
    for (const Case& c : std::initializer_list<Case>{{"a prop that starts moving", EKind::Prop, "hohbhb"},
                                                     {"a hero", EKind::Hero, "bohbob"},
                                                     {"a pick-up", EKind::PickUp, "hhoobb"}}) {
        SCOPED_TRACE(c.Name);
        Restart();
        const FActor Hero = Spawn(EKind::Hero, {{-2, 0.3f}});
        const FActor Other = Spawn(c.Kind, {{2, 0}});
        const Tally& Ears = Hero.Collider.GetObject().AddComponent<Tally>();
        int Touched = 0;
        for (int Round = 0; Round < 600; ++Round) {
            // In a turn of 100 rounds the hero moves 0.7 to the right and the other 0.5 to the
            // left. With "hohbhb" the hero has five turns and ends at 1.5, the other has three and
            // ends at 0.5, so they have passed each other.
            const char Mover = c.Movers[Round / 100];
            if (Mover != 'o') {
                MoveTo(Hero.Collider, Vec2(Hero.Collider.GetTransform().GetPosition()) + Vec2(7e-3f, 1e-4f));
            }
            if (Mover != 'h') {
                MoveTo(Other.Collider, Vec2(Other.Collider.GetTransform().GetPosition()) - Vec2(5e-3f, 0));
            }
            FixedSteps();
            const bool bOverlaps = std::ranges::count(
                Physics2D::OverlapCircle(Hero.Collider.GetTransform().GetPosition(), 0.5f), &Other.Collider);
            ASSERT_EQ(Ears.Touching.size(), bOverlaps ? 1 : 0) << "round " << Round;
            Touched += bOverlaps;
        }
        EXPECT_GT(Touched, 100);
        EXPECT_LT(Touched, 500);
    }
}

TEST_F(Contacts, CollidersThatPartAndMeetAgainAreHeardAfterThoseThatMetInBetween) {
    const FActor Hero = Spawn(EKind::Hero);
    const FActor First = Spawn(EKind::Prop, {{0.9f, 0}});
    std::string Order;
    First.Ears.OnEnter = [&] { Order += '1'; };
    FixedSteps();
    MoveTo(Hero.Collider, {100, 0});
    FixedSteps(2);
    const FActor Second = Spawn(EKind::Prop, {{100.9f, 0}});
    Second.Ears.OnEnter = [&] { Order += '2'; };
    FixedSteps();
    MoveTo(Second.Collider, {101.2f, 0});
    FixedSteps();
    // The hero now meets both props in one step, each 0.9 away on its own side. Second is heard
    // first, which completes 1221.
    MoveTo(Hero.Collider, {0, 0});
    MoveTo(Second.Collider, {-0.9f, 0});
    FixedSteps();
    EXPECT_EQ(Order, "1221");
}

TEST_F(Contacts, AHandlerMayDestroyTheOtherSide) {
    const FActor Hero = Spawn(EKind::Hero);
    const FActor Prop = Spawn(EKind::Prop);
    // The hero must still get its exit although the other side is destroyed while the enter is
    // being delivered.
    Hero.Ears.OnEnter = [&] { Object::DestroyImmediate(&Prop.Collider.GetObject()); };
    FixedSteps(3);
    EXPECT_EQ(Hero.Ears.Heard, "EX");
}

TEST_F(Contacts, AHandlerThatTakesItsOwnObjectAwayKeepsTheEnterFromTheObjectsLaterListeners) {
    struct Case {
        const char* Name;
        void (*Quit)(Object& Own);
    };
    for (const Case& c :
         std::initializer_list<Case>{{"deactivate", [](Object& Own) { Own.SetActive(false); }},
                                     {"destroy", [](Object& Own) { Object::DestroyImmediate(&Own); }}}) {
        SCOPED_TRACE(c.Name);
        Restart();
        const FActor Hero = Spawn(EKind::Hero);
        const FActor Prop = Spawn(EKind::Prop);
        // Kept outside the recorder, because the destroy case takes Later away together with its
        // object.
        std::string LaterHeard;
        Recorder& Later = Hero.Collider.GetObject().AddComponent<Recorder>();
        Later.OnEnter = [&] { LaterHeard += 'E'; };
        Object& Own = Hero.Collider.GetObject();
        // Ears was added before Later and so hears the enter first. Once it has taken the object
        // away, Later must not be called, yet the prop still gets its enter and its exit.
        Hero.Ears.OnEnter = [&] { c.Quit(Own); };
        FixedSteps(3);
        EXPECT_EQ(LaterHeard, "");
        EXPECT_EQ(Prop.Ears.Heard, "EX");
    }
}

// Adds a probe and fills in its log and letter before a stay can reach it. The owner may be in the
// middle of delivering a stay, since hooks add probes too.
template <class TProbe>
TProbe& AddProbe(Object& Owner, std::string& Log, char Letter) {
    TProbe& Probe = Owner.AddComponent<TProbe>();
    Probe.Log = &Log;
    Probe.Letter = Letter;
    return Probe;
}

TEST_F(Contacts, AStayReachesTheListenersOfItsKindInOrderAndThoseThatItsHooksAdd) {
    struct Case {
        EKind Other;
        std::string Expected;
    };
    for (const Case& c : std::initializer_list<Case>{{EKind::Prop, "AC|ACe|ACe|"}, {EKind::PickUp, "bd|bde|bde|"}}) {
        SCOPED_TRACE(c.Expected);
        Restart();
        const FActor Hero = Spawn(EKind::Hero);
        Spawn(c.Other);
        Object& Own = Hero.Collider.GetObject();
        std::string Log;
        StayProbe& First = AddProbe<CollisionStayProbe>(Own, Log, 'A');
        // A listener without stay hooks stands between the others, and the delivery has to pass
        // over it without losing the order.
        Own.AddComponent<Tally>();
        StayProbe& Second = AddProbe<TriggerStayProbe>(Own, Log, 'b');
        AddProbe<CollisionStayProbe>(Own, Log, 'C');
        AddProbe<TriggerStayProbe>(Own, Log, 'd');
        const bool bTrigger = c.Other == EKind::PickUp;
        // The first step is the enter, which probes do not write. The second is the first stay and
        // gives AC for a prop and bd for a pick-up.
        FixedSteps(2);
        Log += '|';
        // The first listener of the stay's kind adds one of each kind in the next stay: the newcomer of that kind
        // hears the stay that added it.
        StayProbe& Adder = bTrigger ? Second : First;
        bool bAdded = false;
        Adder.OnStay = [&] {
            // The exchange lets the hook add probes in one stay only; later stays find the flag
            // set.
            if (!std::exchange(bAdded, true)) {
                // The newcomer of the other kind gets '!', which must not turn up in the log: it
                // would mean a stay delivered to the wrong kind.
                AddProbe<CollisionStayProbe>(Own, Log, bTrigger ? '!' : 'e');
                AddProbe<TriggerStayProbe>(Own, Log, bTrigger ? 'e' : '!');
            }
        };
        FixedSteps();
        Log += '|';
        FixedSteps();
        Log += '|';
        EXPECT_EQ(Log, c.Expected);
    }
}

TEST_F(Contacts, WhatAStayHookDoesToItsObjectReachesTheObjectsLaterListenersAtOnce) {
    struct Case {
        const char* Name;
        void (*Act)(Object& Own, Behaviour& Next);
        std::string Heard, PropHeard;
    };
    // Four steps make one enter and up to three stays. Taking the object away in the second stay
    // stops B at once, hence ABA. A disabled behaviour still hears contacts, so the last case
    // keeps all three AB.
    for (const Case& c : std::initializer_list<Case>{
             {"deactivate", [](Object&Own, Behaviour&) { Own.SetActive(false); }, "ABA", "ESSX"},
             {"destroy", [](Object&Own, Behaviour&) { Object::DestroyImmediate(&Own); }, "ABA", "ESSX"},
             {"disable the next", [](Object&, Behaviour&Next) { Next.SetEnabled(false); }, "ABABAB", "ESSS"}}) {
        SCOPED_TRACE(c.Name);
        Restart();
        const FActor Hero = Spawn(EKind::Hero);
        const FActor Prop = Spawn(EKind::Prop);
        Object& Own = Hero.Collider.GetObject();
        std::string Log;
        StayProbe& First = AddProbe<CollisionStayProbe>(Own, Log, 'A');
        StayProbe& Next = AddProbe<CollisionStayProbe>(Own, Log, 'B');
        int Stays = 0;
        First.OnStay = [&] {
            if (++Stays == 2) {
                c.Act(Own, Next);
            }
        };
        FixedSteps(4);
        EXPECT_EQ(Log, c.Heard);
        EXPECT_EQ(Prop.Ears.Heard, c.PropHeard);
    }
}

TEST_F(Contacts, AnIgnoredPairStaysIgnoredThroughDisablingUntilItIsAllowedAgain) {
    const FActor Hero = Spawn(EKind::Hero);
    const FActor Sight = Spawn(EKind::Sight);
    // The pair has no order: it is ignored as hero and sight, asked for the other way round, and
    // allowed again the other way round.
    Physics2D::IgnoreCollision(Hero.Collider, Sight.Collider);
    for (const bool bEnabled : {true, false, true}) {
        Hero.Collider.SetEnabled(bEnabled);
        FixedSteps();
    }
    EXPECT_EQ(Sight.Ears.Heard, "");
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(Sight.Collider, Hero.Collider));

    Physics2D::IgnoreCollision(Sight.Collider, Hero.Collider, false);
    // Neither side has moved since, so allowing the pair must by itself get it tested again.
    FixedSteps();
    EXPECT_EQ(Sight.Ears.Heard, "e");
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(Hero.Collider, Sight.Collider));
}

TEST_F(Contacts, TheLayerMatrixFiltersOnlyItsOwnPairs) {
    const int HeroLayer = Layers::NameToLayer("Hero");
    const int GhostLayer = Layers::NameToLayer("Ghost");
    Physics2D::IgnoreLayerCollision(GhostLayer, HeroLayer);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(HeroLayer, GhostLayer));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(HeroLayer, HeroLayer));
    Spawn(EKind::Hero, {}, "Hero");
    const FActor Ghost = Spawn(EKind::Prop, {}, "Ghost");
    const FActor Wall = Spawn(EKind::Prop, {}, "Wall");
    FixedSteps();
    Physics2D::IgnoreLayerCollision(HeroLayer, GhostLayer, false);
    // The ghost and the hero overlapped all the time, so lifting the filter alone brings the
    // enter. The wall met the hero one step earlier and is already at its stay.
    FixedSteps();
    EXPECT_EQ(Ghost.Ears.Heard, "E");
    EXPECT_EQ(Wall.Ears.Heard, "ES");
}

// The first ghost has moved, so that it no longer stands in the tree where the second still does.
TEST_F(Contacts, PairsThatALayerMatrixAllowsAgainMeetInTheOrderTheirCollidersWereEnabled) {
    const int HeroLayer = Layers::NameToLayer("Hero");
    const int GhostLayer = Layers::NameToLayer("Ghost");
    Physics2D::IgnoreLayerCollision(GhostLayer, HeroLayer);
    Spawn(EKind::Hero, {}, "Hero");
    std::string Order;
    for (const char Name : {'1', '2'}) {
        const FActor Ghost = Spawn(EKind::Prop, {{0.5f, 0}}, "Ghost");
        // Name is captured by value because the loop variable is gone by the time the hook runs.
        Ghost.Ears.OnEnter = [&Order, Name] { Order += Name; };
    }
    // The loop keeps no actors, so the first ghost is looked up again by its layer.
    const Collider2D& First = *Physics2D::OverlapCircle({0.5f, 0}, 0.1f, Layers::GetMask({"Ghost"})).front();
    MoveTo(First, {50, 0});
    FixedSteps();
    MoveTo(First, {0.5f, 0});
    FixedSteps();
    Physics2D::IgnoreLayerCollision(GhostLayer, HeroLayer, false);
    FixedSteps();
    EXPECT_EQ(Order, "12");
}

TEST_F(Contacts, APropFindsABodyOfAnotherLayerThatBlinkedAndGrewLarge) {
    const FActor Hero = Spawn(EKind::Hero, {}, "Hero");
    const FActor Prop = Spawn(EKind::Prop, {{20, 0}}, "Wall");
    FixedSteps();
    Hero.Collider.SetEnabled(false);
    FixedSteps();
    Hero.Collider.SetEnabled(true);
    // At scale 40 the circle has a radius of 20 and reaches the prop at x 20, whose near side is
    // at 19.5. Back at scale 1 it lets go, which gives EX.
    Hero.Collider.GetTransform().SetLocalScale(Vec3(40));
    FixedSteps();
    Hero.Collider.GetTransform().SetLocalScale(Vec3(1));
    FixedSteps();
    EXPECT_EQ(Prop.Ears.Heard, "EX");
    // This time the prop does the moving and has to find the hero, which is small again and stands
    // still.
    MoveTo(Prop.Collider, {0, 0});
    FixedSteps();
    EXPECT_EQ(Prop.Ears.Heard, "EXE");
}

TEST_F(Contacts, GetContactsListsWhatTouchedInTheLastStepUntilItLeaves) {
    const FActor Hero = Spawn(EKind::Hero);
    const FActor Prop = Spawn(EKind::Prop, {{0.9f, 0}});
    const FActor PickUp = Spawn(EKind::PickUp, {{-0.9f, 0}});
    Spawn(EKind::Prop, {{5, 0}});
    FixedSteps();
    EXPECT_THAT(Physics2D::GetContacts(Hero.Collider), testing::UnorderedElementsAre(&Prop.Collider, &PickUp.Collider));
    EXPECT_THAT(Physics2D::GetContacts(Prop.Collider), testing::ElementsAre(&Hero.Collider));

    MoveTo(PickUp.Collider, {-5, 0});
    // The list still shows the last step's contacts, so moving away alone changes nothing.
    // Disabling a collider, by contrast, takes it out at once.
    EXPECT_THAT(Physics2D::GetContacts(Hero.Collider), testing::SizeIs(2));
    Prop.Collider.SetEnabled(false);
    EXPECT_THAT(Physics2D::GetContacts(Hero.Collider), testing::ElementsAre(&PickUp.Collider));
    FixedSteps();
    EXPECT_THAT(Physics2D::GetContacts(Hero.Collider), testing::IsEmpty());
}

TEST_F(Contacts, AChildColliderMovesWithItsBodyAndNeverTouchesIt) {
    const FActor Hero = Spawn(EKind::Hero);
    const FActor Child = Spawn(EKind::PickUp);
    Child.Collider.GetTransform().SetParent(&Hero.Collider.GetTransform());
    const FActor Prop = Spawn(EKind::Prop, {{20, 0}});
    FixedSteps();
    MoveTo(Hero.Collider, {20, 0});
    FixedSteps();
    // The child has no body of its own and would not react to a prop by itself; it does so as part
    // of the hero's body. The hero overlaps it all the time and is not in the list.
    EXPECT_THAT(Child.Ears.Touching, testing::ElementsAre(&Prop.Collider));
}

// A prop alone that stays within its reach leaves its shape to be found when something needs it.
TEST_F(Contacts, APropThatTurnedAloneMeetsAHeroByTheShapeItHasNow) {
    const FActor Prop = Spawn(EKind::Prop, {{0, 0}, {2, 0.2f}});
    const FActor Hero = Spawn(EKind::Hero, {{10, 0}});
    for (int Round = 0; Round < 90; ++Round) {
        Prop.Collider.GetTransform().RotateWorld({0, 0, 1});
        FixedSteps();
    }
    // After 90 turns of one degree the flat box stands upright and reaches up to y 1. The hero's
    // lowest point is at 0.4, so they touch; by the old shape, which ended at 0.1, they would not.
    MoveTo(Hero.Collider, {0, 0.9f});
    FixedSteps();
    EXPECT_EQ(Hero.Ears.Heard, "E");
}

TEST_F(Contacts, BoxesTouchByTheirTurnedShapesNotTheirBounds) {
    const FActor Fixed = Spawn(EKind::Prop, {{0, 0}, {2, 2}, 45});
    // The turned box has a side facing the mover at distance 1 from the middle. The mover's
    // nearest corner, (0.8, 0.8), is 1.13 away, so they are apart although their bounds overlap.
    // At 1.1 the corner is (0.6, 0.6), only 0.85 away.
    const FActor Mover = Spawn(EKind::Prop, {{1.3f, 1.3f}});
    Mover.Collider.GetObject().AddComponent<Rigidbody2D>();
    FixedSteps();
    EXPECT_EQ(Fixed.Ears.Heard, "");
    MoveTo(Mover.Collider, {1.1f, 1.1f});
    FixedSteps();
    EXPECT_EQ(Fixed.Ears.Heard, "E");
}

TEST_F(Contacts, EntersAndExitsKeepTrackOfACrowdThatWandersGrowsAndBlinks) {
    const auto Anywhere = [] { return Random::InsideUnitCircle() * 15.f; };
    std::vector<FActor> Actors;
    for (int Index = 0; Index < 60; ++Index) {
        Actors.push_back(
            Spawn(static_cast<EKind>(Index % 4), {Anywhere(), Vec2(Random::Range(1.f, 6.f)), Index * 7.f}));
    }
    for (int Round = 0; Round < 150; ++Round) {
        for (const FActor& Each : Actors) {
            MoveTo(Each.Collider, Vec2(Each.Collider.GetTransform().GetPosition()) + Random::InsideUnitCircle());
        }
        // Two rounds out of three switch a random collider on and the third switches one off, so
        // that some blink while the crowd moves.
        Actors[Random::Range(0, 60)].Collider.SetEnabled(Round % 3 != 0);
        Actors[Random::Range(0, 60)].Collider.GetTransform().SetLocalScale(Vec3(Random::Range(0.5f, 9.f)));
        FixedSteps();

        for (const FActor& Each : Actors) {
            // Only heroes and sights are checked. They are circles, which the overlap query can
            // repeat exactly, and their body makes them react to every other kind.
            if (!Each.Collider.GetComponent<Rigidbody2D>()) {
                continue;
            }
            const Transform& Place = Each.Collider.GetTransform();
            std::vector<Collider2D*> Expected = Physics2D::OverlapCircle(Place.GetPosition(), Place.GetScale().x / 2);
            // The query also finds the collider itself, which is taken out. For a disabled
            // collider the whole list is emptied, since it touches nothing while the query still
            // finds its neighbours.
            std::erase_if(Expected, [&](auto* Found) { return Found == &Each.Collider || !Each.Collider.IsEnabled(); });
            ASSERT_EQ(Each.Ears.Touching, std::multiset(Expected.begin(), Expected.end())) << "round " << Round;
        }
    }
}

}  // namespace
}  // namespace Engine
