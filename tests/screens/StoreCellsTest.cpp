/*
 * Builds store cells and a shop panel from inline JSON and drives them by hand, one frame at a
 * time, through the fixture's clock, widget tree, event bus and tweens. The fixture puts these
 * into the global GameManagerRegistrar, where the code under test can reach them, and clears it
 * again after each test. The cell tests bind a HomeWeaponSlotView repeatedly and look at what the
 * previous binding leaves behind. The panel test derives a counting panel from ShopPanelBase and
 * follows it through Init, Hide, Show and Hide, firing events in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MenuEvents.h"
#include "core/screens/CoreComponentTypes.h"
#include "core/widgets/ChildSpacingLayout.h"
#include "core/widgets/LoopScrollList.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "framework/tween/TweenManager.h"
#include "screens/HomeWeaponSlotView.h"
#include "screens/RewardScreens.h"
#include "screens/ShopPanelBase.h"
#include "tests/support/LogCapture.h"

namespace sniper::screens::test {
namespace {

using engine::ui::Widget;

// A widget tree, its tweens and an event bus in the registry, stepped at 60 fps.
class StoreCells : public ::testing::Test {
 protected:
  // The registrar is global, so it is reset first and no test sees services of another. It
  // receives pointers to the fixture's own members. The game components are left empty, which is
  // why no sound manager exists in these tests.
  void SetUp() override {
    core::GameManagerRegistrar::Reset();
    core::RegisterCoreComponentTypes();
    RegisterRewardComponentTypes();
    m_Tree.SetScreenSize(1920, 1080);
    core::EngineServices engine;
    engine.frameTime = &m_Time;
    engine.tween = &m_Tweens;
    engine.widgets = &m_Tree;
    core::GameManagerRegistrar::RegisterEngineServices(engine);
    core::FrameworkComponents framework;
    framework.event = &m_Bus;
    core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
    core::GameManagerRegistrar::RegisterGameComponents(core::GameComponents{});
  }
  // Runs while the members are still alive, so the registrar drops its pointers before the objects
  // behind them are destroyed.
  void TearDown() override {
    m_Bus.Shutdown();
    core::GameManagerRegistrar::Reset();
  }
  // The loader's error text is dropped here; a caller that wants a clear failure checks the
  // returned root for null before using it.
  Widget* Load(const std::string& json) {
    engine::ui::ScreenLoader loader;
    return loader.LoadString(json, "Cells.json", m_Tree, nullptr).root;
  }
  // Time advances first so that the tree and the tweens work with this frame's delta. The bus is
  // updated within the step, so an event fired before Steps(1) has reached its handlers when it
  // returns.
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      m_Time.Advance(1.0 / 60.0);
      m_Tree.Update();
      m_Bus.Update();
      m_Tweens.Update(m_Time.DeltaTime(), m_Time.UnscaledDeltaTime());
    }
  }

  engine::Time m_Time;
  engine::ui::WidgetTree m_Tree;
  framework::TweenManager m_Tweens;
  framework::EventBus m_Bus;
};

// A path of "." names the cell's own widget: its button and its rectangle are the root's, while
// the other paths lead to children.
constexpr const char* kGunCell = R"({"format": 1, "root": {"name": "Cell", "rect": {"size": [230, 170]},
  "components": [{"type": "Image"}, {"type": "Button"},
    {"type": "HomeWeaponSlotView", "m_NameLabel": "Name", "m_SelectedMark": "Selected", "m_SelectButton": ".",
     "m_IconHolder": "IconHolder", "m_Icon": "IconHolder/Icon", "m_NamePlate": "Plate", "m_CellRect": ".",
     "m_LockMark": "Lock"}],
  "children": [{"name": "Selected"}, {"name": "IconHolder", "children": [{"name": "Icon", "components": [{"type": "RawImage"}]}]},
               {"name": "Plate", "rect": {"size": [176, 40]}, "components": [{"type": "Image"}]},
               {"name": "Name", "rect": {"size": [200, 36]}, "components": [{"type": "Text", "fontSize": 26}]},
               {"name": "Lock"}]}})";

// The plate is as wide as the name plus padding, held between a minimum and a maximum. One letter
// lands on the minimum, the long sentence on the maximum, and the name between them follows the
// sum.
TEST_F(StoreCells, TheNamePlateGrowsWithTheNameBetweenItsBounds) {
  Widget* cell = Load(kGunCell);
  ASSERT_NE(cell, nullptr);
  auto* view = cell->GetComponent<HomeWeaponSlotView>();
  view->Setup(101, "M");
  EXPECT_FLOAT_EQ(view->GetPlateWidth(), HomeWeaponSlotView::kPlateMinWidth);
  view->Setup(102, "SVD Marksman");
  // Reading the label's width after Setup keeps the expectation independent of the font's exact
  // measurements.
  const float name = cell->Find("Name")->Rect().GetSize().x;
  EXPECT_GT(name, 76.0f);
  EXPECT_FLOAT_EQ(view->GetPlateWidth(), name + HomeWeaponSlotView::kPlatePadding);
  view->Setup(103, "The Very Long Name Of A Gun That Nobody Would Ever Read Aloud");
  EXPECT_FLOAT_EQ(view->GetPlateWidth(), HomeWeaponSlotView::kPlateMaxWidth);
  // Setup also names the widget after the item id, and a later Setup replaces the earlier name.
  EXPECT_EQ(cell->Name(), "103");
  EXPECT_EQ(view->Kind(), core::ItemKind::Gun);
}

TEST_F(StoreCells, TheIconShowsOnlyOnceItsPictureArrives) {
  Widget* cell = Load(kGunCell);
  auto* view = cell->GetComponent<HomeWeaponSlotView>();
  auto* icon = cell->Find("IconHolder/Icon")->GetComponent<engine::ui::RawImage>();
  view->Setup(101, "M24");
  // With no picture the image is disabled, so the cell shows no blank rectangle while a texture is
  // on its way.
  view->SetIcon(nullptr);
  EXPECT_FALSE(icon->IsEnabled());
  const engine::Texture picture("GunShow_101", 512, 256);
  view->SetIcon(&picture);
  EXPECT_TRUE(icon->IsEnabled());
  EXPECT_EQ(icon->GetTexture(), "GunShow_101");
}

TEST_F(StoreCells, TheSelectedCellPulsesAndRebindingStopsItAtScaleOne) {
  Widget* cell = Load(kGunCell);
  auto* view = cell->GetComponent<HomeWeaponSlotView>();
  view->Setup(101, "M24");
  view->SetState(true, true, false, nullptr);
  EXPECT_TRUE(cell->Find("Plate")->IsActiveSelf());
  // Twelve frames are 0.2 s, far enough into the pulse for the scale to have left one.
  Steps(12);
  EXPECT_TRUE(view->IsPulsing());
  EXPECT_GT(cell->Rect().GetLocalScale().x, 1.0f);
  // Binding another item must end the tween and restore the scale exactly. Otherwise a reused cell
  // would go on pulsing, or stay enlarged, for an item that is not selected.
  view->Setup(104, "AWM");
  EXPECT_FALSE(view->IsPulsing());
  EXPECT_EQ(cell->Rect().GetLocalScale(), glm::vec3(1.0f));
  view->SetState(false, false, true, nullptr);
  EXPECT_FALSE(cell->Find("Plate")->IsActiveSelf());
  EXPECT_TRUE(cell->Find("Lock")->IsActiveSelf());
}

// A panel that counts what the base asks of it.
class CountingPanel : public engine::ui::ComponentOf<CountingPanel, ShopPanelBase> {
 public:
  // Twelve items are more than the list creates cells for, so the test can tell the two numbers
  // apart. The kind matches the unlock event fired later.
  void Init() override {
    ShopPanelBase::Init();
    m_ItemCount = 12;
    m_Kind = core::ItemKind::Hero;
  }
  void OnCellCreated(Widget&, int index) override { created.push_back(index); }
  void RefreshCoinPrice() override { ++priceRefreshes; }
  void OnItemSelected(const void*, const core::ItemUnlockedEventArgs& e) override { selected.push_back(e.GetItemId()); }
  void OnTabClicked() override { ++tabClicks; }
  std::vector<int> created;
  std::vector<int> selected;
  int priceRefreshes = 0;
  int tabClicks = 0;
};

// Paths do not all start at the same widget: the ScrollView's content is given from the root as
// "List/Content", while the views on Cell and Tab name their own children. The list is 1000 wide
// and a cell 250, so four cells fill it.
constexpr const char* kPanel = R"({"format": 1, "root": {"name": "Panel", "rect": {"size": [1000, 300]},
  "children": [
    {"name": "List", "rect": {"size": [1000, 300]},
     "components": [{"type": "ScrollView", "content": "List/Content", "vertical": false}, {"type": "LoopScrollList"},
                    {"type": "ChildSpacingLayout"}],
     "children": [{"name": "Content"}]},
    {"name": "Cell", "rect": {"size": [250, 300]}, "active": false,
     "components": [{"type": "StoreItemView", "m_InUseImage": "InUse"}], "children": [{"name": "InUse", "components": [{"type": "Image"}]}]},
    {"name": "Tab", "components": [{"type": "ToggleKindView", "m_ClickButton": ".", "m_SelectedMark": "Mark"}, {"type": "Button"}],
     "children": [{"name": "Mark"}]},
    {"name": "Details"}]}})";

TEST_F(StoreCells, APanelIsSubscribedExactlyWhileShownAndAHideWithoutAShowTouchesNothing) {
  sniper::test::LogCapture log;  // the tab's click sound has no sound manager here
  Widget* root = Load(kPanel);
  ASSERT_NE(root, nullptr);
  auto& panel = root->AddComponent<CountingPanel>();
  // The references are set in code instead of JSON, and this must be finished before Init, which
  // already writes the in-use sprite into the cell template.
  panel.m_List.SetPath("List");
  panel.m_CellTemplate.SetPath("Cell");
  panel.m_TabToggle.SetPath("Tab");
  panel.m_ActiveOnlyObjects.emplace_back("Details");
  panel.m_InUseSprite = "in_use";
  panel.m_InUseSpriteRussian = "in_use_ru";
  panel.Init();
  EXPECT_EQ(root->Find("Cell/InUse")->GetComponent<engine::ui::Image>()->GetSprite(), "in_use");

  // The first Hide comes before any Show, so there is no subscription to remove and the bus must
  // hold no handler of this panel.
  panel.Hide(nullptr);
  EXPECT_FALSE(m_Bus.Check(core::ItemUnlockedEventArgs::EventId(), {&panel, 1}));
  panel.Show(nullptr);
  EXPECT_TRUE(panel.IsShown());
  EXPECT_TRUE(root->Find("Details")->IsActiveSelf());
  EXPECT_TRUE(root->Find("Tab/Mark")->IsActiveSelf());
  // Eight of the twelve items get cells: the four that fit and four more. The spacing layout below
  // is still told the full count of twelve.
  EXPECT_EQ(panel.created, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(root->Find("List")->GetComponent<core::ChildSpacingLayout>()->GetChildCount(), 12);
  m_Bus.Fire(nullptr, core::CoinsRefreshEventArgs::Create(true));
  m_Bus.Fire(nullptr, core::ItemUnlockedEventArgs::Create(7, core::ItemKind::Hero, false));
  Steps(1);
  EXPECT_EQ(panel.priceRefreshes, 1);
  EXPECT_EQ(panel.selected, std::vector<int>{7});

  panel.Hide(nullptr);
  EXPECT_FALSE(root->Find("Details")->IsActiveSelf());
  EXPECT_FALSE(root->Find("Tab/Mark")->IsActiveSelf());
  m_Bus.Fire(nullptr, core::CoinsRefreshEventArgs::Create(true));
  Steps(1);
  // The second coin event went through a whole frame, so a handler left subscribed would have
  // raised the count to 2.
  EXPECT_EQ(panel.priceRefreshes, 1) << "hidden: not subscribed";
  // The tab's click still reaches the panel while it is hidden; it does not depend on the
  // subscriptions that Show and Hide manage.
  root->Find("Tab")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  EXPECT_EQ(panel.tabClicks, 1);
}

}  // namespace
}  // namespace sniper::screens::test
