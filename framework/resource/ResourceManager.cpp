#include "framework/resource/ResourceManager.h"

#include <utility>

#include "framework/resource/AssetPath.h"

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
  return "Unknown";
}

void ResourceManager::InitResources(std::function<void()> done) {
  m_PendingInit.push_back(std::move(done));
}

void ResourceManager::LoadAsset(std::string assetName, LoadAssetCallbacks callbacks, std::any userData) {
  m_Pending.push_back(PendingLoad{std::move(assetName), std::move(callbacks), std::move(userData)});
}

void ResourceManager::Update() {
  std::vector<std::function<void()>> inits;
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
    const bool ok = AssetPath::Resolve(m_AssetRoot, load.assetName, file, reason) &&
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
