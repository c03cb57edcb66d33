/*
 * Runs the battle screen from opening to closing: it finds its widgets and data modules, turns
 * touches into game events, opens and closes the scope, and keeps the range readout current.
 * OnInit does the lookups once, OnOpen subscribes to events and binds the touch area, and OnClose
 * takes these down. A touch opens the scope only while the level waits for it; closing starts from
 * an event and is finished by OnUpdate after a short hold. m_ScopeOpen and m_ScopeClosing tie
 * these steps together and decide which parts of the per-frame work run.
 */
#include "level/battle/BattleHudForm.h"

#include <any>
#include <cmath>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/ShootingEvents.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelInfo.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/scene/SceneDataModule.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "level/battle/HudAnimator.h"
#include "level/battle/HudParticleEffect.h"
#include "level/battle/HudTweens.h"
#include "level/battle/IBattleHudServices.h"
#include "level/battle/PointerEventRelay.h"
#include "level/battle/TargetTallyItem.h"
#include "targets/BodyColliderScript.h"
#include "targets/DataEntityLogic.h"
#include "targets/TargetableEntity.h"

namespace sniper::level {

namespace tw = hud_tweens;

namespace {

// Used while no other services object has been set, so Services can return a reference in every
// case.
IBattleHudServices s_DefaultServices;

using enum core::ScreenFields::FieldKind;
// Field names and kinds that RegisterFields hands to the screen loader. ResolveFields reads the
// same names as strings, so a rename has to be made in both places.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_DebugButton", Path},
    {"m_ScopeLens", Path},
    {"m_AimAnchor", Path},
    {"m_ScopeOverlayAnimator", Path},
    {"m_CrosshairImages", PathList},
    {"m_CrosshairColor", Color},
    {"m_TouchArea", Path},
    {"m_MuzzleFlashEffect", Path},
    {"m_IncomingFireEffects", PathList},
    {"m_ScopeZoomText", Path},
    {"m_LevelLabel", Path},
    {"m_PauseMenuButton", Path},
    {"m_TallyItemTemplate", Path},
    {"m_TallyItemParent", Path},
    {"m_TallyFrame", Path},
    {"m_TimerBar", Path},
    {"m_TimerText", Path},
    {"m_TallyCaption", Path},
    {"m_AmmoRow", Path},
    {"m_AmmoCountAnchor", Path},
    {"m_AmmoCountTexts", PathList},
    {"m_AmmoIconTemplate", Path},
    {"m_OutOfAmmoImage", Path},
    {"m_AmmoTextColor", Color},
    {"m_LowAmmoTextColor", Color},
    {"m_HeadshotMarker", Path},
    {"m_HeadshotRangeTip", Path},
    {"m_HeadshotRangeText", Path},
    {"m_KillBanner", Path},
    {"m_KillBannerIcon", Path},
    {"m_KillBannerCaption", Path},
    {"m_KillBannerAnimator", Path},
    {"m_KillIconNormal", Text},
    {"m_KillIconDouble", Text},
    {"m_KillIconHeadshot", Text},
    {"m_KillCaptionNormal", Text},
    {"m_KillCaptionDouble", Text},
    {"m_KillCaptionHeadshot", Text},
    {"m_RangeText", Path},
    {"m_ScopeClosedOnly", PathList},
    {"m_ScopeOpenOnly", PathList},
    {"m_TrialGunTip", Path},
    {"m_TrialGunPicture", Path},
    {"m_TrialGunNameText", Path},
    {"m_TrialGunNamePlate", Path},
    {"m_HiddenDuringKillCam", PathList},
    {"m_TargetIconSprites", TextList},
    {"m_OverlayRenderers", PathList},
    // Configuration of this screen.
    {"rangeFormat", Text},
    {"countFormat", Text},
    {"addedCaption", Text},
    {"addedFormat", Text},
    {"levelLabelFormat", Text},
    {"scopeOpenState", Text},
    {"scopeCloseFlag", Text},
    {"scopeRecoilTrigger", Text},
    {"killBannerState", Text},
};

// One slot per event: the bus keys handlers by (owner, slot) within an event id.
constexpr std::intptr_t kHandlerSlot = 1;

// Null when there is no data component or it does not hold the module; the code using the
// m_..Module members checks for this.
template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Takes over the event arguments. With no bus to pass them to, they go back to the reference pool
// so that they are not lost.
void Fire(const void* sender, framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(sender, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

}  // namespace

void BattleHudForm::RegisterFields() {
  core::ScreenFields::RegisterComponentType(kFieldsType, kFields);
}

IBattleHudServices& BattleHudForm::Services() {
  return s_Services != nullptr ? *s_Services : s_DefaultServices;
}

// Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
float BattleHudForm::RoundHalfEven(float value) {
  // nearbyint follows the default to-nearest-even rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(value)));
}

// Turns the field names into handles, texts and colours. A widget that is not found is dealt with
// where its handle is used.
void BattleHudForm::ResolveFields() {
  // The ammo code indexes entries 0, 1 and 2 without a bounds check, so the list must have three
  // entries even when the screen has no fields at all.
  m_AmmoCountTexts.assign(3, Handle{});
  if (!HasFields()) {
    return;
  }
  m_DebugButton = Field("m_DebugButton");
  m_ScopeLens = Field("m_ScopeLens");
  m_AimAnchor = Field("m_AimAnchor");
  m_ScopeOverlayAnimator = Field("m_ScopeOverlayAnimator");
  m_CrosshairImages = FieldList("m_CrosshairImages");
  m_CrosshairColor = Fields().Color("m_CrosshairColor", glm::vec4(1.0f));
  m_TouchArea = Field("m_TouchArea");
  m_MuzzleFlashEffect = Field("m_MuzzleFlashEffect");
  m_IncomingFireEffects = FieldList("m_IncomingFireEffects");
  m_ScopeZoomText = Field("m_ScopeZoomText");
  m_LevelLabel = Field("m_LevelLabel");
  m_PauseMenuButton = Field("m_PauseMenuButton");
  m_TallyItemTemplate = Field("m_TallyItemTemplate");
  m_TallyItemParent = Field("m_TallyItemParent");
  m_TallyFrame = Field("m_TallyFrame");
  m_TimerBar = Field("m_TimerBar");
  m_TimerText = Field("m_TimerText");
  m_TallyCaption = Field("m_TallyCaption");
  m_AmmoRow = Field("m_AmmoRow");
  m_AmmoCountAnchor = Field("m_AmmoCountAnchor");
  m_AmmoCountTexts = FieldList("m_AmmoCountTexts");
  if (m_AmmoCountTexts.size() != 3) {
    core::GameLog::Error("BattleHudForm: m_AmmoCountTexts names {} texts, not 3", m_AmmoCountTexts.size());
  }
  // A short list is filled with empty handles and a long one is cut, which keeps the size at three
  // after the error above.
  m_AmmoCountTexts.resize(3);
  m_AmmoIconTemplate = Field("m_AmmoIconTemplate");
  m_OutOfAmmoImage = Field("m_OutOfAmmoImage");
  // Passing the member as its own fallback keeps its present value when the file leaves the field
  // out. The formats and animator names below work the same way.
  m_AmmoTextColor = Fields().Color("m_AmmoTextColor", m_AmmoTextColor);
  m_LowAmmoTextColor = Fields().Color("m_LowAmmoTextColor", m_LowAmmoTextColor);
  m_HeadshotMarker = Field("m_HeadshotMarker");
  m_HeadshotRangeTip = Field("m_HeadshotRangeTip");
  m_HeadshotRangeText = Field("m_HeadshotRangeText");
  m_KillBanner = Field("m_KillBanner");
  m_KillBannerIcon = Field("m_KillBannerIcon");
  m_KillBannerCaption = Field("m_KillBannerCaption");
  m_KillBannerAnimator = Field("m_KillBannerAnimator");
  m_KillIconNormal = Fields().Text("m_KillIconNormal", "");
  m_KillIconDouble = Fields().Text("m_KillIconDouble", "");
  m_KillIconHeadshot = Fields().Text("m_KillIconHeadshot", "");
  m_KillCaptionNormal = Fields().Text("m_KillCaptionNormal", "");
  m_KillCaptionDouble = Fields().Text("m_KillCaptionDouble", "");
  m_KillCaptionHeadshot = Fields().Text("m_KillCaptionHeadshot", "");
  m_RangeText = Field("m_RangeText");
  m_ScopeClosedOnly = FieldList("m_ScopeClosedOnly");
  m_ScopeOpenOnly = FieldList("m_ScopeOpenOnly");
  m_TrialGunTip = Field("m_TrialGunTip");
  m_TrialGunPicture = Field("m_TrialGunPicture");
  m_TrialGunNameText = Field("m_TrialGunNameText");
  m_TrialGunNamePlate = Field("m_TrialGunNamePlate");
  m_HiddenDuringKillCam = FieldList("m_HiddenDuringKillCam");
  m_TargetIconSprites = Fields().List("m_TargetIconSprites");
  m_OverlayRenderers = FieldList("m_OverlayRenderers");
  m_RangeFormat = Fields().Text("rangeFormat", m_RangeFormat);
  m_CountFormat = Fields().Text("countFormat", m_CountFormat);
  m_AddedCaption = Fields().Text("addedCaption", m_AddedCaption);
  m_AddedFormat = Fields().Text("addedFormat", m_AddedFormat);
  m_LevelLabelFormat = Fields().Text("levelLabelFormat", m_LevelLabelFormat);
  m_ScopeOpenState = Fields().Text("scopeOpenState", m_ScopeOpenState);
  m_ScopeCloseFlag = Fields().Text("scopeCloseFlag", m_ScopeCloseFlag);
  m_ScopeRecoilTrigger = Fields().Text("scopeRecoilTrigger", m_ScopeRecoilTrigger);
  m_KillBannerState = Fields().Text("killBannerState", m_KillBannerState);
}

// Null without a level module, without a current run, or when the run is of another type.
data::LevelSessionData* BattleHudForm::Session() const {
  return m_LevelModule != nullptr ? dynamic_cast<data::LevelSessionData*>(m_LevelModule->GetCurrentRun()) : nullptr;
}

// The session's own level comes first; the module's current level is used only when the session
// has none.
const data::LevelInfo* BattleHudForm::PlayedLevel() const {
  if (const data::LevelSessionData* session = Session(); session != nullptr && session->GetLevel() != nullptr) {
    return session->GetLevel();
  }
  return m_LevelModule != nullptr ? m_LevelModule->GetCurrentLevelInfo() : nullptr;
}

// The modules are found before the widgets are set up, because the aim point below is written into
// the player module.
void BattleHudForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  m_LevelModule = FindModule<data::LevelDataModule>();
  m_SceneModule = FindModule<data::SceneDataModule>();
  m_TargetModule = FindModule<data::TargetDataModule>();
  m_PlayerModule = FindModule<data::PlayerDataModule>();
  ResolveFields();

  if (auto* pause = Get<engine::ui::Button>(m_PauseMenuButton)) {
    core::UIHelper::BindClickWithSound(pause->OnClick(), [this] { OpenPauseScreen(); }, core::UISoundId::ui_button);
  }
  // UI world space is screen pixels, so the anchor's world position is its screen point.
  if (engine::ui::Widget* anchor = W(m_AimAnchor); anchor != nullptr && m_PlayerModule != nullptr) {
    const glm::vec3 world = anchor->Rect().GetWorldPosition();
    m_PlayerModule->AimScreenPoint = glm::vec3(world.x, world.y, 0.0f);
  }
  // The button is shown only when the services allow it, but its listener is attached either way.
  if (engine::ui::Widget* debug = W(m_DebugButton)) {
    debug->SetActive(Services().IsOpenGM());
    if (auto* button = debug->GetComponent<engine::ui::Button>()) {
      button->OnClick().AddListener([this] { OpenDebugScreen(); });
    }
  }
  // The template's width is kept in m_ItemWidth for laying out items later.
  if (engine::ui::Widget* item = W(m_TallyItemTemplate)) {
    m_ItemWidth = item->Rect().GetSize().x;
  }
}

// Sets up one opening of the form. BindTouchArea ends in RefreshAll, so the controller and layout
// id are stored before it is called.
void BattleHudForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  SubscribeEvents();
  // The pointer form of any_cast gives null for user data of another type, where the reference
  // form would throw.
  const auto* controller = std::any_cast<LevelController*>(&userData);
  m_LevelController = controller != nullptr ? *controller : nullptr;
  m_AimTestTime = 0.0f;
  const data::LevelInfo* played = PlayedLevel();
  m_LayoutId = played != nullptr ? played->GetSceneAreaId() : 0;
  BindTouchArea();
  ApplyOverlaySorting();
  RefreshScopeInfo();
  m_PendingKills.clear();
}

