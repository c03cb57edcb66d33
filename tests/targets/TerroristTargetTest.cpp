/*
 * Checks the soldier entity itself: how it is set up for each kind and stance, how it takes
 * damage, and what it reports when it dies. Test doubles for the ragdoll and the indicator record
 * the calls they get, while the fixture collects effects, sounds, kill tasks and hide requests. A
 * test shows a soldier, harms it through OnShotHit, OnExplosionHit or ApplyDamage, and compares
 * the records, often after a Frame() because part of the reaction comes with the next update.
 * Tests that loop over cases hide each soldier before showing the next or clear the records they
 * count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "data/level/LevelSessionData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "targets/BodyColliderScript.h"
#include "targets/TargetBodyBuilder.h"
#include "targets/TargetBodyPart.h"
#include "targets/human/IHumanRagdoll.h"
#include "targets/ports/ITargetIndicator.h"
#include "targets/ragdoll/RagdollManagerHum.h"
#include "tests/support/LogCapture.h"
#include "tests/targets/TerroristFixture.h"

namespace sniper::targets::test {
namespace {

using core::KillKind;
using core::SoundId;
using core::TargetKind;

// Records what the soldier asks of its ragdoll.
class RecordingRagdoll final : public engine::Component, public IHumanRagdoll {
 public:
  // One recorded push. An empty bodyVelocity means that no velocity for the whole body was asked
  // for, which is different from a zero one; shots fill it in and blasts leave it empty.
  struct Request {
    std::vector<int> parts;
    glm::vec3 partVelocity{0.0f};
    std::optional<glm::vec3> bodyVelocity;
  };
  int applied = 0;
  int blendsToAnimation = 0;
  std::vector<Request> requests;
  void ApplyRagdoll() override { ++applied; }
  void RequestRagdoll(const std::vector<int>& parts, const glm::vec3& partVelocity,
                      std::optional<glm::vec3> bodyVelocity, bool) override {
    // The last argument is dropped, since the tests compare only the parts and the two velocities.
    requests.push_back({parts, partVelocity, bodyVelocity});
  }
  void RequestBlendToAnimation() override { ++blendsToAnimation; }
  void Step() override {}
  // A fixed set of four bones. The blast case expects exactly these indices, so changing them here
  // means changing them there.
  std::vector<int> GetBoneIndices() const override { return {0, 1, 2, 3}; }
  void ClearBlendEndSubscribers() override {}
  void SetBlendEndHandler(std::function<void()> /*handler*/) override {}
  // The recorder does not simulate anything, so it reports the body as not ragdolled even after
  // ApplyRagdoll or a request.
  bool IsRagdolled() const override { return false; }
};

// Counts the requests to show an indicator and ignores those to hide it, so the count does not go
// down again.
class CountingIndicator final : public ports::ITargetIndicator {
 public:
  int shown = 0;
  void ShowIndicator(engine::ObjectHandle, bool) override { ++shown; }
  void HideIndicator(engine::ObjectHandle) override {}
};

class TerroristTargetTest : public TerroristFixture {
 protected:
  // A soldier shown once with a recording ragdoll on its rig, then shown afresh.
  // The rig's own ragdoll gives way to a recording one, which its bones then name.
  static void ReplaceRagdoll(engine::GameObject& root, RecordingRagdoll*& ragdoll) {
    // The rig's own manager is removed first, so the recorder does not stand beside a second
    // ragdoll on the same root.
    if (auto* own = root.GetComponent<RagdollManagerHum>()) {
      root.GetScene().DestroyComponent(*own);
    }
    ragdoll = &root.AddComponent<RecordingRagdoll>();
    // The markers on the body parts refer to the ragdoll by pointer, so each one has to be moved
    // over to the recorder along with the swap.
    for (auto* marker : root.GetComponentsInChildren<BodyColliderScript>(true)) {
      marker->m_ParentRagdollManager = ragdoll;
    }
  }
  // The first show only serves to build the rig. After the swap the soldier is hidden and shown
  // again, and the pool hands the same instance back, so the second show sets it up with the
  // recorder in place. The id returned is that of the second show; the first one is used up.
  int ShowWithRagdoll(RecordingRagdoll*& ragdoll, glm::vec3 position = glm::vec3(0.0f)) {
    const int first = Show(TargetKind::Target1, data::TargetStance::Stand, position);
    engine::GameObject* root = entities.GetEntity(first)->GetGameObject();
    ReplaceRagdoll(*root, ragdoll);
    tracker->HideEntityById(first);
    Frame();
    return Show(TargetKind::Target1, data::TargetStance::Stand, position);
  }
  // Builds the hit by hand instead of casting a ray, with the part's own collider so that the
  // soldier can tell which part was struck.
  engine::RaycastHit HitOn(const TargetBodyPart& part) const {
    engine::RaycastHit hit;
    hit.collider = part.m_HitCollider.Get();
    hit.point = part.GetGameObject().GetTransform().GetPosition();
    hit.normal = glm::vec3(0.0f, 0.0f, -1.0f);
    return hit;
  }
};

