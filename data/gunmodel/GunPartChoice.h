#pragma once

#include <cstdint>
#include <vector>

#include "core/ids/GunPartKind.h"

namespace sniper::data {

class GunTuningState;

// One part kind of one gun: its candidate parts, how many are owned, whether one could be
// unlocked now, its list position key and its kind badge. Owned by the gun's tuning state.
class GunPartChoice {
 public:
  GunPartChoice(GunTuningState& owner, core::GunPartKind kind);
  GunPartChoice(const GunPartChoice&) = delete;
  GunPartChoice& operator=(const GunPartChoice&) = delete;

  core::GunPartKind Kind() const { return m_Kind; }
  // The gun module's own list, ascending part Rank.
  const std::vector<std::int32_t>& CandidateParts() const { return *m_CandidateParts; }
  int OwnedCount() const { return m_OwnedCount; }
  bool HasUnlockableNow() const { return m_HasUnlockableNow; }
  // The PartSort the candidates share; -1 until one has a positive value.
  std::int32_t SortKey() const { return m_SortKey; }
  // Candidates that cannot be refitted.
  const std::vector<std::int32_t>& FixedParts() const { return m_FixedParts; }
  bool AllFixed() const { return m_AllFixed; }
  GunTuningState& Owner() const { return m_Owner; }
  bool HasBadge() const { return m_HasBadge; }
  bool BadgeDismissed() const { return m_BadgeDismissed; }

  void Refresh();
  void RefreshBadge();
  void ResetBadge();
  void DismissBadge();

 private:
  GunTuningState& m_Owner;
  core::GunPartKind m_Kind;
  const std::vector<std::int32_t>* m_CandidateParts;
  int m_OwnedCount = 0;
  bool m_HasUnlockableNow = false;
  std::int32_t m_SortKey = -1;
  std::vector<std::int32_t> m_FixedParts;
  bool m_AllFixed = false;
  bool m_HasBadge = false;
  bool m_BadgeDismissed = false;
};

}  // namespace sniper::data