// Puts the scope back to closed with a full hold time and no waiting action, so nothing carries
// over from an earlier opening, and then routes the touch callbacks to this form.
void BattleHudForm::BindTouchArea() {
  m_ScopeOpen = false;
  m_ScopeClosing = false;
  m_CloseHold = kCloseHoldSeconds;
  m_CloseDoneAction = nullptr;
  if (auto* touch = Get<FireFormEventRelay>(m_TouchArea)) {
    touch->m_OnBeginDrag = [this](engine::ui::PointerEventData&) { OnDragBegin(); };
    touch->m_OnEndDrag = [this](engine::ui::PointerEventData&) { OnDragEnd(); };
    touch->m_OnDrag = [this](engine::ui::PointerEventData&) { OnDragMove(); };
    touch->m_OnPress = [this](engine::ui::PointerEventData&) { OnPress(); };
    touch->m_OnRelease = [this](engine::ui::PointerEventData&) { OnRelease(); };
  } else {
    // The form still opens without a touch area; the error is the only sign that input will not
    // work.
    core::GameLog::Error("BattleHudForm: no touch area; touches do nothing");
  }
  RefreshAll();
}

// Gives each overlay its own canvas one order above the form. The number is computed from the
// form's current order, so it has to be applied again whenever that order changes, as
// OnDepthChanged does.
void BattleHudForm::ApplyOverlaySorting() {
  const int order = GetSortingOrder() + 1;
  for (Handle handle : m_OverlayRenderers) {
    if (engine::ui::Widget* widget = W(handle)) {
      engine::ui::Canvas& canvas = widget->GetOrAddComponent<engine::ui::Canvas>();
      canvas.SetOverrideSorting(true);
      canvas.SetSortingOrder(order);
    }
  }
}

