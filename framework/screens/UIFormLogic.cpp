/*
 * Gives the default screen hooks their one visible effect, switching the screen's root widget on
 * or off. The widget is looked up through its handle on each call, so a hook that finds none
 * leaves the display alone and at most changes the availability flag.
 */
#include "framework/screens/UIFormLogic.h"

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/screens/ScreenManager.h"
#include "framework/screens/UIForm.h"

namespace sniper::framework {

engine::ui::WidgetTree& UIFormLogic::GetTree() const { return m_Manager->Tree(); }

engine::ui::Widget* UIFormLogic::GetRoot() const {
  return m_Form != nullptr ? m_Manager->Tree().Get(m_Form->Root()) : nullptr;
}

const std::string& UIFormLogic::Name() const {
  // Static, so the returned reference stays valid when there is no root.
  static const std::string kNone;
  const engine::ui::Widget* root = GetRoot();
  return root != nullptr ? root->Name() : kNone;
}

void UIFormLogic::OnInit(const UserData&) {}

void UIFormLogic::OnOpen(const UserData&) {
  m_Available = true;
  if (engine::ui::Widget* root = GetRoot()) {
    root->SetActive(true);
  }
}

void UIFormLogic::OnClose(bool, const UserData&) {
  // Only open and close touch this flag, so a paused screen still counts as available.
  m_Available = false;
  if (engine::ui::Widget* root = GetRoot()) {
    root->SetActive(false);
  }
}

void UIFormLogic::OnPause() {
  if (engine::ui::Widget* root = GetRoot()) {
    root->SetActive(false);
  }
}

void UIFormLogic::OnResume() {
  if (engine::ui::Widget* root = GetRoot()) {
    root->SetActive(true);
  }
}

}  // namespace sniper::framework
