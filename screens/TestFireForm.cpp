/*
 * Runs a shooting range for one gun: pointer gestures and device tilt become shots, bolt pulls and
 * reloads, and a strip of ammo icons follows along. OnOpen takes the gun from the open arguments,
 * reads its clip lengths and resets the cycle state. A tap reaches TryFire on release, a downward
 * swipe pulls the bolt while still dragging, and a sideways swipe reloads on release. Timers and
 * tweens carry each cycle on, while m_Reloading, m_BoltCycling, m_BoltNeeded, m_MagazineEmpty and
 * m_SinceShot decide what the next input may do.
 */
#include "screens/TestFireForm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "core/GameManager.h"
#include "core/ids/MusicId.h"
#include "core/ids/SoundId.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/ScreenFields.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/timer/GameTimer.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/localization/LocalizationHelper.h"
#include "data/tables/GunShopRow.h"
#include "engine/animation/Animator.h"
#include "engine/input/Gyroscope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tween/TweenManager.h"
#include "guns/GunModelEntity.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "guns/TimedNativeSwitch.h"
#include "guns/TransformTweens.h"
#include "level/battle/HudTweens.h"
#include "level/battle/PointerEventRelay.h"
#include "level/bullets/HapticsPlayer.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

namespace tw = level::hud_tweens;
using core::UIFormId;

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_TouchEvents", Path},     {"m_CloseButton", Path},     {"m_CloseRect", Path},
    {"m_SettingRect", Path},     {"m_FireModeRect", Path},    {"m_FireModeLabel", Path},
    {"m_FireModeImage", Path},   {"m_BoltModeSprite", Text},  {"m_AutoModeSprite", Text},
    {"m_AmmoRect", Path},        {"m_AmmoStrip", Path},       {"m_AmmoIconTemplate", Path},
    {"m_AmmoCountLabel", Path},  {"m_ReloadButton", Path},    {"m_ReloadHint", Path},
    {"m_TapGuide", Path},        {"m_BoltGuide", Path},       {"m_BoltGuideHand", Path},
    {"m_BoltGuideArrow", Path},  {"m_TouchMarker", Path},     {"m_TouchMarkerImage", Path},
    {"m_HighlightButton", Path}, {"boltClipFormatA", Text},   {"boltClipFormatB", Text},
    {"remagazineClipPrefix", Text},
};
constexpr core::ScreenFields::FieldRule kIconFields[] = {{"m_Cartridge", Path}, {"m_Shell", Path}};

constexpr float kHandTopY = 100.0f;
constexpr float kHandBottomY = -180.0f;
constexpr float kHandSeconds = 1.0f;
constexpr float kMarkerScale = 1.5f;
constexpr float kMarkerSeconds = 0.8f;
constexpr float kMarkerAlpha = 0.1f;
constexpr float kArrowFadeSeconds = 0.1f;
// Tilt thresholds of the gravity vector, in g.
constexpr float kLevelY = 0.2f;
constexpr float kSideX = 0.9f;
constexpr float kTiltReloadY = -0.9f;
// The gap between the two values keeps a hand wavering around -0.9 from reloading again and again:
// UpdateTilt reloads at -0.9 or below and is ready again only above -0.3.
constexpr float kTiltReleaseY = -0.3f;

std::string Localized(core::TextId id, std::string_view fallback) {
  const framework::LocalizationManager* localization = core::GameManager::Localization();
  std::string text = localization != nullptr ? data::LocalizationHelper::GetText(*localization, id) : std::string();
  // An empty text counts as missing, so a label shows the fallback instead of nothing.
  return text.empty() ? std::string(fallback) : text;
}

framework::SoundManager* Sound() { return core::GameManager::Sound(); }

// What the pointer's way from the press point makes: a downward swipe, a sideways swipe toward
// the stock (against the facing), a tap (within the threshold both ways), or nothing.
enum class Gesture : std::uint8_t { None = 0, Tap = 1, BoltSwipe = 2, ReloadSwipe = 3 };

// With threshold 100 and facing 1, a way of (30, -150) is a bolt swipe, (-150, 20) a reload swipe,
// (150, 20) nothing and (40, -60) a tap. With facing -1 the two sideways cases swap. The
// comparisons are strict, so a way of exactly 100 to a side is neither swipe nor tap.
Gesture GestureOf(glm::vec2 way, float threshold, int facing) {
  const float dx = way.x;
  const float dy = way.y;
  if (std::abs(dx) < std::abs(dy) && dy < -threshold) {
    return Gesture::BoltSwipe;
  }
  if (std::abs(dx) > std::abs(dy) && dx * static_cast<float>(facing) < 0.0f && std::abs(dx) > threshold) {
    return Gesture::ReloadSwipe;
  }
  return std::abs(dx) < threshold && std::abs(dy) < threshold ? Gesture::Tap : Gesture::None;
}

}  // namespace

// ---- Icons ----

void AmmoIconItem::Attach(engine::ui::Widget* icon) {
  // Handles are kept instead of widget pointers and looked up on each use, so the methods below
  // test for a null result.
  m_Tree = icon != nullptr ? &icon->GetTree() : nullptr;
  m_Icon = icon != nullptr ? icon->Handle() : engine::ui::WidgetHandle{};
  const core::ScreenFields* fields = icon != nullptr ? core::ScreenFields::Of(icon, kTypeName) : nullptr;
  if (fields == nullptr) {
    return;
  }
  const auto handle = [&](std::string_view field) {
    engine::ui::Widget* widget = fields->Resolve(*icon, field, kTypeName);
    return widget != nullptr ? widget->Handle() : engine::ui::WidgetHandle{};
  };
  m_Cartridge = handle("m_Cartridge");
  m_Shell = handle("m_Shell");
}

engine::ui::Widget* AmmoIconItem::Icon() const { return m_Tree != nullptr ? m_Tree->Get(m_Icon) : nullptr; }

// The two marks are independent: cartridge alone is a live round, shell alone a spent case, and
// neither an empty place.
void AmmoIconItem::SetState(bool cartridge, bool shell) const {
  if (m_Tree == nullptr) {
    return;
  }
  if (engine::ui::Widget* widget = m_Tree->Get(m_Cartridge)) {
    widget->SetActive(cartridge);
  }
  if (engine::ui::Widget* widget = m_Tree->Get(m_Shell)) {
    widget->SetActive(shell);
  }
}