// The base call comes first so that GetSortingOrder already reflects the new depth.
void BattleHudForm::OnDepthChanged(int groupDepth, int depthInGroup) {
  core::AuthoredForm::OnDepthChanged(groupDepth, depthInGroup);
  ApplyOverlaySorting();
}

void BattleHudForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::AuthoredForm::OnClose(isShutdown, userData);
  if (auto* touch = Get<FireFormEventRelay>(m_TouchArea)) {
    touch->m_OnPress = nullptr;
    touch->m_OnRelease = nullptr;
    touch->m_OnDrag = nullptr;
  }
  m_ScopeOpen = false;
  // The range tween and the two timers could otherwise still act on the form after it has closed.
  m_RangeTween.Kill();
  core::GameUtility::CancelTimer(m_KillBannerTimer);
  core::GameUtility::CancelTimer(m_HeadshotTimer);
  StopIncomingFireEffects();
  DestroyBulletIcons();
  UnsubscribeEvents();
}

// Registers the ten handlers once; m_Subscribed stops a second opening from adding them again.
// They capture this, so each event id subscribed here must also be in the list in
// UnsubscribeEvents. One key serves for all of them because the ids differ.
void BattleHudForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  // With no bus the flag stays false, so the next opening tries again.
  if (bus == nullptr || m_Subscribed) {
    return;
  }
  m_Subscribed = true;
  const framework::HandlerKey key{this, kHandlerSlot};
  bus->Subscribe(core::OverviewTransitionEventArgs::EventId(), key, [this](const void*, const framework::GameEventArgs& e) {
    // The cast relies on the id: the bus calls this handler for this event type only. The handlers
    // below depend on the same rule.
    BeginScopeClose(static_cast<const core::OverviewTransitionEventArgs&>(e).GetOnDone());
  });
  bus->Subscribe(core::BulletCountChangedEventArgs::EventId(), key, [this](const void*, const framework::GameEventArgs& e) {
    const auto& changed = static_cast<const core::BulletCountChangedEventArgs&>(e);
    OnBulletCountChanged(changed.GetBulletCount(), changed.GetRefilled());
  });
  bus->Subscribe(core::RecoilEventArgs::EventId(), key, [this](const void*, const framework::GameEventArgs&) { OnRecoil(); });
  bus->Subscribe(core::ShotFiredEventArgs::EventId(), key,
                 [this](const void*, const framework::GameEventArgs&) { OnShotFired(); });
  bus->Subscribe(core::KillReportEventArgs::EventId(), key, [this](const void*, const framework::GameEventArgs& e) {
    const auto& report = static_cast<const core::KillReportEventArgs&>(e);
    OnTargetKilled(report.GetTargetKind(), report.GetKillKinds());
  });
  bus->Subscribe(core::CoinBoxHitEventArgs::EventId(), key, [this](const void*, const framework::GameEventArgs& e) {
    const auto& hit = static_cast<const core::CoinBoxHitEventArgs&>(e);
    OnCoinBoxHit(hit.GetScreenPosition(), hit.GetCoins());
  });
  bus->Subscribe(core::PlayerMoveRequestEventArgs::EventId(), key,
                 [this](const void*, const framework::GameEventArgs&) { m_PendingKills.clear(); });
  bus->Subscribe(core::AreaReadyEventArgs::EventId(), key,
                 [this](const void*, const framework::GameEventArgs&) { OnAreaReady(); });
  bus->Subscribe(core::EnemyFireEventArgs::EventId(), key,
                 [this](const void*, const framework::GameEventArgs&) { OnEnemyFire(); });
  bus->Subscribe(core::KillCamStateEventArgs::EventId(), key, [this](const void*, const framework::GameEventArgs& e) {
    OnKillCamState(static_cast<const core::KillCamStateEventArgs&>(e).GetStarted());
  });
}

