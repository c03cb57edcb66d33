/*
 * Tests the resource update road from the list check to the stored download. Plain tests cover the
 * progress tracker; fixture tests write a version list and local files, script the replies for the
 * downloads and run frames until the wanted phase is current. ResourceUpdatePhaseTest takes the
 * general road from the check to preload, and GunResourcePhaseTest builds on it for optional gun
 * packs requested from the menu. The version list has to be on disk and the replies set before the
 * check runs, because the check compares the local files with that list.
 */
#include <gtest/gtest.h>

#include <string>

#include "procedures/GunResourceCheckPhase.h"
#include "procedures/GunResourceUpdatePhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "procedures/ResourceCheckPhase.h"
#include "procedures/ResourceProgressTracker.h"
#include "procedures/ResourceUpdatePhase.h"
#include "core/startup/ResourcePackUpdater.h"
#include "core/startup/UpdateDialogParams.h"
#include "framework/resource/AssetPath.h"
#include "guns/GunShowcaseComponent.h"
#include "tests/procedures/UpdatableFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {
namespace {

using core::UpdateDialogMode;
// Dialog parameters hold the mode as a 32-bit integer, so the enum is cast before the two are
// compared.
constexpr std::int32_t Mode(UpdateDialogMode mode) {
  return static_cast<std::int32_t>(mode);
}

TEST(ResourceProgressTracker, FormatByteSize) {
  struct Case {
    std::int64_t bytes;
    const char* text;
  };
  // Whole bytes are printed without decimals up to 1023; from 1024 on the value is divided by 1024
  // per unit and gets two decimals, so 1536 / 1024 gives 1.50 KB. The last row is 4 * 2^60, the
  // highest power of two a signed 64-bit count can hold. The larger shifts start from a 64-bit
  // value because 3 << 30 does not fit in a 32-bit int.
  const Case cases[] = {{0, "0 B"},
                        {1023, "1023 B"},
                        {1024, "1.00 KB"},
                        {1536, "1.50 KB"},
                        {1 << 20, "1.00 MB"},
                        {(std::int64_t{3} << 30), "3.00 GB"},
                        {(std::int64_t{1} << 40), "1.00 TB"},
                        {(std::int64_t{1} << 62), "4.00 EB"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceProgressTracker::FormatByteSize(c.bytes), c.text) << c.bytes;
  }
}

TEST(ResourceProgressTracker, EventsKeepOneEntryPerResource) {
  sniper::test::LogCapture log;
  ResourceProgressTracker tracker;
  // Two resources and 300 bytes in total are expected; the fraction and the progress text below
  // are measured against these two figures.
  tracker.Reset(2, 300);
  EXPECT_FALSE(tracker.OnStarted("a")) << "a new entry is not refreshed";
  EXPECT_FALSE(tracker.OnChanged("nobody", 50)) << "no entry, nothing changes";
  EXPECT_TRUE(tracker.OnChanged("a", 80));
  EXPECT_TRUE(tracker.OnStarted("a")) << "a retry restarts the entry";
  ASSERT_EQ(tracker.Entries().size(), 1u);
  // Restarting sets the 80 bytes of the first try back to zero, so a retry is not counted on top
  // of it.
  EXPECT_EQ(tracker.Entries()[0].Length, 0);
  EXPECT_TRUE(tracker.OnChanged("a", 60));
  // 60 of 300 bytes gives 0.2; with the 80 bytes of the dropped try it would be 140 / 300.
  EXPECT_FLOAT_EQ(tracker.Fraction(), 0.2f);

  // The numbers are the try just made and the tries allowed. At 2 of 3 the entry goes and no error
  // is logged; at 3 of 3 below, the error is logged and the entry stays.
  EXPECT_TRUE(tracker.OnFailed("a", "http://x/a", 2, 3, "timeout")) << "another try follows: dropped";
  EXPECT_TRUE(tracker.Entries().empty());
  EXPECT_EQ(log.ErrorCount(), 0);
  tracker.OnStarted("b");
  EXPECT_FALSE(tracker.OnFailed("b", "http://x/b", 3, 3, "timeout")) << "tries used up: logged, kept";
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(tracker.Entries().size(), 1u);
  EXPECT_TRUE(tracker.OnSucceeded("b", 100));
  EXPECT_EQ(tracker.GetUpdatedCount(), 1);
  // One of two resources is done with 100 bytes, 100 / 300 rounds to 0.33, and a speed of 2048
  // bytes prints as 2.00 KB/s.
  EXPECT_EQ(tracker.ProgressText(2048), "Updating resources 1/2: 100 B of 300 B (0.33), 2.00 KB/s");

  // A total of zero must not be divided by: the fraction stays exactly 0 although 10 bytes have
  // arrived.
  tracker.Reset(1, 0);
  tracker.OnStarted("c");
  tracker.OnChanged("c", 10);
  EXPECT_EQ(tracker.Fraction(), 0.0f) << "no total size, no fraction";
}

class ResourceUpdatePhaseTest : public UpdatableFixture {
 protected:
  void SetUp() override {
    UpdatableFixture::SetUp();
    // These tests do not pass through the version check that would set the download address, so
    // the updater gets here the same prefix that ServeResource answers under.
    Updater().SetUpdatePrefixUri(kPrefix);
  }
  void WriteList(const std::vector<framework::VersionListEntry>& entries) {
    WriteLocal(framework::ResourceUpdater::kVersionListFileName, VersionListJson(1, entries));
  }
  void StartAtResourceCheck() {
    Start(core::ResourceMode::Updatable);
    // Jumps straight to the check, past the startup phases that would otherwise come before it.
    m_Procedures.ChangeState<ResourceCheckPhase>();
  }
};

TEST_F(ResourceUpdatePhaseTest, OutdatedResourcesAreDownloadedCheckedAndStored) {
  const std::string fresh = "fresh table";
  const std::string changed = "changed table, new";
  WriteLocal("tables/current.txt", fresh);
  WriteLocal("tables/changed.txt", "old");
  // One entry for each outcome of the check: same bytes, other bytes, no local file, and an
  // optional resource that is also absent. The optional one has no scripted reply, since nothing
  // should ask for it.
  WriteList({EntryFor("tables/current.txt", fresh), EntryFor("tables/changed.txt", changed),
             EntryFor("tables/missing.txt", "missing!"),
             EntryFor("guns/Gun7.json", "{}", /*optional=*/true)});
  ServeResource("tables/changed.txt", changed);
  ServeResource("tables/missing.txt", "missing!");
  StartAtResourceCheck();
  ASSERT_TRUE(RunUntil([&] { return Current() == "ResourceUpdatePhase"; }));
  EXPECT_EQ(Phase<ResourceUpdatePhase>().GetUpdateCount(), 2)
      << "the current and the optional one are left out";
  // EntryFor gives equal plain and compressed lengths, so the total is the 18 bytes of the changed
  // table plus the 8 of the missing one, 26.
  EXPECT_EQ(Phase<ResourceUpdatePhase>().GetTotalCompressedLength(),
            static_cast<std::int64_t>(changed.size() + std::string("missing!").size()));
  EXPECT_TRUE(m_View.visible);
  ASSERT_TRUE(RunUntil([&] { return Current() == "PreloadPhase"; }));
  EXPECT_FALSE(m_View.visible) << "hidden on leaving";
  ASSERT_FALSE(m_View.fractions.empty());
  EXPECT_FLOAT_EQ(m_View.fractions.back(), 1.0f);
  EXPECT_NE(m_View.texts.back().find("2/2"), std::string::npos) << m_View.texts.back();
  std::string stored;
  std::string reason;
  ASSERT_TRUE(
      framework::AssetPath::ReadFile(m_ResourceDir.Path() / "tables/changed.txt", 1024, stored, reason));
  EXPECT_EQ(stored, changed);
  EXPECT_FALSE(std::filesystem::exists(m_ResourceDir.Path() / "guns/Gun7.json"));
  // In updatable mode the resource component reads the stored copy in place of the shipped one.
  m_Resource.SetResourceMode(framework::ResourceMode::Updatable);
  std::string loaded;
  m_Resource.LoadAsset(
      "tables/changed.txt",
      {[&](const std::string&, const std::string& text, const std::any&) { loaded = text; }, {}});
  // The callback fills the text, so the component is updated once before the text is compared.
  m_Resource.Update();
  EXPECT_EQ(loaded, changed);
}

TEST_F(ResourceUpdatePhaseTest, NothingToUpdateGoesToPreloadWithoutTheView) {
  WriteLocal("a.txt", "a");
  WriteList({EntryFor("a.txt", "a")});
  StartAtResourceCheck();
  ASSERT_TRUE(RunUntil([&] { return Current() != "ResourceCheckPhase"; }));
  EXPECT_EQ(Current(), "PreloadPhase");
  EXPECT_TRUE(m_View.fractions.empty());
  EXPECT_TRUE(m_View.prompts.empty());
}

TEST_F(ResourceUpdatePhaseTest, BadDownloadIsNeverStoredAndOffersARetry) {
  struct Case {
    const char* name;
    std::string served;  // empty: unreachable
  };
  const std::string expected = "expected bytes";
  // The expected text has 14 bytes. The first reply keeps that length and differs in its last
  // byte, so the hash code has to catch it; the second has 15 bytes.
  const Case cases[] = {
      {"wrong hash", "expected bytez"}, {"wrong length", "expected bytes!"}, {"unreachable", ""}};
  // The rounds share one fixture, so prompts are cleared at the start and the stored file is
  // removed at the end. A file left over would make the next round's resource look current.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sniper::test::LogCapture log;
    m_View.prompts.clear();
    WriteList({EntryFor("t/x.txt", expected)});
    m_ResourceAgent->SetReply(std::string(kPrefix) + "/t/x.txt",
                              c.served.empty() ? framework::WebReply{false, {}, "refused"}
                                               : framework::WebReply{true, c.served, {}});
    // This phase is a local object that the procedure manager does not know, so the test calls its
    // hooks itself and supplies the data the check phase would hand over: one resource of 14
    // bytes.
    ResourceUpdatePhase phase;
    m_Procedures.SetInt(PhaseKeys::kUpdateResourceCount, 1);
    m_Procedures.SetLong(PhaseKeys::kUpdateResourceTotalCompressedLength, 14);
    // No check phase runs here, so the updater has to work out from the new list what is to be
    // fetched before the phase is entered.
    Updater().CheckResources({});
    phase.OnEnter(m_Procedures);
    ASSERT_TRUE(RunUntil([&] { return !m_View.prompts.empty(); }));
    EXPECT_EQ(log.ErrorCount(), 2) << "the used-up tries and the failed update";
    EXPECT_FALSE(std::filesystem::exists(m_ResourceDir.Path() / "t/x.txt"));
    EXPECT_EQ(m_View.Last()->Mode, Mode(UpdateDialogMode::ConfirmAndCancel));
    // Mended server: the retry button finishes the update.
    ServeResource("t/x.txt", expected);
    m_View.Last()->ConfirmAction();
    RunUntil([&] { return std::filesystem::exists(m_ResourceDir.Path() / "t/x.txt"); });
    EXPECT_TRUE(std::filesystem::exists(m_ResourceDir.Path() / "t/x.txt"));
    m_View.Last()->CancelAction();
    // The quit count is not reset between rounds, so it reaches 3 by the last one; hence at least
    // 1 and not exactly 1.
    EXPECT_GE(m_Shell.quitCount, 1);
    // Nobody else leaves this phase, and it must be left before it goes out of scope at the end of
    // the round.
    phase.OnLeave(m_Procedures, false);
    std::filesystem::remove(m_ResourceDir.Path() / "t/x.txt");
  }
}

