#pragma once

#include "app/GameHost.h"
#include "app/AdServices.h"
#include "app/BattleHudServices.h"
#include "app/TrialGunOffers.h"
#include "core/GameManager.h"
#include "core/indicator/TargetIndicatorComponent.h"
#include "core/screens/ToastTipComponent.h"
#include "procedures/TargetMarkerLinks.h"
#include "core/ports/IInterstitialScheduler.h"
#include "core/ports/IResultGunDisplay.h"
#include "core/ports/IRewardAnalytics.h"
#include "core/ports/IRewardedVideoService.h"
#include "screens/UnlockBoxScreens.h"
#include "app/DailyOutside.h"
#include "app/DesktopTilt.h"
#include "app/GameAppShell.h"
#include "app/SimulatedPhone.h"
#include "app/SimulatedPhoneOverlay.h"
#include "core/startup/AssetUpdateView.h"
#include "app/LevelOutside.h"
#include "core/startup/StartupDataComponent.h"
#include "core/startup/StartupScreenComponent.h"
#include "data/catalog/GameCatalogs.h"
#include "data/level/LevelSessionData.h"
#include "data/localization/GameLocalizationHelper.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/particles/ParticleSystemUpdater.h"
#include "engine/vcam/CameraBrainSystem.h"
#include "core/timer/GameTimerComponent.h"
#include "data/modules/DataClassFactory.h"
#include "data/modules/DataComponent.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputAxes.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/random/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/WidgetTree.h"
#include "framework/base/BaseComponent.h"
#include "framework/config/ConfigManager.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/dispatcher/MainThreadDispatcher.h"
#include "framework/download/DownloadManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/entity/SceneFileEntityAssetLoader.h"
#include "framework/event/EventBus.h"
#include "framework/fsm/FsmManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tween/TweenManager.h"
#include "framework/webrequest/WebRequestManager.h"
#include "guns/GunShowcaseComponent.h"
#include "guns/ShowroomResultDisplay.h"
#include "screens/RewardFlyComponent.h"
#include "level/camera/ITargetLookup.h"
#include "targets/TargetEntityAssetLoader.h"

namespace sniper::app {

// Every component the host owns, in construction order (destroyed in reverse).
struct GameHost::Parts {
  explicit Parts(const GameHostConfig& config);

  engine::Time time;
  engine::FrameScheduler scheduler{time};
  engine::Random random;
  std::shared_ptr<engine::WallClock> wallClock;
  engine::Scene world{"World"};
  engine::NullRenderer nullRenderer;
  // Declared before the GL renderer: the window's context must outlive it.
  std::shared_ptr<engine::platform::Window> window;
  std::unique_ptr<engine::gl::GlRenderer> glRenderer;
  // The renderer in use: the null one headless, the GL one with a window.
  engine::Renderer* renderer = &nullRenderer;
  engine::FixedStepLoop loop{scheduler};
  engine::ui::WidgetTree widgets;
  engine::input::InputAxes axes;
  engine::input::EventSystem input{widgets, axes};
  engine::input::Gyroscope gyroscope;
  DesktopTilt desktopTilt{gyroscope};
  engine::audio::RecordingAudioOutput audio;

  framework::BaseComponent base{time};
  framework::ConfigManager config;
  framework::DataNodeManager dataNode;
  framework::DataTableManager dataTable;
  framework::DownloadManager download;
  framework::EventBus event;
  framework::SceneFileEntityAssetLoader entityFiles;  // below the assets folder
  // Targets' bodies are built in code; every other entity asset is a scene file.
  targets::TargetEntityAssetLoader entityAssets{&entityFiles};
  framework::EntityManager entity{world, &event, &entityAssets};
  framework::FsmManager fsm;
  framework::LocalizationManager localization;
  framework::ObjectPoolManager objectPool;
  // Before the procedures, so the menu phase never outlives the showroom it points at.
  std::unique_ptr<guns::GunShowcaseComponent> gunShowcase;
  // The trial guns for the menu, the showroom and the screens; before the procedures too; made once
  // the data modules exist.
  std::unique_ptr<TrialGunOffers> trialGunOffers;
  framework::ProcedureManager procedure;
  framework::ResourceManager resource;
  framework::SceneManager scene{world};
  framework::SettingManager setting;
  framework::SoundManager sound{audio};
  framework::ScreenManager screens;  // over the widget tree, reading screens from the assets folder
  framework::TweenManager tween;
  framework::MainThreadDispatcher dispatcher;
  framework::WebRequestManager webRequest;

  core::GameTimerComponent timer{time};
  core::StartupDataComponent startupData;
  std::unique_ptr<GameAppShell> appShell;
  std::unique_ptr<core::AssetUpdateView> updateView;
  core::StartupScreenComponent startupScreen{widgets, tween};
  // The top-most tip layer and the reward fly icons, each an authored layer of its own.
  core::ToastTipComponent toastTip{widgets};
  screens::RewardFlyComponent rewardFly;
  data::GameCatalogs catalogs{dataTable};
  data::GameLocalizationHelper localizationHelper{dataTable};
  data::LevelSessionFactory levelRuns;
  LevelOutside levelOutside;
  DailyOutside dailyOutside;
  KillTaskRecorder killTasks;
  // The result screen's showroom view is the showroom's; a win that reaches an item opens its box.
  std::unique_ptr<guns::ShowroomResultDisplay> resultGunDisplay;
  screens::UnlockBoxScreens unlockBoxes;
  // The advertisement, analytics and haptics services.
  std::unique_ptr<AdServices> adServices;
  // The simulated phone side and its cards over the game; none without a phone. After the services
  // that it reports to, so it is gone (its report thread stopped) before them.
  std::unique_ptr<SimulatedPhone> phone;
  std::unique_ptr<SimulatedPhoneOverlay> phoneOverlay;
  BattleHudServices battleHud;
  // The markers over the targets in the scope view; the level phase is their view, and the targets
  // reach them through the relay.
  core::TargetIndicatorComponent targetIndicator{objectPool, widgets};
  procedures::LevelMarkerView markerView{procedure};
  procedures::TargetIndicatorRelay indicatorRelay;

  // The world's motion systems, in the order the frame runs them (see LayOutFrame).
  engine::NavigationSystem navigation{world};
  engine::AnimationSystem animation{world};
  engine::ParticleSystemUpdater particles{world};
  engine::CameraBrainSystem cameraBrains{world};
  data::DataClassFactory dataFactory;
  std::unique_ptr<data::DataComponent> dataModules;
  // The camera rig's collider-to-target lookup (SniperCameraController::SetServices).
  std::unique_ptr<level::ITargetLookup> targetLookup;
};

}  // namespace sniper::app