void BattleHudForm::UnsubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || !m_Subscribed) {
    return;
  }
  m_Subscribed = false;
  const framework::HandlerKey key{this, kHandlerSlot};
  for (int id : {core::OverviewTransitionEventArgs::EventId(), core::BulletCountChangedEventArgs::EventId(),
                 core::RecoilEventArgs::EventId(), core::ShotFiredEventArgs::EventId(),
                 core::KillReportEventArgs::EventId(), core::CoinBoxHitEventArgs::EventId(),
                 core::PlayerMoveRequestEventArgs::EventId(), core::AreaReadyEventArgs::EventId(),
                 core::EnemyFireEventArgs::EventId(), core::KillCamStateEventArgs::EventId()}) {
    bus->Unsubscribe(id, key);
  }
}

// The touch is handled before the tutorial is finished, so the first press still aims or opens the
// scope.
void BattleHudForm::OnPress() {
  OnTouchDown();
  if (!Services().IsGuidanceFinished()) {
    FinishTutorial();
  }
}

// The aim event goes out on every touch, but the scope opens only from WaitingOpenScope. In other
// states a touch leaves the scope as it is.
void BattleHudForm::OnTouchDown() {
  Fire(this, core::AimStartEventArgs::Create());
  if (!m_ScopeOpen && m_LevelModule != nullptr &&
      m_LevelModule->GetCurrentState() == core::LevelState::WaitingOpenScope) {
    OpenScope();
  }
}

