/*
 * Moves each screen through a cycle of request, open form, recycle queue and pool. OpenUIForm only
 * records a request; Update later completes it with a pooled instance or a newly loaded one, and
 * closing takes the form out of its group and queues it for recycling. m_Instances owns the forms,
 * while the groups, the queue and the pool hold plain pointers to them, so a form must leave those
 * before it is freed. Hooks and callbacks may call back into the manager, which is why loops here
 * run over copies and state is set before a hook is called.
 */
#include "framework/screens/ScreenManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::framework {

namespace log = engine::log;
using engine::ui::Widget;

ScreenManager::ScreenManager(engine::ui::WidgetTree& tree, std::filesystem::path assetsDir)
    : m_Tree(tree), m_AssetsDir(std::move(assetsDir)) {}

ScreenManager::~ScreenManager() { Shutdown(); }

std::filesystem::path ScreenManager::ResolveFile(const std::string& assetPath) const {
  if (m_Resolver) {
    return m_Resolver(assetPath);
  }
  // Only the file stem counts: "ui/menus/Main.prefab" becomes screens/Main.json under the assets
  // folder. Asset paths that differ only in folder or extension therefore share one file.
  return m_AssetsDir / "screens" / (std::filesystem::path(assetPath).stem().string() + ".json");
}

void ScreenManager::SetInstanceCapacity(int capacity) {
  // The capacity limits pooled instances, not open ones, and a negative value counts as 0.
  // Lowering it to 3 with five in the pool destroys the two that have waited longest.
  m_InstanceCapacity = std::max(0, capacity);
  while (static_cast<int>(m_Pool.size()) > m_InstanceCapacity) {
    UIForm* oldest = m_Pool.front();
    m_Pool.pop_front();
    DestroyInstance(*oldest);
  }
}

bool ScreenManager::AddUIGroup(const std::string& groupName, int depth) {
  if (groupName.empty()) {
    log::Error("ScreenManager::AddUIGroup: the group name is empty");
    return false;
  }
  if (HasUIGroup(groupName)) {
    log::Error("ScreenManager::AddUIGroup: a group named '{}' exists already", groupName);
    return false;
  }
  Widget* parent = m_Tree.Get(m_MainCanvas);
  // Without a live main canvas, groups share one stretched root, made for the first group that
  // needs it and found again through its handle.
  if (parent == nullptr) {
    if (m_Tree.Get(m_InstanceRoot) == nullptr) {
      Widget& root = m_Tree.CreateWidget("UI Form Instances");
      root.Rect().StretchToParent();
      m_InstanceRoot = root.Handle();
    }
    parent = m_Tree.Get(m_InstanceRoot);
  }
  Widget& groupRoot = m_Tree.CreateWidget("UI Group - " + groupName, parent);
  groupRoot.Rect().StretchToParent();
  std::unique_ptr<UIGroupHelper> helper = m_HelperFactory ? m_HelperFactory(groupName, groupRoot) : nullptr;
  // A factory may also return null, so the plain helper covers both that case and a missing
  // factory.
  if (!helper) {
    helper = std::make_unique<UIGroupHelper>();
  }
  m_Groups.push_back(std::make_unique<UIGroup>(groupName, depth, std::move(helper), groupRoot.Handle()));
  return true;
}

UIGroup* ScreenManager::GetUIGroup(std::string_view groupName) const {
  for (const auto& g : m_Groups) {
    if (g->Name() == groupName) {
      return g.get();
    }
  }
  return nullptr;
}

std::vector<UIGroup*> ScreenManager::GetAllUIGroups() const {
  std::vector<UIGroup*> out;
  for (const auto& g : m_Groups) {
    out.push_back(g.get());
  }
  return out;
}

std::optional<int> ScreenManager::OpenUIForm(const std::string& assetPath, const std::string& groupName, int priority,
                                             bool pauseCoveredUIForm, UserData userData, bool allowMultiInstance) {
  if (m_ShuttingDown) {
    log::Error("ScreenManager::OpenUIForm: '{}' requested while shutting down", assetPath);
    return std::nullopt;
  }
  if (assetPath.empty()) {
    log::Error("ScreenManager::OpenUIForm: the asset path is empty");
    return std::nullopt;
  }
  if (!HasUIGroup(groupName)) {
    log::Error("ScreenManager::OpenUIForm: no screen group named '{}' for '{}'", groupName, assetPath);
    return std::nullopt;
  }
  // Closed instances waiting in the queue or the pool belong to no group, so they do not block a
  // new opening.
  if (!allowMultiInstance && (IsLoadingUIForm(assetPath) || HasUIForm(assetPath))) {
    return std::nullopt;
  }
  // Taken after the checks, so a refused request uses up no id. Ids start at 1, and a reused
  // instance gets a new one for each opening.
  const int serialId = m_NextSerialId++;
  m_Loading.push_back(LoadRequest{serialId, assetPath, groupName, priority, pauseCoveredUIForm, std::move(userData)});
  return serialId;
}

