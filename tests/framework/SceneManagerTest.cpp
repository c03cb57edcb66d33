/*
 * Runs scene loads against files in a temporary folder and a real World scene. LoadScene just
 * queues a request; Frame lets the scene manager work through the queue and then has the event bus
 * deliver the outcome, which the handlers turn into short lines in m_Reports. The caller's number
 * travels along as user data, so each line can be traced to its request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventBus.h"
#include "framework/scene/SceneEvents.h"
#include "framework/scene/SceneManager.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

// Covers two lookup cases: a nested object with a collider, and a root object that is inactive.
constexpr const char* kLevelScene = R"({
  "format": "sniper.scene", "version": 1,
  "objects": [
    {"id": "env", "name": "Environment", "children": [
      {"id": "crate", "name": "Crate", "tag": "Wood", "components": [{"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}]}
    ]},
    {"id": "store", "name": "Store", "active": false}
  ]
})";

// Member order matters: m_Scenes is built on m_World, so the world is declared earlier and
// outlives it.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Scenes.SetAssetRoot(m_Root.Path());
    m_Scenes.SetEventBus(&m_Bus);
    // Both subscriptions have the same owner, so the number in the key keeps them apart.
    m_Bus.Subscribe(LoadSceneSuccessEventArgs::EventId(), {this, 1},
                    [this](const void*, const GameEventArgs& e) {
                      // The cast holds because this handler is subscribed under the id of exactly
                      // this event type.
                      const auto& a = static_cast<const LoadSceneSuccessEventArgs&>(e);
                      m_Reports.push_back("ok " + a.GetSceneAssetName() + " " +
                                          std::to_string(std::any_cast<int>(a.GetUserData())));
                    });
    m_Bus.Subscribe(LoadSceneFailureEventArgs::EventId(), {this, 2},
                    [this](const void*, const GameEventArgs& e) {
                      const auto& a = static_cast<const LoadSceneFailureEventArgs&>(e);
                      m_Reports.push_back("fail " + a.GetSceneAssetName() + " " +
                                          std::to_string(std::any_cast<int>(a.GetUserData())));
                    });
  }
  void TearDown() override { m_Bus.Shutdown(); }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((m_Root.Path() / name).parent_path());
    std::ofstream(m_Root.Path() / name, std::ios::binary) << text;
  }
  // The scene manager goes first, so that the events it raises reach the handlers within the same
  // Frame.
  void Frame() {
    m_Scenes.Update();
    m_Bus.Update();
  }

  test::TempDir m_Root;
  engine::Scene m_World{"World"};
  EventBus m_Bus;
  SceneManager m_Scenes{m_World};
  std::vector<std::string> m_Reports;
};

TEST_F(SceneManagerTest, LoadsFindsAndUnloadsALevelScene) {
  m_Scenes.SetStartScene("scenes/Start.json");
  Write("scenes/level.json", kLevelScene);
  m_Scenes.LoadScene("scenes/level.json", 0, 5);
  // Between the request and the next Frame a scene is loading but not yet loaded.
  EXPECT_TRUE(m_Scenes.SceneIsLoading("scenes/level.json"));
  EXPECT_FALSE(m_Scenes.SceneIsLoaded("scenes/level.json"));
  Frame();
  EXPECT_EQ(m_Reports, std::vector<std::string>{"ok scenes/level.json 5"});
  EXPECT_TRUE(m_Scenes.SceneIsLoaded("scenes/level.json"));
  // The start scene counts as loaded although no file was written for it, and it is listed first.
  EXPECT_EQ(m_Scenes.GetLoadedSceneAssetNames(),
            (std::vector<std::string>{"scenes/Start.json", "scenes/level.json"}));

  ASSERT_NE(m_Scenes.FindObject("scenes/level.json", "Crate"), nullptr);
  EXPECT_NE(m_Scenes.FindComponent<engine::BoxCollider>("scenes/level.json", "Crate"), nullptr);
  EXPECT_NE(m_Scenes.FindObject("scenes/level.json", "Store"), nullptr) << "inactive objects are found too";
  EXPECT_EQ(m_Scenes.FindObject("scenes/level.json", "Nothing"), nullptr);
  // The search is bound to the named scene: Crate exists in the world, but not under this name.
  EXPECT_EQ(m_Scenes.FindObject("scenes/other.json", "Crate"), nullptr);

  EXPECT_TRUE(m_Scenes.UnloadScene("scenes/level.json"));
  EXPECT_FALSE(m_Scenes.SceneIsLoaded("scenes/level.json"));
  // Unloading also takes the scene's objects out of the world.
  EXPECT_EQ(m_World.Find("Crate", true), nullptr);
}

TEST_F(SceneManagerTest, TheStartSceneIsNeverUnloadedAndUnknownScenesAreLogged) {
  m_Scenes.SetStartScene("scenes/Start.json");
  test::LogCapture log;
  EXPECT_FALSE(m_Scenes.UnloadScene("scenes/Start.json"));
  EXPECT_FALSE(m_Scenes.UnloadScene("scenes/never.json"));
  // One error for the start scene, one for the scene that was never loaded.
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_TRUE(m_Scenes.SceneIsLoaded("scenes/Start.json"));
}

TEST_F(SceneManagerTest, RefusedMissingTwiceLoadedAndUnsafeScenesFail) {
  Write("scenes/level.json", kLevelScene);
  // Valid JSON with an unknown component type, so the refusal comes from the content.
  Write("scenes/broken.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})");
  test::LogCapture log;
  m_Scenes.LoadScene("scenes/level.json", 0, 1);
  m_Scenes.LoadScene("scenes/level.json", 0, 2);
  m_Scenes.LoadScene("scenes/broken.json", 0, 3);
  m_Scenes.LoadScene("scenes/missing.json", 0, 4);
  m_Scenes.LoadScene("../level.json", 0, 5);
  // The higher middle argument puts this last request ahead of the others. It loads the scene, so
  // requests 1 and 2 for the same name then fail as repeats.
  m_Scenes.LoadScene("scenes/level.json", 9, 6);
  Frame();
  // After the prioritized load, requests of equal rank keep their order, and one Frame settles all
  // six.
  const std::vector<std::string> expected = {"ok scenes/level.json 6",     "fail scenes/level.json 1",
                                             "fail scenes/level.json 2",   "fail scenes/broken.json 3",
                                             "fail scenes/missing.json 4", "fail ../level.json 5"};
  EXPECT_EQ(m_Reports, expected);
  EXPECT_EQ(m_World.Find("A", true), nullptr) << "a refused file leaves nothing behind";
}

}  // namespace
}  // namespace sniper::framework
