/*
 * Plays matches in ARCADE and DESTROY mode and checks what the combat HUD shows. Most tests start
 * a quiet match, change the game's state (power, positions, eaten share, pause) or call the HUD
 * directly, let frames or seconds pass, and then read the widgets. How much time passes matters:
 * some widgets follow within a frame, the arrows need a second one once the camera has moved, and
 * the scoreboard is given more than a second. Tests that pause through GameMode::PauseGame resume
 * before they end.
 */
#include "ui/screens/combat/UICombat.h"

#include "engine/core/Time.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Finger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/ai/AIController.h"
#include "match/arena/BreakableUI.h"
#include "match/arena/LifeTimer.h"
#include "match/boosts/FBoost.h"
#include "match/camera/CamFOV.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "tests/support/GameFixture.h"
#include "ui/screens/combat/UIBoostTimer.h"
#include "ui/screens/combat/UIEnemyPoiner.h"
#include "ui/screens/combat/UIPreCombatHelper.h"
#include "ui/screens/combat/UIScores.h"
#include "ui/screens/combat/UIScoresStat.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace Engine;
using namespace Gorvane;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct UICombatTest : GameFixture {
    // A part under an inactive parent counts as hidden too. Transparency plays no role here, so
    // fades are checked through the colour instead.
    static bool IsVisible(const Component* Part) { return Part->GetObject().IsActiveInHierarchy(); }
    static Hero& Enemy(int Index) { return *Match().GetEnemies()[Index]->Hero; }

    // A prop that is being drained, slowly.
    static LifeTimer& AddProp() {
        auto& Prop = Object::Create("Prop").AddComponent<LifeTimer>();
        Prop.InitialHP = 1000;
        Prop.BeginPlay();
        Prop.SetEnabled(true);
        return Prop;
    }
};

}  // namespace

TEST_F(UICombatTest, CountdownHidesTheHudForThreeSecondsAndThenTheClockRuns) {
    Boot(EGameMode::ARCADE);
    Tap("PlayButton");
    WaitFor("the match", [] { return *GameMode::bRunning; });
    // Each text stands for 60 frames, which makes 180 frames for the three seconds. The clock must
    // still be hidden at frame 59 of a text, and the step after the third one ends the countdown.
    for (const char* Expected : {"2", "1", "GO!"}) {
        EXPECT_EQ(Hud().UIPreCombatHelper->TimerText->GetText(), Expected);
        Step(59);
        EXPECT_FALSE(IsVisible(Hud().TimerText));
        Step();
    }
    EXPECT_FALSE(IsVisible(Hud().UIPreCombatHelper));
    EXPECT_TRUE(IsVisible(Hud().TimerText));
    EXPECT_EQ(Hud().TimerText->GetText(), "01:00");
    Advance(1);
    EXPECT_EQ(Hud().TimerText->GetText(), "00:59");
}

TEST_F(UICombatTest, PowerBarShowsThePowerAfterEachChangeWithinItsLevel) {
    StartQuietMatch(EGameMode::DESTROY);
    struct FCase {
        int Power;
        float Min;
        float Max;
        const char* Level;
    };
    for (const FCase& Case :
         {FCase{7, 0, 10, "1"}, FCase{60, 50, 90, "4"}, FCase{89, 50, 90, "4"}, FCase{12, 10, 25, "2"}}) {
        SCOPED_TRACE(Case.Power);
        // AddPower takes a difference, so the last row passes 12 - 89 = -77 and the bar has to
        // fall from level 4 back to level 2. The step from 7 to 60 skips levels on the way up.
        Player().AddPower(Case.Power - Player().PowerLvl, true);
        const Slider& Bar = *Hud().PlayerPowerSlider;
        EXPECT_THAT((std::vector{Bar.GetMinValue(), Bar.GetValue(), Bar.GetMaxValue()}),
                    ElementsAre(Case.Min, Case.Power, Case.Max));
        EXPECT_EQ(Hud().PlayerGrowLevelText->GetText(), Case.Level);
    }
}

