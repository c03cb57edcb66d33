/*
 * Looks up the string for m_TextId on each enable and writes it to the text on the same widget.
 */
#include "core/widgets/TextLocalizer.h"

#include <string>

#include "core/GameManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/localization/LocalizationManager.h"

namespace sniper::core {

void TextLocalizer::OnEnable() {
  if (m_TextId == TextId::None) {
    return;
  }
  engine::ui::Text* text = GetWidget().GetComponent<engine::ui::Text>();
  const framework::LocalizationManager* localization = GameManager::Localization();
  // Without a text or a localization manager the authored text stays, and the next enable tries
  // again.
  if (text == nullptr || localization == nullptr) {
    return;
  }
  // The localized strings are keyed by the id's number.
  text->SetText(localization->GetString(std::to_string(static_cast<int>(m_TextId))));
}

}  // namespace sniper::core
