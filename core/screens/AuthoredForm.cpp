/*
 * Resolves a screen's declared fields to widget handles once, at init, and gives access to them by
 * name. OnInit fills one map for single fields and one for lists; Field and FieldList look names
 * up there, and W turns a handle back into a widget at each use. Listens added through
 * ListenWhileOpen last until OnClose.
 */
#include "core/screens/AuthoredForm.h"

#include <utility>

#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"

namespace sniper::core {

void AuthoredForm::OnInit(const framework::UserData& userData) {
  ScreenFormBase::OnInit(userData);
  m_Paths.clear();
  m_PathLists.clear();
  engine::ui::Widget* root = GetRoot();
  m_Fields = ScreenFields::Of(root, m_FieldsType);
  // Both maps then stay empty, and lookups return null handles without an error, because Declares
  // passes any name when there is no field set.
  if (m_Fields == nullptr) {
    return;
  }
  for (const ScreenFields::FieldRule& rule : m_Fields->Rules()) {
    if (rule.kind == ScreenFields::FieldKind::Path) {
      engine::ui::Widget* widget = m_Fields->Resolve(*root, rule.name);
      // A field whose widget is missing is kept as a null handle, which the setters below pass
      // over.
      m_Paths.emplace(rule.name, widget != nullptr ? widget->Handle() : Handle{});
    } else if (rule.kind == ScreenFields::FieldKind::PathList) {
      std::vector<Handle>& handles = m_PathLists[std::string(rule.name)];
      for (engine::ui::Widget* widget : m_Fields->ResolveList(*root, rule.name)) {
        handles.push_back(widget->Handle());
      }
    }
  }
}

void AuthoredForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  ScreenFormBase::OnClose(isShutdown, userData);
  if (framework::EventBus* bus = GameManager::Event()) {
    // Rebuilds the keys made in ListenWhileOpen: the address of m_Listens plus the index, so two
    // listens are slots 0 and 1. The list is cleared only afterwards, as its ids are needed here.
    for (std::size_t i = 0; i < m_Listens.size(); ++i) {
      bus->Unsubscribe(m_Listens[i], {&m_Listens, static_cast<std::intptr_t>(i)});
    }
  }
  m_Listens.clear();
}

void AuthoredForm::ListenWhileOpen(int eventId, Action action) {
  framework::EventBus* bus = GameManager::Event();
  if (bus == nullptr) {
    return;
  }
  // The size before push_back is the index this id will get, so the third listen has slot 2.
  // Adding the id first would give a key that OnClose does not look for.
  bus->Subscribe(eventId, {&m_Listens, static_cast<std::intptr_t>(m_Listens.size())},
                 [action = std::move(action)](const void*, const framework::GameEventArgs&) { action(); });
  m_Listens.push_back(eventId);
}

const ScreenFields& AuthoredForm::Fields() const {
  // Static, so the returned reference stays valid when no field set was found.
  static const ScreenFields kEmpty("");
  return m_Fields != nullptr ? *m_Fields : kEmpty;
}

bool AuthoredForm::Declares(std::string_view field) const {
  if (m_Fields == nullptr || m_Fields->KindOf(field).has_value()) {
    return true;
  }
  GameLog::Error("{}: the screen asks for {}, a field its type does not declare", m_FieldsType, field);
  return false;
}

AuthoredForm::Handle AuthoredForm::Field(std::string_view field) const {
  const auto it = m_Paths.find(field);
  if (it != m_Paths.end()) {
    return it->second;
  }
  // Called just for its error log; the handle is null either way.
  Declares(field);
  return {};
}

const std::vector<AuthoredForm::Handle>& AuthoredForm::FieldList(std::string_view field) const {
  static const std::vector<Handle> kNone;
  const auto it = m_PathLists.find(field);
  if (it != m_PathLists.end()) {
    return it->second;
  }
  Declares(field);
  return kNone;
}

engine::ui::Widget* AuthoredForm::FieldWidget(std::string_view field) const {
  return W(Field(field));
}

std::vector<engine::ui::Widget*> AuthoredForm::FieldWidgets(std::string_view field) const {
  std::vector<engine::ui::Widget*> widgets;
  for (const Handle handle : FieldList(field)) {
    // Entries without a widget are dropped, so the result can be shorter than FieldList and
    // indices may not match.
    if (engine::ui::Widget* widget = W(handle)) {
      widgets.push_back(widget);
    }
  }
  return widgets;
}

engine::ui::Widget* AuthoredForm::W(Handle handle) const {
  return handle.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(handle);
}

AuthoredForm::Handle AuthoredForm::Child(Handle parent, std::string_view path) const {
  const engine::ui::Widget* widget = W(parent);
  const engine::ui::Widget* child = widget != nullptr ? widget->Find(path) : nullptr;
  // A missing parent and a path not found both give a null handle, so calls can be chained
  // unchecked.
  return child != nullptr ? child->Handle() : Handle{};
}

void AuthoredForm::SetActive(Handle handle, bool active) const {
  if (engine::ui::Widget* widget = W(handle)) {
    widget->SetActive(active);
  }
}

void AuthoredForm::SetActive(const std::vector<Handle>& handles, bool active) const {
  for (const Handle handle : handles) {
    SetActive(handle, active);
  }
}

void AuthoredForm::SetText(Handle handle, std::string text) const {
  if (auto* label = Get<engine::ui::Text>(handle)) {
    label->SetText(std::move(text));
  }
}

void AuthoredForm::Bind(Handle button, Action action, UISoundId sound) const {
  if (auto* target = Get<engine::ui::Button>(button)) {
    UIHelper::BindButtonWithSound(*target, std::move(action), sound);
  }
}

glm::vec3 AuthoredForm::WorldCenter(Handle handle) const {
  const engine::ui::Widget* widget = W(handle);
  // A missing widget gives the origin, which callers cannot tell from a widget centred there.
  return widget != nullptr ? glm::vec3(widget->Rect().GetWorldRect().Center(), 0.0f) : glm::vec3(0.0f);
}

glm::vec3 AuthoredForm::WorldCenter() const {
  const engine::ui::Widget* root = GetRoot();
  return root != nullptr ? glm::vec3(root->Rect().GetWorldRect().Center(), 0.0f) : glm::vec3(0.0f);
}

}  // namespace sniper::core
