/*
 * Checks which phase follows which, for each way resources reach the game and for the round trip
 * between menu and level. The tests on PhaseFixture report outcomes by hand, through the phases'
 * Report methods or level events, while the updatable ones let scripted web replies and local
 * files decide. Values pass between phases as procedure data under PhaseKeys, and the receiver is
 * expected to remove what it reads. Several checks also separate changes that happen at once from
 * those that wait for the next update.
 */
#include <string>
#include <vector>

#include "core/events/LevelFlowEvents.h"
#include "procedures/GunResourceCheckPhase.h"
#include "procedures/GunResourceUpdatePhase.h"
#include "procedures/LaunchPhase.h"
#include "procedures/LevelPhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "procedures/ResourceCheckPhase.h"
#include "procedures/ResourceInitPhase.h"
#include "procedures/ResourceUpdatePhase.h"
#include "procedures/SceneLoadingPhase.h"
#include "procedures/VersionCheckPhase.h"
#include "procedures/VersionUpdatePhase.h"
#include "tests/procedures/UpdatableFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {
namespace {

using core::LevelState;
using core::ResourceMode;

class PhaseGraphTest : public PhaseFixture {
 protected:
  // Dereferences the lookup without a check, so it may be used only after the phases have been
  // added.
  template <typename T>
  T& Phase() {
    return *m_Procedures.GetProcedure<T>();
  }
  // Queues the event; handlers see it at the next m_Bus.Update. The first argument is null, so a
  // handler gets nothing to work with but the two states.
  void FireLevelState(LevelState from, LevelState to) {
    m_Bus.Fire(this, core::LevelStateChangedEventArgs::Create(nullptr, from, to));
  }
};

TEST_F(PhaseGraphTest, LaunchRoutesByResourceModeOnItsFirstUpdate) {
  struct Case {
    std::optional<ResourceMode> mode;
    const char* next;
  };
  // An empty override differs from Unspecified: Unspecified takes the updatable road, while
  // nullopt falls back on the build record and ends in ResourceInitPhase like Package.
  const Case cases[] = {{ResourceMode::Editor, "PreloadPhase"},
                        {ResourceMode::Package, "ResourceInitPhase"},
                        {ResourceMode::Updatable, "VersionCheckPhase"},
                        {ResourceMode::Unspecified, "VersionCheckPhase"},
                        {std::nullopt, "ResourceInitPhase"}};  // the shipped build record: a player's package
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    // Every case gets its own manager, because the launch phase runs once per manager and its
    // choice is what is tested.
    framework::ProcedureManager procedures;
    m_Startup.SetResourceModeOverride(c.mode);
    AddAllPhases(procedures);
    StartProcedures(procedures);
    EXPECT_TRUE(procedures.IsCurrent<LaunchPhase>());
    EXPECT_TRUE(procedures.GetProcedure<LaunchPhase>()->IsReady());
    procedures.Update(1.0f / 64.0f, 1.0f / 64.0f);
    ASSERT_NE(procedures.GetCurrentProcedure(), nullptr);
    EXPECT_STREQ(procedures.GetCurrentProcedure()->Name(), c.next);
  }
}

TEST_F(PhaseGraphTest, EditorModeSetsNoVariantPackageModeDoes) {
  Start(ResourceMode::Editor);
  EXPECT_TRUE(m_Base.IsEditorResourceMode());
  EXPECT_EQ(Phase<LaunchPhase>().GetAppliedResourceVariant(), "");
  // Stopped before a second manager runs launch on the same m_Base, whose editor flag that second
  // launch must turn off again.
  m_Procedures.Shutdown();

  framework::ProcedureManager other;
  m_Startup.SetResourceModeOverride(ResourceMode::Package);
  AddAllPhases(other);
  StartProcedures(other);
  EXPECT_FALSE(m_Base.IsEditorResourceMode());
  EXPECT_EQ(other.GetProcedure<LaunchPhase>()->GetAppliedResourceVariant(), LaunchPhase::kResourceVariant);
}

