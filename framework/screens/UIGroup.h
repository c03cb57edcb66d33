#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/WidgetHandle.h"
#include "framework/screens/UIForm.h"
#include "framework/screens/UIGroupHelper.h"

namespace sniper::framework {

// A named layer of screens with a depth. Its open screens are stacked, newest on top; each gets a
// depth in the group (the top one the highest, equal to the count). A screen opened with
// "pause covered" pauses every screen below it until it closes; covered screens are told so.
class UIGroup {
 public:
  UIGroup(std::string name, int depth, std::unique_ptr<UIGroupHelper> helper, engine::ui::WidgetHandle root);

  const std::string& Name() const { return m_Name; }
  int Depth() const { return m_Depth; }
  // Tells the helper and every screen of the group (their depth hooks).
  void SetDepth(int depth);
  // A paused group pauses all its screens.
  bool IsPaused() const { return m_Pause; }
  void SetPause(bool pause);

  int UIFormCount() const { return static_cast<int>(m_Forms.size()); }
  // The top screen, or null.
  UIForm* CurrentUIForm() const;
  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(std::string_view assetPath) const { return GetUIForm(assetPath) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  UIForm* GetUIForm(std::string_view assetPath) const;
  std::vector<UIForm*> GetUIForms(std::string_view assetPath) const;
  // Top first.
  std::vector<UIForm*> GetAllUIForms() const;
  // Appends them, top first, to out.
  void AppendUIForms(std::vector<UIForm*>& out) const;
  bool IsPaused(const UIForm& form) const;
  bool IsCovered(const UIForm& form) const;

  UIGroupHelper& Helper() const { return *m_Helper; }
  engine::ui::WidgetHandle Root() const { return m_Root; }

 private:
  friend class ScreenManager;
  struct Entry {
    UIForm* form = nullptr;
    bool paused = false;
    bool covered = false;
  };
  void Add(UIForm& form);
  // Tells the leaving screen it is covered and paused first.
  void Remove(UIForm& form);
  void Refocus(UIForm& form);
  // Depths, then pause and cover state of every screen, top down.
  void Refresh();
  Entry* Find(const UIForm& form);
  const Entry* Find(const UIForm& form) const;

  std::string m_Name;
  int m_Depth = 0;
  bool m_Pause = false;
  std::unique_ptr<UIGroupHelper> m_Helper;
  engine::ui::WidgetHandle m_Root;
  std::vector<Entry> m_Forms;  // top first
};

}  // namespace sniper::framework