TEST_F(UICombatTest, DestroyShowsTheExactCeilingOfItsShareAndNothingOfArcade) {
    StartQuietMatch(EGameMode::DESTROY);
    // Called directly to prove that a revive does not bring back the parts that belong to ARCADE.
    Hud().OnRevive();
    EXPECT_TRUE(IsVisible(Hud().DestroyedPercentageText));
    EXPECT_FALSE(IsVisible(Hud().KillsCountText));
    EXPECT_FALSE(IsVisible(Hud().UIScores));

    for (const int Total : {200, 333, 1000}) {
        for (int Eaten = 0; Eaten <= Total; ++Eaten) {
            Hud().UpdatePercentage(static_cast<double>(Eaten) / Total);
            // Integer arithmetic gives the true ceiling: 1 of 333 is (100 + 332) / 333 = 1, and 0
            // stays 0. The HUD gets a double, where rounding can push a whole percentage up: 14 of
            // 200 is 0.07, and 0.07 * 100 comes out slightly above 7, so a bare ceil would say 8.
            ASSERT_EQ(Hud().DestroyedPercentageText->GetText(),
                      std::to_string((Eaten * 100 + Total - 1) / Total) + "%");
        }
    }
    EXPECT_EQ(Hud().DestroyedPercentageSlider->GetNormalizedValue(), 1);
}