// The updatable road with the resource component and the web answering from scripted servers.
class PhaseGraphUpdatableTest : public UpdatableFixture {};

// Takes the longest road, from the version description over a new version list to one downloaded
// table. The replies are scripted before Start; each RunUntil then waits for the next phase, and
// the checks after it read what that phase was handed.
TEST_F(PhaseGraphUpdatableTest, UpdatableRoadThroughVersionAndResourcePhases) {
  sniper::test::LogCapture log;
  const std::string table = "#table\n1\tone\n";
  const std::string list = VersionListJson(3, {EntryFor("tables/one.txt", table)});
  // Length and hash are taken from the very text the server will send, so the downloaded list
  // agrees with the description that announces it.
  const std::int32_t size = static_cast<std::int32_t>(list.size());
  const std::int32_t hash = framework::HashCodeOf(list);
  // The same list stands for the plain and the packed form, hence size and hash appear twice here
  // and in the ListFigures check below. Its number 3 matches the newest resource number. Doubled
  // braces in the format text come out as single ones.
  WebAgent().SetReply(
      "http://127.0.0.1:8080/version/generic.json",
      framework::WebReply{true,
                          fmt::format(R"({{"DownloadBaseAddress":"{}","NewestResourceNumber":3,)"
                                      R"("ListLength":{},"ListHash":{},"PackedListLength":{},)"
                                      R"("PackedListHash":{}}})",
                                      kPrefix, size, hash, size, hash),
                          {}});
  ServeResource(framework::ResourceUpdater::kVersionListFileName, list);
  ServeResource("tables/one.txt", table);
  Start(ResourceMode::Updatable);
  // The first frame leaves launch; the second must not leave the version check, since the web
  // reply has not been handled yet.
  Frame();
  ASSERT_EQ(Current(), "VersionCheckPhase");
  Frame();
  EXPECT_EQ(Current(), "VersionCheckPhase") << "waits for the version description";

  ASSERT_TRUE(RunUntil([&] { return Current() == "VersionUpdatePhase"; }));
  EXPECT_EQ(Phase<VersionUpdatePhase>().GetListFigures(),
            (VersionUpdatePhase::ListFigures{size, hash, size, hash}));
  EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kVersionListLength)) << "removed when read";

  ASSERT_TRUE(RunUntil([&] { return Current() == "ResourceUpdatePhase"; }));
  EXPECT_EQ(Phase<ResourceUpdatePhase>().GetUpdateCount(), 1);
  // One file of 13 bytes is listed, so the count is 1 and the total is 13.
  EXPECT_EQ(Phase<ResourceUpdatePhase>().GetTotalCompressedLength(), static_cast<std::int64_t>(table.size()));
  EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kUpdateResourceCount));
  // Counted before preload begins, so that just the road up to this point is judged.
  EXPECT_EQ(log.ErrorCount(), 0);
  ASSERT_TRUE(RunUntil([&] { return Current() == "PreloadPhase"; }));
  EXPECT_TRUE(std::filesystem::exists(m_ResourceDir.Path() / "tables/one.txt"));
}

