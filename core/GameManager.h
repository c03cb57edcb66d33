#pragma once

#include "core/ports/IProgressSaver.h"
#include "core/ports/IResumeAdService.h"

// Components the registry holds. The framework's debugger, file-system and network components
// have no slot: no game code reads them.
namespace sniper::framework {
class BaseComponent;
class ConfigManager;
class DataNodeManager;
class DataTableManager;
class DownloadManager;
class EntityManager;
class EventBus;
class FsmManager;
class LocalizationManager;
class ObjectPoolManager;
class ProcedureManager;
class ResourceManager;
class SceneManager;
class SettingManager;
class ScreenManager;
class SoundManager;
class TweenManager;
class MainThreadDispatcher;
class WebRequestManager;
}  // namespace sniper::framework

namespace sniper::engine {
class Time;
class Random;
class WallClock;
class Scene;
class Renderer;
namespace ui {
class WidgetTree;
}
namespace input {
class EventSystem;
class Gyroscope;
}
}  // namespace sniper::engine

namespace sniper::data {
class DataComponent;
}
namespace sniper::guns {
class GunShowcaseComponent;
}
namespace sniper::screens {
class RewardFlyComponent;
}

namespace sniper::core {

class GameTimerComponent;
class StartupDataComponent;
class StartupScreenComponent;
class TargetIndicatorComponent;
class ToastTipComponent;

// The data node the preload phase writes with the resume advertisement's placement.
inline constexpr const char* kAdResumePlacementNode = "AdResumePlacement";

// The one place through which game code reaches the framework's components and the game's own.
// Read-only from outside: the composition root fills it once through GameManagerRegistrar,
// before the procedures initialise (they read it in their init). A slot nobody filled is null.
// The registry only keeps references; the components belong to the composition root and live
// for the whole process. Main thread only.
class GameManager {
 public:
  static framework::BaseComponent* Base() { return s_Base; }
  static framework::ConfigManager* Config() { return s_Config; }
  static framework::DataNodeManager* DataNode() { return s_DataNode; }
  static framework::DataTableManager* DataTable() { return s_DataTable; }
  static framework::DownloadManager* Download() { return s_Download; }
  static framework::EntityManager* Entity() { return s_Entity; }
  static framework::EventBus* Event() { return s_Event; }
  static framework::FsmManager* Fsm() { return s_Fsm; }
  static framework::LocalizationManager* Localization() { return s_Localization; }
  static framework::ObjectPoolManager* ObjectPool() { return s_ObjectPool; }
  static framework::ProcedureManager* Procedure() { return s_Procedure; }
  static framework::ResourceManager* Resource() { return s_Resource; }
  static framework::SceneManager* Scene() { return s_Scene; }
  static framework::SettingManager* Setting() { return s_Setting; }
  static framework::SoundManager* Sound() { return s_Sound; }
  static framework::ScreenManager* UI() { return s_UI; }
  static framework::WebRequestManager* WebRequest() { return s_WebRequest; }

  static StartupScreenComponent* StartupScreen() { return s_StartupScreen; }
  static GameTimerComponent* Timer() { return s_Timer; }
  static data::DataComponent* DataModules() { return s_DataModules; }
  static screens::RewardFlyComponent* RewardFly() { return s_RewardFly; }
  static guns::GunShowcaseComponent* GunShowcase() { return s_GunShowcase; }
  static ToastTipComponent* ToastTip() { return s_ToastTip; }
  static TargetIndicatorComponent* TargetIndicator() { return s_TargetIndicator; }
  static StartupDataComponent* StartupData() { return s_StartupData; }

  // The app was paused (true) or came back (false): paused saves the progress; back offers the
  // resume advertisement when the preload phase has left a placement in the data node.
  static void OnAppPause(bool paused);
  // Saves the progress, as a pause does.
  static void OnAppQuit();

  // The engine's services, which the game reaches as it would an engine's statics: the frame
  // clocks, the seeded random source, the wall clock, the world scene, tweens, the main-thread
  // dispatcher, the widget tree, pointer input and the renderer (the screen size is engine::Screen's).
  static engine::Time* FrameTime() { return s_FrameTime; }
  static engine::Random* Random() { return s_Random; }
  static const engine::WallClock* WallClock() { return s_WallClock; }
  static engine::Scene* World() { return s_World; }
  static framework::TweenManager* Tween() { return s_Tween; }
  static framework::MainThreadDispatcher* Dispatcher() { return s_Dispatcher; }
  static engine::ui::WidgetTree* Widgets() { return s_Widgets; }
  static engine::input::EventSystem* Input() { return s_Input; }
  static engine::input::Gyroscope* Gyroscope() { return s_Gyroscope; }
  static engine::Renderer* Renderer() { return s_Renderer; }

  // The services behind the app notifications; null: nothing is saved or shown.
  static ports::IProgressSaver* ProgressSaver() { return s_ProgressSaver; }
  static ports::IResumeAdService* ResumeAdService() { return s_ResumeAdService; }

  static bool IsFrameworkRegistered() { return s_FrameworkRegistered; }
  static bool IsGameRegistered() { return s_GameRegistered; }

 private:
  friend class GameManagerRegistrar;