TEST_F(ResourceUpdatePhaseTest, ExtendUpdateListHoldsEachNameOnce) {
  // The C++ literal stands for Assets\guns\\Gun7.json: the leading Assets folder is dropped,
  // backslashes become slashes and a doubled separator shrinks to one.
  EXPECT_EQ(core::ResourcePackUpdater::ToResourceName("Assets\\guns\\\\Gun7.json"), "guns/Gun7.json");
  EXPECT_TRUE(core::ResourcePackUpdater::AddExtendUpdateList("guns/Gun7.json"));
  // Names are compared after that conversion, so the spelling with the Assets folder counts as the
  // same name and is refused.
  EXPECT_FALSE(core::ResourcePackUpdater::AddExtendUpdateList("Assets/guns/Gun7.json"));
  EXPECT_EQ(Updater().GetExtendUpdateList(), (std::vector<std::string>{"guns/Gun7.json"}));
}

class GunResourcePhaseTest : public ResourceUpdatePhaseTest {
 protected:
  void SetUp() override {
    ResourceUpdatePhaseTest::SetUp();
    // All three packs are optional, so they are fetched only when put on the extend list. Gun3 has
    // no scripted reply, and a download of it would fail.
    WriteList({EntryFor("guns/Gun1.json", "gun one", true), EntryFor("guns/Gun2.json", "gun two!", true),
               EntryFor("guns/Gun3.json", "gun three", true)});
    ServeResource("guns/Gun1.json", "gun one");
    ServeResource("guns/Gun2.json", "gun two!");
    Start(core::ResourceMode::Updatable);
    m_Procedures.ChangeState<MenuPhase>();
  }
};

