/*
 * Fills and empties the registry's static slots and answers the app's pause, resume and quit
 * notifications. The composition root hands in structs of pointers, which are copied slot by slot
 * for the inline getters to return. Two flags make the framework and game registrations one-time,
 * while the engine services can be replaced at any point. Pause and quit go to the progress saver;
 * coming back goes to the ad service with a placement read from the data node.
 */
#include "core/GameManager.h"

#include "core/utility/GameLog.h"
#include "framework/datanode/DataNodeManager.h"

namespace sniper::core {
namespace {
// Called when the matching slot is null, so a notification that comes before registration or after
// Reset still has an object to land on.
ports::NullProgressSaver g_NullProgressSaver;
ports::NullResumeAdService g_NullResumeAdService;
}  // namespace

void GameManager::OnAppPause(bool paused) {
  if (paused) {
    (s_ProgressSaver != nullptr ? *s_ProgressSaver : g_NullProgressSaver).SaveProgress();
    return;
  }
  // Tested after the pause branch, so saving progress does not depend on the data node being
  // registered.
  if (s_DataNode == nullptr) {
    return;
  }
  const framework::DataNode* node = s_DataNode->GetNode(kAdResumePlacementNode);
  // A node can exist without a value, so HasValue has to come before the dereference. An empty
  // placement counts as none.
  if (node == nullptr || !node->HasValue() || node->Value()->empty()) {
    return;
  }
  (s_ResumeAdService != nullptr ? *s_ResumeAdService : g_NullResumeAdService).ShowResumeAd(*node->Value(), "");
}

void GameManager::OnAppQuit() { (s_ProgressSaver != nullptr ? *s_ProgressSaver : g_NullProgressSaver).SaveProgress(); }

bool GameManagerRegistrar::RegisterFrameworkComponents(const FrameworkComponents& c) {
  if (GameManager::s_FrameworkRegistered) {
    GameLog::Error("GameManager: the framework components are registered once");
    return false;
  }
  GameManager::s_Base = c.base;
  GameManager::s_Config = c.config;
  GameManager::s_DataNode = c.dataNode;
  GameManager::s_DataTable = c.dataTable;
  GameManager::s_Download = c.download;
  GameManager::s_Entity = c.entity;
  GameManager::s_Event = c.event;
  GameManager::s_Fsm = c.fsm;
  GameManager::s_Localization = c.localization;
  GameManager::s_ObjectPool = c.objectPool;
  GameManager::s_Procedure = c.procedure;
  GameManager::s_Resource = c.resource;
  GameManager::s_Scene = c.scene;
  GameManager::s_Setting = c.setting;
  GameManager::s_Sound = c.sound;
  GameManager::s_UI = c.ui;
  GameManager::s_WebRequest = c.webRequest;
  GameManager::s_FrameworkRegistered = true;
  return true;
}

bool GameManagerRegistrar::RegisterGameComponents(const GameComponents& c) {
  if (GameManager::s_GameRegistered) {
    GameLog::Error("GameManager: the game components are registered once");
    return false;
  }
  if (!GameManager::s_FrameworkRegistered) {
    GameLog::Error("GameManager: game components registered before the framework components");
  }
  GameManager::s_DataModules = c.dataModules;
  GameManager::s_StartupScreen = c.startupScreen;
  GameManager::s_Timer = c.timer;
  GameManager::s_RewardFly = c.rewardFly;
  GameManager::s_GunShowcase = c.gunShowcase;
  GameManager::s_ToastTip = c.toastTip;
  GameManager::s_TargetIndicator = c.targetIndicator;
  GameManager::s_StartupData = c.startupData;
  GameManager::s_ProgressSaver = c.progressSaver;
  GameManager::s_ResumeAdService = c.resumeAdService;
  GameManager::s_GameRegistered = true;
  return true;
}

// No flag guards this and every engine slot is overwritten. To swap one service, pass the others
// again: a member left at its default sets its slot to null.
void GameManagerRegistrar::RegisterEngineServices(const EngineServices& e) {
  GameManager::s_FrameTime = e.frameTime;
  GameManager::s_Random = e.random;
  GameManager::s_WallClock = e.wallClock;
  GameManager::s_World = e.world;
  GameManager::s_Tween = e.tween;
  GameManager::s_Dispatcher = e.dispatcher;
  GameManager::s_Widgets = e.widgets;
  GameManager::s_Input = e.input;
  GameManager::s_Gyroscope = e.gyroscope;
  GameManager::s_Renderer = e.renderer;
}

void GameManagerRegistrar::Reset() {
  RegisterEngineServices(EngineServices{});
  // The flags must drop first, or the two calls below would refuse and leave the old pointers in
  // place. Framework goes before game so that no order error is logged.
  GameManager::s_FrameworkRegistered = false;
  GameManager::s_GameRegistered = false;
  RegisterFrameworkComponents(FrameworkComponents{});
  RegisterGameComponents(GameComponents{});
  // Both registrations have just set their flags again, so they are cleared once more to let the
  // next real registration through.
  GameManager::s_FrameworkRegistered = false;
  GameManager::s_GameRegistered = false;
}

}  // namespace sniper::core
