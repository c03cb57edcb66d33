/*
 * Builds the component registry the phase tests need and runs the phases frame by frame without
 * the game's main loop. After SetUp a test calls Start with a resource mode, then Step as often as
 * needed, and reads the current phase by name. The registry and the cipher's key text are shared
 * by the whole process, so TearDown resets them before the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/cipher/StringCipher.h"
#include "procedures/ProcedureSetup.h"
#include "core/startup/StartupDataComponent.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/time/Time.h"
#include "framework/base/BaseComponent.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/Assets.h"

namespace sniper::procedures::test {

// Sets an environment variable for the scope (null: unset) and restores it afterwards.
class ScopedEnv {
 public:
  // The old value is copied at once, since the pointer from getenv may become invalid when the
  // variable is changed.
  ScopedEnv(const char* name, const char* value) : m_Name(name) {
    if (const char* old = std::getenv(name)) {
      m_Old = old;
    }
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty m_Old means that the variable did not exist, so it is removed again and not left
    // set to an empty text.
    if (m_Old) {
      setenv(m_Name.c_str(), m_Old->c_str(), 1);
    } else {
      unsetenv(m_Name.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_Name;
  std::optional<std::string> m_Old;
};

// The registry filled with the components the phases use, and the twelve phases added.
class PhaseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    core::GameManagerRegistrar::Reset();
    m_Settings.Load(m_DataDir.Path());
    m_Startup.SetBuildRecordPath(sniper::test::AssetsDir() / core::StartupDataComponent::kBuildRecordAsset);
    core::FrameworkComponents framework;
    framework.base = &m_Base;
    framework.dataNode = &m_Nodes;
    framework.event = &m_Bus;
    framework.localization = &m_Localization;
    framework.procedure = &m_Procedures;
    framework.setting = &m_Settings;
    framework.sound = &m_Sound;
    m_Sound.AddDefaultGroups();
    core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
    core::GameComponents game;
    game.startupData = &m_Startup;
    core::GameManagerRegistrar::RegisterGameComponents(game);
  }
  void TearDown() override {
    // Phases go first, because a phase being left may still unsubscribe from the event bus.
    m_Procedures.Shutdown();
    m_Bus.Shutdown();
    core::GameManagerRegistrar::Reset();
    core::StringCipher::ResetKeyText();
  }
  // The override must be in place before the launch phase runs; nullopt leaves the choice to the
  // build record.
  void Start(std::optional<core::ResourceMode> mode) {
    m_Startup.SetResourceModeOverride(mode);
    AddAllPhases(m_Procedures);
    StartProcedures(m_Procedures);
  }
  // One frame's procedure stage and event stage.
  void Step() {
    // Events fired during the procedure update are dispatched in the same step, while a change
    // that a handler leaves for the next update needs another one.
    m_Procedures.Update(1.0f / 64.0f, 1.0f / 64.0f);
    m_Bus.Update();
  }
  std::string Current() const {
    return m_Procedures.GetCurrentProcedure() != nullptr ? m_Procedures.GetCurrentProcedure()->Name() : "";
  }

  // Order matters: m_Time and m_Audio come before the members built on references to them.
  sniper::test::TempDir m_DataDir;
  engine::Time m_Time;
  framework::BaseComponent m_Base{m_Time};
  framework::LocalizationManager m_Localization;
  framework::SettingManager m_Settings;
  engine::audio::RecordingAudioOutput m_Audio;
  framework::SoundManager m_Sound{m_Audio};
  framework::DataNodeManager m_Nodes;
  framework::EventBus m_Bus;
  framework::ProcedureManager m_Procedures;
  core::StartupDataComponent m_Startup;
};

}  // namespace sniper::procedures::test
