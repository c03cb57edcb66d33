/*
 * Loads UI screens from JSON into a WidgetTree and checks both the widgets that come out and the
 * errors for bad input. A load returns a result with an ok flag, the root widget, the logic type
 * and an error text that names the file and the path of the field. Failures are reported through
 * that result and one logged error, and they leave no widgets in the tree. Game code can add
 * component types by registering a factory that fills a widget from the component's JSON fields.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine::ui {
namespace {

TEST(UiScreenLoaderTest, LoadsTheExampleScreen) {
  WidgetTree tree;
  ScreenLoader loader;
  const auto result = loader.LoadFile(test::AssetsDir() / "screens" / "ExampleForm.json", tree, nullptr);
  // Stops here on failure, because the lines below dereference the root.
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.logicType, "ExampleForm");
  Widget& root = *result.root;
  EXPECT_EQ(root.Name(), "ExampleForm");
  EXPECT_EQ(root.GetComponent<Canvas>()->GetSortingOrder(), 5);
  EXPECT_TRUE(root.GetComponent<Canvas>()->GetOverrideSorting());
  EXPECT_EQ(root.Find("Title")->GetComponent<Text>()->GetText(), "Settings");
  EXPECT_EQ(root.Find("Title")->GetComponent<Text>()->GetAlignment(), TextAnchor::MiddleCenter);
  auto* slider = root.Find("Volume")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.8f);
  // The slider drives its fill through the anchor, so a value of 0.8 from the file must already be
  // applied to the Fill widget after loading.
  EXPECT_EQ(root.Find("Volume/Fill")->Rect().GetAnchorMax().x, 0.8f);
  EXPECT_EQ(root.Find("CloseButton")->GetComponent<Button>()->GetSpriteState().pressedSprite, "btn_close_down");
  // The file refers to widgets by path below the root; loading turns that path into a handle.
  EXPECT_EQ(root.Find("List")->GetComponent<ScrollView>()->GetContent(), root.Find("List/Content")->Handle());
  EXPECT_FALSE(root.Find("NewBadge")->IsActiveSelf());
  // Hiding the badge affects that widget alone; its sibling stays active.
  EXPECT_TRUE(root.Find("Title")->IsActiveInHierarchy());

  // The cached document builds a second, independent copy.
  const auto again = loader.LoadFile(test::AssetsDir() / "screens" / "ExampleForm.json", tree, nullptr);
  ASSERT_TRUE(again.ok);
  EXPECT_NE(again.root, result.root);
}

TEST(UiScreenLoaderTest, ReportsTheFileAndFieldPathOfBadData) {
  // The expected text is a prefix of the error, so a case can stop before a part that may vary,
  // such as the list of allowed names or the depth limit.
  struct Case {
    std::string json;
    std::string expectedError;
  };
  const Case cases[] = {
      {R"({"root": {"name": "A", "components": [{"type": "CanvasGroup", "alpha": "x"}]}})",
       "bad.json: root.components[0].alpha: expected a number"},
      {R"({"root": {"name": "A", "children": [{"name": "B", "rect": {"size": [1]}}]}})",
       "bad.json: root.children[0].rect.size: expected an array of 2 numbers"},
      {R"({"root": {"name": "A", "components": [{"type": "Sprocket"}]}})",
       "bad.json: root.components[0].type: unknown component type 'Sprocket'"},
      {R"({"root": {"name": "A", "colour": [1, 1, 1, 1]}})", "bad.json: root.colour: unknown field"},
      {R"({"root": {"name": "A", "components": [{"type": "ScrollView", "content": "Nope"}]}})",
       "bad.json: root.components[0].content: no widget at path 'Nope' below the root"},
      {R"({"root": {"components": []}})", "bad.json: root.name: missing field"},
      {R"({"format": 2, "root": {"name": "A"}})", "bad.json: format: unsupported format 2 (this build reads 1)"},
      {R"({"root": {"name": "A", "components": [{"type": "Text", "alignment": "Centre"}]}})",
       "bad.json: root.components[0].alignment: expected one of"},
      {R"({"root": )", "bad.json: (document): not valid JSON"},
      {"{\"root\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}",
       "bad.json: (document): the JSON text nests deeper than"},
  };
  // A new tree and log per case keep the counts separate: one error logged, no widgets left, even
  // when the fault sits in a child or in a reference to another widget.
  for (const auto& c : cases) {
    WidgetTree tree;
    ScreenLoader loader;
    test::LogCapture log;
    const auto result = loader.LoadString(c.json, "bad.json", tree, nullptr);
    EXPECT_FALSE(result.ok) << c.json;
    // A search backwards from position 0 can match only at the start, so this is a starts-with
    // check.
    EXPECT_EQ(result.error.rfind(c.expectedError, 0), 0u) << result.error;
    EXPECT_EQ(log.ErrorCount(), 1) << c.json;
    EXPECT_EQ(tree.WidgetCount(), 0) << "a failed load leaves nothing behind: " << c.json;
  }
  WidgetTree tree;
  ScreenLoader loader;
  test::LogCapture log;
  // A file that cannot be opened is reported in the same way as bad content, with a failed result
  // and one logged error.
  const auto missing = loader.LoadFile("/nonexistent/Nothing.json", tree, nullptr);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("cannot open the file"), std::string::npos);
  EXPECT_EQ(log.ErrorCount(), 1);
}

// A component type known only to this test; speed is public so that the factory can fill it and
// the test can read it.
class Spinner : public ComponentOf<Spinner> {
 public:
  const char* TypeName() const override { return "Spinner"; }
  float speed = 0.0f;
};

TEST(UiScreenLoaderTest, GameComponentTypesRegisterAFactory) {
  // Registration belongs to the class and not to one loader, so the loader created afterwards
  // finds the type. The factory returns false and fills error to reject its fields.
  ScreenLoader::RegisterComponentType("Spinner", [](Widget& w, const nlohmann::json& fields, std::string& error) {
    // The contains check has to come first: reading a missing key through a const json object is
    // undefined.
    if (!fields.contains("speed") || !fields["speed"].is_number()) {
      error = "speed: expected a number";
      return false;
    }
    w.AddComponent<Spinner>().speed = fields["speed"].get<float>();
    return true;
  });
  WidgetTree tree;
  ScreenLoader loader;
  auto ok = loader.LoadString(R"({"root": {"name": "A", "components": [{"type": "Spinner", "speed": 2.5}]}})", "s.json",
                              tree, nullptr);
  ASSERT_TRUE(ok.ok) << ok.error;
  EXPECT_FLOAT_EQ(ok.root->GetComponent<Spinner>()->speed, 2.5f);
  test::LogCapture log;
  auto bad = loader.LoadString(R"({"root": {"name": "A", "components": [{"type": "Spinner"}]}})", "s.json", tree, nullptr);
  // The loader puts the file and component path in front of the factory's own message, so the
  // factory need not know where its data came from.
  EXPECT_EQ(bad.error, "s.json: root.components[0]: speed: expected a number");
}

}  // namespace
}  // namespace sniper::engine::ui
