/*
 * Checks that the camera's conversions between screen, viewport and world agree with one another,
 * and how the field of view, the aspect and the choice of main camera are settled. The pixel size
 * comes from the global Screen unless the camera has a target texture, so tests that depend on it
 * set it through ScreenSize, which puts the defaults back at the end of its scope. Expected values
 * come from plain trigonometry on the vertical field of view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include <glm/gtc/epsilon.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/MathUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace {

// Sets the global screen size for a scope. The destructor goes back to the default size, not to
// the previous one, so of two objects in one scope the later one decides the size until the scope
// ends.
struct ScreenSize {
  ScreenSize(int w, int h) { Screen::SetSize(w, h); }
  ~ScreenSize() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

}  // namespace

TEST(Camera, ScreenPointRayAndWorldPointAgree) {
  ScreenSize size(1600, 900);
  Scene scene;
  GameObject& object = scene.CreateObject("Scope");
  object.GetTransform().SetPosition({1, 2, 3});
  object.GetTransform().SetEulerAngles({10, 30, 0});
  Camera& camera = object.AddComponent<Camera>();
  camera.SetFieldOfView(40.0f);
  EXPECT_FLOAT_EQ(camera.GetAspect(), 16.0f / 9.0f);
  for (bool orthographic : {false, true}) {
    camera.SetOrthographic(orthographic);
    for (glm::vec2 pixel : {glm::vec2(800, 450), glm::vec2(0, 0), glm::vec2(1600, 900), glm::vec2(123, 777)}) {
      // Round trip: pixel to ray, 25 units along the ray to a world point, and back to the pixel.
      // The returned z carries the depth, which ScreenToWorldPoint needs to find the same world
      // point again.
      const Ray ray = camera.ScreenPointToRay({pixel, 0});
      const glm::vec3 world = ray.GetPoint(25.0f);
      const glm::vec3 back = camera.WorldToScreenPoint(world);
      EXPECT_NEAR(back.x, pixel.x, 0.05f) << orthographic;
      EXPECT_NEAR(back.y, pixel.y, 0.05f) << orthographic;
      const glm::vec3 again = camera.ScreenToWorldPoint(back);
      EXPECT_TRUE(glm::all(glm::epsilonEqual(again, world, 1e-2f))) << orthographic;
    }
  }
  camera.SetOrthographic(false);
  const Ray centre = camera.ScreenPointToRay({800, 450, 0});
  EXPECT_TRUE(glm::all(glm::epsilonEqual(centre.direction, object.GetTransform().Forward(), 1e-5f)));
  const Ray top = camera.ViewportPointToRay({0.5f, 1.0f, 0});
  // The field of view is the full vertical angle, so the ray through the top edge is half of 40
  // degrees away from the centre ray.
  EXPECT_NEAR(math::Angle(top.direction, centre.direction), 20.0f, 1e-3f);
  EXPECT_GT(glm::dot(top.direction, object.GetTransform().Up()), 0.0f) << "screen y goes up";
  const Ray right = camera.ViewportPointToRay({1.0f, 0.5f, 0});
  EXPECT_GT(glm::dot(right.direction, object.GetTransform().Right()), 0.0f) << "screen x goes right";
}

// A camera that keeps the width of 16:9: the same point sits at the right edge on a 16:9 window and
// on a 4:3 one and a tall phone (its field widens there), while a wider window keeps the field.
TEST(Camera, KeepingTheWidthOfAnAspectWidensTheFieldOnNarrowerTargetsOnly) {
  Scene scene;
  Camera& camera = scene.CreateObject("Showroom").AddComponent<Camera>();
  camera.SetFieldOfView(23.0f);
  camera.SetKeepWidthOfAspect(16.0f / 9.0f);
  // Half the view's width at distance 1: tan(11.5 degrees) is about 0.2035, times 16/9 gives about
  // 0.362. The edge point is this slope taken to depth 10, at x of about 3.62.
  const float halfWidth = std::tan(glm::radians(11.5f)) * 16.0f / 9.0f;
  const glm::vec3 edge(halfWidth * 10.0f, 0.0f, 10.0f);
  const glm::vec3 top(0.0f, std::tan(glm::radians(11.5f)) * 10.0f, 10.0f);
  for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{1080, 2340}}) {
    SCOPED_TRACE(w);
    ScreenSize size(w, h);
    EXPECT_NEAR(camera.WorldToViewportPoint(edge).x, 1.0f, 1e-4f);
    const Ray ray = camera.ViewportPointToRay({1.0f, 0.5f, 0.0f});
    // The camera sits unrotated at the origin and looks along +z, so x divided by z is the slope
    // of the ray through the right edge.
    EXPECT_NEAR(ray.direction.x / ray.direction.z, halfWidth, 1e-4f);
  }
  ScreenSize wide(2340, 1080);
  EXPECT_NEAR(camera.WorldToViewportPoint(top).y, 1.0f, 1e-4f) << "a wider window keeps the vertical field";
  camera.SetKeepWidthOfAspect(0.0f);
  // 4:3 is narrower than 16:9, so with the setting still on the field would widen and the top
  // point would drop to about 0.875 of the height.
  ScreenSize narrow(1024, 768);
  EXPECT_NEAR(camera.WorldToViewportPoint(top).y, 1.0f, 1e-4f) << "off, the vertical field stays";
}

TEST(Camera, TargetTextureSetsThePixelSizeAndMainCameraIsByTag) {
  Scene scene;
  GameObject& object = scene.CreateObject("Shadow");
  Camera& camera = object.AddComponent<Camera>();
  RenderTextureDesc desc;
  desc.width = 256;
  desc.height = 128;
  camera.SetTargetTexture(std::make_shared<RenderTexture>(desc));
  EXPECT_EQ(camera.GetPixelWidth(), 256);
  EXPECT_FLOAT_EQ(camera.GetAspect(), 2.0f);
  camera.SetAspect(1.0f);
  EXPECT_FLOAT_EQ(camera.GetAspect(), 1.0f);
  // The scene already has a camera at this point, but it lacks the tag, so there is no main
  // camera.
  EXPECT_EQ(Camera::GetMain(scene), nullptr);
  GameObject& main = scene.CreateObject("Main");
  main.SetTag(Camera::kMainCameraTag);
  Camera& mainCamera = main.AddComponent<Camera>();
  mainCamera.SetDepth(-1);
  EXPECT_EQ(Camera::GetMain(scene), &mainCamera);
  // The list is sorted by ascending depth, so the camera at -1 comes first although it was created
  // last.
  EXPECT_EQ(Camera::GetAllCameras(scene).front(), &mainCamera);
}

}  // namespace sniper::engine