bool ScreenManager::IsLoadingUIForm(int serialId) const {
  return std::any_of(m_Loading.begin(), m_Loading.end(), [serialId](const LoadRequest& r) { return r.serialId == serialId; });
}

bool ScreenManager::IsLoadingUIForm(std::string_view assetPath) const {
  return std::any_of(m_Loading.begin(), m_Loading.end(),
                     [assetPath](const LoadRequest& r) { return r.assetPath == assetPath; });
}

UIForm* ScreenManager::GetUIForm(int serialId) const {
  for (const auto& g : m_Groups) {
    if (UIForm* f = g->GetUIForm(serialId)) {
      return f;
    }
  }
  return nullptr;
}

UIForm* ScreenManager::GetUIForm(std::string_view assetPath) const {
  for (const auto& g : m_Groups) {
    if (UIForm* f = g->GetUIForm(assetPath)) {
      return f;
    }
  }
  return nullptr;
}

std::vector<UIForm*> ScreenManager::GetUIForms(std::string_view assetPath) const {
  std::vector<UIForm*> out;
  for (const auto& g : m_Groups) {
    auto forms = g->GetUIForms(assetPath);
    out.insert(out.end(), forms.begin(), forms.end());
  }
  return out;
}

std::vector<UIForm*> ScreenManager::GetAllLoadedUIForms() const {
  std::vector<UIForm*> out;
  for (const auto& g : m_Groups) {
    auto forms = g->GetAllUIForms();
    out.insert(out.end(), forms.begin(), forms.end());
  }
  return out;
}

std::vector<int> ScreenManager::GetAllLoadingUIFormSerialIds() const {
  std::vector<int> out;
  for (const auto& r : m_Loading) {
    out.push_back(r.serialId);
  }
  return out;
}

// Hands out the longest-waiting instance of the asset and takes it off the pool, so that eviction
// cannot destroy it while it is open.
UIForm* ScreenManager::TakePooled(const std::string& assetPath) {
  auto it = std::find_if(m_Pool.begin(), m_Pool.end(), [&assetPath](UIForm* f) { return f->AssetPath() == assetPath; });
  if (it == m_Pool.end()) {
    return nullptr;
  }
  UIForm* form = *it;
  m_Pool.erase(it);
  return form;
}

void ScreenManager::CompleteLoad(LoadRequest request) {
  UIGroup* group = GetUIGroup(request.groupName);
  if (group == nullptr) {
    log::Error("ScreenManager: the group '{}' of '{}' is gone", request.groupName, request.assetPath);
    return;
  }
  Widget* groupRoot = m_Tree.Get(group->Root());
  UIForm* form = TakePooled(request.assetPath);
  if (form != nullptr) {
    if (Widget* root = m_Tree.Get(form->Root()); root != nullptr && groupRoot != nullptr) {
      // The instance may have been open in another group before, so its widget moves under the
      // root of the group requested now.
      root->SetParent(groupRoot);
    }
  } else {
    const std::filesystem::path file = ResolveFile(request.assetPath);
    engine::ui::ScreenLoadResult loaded = m_Loader.LoadFile(file, m_Tree, groupRoot);
    if (!loaded.ok) {
      if (onOpenFailure) {
        onOpenFailure(request.serialId, request.assetPath, loaded.error);
      }
      return;
    }
    // Hidden until its open hook shows it.
    loaded.root->SetActive(false);
    auto logic = m_Registry.Create(request.assetPath, loaded.logicType);
    if (!logic) {
      log::Error("ScreenManager: no logic registered for '{}' (logic type '{}'); it opens with the plain base",
                 request.assetPath, loaded.logicType);
      logic = std::make_unique<UIFormLogic>();
    }
    auto instance = std::make_unique<UIForm>();
    instance->m_AssetPath = request.assetPath;
    instance->m_Root = loaded.root->Handle();
    instance->m_Logic = std::move(logic);
    // The logic gets its links to the form and the manager before any hook runs. The form is held
    // by unique_ptr, so its address stays the same when m_Instances grows.
    instance->m_Logic->m_Form = instance.get();
    instance->m_Logic->m_Manager = this;
    form = instance.get();
    m_Instances.push_back(std::move(instance));
  }
  // A pooled instance still carries the values of its last opening, so these are replaced before
  // the group receives it.
  form->m_SerialId = request.serialId;
  form->m_PauseCoveredUIForm = request.pauseCoveredUIForm;
  form->m_NotifiedDepth = -1;
  form->m_NotifiedGroupDepth = -1;
  // Runs once in the life of an instance; a reused one goes straight to OnOpen.
  if (!form->m_Initialized) {
    form->m_Initialized = true;
    form->Logic().OnInit(request.userData);
  }
  group->Add(*form);
  // The form is in its group and marked open before OnOpen, so the hook can find its own screen by
  // serial id and even close it.
  form->m_Open = true;
  form->Logic().OnOpen(request.userData);
  group->Refresh();
  // OnOpen or the refresh may have closed the screen again, and then no success is announced.
  if (onOpenSuccess && form->m_Open) {
    onOpenSuccess(*form);
  }
}

