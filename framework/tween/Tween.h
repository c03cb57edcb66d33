#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/AliveCheck.h"
#include "framework/tween/Ease.h"
#include "framework/tween/EaseCurve.h"

namespace sniper::framework {

class Sequence;
class TweenManager;

enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1 };
const char* ToString(LoopType type);

// Which clock drives a tween: game time (scaled by the game speed, stopped at 0) or real time.
enum class TweenClock : std::uint8_t { Game = 0, Unscaled = 1 };
const char* ToString(TweenClock clock);

// One tween's timeline: delay, then `loops` runs of `duration` (-1 loops: for ever). The
// manager owns every tween; game code holds a TweenHandle. Callbacks run on the main thread
// during the manager's update or a kill.
class Tween {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  std::uint64_t Id() const { return m_Id; }
  // Delay plus every loop; negative for infinite loops.
  float FullDuration() const;
  bool IsKilled() const { return m_Killed; }
  bool IsComplete() const { return m_Complete; }
  bool IsPlaying() const { return !m_Killed && !m_Paused && !m_Complete; }

 protected:
  Tween() = default;
  // Start values are read when the tween first leaves its delay.
  virtual void Startup() {}
  // Shows the tween at eased progress (0 start, 1 end, may overshoot).
  virtual void Apply(float easedProgress) = 0;
  virtual void OnLoopStart(int /*loop*/) {}
  virtual void OnKilled() {}
  virtual bool IsSequence() const { return false; }

 private:
  friend class TweenManager;
  friend class Sequence;
  friend class TweenHandle;

  // Moves forward by dt seconds of the tween's clock, with every callback on the way.
  void Step(float dtSeconds);
  // Shows the timeline at a position without callbacks (a sequence moving backwards).
  void RewindTo(float positionSeconds);
  void RenderLoopAt(int loop, float localSeconds);
  // False, and the tween killed silently, when its target has gone.
  bool CheckAlive();
  void Invoke(const Callback& callback);

  TweenManager* m_Manager = nullptr;
  std::uint64_t m_Id = 0;
  Sequence* m_Parent = nullptr;

  float m_Duration = 0.0f;
  float m_Delay = 0.0f;
  int m_Loops = 1;
  LoopType m_LoopType = LoopType::Restart;
  Ease m_Ease = Ease::Linear;
  std::shared_ptr<const EaseCurve> m_Curve;
  TweenClock m_Clock = TweenClock::Game;
  float m_TimeScale = 1.0f;
  const void* m_Target = nullptr;
  AliveCheck m_Alive;
  Callback m_OnStart;
  Callback m_OnUpdate;
  Callback m_OnComplete;
  Callback m_OnKill;

  float m_Elapsed = 0.0f;  // on the tween's own timeline, delay included
  int m_Loop = 0;
  bool m_Started = false;
  bool m_Paused = false;
  bool m_Complete = false;
  bool m_Killed = false;
};

}  // namespace sniper::framework
