/*
 * Tests drums, multi-hit drums, bombs, coin boxes and cargo from being shown, through damage and
 * death, to being shown again from the pool. A test places targets through the fixture, hurts them
 * by shot, blast or direct damage, and calls Frame before it reads the recorded events. For shots
 * the order matters: AcceptsHitBody is asked first, because on a multi-hit target it counts the
 * hit and so decides whether the following OnShotHit does damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "targets/destructibles/BombTargetEntity.h"
#include "targets/destructibles/CargoTargetEntity.h"
#include "targets/destructibles/CoinBoxTargetEntity.h"
#include "targets/destructibles/DrumTargetEntity.h"
#include "targets/destructibles/FreightHitBody.h"
#include "targets/destructibles/MultiHitDrumTargetEntity.h"
#include "targets/destructibles/MultiHitTargetEntity.h"
#include "tests/support/LogCapture.h"
#include "tests/targets/DestructibleFixture.h"

namespace sniper::targets::test {
namespace {

using core::EntityTypeId;
using core::KillKind;
using core::TargetKind;

class DestructibleTargetTest : public DestructibleFixture {};

template <typename T>
bool Contains(const std::vector<T>& values, const T& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

TEST_F(DestructibleTargetTest, EachDestructibleKindShowsAsItsOwnClassWithItsRowsHealthAndAnswer) {
  struct Case {
    TargetKind kind;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    bool (*isClass)(TargetableEntity*);
    bool acceptsAnyHit;
  };
  const std::vector<Case> cases = {
      {TargetKind::TargetDrum, [](TargetableEntity* t) { return dynamic_cast<DrumTargetEntity*>(t) != nullptr; }, true},
      {TargetKind::TargetDrum2Kill,
       [](TargetableEntity* t) { return dynamic_cast<MultiHitDrumTargetEntity*>(t) != nullptr; }, false},
      {TargetKind::TargetCargo, [](TargetableEntity* t) { return dynamic_cast<CargoTargetEntity*>(t) != nullptr; },
       true},
      {TargetKind::TargetC4, [](TargetableEntity* t) { return dynamic_cast<BombTargetEntity*>(t) != nullptr; }, true},
      {TargetKind::TargetCoinBox,
       [](TargetableEntity* t) { return dynamic_cast<CoinBoxTargetEntity*>(t) != nullptr; }, false},
  };
  for (const Case& c : cases) {
    const int id = Place(c.kind);
    TargetableEntity* target = Target(id);
    ASSERT_NE(target, nullptr) << core::ToString(c.kind);
    EXPECT_TRUE(c.isClass(target)) << core::ToString(c.kind);
    EXPECT_FLOAT_EQ(target->GetHealth(), RowOf(c.kind)->GetHealth()) << core::ToString(c.kind);
    EXPECT_FALSE(target->GetHitTipAnchors().empty()) << core::ToString(c.kind);
    // The multi-hit drum is left out because its answer depends on the hits counted so far. The
    // stage cases below cover it.
    if (c.kind != TargetKind::TargetDrum2Kill) {
      EXPECT_EQ(target->AcceptsHitBody(nullptr), c.acceptsAnyHit) << core::ToString(c.kind);
    }
    // Each kind is hidden before the next is placed, so the cases do not share the world.
    tracker->HideEntityById(id);
    Frame();
  }
}

struct StageCase {
  const char* name;
  int hitsToBreak;
  bool countRepeatHits;
  // Part index per shot; each shot deals 20 damage after the level has asked AcceptsHitBody.
  std::vector<int> shots;
  // Runs parallel to shots: accepted[i] is the answer expected for shots[i], so both lists need
  // the same length.
  std::vector<bool> accepted;
  float healthAfter;
  // Tells whether the part at index 0 can still be hit after the last shot.
  bool firstPartColliderOn;
  int burningEffects;
};

TEST_F(DestructibleTargetTest, AMultiHitTargetTakesDamageOnlyFromTheHitThatCompletesItsCount) {
  const std::vector<StageCase> cases = {
      {"distinct parts: a repeat does nothing, the second part breaks", 2, false, {0, 0, 1}, {false, false, true},
       30.0f, false, 1},
      {"repeat hits count on the same part, which stays hittable", 2, true, {0, 0}, {false, true}, 30.0f, true, 1},
      {"one hit to break: the first shot deals its damage", 1, false, {0}, {true}, 30.0f, true, 0},
      {"three hits, two parts: never breaks", 3, false, {0, 1, 1, 0}, {false, false, false, false}, 50.0f, false, 2},
  };
  for (const StageCase& c : cases) {
    // The effects pile up in the fixture, and without this the fires of one case would be counted
    // in the next.
    effects.clear();
    const int id = Place(TargetKind::TargetDrum2Kill);
    auto* drum = As<MultiHitDrumTargetEntity>(id);
    ASSERT_NE(drum, nullptr) << c.name;
    // The stage settings are written after the show, so each case sets both, even when the pool
    // hands back a drum that an earlier case changed.
    drum->m_HitsToBreak = c.hitsToBreak;
    drum->m_CountRepeatHits = c.countRepeatHits;
    const std::vector<TargetBodyPart*> parts = drum->GetHitBodies();
    ASSERT_EQ(parts.size(), 2u) << c.name;
    for (std::size_t shot = 0; shot < c.shots.size(); ++shot) {
      EXPECT_EQ(drum->AcceptsHitBody(parts[static_cast<std::size_t>(c.shots[shot])]), c.accepted[shot])
          << c.name << ", shot " << shot;
      // The shot is delivered whatever the answer was, so the drum itself must drop the damage. In
      // the first case three shots of 20 would take 60 from a health of 50, but only the
      // completing one counts and 30 remains.
      drum->OnShotHit(20.0f, engine::RaycastHit{});
    }
    Frame();
    EXPECT_FLOAT_EQ(drum->GetHealth(), c.healthAfter) << c.name;
    EXPECT_EQ(ColliderOn(*parts[0]), c.firstPartColliderOn) << c.name;
    // Each counted hit that does not complete the count lights one fire. Three hits needed on two
    // parts give two fires and no break, while a drum that breaks at the first hit has none.
    EXPECT_EQ(EffectCount(EntityTypeId::HitFire), c.burningEffects) << c.name;
    EXPECT_TRUE(gone.empty()) << c.name << ": 20 damage never kills a 50 health drum";
    tracker->HideEntityById(id);
    Frame();
  }
}

TEST_F(DestructibleTargetTest, TheBreakingHitKillsOnceAndBlowsTheWreckApart) {
  const int id = Place(TargetKind::TargetDrum2Kill);
  auto* drum = As<MultiHitDrumTargetEntity>(id);
  ASSERT_NE(drum, nullptr);
  const std::vector<TargetBodyPart*> parts = drum->GetHitBodies();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_FALSE(drum->AcceptsHitBody(parts[0]));
  // The damage is twice the drum's health, so the drum survives only because the hit is not yet
  // complete.
  drum->OnShotHit(100.0f, engine::RaycastHit{});
  EXPECT_FALSE(drum->IsDead()) << "the first part only burns";
  EXPECT_TRUE(drum->AcceptsHitBody(parts[1]));
  drum->OnShotHit(100.0f, engine::RaycastHit{});
  // This shot meets a drum that is already dead. It must add neither a second entry to gone nor a
  // second explosion.
  drum->OnShotHit(100.0f, engine::RaycastHit{});
  EXPECT_TRUE(drum->IsDead());
  Frame();
  EXPECT_EQ(gone, std::vector<int>{id});
  EXPECT_EQ(EffectCount(EntityTypeId::Explosion), 1);
  // The pieces leave their resting state: physics moves them and gravity pulls them down.
  for (engine::Rigidbody* piece : drum->GetDebris().GetBodies()) {
    EXPECT_FALSE(piece->IsKinematic());
    EXPECT_TRUE(piece->GetUseGravity());
  }
  for (const engine::ObjectHandle& broken : drum->m_BrokenObjects) {
    EXPECT_TRUE(broken->IsActiveSelf());
  }
  for (const engine::ObjectHandle& intact : drum->m_IntactObjects) {
    EXPECT_FALSE(intact->IsActiveSelf());
  }
}

TEST_F(DestructibleTargetTest, ABlastHurtsAMultiHitTargetInFullOnlyWhileNoHitHasBeenCounted) {
  // The two rounds differ only in whether one hit was counted before the blast. Without a counted
  // hit the blast kills the drum, and with one it leaves the drum alive.
  for (const bool hitFirst : {false, true}) {
    gone.clear();
    const int drum = Place(TargetKind::TargetDrum2Kill);
    const int c4 = Place(TargetKind::TargetC4, glm::vec3(3.0f, 0.0f, 0.0f));
    auto* multi = As<MultiHitDrumTargetEntity>(drum);
    ASSERT_NE(multi, nullptr);
    if (hitFirst) {
      // The call is more than a check here: it counts the first hit, which is what the second
      // round needs.
      ASSERT_FALSE(multi->AcceptsHitBody(multi->GetHitBodies().front()));
    }
    // The bomb is killed by direct damage, and its blast reaches the drum 3 units away.
    Target(c4)->ApplyDamage(1000.0f);
    EXPECT_EQ(multi->IsDead(), !hitFirst) << (hitFirst ? "hit once" : "never hit");
    // The bomb mark is expected in both rounds, so the mark alone does not tell that a target
    // died.
    EXPECT_EQ(Contains(multi->GetKillKinds(), KillKind::Bomb), true);
    Frame();
    // Both targets are removed, so the second round starts without the drum and bomb of the first.
    tracker->HideAll();
    Frame();
  }
}

struct RangeCase {
  float distance;
  bool reached;
};

TEST_F(DestructibleTargetTest, ADrumBlastReachesTheTargetsWithinItsRangeAndNoFartherOnes) {
  const float range = RowOf(TargetKind::TargetDrum)->GetExplosionRange();
  // The distances in the table are chosen around a range of 10, so a changed row stops the test
  // here instead of giving confusing results below.
  ASSERT_FLOAT_EQ(range, 10.0f);
  const std::vector<RangeCase> cases = {{2.0f, true}, {9.9f, true}, {10.5f, false}, {40.0f, false}};
  const int drum = Place(TargetKind::TargetDrum);
  std::vector<int> soldiers;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Spread around the drum so no two soldiers stand together.
    const float angle = static_cast<float>(i) * 1.2f;
    // Cosine and sine give a direction of length one, so multiplying by the distance puts the
    // soldier exactly that far away. The second one, for example, stands 9.9 from the drum at an
    // angle of 1.2.
    soldiers.push_back(Place(TargetKind::Target1,
                             glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * cases[i].distance));
  }
  // Damage equal to the full health is enough to kill, so the drum goes off at once.
  Target(drum)->ApplyDamage(RowOf(TargetKind::TargetDrum)->GetHealth());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    TargetableEntity* soldier = Target(soldiers[i]);
    EXPECT_EQ(soldier->IsDead(), cases[i].reached) << "at " << cases[i].distance << " m";
    EXPECT_TRUE(Contains(soldier->GetKillKinds(), KillKind::Bomb))
        << "at " << cases[i].distance << ": a bombing marks every registered target, reached or not";
  }
  Frame();
  EXPECT_EQ(EffectCount(EntityTypeId::Explosion), 1);
}

TEST_F(DestructibleTargetTest, DrumsInEachOthersRangeGoOffInAChainThatEndsWithEveryDrumDeadOnce) {
  // 8 m apart with a 10 m range: each reaches its neighbours, and every one is reached back.
  std::vector<int> drums;
  for (int i = 0; i < 6; ++i) {
    drums.push_back(Place(TargetKind::TargetDrum, glm::vec3(8.0f * static_cast<float>(i), 0.0f, 0.0f)));
  }
  // The row ends at 40 and this drum stands at 70. The gap of 30 is three times the range, so the
  // chain cannot jump it.
  const int farDrum = Place(TargetKind::TargetDrum, glm::vec3(8.0f * 5.0f + 30.0f, 0.0f, 0.0f));
  // Only the first drum is damaged directly. The one at 8 is reached by its blast, the one at 16
  // by the next, and so on.
  Target(drums.front())->ApplyDamage(50.0f);
  Frame();
  // The order in which the drums go is not part of the check, so both lists are sorted. A drum
  // that went twice would still show up as an extra id.
  std::vector<int> sortedGone = gone;
  std::sort(sortedGone.begin(), sortedGone.end());
  std::vector<int> sortedDrums = drums;
  std::sort(sortedDrums.begin(), sortedDrums.end());
  EXPECT_EQ(sortedGone, sortedDrums) << "every drum of the row goes once, the far one stays";
  EXPECT_FALSE(Target(farDrum)->IsDead());
  EXPECT_EQ(EffectCount(EntityTypeId::Explosion), 6);
  EXPECT_EQ(killReports.size(), 0u) << "drums are no pass targets";
}

TEST_F(DestructibleTargetTest, AHiddenWreckShowsAgainIntactWithItsPiecesAtRest) {
  const int id = Place(TargetKind::TargetDrum, glm::vec3(5.0f, 0.0f, 5.0f));
  auto* drum = As<DrumTargetEntity>(id);
  ASSERT_NE(drum, nullptr);
  // The local positions are noted before any damage, for comparison after the drum has been pooled
  // and shown again.
  std::vector<glm::vec3> rest;
  for (engine::Rigidbody* piece : drum->GetDebris().GetBodies()) {
    rest.push_back(piece->GetGameObject().GetTransform().GetLocalPosition());
  }
  ASSERT_EQ(rest.size(), 4u);
  drum->ApplyDamage(50.0f);
  EXPECT_FALSE(drum->m_IntactModel->IsActiveSelf());
  EXPECT_TRUE(drum->m_BrokenModel->IsActiveSelf());
  for (engine::Rigidbody* piece : drum->GetDebris().GetBodies()) {
    // The pieces are moved by hand, so the test does not depend on where physics would throw them.
    piece->GetGameObject().GetTransform().SetLocalPosition(glm::vec3(30.0f, -2.0f, 7.0f));
  }
  Frame();
  tracker->HideEntityById(id);
  Frame();
  const int again = Place(TargetKind::TargetDrum, glm::vec3(5.0f, 0.0f, 5.0f));
  auto* shown = As<DrumTargetEntity>(again);
  // The rest of the test has meaning only if the very same object comes back, since a new drum
  // would be intact anyway.
  ASSERT_EQ(shown, drum) << "the pooled drum is shown again";
  EXPECT_TRUE(shown->m_IntactModel->IsActiveSelf());
  EXPECT_FALSE(shown->m_BrokenModel->IsActiveSelf());
  EXPECT_FLOAT_EQ(shown->GetHealth(), 50.0f);
  const std::vector<engine::Rigidbody*> pieces = shown->GetDebris().GetBodies();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->GetGameObject().GetTransform().GetLocalPosition(), rest[i]);
    EXPECT_TRUE(pieces[i]->IsKinematic());
    EXPECT_FALSE(pieces[i]->GetUseGravity());
  }
}

TEST_F(DestructibleTargetTest, AMultiHitTargetShownAgainHasEveryPartHittableAndNoCountedHit) {
  const int id = Place(TargetKind::TargetDrum2Kill);
  auto* drum = As<MultiHitDrumTargetEntity>(id);
  ASSERT_NE(drum, nullptr);
  // These pointers are used again after the second show, which works because the pool returns the
  // same drum.
  const std::vector<TargetBodyPart*> parts = drum->GetHitBodies();
  // Both parts are hit and the drum is then killed, so counted hits, a switched-off part and the
  // death all have to be undone by the next show.
  drum->AcceptsHitBody(parts[0]);
  drum->AcceptsHitBody(parts[1]);
  drum->ApplyDamage(50.0f);
  ASSERT_TRUE(drum->IsDead());
  EXPECT_FALSE(parts[0]->GetGameObject().IsActiveInHierarchy());
  Frame();
  tracker->HideEntityById(id);
  Frame();
  ASSERT_EQ(As<MultiHitDrumTargetEntity>(Place(TargetKind::TargetDrum2Kill)), drum);
  EXPECT_TRUE(drum->GetCountedHits().empty());
  for (TargetBodyPart* part : parts) {
    EXPECT_TRUE(part->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(ColliderOn(*part));
  }
}

TEST_F(DestructibleTargetTest, HitTipsShowOverEachPartGoOffWithAKnockedOutPartAndAllGoAtTheDeath) {
  const int id = Place(TargetKind::TargetDrum2Kill);
  auto* drum = As<MultiHitDrumTargetEntity>(id);
  ASSERT_NE(drum, nullptr);
  // Clears what placing the drum may have recorded, so the lists hold only the calls made from
  // here on.
  indicator.shown.clear();
  indicator.hidden.clear();
  blastModule->ShowTargetHitTips();
  const std::vector<TargetBodyPart*> parts = drum->GetHitBodies();
  EXPECT_EQ(indicator.shown, (std::vector<engine::ObjectHandle>{parts[0]->m_HitTipAnchor, parts[1]->m_HitTipAnchor}));
  EXPECT_EQ(indicator.human, (std::vector<bool>{false, false}));
  drum->AcceptsHitBody(parts[1]);
  EXPECT_EQ(indicator.hidden, std::vector<engine::ObjectHandle>{parts[1]->m_HitTipAnchor});
  drum->AcceptsHitBody(parts[0]);
  drum->ApplyDamage(50.0f);
  // The first hit hides one tip and the death hides both, which makes three. The tip of the part
  // hit first is therefore hidden twice.
  EXPECT_EQ(indicator.hidden.size(), 3u) << "the death hides every tip of the target";
  EXPECT_TRUE(Contains(indicator.hidden, parts[0]->m_HitTipAnchor));
}

TEST_F(DestructibleTargetTest, TheC4GoesOffHurtsItsSurroundingsAndAsksToBeHidden) {
  const int c4 = Place(TargetKind::TargetC4);
  // The soldiers stand at 14 and 16, so the blast has to end between those two distances.
  const int nearSoldier = Place(TargetKind::Target2, glm::vec3(0.0f, 0.0f, 14.0f));
  const int farSoldier = Place(TargetKind::Target2, glm::vec3(0.0f, 0.0f, 16.0f));
  // The shots of 49 and 1 add up to a health of 50, so the bomb must hold at the first and go off
  // at the second.
  Target(c4)->OnShotHit(49.0f, engine::RaycastHit{});
  EXPECT_FALSE(Target(c4)->IsDead()) << "the row's health decides";
  Target(c4)->OnShotHit(1.0f, engine::RaycastHit{});
  Frame();
  EXPECT_TRUE(Target(nearSoldier)->IsDead());
  EXPECT_FALSE(Target(farSoldier)->IsDead());
  // The fixture only records the request, and the test checks that exactly one was sent, for the
  // bomb itself.
  EXPECT_EQ(hideRequests, std::vector<int>{c4});
  EXPECT_EQ(EffectCount(EntityTypeId::Explosion_C4), 1);
}

TEST_F(DestructibleTargetTest, TheCoinBoxPaysOnceAtItsDeathAndNeverWhenHiddenUnopened) {
  // The capture opens before the box exists, so it also sees the error logged when the coins are
  // paid.
  sniper::test::LogCapture log;
  const int id = Place(TargetKind::TargetCoinBox, glm::vec3(1.0f, 0.0f, 2.0f));
  auto* box = As<CoinBoxTargetEntity>(id);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->IsOpened());
  EXPECT_FALSE(box->AcceptsHitBody(nullptr)) << "a shot on the box is no destroying hit";
  // The amount is set by hand so that the payment can be compared with a known number.
  box->Coins = 150.0f;
  box->ApplyDamage(29.0f);
  Frame();
  EXPECT_TRUE(coinFlights.empty());
  // 29 and 1 use up the health of 30. The further damage and the explosion hit an opened box and
  // must not pay again.
  box->ApplyDamage(1.0f);
  box->ApplyDamage(30.0f);
  box->OnExplosionHit(100.0f, glm::vec3(0.0f));
  Frame();
  EXPECT_TRUE(box->IsOpened());
  EXPECT_TRUE(box->m_OpenEffect->IsActiveSelf());
  ASSERT_EQ(coinFlights.size(), 1u);
  EXPECT_DOUBLE_EQ(coinFlights[0].coins, 150.0);
  // The coins start from a point on the screen, so its depth has to be zero.
  EXPECT_EQ(coinFlights[0].screenPosition.z, 0.0f);
  EXPECT_EQ(refreshes, std::vector<bool>{true});
  EXPECT_EQ(gone, std::vector<int>{id}) << "the box goes like any target";
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "no progress store"), 1) << "this world keeps no progress";
  tracker->HideEntityById(id);
  Frame();
  // Hiding switches the open effect off, so a reused box does not start with it on.
  EXPECT_FALSE(box->m_OpenEffect->IsActiveSelf());

  // This box is hidden without being destroyed, so the number of coin flights stays at one.
  const int unopened = Place(TargetKind::TargetCoinBox);
  ASSERT_NE(Target(unopened), nullptr);
  EXPECT_FALSE(As<CoinBoxTargetEntity>(unopened)->IsOpened());
  tracker->HideEntityById(unopened);
  Frame();
  EXPECT_EQ(coinFlights.size(), 1u);
}

TEST_F(DestructibleTargetTest, TheCoinRewardIsOneOrTwoTimesThePerTargetRewardNeverThree) {
  for (const double perTarget : {0.0, 40.0, 12.5}) {
    std::set<float> seen;
    // The seeds are fixed, so each run draws the same rewards. With 200 of them both multiples
    // turn up.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      engine::Random random(seed);
      seen.insert(CoinBoxTargetEntity::DrawReward(perTarget, random));
    }
    std::set<float> allowed{static_cast<float>(perTarget), static_cast<float>(2.0 * perTarget)};
    // Comparing whole sets checks two things: no other value appears, and each allowed one does.
    // For 40 these are 40 and 80; for 0 both are 0 and the set has one entry.
    EXPECT_EQ(seen, allowed) << perTarget;
  }
}

TEST_F(DestructibleTargetTest, TheCargoDropsAtItsDeathAndCrushesAHumanItLandsOnOnce) {
  data::TargetRow row;
  framework::DataRowError error;
  // The row is parsed from tab-separated text, so the test does not depend on a cargo row in the
  // data tables.
  ASSERT_TRUE(row.ParseDataRow("cargo\t8\tT\tTargetCargo\t1008\t400.0\t150.0\t0\t0.0\t0.0\tFALSE\tFALSE\tFALSE\tx\t8\t0",
                               {}, error));
  const data::TargetInfo info(row);
  const int cargoId = Place(TargetKind::TargetCargo, glm::vec3(0.0f), &info);
  auto* cargo = As<CargoTargetEntity>(cargoId);
  ASSERT_NE(cargo, nullptr);
  // While the load hangs, only the hang collider is on and physics does not move the body. The
  // death swaps the colliders and frees the body.
  EXPECT_TRUE(cargo->m_HangCollider->IsEnabled());
  EXPECT_FALSE(cargo->m_CargoCollider->IsEnabled());
  EXPECT_TRUE(cargo->m_CargoBody->IsKinematic());

  const int soldierId = Place(TargetKind::Target1, glm::vec3(0.0f, 0.0f, 0.5f));
  const int hostageId = Place(TargetKind::TargetHostage, glm::vec3(0.0f, 0.0f, 1.0f));
  auto* freight = cargo->m_CargoTransform->GetComponent<FreightHitBody>();
  ASSERT_NE(freight, nullptr);
  engine::Collision touch;
  // The collision names the soldier's body, a child of the target's object, so the freight has to
  // find the target from a child.
  touch.gameObject = Target(soldierId)->GetGameObject()->GetTransform().Find(TargetEntityAssetLoader::kBodyName)
                         ->GetGameObject().GetHandle();
  // The contact is reported by a direct call, so no physics step is needed for the load to meet
  // the soldier.
  freight->OnCollisionEnter(touch);
  EXPECT_FALSE(Target(soldierId)->IsDead()) << "a hanging load crushes nobody";

  cargo->ApplyDamage(400.0f);
  EXPECT_FALSE(cargo->m_HangCollider->IsEnabled());
  EXPECT_TRUE(cargo->m_CargoCollider->IsEnabled());
  EXPECT_FALSE(cargo->m_CargoBody->IsKinematic());
  EXPECT_TRUE(cargo->m_CargoBody->GetUseGravity());

  freight->OnCollisionEnter(touch);
  freight->OnCollisionEnter(touch);
  // A collision without an object must be passed over without harm.
  freight->OnCollisionEnter(engine::Collision{});
  Frame();
  EXPECT_TRUE(Target(soldierId)->IsDead());
  EXPECT_TRUE(Contains(Target(soldierId)->GetKillKinds(), KillKind::InterActiveKill));
  EXPECT_EQ(std::count(gone.begin(), gone.end(), soldierId), 1) << "the second touch meets a dead target";
  EXPECT_FALSE(Target(hostageId)->IsDead()) << "the hostage was never touched";
}

}  // namespace
}  // namespace sniper::targets::test
