#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ids/UISoundId.h"
#include "core/screens/ScreenFields.h"
#include "core/screens/ScreenFormBase.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::core {

// The base of a screen whose file names its widgets in fields (the ScreenFields of the screen's
// fields type on the root). At init it finds those fields and resolves every path and path list
// once, with one error per path that names nothing; the widgets are kept as handles, so one moved
// under another parent is still found, and one destroyed reads as null. The helpers take those
// handles and do nothing for a null one. How to write a screen on it: docs/screens.md.
class AuthoredForm : public ScreenFormBase {
 public:
  using Handle = engine::ui::WidgetHandle;
  using Action = std::function<void()>;

  void OnInit(const framework::UserData& userData) override;
  // Drops what ListenWhileOpen subscribed.
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  const char* FieldsType() const { return m_FieldsType; }
  // The widget of a path field, or null (left out, or gone).
  engine::ui::Widget* FieldWidget(std::string_view field) const;
  // The widgets of a path-list field that are still there.
  std::vector<engine::ui::Widget*> FieldWidgets(std::string_view field) const;

 protected:
  // fieldsType: the type name the screen's fields are registered under (a literal).
  explicit AuthoredForm(const char* fieldsType) : m_FieldsType(fieldsType) {}

  // The file's fields; an empty set when it has none, so every read gives its fallback.
  const ScreenFields& Fields() const;
  bool HasFields() const { return m_Fields != nullptr; }
  // What a path field resolved to at init; null when the file leaves it out. A name the type does
  // not declare is a misspelt field: null and one error.
  Handle Field(std::string_view field) const;
  const std::vector<Handle>& FieldList(std::string_view field) const;

  engine::ui::Widget* W(Handle handle) const;
  // The widget at a path below another one (a row or cell copied from a template), or null.
  Handle Child(Handle parent, std::string_view path) const;
  template <typename T>
  T* Get(Handle handle) const {
    engine::ui::Widget* widget = W(handle);
    return widget != nullptr ? widget->GetComponent<T>() : nullptr;
  }
  void SetActive(Handle handle, bool active) const;
  void SetActive(const std::vector<Handle>& handles, bool active) const;
  void SetText(Handle handle, std::string text) const;
  // Each click of the widget's button plays the sound (None: silent), then runs the action. Bind
  // once per instance (in OnInit): screens are reused.
  void Bind(Handle button, Action action, UISoundId sound = UISoundId::ui_button) const;
  // The centre of a widget's rectangle in screen pixels (zero when it is gone), or of the root.
  glm::vec3 WorldCenter(Handle handle) const;
  glm::vec3 WorldCenter() const;
  // Runs the action on every event of the id on the game's bus until the screen closes (call it
  // from OnOpen; without a bus, nothing).
  void ListenWhileOpen(int eventId, Action action);

 private:
  bool Declares(std::string_view field) const;

  const char* m_FieldsType;
  const ScreenFields* m_Fields = nullptr;
  std::map<std::string, Handle, std::less<>> m_Paths;
  std::map<std::string, std::vector<Handle>, std::less<>> m_PathLists;
  // Event ids of ListenWhileOpen, keyed on the bus by {&m_Listens, index}.
  std::vector<int> m_Listens;
};

}  // namespace sniper::core
