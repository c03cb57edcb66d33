#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "app/SimulatedPhone.h"
#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "guns/GunShowcaseComponent.h"
#include "screens/HomeMenuForm.h"
#include "tests/support/Assets.h"

// The real game, headless, from its hub, with the mouse pressed where a person clicks: the
// refit and test-fire scenarios share it.
namespace sniper::scenarios {

inline constexpr int kMaxFrames = 1200;
inline constexpr int kSettleFrames = 30;

template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

inline data::PlayerDataCenter* Store() {
  auto* prefs = Module<data::GamePrefsDataModule>();
  return prefs != nullptr ? prefs->Store() : nullptr;
}

template <typename T>
T* Form(core::UIFormId form) {
  return dynamic_cast<T*>(core::UIHelper::GetForm(core::GameManager::UI(), form));
}

class RefitGame {
 public:
  // A window (null: headless), the simulated phone side (none: no phone) and the debug switch.
  explicit RefitGame(const std::filesystem::path& dataDir, std::shared_ptr<engine::platform::Window> window = nullptr,
                     std::optional<app::SimulatedPhoneSettings> phone = std::nullopt, bool openGM = false) {
    app::GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = dataDir;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    config.window = std::move(window);
    config.phone = phone;
    config.openGM = openGM;
    m_Host = std::make_unique<app::GameHost>(config);
  }
  ~RefitGame() {
    m_Host.reset();
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  app::GameHost& Host() { return *m_Host; }
  // Until the hub is up and its fade-in is over.
  bool BootToHub() {
    const bool up = m_Host->Boot() && m_Host->RunUntil(
                                 [] {
                                   // The data first: the screen table is asked for screens only once it has loaded.
                                   const auto* guns = Module<data::GunDataModule>();
                                   guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
                                   return guns != nullptr && guns->IsLoaded() &&
                                          Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm) != nullptr &&
                                          showcase != nullptr && showcase->IsAllLoaded();
                                 },
                                 kMaxFrames);
    Steps(kSettleFrames);
    return up;
  }
  bool RunUntil(const std::function<bool()>& condition, int frames = kMaxFrames) {
    return m_Host->RunUntil(condition, frames);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      m_Host->Step();
    }
  }
  void Press(engine::input::PointerPhase phase, glm::vec2 point) {
    engine::input::PointerEvent event;
    event.frame = m_Host->FrameCount();
    event.phase = phase;
    event.position = point;
    m_Host->Components().input.Feed(event);
    m_Host->Step();
  }
  // The button goes down at one point, moves to another over some frames and comes up there.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 6) {
    Press(engine::input::PointerPhase::Down, from);
    for (int i = 1; i <= frames; ++i) {
      Press(engine::input::PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    Press(engine::input::PointerPhase::Up, to);
  }
  // A click: the button goes down and comes up over the widget's middle.
  void Click(const engine::ui::Widget* widget) {
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->IsActiveInHierarchy()) << widget->Name() << " is hidden";
    const glm::vec2 point = widget->Rect().GetWorldRect().Center();
    Press(engine::input::PointerPhase::Down, point);
    Press(engine::input::PointerPhase::Up, point);
    Steps(2);
  }
  // The named button of an open screen.
  void ClickButton(core::UIFormId form, std::string_view path) {
    core::ScreenFormBase* screen = Form<core::ScreenFormBase>(form);
    ASSERT_NE(screen, nullptr) << core::ToString(form) << " is not open";
    Click(screen->GetRoot()->Find(path));
  }
  // The hub's button for the refit or test-fire screen, after a tap on the gun's cell when a gun
  // is named (an owned gun that is not in hand is equipped by it); the screen once open, else null.
  template <typename T>
  T* OpenFromHub(core::UIFormId form, std::int32_t gunId = 0) {
    screens::HomeMenuForm* hub = Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm);
    if (hub == nullptr) {
      ADD_FAILURE() << "the hub is not open";
      return nullptr;
    }
    if (gunId != 0 && hub->GetSelectedGunId() != gunId) {
      hub->OnGunCellClicked(gunId);
      Steps(2);
      EXPECT_EQ(hub->GetSelectedGunId(), gunId) << "the hub picked the gun";
    }
    Click(hub->FieldWidget(form == core::UIFormId::UITestFireForm ? "m_TestFireButton" : "m_RefitButton"));
    T* screen = nullptr;
    RunUntil([&screen, form] {
      screen = Form<T>(form);
      return screen != nullptr;
    });
    return screen;
  }

 private:
  std::unique_ptr<app::GameHost> m_Host;
};

inline std::string TextOf(const engine::ui::Widget* widget) {
  const auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  return text != nullptr ? text->GetText() : "<no text>";
}

}  // namespace sniper::scenarios
