/*
 * Turns the rows of the trial gun table into gun builds, keeps one as the offer and records which
 * one is in use. Reload fills m_Rows and m_Configs and then picks an offer by weight from the
 * eligible rows; GetOfferedConfig hands it out only when the server switch and the pacing draw
 * agree. UseTryGun moves a build into use and remembers it as the last one taken, which bars it
 * from the next pick. OnLoad restores the use and the counters from the progress store and
 * registers the writer that saves them. Builds and eligibility depend on the gun and unlock
 * modules, looked up at each use.
 */
#include "data/modules/TryGunData.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/ModuleLookup.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/DailyStatsRecorder.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerSettings.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {
namespace {

// Every piece between '|' as a whole decimal number; false when one is not.
bool ParsePartIds(std::string_view text, std::vector<std::int32_t>& out) {
  out.clear();
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    const std::string_view piece = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // from_chars skips no blanks and stops at the first foreign character, so the end check
    // rejects "12a". "101|205" gives 101 and 205, while "101|" fails on its empty last piece.
    // After a failure, out may still hold the pieces read before it.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
      return false;
    }
    out.push_back(id);
    if (bar == std::string_view::npos) {
      return true;
    }
    start = bar + 1;
  }
}

}  // namespace

void TryGunData::OnLoad() {
  // Cleared before the store is read, because LoadCurrentUse returns early on blank, unreadable or
  // unknown saves and must then leave no trial behind.
  m_CurrentTrial.reset();
  m_LastUsedTrial.reset();
  m_MenuShowCount = m_ResultShowCount = m_MenuUseCount = m_ResultUseCount = 0;
  if (const PlayerDataCenter* store = Store()) {
    LoadCurrentUse(*store);
    LoadCounters(*store);
  } else {
    core::GameLog::Error("TryGunData: no progress store; trial guns start with no trial in use and no counts");
  }
  // The writer captures this, so OnUnload has to remove it before the object goes away.
  SetWriter(ProgressWriterSlot::TryGunState, [this](PlayerDataCenter& store) { SaveState(store); });
}

void TryGunData::OnUnload() {
  RemoveWriter(ProgressWriterSlot::TryGunState);
  m_Rows.clear();
  m_Configs.clear();
  m_OfferedTrial.reset();
}

void TryGunData::LoadCurrentUse(const PlayerDataCenter& store) {
  const std::string text = store.GetTryGunState();
  // A blank save is the normal case of no trial in use, so it returns without an error line.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    return;
  }
  const std::optional<GunConfig> read = GunConfig::FromJsonText(text);
  const GunDataModule* guns = Guns();
  if (!read) {
    return;
  }
  if (guns == nullptr || !guns->HasGunLoadout(read->GunId)) {
    core::GameLog::Error("TryGunData: the saved trial gun {} has no loadout; no trial is in use", read->GunId);
    return;
  }
  // Built again through the gun module so it carries its key and part map like a table build.
  std::vector<std::int32_t> partIds = read->PartIds;
  m_CurrentTrial = std::make_shared<const GunConfig>(read->GunId, partIds, *guns);
  // Both pointers share the restored object, so the last build taken is still known after
  // ClearCurrentUse.
  m_LastUsedTrial = m_CurrentTrial;
}

void TryGunData::LoadCounters(const PlayerDataCenter& store) {
  // SaveCounters must use the same pairing of letters and counters; a change on one side only
  // would swap counts at the next load.
  m_MenuShowCount = store.GetTryGunValueD();
  m_ResultShowCount = store.GetTryGunValueC();
  m_MenuUseCount = store.GetTryGunValueB();
  m_ResultUseCount = store.GetTryGunValueA();
}

void TryGunData::SaveState(PlayerDataCenter& store) const {
  // LoadCurrentUse parses this key again, so it must stay in the form that GunConfig::FromJsonText
  // reads.
  store.SetTryGunState(m_CurrentTrial != nullptr ? m_CurrentTrial->GetKey() : std::string());
  SaveCounters(store);
}

