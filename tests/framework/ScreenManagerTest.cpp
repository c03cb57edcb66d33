/*
 * Drives a ScreenManager through the life of its screens: a request returns a serial id, the next
 * Update loads the screen's JSON file and opens it, and closing hands the instance to a pool or
 * destroys it. The fixture writes small screen files into a temporary folder and registers a logic
 * class that appends the hooks it receives to one shared log. Tests compare that log, so they
 * check the order of hooks across several screens as well as their presence. Helpers that reach
 * into a loaded form need an Update after the open request. The scene test at the end builds its
 * own tree and manager in place of the fixture's.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/screens/CanvasOrder.h"
#include "framework/screens/ScreenManager.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

using engine::ui::Canvas;
using engine::ui::Widget;

// Writes down every hook, and keeps its canvases on the group's sorting rule.
class HookRecorder : public UIFormLogic {
 public:
  explicit HookRecorder(std::vector<std::string>* log) : m_Log(log) {}
  void OnInit(const UserData& userData) override {
    UIFormLogic::OnInit(userData);
    // The order is read here, before a depth has been applied, so it is the value from the screen
    // file (5). OnDepthChanged computes from this base and not from the canvas's current order,
    // which is why repeated depth changes do not add up. A pooled instance gets no second OnInit,
    // so it keeps this base when it is reused.
    m_BaseOrder = GetRoot()->GetComponent<Canvas>()->GetSortingOrder();
    Note("Init");
  }
  void OnOpen(const UserData& userData) override {
    UIFormLogic::OnOpen(userData);
    // The any_cast needs the data to hold exactly a std::string and throws std::bad_any_cast
    // otherwise. A test must therefore pass std::string("hello"), not a bare literal, which would
    // be stored as a const char*.
    Note(userData.has_value() ? "Open:" + std::any_cast<std::string>(userData) : std::string("Open"));
  }
  void OnClose(bool isShutdown, const UserData& userData) override {
    UIFormLogic::OnClose(isShutdown, userData);
    Note(isShutdown ? "Close(shutdown)" : "Close");
  }
  void OnPause() override {
    UIFormLogic::OnPause();
    Note("Pause");
  }
  void OnResume() override {
    UIFormLogic::OnResume();
    Note("Resume");
  }
  void OnCover() override { Note("Cover"); }
  void OnReveal() override { Note("Reveal"); }
  void OnRefocus(const UserData&) override { Note("Refocus"); }
  // Adds up the time but writes no log entry, so the exact log comparisons do not depend on how
  // many frames a test runs.
  void OnUpdate(float elapsed, float) override { elapsedTotal += elapsed; }
  void OnRecycle() override { Note("Recycle"); }
  void OnDepthChanged(int groupDepth, int depthInGroup) override {
    UIFormLogic::OnDepthChanged(groupDepth, depthInGroup);
    // Moves the root canvas and those nested below it. For group depth 2, depth 1 in the group and
    // base 5 the root gets 2 * 10000 + 1 * 100 + 5 = 20105.
    ApplyCanvasOrder(*GetRoot(), groupDepth, depthInGroup, m_BaseOrder);
    Note("Depth " + std::to_string(groupDepth) + "/" + std::to_string(depthInGroup));
  }
  float elapsedTotal = 0.0f;

 private:
  // Puts the asset path before the hook name, giving entries such as "UI/Menu.prefab Open". One
  // log can then show how the hooks of two screens interleave.
  void Note(const std::string& what) {
    if (m_Log != nullptr) {
      m_Log->push_back(GetUIForm()->AssetPath() + " " + what);
    }
  }
  // Not owned. It points at the fixture's log, which must outlive the logic objects; null switches
  // recording off.
  std::vector<std::string>* m_Log;
  int m_BaseOrder = 0;
};

// Shared by the screen files the fixture writes. The "logic" name has to match the key registered
// in the fixture's constructor. The two canvases have different base orders, 5 and 7, so a test
// can tell that the nested one keeps its own offset, and the inactive child shows whether hidden
// widgets are reached.
constexpr const char* kScreen = R"({
  "logic": "HookRecorder",
  "root": {
    "name": "Screen",
    "components": [ { "type": "Canvas", "sortingOrder": 5, "overrideSorting": true } ],
    "children": [
      { "name": "Hidden", "active": false,
        "components": [ { "type": "Canvas", "sortingOrder": 7, "overrideSorting": true } ] }
    ]
  }
})";

class ScreenManagerTest : public ::testing::Test {
 protected:
  ScreenManagerTest() : manager(tree, dir.Path()) {
    std::filesystem::create_directories(dir.Path() / "screens");
    for (const char* name : {"A", "B", "C", "D", "Menu", "Popup"}) {
      // The temporary stream is flushed and closed at the end of this statement, so the file is
      // complete before a test asks for it.
      std::ofstream(dir.Path() / "screens" / (std::string(name) + ".json")) << kScreen;
    }
    // The factory runs when a screen needs a new logic object, and hands it the address of the
    // fixture's log.
    manager.LogicRegistry().Register("HookRecorder", [this] { return std::make_unique<HookRecorder>(&log); });
    // The second argument is the group's depth, which becomes the ten-thousands part of the
    // sorting order: 2 gives orders from 20000 up.
    manager.AddUIGroup("Default", 2);
    manager.AddUIGroup("Top", 3);
  }

  // The cast is unchecked. The id must belong to a loaded form whose logic is a HookRecorder, so
  // call this after the Update that finishes the opening.
  HookRecorder& LogicOf(int serialId) { return static_cast<HookRecorder&>(manager.GetUIForm(serialId)->Logic()); }
  Widget& RootOf(int serialId) { return *tree.Get(manager.GetUIForm(serialId)->Root()); }
  int Order(int serialId) { return RootOf(serialId).GetComponent<Canvas>()->GetSortingOrder(); }
  // Finds the child by name although it is inactive, so the order of a hidden canvas can be read.
  int NestedOrder(int serialId) { return RootOf(serialId).Find("Hidden")->GetComponent<Canvas>()->GetSortingOrder(); }
  // Expands a short name such as "A" to "UI/A.prefab" and opens it in the "Default" group. The
  // result is dereferenced without a check, so use it for requests the manager accepts; the form
  // itself exists after the next Update.
  int Open(const std::string& asset, bool pause = false) {
    return *manager.OpenUIForm("UI/" + asset + ".prefab", "Default", 50, pause);
  }

  // The order of these members matters. The manager is built from the tree and the folder, so both
  // come first, and as members are destroyed in reverse, the manager goes while the tree and the
  // log still exist.
  test::TempDir dir;
  engine::ui::WidgetTree tree;
  std::vector<std::string> log;
  ScreenManager manager;
};

TEST_F(ScreenManagerTest, OpeningCompletesOnTheNextUpdate) {
  const auto id = manager.OpenUIForm("UI/Menu.prefab", "Default", 50, false, std::string("hello"));
  ASSERT_TRUE(id.has_value());
  EXPECT_TRUE(manager.IsLoadingUIForm(*id));
  EXPECT_TRUE(manager.IsLoadingUIForm("UI/Menu.prefab"));
  EXPECT_FALSE(manager.HasUIForm(*id));
  // This one call finishes the load, opens the form and also gives it its first OnUpdate, which is
  // why the elapsed time checked at the end is already one frame.
  manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_FALSE(manager.IsLoadingUIForm(*id));
  ASSERT_TRUE(manager.HasUIForm(*id));
  EXPECT_TRUE(manager.HasUIForm("UI/Menu.prefab"));
  EXPECT_EQ(manager.GetUIForm("UI/Menu.prefab")->SerialId(), *id);
  EXPECT_TRUE(manager.GetUIGroup("Default")->HasUIForm("UI/Menu.prefab"));
  EXPECT_FALSE(manager.GetUIGroup("Top")->HasUIForm("UI/Menu.prefab"));
  // The depth arrives after Open, so a logic cannot rely on its final canvas order inside OnOpen.
  // "2/1" means group depth 2 and the first place in the group; places count from 1.
  EXPECT_EQ(log, (std::vector<std::string>{"UI/Menu.prefab Init", "UI/Menu.prefab Open:hello",
                                           "UI/Menu.prefab Depth 2/1"}));
  EXPECT_TRUE(RootOf(*id).IsActiveInHierarchy());
  EXPECT_FLOAT_EQ(LogicOf(*id).elapsedTotal, 1.0f / 60.0f);
}

TEST_F(ScreenManagerTest, CanvasOrderFollowsGroupDepthAndDepthInGroup) {
  const int a = Open("A");
  const int b = Open("B");
  const int c = Open("C");
  manager.Update(0.0f, 0.0f);
  // The places follow the order of the requests: A is first (20000 + 100 + 5) and C is third
  // (20000 + 300 + 5).
  EXPECT_EQ(Order(a), 20105);
  EXPECT_EQ(Order(c), 20305);
  EXPECT_EQ(NestedOrder(c), 20307);  // the inactive nested canvas moves too
  const int d = Open("D");
  manager.Update(0.0f, 0.0f);
  EXPECT_EQ(Order(d), 20405);
  EXPECT_EQ(Order(c), 20305);
  // Brought to the top, C moves to depth 4 in its group.
  manager.RefocusUIForm(c);
  EXPECT_EQ(Order(c), 20405);
  EXPECT_EQ(NestedOrder(c), 20407);
  // D drops from place 4 to 3 as C leaves that place, so the places stay without a gap.
  EXPECT_EQ(Order(d), 20305);
  // The group itself moving up a depth moves every screen by 10000.
  manager.GetUIGroup("Default")->SetDepth(3);
  EXPECT_EQ(Order(c), 30405);
  EXPECT_EQ(NestedOrder(c), 30407);
  EXPECT_EQ(Order(b), 30205);
  // With place and base both 0 just the group part is left: 3 * 10000.
  EXPECT_EQ(CanvasSortingOrder(3, 0, 0), 30000);
}

TEST_F(ScreenManagerTest, SingleInstanceRuleGivesNoSecondSerialIdWhileLoadingOrOpen) {
  test::LogCapture capture;
  // The last argument forbids a second instance of the same asset. The refusal covers an instance
  // that is still loading as well as one already open, and gives an empty result without logging
  // an error.
  const auto first = manager.OpenUIForm("UI/Menu.prefab", "Default", 50, false, {}, false);
  const auto second = manager.OpenUIForm("UI/Menu.prefab", "Default", 50, false, {}, false);
  EXPECT_TRUE(first.has_value());
  EXPECT_FALSE(second.has_value());
  manager.Update(0.0f, 0.0f);
  EXPECT_FALSE(manager.OpenUIForm("UI/Menu.prefab", "Default", 50, false, {}, false).has_value());
  EXPECT_EQ(capture.ErrorCount(), 0);

  // With the default arguments the same asset may be open more than once, each time under its own
  // serial id.
  const auto multiA = manager.OpenUIForm("UI/Popup.prefab", "Default");
  const auto multiB = manager.OpenUIForm("UI/Popup.prefab", "Default");
  ASSERT_TRUE(multiA && multiB);
  EXPECT_NE(*multiA, *multiB);
  manager.Update(0.0f, 0.0f);
  EXPECT_EQ(manager.GetUIForms("UI/Popup.prefab").size(), 2u);
}

TEST_F(ScreenManagerTest, PauseCoveredScreenPausesAndResumesTheOneBelow) {
  const int menu = Open("Menu");
  manager.Update(0.0f, 0.0f);
  // Drops the menu's own opening hooks, so the comparison below starts with the popup.
  log.clear();
  const int popup = Open("Popup", true);
  manager.Update(0.0f, 0.0f);
  // The new screen is fully open and has its depth before the one below hears of it. The lower
  // screen is covered first and paused second.
  EXPECT_EQ(log, (std::vector<std::string>{"UI/Popup.prefab Init", "UI/Popup.prefab Open", "UI/Popup.prefab Depth 2/2",
                                           "UI/Menu.prefab Cover", "UI/Menu.prefab Pause"}));
  EXPECT_TRUE(manager.GetUIGroup("Default")->IsPaused(*manager.GetUIForm(menu)));
  EXPECT_FALSE(RootOf(menu).IsActiveSelf());  // a paused screen is hidden
  const float before = LogicOf(menu).elapsedTotal;
  manager.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(LogicOf(menu).elapsedTotal, before + 0.5f);  // paused screens still update

  log.clear();
  manager.CloseUIForm(popup);
  // The closing screen is itself covered and paused before Close. The screen below then gets
  // Resume before Reveal, the mirror image of Cover then Pause.
  EXPECT_EQ(log, (std::vector<std::string>{"UI/Popup.prefab Cover", "UI/Popup.prefab Pause", "UI/Popup.prefab Close",
                                           "UI/Menu.prefab Resume", "UI/Menu.prefab Reveal"}));
  EXPECT_TRUE(RootOf(menu).IsActiveSelf());

  // A screen without the flag covers but does not pause.
  log.clear();
  Open("Popup", false);
  manager.Update(0.0f, 0.0f);
  // Had the menu been paused as well, its Pause entry would follow Cover and be the last one.
  EXPECT_EQ(log.back(), "UI/Menu.prefab Cover");
}

TEST_F(ScreenManagerTest, ClosedInstancesAreRecycledAndReusedWithoutASecondInit) {
  const int first = Open("Menu");
  manager.Update(0.0f, 0.0f);
  // The root handle serves as the identity of the instance. Finding the same handle after the
  // second opening proves that the widgets were reused and not built again.
  const engine::ui::WidgetHandle root = manager.GetUIForm(first)->Root();
  manager.CloseUIForm(first);
  EXPECT_FALSE(manager.HasUIForm(first));
  manager.Update(0.0f, 0.0f);
  EXPECT_EQ(manager.PooledInstanceCount(), 1);
  log.clear();
  const int second = Open("Menu");
  // The serial id names one opening, not the instance, so an old id does not come back to life
  // when its widgets are reused.
  EXPECT_NE(second, first);
  manager.Update(0.0f, 0.0f);
  EXPECT_EQ(manager.GetUIForm(second)->Root(), root);
  EXPECT_EQ(log, (std::vector<std::string>{"UI/Menu.prefab Open", "UI/Menu.prefab Depth 2/1"}));
  EXPECT_EQ(manager.InstanceCount(), 1);

  // With no room in the pool, the closed instance is destroyed by the next Update, and its root
  // handle is no longer alive.
  manager.SetInstanceCapacity(0);
  manager.CloseUIForm(second);
  manager.Update(0.0f, 0.0f);
  EXPECT_EQ(manager.InstanceCount(), 0);
  EXPECT_FALSE(tree.IsAlive(root));
}

TEST_F(ScreenManagerTest, ClosingLoadingAndLoadedScreensAndShutdown) {
  const int loading = Open("A");
  // The form has not been loaded yet, so closing it cancels the request. The following Update must
  // not bring it up.
  manager.CloseUIForm(loading);
  EXPECT_FALSE(manager.IsLoadingUIForm(loading));
  manager.Update(0.0f, 0.0f);
  EXPECT_FALSE(manager.HasUIForm(loading));

  Open("B");
  Open("C");
  manager.CloseAllLoadingUIForms();
  manager.Update(0.0f, 0.0f);
  EXPECT_TRUE(manager.GetAllLoadedUIForms().empty());

  Open("B");
  Open("C");
  manager.Update(0.0f, 0.0f);
  manager.CloseAllLoadedUIForms();
  EXPECT_TRUE(manager.GetAllLoadedUIForms().empty());

  Open("D");
  manager.Update(0.0f, 0.0f);
  log.clear();
  manager.Shutdown();
  EXPECT_TRUE(manager.IsShuttingDown());
  EXPECT_EQ(log.front(), "UI/D.prefab Cover");
  // Searched for and not compared by position, since other hooks may stand between Cover and
  // Close.
  EXPECT_NE(std::find(log.begin(), log.end(), "UI/D.prefab Close(shutdown)"), log.end());
  EXPECT_EQ(tree.WidgetCount(), 0);
}

TEST_F(ScreenManagerTest, BadRequestsLogOneErrorEach) {
  test::LogCapture capture;
  EXPECT_FALSE(manager.OpenUIForm("UI/A.prefab", "Nowhere").has_value());
  EXPECT_FALSE(manager.OpenUIForm("", "Default").has_value());
  manager.CloseUIForm(999);
  EXPECT_FALSE(manager.AddUIGroup("Default"));
  EXPECT_EQ(capture.ErrorCount(), 4);

  // Starts the error count again, so the failed load below is measured alone.
  capture.Clear();
  int failures = 0;
  manager.onOpenFailure = [&failures](int, const std::string&, const std::string&) { ++failures; };
  const auto missing = manager.OpenUIForm("UI/Missing.prefab", "Default");
  // A missing file is found during the load and not at the request. The caller therefore gets an
  // id first and learns of the failure through the callback, once, with one logged error.
  ASSERT_TRUE(missing.has_value());
  manager.Update(0.0f, 0.0f);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(manager.HasUIForm(*missing));
  EXPECT_FALSE(manager.IsLoadingUIForm(*missing));
  EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST_F(ScreenManagerTest, ResolvesAssetPathsToScreenFilesAndMakesLogicByPathFirst) {
  // Just the file name counts: the folders before it are dropped and .prefab becomes .json.
  EXPECT_EQ(manager.ResolveFile("Assets/GameMain/UI/UIForms/UIHomeMenuForm.prefab"),
            dir.Path() / "screens" / "UIHomeMenuForm.json");
  struct Special : UIFormLogic {};
  // The file for A also names "HookRecorder" as its logic, yet the entry registered under the
  // asset path wins. B has no such entry and falls back to the name in its file.
  manager.LogicRegistry().Register<Special>("UI/A.prefab");
  const int a = Open("A");
  const int b = Open("B");
  manager.Update(0.0f, 0.0f);
  EXPECT_NE(dynamic_cast<Special*>(&manager.GetUIForm(a)->Logic()), nullptr);
  EXPECT_NE(dynamic_cast<HookRecorder*>(&manager.GetUIForm(b)->Logic()), nullptr);
  EXPECT_TRUE(manager.GetUIForm(a)->Logic().IsAvailable());
}

TEST(ScreenManagerSceneTest, CarriesTheSceneReferencesAndBuildsGroupsUnderTheMainCanvas) {
  engine::ui::WidgetTree tree;
  Widget& mainCanvas = tree.CreateWidget("MainCanvas");
  Widget& markers = tree.CreateWidget("Markers", &mainCanvas);
  ScreenManager manager(tree, test::AssetsDir());
  manager.SetMainCanvas(mainCanvas.Handle());
  manager.SetMarkerRoot(markers.Handle());
  EXPECT_EQ(manager.GetMainCanvas(), mainCanvas.Handle());
  EXPECT_EQ(manager.GetMarkerRoot(), markers.Handle());
  EXPECT_FALSE(manager.GetScreenCamera().WasSet());
  // Starts at -1, a depth the test does not set, so a 4 can only have come through the helper.
  int helperDepth = -1;
  struct Helper : UIGroupHelper {
    explicit Helper(int* seen) : m_Seen(seen) {}
    void SetDepth(int depth) override {
      UIGroupHelper::SetDepth(depth);
      *m_Seen = depth;
    }
    int* m_Seen;
  };
  // Set before the group is added, because the helper is expected to receive the group's depth
  // during AddUIGroup.
  manager.SetGroupHelperFactory([&helperDepth](const std::string&, Widget&) { return std::make_unique<Helper>(&helperDepth); });
  ASSERT_TRUE(manager.AddUIGroup("Popups", 4));
  EXPECT_EQ(helperDepth, 4);
  manager.GetUIGroup("Popups")->SetDepth(5);
  EXPECT_EQ(helperDepth, 5);
  EXPECT_EQ(tree.Get(manager.GetUIGroup("Popups")->Root())->Parent(), &mainCanvas);

  // The example screen opens with the plain base logic when no logic is registered (logged).
  test::LogCapture capture;
  const auto id = manager.OpenUIForm("Assets/UI/ExampleForm.prefab", "Popups");
  manager.Update(0.0f, 0.0f);
  ASSERT_TRUE(manager.HasUIForm(*id));
  EXPECT_EQ(capture.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::framework
