/*
 * Keeps a stack of screens in a vector whose front is the top, and turns changes of order, depth
 * or pause into hook calls. Add and Refocus only edit the vector, and Remove also sends the
 * leaving screen its last hooks. The other screens learn of a change when Refresh walks the stack,
 * so it has to run after those three; SetDepth and SetPause run it themselves. The group holds
 * plain pointers and does not own the screens.
 */
#include "framework/screens/UIGroup.h"

#include <algorithm>

namespace sniper::framework {

UIGroup::UIGroup(std::string name, int depth, std::unique_ptr<UIGroupHelper> helper, engine::ui::WidgetHandle root)
    : m_Name(std::move(name)), m_Depth(depth), m_Helper(std::move(helper)), m_Root(root) {
  m_Helper->SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
  if (depth == m_Depth) {
    return;
  }
  m_Depth = depth;
  m_Helper->SetDepth(depth);
  Refresh();
}

void UIGroup::SetPause(bool pause) {
  if (pause == m_Pause) {
    return;
  }
  m_Pause = pause;
  Refresh();
}

UIForm* UIGroup::CurrentUIForm() const { return m_Forms.empty() ? nullptr : m_Forms.front().form; }

UIForm* UIGroup::GetUIForm(int serialId) const {
  for (const auto& e : m_Forms) {
    if (e.form->SerialId() == serialId) {
      return e.form;
    }
  }
  return nullptr;
}

UIForm* UIGroup::GetUIForm(std::string_view assetPath) const {
  // Searches from the top, so with the same asset open twice the upper instance is found.
  for (const auto& e : m_Forms) {
    if (e.form->AssetPath() == assetPath) {
      return e.form;
    }
  }
  return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(std::string_view assetPath) const {
  std::vector<UIForm*> out;
  for (const auto& e : m_Forms) {
    if (e.form->AssetPath() == assetPath) {
      out.push_back(e.form);
    }
  }
  return out;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
  std::vector<UIForm*> out;
  AppendUIForms(out);
  return out;
}

void UIGroup::AppendUIForms(std::vector<UIForm*>& out) const {
  for (const auto& e : m_Forms) {
    out.push_back(e.form);
  }
}

UIGroup::Entry* UIGroup::Find(const UIForm& form) {
  auto it = std::find_if(m_Forms.begin(), m_Forms.end(), [&form](const Entry& e) { return e.form == &form; });
  return it == m_Forms.end() ? nullptr : &*it;
}

const UIGroup::Entry* UIGroup::Find(const UIForm& form) const {
  auto it = std::find_if(m_Forms.begin(), m_Forms.end(), [&form](const Entry& e) { return e.form == &form; });
  return it == m_Forms.end() ? nullptr : &*it;
}

bool UIGroup::IsPaused(const UIForm& form) const {
  const Entry* e = Find(form);
  return e != nullptr && e->paused;
}

bool UIGroup::IsCovered(const UIForm& form) const {
  const Entry* e = Find(form);
  return e != nullptr && e->covered;
}

void UIGroup::Add(UIForm& form) {
  form.m_Group = this;
  // A new entry starts neither paused nor covered, so OnResume and OnReveal come only after an
  // earlier pause or cover.
  m_Forms.insert(m_Forms.begin(), Entry{&form, false, false});
}

void UIGroup::Remove(UIForm& form) {
  Entry* e = Find(form);
  if (e == nullptr) {
    return;
  }
  if (!e->covered) {
    e->covered = true;
    form.Logic().OnCover();
  }
  // OnCover may have changed m_Forms, which would leave the first pointer dangling, so the entry
  // is looked up again.
  if (Entry* again = Find(form); again != nullptr && !again->paused) {
    again->paused = true;
    form.Logic().OnPause();
  }
  std::erase_if(m_Forms, [&form](const Entry& entry) { return entry.form == &form; });
}

void UIGroup::Refocus(UIForm& form) {
  auto it = std::find_if(m_Forms.begin(), m_Forms.end(), [&form](const Entry& e) { return e.form == &form; });
  if (it == m_Forms.end()) {
    return;
  }
  // The copy carries the paused and covered flags along, so the next Refresh reports only real
  // changes.
  const Entry entry = *it;
  m_Forms.erase(it);
  m_Forms.insert(m_Forms.begin(), entry);
}

void UIGroup::Refresh() {
  // Hooks may open or close screens of this group; work on a snapshot and re-check each entry.
  const auto forms = GetAllUIForms();
  int depth = static_cast<int>(forms.size());
  for (UIForm* form : forms) {
    // Find compares addresses only, so a screen that left during a hook is skipped without being
    // touched.
    if (Find(*form) == nullptr) {
      continue;
    }
    form->m_DepthInGroup = depth;
    if (form->m_NotifiedGroupDepth != m_Depth || form->m_NotifiedDepth != depth) {
      // Recorded before the hook runs, so a Refresh started from inside it does not repeat the
      // same notice.
      form->m_NotifiedGroupDepth = m_Depth;
      form->m_NotifiedDepth = depth;
      form->Logic().OnDepthChanged(m_Depth, depth);
    }
    --depth;
  }
  // Both flags describe what lies above the current screen. Take A, B and C from the top, where B
  // pauses covered screens: A runs uncovered, B is covered but runs, and C is covered and paused.
  // A paused group starts with pause set, so even the top screen is covered and paused.
  bool pause = m_Pause;
  bool cover = false;
  for (UIForm* form : forms) {
    Entry* e = Find(*form);
    if (e == nullptr) {
      continue;
    }
    if (pause) {
      if (!e->covered) {
        e->covered = true;
        form->Logic().OnCover();
      }
      if (Entry* again = Find(*form); again != nullptr && !again->paused) {
        again->paused = true;
        form->Logic().OnPause();
      }
      continue;
    }
    if (e->paused) {
      e->paused = false;
      form->Logic().OnResume();
    }
    // Checked after this screen's own pause state is settled, so it affects those below and never
    // itself.
    if (form->PauseCoveredUIForm()) {
      pause = true;
    }
    // OnResume may have moved or removed entries, so the old pointer cannot be used any more.
    e = Find(*form);
    if (e == nullptr) {
      continue;
    }
    if (cover) {
      if (!e->covered) {
        e->covered = true;
        form->Logic().OnCover();
      }
    } else if (e->covered) {
      e->covered = false;
      form->Logic().OnReveal();
    }
    cover = true;
  }
}

}  // namespace sniper::framework