TEST_F(GunResourcePhaseTest, ListedPacksAreFetchedAndTheDialogHidesAfterTheFirst) {
  core::ResourcePackUpdater::AddExtendUpdateList("guns/Gun1.json");
  core::ResourcePackUpdater::AddExtendUpdateList("guns/Gun2.json");
  ASSERT_TRUE(Phase<MenuPhase>().RequestGunResources());
  ASSERT_TRUE(RunUntil([&] { return Current() == "GunResourceUpdatePhase"; }));
  ASSERT_FALSE(m_View.prompts.empty());
  EXPECT_EQ(m_View.Last()->Mode, Mode(UpdateDialogMode::CancelOnly));
  EXPECT_TRUE(m_View.visible);
  EXPECT_EQ(Phase<GunResourceUpdatePhase>().GetProgress().GetUpdateCount(), 2) << "Gun3 is not on the list";
  ASSERT_TRUE(RunUntil([&] { return Phase<GunResourceUpdatePhase>().GetProgress().GetUpdatedCount() == 1; }));
  EXPECT_FALSE(m_View.visible) << "hidden once the first pack is in";
  ASSERT_TRUE(RunUntil([&] { return Current() == "MenuPhase"; }));
  EXPECT_TRUE(std::filesystem::exists(m_ResourceDir.Path() / "guns/Gun2.json"));
  EXPECT_FALSE(std::filesystem::exists(m_ResourceDir.Path() / "guns/Gun3.json"));

  // Everything listed is current now: the check returns to the menu without any view.
  m_View.prompts.clear();
  ASSERT_TRUE(Phase<MenuPhase>().RequestGunResources());
  ASSERT_TRUE(RunUntil([&] { return Current() == "MenuPhase"; }));
  EXPECT_TRUE(m_View.prompts.empty());
}

