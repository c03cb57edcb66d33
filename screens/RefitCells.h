#pragma once

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "core/widgets/StoreItemView.h"

namespace sniper::data {
class GunPartChoice;
class GunPartModel;
}  // namespace sniper::data

namespace sniper::screens {

// A part-kind slot of the refit screen (bound with id = the kind's number, kind Part). Screen
// files name it "RefitPartSlotItem" with the StoreItemView paths and m_KindIcon (image),
// m_NoticeMark, m_NameBackground (shown while selected), m_SelectedNameColor and m_NormalNameColor.
class RefitPartSlotItem final : public engine::ui::ComponentOf<RefitPartSlotItem, core::StoreItemView> {
 public:
  static constexpr const char* kTypeName = "RefitPartSlotItem";
  static constexpr std::string_view kActionTag = "slot_cell";

  const char* TypeName() const override { return kTypeName; }
  static void RegisterTypes();

  core::WidgetRef m_KindIcon;
  core::WidgetRef m_NoticeMark;
  core::WidgetRef m_NameBackground;
  glm::vec4 m_SelectedNameColor{1.0f, 0.85f, 0.3f, 1.0f};
  glm::vec4 m_NormalNameColor{1.0f};

  void SetIcons(std::string normalIcon, std::string selectedIcon);
  void SetNoticeVisible(bool visible) const;
  bool IsNoticeVisible() const;

  void OnClick() override;
  void PlaySelect(engine::ui::Widget* marker) override;
  void PlayDeselect() override;
  void RemapReferences(const engine::ui::HandleMap& map) override;

  // The slot of the cell's kind, written by the refit screen when it fills the cell.
  data::GunPartChoice* Slot = nullptr;

 private:
  void ShowLook(bool selected) const;

  std::string m_NormalIcon, m_SelectedIcon;
};

// A candidate part of the refit screen (bound with id = part id, kind Component). Screen files
// name it "TuningPartItemView" with the StoreItemView paths and m_IconImage (raw image of the
// part's icon texture), m_EmptyMark (the empty choice), m_Background (grade background image),
// m_GradeImage, m_NormalGroup (shown for real parts) and m_NoticeMark.
class TuningPartItemView final : public engine::ui::ComponentOf<TuningPartItemView, core::StoreItemView> {
 public:
  static constexpr const char* kTypeName = "TuningPartItemView";

  const char* TypeName() const override { return kTypeName; }
  static void RegisterTypes();

  core::WidgetRef m_IconImage;
  core::WidgetRef m_EmptyMark;
  core::WidgetRef m_Background;
  core::WidgetRef m_GradeImage;
  core::WidgetRef m_NormalGroup;
  core::WidgetRef m_NoticeMark;

  // Hiding the mark dismisses the part's badge; a selected cell never shows it.
  void SetNoticeVisible(bool show) const;
  bool IsNoticeVisible() const;
  // An empty texture name hides the icon image; the empty option keeps its icon and grade as
  // they were.
  void SetPartIcon(const std::string& texture, bool empty, const std::string& background,
                   const std::string& grade) const;

  void OnClick() override;
  void RemapReferences(const engine::ui::HandleMap& map) override;

  // The part of the cell, written by the refit screen when it fills the cell.
  data::GunPartModel* PartInfo = nullptr;
};

}  // namespace sniper::screens
