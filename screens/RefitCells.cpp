/*
 * Fills and draws the two kinds of cell on the refit screen, the part-kind slots and the candidate
 * parts. Each registered factory adds its view to a widget and reads the authored JSON through
 * ReadCellFields, which stops at the first bad or unknown key. After that the views only switch
 * sprites, colours and active flags through their widget refs. Selection and clicks run the
 * StoreItemView behaviour first and then add the cell's own look or sound.
 */
#include "screens/RefitCells.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/ids/UISoundId.h"
#include "core/sound/SoundHelper.h"
#include "core/widgets/WidgetComponentTypes.h"
#include "data/gunmodel/GunPartModel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace sniper::screens {
namespace {

// Ties a JSON key to the member it fills; the pointer leads into the view being read, so it is
// meant to last only for that read.
struct RefField {
  std::string_view key;
  core::WidgetRef* ref;
};
struct ColorField {
  std::string_view key;
  glm::vec4* color;
};

// An RGB or RGBA array of numbers; alpha defaults to 1.
bool ReadColor(const nlohmann::json& value, const std::string& key, glm::vec4& color, std::string& error) {
  if (!value.is_array() || value.size() < 3 || value.size() > 4) {
    error = key + ": expected a colour of 3 or 4 numbers";
    return false;
  }
  // Filling with ones supplies the missing alpha: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
  glm::vec4 read{1.0f};
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) {
      error = key + ": expected a colour of 3 or 4 numbers";
      return false;
    }
    read[static_cast<glm::length_t>(i)] = value[i].get<float>();
  }
  // Assigned only after every number has passed, so a bad array leaves the view's default colour
  // as it was.
  color = read;
  return true;
}

// Reads a cell's fields: the StoreItemView paths, then the cell's own paths and colours.
bool ReadCellFields(core::StoreItemView& view, const nlohmann::json& fields, std::initializer_list<RefField> refs,
                    std::initializer_list<ColorField> colors, std::string& error) {
  for (const auto& [key, value] : fields.items()) {
    // Passed over whatever their values are, so these keys never reach the unknown-field check.
    if (key == "type" || key == "enabled") {
      continue;
    }
    bool known = false;
    // The base view gets each key first, and a key it claims is not offered to the cell's own
    // lists. A false result means the key's value was rejected and ends the read.
    if (!core::ReadStoreItemField(view, key, value, known, error)) {
      return false;
    }
    for (const RefField& field : refs) {
      if (!known && field.key == key) {
        if (!value.is_string()) {
          error = key + ": expected a widget path string";
          return false;
        }
        field.ref->SetPath(value.get<std::string>());
        known = true;
      }
    }
    for (const ColorField& field : colors) {
      if (!known && field.key == key) {
        if (!ReadColor(value, key, *field.color, error)) {
          return false;
        }
        known = true;
      }
    }
    // A misspelt key fails the whole cell rather than being ignored. Keys handled before it stay
    // applied to the view.
    if (!known) {
      error = key + ": unknown field";
      return false;
    }
  }
  return true;
}

void SetActive(engine::ui::Widget* widget, bool active) {
  if (widget != nullptr) {
    widget->SetActive(active);
  }
}

bool IsShown(engine::ui::Widget* widget) { return widget != nullptr && widget->IsActiveSelf(); }

// An image with no sprite is hidden (an icon) or keeps its plain colour (a background).
void SetSprite(engine::ui::Widget* widget, const std::string& sprite, bool isIcon) {
  // A null widget and a widget without an Image are both passed over, so a cell may leave out an
  // optional picture.
  auto* image = widget != nullptr ? widget->GetComponent<engine::ui::Image>() : nullptr;
  if (image == nullptr) {
    return;
  }
  image->SetSprite(sprite);
  if (isIcon) {
    // Switches the image component, not the widget, so the widget's active flag is left to the
    // code that shows and hides groups.
    image->SetEnabled(!sprite.empty());
  }
}

}  // namespace

void RefitPartSlotItem::RegisterTypes() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        // The view is added before its fields are read because the lists below point at its
        // members.
        auto& view = widget.AddComponent<RefitPartSlotItem>();
        return ReadCellFields(view, fields,
                              {{"m_KindIcon", &view.m_KindIcon},
                               {"m_NoticeMark", &view.m_NoticeMark},
                               {"m_NameBackground", &view.m_NameBackground}},
                              {{"m_SelectedNameColor", &view.m_SelectedNameColor},
                               {"m_NormalNameColor", &view.m_NormalNameColor}},
                              error);
      });
}

