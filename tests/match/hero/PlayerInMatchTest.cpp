/*
 * Checks how the player's hero acts on the match around it. A change of power that shifts the
 * level has to move the camera, sound once and light up the level text on a gain, while a death
 * stops the match at once. The fixture has a match running on a cleared field before each test
 * body starts.
 */
#include "engine/ui/Text.h"
#include "foundation/audio/Audio.h"
#include "match/camera/CamFOV.h"
#include "match/config/Configs.h"
#include "match/hero/Hero.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SoundLog.h"
#include "ui/screens/combat/UICombat.h"

namespace Gorvane {
namespace {

using namespace Engine;

struct PlayerInMatch : GameFixture {
    PlayerInMatch() {
        Boot();
        StartMatch();
        ClearTheField();
    }
};

TEST_F(PlayerInMatch, TheCameraFollowsEveryLevelChangeButOnlyARiseIsCelebrated) {
    const Larkspur::SoundLog Sounds(*Larkspur::Audio::Get()->SFXSource);

    for (const int Gain : {200, -150}) {
        SCOPED_TRACE(Gain);
        const int LevelBefore = Player().GetGrowLevel();
        Player().AddPower(Gain, true);
        ASSERT_NE(Player().GetGrowLevel(), LevelBefore);
        EXPECT_EQ(Match().CamFOV->Distance, Configs::GetCamDist(static_cast<float>(Player().GetGrowLevel())));
        EXPECT_EQ(Sounds.CountType("NewLevel"), 1);
        EXPECT_EQ(Hud().LvlUpText->Color.A == 1, Gain > 0);
        // The loss expects a text alpha other than 1 and again a single sound, so the effects of
        // the gain get four seconds to end first.
        Advance(4);
    }
}

TEST_F(PlayerInMatch, ThePlayersDeathEndsTheMatch) {
    Player().HandleDeath(false);
    EXPECT_FALSE(GameMode::bRunning);
}

}  // namespace
}  // namespace Gorvane
