/*
 * Tests the menu widgets on a real widget tree, without a renderer: scrolling lists with reused
 * cells, snapping views, cut-out graphics, localized text, store cells and tabs. Each fixture
 * builds its widgets in code or loads them from a JSON screen string, then drives them through the
 * calls a user's input would cause. Results are read back from rectangles, meshes, active flags
 * and, for store cells, events on a bus. Time moves through Steps, so tweens and snapping need
 * some steps before their end positions can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/events/MenuEvents.h"
#include "core/widgets/ChildSpacingLayout.h"
#include "core/widgets/InvertedMaskImage.h"
#include "core/widgets/LocalizedTextFitter.h"
#include "core/widgets/LoopScrollList.h"
#include "core/widgets/RaycastBlockerGraphic.h"
#include "core/widgets/RectUnionGraphic.h"
#include "core/widgets/ScrollSnapToChild.h"
#include "core/widgets/StoreItemView.h"
#include "core/widgets/TextLocalizer.h"
#include "core/widgets/ToggleKindView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/core/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::core::test {
namespace {

using engine::ui::Widget;

// A scroll view of a given viewport size over a content, and a cell template beside it.
class ScrollListTest : public ScreenFixture {
 protected:
  // Must run before Setup and ScrollTo, which use the view, template and list it stores. The
  // content starts at the viewport's size, and the list resizes it along the scroll axis.
  void Build(glm::vec2 viewport, glm::vec2 cell, bool horizontal = true) {
    Widget& canvas = m_Tree.CreateWidget("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    m_View = &m_Tree.CreateWidget("View", &canvas);
    m_View->Rect().SetSizeDelta(viewport);
    Widget& content = m_Tree.CreateWidget("Content", m_View);
    content.Rect().SetSizeDelta(viewport);
    auto& scroll = m_View->AddComponent<engine::ui::ScrollView>();
    scroll.SetContent(content.Handle());
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    m_Template = &m_Tree.CreateWidget("Cell", &canvas);
    m_Template->Rect().SetSizeDelta(cell);
    // The template sits beside the content, not in it, and stays inactive, so it adds nothing to
    // the child counts taken from the content.
    m_Template->SetActive(false);
    m_List = &m_View->AddComponent<LoopScrollList>();
  }
  void Setup(int count, int start = 0, float spacing = 0.0f, float margin = 0.0f) {
    // The order differs from this helper's own: the list takes spacing before the start index.
    m_List->Setup(count, m_Template, [this](Widget&, int index) { m_Filled.push_back(index); }, spacing, start, margin);
  }
  // Scrolls so that item index is the first one in view.
  void ScrollTo(int index) {
    Widget* content = m_Tree.Get(m_View->GetComponent<engine::ui::ScrollView>()->GetContent());
    // Content moves against the scroll direction. With 100-wide cells item 10 lies at offset 1000,
    // so the content goes to x = -1000. OnScrolled is then called by hand to refresh the cells.
    content->Rect().SetAnchoredPosition(-m_List->OffsetOf(index));
    m_List->OnScrolled();
  }
  // Both ends are included: Range(0, 7) holds eight indices.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) {
      r.push_back(i);
    }
    return r;
  }
  Widget* Content() const { return m_Tree.Get(m_View->GetComponent<engine::ui::ScrollView>()->GetContent()); }

  Widget* m_View = nullptr;
  Widget* m_Template = nullptr;
  LoopScrollList* m_List = nullptr;
  std::vector<int> m_Filled;
};

TEST_F(ScrollListTest, AHundredItemsScrollThroughAFixedSetOfCells) {
  Build({350.0f, 100.0f}, {100.0f, 100.0f});
  Setup(100);
  // 350 / 100 is 3.5 cells, rounded up to 4, and the expected capacity is two more than that.
  EXPECT_EQ(m_List->GetVisibleCapacity(), 6);
  EXPECT_EQ(m_List->GetWindowSize(), 6);
  // Setup fills the window plus one item on both sides of the start, cut off at the list's ends:
  // from 0 that leaves 0 to 7.
  EXPECT_EQ(m_List->ActiveIndices(), Range(0, 7));
  EXPECT_EQ(m_List->GetCellCount(), 8);
  ScrollTo(10);
  // Scrolling keeps one item before the first in view and six after it: 10 gives 9 to 16, still
  // eight cells.
  EXPECT_EQ(m_List->ActiveIndices(), Range(9, 16));
  for (int i = 11; i < 100; ++i) {
    ScrollTo(i);
  }
  EXPECT_EQ(m_List->GetCellCount(), 8) << "scrolling makes no new cell";
  EXPECT_EQ(Content()->ChildCount(), 8);
  // An upper bound, because near item 99 fewer items remain than the window could show.
  EXPECT_LE(m_List->GetActiveCellCount(), m_List->GetWindowSize() + 2);
  // Every active cell sits where its item belongs, and the fill saw it last with that index.
  for (const int index : m_List->ActiveIndices()) {
    EXPECT_EQ(m_List->CellAt(index)->Rect().GetAnchoredPosition(), glm::vec2(100.0f * static_cast<float>(index), 0.0f));
  }
  // 100 items of 100 with no spacing or margin.
  EXPECT_FLOAT_EQ(Content()->Rect().GetSizeDelta().x, 10000.0f);
}

TEST_F(ScrollListTest, AStartIndexShowsItsWindowAndTheCellsBeforeIt) {
  Build({350.0f, 100.0f}, {100.0f, 100.0f});
  Setup(100, 20, 0.0f);
  // The window is 6, so seven items on each side of 20 are filled: 13 to 27. The content sits at
  // -20 * 100.
  EXPECT_EQ(m_List->ActiveIndices(), Range(13, 27));
  EXPECT_EQ(Content()->Rect().GetAnchoredPosition().x, -2000.0f);
  EXPECT_EQ(m_List->GetFirstIndex(), 20);
}

TEST_F(ScrollListTest, FewItemsShowThemAllAndScrollingAddsNone) {
  Build({600.0f, 100.0f}, {100.0f, 100.0f});
  Setup(3);
  // Six cells would fit into 600, but the window is capped by the number of items.
  EXPECT_EQ(m_List->GetWindowSize(), 3);
  EXPECT_EQ(m_List->ActiveIndices(), Range(0, 2));
  // The content is shorter than the viewport: the view does not move.
  m_View->GetComponent<engine::ui::ScrollView>()->SetHorizontalNormalizedPosition(1.0f);
  m_List->OnScrolled();
  EXPECT_EQ(m_List->ActiveIndices(), Range(0, 2));
  EXPECT_EQ(m_List->GetCellCount(), 3);
}

TEST_F(ScrollListTest, AnEmptyListShowsNothingAndItsLengthIsTheMarginLessOneSpacing) {
  Build({350.0f, 100.0f}, {100.0f, 100.0f});
  Setup(0, 0, 8.0f, 20.0f);
  EXPECT_EQ(m_List->GetActiveCellCount(), 0);
  // The length is count * (cell + spacing) - spacing + margin. With no items that is 0 - 8 + 20 =
  // 12.
  EXPECT_FLOAT_EQ(Content()->Rect().GetSizeDelta().x, 12.0f);
}

TEST_F(ScrollListTest, SetupAgainWithFewerItemsReusesTheCellsAndLeavesTheRestInactive) {
  Build({350.0f, 100.0f}, {100.0f, 100.0f});
  Setup(100);
  Setup(2);
  EXPECT_EQ(m_List->ActiveIndices(), Range(0, 1));
  // The eight cells of the first Setup are kept: two are shown again and the other six wait,
  // inactive, in the free list.
  EXPECT_EQ(m_List->GetCellCount(), 8);
  int active = 0;
  for (const Widget* child : Content()->Children()) {
    active += child->IsActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(active, 2);
  EXPECT_EQ(m_List->GetFreeCellCount(), 6);
}

TEST_F(ScrollListTest, AVerticalListRunsDownwardsFromTheTop) {
  Build({100.0f, 250.0f}, {100.0f, 50.0f}, false);
  Setup(20, 0, 10.0f);
  // Cell and spacing make a pitch of 60. 250 / 60 is a little over 4, rounded up to 5, plus two.
  EXPECT_EQ(m_List->GetVisibleCapacity(), 7);
  // Y grows upwards, so items further down have negative positions: 2 * 60 gives -120.
  EXPECT_EQ(m_List->CellAt(2)->Rect().GetAnchoredPosition(), glm::vec2(0.0f, -120.0f));
  // To scroll down, the content moves up: 600 / 60 puts item 10 first, with one item kept before
  // it and seven after.
  Content()->Rect().SetAnchoredPosition({0.0f, 600.0f});
  m_List->OnScrolled();
  EXPECT_EQ(m_List->GetFirstIndex(), 10);
  EXPECT_EQ(m_List->ActiveIndices(), Range(9, 17));
}

TEST_F(ScrollListTest, AnOverscrollBeforeTheFirstItemChangesNothing) {
  Build({350.0f, 100.0f}, {100.0f, 100.0f});
  Setup(100);
  // A positive x pulls the content past its start, which would make the first index negative if it
  // were not held at 0.
  Content()->Rect().SetAnchoredPosition({150.0f, 0.0f});
  m_List->OnScrolled();
  EXPECT_EQ(m_List->ActiveIndices(), Range(0, 7));
}

// The carousel's snap points and the even ones, and where a drag ends.
class SnapTest : public ScrollListTest {
 protected:
  static engine::ui::PointerEventData At(float x, float y) {
    engine::ui::PointerEventData data;
    data.position = {x, y};
    return data;
  }
  // Needs at least one point. The end event carries the starting position again, so the direction
  // has to come from the moves. The first move repeats the start and therefore counts as no
  // movement.
  void Drag(ScrollSnapBase& snap, std::vector<glm::vec2> points) {
    auto data = At(points.front().x, points.front().y);
    snap.OnBeginDrag(data);
    for (const glm::vec2 p : points) {
      auto move = At(p.x, p.y);
      snap.OnDrag(move);
    }
    snap.OnEndDrag(data);
  }
};

TEST_F(SnapTest, TheCarouselKeepsTheFirstAndLastChildrenAtTheEnds) {
  Build({250.0f, 100.0f}, {100.0f, 100.0f});
  auto& snap = m_View->AddComponent<ScrollSnapToChild>();
  snap.Setup(100.0f, 6, 1.92f);
  EXPECT_NEAR(snap.GetOffsetTerm(), 0.66f, 1e-5f);
  // Six children of 100 are 600 long, 350 more than the view, so inner points lie 100 / 350 =
  // 0.2857 apart: 0.0457, 0.3314, 0.6171, 0.9029. The first and last do not follow that step but
  // are pinned to 0 and 1.
  const std::vector<float> expected{0.0f, 0.0457f, 0.3314f, 0.6171f, 0.9029f, 1.0f};
  ASSERT_EQ(snap.GetSnapPoints().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(snap.GetSnapPoints()[i], expected[i], 1e-4f) << i;
  }
  snap.SnapTo(3);
  EXPECT_NEAR(snap.GetTarget(), 0.6171f, 1e-4f);
}

TEST_F(SnapTest, EvenPointsAndTheDragLeansHalfAStepTheWayTheFingerWent) {
  Build({100.0f, 100.0f}, {100.0f, 100.0f});
  // Five items of 100 in a view of 100 leave 400 to scroll; without that range a normalized
  // position would have no meaning.
  Setup(5);
  auto& snap = m_View->AddComponent<ChildSpacingLayout>();
  snap.SetCount(5);
  // Point i is i / (count - 1), a step of 0.25, so a drag's lean of half a step is 0.125.
  EXPECT_EQ(snap.GetSnapPoints(), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  struct Case {
    std::vector<glm::vec2> points;
    int index;
  };
  const Case cases[] = {
      {{{100.0f, 0.0f}, {50.0f, 0.0f}}, 2},   // leftward: 0.3 probes 0.425
      {{{50.0f, 0.0f}, {100.0f, 0.0f}}, 1},   // rightward: 0.3 probes 0.175
      {{{50.0f, 50.0f}, {50.0f, 50.0f}}, 1},  // no movement: None, leans back
  };
  for (const Case& c : cases) {
    // From 0.3 the lean decides the result: 0.425 is nearest to 0.5, index 2, and 0.175 is nearest
    // to 0.25, index 1.
    snap.SetPosition(0.3f);
    ASSERT_NEAR(snap.GetPosition(), 0.3f, 1e-5f);
    int ended = 0;
    snap.DragEndedCallback = [&ended] { ++ended; };
    Drag(snap, c.points);
    EXPECT_EQ(snap.GetCurrentIndex(), c.index);
    // The direction is cleared when the drag ends, so one drag cannot influence the next.
    EXPECT_EQ(snap.GetLastDirection(), SpacingDragDirection::None);
    EXPECT_EQ(ended, 1);
  }
  // Idle, the view is pulled to the chosen point.
  Steps(120);
  // The last case chose index 1, whose point is 0.25.
  EXPECT_NEAR(snap.GetPosition(), 0.25f, 1e-3f);
}

TEST_F(SnapTest, OneChildStaysAtTheStart) {
  Build({100.0f, 100.0f}, {100.0f, 100.0f});
  Setup(1);
  auto& snap = m_View->AddComponent<ChildSpacingLayout>();
  // With one child count - 1 is zero, so the even spacing has nothing to divide by; a single point
  // at 0 is expected.
  snap.SetCount(1);
  EXPECT_EQ(snap.GetSnapPoints(), std::vector<float>{0.0f});
  Drag(snap, {{10.0f, 0.0f}, {0.0f, 0.0f}});
  EXPECT_EQ(snap.GetCurrentIndex(), 0);
  EXPECT_EQ(snap.GetTarget(), 0.0f);
}

class GraphicWidgetsTest : public ScreenFixture {
 protected:
  // A widget whose own rectangle is (0, 0, 1000, 800), on a canvas over the screen.
  Widget& Screen() {
    Widget& canvas = m_Tree.CreateWidget("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<engine::ui::GraphicRaycaster>();
    Widget& area = m_Tree.CreateWidget("Area", &canvas);
    // With pivot and anchors in the lower left corner, a fraction of the area times its size is
    // directly a local position.
    area.Rect().SetPivot({0.0f, 0.0f});
    area.Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    area.Rect().SetSizeDelta({1000.0f, 800.0f});
    return area;
  }
};

TEST_F(GraphicWidgetsTest, ARectangleHoleDrawsTwoTrianglesAndLetsClicksThroughInsideIt) {
  // The screen gets the area's size, so the click positions below can be read as local positions
  // too.
  m_Tree.SetScreenSize(1000, 800);
  auto& graphic = Screen().AddComponent<RectUnionGraphic>();
  // Position and size are fractions of the area: x runs from 250 to 750 and y from 200 to 600.
  graphic.AddRect({0.25f, 0.25f, 0.5f, 0.5f});
  const engine::ui::UiMesh& mesh = graphic.GetMesh();
  ASSERT_EQ(mesh.VertexCount(), 4);
  EXPECT_EQ(mesh.TriangleCount(), 2);
  // The order is lower left, upper left, upper right, lower right.
  const glm::vec2 corners[] = {{250, 200}, {250, 600}, {750, 600}, {750, 200}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(mesh.Vertices()[static_cast<std::size_t>(i)].position, corners[i]);
  }
  struct Click {
    glm::vec2 at;
    bool caught;
  };
  // The hole includes its lower edges but not its upper ones: (250, 200) falls through, while x =
  // 750 is caught.
  for (const Click c : {Click{{500, 400}, false}, Click{{100, 100}, true}, Click{{750, 400}, true},
                        Click{{250, 200}, false}}) {
    EXPECT_EQ(graphic.IsRaycastLocationValid(c.at), c.caught) << c.at.x << "," << c.at.y;
  }
}

TEST_F(GraphicWidgetsTest, ACircleHoleIsAFanOfThirtySixTriangles) {
  m_Tree.SetScreenSize(1000, 800);
  auto& graphic = Screen().AddComponent<RectUnionGraphic>();
  graphic.AddCircle({0.5f, 0.5f}, 0.1f);
  const engine::ui::UiMesh& mesh = graphic.GetMesh();
  // One centre and 36 rim points; the fan closes by using the first rim point again.
  EXPECT_EQ(mesh.VertexCount(), 37);
  EXPECT_EQ(mesh.TriangleCount(), 36);
  // The radius is scaled by the height here: 0.1 * 800 = 80, so the first rim point lies at 500 +
  // 80.
  EXPECT_NEAR(mesh.Vertices()[1].position.x, 580.0f, 1e-3f);
  EXPECT_FALSE(graphic.IsRaycastLocationValid({579.0f, 400.0f}));
  EXPECT_TRUE(graphic.IsRaycastLocationValid({580.0f, 400.0f})) << "exactly on the rim is caught";
  graphic.Clear();
  // Marks the mesh for rebuilding, so that GetMesh reflects the emptied shape list.
  graphic.SetVerticesDirty();
  EXPECT_EQ(graphic.GetMesh().VertexCount(), 0) << "empty: draws nothing";
  EXPECT_TRUE(graphic.IsRaycastLocationValid({500.0f, 400.0f})) << "and catches every click";
}

TEST_F(GraphicWidgetsTest, ACutOutDrawsPlainOutsideAMaskAndWhereTheMaskDoesNotInsideIt) {
  Widget& canvas = Screen();
  auto& plain = m_Tree.CreateWidget("Plain", &canvas).AddComponent<InvertedMaskImage>();
  // No mask above it, so the stencil stays off and the image draws whole.
  EXPECT_FALSE(plain.GetMaterialForRendering().stencil);
  Widget& mask = m_Tree.CreateWidget("Mask", &canvas);
  mask.AddComponent<engine::ui::Image>();
  mask.AddComponent<engine::ui::Mask>();
  auto& cut = m_Tree.CreateWidget("Cut", &mask).AddComponent<InvertedMaskImage>();
  const engine::ui::UiMaterial material = cut.GetMaterialForRendering();
  EXPECT_TRUE(material.stencil);
  // A mask marks its own area with 1 in the stencil. Comparing for NotEqual draws where that mark
  // is absent, and a write mask of 0 leaves the stencil unchanged for others.
  EXPECT_EQ(material.stencilCompare, engine::ui::StencilCompare::NotEqual);
  EXPECT_EQ(material.stencilRef, 1);
  EXPECT_EQ(material.writeMask, 0);
}

TEST_F(GraphicWidgetsTest, ABlockerDrawsNothingButTakesTheClick) {
  Widget& canvas = Screen();
  Widget& below = m_Tree.CreateWidget("Below", &canvas);
  below.Rect().SetSizeDelta({200.0f, 200.0f});
  below.AddComponent<engine::ui::Image>();
  Widget& blocker = m_Tree.CreateWidget("Blocker", &canvas);
  blocker.Rect().SetSizeDelta({200.0f, 200.0f});
  auto& graphic = blocker.AddComponent<RaycastBlockerGraphic>();
  EXPECT_EQ(graphic.GetMesh().VertexCount(), 0);
  // The middle of both squares, which cover the same area. The blocker was created later and so
  // lies on top; the hit must name it although it has no vertices.
  const auto hit = m_Tree.Raycast(below.Rect().GetWorldRect().Min() + glm::vec2(100.0f));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->widget, &blocker);
}

// The text widgets, loaded from a screen file as the screens carry them.
// The screen fixture's registry again, with an event bus and the localization.
void RegisterWith(framework::ScreenManager* ui, framework::SettingManager* settings, framework::SoundManager* sound,
                  engine::Time* time, engine::ui::WidgetTree* tree, framework::TweenManager* tweens,
                  framework::EventBus* bus, framework::LocalizationManager* localization) {
  // ScreenFixture::SetUp has registered its own services already, so they are dropped before the
  // set with the bus and localization goes in. Either of those two may be null: the text tests
  // pass no bus and the cell tests no localization.
  GameManagerRegistrar::Reset();
  EngineServices engine;
  engine.frameTime = time;
  engine.tween = tweens;
  engine.widgets = tree;
  GameManagerRegistrar::RegisterEngineServices(engine);
  FrameworkComponents framework;
  framework.setting = settings;
  framework.sound = sound;
  framework.ui = ui;
  framework.event = bus;
  framework.localization = localization;
  GameManagerRegistrar::RegisterFrameworkComponents(framework);
  GameManagerRegistrar::RegisterGameComponents(GameComponents{});
}

class TextWidgetsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    // Comes first because RegisterWith needs m_UI, which the base fixture sets up.
    ScreenFixture::SetUp();
    RegisterWith(m_UI.get(), &m_Settings, &m_Sound, &m_Time, &m_Tree, &m_Tweens, nullptr, &m_Localization);
    // The key is the text id's number written as a string; the name LEVEL in the screen file leads
    // to this entry.
    m_Localization.AddRawString("71", "Level");
  }
  // Puts a Text component before the given ones on the same root widget. The text goes into the
  // JSON unescaped, so it must not contain quotes or backslashes. The result is null when the
  // loader rejects the file.
  Widget* Load(const std::string& components, const std::string& text = "") {
    const std::string json = R"({"format": 1, "root": {"name": "T", "components": [{"type": "Text", "text": ")" + text +
                             R"("}, )" + components + "]}}";
    engine::ui::ScreenLoader loader;
    return loader.LoadString(json, "T.json", m_Tree, nullptr).root;
  }
  static std::string TextOf(const Widget* widget) { return widget->GetComponent<engine::ui::Text>()->GetText(); }
  static int SizeOf(const Widget* widget) { return widget->GetComponent<engine::ui::Text>()->GetFontSize(); }

  framework::LocalizationManager m_Localization;
};

TEST_F(TextWidgetsTest, TheLocalizerWritesItsTextOnEveryEnableAndNoneLeavesTheAuthoredText) {
  Widget* localized = Load(R"({"type": "TextLocalizer", "m_TextId": "LEVEL"})", "authored");
  ASSERT_NE(localized, nullptr);
  EXPECT_EQ(TextOf(localized), "Level");
  m_Localization.RemoveRawString("71");
  m_Localization.AddRawString("71", "Niveau");
  // Changing the string does not touch text already shown; the localizer looks it up again when
  // the widget is enabled.
  localized->SetActive(false);
  localized->SetActive(true);
  EXPECT_EQ(TextOf(localized), "Niveau");
  Widget* plain = Load(R"({"type": "TextLocalizer", "m_TextId": 0})", "authored");
  EXPECT_EQ(TextOf(plain), "authored");
}

TEST_F(TextWidgetsTest, TheFitterTakesTheFirstEntryOfTheLanguageElseTheFirstEntry) {
  struct Case {
    framework::Language running;
    int size;
  };
  const std::string fitter = R"({"type": "LocalizedTextFitter", "m_FontSizes": [
      {"language": "Russian", "fontSize": 30}, {"language": "German", "fontSize": 26},
      {"language": "German", "fontSize": 99}]})";
  // French has no entry and falls back to the first one, 30. German has two and takes the earlier,
  // so 99 is not used.
  for (const Case c : {Case{framework::Language::French, 30}, Case{framework::Language::German, 26},
                       Case{framework::Language::Russian, 30}}) {
    // Set before Load, because the size is chosen for the language running when the widget is
    // loaded.
    m_Localization.SetLanguage(c.running);
    EXPECT_EQ(SizeOf(Load(fitter)), c.size) << framework::ToString(c.running);
  }
}

TEST_F(TextWidgetsTest, TheFitterBreaksLinesAtItsMarkerOnlyWhenItsEntrySaysSo) {
  const Widget* broken = Load(R"({"type": "LocalizedTextFitter", "m_FontSizes": [
      {"language": "English", "fontSize": 20, "isNeedLineFeed": true, "LineFeedChar": "|"}]})", "Free|Coins");
  // The marker is replaced, not kept: the line break stands in its place.
  EXPECT_EQ(TextOf(broken), "Free\nCoins");
  const Widget* kept = Load(R"({"type": "LocalizedTextFitter", "m_FontSizes": [
      {"language": "English", "fontSize": 20}]})", "Free|Coins");
  EXPECT_EQ(TextOf(kept), "Free|Coins");
}

TEST_F(TextWidgetsTest, AWrongFieldRejectsTheFile) {
  sniper::test::LogCapture log;
  // An unknown text name, an unknown language and an unknown field each reject the whole file,
  // with one logged error per load.
  EXPECT_EQ(Load(R"({"type": "TextLocalizer", "m_TextId": "NoSuchText"})"), nullptr);
  EXPECT_EQ(Load(R"({"type": "LocalizedTextFitter", "m_FontSizes": [{"language": "Klingon"}]})"), nullptr);
  EXPECT_EQ(Load(R"({"type": "LoopScrollList", "spacing": 3})"), nullptr);
  EXPECT_EQ(log.ErrorCount(), 3);
}

// A list cell and a tab, as the shops and the hub use them.
class CellWidgetsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    RegisterWith(m_UI.get(), &m_Settings, &m_Sound, &m_Time, &m_Tree, &m_Tweens, &m_Bus, nullptr);
    m_Bus.Subscribe(ItemUnlockedEventArgs::EventId(), {this, 1}, [this](const void* sender, const framework::GameEventArgs& e) {
      // The subscription is for this event id alone, so the cast to its argument type holds.
      const auto& item = static_cast<const ItemUnlockedEventArgs&>(e);
      m_Events.push_back({sender, item.GetItemId(), item.GetKind(), item.GetFlag()});
    });
  }
  Widget* Load(const std::string& json) {
    engine::ui::ScreenLoader loader;
    return loader.LoadString(json, "Cell.json", m_Tree, nullptr).root;
  }
  // Keeps copies of the event's fields, so a test can read them after the handler has returned.
  // The sender is kept just to compare addresses.
  struct Seen {
    const void* sender;
    int id;
    ItemKind kind;
    bool flag;
  };
  framework::EventBus m_Bus;
  std::vector<Seen> m_Events;
};

// The view's fields name child widgets, and "." stands for the cell itself, which carries the
// button. Marker is not wired to a field: it is handed to SetState.
constexpr const char* kFullCell = R"({"format": 1, "root": {"name": "Cell", "components": [
    {"type": "StoreItemView", "m_NameLabel": "Name", "m_SelectedMark": "Selected", "m_LockMark": "Lock",
     "m_SelectButton": ".", "m_IconHolder": "Icon", "m_InUseMark": "InUse"}, {"type": "Button"}],
  "children": [{"name": "Name", "components": [{"type": "Text"}]}, {"name": "Selected"}, {"name": "Lock"},
               {"name": "Icon"}, {"name": "InUse"}, {"name": "Marker"}]}})";

TEST_F(CellWidgetsTest, ACellShowsItsStatesAndEachTapAnnouncesItsItem) {
  Widget* cell = Load(kFullCell);
  ASSERT_NE(cell, nullptr);
  auto* view = cell->GetComponent<StoreItemView>();
  int callbacks = 0;
  view->Bind(104, "M24", ItemKind::Gun, [&callbacks] { ++callbacks; });
  EXPECT_EQ(cell->Name(), "104");
  EXPECT_EQ(cell->Find("Name")->GetComponent<engine::ui::Text>()->GetText(), "M24");
  Widget* marker = cell->Find("Marker");
  // The flags are selected, in use and locked, in that order. The marker is moved under the
  // selected mark, so it shows and hides along with it.
  view->SetState(true, false, true, marker);
  EXPECT_TRUE(cell->Find("Selected")->IsActiveSelf());
  EXPECT_TRUE(cell->Find("Lock")->IsActiveSelf());
  EXPECT_FALSE(cell->Find("InUse")->IsActiveSelf());
  EXPECT_EQ(marker->Parent(), cell->Find("Selected"));
  // Gives the lift tween time to finish; right after SetState the icon is still on its way.
  Steps(40);
  EXPECT_NEAR(cell->Find("Icon")->Rect().GetAnchoredPosition().y, StoreItemView::kIconLift, 1e-3f);
  view->SetState(false, true, false, marker);
  EXPECT_FALSE(cell->Find("Selected")->IsActiveSelf());
  EXPECT_TRUE(cell->Find("InUse")->IsActiveSelf());
  Steps(40);
  EXPECT_NEAR(cell->Find("Icon")->Rect().GetAnchoredPosition().y, 0.0f, 1e-3f);
  EXPECT_FALSE(m_Tweens.IsTweening(&cell->Find("Icon")->Rect()));
  // The icon already rests at 0, so deselecting again must not start another tween.
  view->SetState(false, false, false, marker);
  EXPECT_FALSE(m_Tweens.IsTweening(&cell->Find("Icon")->Rect())) << "already down: no tween";

  cell->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  cell->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  // The taps only queue their events; the handler runs here, once for each.
  m_Bus.Update();
  ASSERT_EQ(m_Events.size(), 2u);
  EXPECT_EQ(m_Events[0].sender, view);
  EXPECT_EQ(m_Events[0].id, 104);
  EXPECT_EQ(m_Events[0].kind, ItemKind::Gun);
  EXPECT_FALSE(m_Events[0].flag);
  EXPECT_EQ(callbacks, 2);

  // Bound again: the clicks go to the new item only.
  view->Bind(105, "AWM", ItemKind::Gun, nullptr);
  cell->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  m_Bus.Update();
  // One tap adds one event. Had the first binding stayed connected, there would be four events and
  // a third callback. The null callback does not stop the event.
  ASSERT_EQ(m_Events.size(), 3u);
  EXPECT_EQ(m_Events[2].id, 105);
  EXPECT_EQ(callbacks, 2);
}

TEST_F(CellWidgetsTest, ACellWithoutItsOptionalPartsBindsAndTakesStates) {
  sniper::test::LogCapture log;
  Widget* cell = Load(R"({"format": 1, "root": {"name": "Cell", "components": [
      {"type": "StoreItemView", "m_SelectedMark": "Selected", "m_SelectButton": ".", "m_IconHolder": "Icon"},
      {"type": "Button"}], "children": [{"name": "Selected"}, {"name": "Icon"}]}})");
  ASSERT_NE(cell, nullptr);
  auto* view = cell->GetComponent<StoreItemView>();
  view->Bind(7, "Hero", ItemKind::Hero, nullptr);
  // The name label, lock and in-use marks are absent and the marker is null, so each has to be
  // skipped without an error, in both directions.
  view->SetState(true, true, true, nullptr);
  view->SetState(false, false, false, nullptr);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CellWidgetsTest, ACopiedCellRefersToItsOwnParts) {
  Widget* cell = Load(kFullCell);
  Widget& copy = m_Tree.Clone(*cell, nullptr);
  copy.GetComponent<StoreItemView>()->Bind(3, "Copy", ItemKind::Gun, nullptr);
  EXPECT_EQ(copy.Find("Name")->GetComponent<engine::ui::Text>()->GetText(), "Copy");
  // If the clone still pointed at the source's children, "Copy" would have been written here.
  EXPECT_EQ(cell->Find("Name")->GetComponent<engine::ui::Text>()->GetText(), "");
}

TEST_F(CellWidgetsTest, ATabBindsItsButtonOnceAndShowsItsMark) {
  Widget* tab = Load(R"({"format": 1, "root": {"name": "Tab", "components": [
      {"type": "ToggleKindView", "m_ClickButton": "Button", "m_SelectedMark": "Mark"}],
    "children": [{"name": "Button", "components": [{"type": "Button"}]}, {"name": "Mark"}]}})");
  ASSERT_NE(tab, nullptr);
  auto* view = tab->GetComponent<ToggleKindView>();
  int clicks = 0;
  view->BindClick([&clicks] { ++clicks; });
  view->BindClick([&clicks] { clicks += 10; });
  tab->Find("Button")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  // The second binding replaces the first; with both connected the sum would be 11.
  EXPECT_EQ(clicks, 10);
  view->SetHighlighted(false);
  EXPECT_FALSE(tab->Find("Mark")->IsActiveSelf());
  view->SetHighlighted(true);
  EXPECT_TRUE(tab->Find("Mark")->IsActiveSelf());
}

}  // namespace
}  // namespace sniper::core::test
