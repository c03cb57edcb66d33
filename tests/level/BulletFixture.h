/*
 * Wires a LevelWorld so that a test can show a bullet through the tracker and then read back what
 * that bullet asked for. Show and hide requests arrive on the world's bus, two handlers pass them
 * on to the tracker, and shows and hides record them; world sounds land in outside. A test sets
 * the scene with StartNode and AimAtBox, steps the world so that requests are handled, then looks
 * up results by serial id. What a test shows or hides straight on the tracker bypasses the
 * handlers and leaves no record.
 */
#pragma once

// The headless level world with the real bullet and effect assets, a tracker that handles the
// show and hide requests the way the level does, and records of those requests.

#include <gtest/gtest.h>

#include <optional>
#include <typeinfo>
#include <vector>

#include "core/entity/EntityShowData.h"
#include "core/entity/EntityShowTracker.h"
#include "core/events/EntityEvents.h"
#include "data/level/ports/ILevelOutside.h"
#include "engine/physics/Collider.h"
#include "framework/entity/Entity.h"
#include "framework/entity/SceneFileEntityAssetLoader.h"
#include "level/bullets/BulletEntities.h"
#include "level/bullets/HapticsPlayer.h"
#include "targets/effects/AutoHideParticleEntity.h"
#include "targets/effects/EffectEntities.h"
#include "tests/level/LevelFixture.h"

namespace sniper::level::test {

// The level module's calls to the outside, as the composition root wires them for hit effects.
class RecordingLevelOutside final : public data::ILevelOutside {
 public:
  std::vector<core::SoundId> sounds;
  std::optional<int> PlayWorldSound(core::SoundId sound) override {
    sounds.push_back(sound);
    // No playing-sound id is given back, so callers get the empty result here.
    return std::nullopt;
  }
  const std::type_info* GetHitEffectLogicType() const override { return &typeid(targets::AutoHideParticleEntity); }
};

// Copied out of the event when it is handled, so tests can read it long after the event is gone.
struct ShowRequest {
  int entityTypeId = 0;
  const std::type_info* logicType = nullptr;
  glm::vec3 position{0.0f};
  int serialId = 0;
};

class BulletTest : public ::testing::Test {
 protected:
  BulletTest() {
    HapticsPlayer::Reset();
    world.m_Entities.SetAssetLoader(&assets);
    world.m_Entities.AddEntityGroup("Bullet");
    RegisterBulletEntities(world.m_Entities.Factory());
    targets::RegisterEffectEntities(world.m_Entities.Factory());
    world.Levels().SetOutside(&outside);
    tracker = core::EntityShowTracker::Create(this, world.m_Entities, world.m_Bus);
    // The pair of this and a number identifies the subscription; the destructor must pass the same
    // pairs to unsubscribe.
    world.m_Bus.Subscribe(core::ShowEntityRequestEventArgs::EventId(), {this, 1},
                          [this](const void*, const framework::GameEventArgs& e) {
                            const auto& show = static_cast<const core::ShowEntityRequestEventArgs&>(e);
                            ShowRequest request;
                            request.entityTypeId = show.GetEntityTypeId();
                            request.logicType = show.GetLogicType();
                            // A request without show data keeps the zero position.
                            if (show.GetShowData() != nullptr) {
                              request.position = show.GetShowData()->GetPosition();
                            }
                            // The serial id exists only once the tracker has taken the request, so
                            // the record is completed here and stored afterwards.
                            request.serialId = tracker->ShowEntity(show.GetEntityTypeId(), *show.GetLogicType(),
                                                                   show.GetOnShown(), show.GetShowData());
                            shows.push_back(request);
                          });
    world.m_Bus.Subscribe(core::HideEntityRequestEventArgs::EventId(), {this, 2},
                          [this](const void*, const framework::GameEventArgs& e) {
                            const int id = static_cast<const core::HideEntityRequestEventArgs&>(e).GetSerialId();
                            hides.push_back(id);
                            tracker->HideEntityById(id);
                          });
  }
  ~BulletTest() override {
    world.m_Bus.Unsubscribe(core::ShowEntityRequestEventArgs::EventId(), {this, 1});
    world.m_Bus.Unsubscribe(core::HideEntityRequestEventArgs::EventId(), {this, 2});
    // Runs after both handlers are gone, so hiding the remaining entities adds nothing to the
    // records, and before the tracker is released.
    tracker->HideAll();
    framework::ReferencePool::Release(tracker);
    // outside is declared after world and so is destroyed before it; the world must drop the
    // pointer first.
    world.Levels().SetOutside(nullptr);
    HapticsPlayer::Reset();
  }

  // The scope camera stand-in the player's bullets start from.
  engine::GameObject& StartNode(glm::vec3 position = glm::vec3(0.0f)) {
    engine::GameObject& node = world.m_World.CreateObject("ScopeCamera");
    node.GetTransform().SetPosition(position);
    return node;
  }

  // A box obstacle with the tag ("Untagged" for none), made the aimed collider of the shot.
  engine::BoxCollider& AimAtBox(const char* tag, glm::vec3 position) {
    engine::GameObject& box = world.m_World.CreateObject("Box");
    box.SetTag(tag);
    box.GetTransform().SetPosition(position);
    engine::BoxCollider& collider = box.AddComponent<engine::BoxCollider>();
    // Replaces the collider of an earlier call, whose box stays in the world.
    world.Players().ShotHitCollider = &collider;
    return collider;
  }

  // Null both when the entity is no longer there and when its logic is of another type.
  template <typename TLogic>
  TLogic* Logic(int serialId) const {
    framework::Entity* entity = world.m_Entities.GetEntity(serialId);
    return entity != nullptr ? dynamic_cast<TLogic*>(&entity->GetLogic()) : nullptr;
  }
  glm::vec3 PositionOf(int serialId) const {
    framework::Entity* entity = world.m_Entities.GetEntity(serialId);
    // A missing entity reads as (-1, -1, -1), so a position check on a vanished entity fails
    // instead of crashing.
    return entity != nullptr ? entity->GetTransform().GetPosition() : glm::vec3(-1.0f);
  }
  // Counts requests, not hidden entities: a bullet that asks twice gives 2.
  int HideCount(int serialId) const {
    int count = 0;
    for (int id : hides) {
      count += id == serialId ? 1 : 0;
    }
    return count;
  }
  // Sounds started whose asset path contains the name.
  int PlayedCount(const std::string& name) const {
    int count = 0;
    for (const auto& call : world.m_Audio.CallsOf(engine::audio::AudioCallKind::Play)) {
      count += call.assetPath.find(name) != std::string::npos ? 1 : 0;
    }
    return count;
  }

  // Declared first: the entity manager keeps a pointer to it until the world goes.
  framework::SceneFileEntityAssetLoader assets{sniper::test::AssetsDir()};
  LevelWorld world;
  RecordingLevelOutside outside;
  core::EntityShowTracker* tracker = nullptr;
  std::vector<ShowRequest> shows;
  std::vector<int> hides;
};

}  // namespace sniper::level::test
