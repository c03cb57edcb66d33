/*
 * Lists which slots of the game are filled and by what, as rows of slot name, port interface and
 * filler, where an empty filler means unfilled. TakePortCensus walks the static registry, the
 * process-wide setters, the phases, the data modules and the outside ports, and small helpers turn
 * what each slot holds into text. Three kinds of evidence are used: the type of the installed
 * object, whether a function is set, and, settled at compile time, whether a class overrides a
 * port's method. The rows only read the game's state, and the data modules must exist before the
 * census is taken.
 */
#include "app/PortCensus.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "app/BattleHudServices.h"
#include "app/DailyOutside.h"
#include "app/GameHostParts.h"
#include "app/LevelOutside.h"
#include "core/GameManager.h"
#include "core/entity/EntityShowHelper.h"
#include "core/entity/IEntityTypeCatalog.h"
#include "core/screens/ScreenFormBase.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameUtility.h"
#include "data/daily/AddCoinDataModule.h"
#include "data/daily/AirdropDataModule.h"
#include "data/daily/BattleCoinDataModule.h"
#include "data/daily/CareDataModule.h"
#include "data/daily/ClockUpdateTaskDataModule.h"
#include "data/daily/GmDataModule.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/daily/NoticeDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/PopupDataModule.h"
#include "data/daily/RemarkDataModule.h"
#include "data/daily/SignInDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/server/ServerDataModule.h"
#include "guns/DragRotateModel.h"
#include "guns/ports/IPartOutline.h"
#include "guns/ports/IShowcaseLighting.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/ContinuePromptForm.h"
#include "level/bullets/HapticsPlayer.h"
#include "level/camera/KillCamSequence.h"
#include "level/camera/SniperCameraController.h"
#include "level/camera/TargetOutlineEffect.h"
#include "level/lighting/LevelLightingProfile.h"
#include "level/ports/LevelPorts.h"
#include "level/props/ScenePropRegistry.h"
#include "procedures/MenuFormNavigator.h"
#include "procedures/MenuPhase.h"
#include "procedures/PreloadPhase.h"
#include "screens/RewardScreenServices.h"
#include "targets/ports/HumanTargetPorts.h"
#include "targets/ports/ITargetOutlineDresser.h"
#include "targets/ports/TargetPorts.h"

