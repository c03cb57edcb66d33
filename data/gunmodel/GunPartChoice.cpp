/*
 * Tracks the ownership, unlock chance and badge of one part kind on one gun. The constructor
 * settles the sort key and the fixed parts once; Refresh recounts the rest from the part models,
 * and the badge methods copy its unlock flag unless the badge was dismissed.
 */
#include "data/gunmodel/GunPartChoice.h"

#include "core/utility/GameLog.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/GunDataModule.h"

namespace sniper::data {

GunPartChoice::GunPartChoice(GunTuningState& owner, core::GunPartKind kind)
    : m_Owner(owner), m_Kind(kind), m_CandidateParts(&owner.Guns().GetPartIdsForSlot(owner.GunId(), kind)) {
  m_OwnedCount = 0;
  m_SortKey = -1;
  m_FixedParts.clear();
  for (std::int32_t partId : *m_CandidateParts) {
    const GunPartModel* part = owner.Guns().GetPartInfo(partId);
    if (part == nullptr) {
      continue;
    }
    const std::int32_t partSort = part->Row().PartSort();
    // The first positive PartSort sticks: with 3 and then 4, the second part is logged and the key
    // stays 3.
    if (m_SortKey <= 0 || m_SortKey == partSort) {
      m_SortKey = partSort;
    } else {
      core::GameLog::Error("GunPartChoice: gun {} lists part {} with another PartSort than its kind's {}",
                           owner.GunId(), partId, m_SortKey);
    }
    if (!part->Row().IsCanRefit()) {
      m_FixedParts.push_back(partId);
    }
  }
  m_BadgeDismissed = false;
  Refresh();
  m_HasBadge = m_HasUnlockableNow;
  // An id without a part model counts as a candidate but not as fixed, so it makes this false; an
  // empty list makes it true.
  m_AllFixed = m_CandidateParts->size() == m_FixedParts.size();
}

void GunPartChoice::Refresh() {
  m_OwnedCount = 0;
  m_HasUnlockableNow = false;
  const GunDataModule& guns = m_Owner.Guns();
  for (std::int32_t partId : *m_CandidateParts) {
    const GunPartModel* part = guns.FindPartInfo(partId);
    if (part == nullptr) {
      continue;
    }
    if (part->IsOwnedFor(m_Owner.GunId())) {
      ++m_OwnedCount;
    }
    if (!m_HasUnlockableNow && part->CanUnlockNow(m_Owner.GunId())) {
      m_HasUnlockableNow = true;
    }
  }
}

void GunPartChoice::RefreshBadge() {
  // A dismissed badge stays off until ResetBadge; the early return also leaves the owned count and
  // unlock flag as they were.
  if (m_BadgeDismissed) {
    m_HasBadge = false;
    return;
  }
  Refresh();
  m_HasBadge = m_HasUnlockableNow;
}

void GunPartChoice::ResetBadge() {
  m_BadgeDismissed = false;
  Refresh();
  m_HasBadge = m_HasUnlockableNow;
}

void GunPartChoice::DismissBadge() {
  if (m_HasBadge) {
    m_HasBadge = false;
    m_BadgeDismissed = true;
  }
}

}  // namespace sniper::data