void BattleHudForm::OnRelease() { Fire(this, core::FireReleaseEventArgs::Create()); }

void BattleHudForm::OnDragBegin() { m_FingerMoving = true; }

// A move after a rest reports that the finger is moving again; moves that follow each other send
// nothing. Each one sets the rest time back to zero, which OnUpdate counts up.
void BattleHudForm::OnDragMove() {
  if (!m_FingerMoving) {
    m_FingerMoving = true;
    Fire(this, core::AimTouchEventArgs::Create(false));
  }
  m_RestTime = 0.0f;
}

void BattleHudForm::OnDragEnd() { m_FingerMoving = false; }

// Goes through OnTouchDown and not OnPress, so a simulated tap does not finish the tutorial.
void BattleHudForm::SimulateTap() {
  OnTouchDown();
  Fire(this, core::FireReleaseEventArgs::Create());
}

void BattleHudForm::OpenScope() {
  if (m_ScopeOpen) {
    return;
  }
  // Set before the view and the event, so that a handler calling OpenScope again returns at once.
  // The level module is told last, after the listeners.
  m_ScopeOpen = true;
  SetScopeView(true);
  Fire(this, core::ScopeToggledEventArgs::Create(true));
  if (m_LevelModule != nullptr) {
    m_LevelModule->OpenScope();
  }
}

