/*
 * Builds a working set of screen, sound, settings and tween managers for the core tests, with
 * in-memory tables in place of the game's data. SetUp hands these objects to static helpers and to
 * GameManager by pointer, and TearDown takes them out again before the members are destroyed. A
 * test writes its screen files, adds rows to m_Forms or m_SoundRows, opens screens or plays
 * sounds, and then calls Step to move time on. CountingForm records which hooks a screen received,
 * and Logic fetches it by serial id.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/ports/IUIFormCatalog.h"
#include "core/ports/ISoundCatalog.h"
#include "core/ports/ISoundSwitch.h"
#include "core/screens/CoreComponentTypes.h"
#include "core/screens/FormGroupHelper.h"
#include "core/screens/ScreenFormBase.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/WidgetTree.h"
#include "framework/screens/ScreenManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tween/TweenManager.h"
#include "tests/support/Assets.h"

namespace sniper::core::test {

// A screen table in memory.
class FakeFormCatalog final : public ports::IUIFormCatalog {
 public:
  // Adding an id a second time replaces its row.
  void Add(UIFormId id, ports::UIFormInfo info) { m_Rows[id] = std::move(info); }
  // Returns a copy of the row, or nullopt for an unknown id, so a caller's result does not change
  // when the table does.
  std::optional<ports::UIFormInfo> FindUIForm(UIFormId id) const override {
    auto it = m_Rows.find(id);
    return it == m_Rows.end() ? std::nullopt : std::optional(it->second);
  }

 private:
  std::map<UIFormId, ports::UIFormInfo> m_Rows;
};

// The three audio tables in memory.
class FakeSoundCatalog final : public ports::ISoundCatalog {
 public:
  std::map<SoundId, ports::SoundInfo> sounds;
  std::map<UISoundId, ports::UiSoundInfo> uiSounds;
  std::map<MusicId, ports::MusicInfo> music;

  std::optional<ports::SoundInfo> FindSound(SoundId id) const override { return Find(sounds, id); }
  std::optional<ports::UiSoundInfo> FindUiSound(UISoundId id) const override { return Find(uiSounds, id); }
  std::optional<ports::MusicInfo> FindMusic(MusicId id) const override { return Find(music, id); }

 private:
  // Shared lookup for the three maps. A missing id gives nullopt, which lets a test leave out a
  // row on purpose.
  template <typename Map, typename Key>
  static auto Find(const Map& map, Key id) -> std::optional<typename Map::mapped_type> {
    auto it = map.find(id);
    return it == map.end() ? std::nullopt : std::optional(it->second);
  }
};

class FakeSoundSwitch final : public ports::ISoundSwitch {
 public:
  bool disabled = false;
  bool IsSoundDisabled() const override { return disabled; }
};

// A screen base that counts its hooks.
class CountingForm : public ScreenFormBase {
 public:
  int opens = 0;
  int closes = 0;
  int pauses = 0;
  int resumes = 0;
  // The base hook runs first in all four overrides, so a counter goes up after the base class has
  // done its work.
  void OnOpen(const framework::UserData& userData) override {
    ScreenFormBase::OnOpen(userData);
    ++opens;
  }
  void OnClose(bool isShutdown, const framework::UserData& userData) override {
    ScreenFormBase::OnClose(isShutdown, userData);
    ++closes;
  }
  void OnPause() override {
    ScreenFormBase::OnPause();
    ++pauses;
  }
  void OnResume() override {
    ScreenFormBase::OnResume();
    ++resumes;
  }
  using ScreenFormBase::BaseSortingOrder;
};

// The screen and sound pieces of the framework, registered in GameManager, with screen files
// written to a temporary folder and 60 fps frames: screens, then widgets, then tweens.
class ScreenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    // The registrar and SoundHelper hold static state that outlives a fixture, so both are reset
    // before anything new is registered.
    GameManagerRegistrar::Reset();
    SoundHelper::Reset();
    RegisterCoreComponentTypes();
    UIHelper::SetFormCatalog(&m_Forms);
    SoundHelper::SetSoundCatalog(&m_SoundRows);
    m_Settings.Load(m_DataDir.Path());
    m_Tree.SetScreenSize(1920, 1080);
    m_UI = std::make_unique<framework::ScreenManager>(m_Tree, sniper::test::AssetsDir());
    // Keeps just the stem of the asset path: "screens/PlainForm.json" becomes PlainForm.json in
    // the temporary folder. Two assets with the same stem in different folders would therefore
    // read the same file.
    m_UI->SetFileResolver([this](const std::string& assetPath) {
      return m_ScreenDir.Path() / (std::filesystem::path(assetPath).stem().string() + ".json");
    });
    m_UI->SetGroupHelperFactory(FormGroupHelper::Factory(m_Tree));
    // This name must match the "logic" entry of the test screen files, otherwise they cannot get a
    // CountingForm.
    m_UI->LogicRegistry().Register<CountingForm>("CountingForm");
    m_Sound.AddDefaultGroups();

    EngineServices engine;
    engine.frameTime = &m_Time;
    engine.tween = &m_Tweens;
    engine.widgets = &m_Tree;
    GameManagerRegistrar::RegisterEngineServices(engine);
    FrameworkComponents framework;
    framework.setting = &m_Settings;
    framework.sound = &m_Sound;
    framework.ui = m_UI.get();
    GameManagerRegistrar::RegisterFrameworkComponents(framework);
    GameManagerRegistrar::RegisterGameComponents(GameComponents{});
  }

  void TearDown() override {
    // Shutdown comes first, while the catalogs, services and widget tree that screens may use are
    // still in place.
    m_UI->Shutdown();
    // A test's reporter is a local variable that is already gone by now, so the static pointer
    // must not survive into the next test.
    ScreenFormBase::SetVisibilityReporter(nullptr);
    UIHelper::SetFormCatalog(nullptr);
    SoundHelper::Reset();
    GameManagerRegistrar::Reset();
  }

  // A screen file named after the asset's stem.
  void WriteScreen(std::string_view stem, std::string_view json) {
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // screen is opened from it.
    std::ofstream(m_ScreenDir.Path() / (std::string(stem) + ".json")) << json;
  }

  void Step(double realSeconds = kFrame) {
    // Time moves first because the frame below copies its deltas. At time scale 0 the game delta
    // is 0 while the real delta is still 1/60. Step does not update m_Sound, so a test that needs
    // that calls it itself.
    m_Time.Advance(realSeconds);
    const engine::FrameContext frame{m_Time.DeltaTime(), m_Time.UnscaledDeltaTime(), &m_Time};
    m_Tree.BeginFrame(frame);
    m_UI->Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
    m_Tree.Update();
    m_Tweens.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
    }
  }

  template <typename T = CountingForm>
  T* Logic(int serialId) const {
    // Gives null both for a serial id without a form and for a form whose logic is of another
    // type.
    framework::UIForm* form = m_UI->GetUIForm(serialId);
    return form != nullptr ? dynamic_cast<T*>(&form->Logic()) : nullptr;
  }

  // Members are destroyed in reverse order, so the managers declared further down go before the
  // tree, the audio output and the folders they were set up with.
  sniper::test::TempDir m_DataDir;
  sniper::test::TempDir m_ScreenDir;
  engine::Time m_Time;
  engine::ui::WidgetTree m_Tree;
  framework::TweenManager m_Tweens;
  framework::SettingManager m_Settings;
  engine::audio::RecordingAudioOutput m_Audio;
  framework::SoundManager m_Sound{m_Audio};
  std::unique_ptr<framework::ScreenManager> m_UI;
  FakeFormCatalog m_Forms;
  FakeSoundCatalog m_SoundRows;
};

}  // namespace sniper::core::test
