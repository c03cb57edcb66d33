/*
 * Queues scene loads and carries them out in Update, which turns each request into an entry of
 * m_Loaded or a failure report. An entry pairs a scene name with handles to its root objects, and
 * lookup and unloading both work through these handles. The objects themselves live in the world,
 * so a handle can outlast its object and is resolved again at each use.
 */
#include "framework/scene/SceneManager.h"

#include <algorithm>
#include <functional>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "framework/event/EventBus.h"
#include "framework/resource/AssetPath.h"
#include "framework/scene/SceneEvents.h"

namespace sniper::framework {
namespace {

// Checks the object itself before its children and finishes one child's subtree before the next,
// so a parent wins over a descendant of the same name.
engine::GameObject* FindInTree(engine::GameObject& object, std::string_view name) {
  if (object.GetName() == name) {
    return &object;
  }
  const engine::Transform& t = object.GetTransform();
  for (std::size_t i = 0; i < t.GetChildCount(); ++i) {
    if (engine::GameObject* found = FindInTree(t.GetChild(i).GetGameObject(), name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

SceneManager::SceneManager(engine::Scene& world)
    : SceneManager(world, engine::ComponentRegistry::Default()) {}

SceneManager::SceneManager(engine::Scene& world, const engine::ComponentRegistry& registry)
    : m_World(world), m_Registry(registry) {}

void SceneManager::SetStartScene(std::string sceneAssetName, std::vector<engine::ObjectHandle> roots) {
  // The name is copied here first because the next line moves it into the list entry.
  m_StartScene = sceneAssetName;
  m_Loaded.push_back(Loaded{std::move(sceneAssetName), std::move(roots)});
}

const SceneManager::Loaded* SceneManager::FindLoaded(std::string_view name) const {
  for (const Loaded& loaded : m_Loaded) {
    if (loaded.name == name) {
      return &loaded;
    }
  }
  return nullptr;
}

void SceneManager::LoadScene(std::string sceneAssetName, int priority, std::any userData) {
  m_Pending.push_back(PendingLoad{std::move(sceneAssetName), priority, m_NextOrder++, std::move(userData)});
}

bool SceneManager::UnloadScene(std::string_view sceneAssetName) {
  // Without a start scene m_StartScene is empty; the first test keeps an empty argument from
  // matching it.
  if (!m_StartScene.empty() && sceneAssetName == m_StartScene) {
    engine::log::Error("SceneManager: the start scene '{}' is never unloaded", sceneAssetName);
    return false;
  }
  auto it = std::find_if(m_Loaded.begin(), m_Loaded.end(),
                         [&](const Loaded& l) { return l.name == sceneAssetName; });
  if (it == m_Loaded.end()) {
    engine::log::Error("SceneManager: cannot unload scene '{}': it is not loaded", sceneAssetName);
    return false;
  }
  for (const engine::ObjectHandle& root : it->roots) {
    // A root may have been destroyed since the load; its handle then gives null and there is
    // nothing left to destroy.
    if (engine::GameObject* object = root.Get()) {
      m_World.Destroy(*object);
    }
  }
  // The entry goes last, since the loop above reads its roots.
  m_Loaded.erase(it);
  return true;
}

std::vector<std::string> SceneManager::GetLoadedSceneAssetNames() const {
  std::vector<std::string> names;
  for (const Loaded& loaded : m_Loaded) {
    names.push_back(loaded.name);
  }
  return names;
}

bool SceneManager::SceneIsLoaded(std::string_view sceneAssetName) const {
  return FindLoaded(sceneAssetName) != nullptr;
}

// Looks only at requests still queued: once Update has taken a batch, the names in it no longer
// count as loading.
bool SceneManager::SceneIsLoading(std::string_view sceneAssetName) const {
  return std::any_of(m_Pending.begin(), m_Pending.end(),
                     [&](const PendingLoad& p) { return p.name == sceneAssetName; });
}

engine::GameObject* SceneManager::FindObject(std::string_view sceneAssetName,
                                             std::string_view objectName) const {
  const Loaded* loaded = FindLoaded(sceneAssetName);
  if (loaded == nullptr) {
    return nullptr;
  }
  for (const engine::ObjectHandle& root : loaded->roots) {
    if (engine::GameObject* object = root.Get()) {
      if (engine::GameObject* found = FindInTree(*object, objectName)) {
        return found;
      }
    }
  }
  return nullptr;
}

void SceneManager::Report(PendingLoad& load, bool ok, std::string errorMessage) {
  if (m_Events == nullptr) {
    return;
  }
  if (ok) {
    // The name is copied while the user data is moved out, so a request can be reported only once.
    m_Events->Fire(this, LoadSceneSuccessEventArgs::Create(load.name, std::move(load.userData)));
  } else {
    m_Events->Fire(this, LoadSceneFailureEventArgs::Create(load.name, std::move(errorMessage),
                                                           std::move(load.userData)));
  }
}

void SceneManager::Update() {
  std::vector<PendingLoad> loads;
  // Taking the whole queue first means that a request added during the loop goes into the emptied
  // m_Pending and waits for the next Update, leaving the iteration undisturbed.
  loads.swap(m_Pending);
  std::stable_sort(loads.begin(), loads.end(), [](const PendingLoad& a, const PendingLoad& b) {
    // Higher priority comes first and equal priorities keep request order. Requests with
    // priorities 0, 5, 0 and orders 0, 1, 2 are loaded as orders 1, 0, 2.
    return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
  });
  for (PendingLoad& load : loads) {
    // Tested here rather than when queued, because an earlier request of the same batch may have
    // loaded the scene. Of two requests for one name, the second fails if the first succeeded and
    // is tried in full if it did not.
    if (FindLoaded(load.name) != nullptr) {
      Report(load, false, "the scene is loaded already");
      continue;
    }
    std::filesystem::path file;
    std::string reason;
    if (!AssetPath::Resolve(m_AssetRoot, load.name, file, reason)) {
      Report(load, false, reason);
      continue;
    }
    engine::SceneLoader loader(m_Registry);
    engine::SceneLoadResult result = loader.LoadFile(file, m_World);
    if (!result.ok) {
      Report(load, false,
             result.errors.empty() ? std::string("the scene file was refused")
                                   : result.errors.front().ToString());
      continue;
    }
    // Listed before the success is reported, and with a copy of the name because Report still
    // reads it.
    m_Loaded.push_back(Loaded{load.name, result.roots});
    Report(load, true, {});
  }
}

}  // namespace sniper::framework