// Opening changes the look right away, while closing only starts the animation and sets
// m_ScopeClosing. OnUpdate then counts down the hold and swaps the look.
void BattleHudForm::SetScopeView(bool open) {
  auto* animator = Get<HudAnimator>(m_ScopeOverlayAnimator);
  if (open) {
    PrepareScopeView();
    ShowScopeLook(true);
    if (animator != nullptr) {
      // The close flag of the previous closing would otherwise send the overlay straight back.
      animator->SetBool(m_ScopeCloseFlag, false);
      animator->Play(m_ScopeOpenState);
    }
    return;
  }
  m_ScopeClosing = true;
  if (animator != nullptr) {
    animator->SetBool(m_ScopeCloseFlag, true);
  }
}

// The start range is picked before RefreshRange, which compares the shown range with it. After a
// fresh pick both are equal, so the text is just written. With no target the old values stay: a
// shown 95 and a start of 120 make the readout run back to 120.
void BattleHudForm::PrepareScopeView() {
  PickStartRange();
  RefreshRange(false);
  HideTrialGunTip();
  if (engine::ui::Widget* lens = W(m_ScopeLens); lens != nullptr && !lens->IsActiveSelf()) {
    lens->SetActive(true);
  }
}

// Takes one registered target at random, or the first without a random source, so that the readout
// has a value before the player aims at anything.
void BattleHudForm::PickStartRange() {
  if (m_TargetModule == nullptr) {
    return;
  }
  const std::vector<data::IRegisteredTarget*> targets = m_TargetModule->GetTargetList();
  if (targets.empty()) {
    // No live target to measure: the previous readout stays.
    return;
  }
  engine::Random* random = core::GameManager::Random();
  const int index = random != nullptr ? random->Range(0, static_cast<int>(targets.size())) : 0;
  const float range = RoundHalfEven(MeasureRange(false, *targets[static_cast<std::size_t>(index)]));
  // All three are set together so that RefreshRange sees no difference and starts no tween.
  m_StartRange = m_ShownRange = m_LastAimedRange = range;
  ShowRangeText();
}

// Swaps the widgets for the two scope states. The crosshair colour is written in both, which also
// undoes a tint put on it in between.
void BattleHudForm::ShowScopeLook(bool open) {
  for (Handle handle : m_ScopeClosedOnly) {
    SetActive(handle, !open);
  }
  for (Handle handle : m_ScopeOpenOnly) {
    SetActive(handle, open);
  }
  for (Handle handle : m_CrosshairImages) {
    if (auto* image = Get<engine::ui::Image>(handle)) {
      image->SetColor(m_CrosshairColor);
    }
  }
}

