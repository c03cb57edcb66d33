/*
 * Loads a JSON scene file into a live scene, writes it back out, and checks that broken files are
 * refused whole. The tests build their registry with MakeRegistry, because the loader and the
 * writer both need it to handle the game-side component next to the engine's own. They share one
 * example file on disk, and the bad-file cases edit its text in memory, so its exact wording and
 * object order matter here. References are compared by pointer, which shows that they resolve to
 * objects of the scene just loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/SceneWriter.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine {

namespace {

// A game-side component with serialized fields, as a higher layer would register it.
struct TestLink : Component {
  ObjectHandle m_Target;
  float m_Speed = 1.0f;
  bool awokeWithTarget = false;
  // Records whether the reference already resolved at wake time; a loader that woke components
  // before filling their fields would leave this false.
  void OnAwake() override { awokeWithTarget = m_Target.IsAlive(); }
};

ComponentRegistry MakeRegistry() {
  ComponentRegistry registry;
  ComponentRegistry::RegisterEngineTypes(registry);
  // The two callbacks must agree on the field names, or a value written by one would not be found
  // by the other on reload.
  registry.Register<TestLink>(
      "TestLink",
      [](TestLink& link, FieldReader& fields) {
        link.m_Target = fields.GetObject("m_Target");
        // The fallback equals the member's initializer, so a file without this field and a freshly
        // added component end up with the same speed.
        link.m_Speed = fields.GetFloat("m_Speed", 1.0f);
      },
      [](const TestLink& link, FieldWriter& fields) {
        fields.SetObject("m_Target", link.m_Target);
        fields.SetFloat("m_Speed", link.m_Speed);
      });
  return registry;
}

std::string ReadExample() {
  // A file that cannot be opened gives an empty string here and no error; the bad-file test then
  // stops at its search for the text to replace.
  std::ifstream stream(test::TestDataDir() / "scenes" / "example.json");
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

TEST(SceneFile, ExampleLoadsWithCollidersAndReferences) {
  const ComponentRegistry registry = MakeRegistry();
  Scene scene;
  const SceneLoadResult result = SceneLoader(registry).LoadFile(test::TestDataDir() / "scenes" / "example.json", scene);
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors[0].ToString());
  EXPECT_EQ(result.roots.size(), 3u);
  GameObject* crate = scene.Find("Crates/Crate");
  ASSERT_NE(crate, nullptr);
  // The id used inside the file and the path through the tree must lead to the same object.
  EXPECT_EQ(result.Find("crate1").Get(), crate);
  EXPECT_TRUE(crate->CompareTag("Wood"));
  EXPECT_NEAR(crate->GetTransform().GetPosition().x, -2.0f, 1e-5f);
  EXPECT_NEAR(crate->GetTransform().GetLocalEulerAngles().y, 30.0f, 1e-3f);
  ASSERT_NE(crate->GetComponent<Rigidbody>(), nullptr);
  EXPECT_TRUE(crate->GetComponent<Rigidbody>()->IsKinematic());
  TestLink* link = scene.Find("SniperCamera")->GetComponent<TestLink>();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->m_Target.Get(), crate);
  EXPECT_FLOAT_EQ(link->m_Speed, 3.5f);
  EXPECT_TRUE(link->awokeWithTarget) << "fields are set before the component wakes";
  EXPECT_EQ(Camera::GetMain(scene)->GetFieldOfView(), 20.0f);
  EXPECT_TRUE(scene.GetRenderSettings().fogEnabled);
  EXPECT_EQ(scene.Find("Ground")->GetComponent<MeshRenderer>()->GetSharedMaterial(0)->GetName(), "Sand");

  RaycastHit hit;
  // The ray starts at height 10 and reaches down to -10. No physics step has run, so colliders
  // have to answer queries as soon as loading ends.
  ASSERT_TRUE(scene.GetPhysics().RaycastDown({0, 10, 0}, 20.0f, hit));
  EXPECT_EQ(&hit.GetCollider()->GetGameObject(), scene.Find("Ground"));
  const auto hits = scene.GetPhysics().SphereCastAll(Ray({-2, 0.5f, 0}, {0, 0, 1}), 0.05f, 100.0f);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(&hits[0].GetCollider()->GetGameObject(), crate);
}

TEST(SceneFile, RoundTripsThroughTheWriter) {
  const ComponentRegistry registry = MakeRegistry();
  Scene first;
  ASSERT_TRUE(SceneLoader(registry).LoadText(ReadExample(), "example.json", first).ok);
  const std::string written = SceneWriter(registry).WriteText(first);
  Scene second;
  const SceneLoadResult again = SceneLoader(registry).LoadText(written, "written.json", second);
  ASSERT_TRUE(again.ok) << again.errors[0].ToString();
  // Compares the writer's output with itself after one reload, not with the example's text, so the
  // example may be formatted differently from what the writer produces.
  EXPECT_EQ(SceneWriter(registry).WriteText(second), written);
  EXPECT_EQ(second.Find("SniperCamera")->GetComponent<TestLink>()->m_Target.Get(), second.Find("Crates/Crate"));
  EXPECT_TRUE(second.Find("Crates/TentTrip")->GetComponent<BoxCollider>()->IsTrigger());

  test::TempDir dir;
  ASSERT_TRUE(SceneWriter(registry).WriteFile(second, dir.Path() / "saved.json"));
  Scene third;
  EXPECT_TRUE(SceneLoader(registry).LoadFile(dir.Path() / "saved.json", third).ok);
}

TEST(SceneFile, BadFilesAreRefusedNamingTheFileAndTheFieldPath) {
  const ComponentRegistry registry = MakeRegistry();
  struct Case {
    std::string from;
    std::string to;
    // Zero-based path to the faulty field: objects[2].components[1] is the second component of the
    // third root. It is empty when the file is refused before a field is reached.
    std::string path;
  };
  const Case cases[] = {
      {R"({ "ref": "crate1" })", R"({ "ref": "crate9" })", "objects[2].components[1].fields.m_Target"},
      {R"("size": [3, 2, 3])", R"("size": "big")", "objects[1].children[1].components[0].fields.size"},
      {R"("m_Speed": 3.5)", R"("m_Speed": "fast")", "objects[2].components[1].fields.m_Speed"},
      {R"("tag": "Wood")", R"("tag": "Plastic")", "objects[1].children[0].tag"},
      {R"("type": "Camera")", R"("type": "Camcorder")", "objects[2].components[0].type"},
      {R"("layer": "Terrain")", R"("layer": "Lava")", "objects[0].layer"},
      // Refused whole before it is parsed: the loader's tree walks would overflow the stack.
      {R"("size": [3, 2, 3])", "\"size\": " + std::string(100'000, '[') + std::string(100'000, ']'), ""},
  };
  for (const Case& c : cases) {
    std::string text = ReadExample();
    // Just the first occurrence is replaced, so in the example the text has to appear first in the
    // object that the path names.
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    // Created anew for each case, so that an error logged by one case is not counted in the next.
    test::LogCapture capture;
    Scene scene;
    const SceneLoadResult result = SceneLoader(registry).LoadText(text, "levels/broken.json", scene);
    EXPECT_FALSE(result.ok) << c.path;
    ASSERT_EQ(result.errors.size(), 1u) << c.path;
    EXPECT_EQ(result.errors[0].file, "levels/broken.json");
    EXPECT_EQ(result.errors[0].path, c.path);
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_TRUE(capture.Contains("levels/broken.json: " + c.path)) << c.path;
    // Roots that come before the fault, such as objects[0] and objects[1] when objects[2] is bad,
    // must be gone too, along with their colliders.
    EXPECT_EQ(scene.GetRootCount(), 0u) << "nothing of a refused file stays";
    EXPECT_EQ(scene.GetPhysics().GetColliderCount(), 0u);
  }
  test::LogCapture capture;
  Scene scene;
  EXPECT_FALSE(SceneLoader(registry).LoadText("{ not json", "x.json", scene).ok);
  EXPECT_FALSE(SceneLoader(registry).LoadFile(test::TestDataDir() / "scenes" / "missing.json", scene).ok);
  // Text that does not parse and a file that does not exist log one error each.
  EXPECT_EQ(capture.ErrorCount(), 2);
}

TEST(SceneFile, AFileCanBeInstancedUnderAParent) {
  const ComponentRegistry registry = MakeRegistry();
  Scene scene;
  GameObject& holder = scene.CreateObject("Holder");
  holder.GetTransform().SetPosition({100, 0, 0});
  const SceneLoadResult result = SceneLoader(registry).LoadText(ReadExample(), "example.json", scene, &holder.GetTransform());
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(holder.GetTransform().GetChildCount(), 3u);
  // The crate's own x of -2 is now relative to the holder at 100, which gives 98.
  EXPECT_NEAR(result.Find("crate1")->GetTransform().GetPosition().x, 98.0f, 1e-4f);
  EXPECT_FALSE(scene.GetRenderSettings().fogEnabled) << "only a scene loaded at the root sets the lighting";
}

}  // namespace sniper::engine
