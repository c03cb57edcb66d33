/*
 * Sets up what an effect needs to be shown and leaves the test to drive time by hand. A test shows
 * an asset and gets an id back, steps frames, then looks up the logic, the transform or the
 * particle systems by that id. Hide requests travel over the bus into a list and are not carried
 * out, so an effect stays shown until the test hides it. The managers are registered globally, so
 * only one such fixture can be alive at a time.
 */
#pragma once

// An entity manager over the real effect assets, with the game manager's entity, event and sound
// slots filled, a particle updater on the scene and a record of the hide requests.

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <typeinfo>
#include <vector>

#include "core/GameManager.h"
#include "core/entity/EntityShowData.h"
#include "core/entity/TargetShowData.h"
#include "core/events/EntityEvents.h"
#include "core/ports/ISoundCatalog.h"
#include "core/sound/SoundHelper.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemUpdater.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityManager.h"
#include "framework/entity/SceneFileEntityAssetLoader.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"
#include "framework/sound/SoundManager.h"
#include "targets/effects/EffectEntities.h"
#include "tests/support/Assets.h"

namespace sniper::targets::test {

// One world sound row: the wood impact.
class OneSoundCatalog final : public core::ports::ISoundCatalog {
 public:
  static constexpr core::SoundId kSound = core::SoundId::battle_hitWood;
  std::optional<core::ports::SoundInfo> FindSound(core::SoundId id) const override {
    // Any other id is unknown, so a sound that was not meant to play cannot be found here.
    if (id != kSound) {
      return std::nullopt;
    }
    core::ports::SoundInfo info;
    info.assetPath = "sounds/battle_hitWood.wav";
    return info;
  }
  std::optional<core::ports::UiSoundInfo> FindUiSound(core::UISoundId) const override { return std::nullopt; }
  std::optional<core::ports::MusicInfo> FindMusic(core::MusicId) const override { return std::nullopt; }
};

class ParticleTest : public ::testing::Test {
 protected:
  // The entity manager gets pointers to the bus and the assets, which are declared before it and
  // so already exist.
  ParticleTest() : entities(scene, &bus, &assets) {
    // Clears what an earlier test may have left in the global slots before they are filled again.
    core::GameManagerRegistrar::Reset();
    core::SoundHelper::Reset();
    core::FrameworkComponents components;
    components.entity = &entities;
    components.event = &bus;
    components.sound = &sound;
    core::GameManagerRegistrar::RegisterFrameworkComponents(components);
    sound.AddDefaultGroups();
    core::SoundHelper::SetSoundCatalog(&catalog);
    RegisterEffectEntities(entities.Factory());
    // The groups must exist before the first show, which names one of them.
    entities.AddEntityGroup("Effect");
    entities.AddEntityGroup("Tip");
    bus.Subscribe(core::HideEntityRequestEventArgs::EventId(), {this, 1},
                  [this](const void*, const framework::GameEventArgs& e) {
                    hides.push_back(static_cast<const core::HideEntityRequestEventArgs&>(e).GetSerialId());
                  });
  }
  // Entities shut down before the show data is released, since until then they may still use it.
  // The global slots are emptied last, so they do not keep pointers to members that are about to
  // go.
  ~ParticleTest() override {
    bus.Unsubscribe(core::HideEntityRequestEventArgs::EventId(), {this, 1});
    entities.Shutdown();
    for (core::EntityShowData* data : owned) {
      framework::ReferencePool::Release(data);
    }
    bus.Shutdown();
    core::SoundHelper::Reset();
    core::GameManagerRegistrar::Reset();
  }

  // Shows the asset with the logic and the show data (kept until the test ends) and completes
  // the show with a frame of no time.
  template <typename TLogic>
  int Show(const char* asset, core::EntityShowData* data, const char* group = "Effect") {
    // Ids run -1, -2, -3 and are not used twice, so requests from one show are not counted for
    // another.
    const int id = m_NextId--;
    owned.push_back(data);
    // The parameter's type makes the stored value a pointer to the base show data even for target
    // data; an any can be read back only as exactly the type put in.
    EXPECT_TRUE(entities.ShowEntity<TLogic>(id, asset, group, 0, std::any(data)));
    entities.Update(0.0f, 0.0f);
    EXPECT_NE(entities.GetEntity(id), nullptr) << asset;
    return id;
  }
  // Null when the id is not shown or its logic is of another type. The transform and system
  // lookups below have no such check, so their id must be shown.
  template <typename TLogic>
  TLogic* Logic(int id) const {
    framework::Entity* entity = entities.GetEntity(id);
    return entity != nullptr ? dynamic_cast<TLogic*>(&entity->GetLogic()) : nullptr;
  }
  engine::Transform& TransformOf(int id) const { return entities.GetEntity(id)->GetTransform(); }
  std::vector<engine::ParticleSystem*> SystemsOf(int id) const {
    return entities.GetEntity(id)->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
  }
  int HideCount(int id) const {
    int count = 0;
    for (int each : hides) {
      count += each == id ? 1 : 0;
    }
    return count;
  }

  // Entities, then particles (late update), then the event stage.
  void Frame(float gameSeconds, float realSeconds) {
    entities.Update(gameSeconds, realSeconds);
    // Particles get both clocks, as each system picks game or real time by its own setting.
    engine::FrameContext frame;
    frame.gameDeltaSeconds = gameSeconds;
    frame.realDeltaSeconds = realSeconds;
    particles.Update(frame);
    // Runs last, so a request made during this frame's entity update is in the list when the frame
    // ends.
    bus.Update();
  }
  void Frames(int count, float gameSeconds, float realSeconds) {
    for (int i = 0; i < count; ++i) {
      Frame(gameSeconds, realSeconds);
    }
  }

  engine::Scene scene{"Effects"};
  framework::EventBus bus;
  engine::audio::RecordingAudioOutput audio;
  framework::SoundManager sound{audio};
  OneSoundCatalog catalog;
  framework::SceneFileEntityAssetLoader assets{sniper::test::AssetsDir()};
  framework::EntityManager entities;
  engine::ParticleSystemUpdater particles{scene};
  std::vector<core::EntityShowData*> owned;
  std::vector<int> hides;

 private:
  int m_NextId = -1;
};

}  // namespace sniper::targets::test
