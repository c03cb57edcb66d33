#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/WidgetHandle.h"
#include "framework/screens/ScreenLogicRegistry.h"
#include "framework/screens/UIForm.h"
#include "framework/screens/UIFormLogic.h"
#include "framework/screens/UIGroup.h"
#include "framework/screens/UIGroupHelper.h"

namespace sniper::engine::ui {
class WidgetTree;
}

namespace sniper::framework {

// Opens, stacks and closes screens in named groups. Opening is asynchronous: OpenUIForm returns a
// serial id at once and the screen is loaded, initialised and opened on the next Update (until
// then it is "loading"). Closed instances are kept and reused by later opens of the same asset.
// Main thread only; Update runs in the Screens stage of the frame.
class ScreenManager {
 public:
  static constexpr int kDefaultPriority = 50;
  static constexpr int kDefaultInstanceCapacity = 16;

  using GroupHelperFactory = std::function<std::unique_ptr<UIGroupHelper>(const std::string& groupName,
                                                                          engine::ui::Widget& groupRoot)>;
  // Asset path -> screen file.
  using FileResolver = std::function<std::filesystem::path(const std::string& assetPath)>;

  // Screen files resolve to <assetsDir>/screens/<asset file stem>.json unless a resolver is set.
  ScreenManager(engine::ui::WidgetTree& tree, std::filesystem::path assetsDir);
  ~ScreenManager();
  ScreenManager(const ScreenManager&) = delete;
  ScreenManager& operator=(const ScreenManager&) = delete;

  void SetFileResolver(FileResolver resolver) { m_Resolver = std::move(resolver); }
  std::filesystem::path ResolveFile(const std::string& assetPath) const;
  ScreenLogicRegistry& LogicRegistry() { return m_Registry; }
  // Used for groups added afterwards; a plain UIGroupHelper without one.
  void SetGroupHelperFactory(GroupHelperFactory factory) { m_HelperFactory = std::move(factory); }
  void SetInstanceCapacity(int capacity);
  engine::ui::WidgetTree& Tree() const { return m_Tree; }

  // The three scene references screens use. Group roots are made under the main canvas when it
  // is set before the group is added.
  void SetScreenCamera(engine::ObjectHandle camera) { m_ScreenCamera = camera; }
  engine::ObjectHandle GetScreenCamera() const { return m_ScreenCamera; }
  void SetMainCanvas(engine::ui::WidgetHandle canvas) { m_MainCanvas = canvas; }
  engine::ui::WidgetHandle GetMainCanvas() const { return m_MainCanvas; }
  void SetMarkerRoot(engine::ui::WidgetHandle root) { m_MarkerRoot = root; }
  engine::ui::WidgetHandle GetMarkerRoot() const { return m_MarkerRoot; }

  // False (one error) for an empty name or one already in use.
  bool AddUIGroup(const std::string& groupName, int depth = 0);
  bool HasUIGroup(std::string_view groupName) const { return GetUIGroup(groupName) != nullptr; }
  UIGroup* GetUIGroup(std::string_view groupName) const;
  std::vector<UIGroup*> GetAllUIGroups() const;

  // The serial id of the new screen; none (with one error) for an empty asset path or an unknown
  // group. With allowMultiInstance false, a screen of that asset that is open or loading is not
  // opened again: none, and nothing is logged.
  std::optional<int> OpenUIForm(const std::string& assetPath, const std::string& groupName,
                                int priority = kDefaultPriority, bool pauseCoveredUIForm = false,
                                UserData userData = {}, bool allowMultiInstance = true);

  bool IsLoadingUIForm(int serialId) const;
  bool IsLoadingUIForm(std::string_view assetPath) const;
  // Open screens (loading ones do not count).
  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(std::string_view assetPath) const { return GetUIForm(assetPath) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  // The first open screen of the asset (groups in order of addition).
  UIForm* GetUIForm(std::string_view assetPath) const;
  std::vector<UIForm*> GetUIForms(std::string_view assetPath) const;
  std::vector<UIForm*> GetAllLoadedUIForms() const;
  std::vector<int> GetAllLoadingUIFormSerialIds() const;

  // Closes an open screen, or cancels a loading one. An unknown serial id logs one error.
  void CloseUIForm(int serialId, const UserData& userData = {});
  void CloseUIForm(UIForm& form, const UserData& userData = {});
  void CloseAllLoadedUIForms(const UserData& userData = {});
  void CloseAllLoadingUIForms();
  // Brings an open screen to the top of its group and calls its refocus hook.
  void RefocusUIForm(int serialId, const UserData& userData = {});

  // Completes the loads requested before, recycles closed instances, then updates open screens.
  void Update(float elapsedSeconds, float realElapsedSeconds);
  // Closes everything with the shutting-down flag and frees every instance.
  void Shutdown();
  bool IsShuttingDown() const { return m_ShuttingDown; }

  // Called after a screen opened, and when a load failed (the loader has logged why).
  std::function<void(UIForm& form)> onOpenSuccess;
  std::function<void(int serialId, const std::string& assetPath, const std::string& error)> onOpenFailure;
  std::function<void(int serialId, const std::string& assetPath)> onCloseComplete;

  int InstanceCount() const { return static_cast<int>(m_Instances.size()); }
  int PooledInstanceCount() const { return static_cast<int>(m_Pool.size()); }

 private:
  struct LoadRequest {
    int serialId = 0;
    std::string assetPath;
    std::string groupName;
    int priority = kDefaultPriority;
    bool pauseCoveredUIForm = false;
    UserData userData;
  };
  void CompleteLoad(LoadRequest request);
  UIForm* TakePooled(const std::string& assetPath);
  void Recycle();
  void DestroyInstance(UIForm& form);

  engine::ui::WidgetTree& m_Tree;
  std::filesystem::path m_AssetsDir;
  FileResolver m_Resolver;
  engine::ui::ScreenLoader m_Loader;
  ScreenLogicRegistry m_Registry;
  GroupHelperFactory m_HelperFactory;
  std::vector<std::unique_ptr<UIGroup>> m_Groups;
  std::vector<LoadRequest> m_Loading;
  std::vector<UIForm*> m_UpdateForms;
  std::vector<int> m_UpdateOpen;
  bool m_Updating = false;
  std::vector<std::unique_ptr<UIForm>> m_Instances;
  std::vector<UIForm*> m_RecycleQueue;
  std::deque<UIForm*> m_Pool;  // closed and recycled, oldest first
  engine::ui::WidgetHandle m_InstanceRoot;
  engine::ObjectHandle m_ScreenCamera;
  engine::ui::WidgetHandle m_MainCanvas;
  engine::ui::WidgetHandle m_MarkerRoot;
  int m_NextSerialId = 1;
  int m_InstanceCapacity = kDefaultInstanceCapacity;
  bool m_ShuttingDown = false;
};

}  // namespace sniper::framework
