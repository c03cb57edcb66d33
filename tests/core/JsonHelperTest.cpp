/*
 * Checks that JsonHelper writes and reads a small struct by its member names, and that bad text
 * and the overload taking a runtime type both throw.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/utility/JsonHelper.h"

namespace sniper::core {
namespace {
struct BuildRecord {
  int InternalBuild = 0;
  std::string CheckVersionUrl;
};
// The WITH_DEFAULT form takes absent keys from a default-constructed BuildRecord instead of
// throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildRecord, InternalBuild, CheckVersionUrl)
}  // namespace

TEST(JsonHelper, RoundTripsByMemberName) {
  const std::string text = JsonHelper::ToJson(BuildRecord{12, "https://example.invalid/{0}"});
  // nlohmann::json sorts object keys by default, so CheckVersionUrl comes first although it is
  // declared second.
  EXPECT_EQ(text, R"({"CheckVersionUrl":"https://example.invalid/{0}","InternalBuild":12})");
  const BuildRecord back = JsonHelper::ToObject<BuildRecord>(text);
  EXPECT_EQ(back.InternalBuild, 12);
  // Missing members keep their defaults.
  EXPECT_EQ(JsonHelper::ToObject<BuildRecord>(R"({"InternalBuild": 3})").CheckVersionUrl, "");
}

TEST(JsonHelper, MalformedTextAndRuntimeTypesFail) {
  EXPECT_THROW(JsonHelper::ToObject<BuildRecord>("{"), nlohmann::json::parse_error);
  try {
    JsonHelper::ToObject(typeid(BuildRecord), "{}");
    FAIL();
  } catch (const JsonNotSupportedError& e) {
    EXPECT_STREQ(e.what(), JsonHelper::kRuntimeTypeNotSupported);
  }
}

}  // namespace sniper::core