bool AmmoIconItem::HasCartridge() const {
  engine::ui::Widget* widget = m_Tree != nullptr ? m_Tree->Get(m_Cartridge) : nullptr;
  // The widget's own flag is the stored state, so the answer does not depend on whether the strip
  // or the screen around it is visible.
  return widget != nullptr && widget->IsActiveSelf();
}

bool AmmoIconItem::HasShell() const {
  engine::ui::Widget* widget = m_Tree != nullptr ? m_Tree->Get(m_Shell) : nullptr;
  return widget != nullptr && widget->IsActiveSelf();
}

// ---- Set-up ----

void TestFireForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
  core::ScreenFields::RegisterComponentType(AmmoIconItem::kTypeName, kIconFields);
}

// TakeOpenArgs reads these by position and exact type. std::any_cast does not convert between
// pointer types, so the phase must be stored as an IMenuPhase pointer, not as a pointer to a
// derived class.
std::vector<std::any> TestFireForm::OpenArgs(core::ports::IMenuPhase* menuPhase, data::GunLoadout* loadout) {
  return {std::any(menuPhase), std::any(loadout)};
}

TestFireForm::TestFireForm() : core::AuthoredForm(kTypeName) {}

TestFireForm::~TestFireForm() {
  // The timers' actions capture this, so none may stay scheduled once the form is gone.
  for (auto* timer : {&m_AfterBoltTimer, &m_BoltSoundTimer, &m_CycleEndTimer, &m_RefillTimer, &m_RemagazineTimer,
                      &m_BoltOpenTimer, &m_BoltCloseTimer}) {
    CancelTimer(*timer);
  }
}

void TestFireForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  m_Icons.clear();
  SetActive(Field("m_AmmoIconTemplate"), false);
  Bind(Field("m_CloseButton"), [this] { CloseToRefit(); });
  Bind(Field("m_ReloadButton"), [this] { Reload(ReloadTrigger::Button); });
  Bind(Field("m_HighlightButton"), [this] {
    if (guns::GunModelEntity* model = GetGunModel()) {
      model->RefreshInteractiveParts();
    }
  });
  // The gestures come through the touch area's relay: press sets the start point, drag and release
  // measure the way from it.
  if (auto* relay = Get<level::FireFormEventRelay>(Field("m_TouchEvents"))) {
    relay->m_OnPress = [this](engine::ui::PointerEventData& data) { OnPointerDown(data); };
    relay->m_OnDrag = [this](engine::ui::PointerEventData& data) { OnDrag(data); };
    relay->m_OnRelease = [this](engine::ui::PointerEventData& data) { OnPointerUp(data); };
    relay->m_OnBeginDrag = [this](engine::ui::PointerEventData&) { OnBeginDrag(); };
    relay->m_OnEndDrag = [this](engine::ui::PointerEventData&) { OnEndDrag(); };
  }
  // The swipe distance is a share of the screen width, so a swipe takes the same part of the
  // screen at different resolutions.
  m_SwipeThreshold = static_cast<float>(GetTree().ScreenWidth()) * kSwipeShareOfWidth;
}

void TestFireForm::TakeOpenArgs(const framework::UserData& userData) {
  // Cleared first, so arguments that are absent or of another type leave null here and not the
  // values of the previous opening.
  m_MenuPhase = nullptr;
  m_Loadout = nullptr;
  if (const auto* args = std::any_cast<std::vector<std::any>>(&userData)) {
    if (!args->empty()) {
      if (auto* const* phase = std::any_cast<core::ports::IMenuPhase*>(&(*args)[0])) {
        m_MenuPhase = *phase;
      }
    }
    if (args->size() > 1) {
      if (auto* const* loadout = std::any_cast<data::GunLoadout*>(&(*args)[1])) {
        m_Loadout = *loadout;
      }
    }
  }
  if (m_Loadout == nullptr) {
    core::GameLog::Error("TestFireForm: opened without its arguments [menu phase, gun loadout]");
  }
}

void TestFireForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  // Made before anything else, because After takes a watch on this token for each timer it starts.
  m_Opening = std::make_unique<framework::LifeToken>();
  TakeOpenArgs(userData);
  // Without a loadout the id is -1, which makes GetGunModel return null and the model steps below
  // drop out.
  m_GunId = m_Loadout != nullptr ? m_Loadout->GetGunId() : -1;
  m_Shop = m_Loadout != nullptr ? m_Loadout->GetShopRow() : nullptr;
  // No shop row means zero rounds: the strip has no icons in use, and Reload refuses because it
  // needs the row.
  m_FireBulletCount = m_Shop != nullptr ? m_Shop->FireBulletCount() : 0;
  try {
    // The torch switch is made once and kept for later openings. It is an extra: a failure is
    // logged and the screen opens without it.
    if (m_Torch == nullptr && core::GameManager::Timer() != nullptr) {
      m_Torch = std::make_unique<guns::TimedNativeSwitch>(*core::GameManager::Timer(), RewardScreenServices::Phone());
    }
    if (m_Torch != nullptr) {
      m_Torch->Start();
    }
  } catch (const std::exception& error) {
    core::GameLog::Error("TestFireForm: the torch could not start: {}", error.what());
  }
  // Rounds beyond the icon limit are counted in the label but get no icon of their own.
  m_Capacity = std::min(kIconCapacityLimit, m_FireBulletCount);
  HideBoltGuide();
  ResetTouchMarker();

  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  if (showcase != nullptr && m_GunId >= 0) {
    showcase->ShowFireFormGun(m_GunId);
  }
  guns::GunModelEntity* model = GetGunModel();
  if (model != nullptr) {
    // glm::quat takes w first, so this is the identity rotation; a turn left from before is
    // undone.
    model->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (GunAnimator() != nullptr) {
      const int boltType = m_Shop != nullptr ? m_Shop->PullBoltType() : 0;
      const int remagazineType = m_Shop != nullptr ? m_Shop->RemagazineType() : 0;
      // Clip names are built from the gun's types: with the default formats, bolt type 2 plays
      // "PullBolt2_A" to open and "PullBolt2_B" to close. fmt::runtime is needed because the
      // format is read from the fields and not known at compile time.
      m_BoltOpenSeconds = ClipLength(fmt::format(fmt::runtime(Fields().Text("boltClipFormatA", "PullBolt{0}_A")), boltType), 0.0f);
      m_BoltCloseSeconds = ClipLength(fmt::format(fmt::runtime(Fields().Text("boltClipFormatB", "PullBolt{0}_B")), boltType), 0.0f);
      m_RemagazineSeconds = ClipLength(Fields().Text("remagazineClipPrefix", "Remagazine") + std::to_string(remagazineType), 0.0f);
      m_ShotSeconds = ClipLength(kFireClip, 0.0f);
    } else {
      // A model without an animator of its own: the built-in cycle times.
      m_BoltOpenSeconds = kDefaultBoltOpenSeconds;
      m_BoltCloseSeconds = kDefaultBoltCloseSeconds;
      m_RemagazineSeconds = kDefaultRemagazineSeconds;
      m_ShotSeconds = kDefaultShotSeconds;
    }
  }
  // Counts as a full shot ago, so the first tap is not held back by IsBusy. It must follow the
  // clip lengths above.
  m_SinceShot = m_ShotSeconds;
  engine::Transform* gunParent = nullptr;
  if (const guns::GunShowcaseCameraEntity* rig = showcase != nullptr ? showcase->GetShowcaseCamera() : nullptr) {
    gunParent = rig->GetGunParent(UIFormId::UITestFireForm);
  }
  SetActive(Field("m_TapGuide"), true);
  SetActive(Field("m_ReloadHint"), false);
  if (gunParent != nullptr && core::GameManager::Tween() != nullptr) {
    core::GameManager::Tween()->KillAll(gunParent);
  }
  m_Facing = 1;
  m_TiltLatch = false;
  // Places the controls afresh even if nothing is mirrored, so a form last closed in the mirrored
  // layout starts in the normal one.
  SetMirrored(false);
  // Comes before the strip is built: a reload cut short by closing may have left the strip slid
  // aside and m_Reloading set, which would block input.
  StopRefill();
  BuildAmmoStrip();
  if (m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().CloseForm(UIFormId::UITopCoinForm);
  }
  // A coin bar some other screen opened, past the navigator, goes too: nothing is paid here.
  if (core::UIHelper::HasForm(core::GameManager::UI(), UIFormId::UITopCoinForm)) {
    core::UIHelper::CloseForm(core::GameManager::UI(), UIFormId::UITopCoinForm);
  }
  if (engine::input::Gyroscope* gyroscope = core::GameManager::Gyroscope()) {
    gyroscope->SetEnabled(true);
    gyroscope->SetUpdateIntervalSeconds(0.1f);
  }
  CancelCycleTimers();
  // False here, so the first bolt pull on a fresh magazine throws out a live round.
  m_ChamberedByReload = false;
  m_BoltGuideShown = false;
  m_SpentCase = false;
  m_BoltNeeded = false;
  m_BoltCycling = false;
  m_Taps = 0;
  const bool semiAuto = m_Shop != nullptr && m_Shop->IsSemiAutoBolt();
  SetText(Field("m_FireModeLabel"),
          semiAuto ? Localized(core::TextId::SemiAutomatic, "Semi-automatic") : Localized(core::TextId::BoltAction, "Bolt action"));
  if (auto* image = Get<engine::ui::Image>(Field("m_FireModeImage"))) {
    image->SetSprite(Fields().Text(semiAuto ? "m_AutoModeSprite" : "m_BoltModeSprite"));
  }
  if (model != nullptr) {
    model->RefreshInteractiveParts();
  }
  m_ReloadCounts.clear();
  m_BoltPulls = m_Shots = m_GuideShows = m_Flips = 0;
  m_OpenMilliseconds = core::GameUtility::GetTimestampMilliseconds();
}

void TestFireForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::AuthoredForm::OnClose(isShutdown, userData);
  // On shutdown the navigator is left alone; otherwise it has to drop its note of this form.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(UIFormId::UITestFireForm);
  }
  if (guns::GunModelEntity* model = GetGunModel()) {
    model->DestroyShellCases();
    model->DestroyEjectedRounds();
    if (engine::input::Gyroscope* gyroscope = core::GameManager::Gyroscope()) {
      gyroscope->SetEnabled(false);
    }
    CancelCycleTimers();
    m_ChamberedByReload = m_BoltGuideShown = m_SpentCase = m_BoltNeeded = m_BoltCycling = false;
    CancelTimer(m_RefillTimer);
    CancelTimer(m_RemagazineTimer);
  }
  m_MenuPhase = nullptr;
  // Swapping the token ends this opening. The round-load callback in Reload asks a watch on the
  // old token before it closes the bolt.
  m_Opening = std::make_unique<framework::LifeToken>();
  try {
    if (m_Torch != nullptr && !isShutdown) {
      m_Torch->Stop();
    }
  } catch (const std::exception& error) {
    core::GameLog::Error("TestFireForm: the torch could not stop: {}", error.what());
  }
}

guns::GunModelEntity* TestFireForm::GetGunModel() const {
  const guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  // Looked up on each use rather than stored, so callers must expect null.
  return showcase != nullptr && m_GunId >= 0 ? showcase->GetGunModel(m_GunId) : nullptr;
}

engine::Animator* TestFireForm::GunAnimator() const {
  guns::GunModelEntity* model = GetGunModel();
  engine::GameObject* object = model != nullptr ? model->m_GunAnimator.Get() : nullptr;
  return object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
}

float TestFireForm::ClipLength(const std::string& clipName, float fallback) const {
  const engine::Animator* animator = GunAnimator();
  return animator != nullptr ? animator->GetClipLength(clipName) : fallback;
}

void TestFireForm::SetAnimatorInt(const char* name, int value) const {
  // An animator without this parameter is skipped, since gun models need not share the same set.
  if (engine::Animator* animator = GunAnimator(); animator != nullptr && animator->HasParameter(name)) {
    animator->SetInteger(name, value);
  }
}

void TestFireForm::SetAnimatorBool(const char* name, bool value) const {
  if (engine::Animator* animator = GunAnimator(); animator != nullptr && animator->HasParameter(name)) {
    animator->SetBool(name, value);
  }
}

void TestFireForm::CancelTimer(std::shared_ptr<core::GameTimer>& timer) {
  core::GameUtility::CancelTimer(timer);
  timer.reset();
}

