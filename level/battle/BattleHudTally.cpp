/*
 * Resets the HUD for a level, then reacts to kills, shots, the clock and a trial gun. RefreshAll
 * starts it: BuildTally gathers the required kinds, BuildTallyFrom turns them into items, and
 * LayoutTallyFrom slides those in one after another. A kill enters through OnTargetKilled, waits
 * in m_PendingKills and is struck off by ProcessNextTally, which the item's own animation calls
 * again when it ends. m_ItemsByKind and m_ShownItems hold the same standing items, grouped and in
 * row order, so a change to one needs the matching change to the other.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/ids/GunAttribute.h"
#include "core/ids/TextId.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/AssetPathHelper.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/layout/LevelAreaRecord.h"
#include "data/layout/LevelLayoutRecord.h"
#include "data/layout/TargetSpawnRecord.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/level/TargetInfo.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/PlayerDataModule.h"
#include "data/scene/SceneDataModule.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/localization/LocalizationManager.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/HudAnimator.h"
#include "level/battle/HudParticleEffect.h"
#include "level/battle/HudTweens.h"
#include "level/battle/IBattleHudServices.h"
#include "level/battle/TargetTallyItem.h"
#include "core/screens/UIHelper.h"

namespace sniper::level {

namespace tw = hud_tweens;

namespace {

// The localized text of the id, or the fallback when the dictionary has none (no error: the
// screen works before the text tables arrive).
std::string LocalizedOr(core::TextId id, std::string_view fallback) {
  const framework::LocalizationManager* localization = core::GameManager::Localization();
  // The dictionary is keyed by the enum's number written in decimal, not by its name, so
  // renumbering a TextId changes which text is found.
  const std::string key = std::to_string(static_cast<int>(id));
  if (localization == nullptr || !localization->HasRawString(key)) {
    return std::string(fallback);
  }
  return localization->GetString(key);
}

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which UTF-8 bytes can give.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Holds(const std::vector<core::KillKind>& kinds, core::KillKind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// Brings the screen back to its start state whatever the previous level left behind. Opening
// m_TallyReady is part of that: a strike cut short could have left it closed, and BuildTally does
// not touch it. The label shows level 0 when no level is known.
void BattleHudForm::RefreshAll() {
  ShowScopeLook(false);
  BuildTally();
  BuildBulletBar();
  SetActive(m_KillBanner, false);
  m_TallyReady = true;
  HideHeadshotMarker();
  InitLevelTimer();
  StopIncomingFireEffects();
  if (auto* label = Get<engine::ui::Text>(m_LevelLabel)) {
    const data::LevelInfo* played = PlayedLevel();
    const int levelId = played != nullptr ? played->GetId() : 0;
    label->SetText(core::GameUtility::FormatText(
        m_LevelLabelFormat, {LocalizedOr(core::TextId::LEVEL, "LEVEL"), std::to_string(levelId)}));
  }
}

// Collects one kind per spawn point, so duplicates are wanted: three spawns of a kind give three
// items. Hostages, kinds without a table row and kinds that are not pass targets are left out. The
// scene module's list serves only while the session has no layout; with neither source the tally
// is built empty.
void BattleHudForm::BuildTally() {
  std::vector<core::TargetKind> kinds;
  const data::LevelInfo* info = PlayedLevel();
  // Without a level the scene id of the previous build is kept.
  m_SceneId = info != nullptr ? info->GetSceneId() : m_SceneId;
  const data::LevelSessionData* session = Session();
  if (session != nullptr && session->GetLayout() != nullptr) {
    // The run's own layout is what spawns the targets whose kills strike items off.
    for (const data::LevelAreaRecord& area : session->GetLayout()->m_ScenesAreaDatas) {
      for (const data::TargetSpawnRecord& target : area.m_TargetPointDatas) {
        const core::TargetKind kind = target.m_EnumTargetType;
        const data::TargetInfo* row =
            m_TargetModule != nullptr ? m_TargetModule->GetTargetInfo(static_cast<std::int32_t>(kind)) : nullptr;
        if (kind != core::TargetKind::TargetHostage && row != nullptr && row->IsPassTarget()) {
          kinds.push_back(kind);
        }
      }
    }
  } else if (m_SceneModule != nullptr && info != nullptr) {
    kinds = m_SceneModule->GetPassTargetTypesExceptHostage(m_SceneId, m_LayoutId);
  }
  BuildTallyFrom(std::move(kinds));
}

// Reuses the items already made and clones only the shortfall, then fills, groups and lays them
// out. Going from five kinds to three leaves two spare items parked outside the row; going back to
// five clones nothing.
void BattleHudForm::BuildTallyFrom(std::vector<core::TargetKind> kinds) {
  m_PendingKills.clear();
  m_ItemsByKind.clear();
  // A kind without a table row sorts as 0. The sort is stable, so kinds with equal values keep the
  // order in which they were collected.
  auto sortOf = [this](core::TargetKind kind) {
    const data::TargetInfo* info =
        m_TargetModule != nullptr ? m_TargetModule->GetTargetInfo(static_cast<std::int32_t>(kind)) : nullptr;
    return info != nullptr ? info->GetMainFormSort() : 0;
  };
  std::stable_sort(kinds.begin(), kinds.end(),
                   [&sortOf](core::TargetKind a, core::TargetKind b) { return sortOf(a) < sortOf(b); });
  m_TallyKinds = std::move(kinds);

  // Items of earlier levels stay; one made meanwhile may have been destroyed with the screen.
  std::vector<TargetTallyItem*> alive;
  // m_TallyItems and m_TallyItemWidgets are parallel lists and must be filtered together. The
  // handle decides whether an item still exists; the raw pointer beside it may dangle and must not
  // be read before that check.
  std::vector<Handle> aliveWidgets;
  for (std::size_t i = 0; i < m_TallyItems.size(); ++i) {
    if (W(m_TallyItemWidgets[i]) != nullptr) {
      alive.push_back(m_TallyItems[i]);
      aliveWidgets.push_back(m_TallyItemWidgets[i]);
    }
  }
  m_TallyItems = std::move(alive);
  m_TallyItemWidgets = std::move(aliveWidgets);
  for (TargetTallyItem* item : m_TallyItems) {
    item->Reset();
  }
  engine::ui::Widget* itemTemplate = W(m_TallyItemTemplate);
  engine::ui::Widget* parent = W(m_TallyItemParent);
  // The template is checked for the component up front, because the clones' GetComponent result is
  // stored and later used without a null check.
  if (itemTemplate != nullptr && parent != nullptr && itemTemplate->GetComponent<TargetTallyItem>() != nullptr) {
    while (m_TallyItems.size() < m_TallyKinds.size()) {
      engine::ui::Widget& clone = GetTree().Clone(*itemTemplate, parent);
      clone.SetActive(true);
      m_TallyItems.push_back(clone.GetComponent<TargetTallyItem>());
      m_TallyItemWidgets.push_back(clone.Handle());
    }
  } else if (!m_TallyKinds.empty()) {
    core::GameLog::Error("BattleHudForm: no tally item template or parent; the tally stays empty");
  }
  const float screenWidth = static_cast<float>(GetTree().ScreenWidth());
  // Parks all items one screen width to the right of the parent's origin. Those that make it into
  // the row are moved from there by LayoutTallyFrom; spares stay.
  for (TargetTallyItem* item : m_TallyItems) {
    item->GetWidget().Rect().SetLocalPosition({screenWidth, 0.0f, 0.0f});
  }
  for (std::size_t i = 0; i < m_TallyKinds.size() && i < m_TallyItems.size(); ++i) {
    const core::TargetKind kind = m_TallyKinds[i];
    const data::TargetInfo* info =
        m_TargetModule != nullptr ? m_TargetModule->GetTargetInfo(static_cast<std::int32_t>(kind)) : nullptr;
    const std::string iconName = info != nullptr ? info->GetUIIcon() : std::string();
    // A kind with no icon name gets no entry, so it adds nothing to the row. The item at that
    // index is skipped too and stays parked.
    if (IsBlank(iconName)) {
      continue;
    }
    TargetTallyItem* item = m_TallyItems[i];
    // The table names the icon by its asset path; the screen's sprites are named inside textures/.
    item->SetIcon(data::AssetPathHelper::SpriteNameOfTexture(FindTargetIcon(iconName)));
    // Grouping by kind keeps equal kinds side by side even when the sort ties. Kinds A, B, A with
    // the same sort value give the groups A(2), B(1) and the row A, A, B.
    auto entry = std::find_if(m_ItemsByKind.begin(), m_ItemsByKind.end(),
                              [kind](const auto& e) { return e.first == kind; });
    if (entry == m_ItemsByKind.end()) {
      m_ItemsByKind.push_back({kind, {item}});
    } else {
      entry->second.push_back(item);
    }
  }
  m_ShownItems.clear();
  for (const auto& [kind, items] : m_ItemsByKind) {
    m_ShownItems.insert(m_ShownItems.end(), items.begin(), items.end());
  }
  if (engine::ui::Widget* frame = W(m_TallyFrame)) {
    frame->Rect().SetSize({kTallyItemSlot * static_cast<float>(m_ShownItems.size()), kTallyFrameHeight});
  }
  LayoutTallyFrom(0, true, 0.2f);
  // ProcessNextTally hides the frame and caption with the last item, so a new tally has to switch
  // them on again. This also happens for an empty tally, whose frame is then 0 wide.
  SetActive(m_TallyFrame, true);
  SetActive(m_TallyCaption, true);
  m_PendingKills.clear();
}

// Matches the whole name, case included. On a miss the result is empty, but the caller still adds
// the item, so the target counts in the tally without a found icon.
std::string BattleHudForm::FindTargetIcon(const std::string& name) const {
  for (const std::string& sprite : m_TargetIconSprites) {
    if (sprite == name) {
      return sprite;
    }
  }
  core::GameLog::Error("BattleHudForm: no target icon sprite named {}", name);
  return {};
}

// Moves the item at index to its slot and starts the next one when it arrives; running past the
// end stops the chain. Slots are centred on 0: with three items and a width of 50 the step is 18 +
// 50 = 68, giving x = -68, 0 and 68. Removing an item shifts the slots of the rest.
void BattleHudForm::LayoutTallyFrom(int index, bool fromRight, float durationSeconds) {
  if (index < 0 || index >= static_cast<int>(m_ShownItems.size())) {
    return;
  }
  TargetTallyItem* item = m_ShownItems[static_cast<std::size_t>(index)];
  engine::ui::Widget& widget = item->GetWidget();
  // On a fresh build the slide starts at kTallyEntryX; after a kill the item slides from where it
  // stands.
  if (fromRight) {
    glm::vec3 p = widget.Rect().GetLocalPosition();
    p.x = kTallyEntryX;
    widget.Rect().SetLocalPosition(p);
  }
  tw::KillTransformTweens(widget);
  const float count = static_cast<float>(m_ShownItems.size());
  const float x = (kTallyItemGap + m_ItemWidth) * (static_cast<float>(index) - (count - 1.0f) * 0.5f);
  const framework::AliveCheck alive = Alive();
  item->PlayMove(x, durationSeconds, [this, alive, index, fromRight, durationSeconds] {
    if (alive()) {
      LayoutTallyFrom(index + 1, fromRight, durationSeconds);
    }
  });
}

// One banner is chosen by rank: double kill, then head kill, then the first kind reported, or
// Normal for an empty list. The marker is decided separately, so a double kill with a head hit
// shows the double banner and the headshot marker.
void BattleHudForm::OnTargetKilled(core::TargetKind kind, const std::vector<core::KillKind>& killKinds) {
  m_PendingKills.push_back(kind);
  ProcessNextTally();
  core::KillKind banner = core::KillKind::Normal;
  if (Holds(killKinds, core::KillKind::DoubleKill)) {
    banner = core::KillKind::DoubleKill;
  } else if (Holds(killKinds, core::KillKind::HeadKill)) {
    banner = core::KillKind::HeadKill;
  } else if (!killKinds.empty()) {
    banner = killKinds.front();
  }
  ShowKillBanner(banner);
  ShowHeadshotMarker(Holds(killKinds, core::KillKind::HeadKill));
}

// Takes the oldest waiting kill and closes the gate while its item animates. Example: the first
// kill closes the gate and starts PlayDone; a second one arriving meanwhile stays queued and only
// reopens the gate; when PlayDone ends, this runs again, finds the gate open and strikes the
// second. With nothing queued that call just leaves the gate open.
void BattleHudForm::ProcessNextTally() {
  if (m_PendingKills.empty() || !m_TallyReady) {
    m_TallyReady = true;
    return;
  }
  m_TallyReady = false;
  const core::TargetKind kind = m_PendingKills.front();
  m_PendingKills.erase(m_PendingKills.begin());
  auto entry =
      std::find_if(m_ItemsByKind.begin(), m_ItemsByKind.end(), [kind](const auto& e) { return e.first == kind; });
  if (entry == m_ItemsByKind.end()) {
    // The gate stays closed until the next report.
    core::GameLog::Error("BattleHudForm: a {} was killed, but the tally has no item of it", core::ToString(kind));
    return;
  }
  // Must come before the erase below, because FindTallyItem searches the same entry in
  // m_ItemsByKind.
  TargetTallyItem* item = FindTallyItem(kind);
  // Dropping the kind along with its last item means no empty group is left behind. With two items
  // left, only the struck one goes.
  if (entry->second.size() == 1) {
    m_ItemsByKind.erase(entry);
  } else if (item != nullptr) {
    std::erase(entry->second, item);
  }
  if (item == nullptr) {
    return;
  }
  // Removed before the layout call, so the remaining items close up around the new centre while
  // the struck one still plays its ending.
  std::erase(m_ShownItems, item);
  if (m_ShownItems.empty()) {
    SetActive(m_TallyFrame, false);
    SetActive(m_TallyCaption, false);
  } else if (engine::ui::Widget* frame = W(m_TallyFrame)) {
    frame->Rect().SetSize({kTallyItemSlot * static_cast<float>(m_ShownItems.size()), kTallyFrameHeight});
  }
  const framework::AliveCheck alive = Alive();
  item->PlayDone([this, alive] {
    if (alive()) {
      ProcessNextTally();
    }
  });
  LayoutTallyFrom(0, false, 0.1f);
}

// Returns the first item of the kind whose widget is switched on, or null after logging. Callers
// have to handle null.
TargetTallyItem* BattleHudForm::FindTallyItem(core::TargetKind kind) const {
  const auto entry =
      std::find_if(m_ItemsByKind.begin(), m_ItemsByKind.end(), [kind](const auto& e) { return e.first == kind; });
  if (entry == m_ItemsByKind.end() || entry->second.empty()) {
    core::GameLog::Error("BattleHudForm: the tally has no item of {}", core::ToString(kind));
    return nullptr;
  }
  for (TargetTallyItem* item : entry->second) {
    if (item->GetWidget().IsActiveSelf()) {
      return item;
    }
  }
  core::GameLog::Error("BattleHudForm: no standing tally item of {}", core::ToString(kind));
  return nullptr;
}

// Kinds other than double and head kills use the normal icon and caption.
void BattleHudForm::ShowKillBanner(core::KillKind kind) {
  const bool isDouble = kind == core::KillKind::DoubleKill;
  const bool isHead = kind == core::KillKind::HeadKill;
  const std::string& icon = isDouble ? m_KillIconDouble : isHead ? m_KillIconHeadshot : m_KillIconNormal;
  const std::string& caption = isDouble ? m_KillCaptionDouble : isHead ? m_KillCaptionHeadshot : m_KillCaptionNormal;
  if (auto* image = Get<engine::ui::Image>(m_KillBannerIcon)) {
    image->SetSprite(icon);
    // The native size is applied only if the tree knows the sprite; otherwise the image keeps its
    // present size.
    if (GetTree().FindSpriteSize(icon)) {
      image->SetNativeSize();
    }
  }
  if (auto* image = Get<engine::ui::Image>(m_KillBannerCaption)) {
    image->SetSprite(caption);
  }
  SetActive(m_KillBanner, true);
  if (auto* animator = Get<HudAnimator>(m_KillBannerAnimator)) {
    animator->Play(m_KillBannerState, 0, 0.0f);
    animator->Update(0.0f);
  }
  // The earlier timer has to go first. With kills at 0.0 s and 0.6 s it would hide the second
  // banner at 1.0 s instead of 1.6 s.
  core::GameUtility::CancelTimerAndInvoke(m_KillBannerTimer, nullptr);
  if (core::GameTimerComponent* timers = core::GameManager::Timer()) {
    m_KillBannerTimer =
        timers->AddTimer(kNoticeSeconds, [this] { SetActive(m_KillBanner, false); }, nullptr, false, true, Alive());
  }
}

// The marker goes with any head kill, but the distance tip appears only when the session reports a
// finishing shot. Passing false just switches the marker off and leaves the timer and the stored
// range alone.
void BattleHudForm::ShowHeadshotMarker(bool headKill) {
  SetActive(m_HeadshotMarker, headKill);
  if (!headKill) {
    return;
  }
  core::GameUtility::CancelTimerAndInvoke(m_HeadshotTimer, nullptr);
  if (core::GameTimerComponent* timers = core::GameManager::Timer()) {
    m_HeadshotTimer = timers->AddTimer(kNoticeSeconds, [this] { HideHeadshotMarker(); }, nullptr, false, true, Alive());
  }
  const data::LevelSessionData* session = Session();
  if (session == nullptr || !session->GetFinishingShot()) {
    return;
  }
  // The rounded value is stored back, so GetLastAimedRange then agrees with the text.
  m_LastAimedRange = RoundHalfEven(m_LastAimedRange);
  if (auto* text = Get<engine::ui::Text>(m_HeadshotRangeText)) {
    text->SetText(core::GameUtility::FormatText(LocalizedOr(core::TextId::HeadKillDisTip, "{0}m"),
                                                {core::GameUtility::FloatText(m_LastAimedRange)}));
  }
  if (engine::ui::Widget* tip = W(m_HeadshotRangeTip)) {
    tw::KillTransformTweens(*tip);
    tip->Rect().SetLocalScale(glm::vec3(0.0f));
    tw::ScaleTo(*tip, 1.0f, 0.15f);
  }
}

// Also clears the stored aimed range, so the range must be read before the marker is hidden.
void BattleHudForm::HideHeadshotMarker() {
  m_LastAimedRange = 0.0f;
  SetActive(m_HeadshotMarker, false);
  if (engine::ui::Widget* tip = W(m_HeadshotRangeTip)) {
    tw::KillTransformTweens(*tip);
    tip->Rect().SetLocalScale(glm::vec3(0.0f));
  }
}

// Without a time limit the bar is set to full and the text names the mission instead of a time.
void BattleHudForm::InitLevelTimer() {
  m_HasTimeLimit = m_LevelModule != nullptr && m_LevelModule->HasTimeLimit();
  if (m_HasTimeLimit) {
    UpdateLevelTimer(0.0f);
    return;
  }
  if (engine::ui::Widget* bar = W(m_TimerBar)) {
    bar->Rect().SetLocalScale(glm::vec3(1.0f));
  }
  if (auto* text = Get<engine::ui::Text>(m_TimerText)) {
    text->SetText(LocalizedOr(core::TextId::MissionTarget, "MISSION"));
  }
}

void BattleHudForm::UpdateLevelTimer(float blend) {
  if (m_LevelModule == nullptr) {
    return;
  }
  ShowLevelTime(m_LevelModule->GetTimeLimit(), m_LevelModule->GetElapsedTime(), blend);
}

// The bar follows the rounded seconds, so it moves in whole-second steps: limit 60 and elapsed
// 14.6 leave 45.4, shown as 45, a share of 0.75. The share is held at 0 or above; the text is not.
void BattleHudForm::ShowLevelTime(float timeLimitSeconds, float elapsedSeconds, float blend) {
  const float shown = RoundHalfEven(timeLimitSeconds - elapsedSeconds);
  if (auto* text = Get<engine::ui::Text>(m_TimerText)) {
    text->SetText(core::GameUtility::FormatText(LocalizedOr(core::TextId::LevelTime, "{0}"),
                                                {core::GameUtility::FloatText(shown)}));
  }
  // A zero limit would divide by zero: the bar shows empty.
  float share = timeLimitSeconds > 0.0f ? std::max(0.0f, shown / timeLimitSeconds) : 0.0f;
  engine::ui::Widget* bar = W(m_TimerBar);
  if (bar == nullptr) {
    return;
  }
  glm::vec3 scale = bar->Rect().GetLocalScale();
  // A blend of 0 jumps to the new share; other values move part of the way from the present scale.
  // From 0.8 towards 0.75 with blend 0.5 the bar lands on 0.775.
  if (blend != 0.0f) {
    share = scale.x + (share - scale.x) * std::clamp(blend, 0.0f, 1.0f);
  }
  scale.x = share;
  bar->Rect().SetLocalScale(scale);
}

// Works out the zoom readout and prepares the trial gun tip. Normally the equipped parts' lens sum
// and the gun's own value are added, so 2 and 4 show 6; a trial gun's magnification replaces the
// sum altogether. The tip returns to position 0 here because its last showing slid it off to the
// left.
void BattleHudForm::RefreshScopeInfo() {
  if (engine::ui::Widget* tip = W(m_TrialGunTip)) {
    tw::KillTransformTweens(*tip);
    tip->SetActive(false);
    tip->Rect().SetLocalPosition(glm::vec3(0.0f));
    tip->Rect().SetLocalScale(glm::vec3(0.0f));
  }
  float magnification = 0.0f;
  data::DataComponent* modules = core::GameManager::DataModules();
  auto* guns = modules != nullptr ? modules->TryGetData<data::GunDataModule>() : nullptr;
  if (guns != nullptr && guns->GetCurrentPartState() != nullptr) {
    magnification = guns->GetCurrentPartState()->SumEquippedAttribute(core::GunAttribute::SniperLens);
  }
  m_TrialGunId.reset();
  if (const std::optional<IBattleHudServices::TrialGun> trial = Services().GetCurrentTrialGun()) {
    m_TrialGunId = trial->gunId;
    if (auto* name = Get<engine::ui::Text>(m_TrialGunNameText)) {
      // The text has to be set before the plate is sized, since the width is measured from it.
      name->SetText(trial->name);
      if (engine::ui::Widget* plate = W(m_TrialGunNamePlate)) {
        plate->Rect().SetWidth(core::UIHelper::GetPreferredTextWidth(*name) + 120.0f);
      }
    }
    // The gun id and request time are stored before loading starts, because ShowTrialGunTip reads
    // both once the texture is there.
    m_TrialRequestTime = core::GameUtility::GetTimestampSeconds();
    const framework::AliveCheck alive = Alive();
    Services().LoadGunShowTexture(trial->gunId, [this, alive] {
      if (alive()) {
        ShowTrialGunTip();
      }
    });
    magnification = trial->lensMagnification;
  } else if (m_PlayerModule != nullptr && m_PlayerModule->GetCurrentGunInfo() != nullptr) {
    magnification += m_PlayerModule->GetCurrentGunInfo()->GetGunRow().LensFov();
  }
  if (auto* zoom = Get<engine::ui::Text>(m_ScopeZoomText)) {
    zoom->SetText(core::GameUtility::FormatText(LocalizedOr(core::TextId::Battle_Scope, "x{0}"),
                                                {core::GameUtility::FloatText(magnification)}));
  }
}

// Runs when the texture has loaded. If a later refresh found no trial gun, the id is empty and a
// late load shows nothing.
void BattleHudForm::ShowTrialGunTip() {
  engine::ui::Widget* tip = W(m_TrialGunTip);
  if (tip == nullptr || !m_TrialGunId) {
    return;
  }
  if (auto* picture = Get<engine::ui::RawImage>(m_TrialGunPicture)) {
    picture->SetTexture(Services().GetGunShowTexture(*m_TrialGunId));
  }
  tip->SetActive(true);
  tip->Rect().SetLocalScale(glm::vec3(0.0f));
  const double waited = core::GameUtility::GetTimestampSeconds() - m_TrialRequestTime;
  // Counts loading time towards a half-second wait: a texture that took 0.2 s leaves 0.3 s, one
  // that took 0.8 s leaves none.
  const float delay = std::max(0.0f, 0.5f - static_cast<float>(waited));
  const engine::ui::WidgetHandle handle = tip->Handle();
  const float screenWidth = static_cast<float>(GetTree().ScreenWidth());
  // Pops to double size, settles to 1, holds for 1.5 s, then slides out left, about 1.8 s after
  // the delay. The steps carry a handle and look the widget up again, as it may be gone by the
  // time a step ends.
  tw::ScaleTo(*tip, 2.0f, 0.1f).SetDelay(delay).OnComplete([this, handle, screenWidth] {
    engine::ui::Widget* w = W(handle);
    if (w == nullptr) {
      return;
    }
    tw::ScaleTo(*w, 1.0f, 0.1f).OnComplete([this, handle, screenWidth] {
      engine::ui::Widget* w2 = W(handle);
      if (w2 == nullptr) {
        return;
      }
      tw::MoveLocalX(*w2, -screenWidth, 0.1f).SetDelay(1.5f).OnComplete([this] { HideTrialGunTip(); });
    });
  });
}

// The textures are unloaded after the tip is switched off, so the picture is no longer on show
// when its texture goes. The unload runs even when the tip widget is missing.
void BattleHudForm::HideTrialGunTip() {
  if (engine::ui::Widget* tip = W(m_TrialGunTip)) {
    tw::KillTransformTweens(*tip);
    tip->SetActive(false);
    tip->Rect().SetLocalScale(glm::vec3(1.0f));
  }
  Services().UnloadGunShowTextures();
}

void BattleHudForm::OnRecoil() {
  if (auto* animator = Get<HudAnimator>(m_ScopeOverlayAnimator)) {
    animator->SetTrigger(m_ScopeRecoilTrigger);
  }
}

void BattleHudForm::OnShotFired() {
  if (auto* effect = Get<HudParticleEffect>(m_MuzzleFlashEffect)) {
    effect->Play(true);
  }
}

// Enemy fire shows on this screen only while the scope is open.
void BattleHudForm::OnEnemyFire() {
  if (!m_ScopeOpen || m_IncomingFireEffects.empty()) {
    return;
  }
  engine::Random* random = core::GameManager::Random();
  // Relies on Range leaving out its upper bound, as the result indexes the list directly. Without
  // a random source the first effect plays.
  const int index = random != nullptr ? random->Range(0, static_cast<int>(m_IncomingFireEffects.size())) : 0;
  if (auto* effect = Get<HudParticleEffect>(m_IncomingFireEffects[static_cast<std::size_t>(index)])) {
    effect->Play(true);
  }
}

void BattleHudForm::StopIncomingFireEffects() {
  for (Handle handle : m_IncomingFireEffects) {
    if (auto* effect = Get<HudParticleEffect>(handle)) {
      effect->Stop(true);
    }
  }
}

// The listed widgets are hidden at the start and shown again at the end. The lens is only switched
// off here; the end of the kill cam does not bring it back.
void BattleHudForm::OnKillCamState(bool started) {
  if (started) {
    if (engine::ui::Widget* lens = W(m_ScopeLens); lens != nullptr && lens->IsActiveSelf()) {
      lens->SetActive(false);
    }
  }
  for (Handle handle : m_HiddenDuringKillCam) {
    SetActive(handle, !started);
  }
}

// Only hands the coins to the service for the flight; no count or text of the HUD changes here.
void BattleHudForm::OnCoinBoxHit(const glm::vec3& screenPosition, double coins) {
  Services().FlyCoinsFromWorld(coins, 4, screenPosition, 14.0f);
}

}  // namespace sniper::level