namespace sniper::app {
namespace {

// Turns a compiler's type name into a readable one, for example "N6sniper3app12LevelOutsideE" into
// "sniper::app::LevelOutside".
std::string Demangle(const std::type_info& type) {
  int status = 0;
  // With a null output buffer __cxa_demangle allocates the result with malloc, so it has to be
  // released with free and not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  // The text is copied into the string before the buffer is freed on return. When demangling
  // fails, the raw name is used, so a filled slot still never looks empty.
  return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

// The dynamic type of what a pointer points at; "" for null.
template <typename T>
std::string TypeOf(const T* pointer) {
  // This test has to come first: typeid on a dereferenced null pointer to a polymorphic type
  // throws std::bad_typeid.
  if (pointer == nullptr) {
    return "";
  }
  // A polymorphic object names its real class even through an interface pointer, while other types
  // can only name the static type T. Both branches need T complete, so the header defining a
  // slot's type must be included here; a forward declaration does not compile.
  if constexpr (std::is_polymorphic_v<T>) {
    return Demangle(typeid(*pointer));
  } else {
    return Demangle(typeid(T));
  }
}

// As TypeOf, "" when the object is one of the stand-ins.
template <typename... StandIns, typename T>
std::string RealTypeOf(const T* pointer) {
  if (pointer == nullptr || ((dynamic_cast<const StandIns*>(pointer) != nullptr) || ...)) {
    return "";
  }
  return TypeOf(pointer);
}

// Only tests whether the function object holds a target and never calls it. The target's own type
// would say little for a lambda, so a fixed word is recorded instead.
template <typename F>
std::string FunctionFill(const F& function, const char* what = "function") {
  return function ? what : "";
}

// The class that declares a member function: the implementation when it overrides an outside
// port's default, the port itself when it does not.
template <typename T>
struct DeclaringClass;
// Pulls the class out of a member pointer's type. The primary template has no body, so a member
// that neither specialization matches, such as a noexcept or ref-qualified one, stops the build
// instead of giving a wrong row.
template <typename C, typename R, typename... A>
struct DeclaringClass<R (C::*)(A...)> {
  using Type = C;
};
// Const is part of a member function's type, so const methods such as GetInterstitialMode need
// this second pattern.
template <typename C, typename R, typename... A>
struct DeclaringClass<R (C::*)(A...) const> {
  using Type = C;
};

// Works from types alone, with no object at hand. For a method that Impl merely inherits,
// &Impl::method has the type of a pointer to a member of the base class, and that difference is
// what tells an override from a default.
template <typename Impl, auto Member>
std::string OverrideFill() {
  using Declaring = typename DeclaringClass<decltype(Member)>::Type;
  // The declaring class must be exactly Impl. An override placed in a class between the port and
  // Impl would therefore count as unfilled, although a call would reach it.
  return std::is_same_v<Declaring, Impl> ? Demangle(typeid(Impl)) : "";
}

// The outside of every daily module, named after the first; "" when any keeps the default.
template <typename... Modules>
std::string DailyOutsideFill(const data::DataComponent& modules) {
  // The fold below runs the lambda once per module type, from left to right, and these two locals
  // gather the outcome: the first outside's name, and whether no gap has been seen so far.
  std::string filler;
  bool all = true;
  (
      [&] {
        const Modules* module = modules.TryGetData<Modules>();
        const data::IDailyOutside* outside = module != nullptr ? module->GetOutside() : nullptr;
        // A module that is missing counts as a gap just like one without an outside. One gap among
        // many modules is enough to clear the flag, and nothing sets it again.
        all = all && outside != nullptr;
        // Only the first outside found gives the name, so modules holding outsides of different
        // classes would still show as one.
        if (outside != nullptr && filler.empty()) {
          filler = TypeOf(outside);
        }
      }(),
      ...);
  return all ? filler : "";
}

}  // namespace

// Rows come out in the fixed order of the calls below. The host supplies only its Parts; the
// registry and the process-wide ports are static and are read directly. Call it once the data
// modules have been created, since they are dereferenced further down.
std::vector<PortFill> TakePortCensus(GameHost& host) {
  GameHost::Parts& p = host.Components();
  std::vector<PortFill> census;
  // The strings are taken by value and moved into the row, so the temporaries built by the helpers
  // are not copied again.
  const auto add = [&census](std::string name, std::string port, std::string filler) {
    census.push_back(PortFill{std::move(name), std::move(port), std::move(filler)});
  };
  using core::GameManager;

  // The registry.
  add("GameManager::Base", "", TypeOf(GameManager::Base()));
  add("GameManager::Config", "", TypeOf(GameManager::Config()));
  add("GameManager::DataNode", "", TypeOf(GameManager::DataNode()));
  add("GameManager::DataTable", "", TypeOf(GameManager::DataTable()));
  add("GameManager::Download", "", TypeOf(GameManager::Download()));
  add("GameManager::Entity", "", TypeOf(GameManager::Entity()));
  add("GameManager::Event", "", TypeOf(GameManager::Event()));
  add("GameManager::Fsm", "", TypeOf(GameManager::Fsm()));
  add("GameManager::Localization", "", TypeOf(GameManager::Localization()));
  add("GameManager::ObjectPool", "", TypeOf(GameManager::ObjectPool()));
  add("GameManager::Procedure", "", TypeOf(GameManager::Procedure()));
  add("GameManager::Resource", "", TypeOf(GameManager::Resource()));
  add("GameManager::Scene", "", TypeOf(GameManager::Scene()));
  add("GameManager::Setting", "", TypeOf(GameManager::Setting()));
  add("GameManager::Sound", "", TypeOf(GameManager::Sound()));
  add("GameManager::UI", "", TypeOf(GameManager::UI()));
  add("GameManager::WebRequest", "", TypeOf(GameManager::WebRequest()));
  add("GameManager::StartupScreen", "", TypeOf(GameManager::StartupScreen()));
  add("GameManager::Timer", "", TypeOf(GameManager::Timer()));
  add("GameManager::DataModules", "", TypeOf(GameManager::DataModules()));
  const screens::RewardFlyComponent* rewardFly = GameManager::RewardFly();
  // Being registered is not enough here: a component that is not yet bound gives an empty row.
  add("GameManager::RewardFly", "", rewardFly != nullptr && rewardFly->IsBound() ? TypeOf(rewardFly) : "");
  add("GameManager::GunShowcase", "", TypeOf(GameManager::GunShowcase()));
  const core::ToastTipComponent* toastTip = GameManager::ToastTip();
  // As with the reward fly icons, a registered component counts only once it is loaded.
  add("GameManager::ToastTip", "", toastTip != nullptr && toastTip->IsLoaded() ? TypeOf(toastTip) : "");
  add("GameManager::TargetIndicator", "", TypeOf(GameManager::TargetIndicator()));
  add("GameManager::StartupData", "", TypeOf(GameManager::StartupData()));
  // Where a slot is typed by an interface, the second column names that interface and the third
  // the class behind it.
  add("GameManager::ProgressSaver", "IProgressSaver", TypeOf(GameManager::ProgressSaver()));
  add("GameManager::ResumeAdService", "IResumeAdService", TypeOf(GameManager::ResumeAdService()));
  add("GameManager::FrameTime", "", TypeOf(GameManager::FrameTime()));
  add("GameManager::Random", "", TypeOf(GameManager::Random()));
  add("GameManager::WallClock", "", TypeOf(GameManager::WallClock()));
  add("GameManager::World", "", TypeOf(GameManager::World()));
  add("GameManager::Tween", "", TypeOf(GameManager::Tween()));
  add("GameManager::Dispatcher", "", TypeOf(GameManager::Dispatcher()));
  add("GameManager::Widgets", "", TypeOf(GameManager::Widgets()));
  add("GameManager::Input", "", TypeOf(GameManager::Input()));
  add("GameManager::Gyroscope", "", TypeOf(GameManager::Gyroscope()));
  add("GameManager::Renderer", "", TypeOf(GameManager::Renderer()));

  // Process-wide ports.
  add("GameUtility::SetWallClock", "", TypeOf(core::GameUtility::GetWallClockSource()));
  add("SoundHelper::SetSoundCatalog", "ISoundCatalog", TypeOf(core::SoundHelper::GetSoundCatalog()));
  add("SoundHelper::SetSoundSwitch", "ISoundSwitch", TypeOf(core::SoundHelper::GetSoundSwitch()));
  add("UIHelper::SetFormCatalog", "IUIFormCatalog", TypeOf(core::UIHelper::GetFormCatalog()));
  add("EntityShowHelper::SetEntityTypeCatalog", "IEntityTypeCatalog",
      TypeOf(core::EntityShowHelper::GetEntityTypeCatalog()));
  add("ScreenFormBase::SetVisibilityReporter", "IFormVisibilityReporter",
      TypeOf(core::ScreenFormBase::GetVisibilityReporter()));
  add("TargetPorts::SetIndicator", "ITargetIndicator", TypeOf(targets::ports::TargetPorts::Indicator()));
  add("TargetPorts::SetKillStats", "IKillStatsRecorder", TypeOf(targets::ports::TargetPorts::KillStats()));
  add("TargetPorts::SetOutlineDresser", "ITargetOutlineDresser",
      TypeOf(targets::ports::TargetPorts::OutlineDresser()));
  add("HumanTargetPorts::SetKillTasks", "IKillTaskRecorder",
      TypeOf(targets::ports::HumanTargetPorts::KillTasks()));
  // The slot holds a type and not an object, so it is demangled directly; TypeOf would name the
  // type_info class itself.
  const std::type_info* enemyBullet = targets::ports::HumanTargetPorts::EnemyBulletLogic();
  add("HumanTargetPorts::SetEnemyBulletLogic", "", enemyBullet != nullptr ? Demangle(*enemyBullet) : "");
  add("LevelPorts::SetAnalytics", "ILevelAnalytics", TypeOf(level::ports::LevelPorts::Analytics()));
  add("DragRotateModel::SetInputAxes", "", TypeOf(guns::DragRotateModel::GetInputAxes()));
  // The player can only be asked whether a function is set, so the row records presence and
  // nothing about the function.
  add("HapticsPlayer::SetMediumPlayer", "", level::HapticsPlayer::HasMediumPlayer() ? "function" : "");
  add("BattleHudForm::SetServices", "IBattleHudServices", TypeOf(level::BattleHudForm::InstalledServices()));
  add("ContinuePromptForm::SetServices", "IRewardedVideoService",
      RealTypeOf<core::ports::NoRewardedVideoStandIn>(&level::ContinuePromptForm::Videos()));
  // The same setter takes a second service; the suffix keeps the two rows apart by name.
  add("ContinuePromptForm::SetServices::analytics", "IRewardAnalytics",
      RealTypeOf<core::ports::DebugLogAnalytics>(&level::ContinuePromptForm::Analytics()));
  add("ServerDataModule::SetChannelProvider", "",
      data::ServerDataModule::HasChannelProvider() ? "function" : "");
  add("ServerDataModule::SetNativeSettingsSink", "",
      data::ServerDataModule::HasNativeSettingsSink() ? "function" : "");
  add("GamePrefsDataModule::SetSaveRefusedNotice", "",
      data::GamePrefsDataModule::HasSaveRefusedNotice() ? "function" : "");

  // The reward screens' services.
  using screens::RewardScreenServices;
  add("RewardScreenServices::ads", "IRewardedVideoService",
      RealTypeOf<core::ports::NoRewardedVideoStandIn>(&RewardScreenServices::Ads()));
  add("RewardScreenServices::interstitials", "IInterstitialScheduler",
      RealTypeOf<core::ports::NoInterstitialStandIn>(&RewardScreenServices::Interstitials()));
  add("RewardScreenServices::analytics", "IRewardAnalytics",
      RealTypeOf<core::ports::DebugLogAnalytics>(&RewardScreenServices::Analytics()));
  add("RewardScreenServices::trialOffers", "ITrialGunOffers",
      RealTypeOf<core::ports::TrialGunOffersStandIn>(&RewardScreenServices::TrialOffers()));
  add("RewardScreenServices::gunDisplay", "IResultGunDisplay",
      RealTypeOf<core::ports::ResultGunDisplayStandIn>(&RewardScreenServices::GunDisplay()));
  add("RewardScreenServices::unlockBoxes", "IUnlockBoxScreens",
      RealTypeOf<core::ports::NoUnlockBoxStandIn>(&RewardScreenServices::UnlockBoxes()));
  add("RewardScreenServices::phone", "INativeRuntime",
      RealTypeOf<engine::native::NullNativeRuntime>(&RewardScreenServices::Phone()));

  // The camera rig's and the kill camera's services; the kill camera's empty entries read the
  // level and scene data modules, which is how the game fills them.
  add("SniperCameraController::SetServices", "", "CameraRigServices");
  // This row and the one before it are fixed text, because both setters take a whole struct. What
  // was really filled in is told by the rows for the structs' entries below.
  add("KillCamSequence::SetServices", "", "KillCamServices");
  const level::CameraRigServices& camera = level::SniperCameraController::GetServices();
  add("CameraRigServices::inputAxes", "", TypeOf(camera.inputAxes));
  add("CameraRigServices::targetLookup", "ITargetLookup", TypeOf(camera.targetLookup));
  add("CameraRigServices::turnSmoothing", "", FunctionFill(camera.turnSmoothing));
  // An empty entry is a valid setting here, so the row names what is read instead and is never
  // empty, unlike turnSmoothing above, where empty means unfilled.
  add("CameraRigServices::levelState", "", camera.levelState ? "function" : "the level data module");
  const level::KillCamServices& killCam = level::KillCamSequence::GetServices();
  // Same rule for the kill camera's two entries: an unset function shows its fallback source and
  // not a gap.
  add("KillCamServices::hitBodyAccepted", "", killCam.hitBodyAccepted ? "function" : "the level data module");
  add("KillCamServices::killTimeFarClipPlane", "",
      killCam.killTimeFarClipPlane ? "function" : "the scene data module");

  // The phases.
  if (const auto* preload = p.procedure.GetProcedure<procedures::PreloadPhase>()) {
    // These rows exist only when the procedure is registered. Without it they are absent from the
    // census, not listed with an empty filler.
    const procedures::PreloadPhase::Services& s = preload->GetServices();
    add("PreloadPhase::Services::initAnalytics", "", FunctionFill(s.initAnalytics));
    add("PreloadPhase::Services::setAdsRemoved", "", FunctionFill(s.setAdsRemoved));
    add("PreloadPhase::Services::ensureAdConfig", "", FunctionFill(s.ensureAdConfig));
    add("PreloadPhase::Services::setPlacements", "", FunctionFill(s.setPlacements));
    add("PreloadPhase::Services::initAdPlatform", "", FunctionFill(s.initAdPlatform));
    add("PreloadPhase::Services::checkDailyReset", "", FunctionFill(s.checkDailyReset));
    add("PreloadPhase::Services::checkSignedToday", "", FunctionFill(s.checkSignedToday));
    add("PreloadPhase::Services::setStartupProgress", "", FunctionFill(s.setStartupProgress));
    add("PreloadPhase::Services::initializeGunShowcase", "", FunctionFill(s.initializeGunShowcase));
    add("PreloadPhase::Services::reloadTryGuns", "", FunctionFill(s.reloadTryGuns));
  }
  // Not const, unlike the preload phase above: the cast to a plain IMenuPhase pointer below would
  // not compile from a const object.
  if (auto* menu = p.procedure.GetProcedure<procedures::MenuPhase>()) {
    const procedures::MenuPhase::Services& s = menu->GetServices();
    add("MenuPhase::Services::scheduleNoticeRefresh", "", FunctionFill(s.scheduleNoticeRefresh));
    add("MenuPhase::Services::addLoginTaskProgress", "", FunctionFill(s.addLoginTaskProgress));
    add("MenuPhase::Services::pauseBoxCountdowns", "", FunctionFill(s.pauseBoxCountdowns));
    add("MenuPhase::Services::reportCoinShortage", "", FunctionFill(s.reportCoinShortage));
    add("MenuPhase::Services::reportPlayPressed", "", FunctionFill(s.reportPlayPressed));
    add("MenuPhase::SetGunShowcase", "IGunShowcase",
        RealTypeOf<core::ports::GunShowcaseStandIn>(&menu->GetGunShowcase()));
    add("MenuPhase::SetTrialGunOffers", "ITrialGunOffers",
        RealTypeOf<core::ports::TrialGunOffersStandIn>(&menu->GetTrialGunOffers()));
    add("MenuPhase::GetNavigator", "IMenuNavigator", TypeOf(&menu->GetNavigator()));
    // The cast ties the row to the interface at compile time: it stops building if MenuPhase is no
    // longer related to IMenuPhase.
    add("MenuPhase", "IMenuPhase", TypeOf(static_cast<core::ports::IMenuPhase*>(menu)));
  }
  // The registry row for the indicator tells that the component exists; this one tells whether it
  // has a view to draw for.
  add("TargetIndicatorComponent::SetView", "ITargetMarkerView", TypeOf(p.targetIndicator.GetView()));

  // The data modules' seams.
  const data::DataComponent& modules = *p.dataModules;
  // These are the services the modules themselves hold, which may differ from what the registry
  // rows show, so they are listed separately.
  const data::DataServices& services = modules.Services();
  add("DataServices::event", "", TypeOf(services.event));
  add("DataServices::dataNode", "", TypeOf(services.dataNode));
  add("DataServices::setting", "", TypeOf(services.setting));
  add("DataServices::clock", "", TypeOf(services.clock));
  add("DataServices::dataModules", "", TypeOf(services.dataModules));
  const auto* levels = modules.TryGetData<data::LevelDataModule>();
  // A missing level module leaves its three rows in place with empty fillers, so the gap shows in
  // the census.
  add("LevelDataModule::SetOutside", "ILevelOutside", levels != nullptr ? TypeOf(levels->GetOutside()) : "");
  add("LevelDataModule::SetRunFactory", "ILevelRunFactory",
      levels != nullptr ? TypeOf(levels->GetRunFactory()) : "");
  add("LevelDataModule::SetSceneCatalog", "ILevelSceneCatalog",
      levels != nullptr ? TypeOf(levels->GetSceneCatalog()) : "");
  // One row stands for all the modules in this list. A new daily module has to be added to it by
  // hand, or its missing outside goes unnoticed.
  add("DailyDataModule::SetOutside", "IDailyOutside",
      DailyOutsideFill<data::AddCoinDataModule, data::AirdropDataModule, data::BattleCoinDataModule,
                       data::CareDataModule, data::ClockUpdateTaskDataModule, data::GmDataModule,
                       data::GuidanceDataModule, data::NoticeDataModule, data::OnlineBoxDataModule,
                       data::PopupDataModule, data::RemarkDataModule, data::SignInDataModule,
                       data::TaskDataModule>(modules));
  const auto* targetData = modules.TryGetData<data::TargetDataModule>();
  // Two things have to hold for a name to appear: the module exists and it has been given its
  // random source.
  add("TargetDataModule::SetRandom", "", targetData != nullptr ? TypeOf(targetData->GetRandom()) : "");
  const auto* prefs = modules.TryGetData<data::GamePrefsDataModule>();
  add("GamePrefsDataModule::AttachDailyStats", "", prefs != nullptr ? TypeOf(prefs->DailyStats()) : "");
  // Found on each level layout's scene object, not wired: the level's prop registry is its kind.
  static_assert(std::is_base_of_v<data::ILevelSceneProps, level::ScenePropRegistry>);
  // The assertion above proves at compile time that the class implements the port, and the row
  // simply names that class. It does not show that a given level layout contains such an object.
  add("ILevelSceneProps", "ILevelSceneProps", Demangle(typeid(level::ScenePropRegistry)));
  add("ISceneWatchTower", "ISceneWatchTower", "");
  // The showroom finds these among the components of its rig and of each part's objects.
  static_assert(std::is_base_of_v<guns::ports::IShowcaseLighting, level::LevelLightingProfile>);
  // As with the prop registry, this names the class that can fill the port; whether a rig carries
  // it is not examined.
  add("IShowcaseLighting", "IShowcaseLighting", Demangle(typeid(level::LevelLightingProfile)));
  static_assert(std::is_base_of_v<guns::ports::IPartOutline, level::TargetOutlineEffect>);
  add("IPartOutline", "IPartOutline", Demangle(typeid(level::TargetOutlineEffect)));

  // The outside ports' calls with do-nothing defaults: filled where the game's class overrides.
#define SNIPER_FILLED_BY(port, impl, method) add(#port "::" #method, "", OverrideFill<impl, &impl::method>())
  // The macro builds the name from its arguments and checks the override: this line gives
  // "ILevelOutside::OpenScreen" filled by "sniper::app::LevelOutside". The port argument is used
  // only as text, so the compiler does not notice a wrong one. The method must not be overloaded
  // in the class, since the address of an overloaded name cannot be deduced.
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, OpenScreen);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, PlayWorldSound);
  // An override counts as filled whatever it does at run time. This one shows as filled even while
  // LevelOutside has no advertisement services and the call does nothing.
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, ShowInterstitialAfterLevel);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, ReportEndBattle);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, AddTaskProgress);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, RecordLevelTime);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, ClearSecondTargetQueue);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, ClearTargetQueues);
  // From here to GetHitEffectLogicType the methods are const and go through the const form of
  // DeclaringClass.
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, GetHeroRewardValue);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, GetInterstitialMode);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, GetLevelGateValue);
  SNIPER_FILLED_BY(ILevelOutside, LevelOutside, GetHitEffectLogicType);
  // The daily outside opens screens through the screen manager by default: the real service.
  add("IDailyOutside::OpenScreen", "", "the screen manager");
  // These rows say that the class has its own version of the method. Whether such an object is
  // installed in the modules is told by the DailyDataModule::SetOutside row, so the two have to be
  // read together.
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, RequestStoreReview);
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, HasUnlockableGun);
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, IsMenuProcedureCurrent);
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, GetScreenWidthPixels);
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, ReportTaskCompleted);
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, ReportSignInClaimed);
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, ReportOnlineBoxClaimed);
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, ReportOnlineBoxAdClaimed);
  SNIPER_FILLED_BY(IDailyOutside, DailyOutside, ReportAirdropStarted);
  // Likewise, the BattleHudForm::SetServices row shows which object is installed, and these rows
  // show which of the calls the class answers itself.
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, IsOpenGM);
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, IsGuidanceFinished);
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, SetGuidanceStage);
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, ShowPendingGuidance);
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, GetCurrentTrialGun);
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, LoadGunShowTexture);
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, GetGunShowTexture);
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, UnloadGunShowTextures);
  SNIPER_FILLED_BY(IBattleHudServices, BattleHudServices, FlyCoinsFromWorld);
  SNIPER_FILLED_BY(IRewardAnalytics, ads::AnalyticsEventReporter, ReportTaskRewardClaimed);
  SNIPER_FILLED_BY(IRewardAnalytics, ads::AnalyticsEventReporter, ReportDroneFormOpened);
  SNIPER_FILLED_BY(IRewardAnalytics, ads::AnalyticsEventReporter, ReportDroneReward);
  SNIPER_FILLED_BY(IRewardAnalytics, ads::AnalyticsEventReporter, ReportCoinsCollected);
  SNIPER_FILLED_BY(IRewardAnalytics, ads::AnalyticsEventReporter, ReportOnlineBoxReady);
  SNIPER_FILLED_BY(IRewardAnalytics, ads::AnalyticsEventReporter, ReportGunUnlockFormOpened);
  SNIPER_FILLED_BY(IRewardAnalytics, ads::AnalyticsEventReporter, ReportCrateOpened);
  // A single method is checked for this port; the rows for its setters above cover the installed
  // service.
  SNIPER_FILLED_BY(IRewardedVideoService, ads::NativeAdsService, ReportAdOffer);
#undef SNIPER_FILLED_BY
  return census;
}

}  // namespace sniper::app