// The stance and not the kind picks the first state: Target1 and TargetArmsdealer stand and begin
// in the start state, while Target2, Target3 and TargetOneal crouch or lie and go straight to
// holding their pose.
TEST_F(TerroristTargetTest, TheHumanEnemyKindsShowAsSoldiersAndTheStanceChoosesTheFirstState) {
  struct Case {
    TargetKind kind;
    data::TargetStance stance;
    bool holdsPose;
  };
  const std::vector<Case> cases = {
      {TargetKind::Target1, data::TargetStance::Stand, false},
      {TargetKind::Target2, data::TargetStance::Crouch, true},
      {TargetKind::Target3, data::TargetStance::Prone, true},
      {TargetKind::TargetArmsdealer, data::TargetStance::Stand, false},
      {TargetKind::TargetOneal, data::TargetStance::Crouch, true},
      {TargetKind::TargetTattooGuy, data::TargetStance::Stand, false},
  };
  for (const Case& c : cases) {
    const int id = Show(c.kind, c.stance);
    TerroristTargetEntity* soldier = Soldier(id);
    ASSERT_NE(soldier, nullptr) << core::ToString(c.kind);
    EXPECT_FLOAT_EQ(soldier->GetHealth(), Targets().GetTargetInfo(static_cast<int>(c.kind))->GetHealth());
    EXPECT_EQ(soldier->GetKind(), c.kind);
    EXPECT_NE(soldier->GetHeadPart(), nullptr);
    EXPECT_EQ(soldier->GetBodyParts().size(), static_cast<std::size_t>(TargetBodyBuilder::kPersonBoneCount));
    ASSERT_NE(soldier->GetBodyBox(), nullptr);
    EXPECT_TRUE(soldier->GetBodyBox()->IsEnabled());
    EXPECT_EQ(soldier->GetBodyBox()->GetLayer(),
              engine::Layers::NameToLayer(TerroristTargetEntity::kBodyBoxLayer));
    EXPECT_EQ(In<TerroristHoldPoseState>(soldier), c.holdsPose) << core::ToString(c.kind);
    EXPECT_EQ(In<TerroristStartState>(soldier), !c.holdsPose) << core::ToString(c.kind);
    EXPECT_EQ(soldier->GetBehaviour(), TargetBehaviour::StandLook);
    ASSERT_NE(soldier->GetBodyAnimator(), nullptr);
    if (c.holdsPose) {
      // The stance reaches the animator as a float holding the enum's value, so its numbering has
      // to match what the animator expects. Standing soldiers do not hold a pose and are left out
      // of this check.
      EXPECT_FLOAT_EQ(soldier->GetBodyAnimator()->GetFloat(TerroristTargetEntity::kStanceParam),
                      static_cast<float>(c.stance));
      EXPECT_TRUE(soldier->GetBodyAnimator()->GetBool(TerroristTargetEntity::kPoseTrigger));
    }
  }
  // Six kinds were shown, giving one asset each. The hostage comes after this line so that it
  // cannot affect the count.
  EXPECT_EQ(loader.HumanTargetAssetCount(), 6);
  const int hostage = Show(TargetKind::TargetHostage);
  EXPECT_EQ(Soldier(hostage), nullptr) << "the hostage is no soldier";
}