// m_ScopeOpen goes false at once, which stops the level timer and the aim test in OnUpdate. The
// action is kept until the hold is over and replaces one that was still waiting.
void BattleHudForm::BeginScopeClose(const core::EventAction& onDone) {
  m_ScopeOpen = false;
  StopIncomingFireEffects();
  m_CloseDoneAction = onDone;
  SetScopeView(false);
}

// Called in every frame with the scope closed, so the state test matters: it acts only on a
// running level in Normal and leaves the other states alone.
void BattleHudForm::ReturnToScopeWait() {
  // Back at the overview with the level still in play: a press must open the scope again
  // rather than fire blind.
  if (m_LevelModule != nullptr && m_LevelModule->IsLevelRunning() &&
      m_LevelModule->GetCurrentState() == core::LevelState::Normal) {
    m_LevelModule->ReturnToWaitingOpenScope();
  }
}

// Rest time, close hold and aim test count real seconds; only the level timer uses elapsedSeconds.
// The closing step comes before the test for a closed scope, so the level can go back to waiting
// in the same frame in which the hold ends.
void BattleHudForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  core::AuthoredForm::OnUpdate(elapsedSeconds, realElapsedSeconds);
  if (m_FingerMoving) {
    m_RestTime += realElapsedSeconds;
    // Clearing the flag after the event makes it one report per rest. The next OnDragMove sets it
    // again.
    if (m_RestTime >= kRestSeconds) {
      Fire(this, core::AimTouchEventArgs::Create(true));
      m_FingerMoving = false;
    }
  }
  if (m_ScopeClosing) {
    m_CloseHold -= realElapsedSeconds;
    if (m_CloseHold <= 0.0f) {
      // The action leaves the member before it runs, so one closing runs it once. The closed look
      // follows the action, which means the open look stays up under the animation for the whole
      // hold.
      const core::EventAction action = std::move(m_CloseDoneAction);
      m_CloseDoneAction = nullptr;
      core::GameUtility::InvokeIfSet(action);
      ShowScopeLook(false);
      m_ScopeClosing = false;
      m_CloseHold = kCloseHoldSeconds;
    }
  }
  // During the hold the level state is left alone, because the action waiting for the end of the
  // closing has not run yet.
  if (!m_ScopeOpen && !m_ScopeClosing) {
    ReturnToScopeWait();
  }
  if (m_HasTimeLimit && m_ScopeOpen) {
    UpdateLevelTimer(elapsedSeconds);
  }
  if (!m_ScopeOpen) {
    return;
  }
  // The aim is tested at intervals and not per frame. Only the nearest entry in the list order,
  // the first hit, is looked at.
  m_AimTestTime += realElapsedSeconds;
  if (m_AimTestTime >= kAimTestSeconds) {
    m_AimTestTime = 0.0f;
    const engine::Collider* collider = nullptr;
    if (m_PlayerModule != nullptr && !m_PlayerModule->AimHits.empty()) {
      collider = m_PlayerModule->AimHits.front().GetCollider();
    }
    UpdateRangeFromAim(collider);
  }
}

// Finds the live target behind a collider and moves the readout to its exact distance. With no
// collider, no target or a dead one, the last readout stays.
void BattleHudForm::UpdateRangeFromAim(const engine::Collider* collider) {
  if (collider == nullptr) {
    return;
  }
  targets::TargetableEntity* target = nullptr;
  // A body part carries a marker naming the object it belongs to, so the target is looked up on
  // that parent. Other colliders are tried on their own object. A marker whose parent is gone
  // gives no target and does not fall back.
  if (const targets::BodyColliderScript* marker = targets::BodyColliderScript::Of(*collider)) {
    if (const engine::GameObject* parent = marker->ParentObject.Get()) {
      target = dynamic_cast<targets::TargetableEntity*>(targets::DataEntityLogic::FromObject(*parent));
    }
  } else {
    target = dynamic_cast<targets::TargetableEntity*>(targets::DataEntityLogic::FromObject(collider->GetGameObject()));
  }
  if (target != nullptr && !target->IsDead()) {
    TweenRange(MeasureRange(true, *target));
  }
}