// The local list already has number 2, the newest one announced, so no list is downloaded; it has
// no entries, so there is nothing to update. Both update phases are therefore skipped.
TEST_F(PhaseGraphUpdatableTest, CurrentVersionListAndNothingToUpdateGoStraightToPreload) {
  WriteLocal(framework::ResourceUpdater::kVersionListFileName, VersionListJson(2, {}));
  WebAgent().SetReply(
      "http://127.0.0.1:8080/version/generic.json",
      framework::WebReply{true, R"({"DownloadBaseAddress":"http://u.test","NewestResourceNumber":2})", {}});
  Start(ResourceMode::Updatable);
  std::vector<std::string> visited;
  // The condition doubles as a recorder: a phase is noted only when it differs from the last one
  // noted, so one that lasts many frames appears once in the list.
  ASSERT_TRUE(RunUntil([&] {
    if (visited.empty() || visited.back() != Current()) {
      visited.push_back(Current());
    }
    return Current() == "PreloadPhase";
  }));
  EXPECT_EQ(visited, (std::vector<std::string>{"LaunchPhase", "VersionCheckPhase", "ResourceCheckPhase",
                                               "PreloadPhase"}));
}

TEST_F(PhaseGraphTest, PackageRoadThroughResourceInit) {
  Start(ResourceMode::Package);
  Step();
  ASSERT_EQ(Current(), "ResourceInitPhase");
  // A second step without a report shows that the phase waits; elapsed frames alone do not move it
  // on.
  Step();
  EXPECT_EQ(Current(), "ResourceInitPhase");
  Phase<ResourceInitPhase>().ReportResourceInitComplete();
  Step();
  EXPECT_EQ(Current(), "PreloadPhase");
}

TEST_F(PhaseGraphTest, MenuToLevelRestartAndBackWithNextLevel) {
  Start(ResourceMode::Editor);
  // One step leads from launch to preload, the next from preload to the menu.
  Step();
  Step();
  ASSERT_EQ(Current(), "MenuPhase");
  EXPECT_FALSE(Phase<MenuPhase>().IsAutoStartNextLevel());

  Phase<MenuPhase>().ReportLevelStartRequested(7);
  EXPECT_EQ(Current(), "MenuPhase") << "the change waits for the next update";
  Step();
  ASSERT_EQ(Current(), "SceneLoadingPhase");
  EXPECT_EQ(Phase<SceneLoadingPhase>().GetSceneId(), 7);
  EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kNextSceneId));
  Phase<SceneLoadingPhase>().ReportSceneLoaded();
  Step();
  ASSERT_EQ(Current(), "LevelPhase");
  EXPECT_EQ(Phase<LevelPhase>().GetEnterCount(), 1);

  // A restart re-enters the level phase inside the event's dispatch, not through scene loading.
  FireLevelState(LevelState::Normal, LevelState::ReStart);
  // Only the bus is updated, not the procedures, so the second entry counted below can have come
  // from nowhere but the event's handler.
  m_Bus.Update();
  EXPECT_EQ(Current(), "LevelPhase");
  EXPECT_EQ(Phase<LevelPhase>().GetEnterCount(), 2);
  EXPECT_EQ(m_Bus.Count(core::LevelStateChangedEventArgs::EventId()), 1) << "subscribed once after re-entry";

  // FireNow calls the handlers immediately, so the level phase knows that the next level is wanted
  // before the queued exit event reaches it.
  m_Bus.FireNow(this, core::NextLevelRequestEventArgs::Create(true));
  FireLevelState(LevelState::Gameover, LevelState::Exit);
  // Again without a procedure update: the exit is noted here, and the Step below carries it out.
  m_Bus.Update();
  EXPECT_EQ(Current(), "LevelPhase") << "exit changes on the next update";
  Step();
  ASSERT_EQ(Current(), "MenuPhase");
  EXPECT_TRUE(Phase<MenuPhase>().IsAutoStartNextLevel());
  EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kAutoStartNextLevel));
  EXPECT_EQ(m_Bus.Count(core::LevelStateChangedEventArgs::EventId()), 0) << "the level phase unsubscribed";

  // A level-state event now reaches nobody and changes nothing.
  FireLevelState(LevelState::None, LevelState::ReStart);
  Step();
  EXPECT_EQ(Current(), "MenuPhase");
}