void TestFireForm::CancelCycleTimers() {
  // Only the timers of shots and bolt pulls. The refill and magazine timers belong to reloading
  // and are cancelled separately.
  for (auto* timer : {&m_AfterBoltTimer, &m_BoltSoundTimer, &m_CycleEndTimer, &m_BoltOpenTimer, &m_BoltCloseTimer}) {
    CancelTimer(*timer);
  }
}

std::shared_ptr<core::GameTimer> TestFireForm::After(float seconds, std::function<void()> action, bool looped) {
  core::GameTimerComponent* timers = core::GameManager::Timer();
  // Without a timer component a one-shot action runs at once, inside this call, so callers must
  // set their flags before calling. A looped action is not run.
  if (timers == nullptr) {
    if (!looped) {
      action();
    }
    return nullptr;
  }
  // The watch ties the timer to the current opening.
  return timers->AddTimer(seconds, std::move(action), nullptr, looped, false, m_Opening->Watch());
}

glm::vec3 TestFireForm::TouchAreaCenter() const { return WorldCenter(Field("m_TouchEvents")); }

// ---- Guides ----

void TestFireForm::HideBoltGuide() {
  if (engine::ui::Widget* arrow = FieldWidget("m_BoltGuideArrow")) {
    arrow->SetActive(false);
    arrow->Rect().SetLocalRotationDegrees(0.0f);
    if (auto* image = arrow->GetComponent<engine::ui::Image>()) {
      // Killed before the alpha is set, or a fade still running would overwrite it on its next
      // step.
      tw::KillGraphicTweens(*image);
      glm::vec4 color = image->GetColor();
      color.a = 1.0f;
      image->SetColor(color);
    }
  }
  if (engine::ui::Widget* hand = FieldWidget("m_BoltGuideHand")) {
    hand->SetActive(false);
    tw::KillTransformTweens(*hand);
    glm::vec3 position = hand->Rect().GetLocalPosition();
    // Back at the top, where the next showing of the downward stroke begins.
    position.y = kHandTopY;
    hand->Rect().SetLocalPosition(position);
  }
}

void TestFireForm::ResetTouchMarker() {
  engine::ui::Widget* marker = FieldWidget("m_TouchMarker");
  if (marker == nullptr) {
    return;
  }
  marker->SetActive(false);
  tw::KillTransformTweens(*marker);
  marker->Rect().SetLocalScale(glm::vec3(0.0f));
  if (auto* image = Get<engine::ui::Image>(Field("m_TouchMarkerImage"))) {
    tw::KillGraphicTweens(*image);
    glm::vec4 color = image->GetColor();
    color.a = 1.0f;
    image->SetColor(color);
  }
}

void TestFireForm::ShowArrowAt(glm::vec2 point, float rotationDegrees) {
  engine::ui::Widget* arrow = FieldWidget("m_BoltGuideArrow");
  if (arrow == nullptr) {
    return;
  }
  arrow->Rect().SetWorldPosition({point, 0.0f});
  auto* image = arrow->GetComponent<engine::ui::Image>();
  // Fades in only when it was hidden. A drag reports many positions, and restarting the fade on
  // each would keep the arrow near transparent.
  if (!arrow->IsActiveSelf()) {
    if (image != nullptr) {
      glm::vec4 color = image->GetColor();
      color.a = 0.0f;
      image->SetColor(color);
    }
    arrow->SetActive(true);
    if (image != nullptr) {
      tw::FadeAlpha(*image, 1.0f, kArrowFadeSeconds);
    }
  }
  arrow->Rect().SetLocalRotationDegrees(rotationDegrees);
}

void TestFireForm::ShowBoltGuide() {
  // One showing at a time; PlayBoltAnimation clears the flag once the bolt is pulled.
  if (m_BoltGuideShown) {
    return;
  }
  m_BoltGuideShown = true;
  ++m_GuideShows;
  engine::ui::Widget* hand = FieldWidget("m_BoltGuideHand");
  engine::ui::Widget* arrow = FieldWidget("m_BoltGuideArrow");
  if (hand != nullptr) {
    tw::KillTransformTweens(*hand);
    glm::vec3 position = hand->Rect().GetLocalPosition();
    position.y = kHandTopY;
    hand->Rect().SetLocalPosition(position);
    hand->SetActive(true);
    // The hand strokes from 100 down to -180 in one second, jumps back up and repeats until
    // HideBoltGuide kills the tween.
    tw::MoveLocalY(*hand, kHandBottomY, kHandSeconds).SetLoops(-1, framework::LoopType::Restart);
  }
  if (arrow != nullptr) {
    arrow->SetActive(true);
    arrow->Rect().SetLocalRotationDegrees(0.0f);
    arrow->Rect().SetLocalScale(glm::vec3(1.0f));
    if (auto* image = arrow->GetComponent<engine::ui::Image>()) {
      glm::vec4 color = image->GetColor();
      color.a = 1.0f;
      image->SetColor(color);
    }
  }
}

// ---- The strip ----

void TestFireForm::StopRefill() {
  // Ends a reload as well as cleaning up after one: RefillStep calls it when the last round is in,
  // and clearing m_Reloading is what allows firing again.
  m_StripTween.Kill();
  if (engine::ui::Widget* strip = FieldWidget("m_AmmoStrip")) {
    tw::KillTransformTweens(*strip);
    strip->Rect().SetLocalPosition(glm::vec3(0.0f));
    strip->Rect().SetLocalScale(glm::vec3(1.0f));
  }
  CancelTimer(m_RefillTimer);
  m_MagazineEmpty = false;
  m_Reloading = false;
}

