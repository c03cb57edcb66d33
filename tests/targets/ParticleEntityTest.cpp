/*
 * Shows the effect assets with the auto-hide or the plain particle logic and checks playback,
 * clocks, following, sound, hiding and size. Each test takes the same path: it builds show data,
 * shows an asset through the fixture, steps frames and reads the particle systems, the transform
 * or the recorded hide requests. Many tests look again after the hide, because the object goes
 * back to a pool and whatever is left on it would leak into the next show. Frame times are mostly
 * binary fractions, so their sums are exact in float.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/ids/EntityTypeId.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Handle.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "framework/entity/EntityLogicFactory.h"
#include "targets/EntityLogicEx.h"
#include "targets/effects/AutoHideParticleEntity.h"
#include "targets/effects/AutoHideParticleSettings.h"
#include "targets/effects/ParticleEntity.h"
#include "targets/effects/ViewSizedEffect.h"
#include "tests/support/LogCapture.h"
#include "tests/targets/ParticleFixture.h"

namespace sniper::targets::test {
namespace {

// The first argument is w, so this is no rotation.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// By default there is no offset, unit scale and no sound. An empty handle means the effect has no
// attach point to follow. The result must be passed on to the fixture's show call, which keeps it
// and releases it when the test ends.
core::TargetShowData* Attached(engine::ObjectHandle attach, glm::vec3 offset = glm::vec3(0.0f),
                               glm::vec3 scale = glm::vec3(1.0f), core::SoundId sound = core::SoundId::None) {
  return core::TargetShowData::CreateAt(attach, offset, scale, sound);
}

TEST_F(ParticleTest, APausedEffectKeepsItsPlaybackTimeAndResumesFromIt) {
  const int id = Show<AutoHideParticleEntity>("entities/HitFire.json", Attached(engine::ObjectHandle()));
  auto* effect = Logic<AutoHideParticleEntity>(id);
  ASSERT_NE(effect, nullptr);
  engine::ParticleSystem* system = effect->GetParticleSystem();
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(system->IsPlaying());
  // 4 frames of 0.125 s bring the playback time to 0.5 s.
  Frames(4, 0.125f, 0.125f);
  EXPECT_FLOAT_EQ(system->GetTime(), 0.5f);

  effect->Pause();
  EXPECT_TRUE(effect->IsPaused());
  EXPECT_FLOAT_EQ(effect->GetPausedTime(), 0.5f);
  EXPECT_TRUE(system->IsPaused());
  // A full second passes during the pause and must not move the playback time.
  Frames(8, 0.125f, 0.125f);
  EXPECT_FLOAT_EQ(system->GetTime(), 0.5f);

  effect->Resume();
  EXPECT_FALSE(effect->IsPaused());
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_FLOAT_EQ(system->GetTime(), 0.5f);
  // Playback goes on from the stored 0.5 s, so one more frame gives 0.625 s; a restart would give
  // 0.125 s.
  Frame(0.125f, 0.125f);
  EXPECT_FLOAT_EQ(system->GetTime(), 0.625f);
}

TEST_F(ParticleTest, ResumingAnEffectThatHadFinishedDoesNotPlayItAgain) {
  const int id = Show<AutoHideParticleEntity>("entities/Blood.json", Attached(engine::ObjectHandle()));
  auto* effect = Logic<AutoHideParticleEntity>(id);
  ASSERT_NE(effect, nullptr);
  Frames(8, 0.125f, 0.125f);  // its half-second burst is over and its particles have died
  // Asserted first, because the rest proves something only if the effect had really ended before
  // the pause.
  ASSERT_TRUE(effect->GetParticleSystem()->IsStopped());
  effect->Pause();
  effect->Resume();
  EXPECT_TRUE(effect->GetParticleSystem()->IsStopped());
}

TEST_F(ParticleTest, AnExplosionRunsOnGameTimeWhileShownAndIsBackOnRealTimeAfterItsHide) {
  // The explosion type in the show data is what moves the systems to game time; the same asset
  // shown without it, further down, stays on real time.
  const int id = Show<AutoHideParticleEntity>(
      "entities/Explosion.json", core::TargetShowData::CreateByType(core::EntityTypeId::Explosion,
                                                                    core::SoundId::None, glm::vec3(1.0f), kIdentity));
  const std::vector<engine::ParticleSystem*> systems = SystemsOf(id);
  ASSERT_EQ(systems.size(), 2u);
  for (const engine::ParticleSystem* system : systems) {
    EXPECT_FALSE(system->GetMain().useUnscaledTime);
  }
  // The two clocks differ by a factor of eight, so the playback time tells which one drove the
  // system.
  Frame(0.0625f, 0.5f);  // slow motion
  EXPECT_FLOAT_EQ(systems[0]->GetTime(), 0.0625f);

  entities.HideEntity(id);
  // The pointers are still good after the hide, since the object is pooled and not destroyed. The
  // clock must be switched back by the hide itself, as no update runs in between.
  for (const engine::ParticleSystem* system : systems) {
    EXPECT_TRUE(system->GetMain().useUnscaledTime);
  }
  // The pooled object shown again as another effect keeps real time.
  const int again = Show<AutoHideParticleEntity>("entities/Explosion.json", Attached(engine::ObjectHandle()));
  // Equal pointers prove that the pooled object was used again; with a fresh object the check of
  // the clock would prove nothing.
  ASSERT_EQ(SystemsOf(again), systems);
  Frame(0.0625f, 0.5f);
  EXPECT_FLOAT_EQ(systems[0]->GetTime(), 0.5f);
}

TEST_F(ParticleTest, AnEffectFollowsItsAttachPointPlusTheOffsetUnlessPaused) {
  engine::GameObject& hitPoint = scene.CreateObject("HitPoint");
  hitPoint.GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));
  const int id = Show<AutoHideParticleEntity>(
      "entities/Blood.json", Attached(hitPoint.GetHandle(), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f)));
  EXPECT_EQ(TransformOf(id).GetLocalScale(), glm::vec3(2.0f));
  // The place is right before any timed frame has run: (5, 0, 0) plus the offset (0, 1, 0).
  EXPECT_EQ(TransformOf(id).GetPosition(), glm::vec3(5.0f, 1.0f, 0.0f));
  hitPoint.GetTransform().SetPosition(glm::vec3(-3.0f, 2.0f, 4.0f));
  Frame(0.125f, 0.125f);
  // The offset is added to the new point: (-3, 2, 4) plus (0, 1, 0).
  EXPECT_EQ(TransformOf(id).GetPosition(), glm::vec3(-3.0f, 3.0f, 4.0f));

  Logic<AutoHideParticleEntity>(id)->Pause();
  hitPoint.GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 9.0f));
  Frame(0.125f, 0.125f);
  EXPECT_EQ(TransformOf(id).GetPosition(), glm::vec3(-3.0f, 3.0f, 4.0f));

  // An attach point that goes away leaves the effect where it was.
  Logic<AutoHideParticleEntity>(id)->Resume();
  // The point is destroyed after the resume but before a frame, so the effect never moves to where
  // the point stood last, which with the offset would be (0, 1, 9).
  scene.Destroy(hitPoint);
  Frame(0.125f, 0.125f);
  EXPECT_EQ(TransformOf(id).GetPosition(), glm::vec3(-3.0f, 3.0f, 4.0f));
}

TEST_F(ParticleTest, AnEffectPlaysItsSoundOnItselfAndNoneWhenItHasNone) {
  sniper::test::LogCapture log;
  const int silent = Show<AutoHideParticleEntity>("entities/Eff_HitWood.json", Attached(engine::ObjectHandle()));
  // Checked before the loud effect is shown, so the single sound found later can only be that
  // one's.
  EXPECT_EQ(sound.PlayingCount(), 0);
  const int loud = Show<AutoHideParticleEntity>(
      "entities/Eff_HitWood.json",
      Attached(engine::ObjectHandle(), glm::vec3(0.0f), glm::vec3(1.0f), OneSoundCatalog::kSound));
  ASSERT_EQ(sound.PlayingCount(), 1);
  const std::vector<const framework::PlayingSound*> playing = sound.GetSoundsInGroup("Sound");
  ASSERT_EQ(playing.size(), 1u);
  // The sound is bound to the entity that asked for it, not just played in the world.
  EXPECT_EQ(playing[0]->bindEntity, std::optional<int>(loud));
  EXPECT_NE(silent, loud);
  // Having no sound is a normal case, so the silent show must not log a failed lookup either.
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ParticleTest, AMissEffectShownWithPlainShowDataStandsAtItsPointPlaysAndHidesItself) {
  const int id = Show<AutoHideParticleEntity>("entities/Fx_miss.json",
                                              core::EntityShowData::Create(glm::vec3(3.0f, 0.5f, 40.0f)));
  auto* effect = Logic<AutoHideParticleEntity>(id);
  ASSERT_NE(effect, nullptr);
  // Plain show data is not effect data, so the logic has none and has to manage without an attach
  // point, an offset or a sound.
  EXPECT_EQ(effect->GetEffectData(), nullptr);
  EXPECT_EQ(TransformOf(id).GetPosition(), glm::vec3(3.0f, 0.5f, 40.0f));
  EXPECT_EQ(TransformOf(id).GetLocalScale(), glm::vec3(1.0f));
  EXPECT_TRUE(effect->GetParticleSystem()->IsPlaying());
  EXPECT_EQ(sound.PlayingCount(), 0);
  EXPECT_FLOAT_EQ(effect->m_HideTime, 1.8f);
  EXPECT_TRUE(effect->IsAutoHide());
  // With a hide time of 1.8 s, the seventh frame ends at 1.75 s and the eighth at 2.0 s, so
  // exactly one request is made.
  Frames(8, 0.25f, 0.25f);
  EXPECT_EQ(HideCount(id), 1);
}

TEST_F(ParticleTest, AutoHideAsksOnTheFirstFrameAfterItsHideTimeOfUnpausedGameTimeAndUntilHidden) {
  const int id = Show<AutoHideParticleEntity>("entities/Blood.json", Attached(engine::ObjectHandle()));
  auto* effect = Logic<AutoHideParticleEntity>(id);
  ASSERT_NE(effect, nullptr);
  // Counts 0.5 s; the 10 paused frames and the 3 without game time add nothing.
  Frames(2, 0.25f, 0.25f);
  effect->Pause();
  Frames(10, 0.25f, 0.25f);  // paused time does not count
  Frames(3, 0.0f, 0.25f);    // nor does stopped game time
  effect->Resume();
  Frames(2, 0.25f, 0.25f);  // 1.0 s: not more than the hide time yet
  EXPECT_EQ(HideCount(id), 0);
  EXPECT_FLOAT_EQ(effect->GetElapsed(), 1.0f);
  // Now at 1.25 s. The test is strictly greater than, so the request comes here and not at 1.0 s.
  Frame(0.25f, 0.25f);
  EXPECT_EQ(HideCount(id), 1);
  // The logic asks again on each frame until it is hidden, so whoever handles the requests must
  // accept repeats for the same id.
  Frame(0.25f, 0.25f);
  EXPECT_EQ(HideCount(id), 2);

  entities.HideEntity(id);
  // The counters go back to zero with the hide, or the next show from the pool would ask to be
  // hidden too early.
  EXPECT_FLOAT_EQ(effect->GetElapsed(), 0.0f);
  EXPECT_FLOAT_EQ(effect->GetLifetime(), 0.0f);
}

TEST_F(ParticleTest, AnEffectWithoutAHideTimeStaysUntilItsOwnerHidesIt) {
  const int id = Show<AutoHideParticleEntity>("entities/HitFire.json", Attached(engine::ObjectHandle()));
  EXPECT_FALSE(Logic<AutoHideParticleEntity>(id)->IsAutoHide());
  // 200 frames of 0.5 s are 100 s of both game and real time without a single request.
  Frames(200, 0.5f, 0.5f);
  EXPECT_TRUE(hides.empty());
}

TEST_F(ParticleTest, HidingStopsTheEffectAndForgetsItsShow) {
  const int id = Show<AutoHideParticleEntity>("entities/Eff_HitStone.json",
                                              Attached(engine::ObjectHandle(), glm::vec3(0.0f), glm::vec3(3.0f)));
  auto* effect = Logic<AutoHideParticleEntity>(id);
  ASSERT_NE(effect, nullptr);
  Frame(0.125f, 0.125f);
  // Hidden while paused, so the hide has to clear the pause as well; a pause left behind would
  // freeze the next effect that uses this object.
  effect->Pause();
  entities.HideEntity(id);
  EXPECT_FALSE(effect->IsPaused());
  EXPECT_FLOAT_EQ(effect->GetPausedTime(), 0.0f);
  EXPECT_EQ(effect->GetEffectData(), nullptr);
  EXPECT_TRUE(effect->GetParticleSystem()->IsStopped());
  // Read through the logic, because the id no longer belongs to a shown entity. The scale of 3
  // must not stay on the pooled object.
  EXPECT_EQ(effect->GetGameObject()->GetTransform().GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(ParticleTest, EveryEffectAssetLoadsWithItsParticleSystemsAndHideTime) {
  const char* const effects[] = {"Explosion", "Blood",        "Fx_miss",       "HitFire",      "Eff_HitWood",
                                 "Eff_HitStone", "Eff_HitIron", "Explosion_UAV", "Explosion_C4", "Eff_HitWater"};
  for (const char* name : effects) {
    SCOPED_TRACE(name);
    const std::string path = std::string("entities/") + name + ".json";
    // The base logic is enough here, as the test looks at what the asset holds and not at hiding.
    const int id = Show<ParticleEntity>(path.c_str(), Attached(engine::ObjectHandle()));
    const engine::GameObject* object = entities.GetEntity(id)->GetGameObject();
    EXPECT_FALSE(SystemsOf(id).empty());
    for (const engine::ParticleSystem* system : SystemsOf(id)) {
      // Assets are authored on real time and start by themselves; the switch of the explosion to
      // game time relies on this starting state.
      EXPECT_TRUE(system->GetMain().useUnscaledTime);
      EXPECT_TRUE(system->GetMain().playOnAwake);
    }
    ASSERT_NE(object->GetComponent<AutoHideParticleSettings>(), nullptr);
    // Zero is allowed too: an effect may leave its hiding to its owner.
    EXPECT_GE(object->GetComponent<AutoHideParticleSettings>()->m_HideTime, 0.0f);
  }
}

TEST_F(ParticleTest, TheEffectLogicsAreRegisteredWithTheirBaseClassesOnce) {
  sniper::test::LogCapture log;
  // The fixture has already registered these logics, so this is the second time and must pass
  // without an error.
  RegisterEffectEntities(entities.Factory());
  EXPECT_EQ(log.ErrorCount(), 0);
  const framework::EntityLogicFactory& factory = entities.Factory();
  ASSERT_NE(factory.Find("AutoHideParticleEntity"), nullptr);
  ASSERT_NE(factory.Find("HitTipEntity"), nullptr);
  EXPECT_TRUE(factory.IsSameOrDerived(typeid(AutoHideParticleEntity), typeid(ParticleEntity)));
  EXPECT_TRUE(factory.IsSameOrDerived(typeid(ParticleEntity), typeid(EntityLogicEx)));
  // The relation holds across several steps, not just to the direct base.
  EXPECT_TRUE(factory.IsSameOrDerived(typeid(AutoHideParticleEntity), typeid(framework::EntityLogic)));
  EXPECT_NE(engine::ComponentRegistry::Default().Find("ParticleSystem"), nullptr);
}

TEST_F(ParticleTest, ABadParticleFieldRefusesTheFile) {
  sniper::test::LogCapture log;
  sniper::test::TempDir dir;
  const auto file = dir.Path() / "bad.json";
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the loader opens it. The size range runs backwards, from 2.0 to 1.0, and the shape kind
  // is unknown.
  std::ofstream(file) << R"({"objects": [{"name": "Fx", "components": [
      {"type": "ParticleSystem", "fields": {"startSize": [2.0, 1.0], "shape": {"kind": "Torus"}}}]}]})";
  const engine::SceneLoadResult result = engine::SceneLoader().LoadFile(file, scene);
  EXPECT_FALSE(result.ok);
  // Both bad fields are reported, so loading does not stop at the first one, and no half-built
  // object stays in the scene.
  EXPECT_GE(result.errors.size(), 2u);
  EXPECT_EQ(scene.Find("Fx"), nullptr);
}

// A bullet's mark, seen through a 20-degree scope: near it keeps its authored size, at the
// levels' ranges its largest particle spans its share of the view, and far off it stops growing.
TEST_F(ParticleTest, ABulletsMarkGrowsWithItsDistanceFromTheViewingCamera) {
  engine::GameObject& eye = scene.CreateObject("Scope");
  engine::Camera& scope = eye.AddComponent<engine::Camera>();
  scope.SetFieldOfView(20.0f);
  // Height of the view at distance 1: twice the tangent of half the angle, about 0.353. At 70
  // units the view is about 24.7 units high.
  const float viewHeightPerUnit = 2.0f * std::tan(glm::radians(10.0f));
  // A camera drawing into a texture and one that sees nothing of the effect's layer are not the
  // player's view, even when drawn last.
  engine::GameObject& mirror = scene.CreateObject("Mirror");
  engine::Camera& texture = mirror.AddComponent<engine::Camera>();
  texture.SetDepth(5.0f);
  texture.SetTargetTexture(std::make_shared<engine::RenderTexture>(engine::RenderTextureDesc{}));
  engine::GameObject& blind = scene.CreateObject("Blind");
  engine::Camera& none = blind.AddComponent<engine::Camera>();
  none.SetDepth(6.0f);
  none.SetCullingMask(0u);

  struct Case {
    const char* asset;
    float distance;
    bool scaled;  // false: the authored size (close up) or the cap (far off)
  };
  // The order matters: the last near case comes after the one at 5000, so it shows whether the
  // largest scale was taken off again.
  const Case cases[] = {
      {"entities/Fx_miss.json", 3.0f, false},     {"entities/Fx_miss.json", 70.0f, true},
      {"entities/Fx_miss.json", 150.0f, true},    {"entities/Eff_HitWood.json", 130.0f, true},
      {"entities/Eff_HitStone.json", 90.0f, true}, {"entities/Fx_miss.json", 5000.0f, false},
      {"entities/Fx_miss.json", 3.0f, false},
  };
  // Zero means no near size has been measured yet, so the first near case only stores its value.
  float nearLargest = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asset << " at " << c.distance);
    // No timed frame follows, so the size must already be right once the show is complete. The
    // mark stands a little off the axis; at 70 units that lengthens the straight line by only
    // about 0.009, well within the tolerance.
    const int id = Show<AutoHideParticleEntity>(c.asset, core::EntityShowData::Create(glm::vec3(0.5f, -1.0f, c.distance)));
    const auto* sizing = entities.GetEntity(id)->GetGameObject()->GetComponent<ViewSizedEffect>();
    ASSERT_NE(sizing, nullptr);
    float largest = 0.0f;
    for (const engine::ParticleSystem* system : SystemsOf(id)) {
      // An effect can have several systems, and the share of the view applies to the biggest
      // particle among them.
      largest = std::max(largest, system->GetMain().startSizeMax);
    }
    if (c.scaled) {
      EXPECT_NEAR(largest, sizing->m_ViewShare * viewHeightPerUnit * c.distance, 1e-3f * c.distance);
    } else if (c.distance < 10.0f) {
      EXPECT_FLOAT_EQ(sizing->GetAppliedScale(), 1.0f);
      // A pooled mark shown far before is back at its authored size, not grown twice.
      if (nearLargest > 0.0f) {
        EXPECT_FLOAT_EQ(largest, nearLargest);
      }
      nearLargest = largest;
    } else {
      EXPECT_FLOAT_EQ(sizing->GetAppliedScale(), sizing->m_MaxScale);
    }
    // Gives the object back, so that a later case with the same asset can meet it in its used
    // state.
    entities.HideEntity(id);
  }
}

}  // namespace
}  // namespace sniper::targets::test