TEST_F(TerroristTargetTest, AShotBleedsUnderTheHitPartAndAKillingShotPushesTheHitBoneAlongTheView) {
  RecordingRagdoll* ragdoll = nullptr;
  const int id = ShowWithRagdoll(ragdoll);
  TerroristTargetEntity* soldier = Soldier(id);
  ASSERT_NE(soldier, nullptr);
  TargetBodyPart* head = soldier->GetHeadPart();
  ASSERT_NE(head, nullptr);

  // The soldier has 100 health: this shot leaves 60, and the next one of 60 brings it to exactly
  // zero, which already counts as dead.
  soldier->OnShotHit(40.0f, HitOn(*head));
  Frame();
  EXPECT_FLOAT_EQ(soldier->GetHealth(), 60.0f);
  ASSERT_EQ(effectTypes.size(), 1u);
  EXPECT_EQ(effectTypes[0], static_cast<int>(core::EntityTypeId::Blood));
  EXPECT_EQ(effectParents[0], head->GetGameObject().GetHandle());
  // A wound that does not kill must leave the ragdoll alone.
  EXPECT_TRUE(ragdoll->requests.empty());

  soldier->OnShotHit(60.0f, HitOn(*head));
  Frame();
  EXPECT_TRUE(soldier->IsDead());
  // The records are not cleared between the two shots, so 2 means one bleed for each.
  EXPECT_EQ(effectTypes.size(), 2u) << "the killing shot bleeds too";
  ASSERT_EQ(ragdoll->requests.size(), 1u);
  const glm::vec3 forward = view->GetTransform().Forward();
  EXPECT_EQ(ragdoll->requests[0].parts, std::vector<int>{head->index});
  // The struck bone is pushed at 20 along the view and the body at 6 along it plus 6 upwards. With
  // a forward of (0, 0, 1) that is (0, 0, 20) and (0, 6, 6).
  EXPECT_NEAR(glm::distance(ragdoll->requests[0].partVelocity, forward * 20.0f), 0.0f, 1e-4f);
  ASSERT_TRUE(ragdoll->requests[0].bodyVelocity.has_value());
  EXPECT_NEAR(glm::distance(*ragdoll->requests[0].bodyVelocity, forward * 6.0f + glm::vec3(0.0f, 6.0f, 0.0f)),
              0.0f, 1e-4f);
  EXPECT_FALSE(soldier->GetBodyBox()->IsEnabled());
}

// Blood goes with shots, and a push needs something to act on: a blast moves all bones, a shot
// only the bone behind its collider, and plain damage none. A shot without a collider therefore
// bleeds but does not push.
TEST_F(TerroristTargetTest, TheKindOfLethalDamageDecidesBloodAndDeathPush) {
  struct Case {
    const char* name;
    std::function<void(TerroristTargetEntity&)> kill;
    bool bleeds;
    // Empty means that no ragdoll request may be made at all.
    std::optional<std::vector<int>> pushedParts;
  };
  const glm::vec3 origin(0.0f, 0.0f, 5.0f);
  const std::vector<Case> cases = {
      {"blast", [&](TerroristTargetEntity& s) { s.OnExplosionHit(500.0f, origin); }, false,
       std::vector<int>{0, 1, 2, 3}},
      {"interaction", [](TerroristTargetEntity& s) { s.ApplyDamage(500.0f); }, false, std::nullopt},
      {"shot without a collider", [](TerroristTargetEntity& s) { s.OnShotHit(500.0f, engine::RaycastHit{}); },
       true, std::nullopt},
  };
  for (const Case& c : cases) {
    // Effects pile up over the whole test, so blood from an earlier case would otherwise count for
    // this one.
    effectTypes.clear();
    RecordingRagdoll* ragdoll = nullptr;
    const int id = ShowWithRagdoll(ragdoll);
    TerroristTargetEntity* soldier = Soldier(id);
    ASSERT_NE(soldier, nullptr) << c.name;
    c.kill(*soldier);
    Frame();
    EXPECT_TRUE(soldier->IsDead()) << c.name;
    EXPECT_EQ(!effectTypes.empty(), c.bleeds) << c.name;
    // Only a case that expects a push demands the flag; for the others its value is left open.
    EXPECT_TRUE(soldier->IsRagdollPushed() || !c.pushedParts) << c.name;
    if (!c.pushedParts) {
      EXPECT_TRUE(ragdoll->requests.empty()) << c.name;
    } else {
      ASSERT_EQ(ragdoll->requests.size(), 1u) << c.name;
      EXPECT_EQ(ragdoll->requests[0].parts, *c.pushedParts) << c.name;
      // The push points from the blast to the soldier at the origin, raised by 4 and scaled by
      // 1.5: ((0, 0, 0) - (0, 0, 5) + (0, 4, 0)) * 1.5 = (0, 6, -7.5).
      const glm::vec3 expected = (glm::vec3(0.0f) - origin + glm::vec3(0.0f, 4.0f, 0.0f)) * 1.5f;
      EXPECT_NEAR(glm::distance(ragdoll->requests[0].partVelocity, expected), 0.0f, 1e-4f) << c.name;
      EXPECT_FALSE(ragdoll->requests[0].bodyVelocity.has_value()) << c.name;
    }
    tracker->HideEntityById(id);
    Frame();
  }
}

