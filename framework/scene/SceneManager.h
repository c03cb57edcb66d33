#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class ComponentRegistry;
class Scene;
}  // namespace sniper::engine

namespace sniper::framework {

class EventBus;

// The scene component: scene files (docs of engine/scenefile) loaded into the game's world as
// object trees, by asset name relative to the assets folder. Loads are queued and complete in the
// next Update(), highest priority first, firing LoadSceneSuccessEventArgs or
// LoadSceneFailureEventArgs (queued on the bus). A refused file leaves nothing in the world.
// The start scene is listed among the loaded scenes and is never unloaded.
class SceneManager {
 public:
  // The registry must know every component type the scene files name (the game registers its
  // own types into the default registry at start-up).
  explicit SceneManager(engine::Scene& world);
  SceneManager(engine::Scene& world, const engine::ComponentRegistry& registry);
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void SetAssetRoot(std::filesystem::path root) { m_AssetRoot = std::move(root); }
  void SetEventBus(EventBus* events) { m_Events = events; }
  engine::Scene& World() const { return m_World; }

  // Names the objects already in the world as the start scene (roots may be empty).
  void SetStartScene(std::string sceneAssetName, std::vector<engine::ObjectHandle> roots = {});
  const std::string& GetStartSceneName() const { return m_StartScene; }

  // A scene already loaded or loading fails with a reason; so does a refused asset name.
  void LoadScene(std::string sceneAssetName, int priority = 0, std::any userData = {});
  // Destroys the scene's objects. False, with one error line, for the start scene or a scene
  // that is not loaded.
  bool UnloadScene(std::string_view sceneAssetName);

  std::vector<std::string> GetLoadedSceneAssetNames() const;
  bool SceneIsLoaded(std::string_view sceneAssetName) const;
  bool SceneIsLoading(std::string_view sceneAssetName) const;
  int PendingCount() const { return static_cast<int>(m_Pending.size()); }

  // The first object of that name in the loaded scene (depth first through its roots, inactive
  // objects included); null when the scene is not loaded or has none.
  engine::GameObject* FindObject(std::string_view sceneAssetName, std::string_view objectName) const;
  template <typename T>
  T* FindComponent(std::string_view sceneAssetName, std::string_view objectName) const {
    engine::GameObject* object = FindObject(sceneAssetName, objectName);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  void Update();

 private:
  struct Loaded {
    std::string name;
    std::vector<engine::ObjectHandle> roots;
  };
  struct PendingLoad {
    std::string name;
    int priority = 0;
    std::uint64_t order = 0;
    std::any userData;
  };
  const Loaded* FindLoaded(std::string_view name) const;
  void Report(PendingLoad& load, bool ok, std::string errorMessage);

  engine::Scene& m_World;
  const engine::ComponentRegistry& m_Registry;
  std::filesystem::path m_AssetRoot;
  EventBus* m_Events = nullptr;
  std::string m_StartScene;
  std::vector<Loaded> m_Loaded;
  std::vector<PendingLoad> m_Pending;
  std::uint64_t m_NextOrder = 0;
};

}  // namespace sniper::framework