TEST_F(UICombatTest, EachPropGetsOneLifeBarAndTheFourthTakesTheOldest) {
    StartQuietMatch(EGameMode::DESTROY);
    const std::vector Props{&AddProp(), &AddProp(), &AddProp()};
    // The second call on the same prop must not add another bar, hence three children for six
    // calls.
    for (LifeTimer* Prop : Props) {
        Prop->SetPower(1, true);
        Prop->SetPower(1, true);
    }
    Step(2);
    ASSERT_EQ(Hud().BreakablesParent->GetChildCount(), 3);

    // Both pointers are taken before the fourth prop asks, because the bars change owners below.
    const BreakableUI* Oldest = Props[0]->BreakableUI;
    const BreakableUI* Next = Props[1]->BreakableUI;
    LifeTimer& Fourth = AddProp();
    // The bar of the first prop goes to the fourth, its old owner is cleared, and it moves to the
    // last sibling place, index 2. That makes the second prop's bar the oldest, so it is the one
    // handed out when the first prop asks again.
    EXPECT_EQ(Hud().ShowBreakableUIPanel(Fourth), Oldest);
    EXPECT_EQ(Fourth.BreakableUI, Oldest);
    EXPECT_EQ(Props[0]->BreakableUI, nullptr);
    EXPECT_EQ(Oldest->GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(Hud().ShowBreakableUIPanel(*Props[0]), Next);
}

TEST_F(UICombatTest, LifeBarThatFailsToLoadIsIgnored) {
    StartQuietMatch(EGameMode::DESTROY);
    Hud().BreakableUIRef = "Unknown";
    // Null comes back at once; the single error is looked for two frames later.
    EXPECT_EQ(Hud().ShowBreakableUIPanel(AddProp()), nullptr);
    Step(2);
    EXPECT_THAT(GetErrors(), SizeIs(1));
    ClearLog();
}

TEST_F(UICombatTest, BoostTimersStackAndAreReusedOnceFull) {
    StartQuietMatch(EGameMode::DESTROY);
    // Finds active timers only, so one that has run out drops from the list although its object is
    // kept for reuse.
    const auto Running = [] { return Hud().GetComponentsInChildren<UIBoostTimer>(); };
    Hud().ShowBoostTimerOrIndication({.TimeLeft = 1, .Type = EBoostType::SPEED});
    Hud().ShowBoostTimerOrIndication({.TimeLeft = 3, .Type = EBoostType::SPEED});
    Hud().ShowBoostTimerOrIndication({.TimeLeft = 3, .Type = EBoostType::GROW});
    const std::vector<UIBoostTimer*> Timers = Running();
    ASSERT_THAT(Timers, SizeIs(2));

    // Only the one-second request can have run out by now. The later SPEED request for three
    // seconds has not prolonged it.
    Advance(1.1);
    EXPECT_THAT(Running(), ElementsAre(Timers[1]));

    Hud().ShowBoostTimerOrIndication({.TimeLeft = 3, .Type = EBoostType::CARNAGE});
    // Equal pointers in the same order mean that the finished timer was taken again and no third
    // one was made. Its fill, icon and background must then be those of the new boost.
    EXPECT_EQ(Running(), Timers);
    EXPECT_EQ(Timers[0]->FillImage->GetFillAmount(), 0);
    EXPECT_EQ(Timers[0]->IconImage->Sprite.Address, "UI/BoostIcons/CarnageBoost.png");
    EXPECT_NE(Timers[0]->BackgroundImage->Color, Timers[1]->BackgroundImage->Color);
}

TEST_F(UICombatTest, ExtraTimeTextFloatsUpForASecond) {
    StartQuietMatch(EGameMode::DESTROY);
    for (const auto& [Seconds, Text] : {std::pair{10.f, "MORE TIME!\n+10 SEC"}, {7.5f, "MORE TIME!\n+7.5 SEC"}}) {
        Hud().ShowBoostTimerOrIndication({.MF = Seconds, .Type = EBoostType::TIME});
        EXPECT_EQ(Hud().TimeAddedText->GetText(), Text);
        // The second text starts 0.9 seconds after the first. If the first one's end at about one
        // second still applied, it would hide the second after 0.1, well before this check.
        Advance(0.9);
        EXPECT_TRUE(IsVisible(Hud().TimeAddedText));
    }
    Advance(0.2);
    EXPECT_FALSE(IsVisible(Hud().TimeAddedText));
    EXPECT_EQ(Hud().TimeAddedText->GetTransform().GetLocalPosition(), Vec3(0, 430, 0));
}

TEST_F(UICombatTest, SecondLevelUpIsNotFadedByTheFirst) {
    StartQuietMatch(EGameMode::DESTROY);
    Player().AddPower(10, true);
    // The fade has begun by 0.75 seconds. The next check comes 1.15 seconds after the first
    // level-up but 0.4 after the second, so full opacity shows that the old fade was dropped.
    Advance(0.75);
    EXPECT_LT(Hud().LvlUpText->Color.A, 1);

    Player().AddPower(20, true);
    Advance(0.4);
    EXPECT_TRUE(IsVisible(Hud().LvlUpText));
    EXPECT_EQ(Hud().LvlUpText->Color.A, 1);
    Advance(0.7);
    EXPECT_FALSE(IsVisible(Hud().LvlUpText));
}

TEST_F(UICombatTest, ArrowSitsOnTheEdgeTowardsALiveEnemyOutOfSight) {
    StartQuietMatch(EGameMode::ARCADE);
    EXPECT_THAT(Hud().GetComponentsInChildren<UIEnemyPoiner>(), SizeIs(Match().GetEnemies().size()));
    // This pointer belongs to the first enemy, as the colour check further down confirms.
    const UIEnemyPoiner& Pointer = *Hud().UIEnemyPoiner;
    const Transform& Arrow = Pointer.ArrowImage->GetTransform();
    const auto PutEnemyAt = [&](Vec2 Offset) {
        Enemy(0).GetTransform().SetPosition(Player().GetTransform().GetPosition() + Vec3(Offset, 0));
        Step();
    };

    // The padded area is 972 by 1492.
    const std::tuple<Vec2, Vec2, Vec2> Cases[] = {{{60, 0}, {486, 0}, {1, 0}},
                                                  {{-60, 0}, {-486, 0}, {-1, 0}},
                                                  {{0, 60}, {0, 746}, {0, 1}},
                                                  {{0, -15}, {0, -746}, {0, -1}}};
    for (const auto& [Offset, Edge, Heading] : Cases) {
        Enemy(0).PowerLvl += 5;
        PutEnemyAt(Offset);
        EXPECT_TRUE(IsVisible(&Arrow));
        EXPECT_LT(glm::distance(Vec2(Arrow.GetLocalPosition()), Edge), 2);
        EXPECT_LT(glm::distance(Vec2(Arrow.GetRight()), Heading), 0.01);
        // The circle with the number must not turn along with the arrow, whatever the heading.
        EXPECT_NEAR(Pointer.CircleWithText->GetRight().x, 1, 1e-4);
        EXPECT_EQ(Pointer.PowerAmountText->GetText(), std::to_string(Enemy(0).PowerLvl));
    }
    // The direction is scaled until it meets the nearer edge. For {2, 1} that is x: 486 / 2 = 243,
    // so y becomes 243. For {-1, 2} it is y: 746 / 2 = 373, so x becomes -373. Without a direction
    // the result is the middle of the bottom edge.
    EXPECT_EQ(Pointer.ClampPos({2, 1}), Vec2(486, 243));
    EXPECT_EQ(Pointer.ClampPos({-1, 2}), Vec2(-373, 746));
    EXPECT_EQ(Pointer.ClampPos({0, 0}), Vec2(0, -746));
    EXPECT_EQ(Pointer.ArrowImage->Color, Configs::GetHeroUIColor(Enemy(0).ID));

    // In sight and alive, then out of sight and dead, both hide the arrow. The last row brings the
    // enemy back to life, so hiding must be reversible.
    for (const auto& [X, bAlive, bShown] : {std::tuple{0.5f, true, false}, {60, false, false}, {60, true, true}}) {
        Enemy(0).bAlive = bAlive;
        PutEnemyAt({X, 0});
        EXPECT_EQ(IsVisible(&Arrow), bShown);
    }
}

TEST_F(UICombatTest, ArrowPointsFromTheCentreAtTheEnemyAllAroundAndKeepsItsNumberUpright) {
    StartQuietMatch(EGameMode::ARCADE);
    const UIEnemyPoiner& Pointer = *Hud().UIEnemyPoiner;
    const Transform& Arrow = Pointer.ArrowImage->GetTransform();
    // Every 15 degrees, and either side of straight left, where the turn's half-angle passes a right angle.
    std::vector<float> Degrees{179.9f, 180.1f, -0.1f};
    for (int Index = 0; Index < 24; ++Index) {
        Degrees.push_back(15.f * Index);
    }
    for (const float Angle : Degrees) {
        SCOPED_TRACE(Angle);
        const Vec2 Way(std::cos(Angle * Deg2Rad), std::sin(Angle * Deg2Rad));
        Enemy(0).GetTransform().SetPosition(Player().GetTransform().GetPosition() + Vec3(Way * 60.f, 0));
        Step();
        ASSERT_TRUE(IsVisible(&Arrow));
        // The heading is held tightly to the line from the centre to the arrow's own place, and
        // that place more loosely to the enemy's bearing.
        const Vec2 Placed = glm::normalize(Vec2(Arrow.GetLocalPosition()));
        EXPECT_LT(glm::distance(Vec2(Arrow.GetRight()), Placed), 1e-5);
        EXPECT_LT(glm::distance(Placed, Way), 0.05);
        // A quaternion is a pure rotation only at length 1; otherwise it would also distort what
        // it turns.
        EXPECT_NEAR(glm::length(Arrow.GetLocalRotation()), 1, 1e-6);
        EXPECT_LT(glm::distance(Pointer.CircleWithText->GetRight(), Vec3(1, 0, 0)), 1e-5);
    }
}

TEST(UIEnemyPoinerTurn, TakesXAlongTheDirectionExactlyEnoughAndNoneForNothing) {
    // Just off straight left, y is lost when the length is taken in floats: for (-500, 0.001) it
    // is 500, and length plus x is 0, so a formula dividing by that sum would break. The inputs of
    // 1e-4 are short but still count as directions, unlike the 1e-6 below.
    for (const Vec2 Direction :
         {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(-500, 1e-3f), Vec2(-500, -1e-3f), Vec2(-500, 0),
          Vec2(300, -400), Vec2(-3, -4), Vec2(1e-4f, 0), Vec2(-1e-4f, 1e-4f)}) {
        SCOPED_TRACE(testing::PrintToString(std::pair(Direction.x, Direction.y)));
        const Quat Turn = UIEnemyPoiner::TurnTowards(Direction);
        EXPECT_NEAR(glm::length(Turn), 1, 1e-6);
        EXPECT_LT(glm::distance(Turn * Vec3(1, 0, 0), Vec3(glm::normalize(Direction), 0)), 1e-6);
    }
    EXPECT_EQ(UIEnemyPoiner::TurnTowards({1e-6f, 0}), NoRotation);
}

TEST_F(UICombatTest, APausedArrowStaysPutShowsTheEnemysPowerAndFollowsAMove) {
    StartQuietMatch(EGameMode::ARCADE);
    const UIEnemyPoiner& Pointer = *Hud().UIEnemyPoiner;
    const Transform& Arrow = Pointer.ArrowImage->GetTransform();
    const auto PutEnemyAt = [&](Vec2 Offset) {
        Enemy(0).GetTransform().SetPosition(Player().GetTransform().GetPosition() + Vec3(Offset, 0));
        Step();
    };
    PutEnemyAt({60, 0});
    GameMode::PauseGame(true);
    Step(5);
    // Taken after five paused frames, so the exact comparison below starts from a settled place.
    // The number must still follow the power during the pause.
    const Vec3 Still = Arrow.GetLocalPosition();

    Enemy(0).PowerLvl += 7;
    Step();
    EXPECT_EQ(Arrow.GetLocalPosition(), Still);
    EXPECT_EQ(Pointer.PowerAmountText->GetText(), std::to_string(Enemy(0).PowerLvl));

    PutEnemyAt({0, 60});
    EXPECT_LT(glm::distance(Vec2(Arrow.GetLocalPosition()), Vec2(0, 746)), 2);
    EXPECT_LT(glm::distance(Vec2(Arrow.GetRight()), Vec2(0, 1)), 0.01);
    GameMode::PauseGame(false);
}

TEST_F(UICombatTest, PausedArrowsFollowTheirPlayerAndTheirCameraEachOnItsOwn) {
    StartQuietMatch(EGameMode::ARCADE);
    // Looks an arrow up by its hero's colour, so the heroes compared need different colours. It
    // returns a reference and therefore throws when nothing matches.
    const auto ArrowOf = [](const Hero& Shown) -> const Transform& {
        for (const UIEnemyPoiner* Pointer : Hud().GetComponentsInChildren<UIEnemyPoiner>()) {
            if (Pointer->ArrowImage->Color == Configs::GetHeroUIColor(Shown.ID)) {
                return Pointer->ArrowImage->GetTransform();
            }
        }
        throw std::logic_error("no arrow of that colour");
    };
    const Transform& Right = ArrowOf(Enemy(0));
    const Transform& Up = ArrowOf(Enemy(1));
    const auto ExpectHeadings = [&](Vec2 OfRight, Vec2 OfUp) {
        EXPECT_LT(glm::distance(Vec2(Right.GetRight()), OfRight), 0.01);
        EXPECT_LT(glm::distance(Vec2(Up.GetRight()), OfUp), 0.01);
    };
    Transform& Mover = Player().GetTransform();
    Enemy(0).GetTransform().SetPosition(Mover.GetPosition() + Vec3(60, 0, 0));
    Enemy(1).GetTransform().SetPosition(Mover.GetPosition() + Vec3(0, 60, 0));
    GameMode::PauseGame(true);
    // Two frames, because in the first the arrows may still be measured with the camera's previous
    // place.
    Step(2);
    ExpectHeadings({1, 0}, {0, 1});

    // The camera catches up at the end of the frame, after the arrows have measured from the moved player.
    Mover.SetPosition(Mover.GetPosition() + Vec3(0, 120, 0));
    Step();
    // The player now stands 120 higher, so the enemy that was 60 above is 60 below. The other one
    // lies at (60, -120), heading (1, -2); with the camera a frame behind, 0.9 allows it about 26
    // degrees of error.
    EXPECT_LT(glm::distance(Vec2(Up.GetRight()), Vec2(0, -1)), 0.01);
    EXPECT_GT(glm::dot(Vec2(Right.GetRight()), Vec2(1, -2)), 0.9 * glm::length(Vec2(1, -2)));

    Mover.SetPosition(Mover.GetPosition() - Vec3(0, 120, 0));
    Step(2);
    ExpectHeadings({1, 0}, {0, 1});
    // Rolled a quarter turn, the camera shows what was to the right at the top, and what was above on the left.
    Match().CamFOV->MainCombatCam->GetTransform().RotateLocal({0, 0, -90});
    Step(2);
    ExpectHeadings({0, 1}, {-1, 0});
    GameMode::PauseGame(false);
}

TEST_F(UICombatTest, ScoreboardRanksOnRealTimeAndGivesALowPlayerTheExtraRow) {
    StartQuietMatch(EGameMode::ARCADE);
    const UIScores& Board = *Hud().UIScores;
    const UIScoresStat& Extra = *Board.ExtraScoresStat;
    const auto ReadScores = [&] {
        std::vector<std::string> Scores;
        // A star marks a row whose player's frame is on.
        for (const UIScoresStat* Row : Board.AllStats) {
            Scores.push_back(Row->ScoreText->GetText() + (Row->PlayersFrame->IsActiveSelf() ? "*" : ""));
        }
        return Scores;
    };
    // The first four enemies get 100 to 400 and the others 0, which puts the player fifth.
    for (int Index = 0; Index < std::ssize(Match().GetEnemies()); ++Index) {
        Enemy(Index).PowerLvl = Index < 4 ? 100 * (Index + 1) : 0;
    }
    GameMode::PauseGame(true);
    // The match is paused, so a board that ran on game time would not refresh here.
    Advance(1.5);
    EXPECT_THAT(ReadScores(), ElementsAre("400", "300", "200"));
    EXPECT_EQ(Board.AllStats[0]->NameText->GetText(), Enemy(3).HeroName);
    EXPECT_EQ(Extra.OrderText->GetText(), "5");
    EXPECT_EQ(Extra.GetTransform().GetLocalPosition().x, -30);

    GameMode::PauseGame(false);
    // 250 beats the enemy with 200 and takes the third row, so the extra row moves from x -30 to
    // -416.
    Player().PowerLvl = 250;
    Advance(1.9);
    EXPECT_THAT(ReadScores(), ElementsAre("400", "300", "250*"));
    EXPECT_EQ(Extra.GetTransform().GetLocalPosition().x, -416);
}

TEST_F(UICombatTest, ScoreboardLeavesRowsBeyondTheLastHeroAlone) {
    StartQuietMatch(EGameMode::DESTROY);
    // Called directly, since this mode is not the one the board is shown in. With the player in
    // the first row, the second must keep its empty text.
    Hud().InitScoresboard();
    Advance(1.6);
    EXPECT_TRUE(Hud().UIScores->AllStats[0]->PlayersFrame->IsActiveSelf());
    EXPECT_EQ(Hud().UIScores->AllStats[1]->ScoreText->GetText(), "");
}

TEST_F(UICombatTest, KillsAreCountedInArcade) {
    StartQuietMatch(EGameMode::ARCADE);
    EXPECT_FALSE(IsVisible(Hud().DestroyedPercentageText));
    EXPECT_EQ(Hud().KillsCountText->GetText(), "Kills: 0");
    Enemy(0).HandleDeath(true);
    EXPECT_TRUE(IsVisible(Hud().KillsCountText));
    EXPECT_EQ(Hud().KillsCountText->GetText(), "Kills: 1");
}

TEST_F(UICombatTest, PauseStopsTheClockUntilThePlayerResumesOrLeaves) {
    StartQuietMatch(EGameMode::DESTROY);
    Tap("PauseButton");
    Advance(5);
    EXPECT_EQ(Hud().TimerText->GetText(), "01:20");
    Tap("ResumeButton");
    // Right after resuming, the pause button cannot be tapped yet; 1.1 seconds later it can.
    EXPECT_FALSE(Finger::CanTap("PauseButton"));
    Advance(1.1);
    EXPECT_EQ(Hud().TimerText->GetText(), "01:19");

    Tap("PauseButton");
    Tap("LeaveMatchButton");
    WaitForLobby();
    // Leaving from the pause menu must restore the time scale, or the pause would carry over into
    // the lobby.
    EXPECT_EQ(Time::TimeScale(), 1);
}