void TryGunData::SaveCounters(PlayerDataCenter& store) const {
  store.SetTryGunValueD(m_MenuShowCount);
  store.SetTryGunValueC(m_ResultShowCount);
  store.SetTryGunValueB(m_MenuUseCount);
  store.SetTryGunValueA(m_ResultUseCount);
}

void TryGunData::Reload() {
  // RebuildConfigs only appends to m_Rows, so without this clear a second Reload would enter each
  // row twice.
  m_Rows.clear();
  m_Configs.clear();
  RebuildConfigs();
  // A standing offer survives the rebuild. It is then the earlier config object, kept alive by its
  // shared pointer, and no longer one of those in m_Configs.
  if (m_OfferedTrial == nullptr) {
    m_OfferedTrial = PickWeighted();
  }
}

void TryGunData::RebuildConfigs() {
  const framework::DataTableManager* tables = GameTables();
  const auto* table = tables != nullptr ? tables->GetDataTable<TrialGunRow>() : nullptr;
  if (table == nullptr) {
    core::GameLog::Error("TryGunData: the trial gun table is not loaded; no trial gun is offered");
    return;
  }
  const GunDataModule* guns = Guns();
  for (const TrialGunRow& row : *table) {
    // The row is kept even if it yields no build; IsEligible later rejects it because GetConfig
    // finds nothing.
    m_Rows.push_back(row);
    std::vector<std::int32_t> parts = BuildPartList(row);
    if (parts.empty() || guns == nullptr) {
      // When two rows share an id the later one decides: it replaces the earlier build or, if it
      // yields none, removes it.
      m_Configs.erase(row.Id());
      continue;
    }
    m_Configs[row.Id()] = std::make_shared<const GunConfig>(row.GunId(), parts, *guns);
  }
}

std::vector<std::int32_t> TryGunData::BuildPartList(const TrialGunRow& row) const {
  std::vector<std::int32_t> ids;
  if (!ParsePartIds(row.ComponentId(), ids)) {
    core::GameLog::Error("TryGunData: trial row {}: ComponentId '{}' is not a list of part ids; the row is skipped",
                         row.Id(), row.ComponentId());
    return {};
  }
  // The two lists run in parallel, part id i belonging to kind i, so unequal lengths leave no way
  // to pair them.
  if (ids.size() != row.GunPart().size()) {
    core::GameLog::Error("TryGunData: trial row {}: {} part ids for {} part kinds; the row is skipped", row.Id(),
                         ids.size(), row.GunPart().size());
    return {};
  }
  const GunDataModule* guns = Guns();
  // Asking HasGunLoadout first avoids the error line GetGunLoadout writes for an unknown gun,
  // since the row's own message follows.
  const GunLoadout* loadout = guns != nullptr && guns->HasGunLoadout(row.GunId()) ? guns->GetGunLoadout(row.GunId()) : nullptr;
  if (loadout == nullptr) {
    core::GameLog::Error("TryGunData: trial row {}: gun {} has no loadout; the row is skipped", row.Id(), row.GunId());
    return {};
  }
  // Kind -> part id; a later entry of the same kind replaces the earlier one.
  GunConfig::PartMap byKind;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto kind = static_cast<core::GunPartKind>(row.GunPart()[i]);
    const auto same = std::find_if(byKind.begin(), byKind.end(), [kind](const auto& entry) { return entry.first == kind; });
    if (same != byKind.end()) {
      same->second = ids[i];
    } else {
      byKind.emplace_back(kind, ids[i]);
    }
  }
  std::vector<std::int32_t> result;
  const GunTuningState& parts = loadout->GetPartState();
  for (const auto& [kind, partId] : byKind) {
    // guns is not null here, because the loadout could only be found through it.
    const GunPartModel* part = guns->FindPartInfo(partId);
    if (part == nullptr) {
      core::GameLog::Error("TryGunData: trial kind {}: part {} does not exist; the row is skipped", core::ToString(kind),
                           partId);
      return {};
    }
    // A wrong kind, or a part missing from the gun's candidates, is only logged and the part stays
    // in the build; just a part without a model drops the whole row.
    if (part->Kind() != kind) {
      core::GameLog::Error("TryGunData: trial part is of kind {}, listed as {}", core::ToString(part->Kind()),
                           core::ToString(kind));
    }
    const std::vector<std::int32_t>* candidates = parts.GetCandidateParts(kind);
    if (candidates == nullptr) {
      core::GameLog::Error("TryGunData: trial gun {} has no part kind {}", row.GunId(), core::ToString(kind));
    } else if (std::find(candidates->begin(), candidates->end(), partId) == candidates->end()) {
      core::GameLog::Error("TryGunData: trial gun {} does not take part {}", row.GunId(), partId);
    }
    result.push_back(partId);
  }
  // FindConfig sorts the ids it is given and compares whole lists, so a build's ids need the same
  // ascending order.
  std::sort(result.begin(), result.end());
  return result;
}

