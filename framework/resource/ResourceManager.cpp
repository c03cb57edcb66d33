/*
 * Queues init callbacks and text loads, then completes them on the thread that calls Update().
 * Each Update() first runs the updater, then the init callbacks, then the loads in request order.
 * Because the updater runs first, a resource it stores in this call is already seen by the loads
 * that follow. In updatable mode a load tries the updater's stored copy before it resolves the
 * name under the asset root.
 */
#include "framework/resource/ResourceManager.h"

#include <optional>
#include <utility>

#include "framework/resource/AssetPath.h"
#include "framework/resource/ResourceUpdater.h"

namespace sniper::framework {

const char* ToString(ResourceMode mode) {
  switch (mode) {
    case ResourceMode::Unspecified:
      return "Unspecified";
    case ResourceMode::EditorResource:
      return "EditorResource";
    case ResourceMode::Package:
      return "Package";
    case ResourceMode::Updatable:
      return "Updatable";
  }
  // Reached only by a value cast from a number outside the enum.
  return "Unknown";
}

// Constructor and destructor are defined here because the header only forward-declares
// ResourceUpdater, and unique_ptr needs the full type to delete it.
ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

void ResourceManager::SetUpdater(std::unique_ptr<ResourceUpdater> updater) {
  // Replacing an updater destroys the old one, which waits for its running download; pointers from
  // GetUpdater() to it then dangle.
  m_Updater = std::move(updater);
}

void ResourceManager::InitResources(std::function<void()> done) {
  m_PendingInit.push_back(std::move(done));
}

void ResourceManager::LoadAsset(std::string assetName, LoadAssetCallbacks callbacks, std::any userData) {
  m_Pending.push_back(PendingLoad{std::move(assetName), std::move(callbacks), std::move(userData)});
}

void ResourceManager::Update() {
  if (m_Updater != nullptr) {
    m_Updater->Update();
  }
  std::vector<std::function<void()>> inits;
  // Swapping first means a callback may queue more work without invalidating this loop.
  inits.swap(m_PendingInit);
  for (auto& done : inits) {
    if (done) {
      done();
    }
  }
  std::vector<PendingLoad> loads;
  loads.swap(m_Pending);
  for (PendingLoad& load : loads) {
    std::filesystem::path file;
    std::string reason;
    std::string text;
    std::optional<std::filesystem::path> stored;
    if (m_Updater != nullptr && m_Mode == ResourceMode::Updatable) {
      stored = m_Updater->FindStoredCopy(load.assetName);
    }
    // The stored copy decides alone: if it exists but cannot be read, the load fails and the
    // shipped file is not tried.
    const bool ok = stored ? AssetPath::ReadFile(*stored, AssetPath::kMaxTextAssetBytes, text, reason)
                           : AssetPath::Resolve(m_AssetRoot, load.assetName, file, reason) &&
                                 AssetPath::ReadFile(file, AssetPath::kMaxTextAssetBytes, text, reason);
    if (ok) {
      if (load.callbacks.success) {
        load.callbacks.success(load.assetName, text, load.userData);
      }
    } else if (load.callbacks.failure) {
      load.callbacks.failure(load.assetName, reason, load.userData);
    }
  }
}

}  // namespace sniper::framework
