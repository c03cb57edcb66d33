/*
 * Loads small scene texts through the component registry and checks that body-part components
 * receive their fields, object references and enum names. The fixture registers the engine's types
 * and the target types in one registry, which each test hands to a SceneLoader that fills the
 * shared scene. The name table of the body parts is checked on its own, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "targets/BodyPart.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetComponents.h"
#include "tests/support/LogCapture.h"

namespace sniper::targets::test {
namespace {

class TargetComponentsTest : public ::testing::Test {
 protected:
  TargetComponentsTest() {
    engine::ComponentRegistry::RegisterEngineTypes(registry);
    // Both registrations are needed, because the loaded objects mix engine components such as
    // SphereCollider with target components.
    RegisterTargetComponents(registry);
  }
  engine::ComponentRegistry registry;
  engine::Scene scene{"Parts"};
};

// References are written as object ids and may point to the object's parent, to a sibling or to
// the object itself.
TEST_F(TargetComponentsTest, AnAssetFileCarriesTheBodyPartsOfATarget) {
  const char* text = R"({
    "objects": [{
      "id": "root", "name": "Drum",
      "children": [
        {"id": "anchor", "name": "Anchor"},
        {"id": "lid", "name": "Lid", "components": [
          {"type": "SphereCollider", "fields": {"radius": 0.4}},
          {"type": "TargetBodyPart", "fields": {"ParentObject": {"ref": "root"}, "bodyPart": "Head", "index": 1,
            "m_FireEffectScale": 2.5, "m_HitTipAnchor": {"ref": "anchor"}, "m_FireEffectPoint": {"ref": "lid"}}}
        ]}
      ]
    }]
  })";
  const engine::SceneLoader loader(registry);
  const engine::SceneLoadResult result = loader.LoadText(text, "drum.json", scene);
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front().ToString());
  engine::GameObject* lid = result.Find("lid").Get();
  ASSERT_NE(lid, nullptr);
  auto* part = lid->GetComponent<TargetBodyPart>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->bodyPart, BodyPart::Head);
  EXPECT_EQ(part->index, 1);
  EXPECT_FLOAT_EQ(part->m_FireEffectScale, 2.5f);
  EXPECT_EQ(part->ParentObject, result.Find("root"));
  EXPECT_EQ(part->m_HitTipAnchor, result.Find("anchor"));
  EXPECT_EQ(part->m_FireEffectPoint, result.Find("lid"));
  // The text sets no hit collider, so the part has to pick up the SphereCollider on its own
  // object.
  EXPECT_EQ(part->m_HitCollider.Get(), lid->GetComponent<engine::SphereCollider>());
  EXPECT_EQ(part->GetCollider(), lid->GetComponent<engine::SphereCollider>());
}

// A name that is no body part makes the load fail with one logged error; it is not replaced by a
// default part.
TEST_F(TargetComponentsTest, AnUnknownBodyPartRefusesTheFile) {
  sniper::test::LogCapture log;
  const engine::SceneLoader loader(registry);
  const engine::SceneLoadResult result = loader.LoadText(
      R"({"objects": [{"name": "Bone", "components": [{"type": "BodyColliderScript", "fields": {"bodyPart": "Tail"}}]}]})",
      "bone.json", scene);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(BodyPartTest, NamesRoundTrip) {
  for (const auto& entry : AllBodyParts()) {
    BodyPart parsed = BodyPart::Spine;
    EXPECT_TRUE(FromName(ToString(entry.value), parsed));
    EXPECT_EQ(parsed, entry.value);
  }
  EXPECT_EQ(static_cast<int>(BodyPart::None), 12);
  // A value outside the table still gives a printable name and not a null pointer.
  EXPECT_STREQ(ToString(static_cast<BodyPart>(99)), "Unknown");
}

}  // namespace
}  // namespace sniper::targets::test