void TestFireForm::BuildAmmoStrip() {
  m_Cartridges = m_FireBulletCount;
  engine::ui::Widget* strip = FieldWidget("m_AmmoStrip");
  engine::ui::Widget* iconTemplate = FieldWidget("m_AmmoIconTemplate");
  // For a capacity of 5 this is -3.5 spacings: icon 0 sits there and icon 4 at +0.5 spacing.
  const float top = kIconSpacing * static_cast<float>(m_Capacity + 2) * -0.5f;
  if (strip != nullptr && iconTemplate != nullptr) {
    // Icons of earlier openings are reused and only the shortfall is cloned.
    while (static_cast<int>(m_Icons.size()) < m_Capacity) {
      engine::ui::Widget& copy = GetTree().Clone(*iconTemplate, strip);
      copy.SetName("AmmoIcon" + std::to_string(m_Icons.size()));
      m_Icons.emplace_back();
      m_Icons.back().Attach(&copy);
    }
  }
  for (std::size_t i = 0; i < m_Icons.size(); ++i) {
    engine::ui::Widget* icon = m_Icons[i].Icon();
    if (icon == nullptr) {
      continue;
    }
    // Going from a capacity of 5 to 3 leaves icons 3 and 4 in the list but hidden.
    const bool used = static_cast<int>(i) < m_Capacity;
    icon->SetActive(used);
    if (used) {
      icon->Rect().SetLocalPosition({0.0f, top + kIconSpacing * static_cast<float>(i), 0.0f});
      m_Icons[i].SetState(true, false);
    }
  }
  if (engine::ui::Widget* label = FieldWidget("m_AmmoCountLabel"); label != nullptr && label->Parent() != nullptr) {
    // The label's parent is set above the last icon of a full strip: 5 rounds use place 4. The
    // clamp keeps zero rounds at place 0 and a large magazine at the last possible icon. Later
    // shots change the number but not this position.
    const int index = std::clamp(m_Cartridges - 1, 0, kIconCapacityLimit - 1);
    glm::vec3 position = label->Parent()->Rect().GetLocalPosition();
    position.y = top + kIconSpacing * static_cast<float>(index) + kCountLabelOffset;
    label->Parent()->Rect().SetLocalPosition(position);
  }
  ShowCount();
}

void TestFireForm::ShowCount() {
  SetText(Field("m_AmmoCountLabel"),
          core::GameUtility::FormatText(Localized(core::TextId::Mul, "x{0}"), {std::to_string(m_Cartridges)}));
}

std::string TestFireForm::AmmoCountText() const {
  auto* text = Get<engine::ui::Text>(Field("m_AmmoCountLabel"));
  return text != nullptr ? text->GetText() : std::string();
}

void TestFireForm::DrawStrip(bool shellAtTop) {
  // Cartridges fill the strip from the bottom: icon (capacity - 1 - i) holds the i-th.
  for (int i = 0; i < m_Capacity && i < static_cast<int>(m_Icons.size()); ++i) {
    // With capacity 5 and 3 rounds left, icons 4, 3 and 2 hold cartridges. Icon 1 shows the spent
    // case if shellAtTop is set, and icon 0 is empty.
    m_Icons[static_cast<std::size_t>(m_Capacity - 1 - i)].SetState(i < m_Cartridges, shellAtTop && i == m_Cartridges);
  }
}

std::string TestFireForm::StripPicture() const {
  std::string picture;
  for (int i = 0; i < m_Capacity && i < static_cast<int>(m_Icons.size()); ++i) {
    const AmmoIconItem& icon = m_Icons[static_cast<std::size_t>(i)];
    // Icon 0 comes first, so that same strip reads ".xooo".
    picture += icon.HasCartridge() ? 'o' : (icon.HasShell() ? 'x' : '.');
  }
  return picture;
}

// Takes one round off the count and redraws. With leaveShell the case stays in the chamber:
// m_SpentCase then makes the next bolt pull throw out a case and not a live round, and clearing
// m_ChamberedByReload makes that pull eject at all.
void TestFireForm::SpendCartridge(bool leaveShell) {
  --m_Cartridges;
  ShowCount();
  if (m_Cartridges <= 0) {
    SetActive(Field("m_TapGuide"), false);
    m_MagazineEmpty = true;
  }
  DrawStrip(leaveShell);
  if (leaveShell) {
    m_SpentCase = true;
    m_ChamberedByReload = false;
  }
}

// ---- Per frame ----

void TestFireForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  core::AuthoredForm::OnUpdate(elapsedSeconds, realElapsedSeconds);
  m_SinceShot += elapsedSeconds;
  // Fire raises the flag and it is lowered here once the shot clip has run its length, so the
  // animator does not fire again.
  if (m_SinceShot >= m_ShotSeconds) {
    if (engine::Animator* animator = GunAnimator(); animator != nullptr && animator->HasParameter(kFireFlag) &&
                                                   animator->GetBool(kFireFlag)) {
      animator->SetBool(kFireFlag, false);
    }
    // Waits for the last shot to finish, so the reload hint does not appear in the middle of it.
    if (m_Cartridges <= 0 && m_MagazineEmpty) {
      SetActive(Field("m_ReloadHint"), true);
    }
  }
  UpdateTilt();
}

void TestFireForm::UpdateTilt() {
  const engine::input::Gyroscope* gyroscope = core::GameManager::Gyroscope();
  if (gyroscope == nullptr || !gyroscope->IsEnabled()) {
    return;
  }
  const glm::vec3 g = gyroscope->GetGravity();
  const engine::input::DeviceOrientation o = gyroscope->GetOrientation();
  // The device must lie on its side: x beyond 0.9 g with y within 0.2 g. Gravity (0.97, 0.05)
  // passes, (0.8, 0.5) does not. The facing test then lets one turn flip the screen once.
  if (g.y > -kLevelY && g.y < kLevelY && std::abs(g.x) > kSideX) {
    if (m_Facing == 1 && o == engine::input::DeviceOrientation::LandscapeRight) {
      SetMirrored(true);
      ++m_Flips;
    } else if (m_Facing == -1 && o == engine::input::DeviceOrientation::LandscapeLeft) {
      SetMirrored(false);
      ++m_Flips;
    }
  }
  // Reloading by tilt is only for guns whose magazine is changed by touch.
  if (m_Shop == nullptr || !m_Shop->IsTouchMagazine()) {
    return;
  }
  if (m_TiltLatch) {
    // After a reload at -0.95, wavering to -0.85 and back to -0.92 does nothing. Rising to -0.2
    // releases the latch, and the next drop to -0.9 reloads.
    if (g.y > kTiltReleaseY) {
      m_TiltLatch = false;
    }
  } else if (g.y <= kTiltReloadY) {
    Reload(ReloadTrigger::Tilt);
    m_TiltLatch = true;
  }
}

