#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ids/GunPartKind.h"
#include "framework/tween/TweenHandle.h"
#include "screens/GunStateButton.h"
#include "screens/RefitCells.h"
#include "screens/RewardForm.h"

namespace sniper::core::ports {
class IMenuPhase;
}
namespace sniper::data {
class GunConfig;
class GunDataModule;
class GunLoadout;
class GunPartModel;
class GunTuningState;
}  // namespace sniper::data
namespace sniper::engine::ui {
struct PointerEventData;
}
namespace sniper::framework {
class EventBus;
}

namespace sniper::screens {

// The refit screen ("UIWeaponTuningForm" 1025). The player sees one gun in the showroom, walks
// through the guns he owns, opens one part kind of the gun, previews its candidate parts on the
// 3D gun one at a time (the refit camera moves to the part), reads the attribute bars of the
// previewed build, and unlocks or equips the previewed part with the state button. From here he
// can also start the level or open the test-fire screen.
//
// Slot mode: no part kind open, the bars show the equipped build, taps and flicks on the gun view
// switch guns and a held drag turns the gun. Part mode: one kind open, its candidates listed and
// one previewed; a tap on the gun view that hits no part, or a drag, returns to slot mode.
// Previewing never changes what is equipped: the tuning state's preview starts each opening of a
// kind as a copy of the equipped parts, and closing the list resets it.
//
// Opened with the argument array [gun id (int), menu phase] (OpenArgs); always through the menu
// phase's navigator, which remembers it until it closes.
class WeaponTuningForm final : public RewardForm {
 public:
  static constexpr const char* kTypeName = "WeaponTuningForm";
  // Taps move at most this far (pixels) between press and release; farther is a swipe.
  static constexpr float kTapDistance = 10.0f;
  // A swipe released within this time switches guns; a longer drag only turns the gun.
  static constexpr float kFlickSeconds = 0.35f;
  // Degrees of turn per pixel of drag.
  static constexpr float kTurnDegreesPerPixel = 0.4f;
  static constexpr float kMarkerFlickSeconds = 0.4f;
  static constexpr float kSwitchBarSeconds = 0.5f;
  static constexpr float kPreviewBarSeconds = 0.2f;
  static constexpr std::string_view kBattleSource = "refit_battle";

  static void RegisterTypes();
  static std::vector<std::any> OpenArgs(std::int32_t gunId, core::ports::IMenuPhase* menuPhase);

  WeaponTuningForm() : RewardForm(kTypeName, "refit") {}
  ~WeaponTuningForm() override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnReveal() override;
  void OnCover() override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsedSeconds, float realElapsedSeconds) override;

  // What the controls do.
  void PressClose();
  void PressTestFire();
  void PressBattle();
  void SelectRecommendedSlot();
  void OnGunViewClick(const engine::ui::PointerEventData& data);
  void OnGunViewDrag(const engine::ui::PointerEventData& data);
  void SelectGun(std::size_t index);
  void NextGun();
  void PreviousGun();
  void ClosePartList();
  // What the item event does: a slot opens its kind, a part is previewed.
  void OnItemSelected(std::int32_t itemId, core::ItemKind kind, bool unlocked);
  void OnCoinsRefresh(bool final);

  // Where a list of n cells centres when cell i is wanted (the part list's rule).
  static int CentreIndexOf(int index, int count);

  std::int32_t GetGunId() const { return m_GunId; }
  core::GunPartKind GetSelectedKind() const { return m_SelectedKind; }
  bool IsPartMode() const { return m_SelectedKind != core::GunPartKind::Default; }
  std::int32_t GetPreviewedPart() const { return m_PreviewedPart; }
  const std::vector<core::GunPartKind>& GetPartKinds() const { return m_PartKinds; }
  std::vector<std::int32_t> GetCandidateIds() const;
  std::vector<std::int32_t> GetOwnedGunIds() const;
  int GetPartListCentre() const { return m_PartCentre; }
  // The build the attribute bars show now.
  const data::GunConfig* GetShownConfig() const { return m_ShownConfig.get(); }
  GunStateButton& GetStateButton() { return m_StateButton; }
  RefitPartSlotItem* FindSlotCell(core::GunPartKind kind) const;
  TuningPartItemView* FindPartCell(std::int32_t partId) const;
  // The gun view's centre in screen pixels.
  glm::vec3 GunViewCenter() const;

 private:
  template <typename Cell>
  struct CellRow {
    Handle content;
    Handle cellTemplate;
    float spacing = 0.0f;
    // The cells' components, owned by their widgets under the content.
    std::vector<Cell*> cells;
  };

  // The localized name of a part kind; empty for the kinds without a name text.
  static std::string KindName(core::GunPartKind kind);
  void SubscribeEvents();
  void UnsubscribeEvents();
  void TakeOpenArgs(const framework::UserData& userData);
  void ResetBadges() const;
  void SetPanelOpen(bool open);
  void RebuildOwnedGuns();
  void RefreshCarousel();
  void BuildSlotList();
  void FillSlotCell(RefitPartSlotItem& cell, std::size_t index);
  void RefreshSlotSelection();
  void OpenSlot(core::GunPartKind kind);
  void BuildPartList();
  void FillPartCell(TuningPartItemView& cell, std::size_t index);
  void RefreshPartCells();
  void RefreshStateButton();
  void RefreshAll();
  void PreviewPart(std::int32_t partId);
  void CentreOnPart(std::size_t index);
  void ShowConfig(std::shared_ptr<const data::GunConfig> config, float barSeconds);
  void StartMarkerFlicker();
  void ResetGunTurn();
  int CurrentGunIndex() const;

  template <typename Cell>
  void SetupRow(CellRow<Cell>& row, std::size_t count, void (WeaponTuningForm::*fill)(Cell&, std::size_t));

  data::GunDataModule* Guns() const;
  data::GunTuningState* Tuning() const;

  std::int32_t m_GunId = 1;
  data::GunLoadout* m_Loadout = nullptr;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  core::GunPartKind m_SelectedKind = core::GunPartKind::Default;
  std::int32_t m_PreviewedPart = -1;
  std::vector<core::GunPartKind> m_PartKinds;
  std::vector<data::GunPartModel*> m_Candidates;
  std::vector<data::GunLoadout*> m_OwnedGuns;
  std::shared_ptr<const data::GunConfig> m_ShownConfig;
  std::map<std::int32_t, int> m_PartViews;
  double m_RevealMilliseconds = 0.0;
  int m_PartCentre = 0;
  int m_SlotCentre = 0;

  GunStateButton m_StateButton;
  CellRow<RefitPartSlotItem> m_SlotRow;
  CellRow<TuningPartItemView> m_PartRow;
  // Kind icons (normal, selected) and grade sprites (background, badge), from the file.
  std::map<core::GunPartKind, std::pair<std::string, std::string>> m_KindIcons;
  std::map<int, std::pair<std::string, std::string>> m_GradeSprites;
  std::string m_LevelFormat = "{0} {1}";
  std::string m_SlotDefaultLabel = "Part";
  framework::TweenHandle m_MarkerFlicker;
  framework::EventBus* m_SubscribedBus = nullptr;

  // The held drag that turns the gun in slot mode.
  float m_PressSeconds = 0.0f;
  float m_Clock = 0.0f;
  float m_TurnDegrees = 0.0f;
  bool m_Turning = false;
};

}  // namespace sniper::screens
