#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/ids/GunAttribute.h"
#include "core/ids/GunPartKind.h"
#include "data/gunmodel/GunModelServices.h"
#include "data/gunmodel/GunPartChoice.h"
#include "data/modules/ItemState.h"

namespace sniper::data {

class GunPartModel;

// The part set of one gun: its part kinds, the equipped part of each (mirrored in the progress
// store in the same call), the unsaved preview selection, the kinds the player may refit and the
// attribute sums over those parts. One per gun, owned by the gun's loadout.
//
// A gun seen for the first time has the first candidate of every kind equipped and saved at once,
// owned or not. A saved equipped part that no longer has a row is replaced the same way, with
// one error line.
class GunTuningState {
 public:
  // Part id per kind, in the gun module's kind order; -1 stands for no part.
  using PartIdMap = std::vector<std::pair<core::GunPartKind, std::int32_t>>;
  static constexpr std::int32_t kNoPart = -1;

  GunTuningState(std::int32_t gunId, const GunModelServices& services);
  ~GunTuningState();
  GunTuningState(const GunTuningState&) = delete;
  GunTuningState& operator=(const GunTuningState&) = delete;

  std::int32_t GunId() const { return m_GunId; }
  // Sorted by CompareKinds.
  const std::vector<core::GunPartKind>& PartKinds() const { return m_PartKinds; }
  const PartIdMap& PreviewParts() const { return m_PreviewParts; }
  const PartIdMap& EquippedParts() const { return m_EquippedParts; }
  // PartKinds without the kinds whose candidates are all fixed; content fixed at construction.
  const std::vector<core::GunPartKind>& RefitKinds() const { return m_RefitKinds; }
  const std::vector<std::int32_t>& FixedPartIds() const { return m_FixedPartIds; }

  ItemState GetGunState() const;
  bool IsGunOwned() const { return IsOwnedState(GetGunState()); }

  GunPartChoice* GetSlot(core::GunPartKind kind) const;
  // Slot order (the gun module's kind order).
  std::vector<GunPartChoice*> GetSlots() const;
  const std::vector<std::int32_t>* GetCandidateParts(core::GunPartKind kind) const;
  std::vector<std::int32_t> GetAllCandidateParts() const;
  std::int32_t GetEquippedPart(core::GunPartKind kind) const;
  std::int32_t GetPreviewPart(core::GunPartKind kind) const;

  // Saves the part as equipped; the preview is not touched. An absent kind: one error line.
  void EquipPart(core::GunPartKind kind, std::int32_t partId);
  void SetPreviewPart(core::GunPartKind kind, std::int32_t partId);
  void ResetPreview() { m_PreviewParts = m_EquippedParts; }
  // Recounts every slot after unlocks or coin changes, then re-sorts.
  void RefreshSlots();

  // The first candidate; none: one error line and null.
  GunPartModel* GetDefaultPart(core::GunPartKind kind) const;
  // Strict comparison: the first of equal values wins. Null without candidates or when the
  // first candidate lacks the attribute.
  GunPartModel* GetMinPart(core::GunPartKind kind, core::GunAttribute attribute) const;
  GunPartModel* GetMaxPart(core::GunPartKind kind, core::GunAttribute attribute) const;

  float SumEquippedAttribute(core::GunAttribute attribute) const;
  float SumPreviewAttribute(core::GunAttribute attribute) const;
  float SumMinAttribute(core::GunAttribute attribute) const;
  float SumMaxAttribute(core::GunAttribute attribute) const;
  std::vector<GunPartModel*> GetPreviewPartModels() const;
  std::vector<GunPartModel*> GetEquippedPartModels() const;

  // Unlockable first, then more owned candidates, then the lower sort key.
  bool CompareKinds(core::GunPartKind a, core::GunPartKind b) const;
  void SortKinds();

  GunDataModule& Guns() const { return m_Services.guns; }

 private:
  void LoadSlots();
  void BuildRefitKinds();
  GunPartModel* PickPart(core::GunPartKind kind, core::GunAttribute attribute, bool highest) const;
  float SumOver(const PartIdMap& parts, core::GunAttribute attribute) const;
  static std::int32_t* Find(PartIdMap& map, core::GunPartKind kind);
  static const std::int32_t* Find(const PartIdMap& map, core::GunPartKind kind);

  GunModelServices m_Services;
  std::int32_t m_GunId;
  std::vector<core::GunPartKind> m_PartKinds;
  PartIdMap m_PreviewParts;
  PartIdMap m_EquippedParts;
  std::vector<std::unique_ptr<GunPartChoice>> m_Slots;
  std::vector<std::int32_t> m_FixedPartIds;
  std::vector<core::GunPartKind> m_RefitKinds;
};

}  // namespace sniper::data
