/*
 * Checks the state that renderers, particle systems, audio sources and animators keep, without
 * looking at a picture or a sound. Make puts the component under test on a new object, and tests
 * then move time with Advance, setting the time scale to 0 where game time and real time must be
 * told apart. AnimatorTest builds on the same fixture with an animator of four clips and a count
 * of its events.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct RenderStateTest : testing::Test, Harness {
    template <class T, class... TArgs>
    static T& Make(TArgs... Args) {
        return Object::Create("Subject").AddComponent<T>(Args...);
    }
};

TEST_F(RenderStateTest, OwnMaterialInstanceLeavesTheSharedOneAlone) {
    constexpr Color Red{1, 0, 0, 1};
    const MaterialPtr Shared = Material::Create("Skin");
    Shared->SetColor("_Color", White);
    Shared->SetVector("Tiling", {2, 3, 0, 0});
    auto& Tinted = Make<SkinnedMeshRenderer>(Shared);
    auto& Plain = Make<MeshRenderer>(Shared);

    Tinted.GetMaterial().SetColor("_Color", Red);
    EXPECT_EQ(Tinted.GetMaterial().GetColor("_Color"), Red);
    // The renderer's own instance starts with what the shared material held, so Tiling came along
    // with the copy.
    EXPECT_EQ(Tinted.GetMaterial().GetVector("Tiling"), Vec4(2, 3, 0, 0));
    EXPECT_EQ(Plain.GetSharedMaterial()->GetColor("_Color"), White);

    // Giving the shared material again must drop the earlier instance, and the next GetMaterial
    // must copy anew, or the write below would reach Shared.
    Tinted.SetMaterial(Shared);
    Tinted.GetMaterial().SetColor("_AddColor", Red);
    EXPECT_EQ(Shared->GetColor("_AddColor"), Color{});
}

TEST_F(RenderStateTest, ParticlesPlayForTheirDurationOfGameTimeAtTheirSpeed) {
    auto& Effect = Make<ParticleSystem>();
    Effect.Duration = 2;
    Effect.SimulationSpeed = 4;
    // A duration of 2 at speed 4 lasts 0.5 seconds: 0.4 here and 0.1 later. The 5 seconds at time
    // scale 0 do not count.
    Advance(0.4);
    Time::SetTimeScale(0);
    Advance(5);
    EXPECT_TRUE(Effect.IsPlaying());
    Time::SetTimeScale(1);
    Advance(0.1);
    EXPECT_FALSE(Effect.IsPlaying());

    Effect.bLoop = true;
    Effect.GetObject().SetActive(false);
    // Play does not start an effect on an inactive object; once active it plays, and looping
    // carries it past its duration.
    Effect.Play();
    EXPECT_FALSE(Effect.IsPlaying());
    Effect.GetObject().SetActive(true);
    Advance(5);
    EXPECT_TRUE(Effect.IsPlaying());
}

TEST_F(RenderStateTest, AudioEndsAfterItsLongestClipOnRealTime) {
    auto& Source = Make<AudioSource>();
    Time::SetTimeScale(0);
    Source.PlayOneShot({"Long", 2});
    // The shorter clip starts last but must not bring the end forward: the source plays for 2
    // seconds, neither 0.5 nor 2.5.
    Source.PlayOneShot({"Short", 0.5f});
    Advance(1.99);
    EXPECT_TRUE(Source.IsPlaying());
    Advance(0.01);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(RenderStateTest, LoopingAudioPlaysUntilItsClipChanges) {
    auto& Source = Make<AudioSource>();
    Source.bLoop = true;
    // There is no clip yet, so there is nothing to play.
    Source.Play();
    EXPECT_FALSE(Source.IsPlaying());
    Source.SetClip({"Theme", 1});
    Source.Play();
    Advance(3);
    // Setting an equal clip leaves the playback running; only a different one stops it.
    Source.SetClip({"Theme", 1});
    EXPECT_TRUE(Source.IsPlaying());
    Source.SetClip({"Other", 1});
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(RenderStateTest, MalformedAudioManifestIsLoggedAndGivesNoClips) {
    AssetFiles::Override("manifests/audio.json", R"([{"Name": "S_Click"}])");
    EXPECT_TRUE(AudioClip::LoadManifest().empty());
    EXPECT_EQ(CountLogs("Length"), 1);
}

struct AnimatorTest : RenderStateTest {
    AnimatorTest() {
        // The order ranks the clips: the first whose condition holds is chosen, and Idle, which
        // has none, is the fallback. Run lasts 1 second, plays at the rate in SpeedMF and has
        // events at its start and middle.
        Subject.SetClips({{.Name = "Death", .Condition = "bDead"},
                          {.Name = "Attack", .Length = 0.5f, .Condition = "bAttack"},
                          {"Run", 1, "Velocity", "SpeedMF", {{0, "Footstep"}, {0.5f, "Footstep"}}},
                          {.Name = "Idle"}});
        Subject.SetFloat("SpeedMF", 1);
        Subject.OnAnimationEvent.Add([this](NameId Name) { Footsteps += Name == "Footstep" ? 1 : 0; });
    }

    std::string ClipAfter(double Seconds) {
        Advance(Seconds);
        return Subject.GetCurrentClip()->Name;
    }

    Animator& Subject = Make<Animator>();
    int Footsteps = 0;
};

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndItsClipPlaysToTheEnd) {
    EXPECT_EQ(ClipAfter(0.1), "Idle");
    Subject.SetTrigger("bAttack");
    EXPECT_EQ(ClipAfter(0.1), "Attack");
    EXPECT_FALSE(Subject.IsTriggerSet("bAttack"));
    Subject.SetFloat("Velocity", 1);
    // Attack is 0.4 seconds into its 0.5, so it keeps playing although Run's condition now holds.
    EXPECT_EQ(ClipAfter(0.3), "Attack");
    EXPECT_EQ(ClipAfter(0.2), "Run");
    Subject.SetBool("bDead", true);
    EXPECT_EQ(ClipAfter(3), "Death");
}

TEST_F(AnimatorTest, EventsFollowTheClipsSpeedAndStopWithTheAnimator) {
    Subject.SetFloat("Velocity", 1);
    Advance(1.9);
    // Events fall at 0, 0.5, 1 and 1.5 seconds.
    EXPECT_EQ(Footsteps, 4);
    Subject.SetFloat("SpeedMF", 2);
    Advance(1);
    // At double speed one second takes the clip from 1.9 to 3.9, passing 2, 2.5, 3 and 3.5.
    EXPECT_EQ(Footsteps, 8);

    Time::SetTimeScale(0);
    Advance(1);
    Time::SetTimeScale(1);
    Subject.SetEnabled(false);
    Advance(1);
    EXPECT_EQ(Footsteps, 8);
}

}  // namespace
}  // namespace Engine