void TestFireForm::SetMirrored(bool mirrored) {
  const float s = mirrored ? 180.0f : 0.0f;
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  const guns::GunShowcaseCameraEntity* rig = showcase != nullptr ? showcase->GetShowcaseCamera() : nullptr;
  if (engine::Transform* gunParent = rig != nullptr ? rig->GetGunParent(UIFormId::UITestFireForm) : nullptr) {
    const glm::quat turn = glm::angleAxis(glm::radians(s), glm::vec3(0.0f, 0.0f, 1.0f));
    if (framework::TweenManager* tweens = core::GameManager::Tween()) {
      // A turn still running toward the other side would compete with the new one.
      tweens->KillAll(gunParent);
      guns::TransformTweens::RotateLocal(*tweens, *gunParent, turn, kFlipSeconds);
    } else {
      // Without a tween manager the gun takes the final rotation at once.
      gunParent->SetLocalRotation(turn);
    }
  }
  if (showcase != nullptr) {
    showcase->FlipFireFormBackground(!mirrored);
  }
  const auto place = [](engine::ui::Widget* widget, glm::vec2 anchor, float x) {
    if (widget == nullptr) {
      return;
    }
    // Both anchors are set to the same point, and x is the offset from it. Only x is replaced; the
    // widget keeps its own y.
    widget->Rect().SetAnchors(anchor, anchor);
    glm::vec2 position = widget->Rect().GetAnchoredPosition();
    position.x = x;
    widget->Rect().SetAnchoredPosition(position);
  };
  // Mirrors the anchors: the close button moves from the left edge (anchor 0, x 50) to the right
  // one (anchor 1, x -50), while widgets using 1 - m go from right to left.
  const float m = mirrored ? 1.0f : 0.0f;
  if (engine::ui::Widget* close = FieldWidget("m_CloseRect")) {
    place(close, {m, 1.0f}, mirrored ? -50.0f : 50.0f);
    glm::vec3 scale = close->Rect().GetLocalScale();
    scale.x = mirrored ? -1.0f : 1.0f;
    close->Rect().SetLocalScale(scale);
  }
  place(FieldWidget("m_SettingRect"), {1.0f - m, 0.0f}, mirrored ? 60.0f : -60.0f);
  if (engine::ui::Widget* fireMode = FieldWidget("m_FireModeRect")) {
    place(fireMode, {1.0f - m, 1.0f}, mirrored ? 77.0f : -77.0f);
    fireMode->Rect().SetLocalRotationDegrees(s);
  }
  if (engine::ui::Widget* ammo = FieldWidget("m_AmmoRect")) {
    place(ammo, {m, 0.5f}, mirrored ? -79.0f : 79.0f);
    ammo->Rect().SetLocalRotationDegrees(s);
  }
  if (engine::ui::Widget* guide = FieldWidget("m_BoltGuide")) {
    // A half turn about the vertical axis: the guide is mirrored left to right.
    glm::vec3 scale = guide->Rect().GetLocalScale();
    // Built from the absolute value, so repeated calls with the same side do not flip it back.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    guide->Rect().SetLocalScale(scale);
    glm::vec3 position = guide->Rect().GetLocalPosition();
    position.x = mirrored ? -200.0f : 200.0f;
    guide->Rect().SetLocalPosition(position);
  }
  // GestureOf reads this sign to tell which sideways direction reloads, and ejected cases and
  // rounds are given it too.
  m_Facing = mirrored ? -1 : 1;
}

// ---- Input ----

bool TestFireForm::IsBusy() const { return m_Reloading || m_BoltCycling || m_SinceShot < m_ShotSeconds; }


void TestFireForm::OnPointerDown(const engine::ui::PointerEventData& data) {
  // OnDrag and OnPointerUp both measure from this point.
  m_PressPosition = data.position;
  if (engine::ui::Widget* marker = FieldWidget("m_TouchMarker")) {
    // Resetting stops the last press's tweens and returns scale to 0 and alpha to 1, which are the
    // starting values for the two loops below.
    ResetTouchMarker();
    marker->Rect().SetWorldPosition({data.position, 0.0f});
    marker->SetActive(true);
    tw::ScaleTo(*marker, kMarkerScale, kMarkerSeconds).SetLoops(-1, framework::LoopType::Restart);
    if (auto* image = Get<engine::ui::Image>(Field("m_TouchMarkerImage"))) {
      tw::FadeAlpha(*image, kMarkerAlpha, kMarkerSeconds).SetLoops(-1, framework::LoopType::Restart);
    }
  }
  SetActive(Field("m_TapGuide"), false);
  if (auto* arrow = Get<engine::ui::Image>(Field("m_BoltGuideArrow"))) {
    tw::KillGraphicTweens(*arrow);
  }
}

void TestFireForm::OnBeginDrag() { ResetTouchMarker(); }

void TestFireForm::OnEndDrag() {
  // The guide stays counted as shown; only its hand and arrow go.
  const bool shown = m_BoltGuideShown;
  HideBoltGuide();
  m_BoltGuideShown = shown;
}

void TestFireForm::OnDrag(const engine::ui::PointerEventData& data) {
  // PullBolt sets m_BoltCycling, so further drag events of the same swipe stop here and the bolt
  // is pulled once.
  if (IsBusy()) {
    return;
  }
  const Gesture gesture = GestureOf(data.position - m_PressPosition, m_SwipeThreshold, m_Facing);
  if (gesture == Gesture::BoltSwipe) {
    ShowArrowAt(m_PressPosition, 0.0f);
    PullBolt();
  } else if (gesture == Gesture::ReloadSwipe) {
    // Only the arrow is shown during the drag; the reload waits for the release, so the player can
    // still move back.
    ShowArrowAt(m_PressPosition, -90.0f);
  }
}

void TestFireForm::OnPointerUp(const engine::ui::PointerEventData& data) {
  if (engine::ui::Widget* marker = FieldWidget("m_TouchMarker"); marker != nullptr && marker->IsActiveSelf()) {
    tw::KillTransformTweens(*marker);
    // The rest of the growth at two scale units per second: released at scale 0.5, the marker
    // takes (1.5 - 0.5) * 0.5 = 0.5 s to reach 1.5, and the fade lasts as long.
    const float seconds = (kMarkerScale - marker->Rect().GetLocalScale().x) * 0.5f;
    tw::ScaleTo(*marker, kMarkerScale, seconds).OnComplete([this] { ResetTouchMarker(); });
    if (auto* image = Get<engine::ui::Image>(Field("m_TouchMarkerImage"))) {
      tw::KillGraphicTweens(*image);
      tw::FadeAlpha(*image, 0.0f, seconds);
    }
  }
  if (auto* arrow = Get<engine::ui::Image>(Field("m_BoltGuideArrow"))) {
    tw::KillGraphicTweens(*arrow);
  }
  if (IsBusy()) {
    return;
  }
  // A bolt swipe has pulled the bolt during the drag already.
  const Gesture gesture = GestureOf(data.position - m_PressPosition, m_SwipeThreshold, m_Facing);
  if (gesture == Gesture::ReloadSwipe) {
    Reload(ReloadTrigger::Swipe);
  } else if (gesture == Gesture::Tap) {
    TryFire();
  }
}