TEST_F(TerroristTargetTest, ForceRagdollHandsTheLivingBodyOverWithoutDamage) {
  RecordingRagdoll* ragdoll = nullptr;
  TerroristTargetEntity* soldier = Soldier(ShowWithRagdoll(ragdoll));
  ASSERT_NE(soldier, nullptr);
  // The recorder joined the rig after the first show, so what it has counted by now comes from the
  // hide or from the second show.
  EXPECT_GE(ragdoll->blendsToAnimation, 1) << "every show puts the rig back under animation";
  soldier->ForceRagdoll();
  EXPECT_EQ(ragdoll->applied, 1);
  EXPECT_FALSE(soldier->IsDead());
  EXPECT_FALSE(soldier->GetBodyBox()->IsEnabled());
}

// A combo sound takes the place of the others: with a double kill neither the headshot nor the
// impact is asked for, even if the kill was also a head kill. A head kill alone adds its sound to
// the impact.
TEST_F(TerroristTargetTest, KillSoundsAndHeadCountFollowTheKillKinds) {
  struct Case {
    const char* name;
    std::vector<KillKind> kinds;
    int headshot;
    int impact;
    int combo;
  };
  const std::vector<Case> cases = {
      {"plain", {}, 0, 1, 0},
      {"head", {KillKind::HeadKill}, 1, 1, 0},
      {"double", {KillKind::DoubleKill}, 0, 0, 1},
      {"head and double", {KillKind::HeadKill, KillKind::DoubleKill}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    catalog.asked.clear();
    const int id = Show();
    TerroristTargetEntity* soldier = Soldier(id);
    ASSERT_NE(soldier, nullptr) << c.name;
    for (KillKind kind : c.kinds) {
      // The kinds have to be in place before the damage, because the sounds are asked for while
      // ApplyDamage runs; no frame passes before they are counted.
      soldier->AddKillKind(kind);
    }
    soldier->ApplyDamage(1000.0f);
    EXPECT_EQ(CountSound(SoundId::headshot), c.headshot) << c.name;
    EXPECT_EQ(CountSound(SoundId::EnemyImpact), c.impact) << c.name;
    EXPECT_EQ(CountSound(SoundId::enemy_killcombo2), c.combo) << c.name;
    tracker->HideEntityById(id);
    Frame();
  }
}

TEST_F(TerroristTargetTest, DeathReportsOnceCountsBothKillTasksAndAsksForTheHideHalfASecondLater) {
  const int id = Show();
  TerroristTargetEntity* soldier = Soldier(id);
  ASSERT_NE(soldier, nullptr);
  Frame();
  // Taken just before the kill, since dying moves the current behaviour into the previous one.
  const TargetBehaviour before = soldier->GetBehaviour();
  soldier->ApplyDamage(100.0f);
  // The second hit strikes a soldier that is already dead. It must not add kill tasks or a second
  // report, and must not overwrite the previous behaviour with Death.
  soldier->ApplyDamage(100.0f);
  const double diedAt = clock;
  EXPECT_EQ(soldier->GetBehaviour(), TargetBehaviour::Death);
  EXPECT_EQ(soldier->GetPreviousBehaviour(), before);
  EXPECT_EQ(killTasks.tasks, (std::vector<std::string>{"KillFoeTask1", "KillFoeTask2"}));
  // Behaviour and kill tasks change within ApplyDamage, but the state machine moves to the dead
  // state only with this update.
  Frame();
  EXPECT_EQ(gone, std::vector<int>{id});
  EXPECT_TRUE(In<TerroristDeadState>(soldier));
  ASSERT_TRUE(RunUntil([&] { return !hides.empty(); }, 2.0f));
  EXPECT_EQ(hides[0].serialId, id);
  EXPECT_TRUE(hides[0].waitForRagdoll);
  // The request is due 0.5 s after the death. Two and a half frames of slack cover the steps in
  // which the death is noticed and the time is counted.
  EXPECT_NEAR(hides[0].atSeconds - diedAt, 0.5, 2.5 * kFrame);
  EXPECT_EQ(soldier->GetBehaviour(), TargetBehaviour::None);
  // Time for a repeated request to show up, four times the half second the first one took.
  Run(2.0f);
  EXPECT_EQ(hides.size(), 1u) << "one hide request per life";
  EXPECT_EQ(gone.size(), 1u);
}

TEST_F(TerroristTargetTest, AReusedSoldierStartsFreshAndAHiddenPausedOneAnimatesAgain) {
  const int first = Show(TargetKind::Target1, data::TargetStance::Crouch);
  TerroristTargetEntity* soldier = Soldier(first);
  ASSERT_NE(soldier, nullptr);
  // Leaves as much behind as possible, a blast death and a stopped animator, so that the checks
  // after the second show prove a real reset. The stance changes as well, so the first state has
  // to follow the new show data.
  soldier->OnExplosionHit(500.0f, glm::vec3(0.0f));
  soldier->Pause();
  EXPECT_FLOAT_EQ(soldier->GetBodyAnimator()->GetSpeed(), 0.0f);
  tracker->HideEntityById(first);
  Frame();
  const int second = Show(TargetKind::Target1, data::TargetStance::Stand);
  TerroristTargetEntity* again = Soldier(second);
  ASSERT_EQ(again, soldier) << "the pool hands the same instance back";
  EXPECT_FALSE(again->IsBlastHit());
  EXPECT_FALSE(again->SkipsDeathPush());
  EXPECT_FALSE(again->IsPaused());
  EXPECT_FLOAT_EQ(again->GetBodyAnimator()->GetSpeed(), 1.0f);
  EXPECT_TRUE(again->GetBodyBox()->IsEnabled());
  EXPECT_FALSE(again->HasPendingOutlineOff());
  EXPECT_TRUE(In<TerroristStartState>(again));
  EXPECT_FLOAT_EQ(again->GetHealth(), 100.0f);
}

TEST_F(TerroristTargetTest, HitTipsFollowTheRunsFlagAndHeadKillsCountInTheRun) {
  CountingIndicator indicator;
  ports::TargetPorts::SetIndicator(&indicator);
  TerroristTargetEntity* soldier = Soldier(Show());
  ASSERT_NE(soldier, nullptr);
  soldier->ShowHitTips(true);
  EXPECT_EQ(indicator.shown, 0) << "no running level, no hit tips";

  data::LevelSessionFactory runs;
  Levels().SetRunFactory(&runs);
  ASSERT_TRUE(Levels().LoadCurrentLevel());
  auto* session = dynamic_cast<data::LevelSessionData*>(Levels().GetCurrentRun());
  ASSERT_NE(session, nullptr);
  struct Case {
    bool flag;
    int shown;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    // The count only goes up, so it is reset before the flag is tried with its other value.
    indicator.shown = 0;
    session->IsSingleAttentionGroup = c.flag;
    soldier->ShowHitTips(true);
    EXPECT_EQ(indicator.shown, c.shown) << c.flag;
  }

  soldier->AddKillKind(KillKind::HeadKill);
  soldier->ApplyDamage(1000.0f);
  EXPECT_EQ(session->HeadKillCount, 1);
  EXPECT_FALSE(soldier->HasPendingOutlineOff()) << "a day level drops the outline at once";
  // This soldier gets no kill kind, so its death has to leave the run's head count at 1.
  TerroristTargetEntity* other = Soldier(Show(TargetKind::Target2));
  ASSERT_NE(other, nullptr);
  other->ApplyDamage(1000.0f);
  EXPECT_EQ(session->HeadKillCount, 1) << "only head kills count";
  ports::TargetPorts::SetIndicator(nullptr);
  Levels().ExitLevel();
}

}  // namespace
}  // namespace sniper::targets::test
