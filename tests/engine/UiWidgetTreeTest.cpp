/*
 * Exercises the widget tree: lookup and handles, activation, cloning, layout, canvas scaling and
 * sorting, raycasts, masks and meshes. Widgets are owned by a WidgetTree and reached by reference
 * or by a handle that can be checked after a destroy; components on them supply canvas, image and
 * input behaviour. Most tests build a canvas with MakeCanvas, place images with MakeImage and
 * compare world rectangles, which are in screen pixels with y pointing up. Without a scaler one
 * layout unit is one pixel, so those numbers can be read straight from the MakeImage calls. Bad
 * requests are expected to log an error and change nothing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Assert.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteSlice.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine::ui {
namespace {

// Counts the callbacks a component receives, so a test can tell a missed call from a doubled one.
class EnableCounter : public ComponentOf<EnableCounter> {
 public:
  const char* TypeName() const override { return "EnableCounter"; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void OnUpdate(const FrameContext&) override { ++updates; }
  int enables = 0;
  int disables = 0;
  int updates = 0;
};

// The raycaster is part of the helper because a canvas without one takes no touches.
Widget& MakeCanvas(WidgetTree& tree, const std::string& name, int order) {
  Widget& w = tree.CreateWidget(name);
  auto& canvas = w.AddComponent<Canvas>();
  canvas.SetSortingOrder(order);
  w.AddComponent<GraphicRaycaster>();
  return w;
}

// Anchors and pivot all sit at the bottom-left corner, so rect.x and rect.y are the offset from
// the parent's corner and the size delta is the full size.
Widget& MakeImage(WidgetTree& tree, Widget& parent, const std::string& name, UiRect rect) {
  Widget& w = tree.CreateWidget(name, &parent);
  w.Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  w.Rect().SetPivot({0.0f, 0.0f});
  w.Rect().SetAnchoredPosition({rect.x, rect.y});
  w.Rect().SetSizeDelta({rect.width, rect.height});
  w.AddComponent<Image>();
  return w;
}

TEST(UiWidgetTreeTest, FindsByPathAndChecksHandlesAfterDestroy) {
  WidgetTree tree;
  Widget& root = tree.CreateWidget("Root");
  Widget& panel = tree.CreateWidget("Panel", &root);
  Widget& title = tree.CreateWidget("Title", &panel);
  // A path searched from a widget leaves that widget's own name out, while one searched from the
  // tree starts with the root's name.
  EXPECT_EQ(root.Find("Panel/Title"), &title);
  EXPECT_EQ(tree.Find("Root/Panel/Title"), &title);
  EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root.FindInDescendants("Title"), &title);
  EXPECT_EQ(title.Path(), "Root/Panel/Title");

  // Handles are taken before the destroy, because the panel and title references must not be used
  // after it.
  const WidgetHandle panelHandle = panel.Handle();
  const WidgetHandle titleHandle = title.Handle();
  tree.Destroy(panel);
  // Destroying the panel takes its children along, and both handles read as gone at once, before
  // the next Update.
  EXPECT_EQ(tree.Get(panelHandle), nullptr);
  EXPECT_EQ(tree.Get(titleHandle), nullptr);
  EXPECT_EQ(root.ChildCount(), 0);
  tree.Update();
  // A new widget may take the slot; the old handle still reads as gone.
  Widget& reuse = tree.CreateWidget("Reuse");
  EXPECT_EQ(tree.Get(panelHandle), nullptr);
  EXPECT_EQ(tree.Get(reuse.Handle()), &reuse);

  test::LogCapture log;
  // Destroying through a stale handle is harmless to the new widget and logs one error.
  tree.Destroy(panelHandle);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(UiWidgetTreeTest, ActivationReachesComponentsAndStopsRoutines) {
  WidgetTree tree;
  Widget& root = tree.CreateWidget("Root");
  Widget& child = tree.CreateWidget("Child", &root);
  auto& counter = child.AddComponent<EnableCounter>();
  // Adding a component to an active widget enables it at once, without waiting for a frame.
  EXPECT_EQ(counter.enables, 1);
  int steps = 0;
  // A routine goes on while its step returns true. The id it gets is not zero, as zero stands for
  // a routine that did not start.
  EXPECT_NE(child.StartRoutine([&steps](const FrameContext&) { return ++steps < 100; }), 0);
  EXPECT_EQ(steps, 1);  // the first step runs at once
  tree.BeginFrame({});
  tree.Update();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(counter.updates, 1);

  // Deactivating the parent disables the child's components and drops its routines, though the
  // child's own active flag stays true. Hence the frame below changes neither counter.
  root.SetActive(false);
  EXPECT_EQ(counter.disables, 1);
  EXPECT_EQ(child.RunningRoutineCount(), 0);
  EXPECT_FALSE(child.IsActiveInHierarchy());
  EXPECT_TRUE(child.IsActiveSelf());
  tree.BeginFrame({});
  tree.Update();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(counter.updates, 1);
  root.SetActive(true);
  EXPECT_EQ(counter.enables, 2);

  test::LogCapture log;
  root.SetActive(false);
  // An inactive widget refuses the routine: it returns 0 and logs one error.
  EXPECT_EQ(child.StartRoutine([](const FrameContext&) { return true; }), 0);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(UiWidgetTreeTest, CloneCopiesComponentsAndRemapsReferencesInsideTheSubtree) {
  WidgetTree tree;
  Widget& root = tree.CreateWidget("Root");
  Widget& cell = tree.CreateWidget("Cell", &root);
  Widget& content = tree.CreateWidget("Content", &cell);
  auto& scroll = cell.AddComponent<ScrollView>();
  // The content lies inside the cell, which is the case where a clone must point to its own copy;
  // a plain copy of the handle would scroll the original's content.
  scroll.SetContent(content.Handle());
  auto& button = cell.AddComponent<Button>();
  int clicks = 0;
  button.OnClick().AddListener([&clicks] { ++clicks; });
  cell.Rect().SetSizeDelta({40.0f, 30.0f});

  Widget& copy = tree.Clone(cell, &root);
  EXPECT_EQ(root.ChildCount(), 2);
  // Asserted because the handle comparison below dereferences the result.
  ASSERT_NE(copy.Find("Content"), nullptr);
  auto* copiedScroll = copy.GetComponent<ScrollView>();
  ASSERT_NE(copiedScroll, nullptr);
  EXPECT_EQ(copiedScroll->GetContent(), copy.Find("Content")->Handle());
  EXPECT_EQ(copy.Rect().GetSizeDelta(), glm::vec2(40.0f, 30.0f));
  // Run-time listeners stay with the original.
  EXPECT_EQ(copy.GetComponent<Button>()->OnClick().ListenerCount(), 0);
  EXPECT_EQ(button.OnClick().ListenerCount(), 1);
}

TEST(UiWidgetTreeTest, RootCanvasCoversTheScreenAndScalesToTheReferenceResolution) {
  WidgetTree tree;
  tree.SetScreenSize(1920, 1080);
  Widget& root = MakeCanvas(tree, "Canvas", 0);
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.SetReferenceResolution({960.0f, 540.0f});
  // Match 0 follows the width alone: 1920 / 960 = 2.
  scaler.SetMatchWidthOrHeight(0.0f);
  EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->ScaleFactor(), 2.0f);
  // The world rectangle is in pixels and GetSize in layout units, so the same canvas reads 1920 x
  // 1080 in one and 960 x 540 in the other.
  EXPECT_EQ(root.Rect().GetWorldRect(), (UiRect{0.0f, 0.0f, 1920.0f, 1080.0f}));
  EXPECT_EQ(root.Rect().GetSize(), glm::vec2(960.0f, 540.0f));

  // A 100 x 50 unit box anchored bottom-left at (10, 20) units is 200 x 100 pixels at (20, 40).
  Widget& box = MakeImage(tree, root, "Box", {10.0f, 20.0f, 100.0f, 50.0f});
  EXPECT_EQ(box.Rect().GetWorldRect(), (UiRect{20.0f, 40.0f, 200.0f, 100.0f}));
  // UI world space is screen pixels: a world position set is the pixel it lands on.
  box.Rect().SetWorldPosition({500.0f, 300.0f, 0.0f});
  EXPECT_EQ(box.Rect().GetWorldRect().Min(), glm::vec2(500.0f, 300.0f));

  Widget& stretch = tree.CreateWidget("Stretch", &root);
  stretch.Rect().StretchToParent();
  // The offset is in layout units: 40 units at scale 2 lower the top edge by 80 pixels, from 1080
  // to 1000.
  stretch.Rect().SetOffsetMax({0.0f, -40.0f});
  EXPECT_EQ(stretch.Rect().GetWorldRect(), (UiRect{0.0f, 0.0f, 1920.0f, 1000.0f}));
}

TEST(UiWidgetTreeTest, ScaleFactorBlendsWidthAndHeight) {
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  // The blend is geometric. With a width ratio of 2, a height ratio of 1 and match 0.5 the factor
  // is 2^0.5 * 1^0.5 = 1.414, where a plain average would give 1.5.
  const Case cases[] = {
      {{1920.0f, 1080.0f}, 0.0f, 1.0f}, {{3840.0f, 1080.0f}, 0.0f, 2.0f}, {{3840.0f, 1080.0f}, 1.0f, 1.0f},
      {{3840.0f, 1080.0f}, 0.5f, 1.41421356f}, {{960.0f, 1080.0f}, 0.0f, 0.5f},
  };
  // The scaler needs no widget here, since ComputeScaleFactor takes the screen size as an
  // argument.
  CanvasScaler scaler;
  scaler.SetReferenceResolution({1920.0f, 1080.0f});
  for (const auto& c : cases) {
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f) << c.screen.x << " match " << c.match;
  }
}

TEST(UiWidgetTreeTest, FitReferenceShowsTheWholeReferenceOnEveryScreenShape) {
  struct Case {
    glm::vec2 screen;
    float expected;
  };
  // A portrait reference on a landscape window, a 4:3 one, the reference itself and a tall phone.
  const Case cases[] = {{{1280.0f, 720.0f}, 0.375f},
                        {{1024.0f, 768.0f}, 0.4f},
                        {{1080.0f, 1920.0f}, 1.0f},
                        {{1080.0f, 2340.0f}, 1.0f},
                        {{540.0f, 2340.0f}, 0.5f}};
  CanvasScaler scaler;
  scaler.SetScaleMode(ScaleMode::FitReference);
  scaler.SetReferenceResolution({1080.0f, 1920.0f});
  scaler.SetMatchWidthOrHeight(1.0f);  // not read in this mode
  for (const auto& c : cases) {
    const float factor = scaler.ComputeScaleFactor(c.screen);
    EXPECT_NEAR(factor, c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
    // Dividing by the factor gives the screen in layout units, which must hold the whole reference
    // on both axes. The small slack absorbs float rounding.
    EXPECT_GE(c.screen.x / factor, 1080.0f - 0.01f);
    EXPECT_GE(c.screen.y / factor, 1920.0f - 0.01f);
  }
}

TEST(UiWidgetTreeTest, ANestedCanvasWithItsOwnScalerCoversTheScreenOnItsOwnScale) {
  WidgetTree tree;
  tree.SetScreenSize(1280, 720);
  Widget& group = MakeCanvas(tree, "Group", 10000);
  Widget& screen = tree.CreateWidget("Screen", &group);
  // The stretch has no effect on the size while the scaler is on, but it decides the layout once
  // the scaler is disabled below.
  screen.Rect().StretchToParent();
  screen.AddComponent<Canvas>().SetOverrideSorting(true);
  auto& scaler = screen.AddComponent<CanvasScaler>();
  scaler.SetScaleMode(ScaleMode::FitReference);
  scaler.SetReferenceResolution({1920.0f, 1080.0f});
  Widget& box = MakeImage(tree, screen, "Box", {0.0f, 0.0f, 960.0f, 540.0f});
  // 1280 / 1920 and 720 / 1080 are both 2/3, so the screen measures 1920 x 1080 units and a box of
  // 960 x 540 units covers 640 x 360 pixels.
  EXPECT_EQ(screen.Rect().GetSize(), glm::vec2(1920.0f, 1080.0f));
  EXPECT_EQ(box.Rect().GetWorldRect(), (UiRect{0.0f, 0.0f, 640.0f, 360.0f}));
  EXPECT_NEAR(box.GetComponent<Image>()->GetCanvas()->ScaleFactor(), 2.0f / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(group.GetComponent<Canvas>()->ScaleFactor(), 1.0f)
      << "the outer canvas keeps its own scale";
  // Disabling the scaler returns the nested canvas to the outer scale of 1, so the same box now
  // covers 960 x 540 pixels. No Update is needed in between.
  scaler.SetEnabled(false);
  EXPECT_EQ(box.Rect().GetWorldRect(), (UiRect{0.0f, 0.0f, 960.0f, 540.0f}))
      << "without it the parent lays it out";
}

TEST(UiWidgetTreeTest, NestedCanvasSortsWithItsParentUnlessItOverrides) {
  WidgetTree tree;
  Widget& root = MakeCanvas(tree, "Root", 3);
  Widget& nested = tree.CreateWidget("Nested", &root);
  auto& canvas = nested.AddComponent<Canvas>();
  // The order is stored but has no effect yet: until it overrides, the nested canvas reports its
  // parent's 3.
  canvas.SetSortingOrder(50);
  EXPECT_FALSE(canvas.IsRootCanvas());
  EXPECT_EQ(canvas.EffectiveSortingOrder(), 3);
  canvas.SetOverrideSorting(true);
  EXPECT_EQ(canvas.EffectiveSortingOrder(), 50);
}

TEST(UiWidgetTreeTest, RaycastFindsTheTopmostTarget) {
  WidgetTree tree;
  tree.SetScreenSize(1000, 800);
  Widget& low = MakeCanvas(tree, "Low", 0);
  Widget& high = MakeCanvas(tree, "High", 10);
  // A spans 0 to 500 on both axes, B lies inside it from 100 to 200, and C on the higher canvas
  // overlaps A's corner from 400 to 600.
  Widget& a = MakeImage(tree, low, "A", {0.0f, 0.0f, 500.0f, 500.0f});
  Widget& b = MakeImage(tree, low, "B", {100.0f, 100.0f, 100.0f, 100.0f});
  Widget& c = MakeImage(tree, high, "C", {400.0f, 400.0f, 200.0f, 200.0f});

  // Turns a miss into a null pointer, so hits and misses can be compared in the same way.
  auto top = [&tree](glm::vec2 p) -> Widget* {
    auto hit = tree.Raycast(p);
    return hit ? hit->widget : nullptr;
  };
  EXPECT_EQ(top({150.0f, 150.0f}), &b);  // later in the hierarchy draws on top
  EXPECT_EQ(top({50.0f, 50.0f}), &a);
  EXPECT_EQ(top({450.0f, 450.0f}), &c);  // higher canvas order wins over hierarchy
  // The canvases cover the whole screen but carry no image, so empty space is a miss.
  EXPECT_EQ(top({900.0f, 50.0f}), nullptr);
  EXPECT_EQ(tree.RaycastAll({450.0f, 450.0f}).size(), 2u);

  // Not a raycast target, inactive, or filtered out: the one below takes it.
  c.GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(top({450.0f, 450.0f}), &a);
  c.GetComponent<Image>()->SetRaycastTarget(true);
  // The filter is given the screen point: 550 passes, though it is only 150 from C's left edge.
  c.GetComponent<Image>()->SetRaycastFilter([](glm::vec2 p) { return p.x >= 500.0f; });
  EXPECT_EQ(top({450.0f, 450.0f}), &a);
  EXPECT_EQ(top({550.0f, 450.0f}), &c);
  b.SetActive(false);
  EXPECT_EQ(top({150.0f, 150.0f}), &a);

  // A canvas group that blocks no raycasts hides its subtree from them.
  low.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  EXPECT_EQ(top({50.0f, 50.0f}), nullptr);
  // Without a raycaster a canvas takes no touches.
  high.GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(top({550.0f, 450.0f}), nullptr);
}

TEST(UiWidgetTreeTest, MaskClipsRaycastsAndGivesStencilDepth) {
  WidgetTree tree;
  tree.SetScreenSize(1000, 800);
  Widget& root = MakeCanvas(tree, "Root", 0);
  Widget& view = MakeImage(tree, root, "View", {0.0f, 0.0f, 100.0f, 100.0f});
  view.AddComponent<Mask>();
  // Inner is larger than the masked view, so (200, 200) lies on Inner but outside the mask, and
  // the ray must miss.
  Widget& inner = MakeImage(tree, view, "Inner", {0.0f, 0.0f, 300.0f, 300.0f});
  Widget& deeper = tree.CreateWidget("Deeper", &inner);
  deeper.AddComponent<Mask>();
  Widget& leaf = MakeImage(tree, deeper, "Leaf", {0.0f, 0.0f, 10.0f, 10.0f});

  auto hit = tree.Raycast({200.0f, 200.0f});
  EXPECT_FALSE(hit.has_value());
  hit = tree.Raycast({50.0f, 50.0f});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->widget, &inner);

  // The depth counts the masks above a graphic: View for Inner, View and Deeper for Leaf. Deeper
  // counts although it has no image.
  EXPECT_EQ(inner.GetComponent<Image>()->GetStencilDepth(), 1);
  EXPECT_EQ(leaf.GetComponent<Image>()->GetStencilDepth(), 2);
  const UiMaterial m = leaf.GetComponent<Image>()->GetMaterialForRendering();
  EXPECT_TRUE(m.stencil);
  // Depth 2 sets the two lowest stencil bits, binary 11, so Leaf is drawn where both masks have
  // written.
  EXPECT_EQ(m.stencilRef, 3);
  EXPECT_EQ(m.readMask, 3);
  // The root has no mask above it and thus no stencil. Its image is added last, because an image
  // over the whole screen could have caught the ray at (200, 200).
  EXPECT_FALSE(root.AddComponent<Image>().GetMaterialForRendering().stencil);
}

TEST(UiWidgetTreeTest, CanvasGroupAlphaMultipliesDownTheTree) {
  WidgetTree tree;
  Widget& root = tree.CreateWidget("Root");
  Widget& child = tree.CreateWidget("Child", &root);
  Widget& leaf = tree.CreateWidget("Leaf", &child);
  root.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  auto& group = child.AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  // The leaf has no group of its own; the product comes from its ancestors, 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(CanvasGroup::CumulativeAlpha(leaf), 0.25f);
  // Ignoring parent groups cuts the chain at this group, so the root's 0.5 drops out and the
  // group's own 0.5 remains.
  group.SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::CumulativeAlpha(leaf), 0.5f);
  // Alpha is clamped, so a product of several groups cannot exceed 1.
  group.SetAlpha(3.0f);
  EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
}

TEST(UiWidgetTreeTest, ReparentKeepsWorldRectWhenAsked) {
  WidgetTree tree;
  tree.SetScreenSize(1000, 800);
  Widget& root = MakeCanvas(tree, "Root", 0);
  Widget& from = MakeImage(tree, root, "From", {100.0f, 100.0f, 200.0f, 100.0f});
  Widget& to = MakeImage(tree, root, "To", {500.0f, 400.0f, 50.0f, 50.0f});
  // One unit inside this widget now covers two pixels, so keeping the old local values would
  // double the moved image on screen.
  to.Rect().SetLocalScale({2.0f, 2.0f, 1.0f});
  const UiRect before = from.Rect().GetWorldRect();
  from.SetParent(&to, true);
  const UiRect after = from.Rect().GetWorldRect();
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  EXPECT_NEAR(after.width, before.width, 1e-3f);
  EXPECT_NEAR(after.height, before.height, 1e-3f);

  test::LogCapture log;
  // From is a child of To by now, so this would close a loop. The call is refused with one error
  // and To keeps its parent.
  to.SetParent(&from);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(to.Parent(), &root);
}

TEST(UiWidgetTreeTest, MeshIsRebuiltOnlyWhenDirty) {
  WidgetTree tree;
  Widget& root = MakeCanvas(tree, "Root", 0);
  Widget& w = MakeImage(tree, root, "Img", {0.0f, 0.0f, 10.0f, 20.0f});
  auto& image = *w.GetComponent<Image>();
  EXPECT_EQ(image.GetMesh().VertexCount(), 4);
  EXPECT_EQ(image.GetMesh().TriangleCount(), 2);
  // Read after the first GetMesh, so the initial build is already counted and later differences
  // show rebuilds alone.
  const int rebuilds = image.MeshRebuildCount();
  image.GetMesh();
  EXPECT_EQ(image.MeshRebuildCount(), rebuilds);
  // Toggling the image marks it dirty twice, but the mesh is built when asked for, so that costs
  // one rebuild.
  image.SetEnabled(false);
  image.SetEnabled(true);
  image.GetMesh();
  EXPECT_EQ(image.MeshRebuildCount(), rebuilds + 1);
  // Nothing marks a resized rectangle dirty (a bar growing sets only its width): the quad follows.
  w.Rect().SetSizeDelta({30.0f, 20.0f});
  // Vertex 2 is on the right edge, so its x equals the width of 30.
  EXPECT_FLOAT_EQ(image.GetMesh().Vertices()[2].position.x, 30.0f);
  EXPECT_EQ(image.MeshRebuildCount(), rebuilds + 2);
  w.Rect().SetSizeDelta({10.0f, 20.0f});
  image.SetType(ImageType::Filled);
  // Half of a width of 10 puts the right edge at 5.
  image.SetFillAmount(0.5f);
  EXPECT_FLOAT_EQ(image.GetMesh().Vertices()[2].position.x, 5.0f);
}

// A 64 x 64 face with a border of 8 left and right, 4 below and 12 above, at 2 units a pixel.
TEST(UiWidgetTreeTest, ASlicedImageKeepsItsBorderAndStretchesOnlyTheMiddle) {
  WidgetTree tree;
  // The border is given as left, bottom, right, top in sprite pixels.
  tree.SetSpriteSlice("face", {{64.0f, 64.0f}, {8.0f, 4.0f, 8.0f, 12.0f}, 2.0f});
  Widget& root = MakeCanvas(tree, "Root", 0);
  auto& image = *MakeImage(tree, root, "Img", {0.0f, 0.0f, 200.0f, 60.0f}).GetComponent<Image>();
  image.SetSprite("face");
  image.SetType(ImageType::Sliced);
  const UiMesh& mesh = image.GetMesh();
  // Asserted because the loop reads 16 vertices. A 4 x 4 grid has 9 cells of two triangles, hence
  // 18.
  ASSERT_EQ(mesh.VertexCount(), 16);
  EXPECT_EQ(mesh.TriangleCount(), 18);
  // Positions scale the border by 2 units a pixel: 8 * 2 = 16 and 200 - 16 = 184 across, 4 * 2 = 8
  // and 60 - 12 * 2 = 36 upwards. Texture coordinates divide by the sprite size: 8 / 64 = 0.125, 4
  // / 64 = 0.0625, 52 / 64 = 0.8125.
  const float xs[4] = {0.0f, 16.0f, 184.0f, 200.0f};
  const float ys[4] = {0.0f, 8.0f, 36.0f, 60.0f};
  const float us[4] = {0.0f, 0.125f, 0.875f, 1.0f};
  const float vs[4] = {0.0f, 0.0625f, 0.8125f, 1.0f};
  // Vertices run row by row from the bottom, so i % 4 is the column and i / 4 the row.
  for (int i = 0; i < 16; ++i) {
    const UiVertex& vertex = mesh.Vertices()[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(vertex.position.x, xs[i % 4]) << i;
    EXPECT_FLOAT_EQ(vertex.position.y, ys[i / 4]) << i;
    EXPECT_FLOAT_EQ(vertex.uv.x, us[i % 4]) << i;
    EXPECT_FLOAT_EQ(vertex.uv.y, vs[i / 4]) << i;
  }

  // Narrower than its two borders (32 units): both shrink alike and meet in the middle.
  image.GetWidget().Rect().SetSizeDelta({20.0f, 60.0f});
  // Each border wants 16 units; scaled by 20 / 32 it gets 10, so the two inner columns coincide.
  EXPECT_FLOAT_EQ(image.GetMesh().Vertices()[1].position.x, 10.0f);
  EXPECT_FLOAT_EQ(image.GetMesh().Vertices()[2].position.x, 10.0f);

  // Without a slice the sprite draws whole, as does a simple image of a sliced sprite.
  image.SetSprite("plain");
  EXPECT_EQ(image.GetMesh().VertexCount(), 4);
  image.SetSprite("face");
  image.SetType(ImageType::Simple);
  EXPECT_EQ(image.GetMesh().VertexCount(), 4);
}

TEST(UiWidgetTreeTest, SpriteSlicesLoadFromTheirFileAndABadEntryDrawsWhole) {
  test::TempDir dir;
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before it is loaded.
  std::ofstream(dir.Path() / "slices.json") << R"({
    "ui/panel": {"size": [512, 512], "border": [24, 24, 24, 24], "unitsPerPixel": 1.5},
    "ui/button": {"size": [128, 64], "border": [16, 40, 16, 40]},
    "ui/bar": {"size": [64, 16], "border": [4, 4, 4, 4]}})";
  WidgetTree tree;
  test::LogCapture log;
  LoadSpriteSlices(dir.Path() / "slices.json", tree);
  // The button's top and bottom borders add up to 80 on a height of 64. That entry is skipped with
  // one error and the others still load.
  EXPECT_EQ(log.ErrorCount(), 1) << "the button's border is taller than the button";
  ASSERT_NE(tree.FindSpriteSlice("ui/panel"), nullptr);
  EXPECT_FLOAT_EQ(tree.FindSpriteSlice("ui/panel")->unitsPerPixel, 1.5f);
  EXPECT_EQ(tree.FindSpriteSize("ui/panel"), glm::vec2(512.0f, 512.0f));
  ASSERT_NE(tree.FindSpriteSlice("ui/bar"), nullptr);
  // The bar gives no unitsPerPixel, so it gets the default of 1.
  EXPECT_FLOAT_EQ(tree.FindSpriteSlice("ui/bar")->unitsPerPixel, 1.0f);
  EXPECT_EQ(tree.FindSpriteSlice("ui/button"), nullptr);

  WidgetTree empty;
  LoadSpriteSlices(dir.Path() / "missing.json", empty);
  // The log goes on counting from above, so 2 means that the missing file added one error.
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_EQ(empty.FindSpriteSlice("ui/panel"), nullptr);
}

}  // namespace
}  // namespace sniper::engine::ui