// ---- Firing ----

void TestFireForm::TryFire() {
  // Sorted out before the bolt check, so taps during a shot, a reload or on an empty magazine do
  // not count toward the bolt guide.
  if (m_SinceShot < m_ShotSeconds || m_Reloading || m_MagazineEmpty) {
    return;
  }
  if (m_BoltNeeded) {
    // Tapping on while the bolt has to be pulled suggests the player does not know the gesture, so
    // after kTapsForBoltGuide such taps the guide comes up and the count starts over.
    if (++m_Taps >= kTapsForBoltGuide) {
      m_Taps = 0;
      ShowBoltGuide();
    }
    return;
  }
  if (m_BoltCycling) {
    return;
  }
  guns::GunModelEntity* model = GetGunModel();
  if (m_Shop != nullptr && m_Shop->IsSemiAutoBolt()) {
    Fire();
    // A semi-automatic gun throws its case out at once, so no shell is left in the strip and no
    // bolt pull is needed.
    SpendCartridge(false);
    if (model != nullptr) {
      model->EjectShellCase(static_cast<float>(m_Facing));
    }
    m_BoltNeeded = false;
  } else {
    Fire();
    // With a bolt action the case stays in the chamber, drawn as a shell, and m_BoltNeeded blocks
    // the next shot until PullBolt.
    SpendCartridge(true);
    m_BoltNeeded = true;
  }
}

void TestFireForm::Fire() {
  if (guns::GunModelEntity* model = GetGunModel()) {
    model->PlayShotEffects();
  }
  SetAnimatorBool(kFireFlag, true);
  level::HapticsPlayer::PlayMedium();
  // A torch that cannot light is logged and must not stop the shot.
  try {
    if (m_Torch != nullptr) {
      m_Torch->SwitchOnFor(kTorchSeconds);
    }
  } catch (const std::exception& error) {
    core::GameLog::Error("TestFireForm: the torch could not light: {}", error.what());
  }
  // Starts the shot's own blocking time: IsBusy holds until OnUpdate has added up m_ShotSeconds.
  m_SinceShot = 0.0f;
  ++m_Shots;
}

void TestFireForm::PullBolt() {
  m_BoltNeeded = false;
  // Set before the animation schedules its end, since After may run that end at once and the flag
  // would then stay set.
  m_BoltCycling = true;
  PlayBoltAnimation();
  m_Taps = 0;
  // The first pull after a reload only moves the bolt: nothing is ejected and the pull is not
  // counted. A shot that leaves its case in the chamber clears the flag earlier.
  if (m_ChamberedByReload) {
    m_ChamberedByReload = false;
    return;
  }
  CancelTimer(m_AfterBoltTimer);
  // The ejection falls partway through the opening, at a share of the bolt's opening clip.
  m_AfterBoltTimer = After(m_BoltOpenSeconds * kEjectShareOfBolt, [this] { EjectAfterBolt(); });
  ++m_BoltPulls;
}

void TestFireForm::PlayBoltAnimation() {
  core::SoundHelper::PlaySoundWithPitch(Sound(), core::SoundId::cock_01, kBoltPitch);
  SetAnimatorInt(kBoltState, m_Shop != nullptr ? m_Shop->PullBoltType() : 0);
  if (m_BoltGuideShown) {
    m_BoltGuideShown = false;
    HideBoltGuide();
  }
  CancelTimer(m_BoltSoundTimer);
  CancelTimer(m_CycleEndTimer);
  // With an opening of 0.5 s and a closing of 0.4 s, the closing starts at 0.5 s plus the delay,
  // and m_BoltCycling is released 0.4 s after that.
  m_BoltSoundTimer = After(m_BoltOpenSeconds + kBoltSoundDelay, [this] {
    core::SoundHelper::PlaySoundWithPitch(Sound(), core::SoundId::cock_02, kBoltPitch);
    SetAnimatorBool(kBoltClosingFlag, true);
    SetAnimatorInt(kBoltState, -1);
  });
  m_CycleEndTimer = After(m_BoltOpenSeconds + kBoltSoundDelay + m_BoltCloseSeconds, [this] {
    m_BoltCycling = false;
    SetAnimatorBool(kBoltClosingFlag, false);
  });
}

void TestFireForm::EjectAfterBolt() {
  guns::GunModelEntity* model = GetGunModel();
  // What leaves the gun depends on the chamber: a spent case if the last shot left one, otherwise
  // a live round, which costs a cartridge.
  if (!m_SpentCase) {
    // A dry pull (nothing in the magazine or the chamber) ejects nothing.
    if (m_Cartridges <= 0) {
      return;
    }
    SpendCartridge(false);
    if (model != nullptr) {
      model->EjectRound(static_cast<float>(m_Facing));
    }
    return;
  }
  if (model != nullptr) {
    model->EjectShellCase(static_cast<float>(m_Facing));
  }
  // The place where DrawStrip put the shell: capacity 5 with 3 rounds left gives icon 1. The count
  // was already lowered by the shot, so only the picture changes. The index is negative while more
  // rounds remain than there are icons to empty.
  const int index = m_Capacity - 1 - m_Cartridges;
  if (index >= 0 && index < static_cast<int>(m_Icons.size())) {
    m_Icons[static_cast<std::size_t>(index)].SetState(false, false);
  }
  m_SpentCase = false;
}

// ---- Reloading ----

int TestFireForm::GetReloads(ReloadTrigger trigger) const {
  const auto found = m_ReloadCounts.find(trigger);
  return found != m_ReloadCounts.end() ? found->second : 0;
}

