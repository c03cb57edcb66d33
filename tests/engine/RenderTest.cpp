/*
 * Checks materials, meshes, the order of camera rendering and scene render settings without a
 * graphics device. Materials and meshes are tested on their own objects, including bad indices,
 * whose logged errors are counted through a log capture. The camera test fills a scene with
 * cameras and renderers, runs the null renderer over it, and reads back the hook order, visible
 * counts and blits it recorded.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine {

TEST(Render, MaterialInstancesAreOwnCopies) {
  Scene scene;
  auto shared = std::make_shared<Material>("Outline", "Fill");
  shared->SetColor("_Color", {1, 0, 0, 1});
  shared->SetFloat("_Width", 2.0f);
  shared->SetInt("_ZTest", 4);
  GameObject& a = scene.CreateObject("A");
  GameObject& b = scene.CreateObject("B");
  MeshRenderer& ra = a.AddComponent<MeshRenderer>();
  MeshRenderer& rb = b.AddComponent<MeshRenderer>();
  ra.SetSharedMaterials({shared});
  rb.SetSharedMaterials({shared});
  // The first call makes a copy for this renderer and later calls return the same one, so edits
  // through it leave the shared material and the other renderer alone.
  std::shared_ptr<Material> instance = ra.GetMaterial(0);
  EXPECT_NE(instance, shared);
  EXPECT_EQ(instance->GetName(), "Fill (Instance)");
  EXPECT_EQ(ra.GetMaterial(0), instance) << "made once";
  instance->SetInt("_ZTest", 8);
  EXPECT_EQ(shared->GetInt("_ZTest"), 4);
  EXPECT_EQ(rb.GetSharedMaterial(0), shared);
  EXPECT_FLOAT_EQ(instance->GetFloat("_Width"), 2.0f);
  // A property that was never set returns the fallback passed in.
  EXPECT_FLOAT_EQ(instance->GetFloat("_Missing", 7.0f), 7.0f);
  EXPECT_EQ(instance->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
  // Has to exist before the bad index is used, or the error would not be counted.
  test::LogCapture capture;
  EXPECT_EQ(ra.GetMaterial(3), nullptr);
  EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST(Render, MeshChannelsAndSubmeshes) {
  auto mesh = MeshPrimitives::Box({1, 1, 1});
  // Four vertices for each of six faces, so that every face can have its own normals; two
  // triangles per face give the 36 indices checked below.
  EXPECT_EQ(mesh->GetVertexCount(), 24u);
  EXPECT_EQ(mesh->GetSubMeshCount(), 1);
  // One entry per vertex, stored with three components rather than the usual two for texture
  // coordinates.
  std::vector<glm::vec3> smooth(mesh->GetVertexCount(), glm::vec3(0, 1, 0));
  mesh->SetUVs(3, smooth);
  EXPECT_EQ(mesh->GetUVDimension(3), 3);
  EXPECT_EQ(mesh->GetUVs3(3)[5], glm::vec3(0, 1, 0));
  EXPECT_EQ(mesh->AddSubMesh(mesh->GetAllTriangles()), 1);
  EXPECT_EQ(mesh->GetTriangles(1).size(), 36u);
  test::LogCapture capture;
  // Index 99 is past the 24 vertices. The call is refused as a whole, and the old 36 indices stay
  // in place.
  EXPECT_FALSE(mesh->SetTriangles({0, 1, 99}, 0));
  EXPECT_EQ(capture.ErrorCount(), 1);
  EXPECT_EQ(mesh->GetTriangles(0).size(), 36u);
}

// Every primitive winds its triangles so the face normal agrees with the vertex normals.
TEST(Render, PrimitivesWindOutward) {
  const std::shared_ptr<Mesh> meshes[] = {
      MeshPrimitives::Box({1, 2, 3}),           MeshPrimitives::Plane(4, 4, 2, 2), MeshPrimitives::Cylinder(0.5f, 2),
      MeshPrimitives::Capsule(0.5f, 2),         MeshPrimitives::Sphere(1),
      MeshPrimitives::TerrainPatch(10, 10, 2, 2, {0, 1, 0, 1, 2, 1, 0, 1, 0}),
  };
  for (const auto& mesh : meshes) {
    const auto& v = mesh->GetVertices();
    const auto& n = mesh->GetNormals();
    const auto tris = mesh->GetAllTriangles();
    ASSERT_FALSE(tris.empty()) << mesh->GetName();
    for (size_t i = 0; i < tris.size(); i += 3) {
      // The cross product of two edges points to the side from which the winding runs
      // counter-clockwise. Its length does not matter, only its sign against the normals, though a
      // triangle without area gives 0 and fails.
      const glm::vec3 face = glm::cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
      // On curved shapes the normals differ between corners, so their sum stands in for the
      // direction of the whole face.
      EXPECT_GT(glm::dot(face, n[tris[i]] + n[tris[i + 1]] + n[tris[i + 2]]), 0.0f) << mesh->GetName() << " " << i;
    }
  }
}

TEST(Render, NullRendererWalksCamerasByDepthWithHooksAndCulling) {
  struct Hooks : Component {
    // Must be set before rendering, because both hooks write through it without a check.
    std::vector<std::string>* log = nullptr;
    void OnCameraPreRender(Camera& c) override { log->push_back("pre " + c.GetGameObject().GetName()); }
    void OnCameraPostRender(Camera& c) override { log->push_back("post " + c.GetGameObject().GetName()); }
  };
  Scene scene;
  std::vector<std::string> log;
  GameObject& scope = scene.CreateObject("Scope");
  Camera& scopeCamera = scope.AddComponent<Camera>();
  // The scope camera is created first but has the greater depth, so it must render after the main
  // one. This tells depth order from creation order.
  scopeCamera.SetDepth(2);
  scopeCamera.SetCullingMask(LayerBit(7));
  scope.AddComponent<Hooks>().log = &log;
  GameObject& main = scene.CreateObject("Main");
  main.AddComponent<Camera>();
  main.AddComponent<Hooks>().log = &log;
  GameObject& enemy = scene.CreateObject("Enemy");
  enemy.SetLayer(7);
  enemy.AddComponent<MeshRenderer>().SetMesh(MeshPrimitives::Capsule(0.3f, 1.8f));
  GameObject& wall = scene.CreateObject("Wall");
  wall.AddComponent<MeshRenderer>().SetMesh(MeshPrimitives::Box({1, 1, 1}));
  // A renderer without a mesh is not counted: the main camera sees the enemy and the wall, and the
  // scope, limited to layer 7, just the enemy.
  scene.CreateObject("NoMesh").AddComponent<MeshRenderer>();

  NullRenderer renderer;
  renderer.Render(scene);
  EXPECT_EQ(log, (std::vector<std::string>{"pre Main", "post Main", "pre Scope", "post Scope"}));
  ASSERT_EQ(renderer.GetLastFrame().size(), 2u);
  EXPECT_EQ(renderer.GetLastFrame()[0].visibleRenderers, 2u);
  EXPECT_EQ(renderer.GetLastFrame()[1].visibleRenderers, 1u);

  RenderTextureDesc desc;
  desc.width = 512;
  desc.height = 512;
  desc.format = TextureFormat::R8;
  desc.name = "Blur";
  auto texture = renderer.GetTemporary(desc);
  ASSERT_NE(texture, nullptr);
  Material blur("Blur", "BlurPass");
  renderer.Blit(texture.get(), nullptr, &blur, 1);
  ASSERT_EQ(renderer.GetBlits().size(), 1u);
  EXPECT_EQ(renderer.GetBlits()[0].material, "BlurPass");
  renderer.ReleaseTemporary(texture);
  // The count falls on release, although the local handle is still in scope.
  EXPECT_EQ(renderer.GetLiveTemporaryCount(), 0u);
}

TEST(Render, SettingsAreSetAndReadBackHeadless) {
  Scene scene;
  RenderSettings& settings = scene.GetRenderSettings();
  settings.fogEnabled = true;
  settings.fogMode = FogMode::Linear;
  settings.ambientColor = {0.1f, 0.2f, 0.3f, 1};
  // Asks the scene again instead of using the reference, which shows that the writes reached the
  // scene's own settings and not a copy.
  EXPECT_TRUE(scene.GetRenderSettings().fogEnabled);
  EXPECT_EQ(scene.GetRenderSettings().fogMode, FogMode::Linear);
  EXPECT_STREQ(ToString(FogMode::Linear), "Linear");
}

}  // namespace sniper::engine
