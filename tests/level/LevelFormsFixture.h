#pragma once

// The pause screen and the continue prompt in the headless level world: their real screen files
// and logic, a level controller driven as the level phase drives it (a revive reaches the
// controller as the phase routes it), the level module's continue offer opening the real prompt,
// and recorders of what the screens report.

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/LevelFlowEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ports/IRewardAnalytics.h"
#include "core/ports/IRewardedVideoService.h"
#include "core/screens/UIHelper.h"
#include "data/level/ports/ILevelOutside.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/battle/BattleScreens.h"
#include "level/battle/ContinuePromptForm.h"
#include "level/battle/PauseMenuForm.h"
#include "tests/level/LevelFixture.h"

namespace sniper::level::test {

// Opens the screens the level module asks for, as the game's outside calls do.
class ScreenOpeningOutside final : public data::ILevelOutside {
 public:
  explicit ScreenOpeningOutside(framework::ScreenManager& screens) : m_Screens(screens) {}
  void OpenScreen(core::UIFormId form) override {
    opened.push_back(form);
    core::UIHelper::OpenForm(&m_Screens, form);
  }
  std::vector<core::UIFormId> opened;

 private:
  framework::ScreenManager& m_Screens;
};

// A rewarded video that is ready or not; a shown video waits for the test to end it.
class ScriptedVideos final : public core::ports::IRewardedVideoService {
 public:
  bool ready = false;
  std::vector<std::string> asked;
  WatchedAction pending;

  bool IsRewardedVideoReady(std::string_view placement, std::string_view sceneTag) const override {
    const_cast<ScriptedVideos*>(this)->asked.push_back(std::string(placement) + "|" + std::string(sceneTag));
    return ready;
  }
  void ShowRewardedVideo(std::string_view, std::string_view, WatchedAction onClosed) override {
    pending = std::move(onClosed);
  }
  void ReportAdOfferClosed() override {}
  // Ends the shown video.
  void Finish(bool rewarded) {
    WatchedAction action = std::move(pending);
    pending = nullptr;
    ASSERT_TRUE(action) << "no video is playing";
    action(rewarded);
  }
};

class RecordingRewardAnalytics final : public core::ports::IRewardAnalytics {
 public:
  std::vector<std::string> reports;
  void ReportLevelRewardClaimed(int, bool) override {}
  void ReportTrialGunOffer(bool, bool, std::string_view, int) override {}
  void ReportCoinShortage(std::string_view) override {}
  void DisplayRV(std::string_view sceneTag, bool shown) override {
    reports.push_back(std::string(sceneTag) + (shown ? "|rewarded" : "|not rewarded"));
  }
};

class LevelFormsWorld {
 public:
  // Level 1 of the content: 5 bullets, 3 revive bullets, no time limit.
  static constexpr int kLevel = 1;

  // screenEdit may change the screen files' text before they are written (a field value).
  explicit LevelFormsWorld(const std::function<void(std::string& stem, std::string& text)>& screenEdit = nullptr) {
    for (std::string stem : {"UIPauseForm", "UIContinueForm"}) {
      std::string text = ReadAssetText(sniper::test::AssetsDir() / "screens" / (stem + ".json"));
      if (screenEdit) {
        screenEdit(stem, text);
      }
      std::ofstream(world.m_ScreenDir.Path() / (stem + ".json")) << text;
    }
    RegisterBattleScreens(world.m_Screens.LogicRegistry());
    ContinuePromptForm::SetServices(&videos, &analytics);
    world.Levels().SetOutside(&outside);
    world.m_Bus.Subscribe(core::LevelFinishedEventArgs::EventId(), {this, 1},
                          [this](const void*, const framework::GameEventArgs& e) {
                            const auto& finished = static_cast<const core::LevelFinishedEventArgs&>(e);
                            finishes.push_back({finished.GetResult(), finished.GetUserData()});
                          });
    world.m_Bus.Subscribe(core::ShowToastEventArgs::EventId(), {this, 1},
                          [this](const void*, const framework::GameEventArgs& e) {
                            const auto& toast = static_cast<const core::ShowToastEventArgs&>(e);
                            toasts.push_back({toast.GetText(), toast.GetDurationSeconds(), toast.GetVerticalPosition()});
                          });
    world.m_Bus.Subscribe(core::LevelStateChangedEventArgs::EventId(), {this, 1},
                          [this](const void*, const framework::GameEventArgs& e) {
                            const auto& changed = static_cast<const core::LevelStateChangedEventArgs&>(e);
                            states.push_back(changed.GetNewState());
                            // The level phase hands a revive to the controller.
                            if (changed.GetNewState() == core::LevelState::ReLive && run.controller != nullptr) {
                              run.controller->Revive();
                            }
                          });
  }
  ~LevelFormsWorld() {
    run.End();
    for (int id : {core::LevelFinishedEventArgs::EventId(), core::ShowToastEventArgs::EventId(),
                   core::LevelStateChangedEventArgs::EventId()}) {
      world.m_Bus.Unsubscribe(id, {this, 1});
    }
    world.Levels().SetOutside(nullptr);
    ContinuePromptForm::SetServices(nullptr, nullptr);
  }
  LevelFormsWorld(const LevelFormsWorld&) = delete;
  LevelFormsWorld& operator=(const LevelFormsWorld&) = delete;

