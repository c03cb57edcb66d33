#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resource/ResourceMode.h"

namespace sniper::framework {

class ResourceUpdater;

// What a text asset load reports. Both callbacks run on the main thread inside Update().
struct LoadAssetCallbacks {
  std::function<void(const std::string& assetName, const std::string& text, const std::any& userData)>
      success;
  std::function<void(const std::string& assetName, const std::string& errorMessage, const std::any& userData)>
      failure;
};

// The resource component: the resource mode and variant, and asset loads from the assets folder.
// Loads are queued and complete in the next Update(), in request order, so a caller always sees
// its callback in a later frame, as with a streaming loader.
class ResourceManager {
 public:
  ResourceManager();
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  void SetAssetRoot(std::filesystem::path root) { m_AssetRoot = std::move(root); }
  const std::filesystem::path& AssetRoot() const { return m_AssetRoot; }

  ResourceMode GetResourceMode() const { return m_Mode; }
  void SetResourceMode(ResourceMode mode) { m_Mode = mode; }
  const std::string& GetCurrentVariant() const { return m_Variant; }
  void SetCurrentVariant(std::string variant) { m_Variant = std::move(variant); }

  // Package mode: the packed resources are the assets folder itself, so initialisation only
  // reports completion in the next Update().
  void InitResources(std::function<void()> done);

  // The version list and downloaded resources. In updatable mode a stored copy of an asset in
  // the updater's read-write folder is read in place of the shipped one. None until set.
  void SetUpdater(std::unique_ptr<ResourceUpdater> updater);
  ResourceUpdater* GetUpdater() { return m_Updater.get(); }

  // Reads a text asset (an asset name relative to the assets folder, see AssetPath). A refused
  // name, a missing file or an oversized one reports failure with the reason; nothing is logged
  // here, the caller owns the error line.
  void LoadAsset(std::string assetName, LoadAssetCallbacks callbacks, std::any userData = {});
  int PendingCount() const { return static_cast<int>(m_Pending.size()); }

  // Completes every load queued before this call; loads queued by a callback wait for the next.
  void Update();

 private:
  struct PendingLoad {
    std::string assetName;
    LoadAssetCallbacks callbacks;
    std::any userData;
  };

  std::filesystem::path m_AssetRoot;
  ResourceMode m_Mode = ResourceMode::Unspecified;
  std::string m_Variant;
  std::vector<PendingLoad> m_Pending;
  std::vector<std::function<void()>> m_PendingInit;
  std::unique_ptr<ResourceUpdater> m_Updater;
};

}  // namespace sniper::framework