TryGunData::ConfigPtr TryGunData::GetConfig(std::int32_t rowId) const {
  const auto found = m_Configs.find(rowId);
  return found != m_Configs.end() ? found->second : nullptr;
}

TryGunData::ConfigPtr TryGunData::FindConfig(std::int32_t gunId, std::vector<std::int32_t> partIds) const {
  std::sort(partIds.begin(), partIds.end());
  const auto matches = [gunId, &partIds](const ConfigPtr& config) {
    return config != nullptr && config->GunId == gunId && config->PartIds == partIds;
  };
  if (matches(m_OfferedTrial)) {
    return m_OfferedTrial;
  }
  if (matches(m_CurrentTrial)) {
    return m_CurrentTrial;
  }
  for (const auto& [rowId, config] : m_Configs) {
    if (matches(config)) {
      return config;
    }
  }
  return nullptr;
}

bool TryGunData::IsEligible(std::int32_t rowId) const {
  const ConfigPtr config = GetConfig(rowId);
  // This compares pointers, not contents: another object with the same gun and parts does not
  // count as the last one taken.
  if (config == nullptr || config == m_LastUsedTrial) {
    return false;
  }
  const UnlockDataModule* unlocks = Unlocks();
  if (unlocks == nullptr) {
    return true;
  }
  // A build qualifies while its gun or at least one part is still locked; one the player has
  // unlocked completely is not offered.
  return !unlocks->IsGunUnlocked(config->GunId) || !AllPartsUnlocked(*config);
}

bool TryGunData::AllPartsUnlocked(const GunConfig& config) const {
  const UnlockDataModule* unlocks = Unlocks();
  return unlocks == nullptr || std::all_of(config.PartIds.begin(), config.PartIds.end(),
                                           [unlocks](std::int32_t id) { return unlocks->IsPartUnlocked(id); });
}

TryGunData::ConfigPtr TryGunData::PickWeighted() {
  m_TotalWeight = 0;
  std::vector<const TrialGunRow*> eligible;
  for (const TrialGunRow& row : m_Rows) {
    if (IsEligible(row.Id())) {
      eligible.push_back(&row);
      m_TotalWeight += row.Rank();
    }
  }
  // With no eligible row, or only rows of rank 0, there is nothing to draw from.
  if (m_TotalWeight <= 0) {
    return nullptr;
  }
  // Each row owns as many draws as its rank. With ranks 2 and 3 the draw is 1 to 5: 1 and 2 take
  // the first row, 3 to 5 the second. A draw of 4 leaves 2 after the first row and -1 after the
  // second, which is chosen. A row of rank 0 never wins, since r is still above 0 when its turn
  // comes.
  int r = DrawRange(1, m_TotalWeight + 1);
  for (const TrialGunRow* row : eligible) {
    r -= row->Rank();
    if (r <= 0) {
      return GetConfig(row->Id());
    }
  }
  return nullptr;
}

int TryGunData::WindowPosition() const {
  const GamePrefsDataModule* prefs = Prefs();
  const DailyStatsRecorder* stats = prefs != nullptr ? prefs->DailyStats() : nullptr;
  // Without daily stats the position stays 0, so PacingDraw treats each draw as the start of a
  // period.
  return stats != nullptr ? stats->WindowPosition : 0;
}