  // The level runs on a controller and waits for the scope.
  void BeginLevel() {
    world.LoadScene();
    world.StartLevel(kLevel);
    ASSERT_NE(world.BindLayout(), nullptr);
    run.Begin();
    ASSERT_TRUE(run.RunToWaitingOpenScope());
  }
  // The level is shooting and then fails with enough kills for a continue: the level module
  // opens the prompt, which is up one frame later.
  void FailWithContinue() {
    BeginLevel();
    run.Shoot();
    world.Session()->KilledTotal = world.Session()->LevelPassTargetTotal;
    ASSERT_TRUE(world.Levels().RequestFail());
    world.Step();
    ASSERT_NE(Prompt(), nullptr);
    states.clear();
  }
  PauseMenuForm* OpenPause() {
    core::UIHelper::OpenForm(&world.m_Screens, core::UIFormId::UIPauseForm, run.controller);
    world.Step();
    return Pause();
  }

  template <typename T>
  T* Find() const {
    for (framework::UIForm* form : world.m_Screens.GetAllLoadedUIForms()) {
      if (auto* logic = dynamic_cast<T*>(&form->Logic()); logic != nullptr && logic->IsAvailable()) {
        return logic;
      }
    }
    return nullptr;
  }
  PauseMenuForm* Pause() const { return Find<PauseMenuForm>(); }
  ContinuePromptForm* Prompt() const { return Find<ContinuePromptForm>(); }

  // Clicks the button a field of the open screen names.
  template <typename Form>
  static void Click(Form* form, std::string_view field) {
    ASSERT_NE(form, nullptr);
    engine::ui::Widget* widget = form->FieldWidget(field);
    ASSERT_NE(widget, nullptr) << field;
    auto* button = widget->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << field;
    button->OnClick().Invoke();
  }
  template <typename Form>
  static std::string TextOf(Form* form, std::string_view field) {
    engine::ui::Widget* widget = form != nullptr ? form->FieldWidget(field) : nullptr;
    auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string("<no text>");
  }
  template <typename Form>
  static bool ActiveOf(Form* form, std::string_view field) {
    engine::ui::Widget* widget = form != nullptr ? form->FieldWidget(field) : nullptr;
    return widget != nullptr && widget->IsActiveInHierarchy();
  }
  core::LevelState State() const { return world.Levels().GetCurrentState(); }

  struct Finish {
    core::LevelResult result;
    std::optional<int> userData;
  };
  struct Toast {
    std::string text;
    float seconds;
    float height;
  };

  LevelWorld world;
  ControllerRun run{world};
  ScreenOpeningOutside outside{world.m_Screens};
  ScriptedVideos videos;
  RecordingRewardAnalytics analytics;
  std::vector<Finish> finishes;
  std::vector<Toast> toasts;
  std::vector<core::LevelState> states;
};

}  // namespace sniper::level::test