// Only stores the names. The picture changes at the next PlaySelect or PlayDeselect, which go
// through ShowLook.
void RefitPartSlotItem::SetIcons(std::string normalIcon, std::string selectedIcon) {
  m_NormalIcon = std::move(normalIcon);
  m_SelectedIcon = std::move(selectedIcon);
}

void RefitPartSlotItem::SetNoticeVisible(bool visible) const { SetActive(Ref(m_NoticeMark), visible); }

bool RefitPartSlotItem::IsNoticeVisible() const { return IsShown(Ref(m_NoticeMark)); }

void RefitPartSlotItem::OnClick() {
  StoreItemView::OnClick();
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::ui_popupView);
}

void RefitPartSlotItem::PlaySelect(engine::ui::Widget* marker) {
  StoreItemView::PlaySelect(marker);
  ShowLook(true);
}

void RefitPartSlotItem::PlayDeselect() {
  StoreItemView::PlayDeselect();
  ShowLook(false);
}

// Sets the icon, name colour and name background together, so that they agree on the selection. An
// empty name for the chosen state disables the icon image in that state.
void RefitPartSlotItem::ShowLook(bool selected) const {
  SetSprite(Ref(m_KindIcon), selected ? m_SelectedIcon : m_NormalIcon, true);
  if (auto* name = m_NameLabel.GetComponent<engine::ui::Text>(GetWidget())) {
    name->SetColor(selected ? m_SelectedNameColor : m_NormalNameColor);
  }
  SetActive(Ref(m_NameBackground), selected);
}

// Every WidgetRef of the cell must be in this list as well as in the registration; one left out
// would keep its old handle after a remap. The base call does the refs of StoreItemView.
void RefitPartSlotItem::RemapReferences(const engine::ui::HandleMap& map) {
  StoreItemView::RemapReferences(map);
  for (core::WidgetRef* ref : {&m_KindIcon, &m_NoticeMark, &m_NameBackground}) {
    ref->Remap(map);
  }
}

void TuningPartItemView::RegisterTypes() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        auto& view = widget.AddComponent<TuningPartItemView>();
        return ReadCellFields(view, fields,
                              {{"m_IconImage", &view.m_IconImage},
                               {"m_EmptyMark", &view.m_EmptyMark},
                               {"m_Background", &view.m_Background},
                               {"m_GradeImage", &view.m_GradeImage},
                               {"m_NormalGroup", &view.m_NormalGroup},
                               {"m_NoticeMark", &view.m_NoticeMark}},
                              {}, error);
      });
}

// Despite being const this can change the part: hiding dismisses its badge. Asking to show the
// mark on a selected cell hides it but leaves the badge alone, so a later call after deselection
// can still show it.
void TuningPartItemView::SetNoticeVisible(bool show) const {
  if (!show && PartInfo != nullptr) {
    PartInfo->DismissBadge();
  }
  SetActive(Ref(m_NoticeMark), show && !IsSelected());
}

bool TuningPartItemView::IsNoticeVisible() const { return IsShown(Ref(m_NoticeMark)); }

// The background is set for real and empty choices alike, while the icon and grade are written
// only for a real part. Their old values do not matter for the empty choice as long as they sit
// under the normal group, which is hidden then.
void TuningPartItemView::SetPartIcon(const std::string& texture, bool empty, const std::string& background,
                                     const std::string& grade) const {
  SetSprite(Ref(m_Background), background, false);
  if (!empty) {
    if (auto* raw = m_IconImage.GetComponent<engine::ui::RawImage>(GetWidget())) {
      raw->SetEnabled(!texture.empty());
      raw->SetTexture(texture);
    }
    SetSprite(Ref(m_GradeImage), grade, true);
  }
  // Exactly one of the two gets switched on, and both are written each time because a cell can be
  // refilled from a real part to the empty choice or back.
  SetActive(Ref(m_NormalGroup), !empty);
  SetActive(Ref(m_EmptyMark), empty);
}

void TuningPartItemView::OnClick() {
  StoreItemView::OnClick();
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::tab);
}

void TuningPartItemView::RemapReferences(const engine::ui::HandleMap& map) {
  StoreItemView::RemapReferences(map);
  // Holds the same six refs that the registration reads; a new ref belongs in both lists.
  for (core::WidgetRef* ref : {&m_IconImage, &m_EmptyMark, &m_Background, &m_GradeImage, &m_NormalGroup, &m_NoticeMark}) {
    ref->Remap(map);
  }
}

}  // namespace sniper::screens
