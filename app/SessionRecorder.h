#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/events/types/TargetKind.h"
#include "core/ids/KillKind.h"

namespace sniper::framework {
class EventBus;
}

namespace sniper::app {

// Watches a run for its summary from what the game announces: the bullets fired, the kills
// reported (by kind), the level played, its coins before and after, and whether the continue
// screen came up. Call Update between frames.
class SessionRecorder {
 public:
  SessionRecorder() = default;
  // Destroy the recorder before the host: it holds subscriptions on the host's event bus.
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Subscribes once the bus exists; notes the level when it first runs and the continue screen.
  void Update();

  int Shots() const { return m_Shots; }
  int Kills() const { return m_Kills; }
  const std::map<core::KillKind, int>& KillsByKind() const { return m_KillsByKind; }
  // The kills by the kind of target killed.
  const std::map<core::TargetKind, int>& KillsByTarget() const { return m_KillsByTarget; }
  std::int32_t LevelId() const { return m_LevelId; }
  double CoinsBefore() const { return m_CoinsBefore; }
  double CoinsNow() const;
  bool SawContinuePrompt() const { return m_ContinuePrompt; }
  // "Success", "Fail" or "None".
  std::string ResultName() const;

 private:
  framework::EventBus* m_Bus = nullptr;
  int m_Shots = 0;
  int m_Kills = 0;
  std::map<core::KillKind, int> m_KillsByKind;
  std::map<core::TargetKind, int> m_KillsByTarget;
  bool m_LevelSeen = false;
  std::int32_t m_LevelId = 0;
  double m_CoinsBefore = 0.0;
  bool m_ContinuePrompt = false;
};

}  // namespace sniper::app