// A request leaves the menu only in Updatable mode, where it returns true and the ready callback
// stays silent. In the other modes it returns false and calls the callback once, before returning.
TEST_F(PhaseGraphTest, GunResourcesOnlyWithUpdatableResources) {
  struct Case {
    ResourceMode mode;
    bool changes;
  };
  const Case cases[] = {{ResourceMode::Editor, false},
                        {ResourceMode::Package, false},
                        {ResourceMode::Unspecified, false},
                        {ResourceMode::Updatable, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(core::ToString(c.mode));
    framework::ProcedureManager procedures;
    m_Startup.SetResourceModeOverride(c.mode);
    AddAllPhases(procedures);
    StartProcedures(procedures);
    // Lets launch run and apply the mode; the next change jumps straight to the menu, past the
    // phases in between.
    procedures.Update(0.0f, 0.0f);
    MenuPhase* menu = procedures.GetProcedure<MenuPhase>();
    procedures.ChangeState<MenuPhase>();
    int readyCalls = 0;
    menu->SetOnGunResourcesReady([&] { ++readyCalls; });
    EXPECT_EQ(menu->RequestGunResources(), c.changes);
    EXPECT_EQ(procedures.IsCurrent<GunResourceCheckPhase>(), c.changes) << "the change happens at once";
    EXPECT_EQ(readyCalls, c.changes ? 0 : 1);
    // Ends the phases while readyCalls, which the callback holds by reference, still exists, and
    // before the next case uses the same components.
    procedures.Shutdown();
  }
}

// Sends the menu to the gun resource check three times: with nothing to fetch, with a download
// that fails, and with one that succeeds. Each round ends in the menu, but by a different way.
TEST_F(PhaseGraphUpdatableTest, GunResourceCheckAndUpdate) {
  sniper::test::LogCapture log;
  // The gun file is listed as optional and is not on disk. The first request still finds nothing
  // to do, because an optional entry counts only after AddExtendUpdateName has named it.
  WriteLocal(framework::ResourceUpdater::kVersionListFileName,
             VersionListJson(1, {EntryFor("guns/Gun2.json", "two", /*optional=*/true)}));
  Updater().SetUpdatePrefixUri(kPrefix);
  Start(ResourceMode::Updatable);
  m_Procedures.ChangeState<MenuPhase>();

  // Nothing to fetch: back to the menu.
  ASSERT_TRUE(Phase<MenuPhase>().RequestGunResources());
  ASSERT_TRUE(RunUntil([&] { return Current() == "MenuPhase"; }));

  // The download fails (no server answers); the player stops the update.
  Updater().AddExtendUpdateName("guns/Gun2.json");
  ASSERT_TRUE(Phase<MenuPhase>().RequestGunResources());
  // The phase does not change when the download fails, so the test waits for the two logged errors
  // instead of a new phase name.
  ASSERT_TRUE(RunUntil([&] { return log.ErrorCount() == 2; }));
  EXPECT_EQ(Current(), "GunResourceUpdatePhase") << "a failure waits for the player";
  m_Nodes.SetBool(PhaseKeys::kGunUpdateCancelled, true);
  Frame();
  EXPECT_EQ(Current(), "MenuPhase");
  // Cleared so that the next round is not taken for a cancelled one.
  m_Nodes.SetBool(PhaseKeys::kGunUpdateCancelled, false);

  // A finished download.
  ServeResource("guns/Gun2.json", "two");
  // The name added for the failed round still applies; the server's answer is the one thing that
  // has changed.
  ASSERT_TRUE(Phase<MenuPhase>().RequestGunResources());
  ASSERT_TRUE(RunUntil([&] { return Current() == "GunResourceUpdatePhase"; }));
  ASSERT_TRUE(RunUntil([&] { return Current() == "MenuPhase"; }));
  EXPECT_TRUE(std::filesystem::exists(m_ResourceDir.Path() / "guns/Gun2.json"));
}

// Uses the mode in which the menu would accept the request, so the refusal can only be due to
// launch being the current phase. Each of the two calls logs one error, and no scene id is left
// behind for a later phase.
TEST_F(PhaseGraphTest, MenuRequestsOutsideTheMenuAreRefused) {
  sniper::test::LogCapture log;
  Start(ResourceMode::Updatable);
  EXPECT_FALSE(Phase<MenuPhase>().RequestGunResources());
  Phase<MenuPhase>().ReportLevelStartRequested(3);
  EXPECT_EQ(Current(), "LaunchPhase");
  EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kNextSceneId));
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(PhaseGraphTest, LaunchIsNeverEnteredAgain) {
  Start(ResourceMode::Editor);
  // Checked after every step, so launch must be gone after the first one and must not return once
  // the menu is reached.
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    EXPECT_NE(Current(), "LaunchPhase");
  }
}

}  // namespace
}  // namespace sniper::procedures::test
