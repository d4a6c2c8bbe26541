/*
 * Stores a profile and preferences full of extreme numbers and odd hero ids, then launches the
 * game, plays a match and leaves it, once for each of three modes.
 */
#include "app/runner/Session.h"
#include "engine/prefs/Prefs.h"
#include "foundation/persistence/Persistence.h"
#include "match/config/Configs.h"
#include "tests/support/GameFixture.h"

#include <climits>

namespace Gorvane::App {
namespace {

using namespace Engine;

// Every stored number is at one end of its range; the sanitizers catch what overflows on the way.
TEST(HostileProfile, AMatchIsPlayedToItsEndAndTheProfileIsKept) {
    struct FCase {
        EGameMode Mode;
        int Count;
        float Share;
        const char* HeroUID;
    };
    // 3e38f lies just under the largest float, about 3.4e38, so doubling it already overflows.
    for (const auto& [Mode, Count, Share, HeroUID] : {FCase{EGameMode::ARCADE, INT_MAX, 3e38f, "NOBODY"},
                                                      {EGameMode::ARENA, INT_MIN, -3e38f, ""},
                                                      {EGameMode::DESTROY, -1, 1, "../SHADE"}}) {
        SCOPED_TRACE(ToString(Mode));
        Session Game({.Mode = Mode, .AdAppetite = 1});
        GameFixture::StoreProfile({"Kept", {HeroUID, Count, Count, Count}, Count, Count, Share, Count, Share, Count},
                                  Count, Count);
        Prefs::SetInt(GameInstance::SelectedGameModeKey, Count);
        Prefs::SetInt(Configs::SkinPercentAdLevelKey, Count);
        Larkspur::Persistence::SaveTimeToPersist(GameInstance::IncomeTimeKey, DateTime().AddSeconds(1), true);

        Game.Launch();
        Game.PlayMatch();
        Game.Leave();

        // Comparing saved with live values leaves the game free to correct the numbers, as long as
        // it stores what it corrected. Only the name must come back as it was.
        EXPECT_EQ(GameFixture::SavedProfile(), GameFixture::Profile());
        EXPECT_EQ(GameFixture::SavedProfile().Name, "Kept");
        EXPECT_EQ(GameFixture::SavedGold(), GameFixture::Gold());
        for (const auto& [Error, Times] : Game.GetErrors()) {
            // Bad data may well log errors; only those that begin with "Uncaught" fail the case.
            EXPECT_FALSE(Error.starts_with("Uncaught")) << Error;
        }
    }
}

}  // namespace
}  // namespace Gorvane::App