void TestFireForm::Reload(ReloadTrigger trigger) {
  // A full strip, a reload under way or no shop row refuses the request, whichever trigger sent
  // it.
  if (m_Cartridges >= m_Capacity || m_Reloading || m_Shop == nullptr) {
    return;
  }
  if (m_Shop->IsTouchMagazine()) {
    SetAnimatorInt(kRemagazineState, m_Shop->RemagazineType());
    CancelTimer(m_RemagazineTimer);
    // The state goes back to -1 when the clip has played. Zero would not do, as it is used as a
    // type when no shop row is there.
    m_RemagazineTimer = After(m_RemagazineSeconds, [this] { SetAnimatorInt(kRemagazineState, -1); });
  } else {
    core::SoundHelper::PlaySoundWithPitch(Sound(), core::SoundId::cock_01, 1.0f);
    SetAnimatorInt(kBoltState, m_Shop->PullBoltType());
    CancelTimer(m_BoltOpenTimer);
    // The bolt opens, the rounds are loaded, and only then does it close; without a model the
    // loading step is left out.
    m_BoltOpenTimer = After(m_BoltOpenSeconds, [this] {
      const auto closeBolt = [this] {
        core::SoundHelper::PlaySoundWithPitch(Sound(), core::SoundId::cock_02, 1.0f);
        SetAnimatorBool(kBoltClosingFlag, true);
        SetAnimatorInt(kBoltState, -1);
        CancelTimer(m_BoltCloseTimer);
        m_BoltCloseTimer = After(m_BoltCloseSeconds, [this] {
          m_BoltCycling = false;
          SetAnimatorBool(kBoltClosingFlag, false);
        });
      };
      if (guns::GunModelEntity* model = GetGunModel()) {
        // The load animation belongs to the model and can outlast this opening, so its callback
        // asks the watch before touching the form.
        const framework::AliveCheck opening = m_Opening->Watch();
        model->AnimateRoundsLoad(m_FireBulletCount, kRoundLoadSeconds, [opening, closeBolt] {
          if (opening()) {
            closeBolt();
          }
        });
      } else {
        closeBolt();
      }
    });
  }
  // For these guns the player must still pull the bolt after loading, and that pull ejects
  // nothing. For the others the reload has worked the bolt itself.
  m_BoltNeeded = m_Shop->IsSemiAutoBolt() || m_Shop->IsTouchMagazine();
  m_SpentCase = false;
  // Cleared before the count drops to 0 below, or OnUpdate would bring the reload hint back during
  // the refill. Firing is held off by m_Reloading instead.
  m_MagazineEmpty = false;
  m_Reloading = true;
  m_ChamberedByReload = true;
  SetActive(Field("m_ReloadHint"), false);
  core::SoundHelper::PlaySoundOnEntity(Sound(), core::SoundId::Reload_fire);
  // The strip slides out, is emptied out of sight, slides back and is then filled round by round.
  const auto stripOut = [this] {
    m_Cartridges = 0;
    ShowCount();
    for (const AmmoIconItem& icon : m_Icons) {
      icon.SetState(false, false);
    }
    const auto refill = [this] {
      CancelTimer(m_RefillTimer);
      // Looped: each run adds one round until RefillStep stops the timer.
      m_RefillTimer = After(kRefillSeconds, [this] { RefillStep(); }, true);
    };
    if (engine::ui::Widget* strip = FieldWidget("m_AmmoStrip")) {
      m_StripTween = tw::MoveLocalX(*strip, 0.0f, kStripSlideSeconds);
      m_StripTween.OnComplete(refill);
      // If no tween is running, no completion will come, so the next step is taken directly.
      if (!m_StripTween.IsActive()) {
        refill();
      }
    } else {
      refill();
    }
  };
  if (engine::ui::Widget* strip = FieldWidget("m_AmmoStrip")) {
    m_StripTween = tw::MoveLocalX(*strip, kStripOutX, kStripSlideSeconds);
    m_StripTween.OnComplete(stripOut);
    if (!m_StripTween.IsActive()) {
      stripOut();
    }
  } else {
    stripOut();
  }
  // Refused requests returned earlier, so only reloads that started are counted.
  ++m_ReloadCounts[trigger];
}

void TestFireForm::RefillStep() {
  // With 5 rounds, five runs fill the magazine and the sixth ends the reload, so firing stays
  // blocked for one more interval.
  if (m_Cartridges >= m_FireBulletCount) {
    StopRefill();
    return;
  }
  const int previous = m_Cartridges;
  ++m_Cartridges;
  // Fills from the high index down: with capacity 5 the first round goes to icon 4 and the fifth
  // to icon 0. Rounds beyond the icon limit are clamped to icon 0, which is full by then, so only
  // the count rises.
  const int index = m_Capacity - 1 - std::clamp(previous, 0, kIconCapacityLimit - 1);
  if (index >= 0 && index < static_cast<int>(m_Icons.size())) {
    m_Icons[static_cast<std::size_t>(index)].SetState(true, false);
  }
  ShowCount();
}

// ---- Leaving ----

void TestFireForm::CloseToRefit() {
  core::ports::IMenuPhase* menuPhase = m_MenuPhase;
  if (menuPhase != nullptr) {
    // Brings back the coin bar that OnOpen closed. Both forms are opened before Close, because
    // OnClose clears m_MenuPhase.
    menuPhase->GetNavigator().OpenForm(UIFormId::UITopCoinForm, std::any(menuPhase));
    menuPhase->GetNavigator().OpenFormWithArgs(UIFormId::UIWeaponTuningForm,
                                               {std::any(m_GunId), std::any(menuPhase)});
  }
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase(); showcase != nullptr && m_GunId >= 0) {
    showcase->ShowGunInRefitForm(m_GunId);
  }
  core::SoundHelper::PlayMusic(Sound(), core::MusicId::bgm_shop);
  // The music and the showcase have already gone over to the refit screen at this point, even if
  // the form cannot be closed now.
  if (IsAvailable()) {
    Close();
  }
}

const char* ToString(TestFireForm::ReloadTrigger value) {
  switch (value) {
    case TestFireForm::ReloadTrigger::Button:
      return "Button";
    case TestFireForm::ReloadTrigger::Swipe:
      return "Swipe";
    case TestFireForm::ReloadTrigger::Tilt:
      return "Tilt";
  }
  return "Unknown";
}

}  // namespace sniper::screens
