#include "screens/RefitCells.h"

#include "core/GameManager.h"
#include "core/ids/UISoundId.h"
#include "core/screens/ScreenFields.h"
#include "core/sound/SoundHelper.h"
#include "data/gunmodel/GunPartModel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kSlotFields[] = {
    {"m_KindIcon", Path},
    {"m_NoticeMark", Path},
    {"m_NameBackground", Path},
    {"m_SelectedNameColor", Color},
    {"m_NormalNameColor", Color},
};
constexpr core::ScreenFields::FieldRule kPartFields[] = {
    {"m_IconImage", Path}, {"m_EmptyMark", Path},   {"m_Background", Path},
    {"m_GradeImage", Path}, {"m_NormalGroup", Path}, {"m_NoticeMark", Path},
};

void SetActive(engine::ui::Widget* widget, bool active) {
  if (widget != nullptr) {
    widget->SetActive(active);
  }
}

bool IsShown(engine::ui::Widget* widget) { return widget != nullptr && widget->IsActiveSelf(); }

// An image with no sprite is hidden (an icon) or keeps its plain colour (a background).
void SetSprite(engine::ui::Widget* widget, const std::string& sprite, bool isIcon) {
  auto* image = widget != nullptr ? widget->GetComponent<engine::ui::Image>() : nullptr;
  if (image == nullptr) {
    return;
  }
  image->SetSprite(sprite);
  if (isIcon) {
    image->SetEnabled(!sprite.empty());
  }
}

}  // namespace

void RefitPartSlotItem::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kSlotFields); }

void RefitPartSlotItem::Attach(engine::ui::Widget* cell) {
  StoreItemView::Attach(cell);
  m_KindIcon = Resolve(kTypeName, "m_KindIcon");
  m_NoticeMark = Resolve(kTypeName, "m_NoticeMark");
  m_NameBackground = Resolve(kTypeName, "m_NameBackground");
  if (const core::ScreenFields* fields = cell != nullptr ? core::ScreenFields::Of(cell, kTypeName) : nullptr) {
    m_SelectedNameColor = fields->Color("m_SelectedNameColor", m_SelectedNameColor);
    m_NormalNameColor = fields->Color("m_NormalNameColor", m_NormalNameColor);
  }
}

void RefitPartSlotItem::SetIcons(std::string normalIcon, std::string selectedIcon) {
  m_NormalIcon = std::move(normalIcon);
  m_SelectedIcon = std::move(selectedIcon);
}

void RefitPartSlotItem::SetNoticeVisible(bool visible) const { SetActive(W(m_NoticeMark), visible); }

bool RefitPartSlotItem::IsNoticeVisible() const { return IsShown(W(m_NoticeMark)); }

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

void RefitPartSlotItem::ShowLook(bool selected) const {
  SetSprite(W(m_KindIcon), selected ? m_SelectedIcon : m_NormalIcon, true);
  if (auto* name = NameLabel() != nullptr ? NameLabel()->GetComponent<engine::ui::Text>() : nullptr) {
    name->SetColor(selected ? m_SelectedNameColor : m_NormalNameColor);
  }
  SetActive(W(m_NameBackground), selected);
}

void TuningPartItemView::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kPartFields); }

void TuningPartItemView::Attach(engine::ui::Widget* cell) {
  StoreItemView::Attach(cell);
  m_IconImage = Resolve(kTypeName, "m_IconImage");
  m_EmptyMark = Resolve(kTypeName, "m_EmptyMark");
  m_Background = Resolve(kTypeName, "m_Background");
  m_GradeImage = Resolve(kTypeName, "m_GradeImage");
  m_NormalGroup = Resolve(kTypeName, "m_NormalGroup");
  m_NoticeMark = Resolve(kTypeName, "m_NoticeMark");
}

void TuningPartItemView::SetNoticeVisible(bool show) const {
  if (!show && PartInfo != nullptr) {
    PartInfo->DismissBadge();
  }
  SetActive(W(m_NoticeMark), show && !IsSelected());
}

bool TuningPartItemView::IsNoticeVisible() const { return IsShown(W(m_NoticeMark)); }

void TuningPartItemView::SetPartIcon(const std::string& texture, bool empty, const std::string& background,
                                     const std::string& grade) const {
  SetSprite(W(m_Background), background, false);
  if (!empty) {
    if (engine::ui::Widget* icon = W(m_IconImage)) {
      if (auto* raw = icon->GetComponent<engine::ui::RawImage>()) {
        raw->SetEnabled(!texture.empty());
        raw->SetTexture(texture);
      }
    }
    SetSprite(W(m_GradeImage), grade, true);
  }
  SetActive(W(m_NormalGroup), !empty);
  SetActive(W(m_EmptyMark), empty);
}

void TuningPartItemView::OnClick() {
  StoreItemView::OnClick();
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::tab);
}

}  // namespace sniper::screens