// Distance from the player's hide point, or from the world origin when there is no session or hide
// point. Unless exact is asked for, kRangeOffset is taken off, so the start range reads
// differently from the range measured by aiming at the same target.
float BattleHudForm::MeasureRange(bool exact, const data::IRegisteredTarget& target) const {
  glm::vec3 from{0.0f};
  if (const data::LevelSessionData* session = Session()) {
    if (const engine::GameObject* hide = session->GetPlayerHidePoint().Get()) {
      from = hide->GetTransform().GetPosition();
    }
  }
  const float distance = glm::length(target.GetPosition() - from);
  return exact ? distance : distance - kRangeOffset;
}

void BattleHudForm::TweenRange(float distance) {
  m_LastAimedRange = distance;
  // The old tween is ended first, or two tweens would write m_ShownRange in turn.
  m_RangeTween.Kill();
  m_RangeTween = tw::FloatTo([this] { return m_ShownRange; }, [this](float v) { m_ShownRange = v; }, distance,
                             kRangeTweenSeconds, Alive());
  if (m_RangeTween.IsActive()) {
    m_RangeTween.OnUpdate([this] { OnRangeTweenStep(); });
  } else {
    // No update callback comes from a tween that did not start, so the text is refreshed by hand.
    OnRangeTweenStep();
  }
}

// Runs after each tween write and rounds the value, so the readout moves in whole numbers; 87.6 is
// stored and shown as 88. Once the finishing shot is under way, the tween ends and the readout
// goes to 0.
void BattleHudForm::OnRangeTweenStep() {
  const data::LevelSessionData* session = Session();
  if (session != nullptr && session->GetFinishingShot()) {
    m_RangeTween.Kill();
    m_ShownRange = 0.0f;
  } else {
    m_ShownRange = RoundHalfEven(m_ShownRange);
  }
  ShowRangeText();
}

void BattleHudForm::ShowRangeText() {
  if (auto* text = Get<engine::ui::Text>(m_RangeText)) {
    text->SetText(core::GameUtility::FormatText(m_RangeFormat, {core::GameUtility::FloatText(m_ShownRange)}));
  }
}

// Ends a running tween and, unless stop is set, brings the readout back to the start range.
void BattleHudForm::RefreshRange(bool stop) {
  m_RangeTween.Kill();
  if (stop) {
    return;
  }
  if (m_ShownRange != m_StartRange) {
    TweenRange(m_StartRange);
  } else {
    ShowRangeText();
  }
}

// The level controller from OnOpen travels along as user data, and is null if none was given.
void BattleHudForm::OpenPauseScreen() {
  core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIPauseForm, m_LevelController);
}

void BattleHudForm::OpenDebugScreen() { core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIGMForm); }

void BattleHudForm::OnAreaReady() {
  if (!Services().IsGuidanceFinished()) {
    StartTutorialTimer();
  }
}

void BattleHudForm::StartTutorialTimer() {
  core::GameTimerComponent* timers = core::GameManager::Timer();
  // Without a timer component the tutorial hint never comes up by itself.
  if (timers == nullptr) {
    return;
  }
  // A new area replaces the handle; the older timer still runs out.
  m_TutorialTimer = timers->AddTimer(kTutorialDelaySeconds, [this] { OnTutorialTimer(); }, nullptr, false, false,
                                     Alive());
}

void BattleHudForm::OnTutorialTimer() {
  // Asked again because the player may have finished the guidance during the delay, and because
  // timers from earlier areas also end here.
  if (!Services().IsGuidanceFinished()) {
    Services().ShowPendingGuidance();
  }
}

// The waiting hint is cancelled, with no callback to run, before the guidance stage is changed.
// OnPress calls this only while the guidance is unfinished.
void BattleHudForm::FinishTutorial() {
  core::GameUtility::CancelTimerAndInvoke(m_TutorialTimer, nullptr);
  Services().SetGuidanceStage(-1);
}

}  // namespace sniper::level
