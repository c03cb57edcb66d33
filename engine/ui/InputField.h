#pragma once

#include <string>
#include <string_view>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace sniper::engine::ui {

// Editable text. A click focuses it; typed text arrives through InsertText while focused (the
// window feeds its text input there); the text component mirrors the content.
class InputField : public ComponentOf<InputField, Selectable>, public IPointerClickHandler {
 public:
  const char* TypeName() const override { return "InputField"; }

  const std::string& GetText() const { return m_Text; }
  // Cut to the character limit; fires value-changed when it changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int GetCharacterLimit() const { return m_CharacterLimit; }
  void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }
  void SetTextComponent(WidgetHandle text) { m_TextComponent = text; Mirror(); }
  UiEvent<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
  UiEvent<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

  bool IsFocused() const { return m_Focused; }
  void ActivateInputField() { m_Focused = true; }
  // Ends the edit and fires end-edit.
  void DeactivateInputField();
  void InsertText(std::string_view utf8);
  void Backspace();

  void OnPointerClick(PointerEventData& data) override;
  void RemapReferences(const HandleMap& map) override { Remap(m_TextComponent, map); }

 private:
  void Set(std::string text, bool notify);
  void Mirror();

  std::string m_Text;
  int m_CharacterLimit = 0;  // 0: no limit (counted in code points)
  bool m_Focused = false;
  WidgetHandle m_TextComponent;
  UiEvent<const std::string&> m_OnValueChanged;
  UiEvent<const std::string&> m_OnEndEdit;
};

}  // namespace sniper::engine::ui