  static inline framework::BaseComponent* s_Base = nullptr;
  static inline framework::ConfigManager* s_Config = nullptr;
  static inline framework::DataNodeManager* s_DataNode = nullptr;
  static inline framework::DataTableManager* s_DataTable = nullptr;
  static inline framework::DownloadManager* s_Download = nullptr;
  static inline framework::EntityManager* s_Entity = nullptr;
  static inline framework::EventBus* s_Event = nullptr;
  static inline framework::FsmManager* s_Fsm = nullptr;
  static inline framework::LocalizationManager* s_Localization = nullptr;
  static inline framework::ObjectPoolManager* s_ObjectPool = nullptr;
  static inline framework::ProcedureManager* s_Procedure = nullptr;
  static inline framework::ResourceManager* s_Resource = nullptr;
  static inline framework::SceneManager* s_Scene = nullptr;
  static inline framework::SettingManager* s_Setting = nullptr;
  static inline framework::SoundManager* s_Sound = nullptr;
  static inline framework::ScreenManager* s_UI = nullptr;
  static inline framework::WebRequestManager* s_WebRequest = nullptr;

  static inline StartupScreenComponent* s_StartupScreen = nullptr;
  static inline GameTimerComponent* s_Timer = nullptr;
  static inline data::DataComponent* s_DataModules = nullptr;
  static inline screens::RewardFlyComponent* s_RewardFly = nullptr;
  static inline guns::GunShowcaseComponent* s_GunShowcase = nullptr;
  static inline ToastTipComponent* s_ToastTip = nullptr;
  static inline TargetIndicatorComponent* s_TargetIndicator = nullptr;
  static inline StartupDataComponent* s_StartupData = nullptr;

  static inline engine::Time* s_FrameTime = nullptr;
  static inline engine::Random* s_Random = nullptr;
  static inline const engine::WallClock* s_WallClock = nullptr;
  static inline engine::Scene* s_World = nullptr;
  static inline framework::TweenManager* s_Tween = nullptr;
  static inline framework::MainThreadDispatcher* s_Dispatcher = nullptr;
  static inline engine::ui::WidgetTree* s_Widgets = nullptr;
  static inline engine::input::EventSystem* s_Input = nullptr;
  static inline engine::input::Gyroscope* s_Gyroscope = nullptr;
  static inline engine::Renderer* s_Renderer = nullptr;

  static inline ports::IProgressSaver* s_ProgressSaver = nullptr;
  static inline ports::IResumeAdService* s_ResumeAdService = nullptr;
  static inline bool s_FrameworkRegistered = false;
  static inline bool s_GameRegistered = false;
};

// The framework's components, in the registry's order.
struct FrameworkComponents {
  framework::BaseComponent* base = nullptr;
  framework::ConfigManager* config = nullptr;
  framework::DataNodeManager* dataNode = nullptr;
  framework::DataTableManager* dataTable = nullptr;
  framework::DownloadManager* download = nullptr;
  framework::EntityManager* entity = nullptr;
  framework::EventBus* event = nullptr;
  framework::FsmManager* fsm = nullptr;
  framework::LocalizationManager* localization = nullptr;
  framework::ObjectPoolManager* objectPool = nullptr;
  framework::ProcedureManager* procedure = nullptr;
  framework::ResourceManager* resource = nullptr;
  framework::SceneManager* scene = nullptr;
  framework::SettingManager* setting = nullptr;
  framework::SoundManager* sound = nullptr;
  framework::ScreenManager* ui = nullptr;
  framework::WebRequestManager* webRequest = nullptr;
};

// The engine's services (not part of the framework's component list).
struct EngineServices {
  engine::Time* frameTime = nullptr;
  engine::Random* random = nullptr;
  const engine::WallClock* wallClock = nullptr;
  engine::Scene* world = nullptr;
  framework::TweenManager* tween = nullptr;
  framework::MainThreadDispatcher* dispatcher = nullptr;
  engine::ui::WidgetTree* widgets = nullptr;
  engine::input::EventSystem* input = nullptr;
  engine::Renderer* renderer = nullptr;
  engine::input::Gyroscope* gyroscope = nullptr;
};

// The game's own components, and the services the manager's app notifications call.
struct GameComponents {
  data::DataComponent* dataModules = nullptr;
  StartupScreenComponent* startupScreen = nullptr;
  GameTimerComponent* timer = nullptr;
  screens::RewardFlyComponent* rewardFly = nullptr;
  guns::GunShowcaseComponent* gunShowcase = nullptr;
  ToastTipComponent* toastTip = nullptr;
  TargetIndicatorComponent* targetIndicator = nullptr;
  StartupDataComponent* startupData = nullptr;
  // Null: a stand-in that does nothing.
  ports::IProgressSaver* progressSaver = nullptr;
  ports::IResumeAdService* resumeAdService = nullptr;
};

// For the composition root only: fills the registry, framework first, once per process.
class GameManagerRegistrar {
 public:
  // A second call of either logs one error and changes nothing.
  static bool RegisterFrameworkComponents(const FrameworkComponents& components);
  static bool RegisterGameComponents(const GameComponents& components);
  // Before the framework components; may be called again (tests swap a clock).
  static void RegisterEngineServices(const EngineServices& services);
  // Empties every slot (tests, and a composition root that builds the game twice in one process).
  static void Reset();
};

}  // namespace sniper::core
