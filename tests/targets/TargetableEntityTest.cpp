/*
 * Checks the life of a target from show to hide: damage, death, the one-time reports, hit tips,
 * body parts, colliders and outlines. Damage changes the health at once, and a lethal hit queues
 * events that reach the fixture's lists only after Frame. Death and hiding are separate steps: a
 * dead target stays reachable by its id until the tracker hides it, and then its instance can
 * serve a later show. Most tests use Target1, which has 100 health.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/events/EntityEvents.h"
#include "engine/physics/Collider.h"
#include "targets/BodyColliderScript.h"
#include "targets/IOutlineTarget.h"
#include "targets/TargetBodyPart.h"
#include "targets/human/HumanTargetEntity.h"
#include "tests/support/LogCapture.h"
#include "tests/targets/TargetFixture.h"

namespace sniper::targets::test {
namespace {

using core::KillKind;
using core::TargetKind;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TargetableEntityTest : public TargetFixture {};

TEST_F(TargetableEntityTest, EveryTargetRowOfTheContentShowsAsAPlainTargetWithItsRowsHealth) {
  for (const auto& kind : core::AllTargetKinds()) {
    const data::TargetInfo* row = targetModule.GetTargetInfo(static_cast<std::int32_t>(kind.value));
    // A kind may lack a row in the content, and such a kind is skipped.
    if (row == nullptr) {
      continue;
    }
    const int id = ShowTarget(kind.value);
    ASSERT_NE(id, 0) << kind.name;
    const std::string& asset = registry.GetEntityData(row->GetEntityId())->GetAssetName();
    // These assets are built with more specific classes, so only the health rule common to all
    // targets is checked and the checks for plain targets are skipped.
    if (loader.IsDestructibleTargetAsset(asset) || loader.IsHumanTargetAsset(asset) ||
        loader.IsHostageTargetAsset(asset) || loader.IsVehicleTargetAsset(asset)) {
      // Built with its own class (DestructibleTargetTest, TerroristTargetTest, HostageTargetTest,
      // UavTargetTest, VehicleTargetTest).
      EXPECT_FLOAT_EQ(Target(id)->GetHealth(), row->GetHealth()) << kind.name;
      continue;
    }
    auto* plain = dynamic_cast<PlainTargetEntity*>(Target(id));
    ASSERT_NE(plain, nullptr) << kind.name;
    EXPECT_FLOAT_EQ(plain->GetHealth(), row->GetHealth()) << kind.name;
    EXPECT_EQ(plain->GetBodyParts().size(), 2u) << kind.name;
    EXPECT_NE(plain->GetHeadPart(), nullptr) << kind.name;
    EXPECT_TRUE(targetModule.IsRegistered(id)) << kind.name;
  }
  // Counts the assets the loader knows, not the rows visited above, so adding or dropping a target
  // asset changes this number.
  EXPECT_EQ(loader.PlainTargetAssetCount() + loader.DestructibleTargetAssetCount() +
                loader.HumanTargetAssetCount() + loader.HostageTargetAssetCount() +
                loader.VehicleTargetAssetCount(),
            22)
      << "one asset per target entity type (two kinds share the drone), and the player's helicopter";
}

struct KillKindCase {
  const char* name;
  std::vector<KillKind> added;
  std::vector<KillKind> reported;
};

// Normal fills an empty list at death. It is not removed when it was added explicitly next to
// another kind, as the last case shows.
TEST_F(TargetableEntityTest, KillKindsKeepInsertionOrderWithoutDuplicatesAndNormalOnlyWhenNothingElse) {
  const std::vector<KillKindCase> cases = {
      {"nothing added", {}, {KillKind::Normal}},
      {"a head hit", {KillKind::HeadKill}, {KillKind::HeadKill}},
      {"duplicates", {KillKind::Bomb, KillKind::HeadKill, KillKind::Bomb}, {KillKind::Bomb, KillKind::HeadKill}},
      {"normal from the level", {KillKind::DoubleKill, KillKind::Normal}, {KillKind::DoubleKill, KillKind::Normal}},
  };
  for (const KillKindCase& c : cases) {
    // The recorders belong to the fixture and collect across the loop, so each case empties them
    // to be able to expect exactly one report.
    killReports.clear();
    stats.reports.clear();
    const int id = ShowTarget(TargetKind::Target1);
    TargetableEntity* target = Target(id);
    ASSERT_NE(target, nullptr) << c.name;
    for (KillKind kind : c.added) {
      target->AddKillKind(kind);
    }
    target->ApplyDamage(1000.0f);
    // The list on the target is final as soon as the damage returns; the bus and the statistics
    // then have to carry the same one.
    EXPECT_EQ(target->GetKillKinds(), c.reported) << c.name;
    Frame();
    ASSERT_EQ(killReports.size(), 1u) << c.name;
    EXPECT_EQ(killReports[0], c.reported) << c.name;
    ASSERT_EQ(stats.reports.size(), 1u) << c.name;
    EXPECT_EQ(stats.reports[0].kind, TargetKind::Target1) << c.name;
    EXPECT_EQ(stats.reports[0].killKinds, c.reported) << c.name;
    tracker->HideEntityById(id);
  }
}

// The boundary counts as lethal: with 100 health, 99 is not enough and 100 is. After 99 has been
// taken, 1 remains, and a further hit of 1 kills.
TEST_F(TargetableEntityTest, LethalDamageIsDamageAtLeastTheHealth) {
  const int id = ShowTarget(TargetKind::Target1);
  TargetableEntity* target = Target(id);
  ASSERT_NE(target, nullptr);
  EXPECT_FALSE(target->IsLethalDamage(99.0f));
  EXPECT_TRUE(target->IsLethalDamage(100.0f));
  target->TakeDamage(99.0f);
  EXPECT_FALSE(target->IsDead());
  EXPECT_FLOAT_EQ(target->GetHealth(), 1.0f);
  target->Pause();
  target->TakeDamage(1.0f);
  EXPECT_TRUE(target->IsDead()) << "pause stops behaviour, not damage";
  EXPECT_FLOAT_EQ(target->GetHealth(), 0.0f);
}

TEST_F(TargetableEntityTest, DeathFiresOneTargetGoneAndTheLevelUnregistersTheTarget) {
  const int id = ShowTarget(TargetKind::Target1);
  // A second registered target shows that the gone event removes only the one that died.
  const int bystander = ShowTarget(TargetKind::Target2, glm::vec3(1.0f, 0.0f, 0.0f));
  TargetableEntity* target = Target(id);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(targetModule.IsRegistered(id));
  // Counted before the hit, because death hides one tip per anchor.
  const std::size_t anchors = target->GetHitTipAnchors().size();
  ASSERT_EQ(anchors, 1u);

  target->OnShotHit(150.0f, engine::RaycastHit{});
  EXPECT_TRUE(target->IsDead());
  EXPECT_TRUE(target->IsDeathReported());
  EXPECT_TRUE(gone.empty()) << "the event is queued, not delivered inside the damage step";
  EXPECT_EQ(indicator.hidden.size(), anchors) << "the hit tips go with the death report";
  Frame();
  EXPECT_EQ(gone, std::vector<int>{id});
  EXPECT_FALSE(targetModule.IsRegistered(id));
  EXPECT_TRUE(targetModule.IsRegistered(bystander));

  // A second lethal hit, a blast and a direct death call change nothing that was reported.
  target->OnShotHit(150.0f, engine::RaycastHit{});
  // Three different ways to die again. Events, kill reports and statistics all have to stay at
  // one, and the health stays at zero and does not go negative.
  target->OnExplosionHit(500.0f, glm::vec3(0.0f));
  target->Die();
  Frame();
  EXPECT_EQ(gone, std::vector<int>{id});
  EXPECT_EQ(killReports.size(), 1u);
  EXPECT_EQ(stats.reports.size(), 1u);
  EXPECT_EQ(stats.recorded, std::vector<TargetKind>{TargetKind::Target1});
  EXPECT_FLOAT_EQ(target->GetHealth(), 0.0f);
}

TEST_F(TargetableEntityTest, TheRegisteredTargetLeavesPlayWhenHidden) {
  const int id = ShowTarget(TargetKind::Target1);
  TargetableEntity* target = Target(id);
  ASSERT_NE(target, nullptr);
  // The check is taken while the target is shown and then used after hiding, just as the module
  // holds it.
  const framework::AliveCheck alive = target->GetAliveCheck();
  EXPECT_TRUE(alive());
  // Hiding without a death sends no gone event, so the module is not told and still has the
  // registration.
  tracker->HideEntityById(id);
  EXPECT_FALSE(alive());
  const int source = ShowTarget(TargetKind::TargetDrum);
  targetModule.RebuildTargetList();
  ASSERT_NE(Target(source), nullptr);
  // The damage is ten times the health of Target1, so a target that the blast reached would appear
  // in the gone list.
  targetModule.ApplyBlastDamage(*Target(source), -1.0f, 1000.0f);
  Frame();
  EXPECT_TRUE(gone.empty()) << "a hidden target is not reached through its stale registration";
}

// The row is a pass target, yet its icon column holds a single space, and that is enough to
// suppress the kill report. The gone event and the statistics are not affected.
TEST_F(TargetableEntityTest, APassTargetWithABlankIconDiesWithoutAKillReport) {
  data::TargetRow row;
  framework::DataRowError error;
  ASSERT_TRUE(row.ParseDataRow("blank\t1\tT\tTarget1\t1001\t100.0\t0.0\t0\t0.0\t0.0\tTRUE\tTRUE\tTRUE\t \t1\t1",
                               {}, error));
  const data::TargetInfo info(row);
  ASSERT_TRUE(info.IsPassTarget());
  const int id = ShowTarget(TargetKind::Target1, glm::vec3(0.0f), &info);
  ASSERT_NE(Target(id), nullptr);
  EXPECT_FALSE(Target(id)->ReportsKill());
  // The table's own row for the same kind does have an icon.
  EXPECT_TRUE(RowOf(TargetKind::Target1) != nullptr && !RowOf(TargetKind::Target1)->GetUIIcon().empty());
  Target(id)->ApplyDamage(100.0f);
  Frame();
  EXPECT_EQ(gone, std::vector<int>{id});
  EXPECT_TRUE(killReports.empty());
  EXPECT_EQ(stats.reports.size(), 1u) << "statistics are still recorded";
  // The show data was created with the address of the local row info, so the target is hidden
  // before that object goes out of scope. The fixture's own clean-up would come later.
  tracker->HideEntityById(id);
}

// The other reason for silence: the drum is no pass target. It still sends the gone event, so the
// level can unregister it.
TEST_F(TargetableEntityTest, ANonPassTargetReportsNoKillButStillGoes) {
  const int id = ShowTarget(TargetKind::TargetDrum);
  ASSERT_NE(Target(id), nullptr);
  EXPECT_FALSE(Target(id)->ReportsKill());
  Target(id)->ApplyDamage(50.0f);
  Frame();
  EXPECT_EQ(gone, std::vector<int>{id});
  EXPECT_TRUE(killReports.empty());
}

// The report is guarded to run once per life while the callbacks run on each Die, so a subscriber
// has to cope with repeated calls.
TEST_F(TargetableEntityTest, DiedSubscribersRunAfterTheReportOnEveryDieUntilHidden) {
  const int id = ShowTarget(TargetKind::Target1);
  TargetableEntity* target = Target(id);
  ASSERT_NE(target, nullptr);
  std::vector<int> calls;
  target->AddDiedCallback([&](TargetableEntity& t) {
    EXPECT_TRUE(t.IsDeathReported());
    calls.push_back(1);
  });
  target->AddDiedCallback([&](TargetableEntity&) { calls.push_back(2); });
  target->ApplyDamage(100.0f);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  target->Die();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2})) << "a second Die reports nothing but calls the subscribers";
  // Hiding ends the life: callbacks, kill kinds and death flags are cleared before the instance is
  // used again.
  tracker->HideEntityById(id);
  const int again = ShowTarget(TargetKind::Target1);
  ASSERT_EQ(Target(again), target) << "the pooled instance comes back";
  EXPECT_FALSE(target->IsDead());
  EXPECT_FALSE(target->IsDeathReported());
  EXPECT_TRUE(target->GetKillKinds().empty());
  target->ApplyDamage(100.0f);
  // Two callbacks ran twice in the first life, which makes four; the death in the second life adds
  // none.
  EXPECT_EQ(calls.size(), 4u) << "the subscribers of the previous life were dropped";
  Frame();
  EXPECT_EQ(gone, (std::vector<int>{id, again}));
}

// Comparisons with NaN are false, so health that became NaN would never test as used up. The value
// is refused before it reaches the health.
TEST_F(TargetableEntityTest, NonFiniteDamageIsIgnoredWithOneError) {
  const int id = ShowTarget(TargetKind::Target1);
  ASSERT_NE(Target(id), nullptr);
  // The capture starts after the show, so the count covers only the damage call.
  sniper::test::LogCapture log;
  Target(id)->TakeDamage(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_FLOAT_EQ(Target(id)->GetHealth(), 100.0f);
}

TEST_F(TargetableEntityTest, HitTipsShowAtEveryAnchorAndResetHidesThem) {
  // A plain human target: the soldiers show theirs only under the level's hit-tip flag.
  const int id = ShowTarget(TargetKind::TargetHostage);
  TargetableEntity* target = Target(id);
  ASSERT_NE(target, nullptr);
  // The module goes through its target list when it shows tips, so the list is rebuilt after the
  // show.
  targetModule.RebuildTargetList();
  targetModule.ShowTargetHitTips();
  ASSERT_EQ(indicator.shown.size(), 1u);
  EXPECT_EQ(indicator.shown[0], target->GetHitTipAnchors()[0]);
  EXPECT_EQ(indicator.human, std::vector<bool>{true});
  target->ResetHitTips();
  // Each anchor that was shown has to be hidden again, in the same order.
  EXPECT_EQ(indicator.hidden, indicator.shown);
}

TEST_F(TargetableEntityTest, TheHeadPartIsFoundFromItsCollider) {
  const int id = ShowTarget(TargetKind::TargetHostage);
  // The hostage's rig is a person's: a sphere head among the bones of its figure.
  auto* plain = dynamic_cast<HumanTargetEntity*>(Target(id));
  ASSERT_NE(plain, nullptr);
  TargetBodyPart* head = plain->GetHeadPart();
  ASSERT_NE(head, nullptr);
  engine::Collider* headCollider = head->m_HitCollider.Get();
  ASSERT_NE(headCollider, nullptr);
  EXPECT_NE(dynamic_cast<engine::SphereCollider*>(headCollider), nullptr);
  // From one collider three lookups have to agree: the owning target, the marker that says it is a
  // head, and the body part.
  EXPECT_EQ(TargetableEntity::FindByCollider(*headCollider), plain);
  const BodyColliderScript* marker = BodyColliderScript::Of(*headCollider);
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->IsHead());
  EXPECT_EQ(TargetBodyPart::Of(*headCollider), head);
  EXPECT_EQ(head->GetCollider(), headCollider);

  const int targetLayer = engine::Layers::NameToLayer("Target");
  for (TargetBodyPart* part : plain->GetBodyParts()) {
    engine::Collider* collider = part->m_HitCollider.Get();
    ASSERT_NE(collider, nullptr);
    // Shots find a part through its collider, so layer, tag and enabled state are checked for each
    // one, as is the way back to the owner.
    EXPECT_EQ(collider->GetLayer(), targetLayer);
    EXPECT_TRUE(collider->CompareTag("Target"));
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_EQ(TargetableEntity::FindByCollider(*collider), plain);
    if (part != head) {
      EXPECT_TRUE(dynamic_cast<engine::CapsuleCollider*>(collider) != nullptr ||
                  dynamic_cast<engine::BoxCollider*>(collider) != nullptr);
      EXPECT_FALSE(BodyColliderScript::Of(*collider)->IsHead());
    }
  }

  engine::GameObject& wall = scene.CreateObject("Wall");
  auto& wallCollider = wall.AddComponent<engine::BoxCollider>();
  // A collider that belongs to no target gives null, not an error.
  EXPECT_EQ(TargetableEntity::FindByCollider(wallCollider), nullptr);
  tracker->HideEntityById(id);
  EXPECT_EQ(TargetableEntity::FindByCollider(*headCollider), nullptr) << "a hidden target is no target";
}

// The entity does appear, but without target data it stays inert: one error is logged, and lethal
// damage leads neither to a report nor to an event.
TEST_F(TargetableEntityTest, AShowWithoutTargetShowDataIsRefusedAndTheTargetTakesNoDamage) {
  sniper::test::LogCapture log;
  const int id = tracker->ShowEntity<TargetableEntity>(1001, nullptr, core::EntityShowData::Create(glm::vec3(2.0f)));
  Frame();
  TargetableEntity* target = Target(id);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(target->GetShowData(), nullptr);
  target->ApplyDamage(100.0f);
  Frame();
  EXPECT_TRUE(gone.empty());
  EXPECT_FALSE(target->IsDeathReported());
}

// The base class cannot be created itself. The concrete class has to come from the asset, and when
// the asset names none the request fails and no entity is left behind.
TEST_F(TargetableEntityTest, ARequestForTheBaseClassWithAnAssetThatNamesNoClassFails) {
  sniper::test::LogCapture log;
  const int id = tracker->ShowEntity<TargetableEntity>(10001, nullptr, ShowDataFor(TargetKind::Target1));
  Frame();
  EXPECT_EQ(entities.GetEntity(id), nullptr);
  EXPECT_TRUE(log.Contains("abstract"));
}

// Writes its calls under its name into a log shared by all instances, so the order between
// outlines can be compared. The highlight is kept as state and not logged.
class FakeOutline final : public engine::Component, public IOutlineTarget {
 public:
  // The log is not owned and has to outlive the component.
  FakeOutline(std::vector<std::string>* log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
  void Setup(bool night, float delaySeconds) override {
    m_Log->push_back(m_Name + ".Setup(" + (night ? "night" : "day") + "," + std::to_string(delaySeconds) + ")");
  }
  void SetOutlineActive(bool active) override { m_Log->push_back(m_Name + (active ? ".On" : ".Off")); }
  void Refresh() override { m_Log->push_back(m_Name + ".Refresh"); }
  bool IsHighlighted() const override { return m_Highlighted; }
  void SetHighlighted(bool highlighted) override { m_Highlighted = highlighted; }

 private:
  std::vector<std::string>* m_Log;
  std::string m_Name;
  bool m_Highlighted = false;
};

TEST_F(TargetableEntityTest, OutlinesAreSetUpHiddenRefreshedAndHighlighted) {
  std::vector<std::string> log;
  // Wraps the usual plain target and adds two outlines, one on the root and one on its first
  // child, so there is a defined order to check.
  struct OutlinedLoader final : framework::IEntityAssetLoader {
    std::vector<std::string>* log = nullptr;
    framework::EntityAssetLoadResult Load(std::string_view path, engine::Scene& where,
                                          engine::Transform* parent) override {
      engine::GameObject& root = TargetEntityAssetLoader::BuildPlainTarget(
          where, parent, framework::EmptyEntityAssetLoader::StemOf(path), true);
      root.AddComponent<FakeOutline>(log, "a");
      root.GetTransform().GetChild(0).GetGameObject().AddComponent<FakeOutline>(log, "b");
      // Names the class to create, since the request itself asks only for the abstract base.
      return {&root, "PlainTargetEntity", ""};
    }
  } outlined;
  outlined.log = &log;
  // From here on the manager loads through a local object, so the test has to put the fixture's
  // loader back before it ends.
  entities.SetAssetLoader(&outlined);
  const int id = ShowTarget(TargetKind::Target3);
  TargetableEntity* target = Target(id);
  ASSERT_NE(target, nullptr);
  // The show's own frame already updates the new entity once.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Setup(day,0.000000)", "b.Setup(day,0.000000)", "b.Off", "a.Off",
                                           "a.Refresh", "b.Refresh"}));
  log.clear();
  entities.Update(0.016f, 0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Refresh", "b.Refresh"}));
  log.clear();
  target->SetOutlineVisible(true);
  EXPECT_EQ(log, (std::vector<std::string>{"b.On", "a.On"})) << "last to first";
  // Mode and visibility are independent: this sets the highlight on both outlines, and the
  // module's clear call below takes it off again.
  target->SetOutlineMode(true);
  const std::vector<IOutlineTarget*> outlines = target->GetOutlineTargets();
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_TRUE(outlines[0]->IsHighlighted() && outlines[1]->IsHighlighted());
  targetModule.RebuildTargetList();
  targetModule.ClearTargetOutlines();
  EXPECT_FALSE(outlines[0]->IsHighlighted() || outlines[1]->IsHighlighted());
  // The target goes first, while the log that its outlines write to still exists, and then the
  // manager gets back a loader that lives until its shutdown.
  tracker->HideEntityById(id);
  entities.SetAssetLoader(&loader);
}

}  // namespace
}  // namespace sniper::targets::test
