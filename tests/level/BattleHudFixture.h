#pragma once

// The battle screen in the headless level world: the real screen file and logic, pointer input
// routed through the engine's event system before each frame, the level phase's 0.5 s move from
// "OpenShootCam" to "Normal", and a recorder of the events the screen fires.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/events/ShootingEvents.h"
#include "core/screens/UIHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputAxes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/BattleScreens.h"
#include "tests/level/LevelFixture.h"

namespace sniper::level::test {

// Records the battle screen's own events in the order they are delivered.
class HudEventRecorder {
 public:
  std::vector<std::string> events;

  void Attach(framework::EventBus& bus) {
    m_Bus = &bus;
    bus.Subscribe(core::AimStartEventArgs::EventId(), {this, 1},
                  [this](const void*, const framework::GameEventArgs&) { events.push_back("AimStart"); });
    bus.Subscribe(core::FireReleaseEventArgs::EventId(), {this, 1},
                  [this](const void*, const framework::GameEventArgs&) { events.push_back("FireRelease"); });
    bus.Subscribe(core::ScopeToggledEventArgs::EventId(), {this, 1}, [this](const void*, const framework::GameEventArgs& e) {
      events.push_back(static_cast<const core::ScopeToggledEventArgs&>(e).GetOpen() ? "ScopeOpen" : "ScopeClosed");
    });
    bus.Subscribe(core::AimTouchEventArgs::EventId(), {this, 1}, [this](const void*, const framework::GameEventArgs& e) {
      events.push_back(static_cast<const core::AimTouchEventArgs&>(e).GetReleased() ? "AimTouch(true)"
                                                                                   : "AimTouch(false)");
    });
  }
  void Detach() {
    if (m_Bus == nullptr) {
      return;
    }
    for (int id : {core::AimStartEventArgs::EventId(), core::FireReleaseEventArgs::EventId(),
                   core::ScopeToggledEventArgs::EventId(), core::AimTouchEventArgs::EventId()}) {
      m_Bus->Unsubscribe(id, {this, 1});
    }
    m_Bus = nullptr;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& e : events) {
      n += e == name ? 1 : 0;
    }
    return n;
  }

 private:
  framework::EventBus* m_Bus = nullptr;
};

class BattleHudWorld {
 public:
  static constexpr float kShootCamWait = 0.5f;
  static constexpr glm::vec2 kTouchPoint{540.0f, 700.0f};

  BattleHudWorld() {
    std::ofstream(world.m_ScreenDir.Path() / "UIBattleForm.json")
        << ReadAssetText(sniper::test::AssetsDir() / "screens" / "UIBattleForm.json");
    RegisterBattleScreens(world.m_Screens.LogicRegistry());
    recorder.Attach(world.m_Bus);
    // The level phase's clock: "OpenShootCam" moves on to "Normal" after 0.5 s of real time.
    world.onProcedureStage = [this](float, float real) {
      if (world.Levels().GetCurrentState() != core::LevelState::OpenShootCam) {
        m_ShootCamClock = 0.0f;
        return;
      }
      m_ShootCamClock += real;
      if (m_ShootCamClock >= kShootCamWait) {
        m_ShootCamClock = 0.0f;
        world.Levels().EnterShooting();
      }
    };
  }
  ~BattleHudWorld() {
    BattleHudForm::SetServices(nullptr);
    recorder.Detach();
  }

  void Step() {
    events.Process(++frame);
    world.Step();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
    }
  }
  // Frames of 1/64 s that make up the seconds (rounded up).
  void StepSeconds(double seconds) {
    const int frames = static_cast<int>(seconds / LevelWorld::kFrame + 0.999);
    Steps(frames);
  }

  // Starts the level and opens the battle screen; the screen is open after one frame.
  BattleHudForm* Open(int levelId = 1) {
    world.StartLevel(levelId);
    core::UIHelper::OpenForm(&world.m_Screens, core::UIFormId::UIBattleForm, static_cast<LevelController*>(nullptr));
    Step();
    return Hud();
  }
  // The level waits for the scope, as after an area became ready.
  void WaitForScope() {
    ASSERT_TRUE(world.Levels().StartAreaProcessing());
    world.Levels().MarkAreaReadyA();
    world.Levels().MarkAreaReadyB();
    world.Levels().MarkAreaReadyC();
    ASSERT_EQ(State(), core::LevelState::WaitingOpenScope);
  }
  BattleHudForm* Hud() const {
    for (framework::UIForm* form : world.m_Screens.GetAllLoadedUIForms()) {
      if (auto* hud = dynamic_cast<BattleHudForm*>(&form->Logic())) {
        return hud;
      }
    }
    return nullptr;
  }
  core::LevelState State() const { return world.Levels().GetCurrentState(); }

  void Press(glm::vec2 p = kTouchPoint) { events.Feed({frame + 1, engine::input::PointerPhase::Down, 0, p}); }
  void Move(glm::vec2 p) { events.Feed({frame + 1, engine::input::PointerPhase::Move, 0, p}); }
  void Release(glm::vec2 p) { events.Feed({frame + 1, engine::input::PointerPhase::Up, 0, p}); }

  engine::ui::Widget* Field(std::string_view name) const { return Hud()->FieldWidget(name); }
  // A widget of the screen by its path from the screen root.
  engine::ui::Widget* Find(std::string_view path) const { return Hud()->GetRoot()->Find(path); }
  std::string TextOf(std::string_view field) const {
    engine::ui::Widget* widget = Field(field);
    auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string("<no text>");
  }

  LevelWorld world;
  engine::input::InputAxes axes;
  engine::input::EventSystem events{world.m_Tree, axes};
  HudEventRecorder recorder;
  std::int64_t frame = 0;

 private:
  float m_ShootCamClock = 0.0f;
};

}  // namespace sniper::level::test