bool TryGunData::PacingDraw() {
  int p = WindowPosition();
  if (kPacingPeriod != 0) {
    // Position 4 in periods of 3 becomes slot 1. A period of -1 would start anew at each draw and,
    // with a quota of at least 1, answer true each time.
    p = kPacingPeriod == -1 ? 0 : p % kPacingPeriod;
  }
  if (p == 0) {
    m_PeriodOfferCount = 0;
  }
  // Only CountOffer raises the count, so the caller must report an offer it has shown; otherwise
  // later draws in the period can succeed again.
  const int left = kPacingQuota - m_PeriodOfferCount;
  if (left < 1) {
    return false;
  }
  // With a quota of 1 and a period of 3, the chance is 1/3 in slot 0, 1/2 in slot 1 and certain in
  // slot 2 while no offer has been counted. Each slot is thus equally likely to get the offer when
  // drawn once.
  return RandomQuota(left, kPacingPeriod - p);
}

bool TryGunData::RandomQuota(int left, int slots) const {
  if (slots < left) {
    return true;
  }
  // The first `left` of `slots` equally likely entries are true.
  return DrawRange(0, slots) < left;
}

bool TryGunData::CanOfferNow() {
  // Tested before the draw, so a locked feature neither draws a number nor resets the period's
  // offer count.
  if (!ServerSettings::GetInstance().IsTryGunUnlocked()) {
    return false;
  }
  return PacingDraw();
}

// Null can mean that the draw failed or that no offer stands.
TryGunData::ConfigPtr TryGunData::GetOfferedConfig() { return CanOfferNow() ? m_OfferedTrial : nullptr; }

void TryGunData::ApplyTryGunParts(const GunConfig& config) const {
  const GunDataModule* guns = Guns();
  GunLoadout* loadout = guns != nullptr ? guns->GetGunLoadout(config.GunId) : nullptr;
  if (loadout == nullptr) {
    return;
  }
  // Only the kinds in the build are set; a preview of another kind stays as it was.
  for (const auto& [kind, partId] : config.GetPartMap()) {
    loadout->GetPartState().SetPreviewPart(kind, partId);
  }
}

void TryGunData::CountShow(int place) {
  // Any place other than kMenuPlace counts as the result screen, here and in CountUse.
  if (place == kMenuPlace) {
    ++m_MenuShowCount;
  } else {
    ++m_ResultShowCount;
  }
}

void TryGunData::UseTryGun(const ConfigPtr& config, int place) {
  // ClearCurrentUse drops only the first of these two, so the build stays out of the next pick
  // after its use has ended.
  m_CurrentTrial = config;
  m_LastUsedTrial = config;
  CountUse(place);
}

void TryGunData::CountUse(int place) {
  if (place == kMenuPlace) {
    ++m_MenuUseCount;
  } else {
    ++m_ResultUseCount;
  }
  // The grant is part of counting, so calling CountUse directly also brings the bullets. Without
  // the level module the use is still counted.
  if (LevelDataModule* levels = Levels()) {
    levels->GrantExtraBullets();
  } else {
    core::GameLog::Error("TryGunData: no level data module; the trial gun brings no extra bullets");
  }
}

// Does nothing without a standing offer, so after a pick that found no eligible row only Reload or
// RepickOffer can bring one back.
void TryGunData::RepickIfOffered() {
  if (m_OfferedTrial != nullptr) {
    RepickOffer();
  }
}

void TryGunData::RepickOffer() {
  m_OfferedTrial.reset();
  // The previous offer is not excluded, so the same build can be drawn again; with no eligible row
  // the offer stays null.
  m_OfferedTrial = PickWeighted();
}

void TryGunData::RefreshOfferModel() {
  if (m_OfferModelRefresh && m_OfferedTrial != nullptr) {
    m_OfferModelRefresh(m_OfferedTrial);
  }
}

GunDataModule* TryGunData::Guns() const { return FindDataModule<GunDataModule>(*this); }

UnlockDataModule* TryGunData::Unlocks() const { return FindDataModule<UnlockDataModule>(*this); }

}  // namespace sniper::data
