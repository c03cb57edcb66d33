/*
 * Follows authored fields from a JSON screen file into a form and back out through typed getters.
 * A rule table gives each field a kind, and the same table serves both the form that opens and the
 * loader that rejects wrong values. The fixture registers rules, logic class, screen file, form
 * entry and UI group before a form is opened, since opening needs them in place. The first test
 * then reads resolved widgets and plain values from one open form. The second feeds small JSON
 * texts straight to the loader and matches the reported reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screens/AuthoredForm.h"
#include "core/screens/ScreenFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/core/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::core::test {
namespace {

using engine::ui::Widget;
using enum ScreenFields::FieldKind;

// One rule per field: the key in the JSON component and the kind its value must have. m_Title is
// declared here but left out of the kit screen, which makes it the example of an optional field.
// Both tests register this table under KitForm::kTypeName.
constexpr ScreenFields::FieldRule kKitFields[] = {
    {"m_CloseButton", Path}, {"m_Rows", PathList},  {"m_Title", Path},
    {"m_Gone", Path},        {"m_Icons", TextList}, {"m_Width", Number},
    {"m_Fit", Flag},         {"m_Tint", Color},     {"titleFormat", Text},
};

// Two names miss on purpose: Panel has no child C and no child Nothing, which gives the two errors
// that the first test counts. Adding either child changes those counts.
constexpr const char* kKitScreen = R"({
  "format": 1, "logic": "KitForm",
  "root": { "name": "KitForm",
    "components": [ { "type": "KitForm", "m_CloseButton": "Panel/Close", "m_Rows": ["Panel/A", "Panel/B", "Panel/C"],
                      "m_Gone": "Panel/Nothing", "m_Icons": ["a", "b"], "m_Width": 30, "m_Fit": true,
                      "m_Tint": [1, 0, 0, 1], "titleFormat": "Day {0}" } ],
    "children": [ { "name": "Panel", "children": [
      { "name": "Close", "components": [ { "type": "Image" }, { "type": "Button" } ] },
      { "name": "A" }, { "name": "B" } ] } ] } })";

// A screen on the kit that counts its close clicks.
class KitForm : public AuthoredForm {
 public:
  // This one string ties the parts together: it must equal both "logic" and the component "type"
  // in the kit JSON, and it is the key for the field rules and for the logic registry.
  static constexpr const char* kTypeName = "KitForm";
  KitForm() : AuthoredForm(kTypeName) {}
  // The base init runs before the field is used for binding. The handler captures this, so it may
  // only run while the form is alive.
  void OnInit(const framework::UserData& userData) override {
    AuthoredForm::OnInit(userData);
    Bind(
        Field("m_CloseButton"), [this] { ++closeClicks; }, UISoundId::None);
  }
  using AuthoredForm::Field;
  using AuthoredForm::Fields;
  int closeClicks = 0;
};

class AuthoredFormTest : public ScreenFixture {
 protected:
  // The base SetUp must run first because m_UI is used below. The group "Main" has to match the
  // name in the form entry. A failed ASSERT here makes GoogleTest skip the test body.
  void SetUp() override {
    ScreenFixture::SetUp();
    ScreenFields::RegisterComponentType(KitForm::kTypeName, kKitFields);
    m_UI->LogicRegistry().Register<KitForm>(KitForm::kTypeName);
    WriteScreen("KitForm", kKitScreen);
    m_Forms.Add(UIFormId::UITipForm, {"screens/KitForm.json", "Main", false, false});
    ASSERT_TRUE(m_UI->AddUIGroup("Main", 1));
  }
  // Gives null when OpenForm returns no serial. The logic object is fetched only after one Step,
  // so callers get a form that has had a frame to open.
  KitForm* Open() {
    const std::optional<int> serial = UIHelper::OpenForm(m_UI.get(), UIFormId::UITipForm);
    Step();
    return serial ? Logic<KitForm>(*serial) : nullptr;
  }
};

TEST_F(AuthoredFormTest, FieldsResolveOnceAndKeepFindingTheirWidgets) {
  sniper::test::LogCapture log;
  KitForm* form = Open();
  ASSERT_NE(form, nullptr);
  Widget& root = *form->GetRoot();
  EXPECT_EQ(log.ErrorCount(), 2) << "m_Gone and the third row name nothing: one error each, at init";

  Widget* close = root.Find("Panel/Close");
  EXPECT_EQ(form->FieldWidget("m_CloseButton"), close);
  // Three paths were authored but two widgets come back: the missing row is left out, not kept as
  // a null entry, and the order of the others stays.
  EXPECT_EQ(form->FieldWidgets("m_Rows"), (std::vector<Widget*>{root.Find("Panel/A"), root.Find("Panel/B")}));
  EXPECT_EQ(form->FieldWidget("m_Title"), nullptr) << "declared, left out";
  EXPECT_EQ(form->FieldWidget("m_Gone"), nullptr);
  // After the move the button sits at Panel/A/Close, so looking up "Panel/Close" again would find
  // nothing. Only a widget remembered from init can pass the next check.
  close->SetParent(root.Find("Panel/A"), false);
  EXPECT_EQ(form->FieldWidget("m_CloseButton"), close) << "moved under another parent, still found";
  close->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  EXPECT_EQ(form->closeClicks, 1);
  EXPECT_EQ(log.ErrorCount(), 2) << "nothing resolved again";

  EXPECT_TRUE(form->Field("m_CloseButon").IsNull());
  EXPECT_EQ(log.ErrorCount(), 3) << "a misspelt field is one error";

  // Each fallback passed below differs from the authored value, for example 0 against 30 and false
  // against true, so a getter that merely returned its fallback would fail.
  const ScreenFields& fields = form->Fields();
  EXPECT_EQ(fields.List("m_Icons"), (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(fields.Number("m_Width", 0.0f), 30.0f);
  EXPECT_TRUE(fields.Flag("m_Fit", false));
  EXPECT_EQ(fields.Color("m_Tint", glm::vec4(0.0f)), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(fields.Text("titleFormat"), "Day {0}");
}

// Runs without the fixture, so it registers the rules itself.
TEST(ScreenFieldsKinds, AValueOfTheWrongKindRejectsTheFileNamingTheField) {
  ScreenFields::RegisterComponentType(KitForm::kTypeName, kKitFields);
  struct Case {
    const char* field;
    const char* reason;
  };
  // One bad element is enough to reject a list or a colour, and nothing is converted: 1 is no bool
  // and "30" is no number.
  const Case cases[] = {
      {R"("m_Rows": "Panel/A")", "m_Rows: expected an array of strings"},
      {R"("m_Icons": ["a", 2])", "m_Icons: expected an array of strings"},
      {R"("m_Fit": 1)", "m_Fit: expected a bool"},
      {R"("m_Width": "30")", "m_Width: expected a number"},
      {R"("m_Tint": [1, 0, "red", 1])", "m_Tint: expected a colour [r, g, b, a]"},
      {R"("titleFormat": 3)", "titleFormat: expected a string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Tree, loader and log capture are new for each case, so the error count starts from zero and
    // must end at one.
    engine::ui::WidgetTree tree;
    engine::ui::ScreenLoader loader;
    sniper::test::LogCapture log;
    // Pastes the field into a minimal screen. The first case gives a component reading {"type":
    // "KitForm", "m_Rows": "Panel/A"}.
    const std::string text =
        std::string(R"({"format": 1, "root": {"name": "R", "components": [{"type": "KitForm", )") + c.field +
        "}]}}";
    const engine::ui::ScreenLoadResult result = loader.LoadString(text, "kit.json", tree, nullptr);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    EXPECT_EQ(log.ErrorCount(), 1);
  }
}

}  // namespace
}  // namespace sniper::core::test