TEST_F(GunResourcePhaseTest, CancelStopsTheDownloadAndReturnsToTheMenu) {
  core::ResourcePackUpdater::AddExtendUpdateList("guns/Gun1.json");
  ASSERT_TRUE(Phase<MenuPhase>().RequestGunResources());
  ASSERT_TRUE(RunUntil([&] { return Current() == "GunResourceUpdatePhase"; }));
  // The button acts at once: the view is hidden, the cancel flag is set in the data nodes and the
  // updater stops within the call. The return to the menu follows in the next frame.
  m_View.Last()->CancelAction();
  EXPECT_FALSE(m_View.visible);
  EXPECT_TRUE(m_Nodes.GetBool(PhaseKeys::kGunUpdateCancelled));
  EXPECT_FALSE(Updater().IsUpdating());
  Frame();
  EXPECT_EQ(Current(), "MenuPhase");

  // The next request downloads for real: the old cancel does not end it.
  ASSERT_TRUE(Phase<MenuPhase>().RequestGunResources());
  ASSERT_TRUE(RunUntil([&] { return Current() == "GunResourceUpdatePhase"; }));
  EXPECT_FALSE(m_Nodes.GetBool(PhaseKeys::kGunUpdateCancelled));
  ASSERT_TRUE(RunUntil([&] { return Current() == "MenuPhase"; }));
  EXPECT_TRUE(std::filesystem::exists(m_ResourceDir.Path() / "guns/Gun1.json"));
}

// The showroom's requests take the same road: a part wanted while resources are updatable makes
// the menu run the gun-resource check, and the showroom goes on once the menu is back.
TEST_F(GunResourcePhaseTest, TheShowroomsRequestsGoThroughTheGunResourcePhases) {
  guns::GunShowcaseComponent::Links links;
  links.events = &m_Bus;
  links.resources = &m_Resource;
  sniper::test::LogCapture log;
  guns::GunShowcaseComponent showcase(links);
  showcase.Initialize();
  // The menu and the showcase need each other: the showcase asks the menu for the check, and the
  // menu lets the showcase go on afterwards.
  Phase<MenuPhase>().SetGunShowcase(&showcase);
  showcase.SetMenuPhase(&Phase<MenuPhase>());
  bool done = false;
  bool checked = false;
  showcase.RequestSinglePart(4242, [&done] { done = true; });
  ASSERT_TRUE(RunUntil([&] {
    // The check phase may last a single frame, so seeing it is remembered instead of being tested
    // at the end.
    checked = checked || Current() == "GunResourceCheckPhase";
    return done;
  }));
  EXPECT_TRUE(checked);
  EXPECT_EQ(Current(), "MenuPhase");
  // The part has no row here: that alone is logged.
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "part 4242"), 1);
  // The showcase is a local and dies before the fixture's menu phase, which must not keep a
  // pointer to it.
  Phase<MenuPhase>().SetGunShowcase(nullptr);
}

}  // namespace
}  // namespace sniper::procedures::test