void ScreenManager::CloseUIForm(int serialId, const UserData& userData) {
  auto loading = std::find_if(m_Loading.begin(), m_Loading.end(),
                              [serialId](const LoadRequest& r) { return r.serialId == serialId; });
  if (loading != m_Loading.end()) {
    // A request that is still waiting has no instance yet, so cancelling it runs no close hook and
    // no onCloseComplete.
    m_Loading.erase(loading);
    return;
  }
  UIForm* form = GetUIForm(serialId);
  if (form == nullptr) {
    log::Error("ScreenManager::CloseUIForm: no open or loading screen with serial id {}", serialId);
    return;
  }
  CloseUIForm(*form, userData);
}

void ScreenManager::CloseUIForm(UIForm& form, const UserData& userData) {
  UIGroup* group = form.Group();
  // Also stops a second close of the same form, for instance from its own OnClose, which would
  // otherwise queue it for recycling twice.
  if (!form.m_Open || group == nullptr || !group->HasUIForm(form.SerialId())) {
    log::Error("ScreenManager::CloseUIForm: the screen '{}' (serial id {}) is not open", form.AssetPath(),
               form.SerialId());
    return;
  }
  // The form leaves the group and loses its open mark before OnClose, so the hook already sees the
  // screen as closed. The group is refreshed only afterwards, when the hook has finished.
  group->Remove(form);
  form.m_Open = false;
  form.Logic().OnClose(m_ShuttingDown, userData);
  group->Refresh();
  // Recycling waits for the next Update, because this close may come from one of the form's own
  // hooks, and the instance must not be reused or destroyed while that hook is running.
  m_RecycleQueue.push_back(&form);
  if (onCloseComplete) {
    onCloseComplete(form.SerialId(), form.AssetPath());
  }
}

void ScreenManager::CloseAllLoadedUIForms(const UserData& userData) {
  for (UIForm* form : GetAllLoadedUIForms()) {
    // The list is a snapshot, and the close hook of one screen may have closed others in it, so
    // each is tested again.
    if (form->m_Open && form->Group() != nullptr && form->Group()->HasUIForm(form->SerialId())) {
      CloseUIForm(*form, userData);
    }
  }
}

void ScreenManager::CloseAllLoadingUIForms() { m_Loading.clear(); }

void ScreenManager::RefocusUIForm(int serialId, const UserData& userData) {
  UIForm* form = GetUIForm(serialId);
  if (form == nullptr) {
    log::Error("ScreenManager::RefocusUIForm: no open screen with serial id {}", serialId);
    return;
  }
  form->Group()->Refocus(*form);
  // The new order is applied first, so OnRefocus runs with the screen already in its new place.
  form->Group()->Refresh();
  form->Logic().OnRefocus(userData);
}

