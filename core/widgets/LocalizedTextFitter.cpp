/*
 * Applies a per-language font size and line breaks to the text on the same widget. The first
 * OnEnable runs Choose, which settles the entry and sets the size; each OnEnable then replaces the
 * markers in whatever text is there at that moment.
 */
#include "core/widgets/LocalizedTextFitter.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/utility/GameLog.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/localization/LocalizationManager.h"

namespace sniper::core {

void LocalizedTextFitter::Choose() {
  // Set before the check for an empty list, so the error is logged once and not at each
  // activation.
  m_Chosen = true;
  if (m_FontSizes.empty()) {
    GameLog::Error("LocalizedTextFitter on {}: no font sizes; the text keeps its own", GetWidget().Path());
    return;
  }
  const framework::LocalizationManager* localization = GameManager::Localization();
  const framework::Language language =
      localization != nullptr ? localization->GetLanguage() : framework::Language::English;
  const auto it = std::find_if(m_FontSizes.begin(), m_FontSizes.end(),
                               [language](const LocalizedFontSize& entry) { return entry.language == language; });
  // This is a copy, so editing m_FontSizes later does not alter the entry in use.
  m_Entry = it != m_FontSizes.end() ? *it : m_FontSizes.front();
  m_HasEntry = true;
  if (engine::ui::Text* text = GetWidget().GetComponent<engine::ui::Text>()) {
    text->SetFontSize(m_Entry.fontSize);
  }
}

void LocalizedTextFitter::OnEnable() {
  if (!m_Chosen) {
    Choose();
  }
  engine::ui::Text* text = GetWidget().GetComponent<engine::ui::Text>();
  if (!m_HasEntry || !m_Entry.isNeedLineFeed || text == nullptr) {
    return;
  }
  std::string content = text->GetText();
  // Text without the marker is left alone, which also covers a second activation after the markers
  // were replaced.
  if (content.find(m_Entry.LineFeedChar) == std::string::npos) {
    return;
  }
  std::replace(content.begin(), content.end(), m_Entry.LineFeedChar, '\n');
  text->SetText(std::move(content));
}

}  // namespace sniper::core
