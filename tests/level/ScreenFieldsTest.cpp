/*
 * Loads small screen files from strings and checks that component fields are validated by name and
 * kind. Each row is wrapped into a complete screen, loaded into a fresh tree, and either read back
 * through ScreenFields or refused with an error that names the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/screens/ScreenFields.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "level/battle/BattleScreens.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::ScreenFields;

// The text goes in right after a comma, so it must hold at least one field. The child "Ring" is
// there for a widget reference to resolve to.
std::string Screen(const std::string& fields) {
  return R"({"root": {"name": "Form", "components": [{"type": "ContinuePromptForm", )" + fields +
         R"(}], "children": [{"name": "Ring"}]}})";
}

TEST(ScreenFieldsTest, AFileWithAnUnknownFieldOrAValueOfTheWrongKindIsRefusedNamingTheField) {
  RegisterBattleComponentTypes();
  struct Case {
    const char* fields;
    const char* reason;  // empty: loads
  };
  const Case cases[] = {
      {R"("m_SecondsLeftRing": "Ring", "m_TickInterval": 0.5, "m_SecondsLeftColor": [1, 0, 0, 1])", ""},
      {R"("m_CountdownRing": "Ring")", "m_CountdownRing: unknown field"},
      {R"("m_SecondsLeftRing": 3)", "m_SecondsLeftRing: expected a string"},
      {R"("m_TickInterval": "1")", "m_TickInterval: expected a number"},
      {R"("m_SecondsLeftColor": [1, 0, 0])", "m_SecondsLeftColor: expected a colour [r, g, b, a]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    engine::ui::WidgetTree tree;
    // A new capture for each row keeps the error counts below from adding up.
    sniper::test::LogCapture log;
    engine::ui::ScreenLoader loader;
    const engine::ui::ScreenLoadResult result = loader.LoadString(Screen(c.fields), "prompt.json", tree, nullptr);
    if (std::string(c.reason).empty()) {
      ASSERT_TRUE(result.ok) << result.error;
      const auto* fields = result.root->GetComponent<ScreenFields>();
      ASSERT_NE(fields, nullptr);
      EXPECT_STREQ(fields->TypeName(), "ContinuePromptForm");
      EXPECT_EQ(fields->Resolve(*result.root, "m_SecondsLeftRing", "test"), result.root->Find("Ring"));
      // A field left out resolves to null without an error; the count of zero below covers this
      // call as well.
      EXPECT_EQ(fields->Resolve(*result.root, "m_SecondsLeftText", "test"), nullptr) << "left out";
      // The fallback of 1 differs from the file's 0.5, so a value that was not read would show.
      EXPECT_FLOAT_EQ(fields->Number("m_TickInterval", 1.0f), 0.5f);
      EXPECT_EQ(fields->Color("m_SecondsLeftColor", glm::vec4(0.0f)), glm::vec4(1, 0, 0, 1));
      EXPECT_EQ(log.ErrorCount(), 0);
    } else {
      EXPECT_FALSE(result.ok);
      // Only a part of the message is compared, so the loader may add context such as the file
      // name around it.
      EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
      EXPECT_EQ(log.ErrorCount(), 1);
    }
  }
}

}  // namespace
}  // namespace sniper::level::test