void ScreenManager::Recycle() {
  // Taking the queue over lets a close made by an OnRecycle hook go into the emptied member and
  // wait for the next round, instead of changing the vector being looped over.
  auto queue = std::move(m_RecycleQueue);
  m_RecycleQueue.clear();
  for (UIForm* form : queue) {
    if (form->m_Open) {
      continue;  // opened again meanwhile
    }
    form->Logic().OnRecycle();
    form->m_Group = nullptr;
    m_Pool.push_back(form);
  }
  // With capacity 0 this empties the pool before any load can draw from it, so every opening then
  // loads its screen file anew.
  while (static_cast<int>(m_Pool.size()) > m_InstanceCapacity) {
    UIForm* oldest = m_Pool.front();
    m_Pool.pop_front();
    DestroyInstance(*oldest);
  }
}

void ScreenManager::DestroyInstance(UIForm& form) {
  if (Widget* root = m_Tree.Get(form.Root())) {
    m_Tree.Destroy(*root);
  }
  std::erase(m_RecycleQueue, &form);
  std::erase(m_Pool, &form);
  // Has to come last: it frees the form, and the reference passed in dangles from here on.
  std::erase_if(m_Instances, [&form](const auto& f) { return f.get() == &form; });
}

void ScreenManager::Update(float elapsedSeconds, float realElapsedSeconds) {
  // Comes before the loads, so a screen closed since the last update can be reused by a request
  // completed in this one.
  Recycle();
  // Requests made by the hooks below wait for the next update; one cancelled meanwhile is skipped.
  const std::vector<int> due = GetAllLoadingUIFormSerialIds();
  for (int serialId : due) {
    auto it = std::find_if(m_Loading.begin(), m_Loading.end(),
                           [serialId](const LoadRequest& r) { return r.serialId == serialId; });
    if (it == m_Loading.end()) {
      continue;
    }
    // The request is moved out and erased before it is completed, since the hooks may add or
    // cancel requests and so invalidate the iterator. During its own OnOpen the screen no longer
    // counts as loading.
    LoadRequest request = std::move(*it);
    m_Loading.erase(it);
    CompleteLoad(std::move(request));
  }
  // Kept buffers (a local pair should an update run an update itself).
  std::vector<UIForm*> nestedForms;
  std::vector<int> nestedOpen;
  std::vector<UIForm*>& forms = m_Updating ? nestedForms : m_UpdateForms;
  std::vector<int>& open = m_Updating ? nestedOpen : m_UpdateOpen;
  forms.clear();
  for (const auto& g : m_Groups) {
    g->AppendUIForms(forms);
  }
  open.clear();
  for (UIForm* form : forms) {
    // Serial ids are collected instead of relying on the pointers: a screen closed by an earlier
    // OnUpdate is no longer found below and is skipped, and one opened meanwhile was not on the
    // list.
    open.push_back(form->SerialId());
  }
  const bool outer = !m_Updating;
  m_Updating = true;
  for (int serialId : open) {
    if (UIForm* form = GetUIForm(serialId)) {
      form->Logic().OnUpdate(elapsedSeconds, realElapsedSeconds);
    }
  }
  // Only the outermost run clears the flag; a nested one would otherwise release the kept buffers
  // while the outer loop is still reading them.
  if (outer) {
    m_Updating = false;
  }
}

void ScreenManager::Shutdown() {
  if (m_ShuttingDown) {
    return;
  }
  // Set first and never reset: OpenUIForm then refuses requests from close hooks, OnClose receives
  // true, and a second call, such as the one from the destructor, does nothing.
  m_ShuttingDown = true;
  m_Loading.clear();
  CloseAllLoadedUIForms();
  // The closes above only queued their forms, and no further Update will recycle them. Pooled
  // forms had this hook when they entered the pool, so they are not called again.
  for (UIForm* form : m_RecycleQueue) {
    form->Logic().OnRecycle();
  }
  m_RecycleQueue.clear();
  // The pool holds plain pointers, so it is emptied before the instances they point to are freed.
  m_Pool.clear();
  for (auto& instance : m_Instances) {
    if (Widget* root = m_Tree.Get(instance->Root())) {
      m_Tree.Destroy(*root);
    }
  }
  m_Instances.clear();
  for (auto& g : m_Groups) {
    if (Widget* root = m_Tree.Get(g->Root())) {
      m_Tree.Destroy(*root);
    }
  }
  m_Groups.clear();
  // The shared root goes after the groups made under it. It exists only if some group was added
  // without a main canvas; the main canvas itself is left alone.
  if (Widget* root = m_Tree.Get(m_InstanceRoot)) {
    m_Tree.Destroy(*root);
  }
}

}  // namespace sniper::framework
