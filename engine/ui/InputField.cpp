/*
 * Edits a UTF-8 string at its end while focused and mirrors it into a text widget. Typing and
 * deleting both go through Set, which applies the limit, ignores unchanged text and updates the
 * mirror before listeners run.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

namespace {

// Byte length of the first `limit` code points.
size_t PrefixBytes(const std::string& text, int limit) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a code point, so only the others count. For "né!" and a
    // limit of 2, the scan stops at byte 3, after both bytes of "é".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (count == limit) {
        return i;
      }
      ++count;
    }
  }
  return text.size();
}

}  // namespace

void InputField::Set(std::string text, bool notify) {
  if (m_CharacterLimit > 0) {
    text.resize(PrefixBytes(text, m_CharacterLimit));
  }
  if (text == m_Text) {
    return;
  }
  m_Text = std::move(text);
  Mirror();
  if (notify) {
    m_OnValueChanged.Invoke(m_Text);
  }
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Mirror() {
  Widget* w = m_TextComponent ? GetTree().Get(m_TextComponent) : nullptr;
  if (Text* text = w != nullptr ? w->GetComponent<Text>() : nullptr) {
    text->SetText(m_Text);
  }
}

void InputField::DeactivateInputField() {
  if (!m_Focused) {
    return;
  }
  // Cleared before the event, so a listener that calls this again returns at once and end-edit
  // fires once.
  m_Focused = false;
  m_OnEndEdit.Invoke(m_Text);
}

void InputField::InsertText(std::string_view utf8) {
  if (!m_Focused || !IsInteractableNow()) {
    return;
  }
  SetText(m_Text + std::string(utf8));
}

void InputField::Backspace() {
  if (!m_Focused || m_Text.empty()) {
    return;
  }
  size_t cut = m_Text.size() - 1;
  // Steps back to the lead byte, so a multi-byte character is removed whole.
  while (cut > 0 && (static_cast<unsigned char>(m_Text[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  SetText(m_Text.substr(0, cut));
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractableNow()) {
    return;
  }
  m_Focused = true;
}

}  // namespace sniper::engine::ui
