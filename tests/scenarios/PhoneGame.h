#pragma once

// The real game, headless, with the simulated phone side: its cards are drawn in the game's
// widgets and closed with a tap where a player taps. It can quit and start again on the same data
// folder and wall clock, as a player who closes the game and comes back.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "app/SimulatedPhone.h"
#include "app/SimulatedPhoneOverlay.h"
#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/screens/UIHelper.h"
#include "data/modules/DataComponent.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "framework/event/EventBus.h"
#include "tests/support/Assets.h"

namespace sniper::scenarios {

inline constexpr std::int64_t kMaxFramesToLevel = 1200;
inline constexpr std::int64_t kMaxFramesOfLevel = 72000;
inline constexpr std::int64_t kFramesPerSecond = 60;

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

template <typename T>
T* FindForm(core::UIFormId form) {
  return dynamic_cast<T*>(core::UIHelper::GetForm(core::GameManager::UI(), form));
}

class PhoneGame {
 public:
  explicit PhoneGame(int startLevel, std::optional<app::SimulatedPhoneSettings> phone = app::SimulatedPhoneSettings{},
                     const std::filesystem::path& assetsDir = test::AssetsDir()) {
    m_Config.assetsDir = assetsDir;
    m_Config.dataDir = m_Data.Path();
    m_Config.startLevel = startLevel;
    m_Config.wallClock = m_Clock;
    m_Config.phone = phone;
    m_Host = std::make_unique<app::GameHost>(m_Config);
  }
  ~PhoneGame() {
    StopListening();
    m_Host.reset();
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  bool Boot() {
    if (!m_Host->Boot()) {
      return false;
    }
    // Every grant with a visible reward is a coin flight: what a screen pays is what it flies.
    core::GameManager::Event()->Subscribe(core::CoinFlyEventArgs::EventId(), {this, kCoinFlightSlot},
                                          [this](const void*, const framework::GameEventArgs& e) {
                                            flights.push_back(static_cast<const core::CoinFlyEventArgs&>(e).GetAmount());
                                          });
    m_Listening = true;
    return true;
  }
  // Quits (the game saves) and starts again on the same data and clock, without a start level.
  bool Restart() {
    StopListening();
    m_Host->Quit();
    m_Host.reset();
    m_Config.startLevel = 0;
    m_Host = std::make_unique<app::GameHost>(m_Config);
    return Boot();
  }
  app::GameHost& Host() { return *m_Host; }
  app::SimulatedPhone& Phone() { return *m_Host->Components().phone; }
  engine::FixedWallClock& Clock() { return *m_Clock; }
  const std::filesystem::path& DataDir() const { return m_Data.Path(); }

  bool RunUntil(const std::function<bool()>& condition, std::int64_t frames) { return m_Host->RunUntil(condition, frames); }
  void RunSeconds(double seconds) {
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(seconds * kFramesPerSecond); ++i) {
      m_Host->Step();
    }
  }
  // A finger down and up at a share of the screen, one frame apart.
  void Tap(glm::vec2 share) {
    const engine::ui::WidgetTree& widgets = m_Host->Components().widgets;
    TapAt(share * glm::vec2(widgets.ScreenWidth(), widgets.ScreenHeight()));
  }
  // The same at a screen pixel (origin bottom left).
  void TapAt(glm::vec2 point) {
    for (const auto phase : {engine::input::PointerPhase::Down, engine::input::PointerPhase::Up}) {
      engine::input::PointerEvent event;
      event.frame = m_Host->FrameCount();
      event.phase = phase;
      event.position = point;
      m_Host->Components().input.Feed(event);
      m_Host->Step();
    }
  }
  bool VideoReady() {
    const std::string placement = "rewarded_video";
    return RunUntil([&] { return m_Host->Components().adServices->Ads().IsRewardedVideoReady(placement, "test"); },
                    10 * kFramesPerSecond);
  }
  // Waits for the video's card, lets it play for the given seconds and taps its close button.
  bool WatchAndClose(double seconds) {
    if (!RunUntil([this] { return Phone().GetCard().has_value(); }, kFramesPerSecond)) {
      return false;
    }
    cardKind = Phone().GetCard()->kind;
    timeScaleUnderCard = m_Host->Components().time.GetTimeScale();
    RunUntil(
        [&] {
          const std::optional<app::SimulatedPhone::Card> card = Phone().GetCard();
          return !card || card->elapsedSeconds >= seconds;
        },
        20 * kFramesPerSecond);
    Tap(app::SimulatedPhoneOverlay::kCloseButtonShare);
    if (!RunUntil([this] { return !Phone().GetCard().has_value(); }, 5)) {
      return false;
    }
    // The close report, the return to the foreground and the result on the main thread.
    RunSeconds(0.2);
    return true;
  }

  std::vector<double> flights;
  app::SimulatedPhone::CardKind cardKind = app::SimulatedPhone::CardKind::AppOpen;
  float timeScaleUnderCard = -1.0f;

 private:
  static constexpr std::intptr_t kCoinFlightSlot = 1;

  void StopListening() {
    if (core::GameManager::Event() != nullptr && m_Listening) {
      core::GameManager::Event()->Unsubscribe(core::CoinFlyEventArgs::EventId(), {this, kCoinFlightSlot});
    }
    m_Listening = false;
  }

  test::TempDir m_Data;
  std::shared_ptr<engine::FixedWallClock> m_Clock = std::make_shared<engine::FixedWallClock>();
  app::GameHostConfig m_Config;
  std::unique_ptr<app::GameHost> m_Host;
  bool m_Listening = false;
};

}  // namespace sniper::scenarios
