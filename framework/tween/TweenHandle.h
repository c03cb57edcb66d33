#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/AliveCheck.h"
#include "framework/tween/Ease.h"
#include "framework/tween/EaseCurve.h"
#include "framework/tween/Tween.h"

namespace sniper::framework {

class TweenManager;

// A checked reference to a tween: once the tween has been killed or has completed, every call is
// a no-op and the queries answer "not active". Setters are for setting a tween up right after
// it was made; they return the handle for chaining.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, std::uint64_t id) : m_Manager(manager), m_Id(id) {}

  std::uint64_t Id() const { return m_Id; }
  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds on the tween's own timeline (delay included); 0 when not active.
  float Elapsed() const;
  float Duration() const;

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetEase(EaseCurve curve);
  TweenHandle& SetDelay(float seconds);
  // loops: 1 plays once, -1 for ever; 0 and anything below -1 count as 1 and -1.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetClock(TweenClock clock);
  TweenHandle& SetUnscaled(bool unscaled) { return SetClock(unscaled ? TweenClock::Unscaled : TweenClock::Game); }
  // Multiplies the clock; negative counts as 0.
  TweenHandle& SetTimeScale(float scale);
  TweenHandle& SetTarget(const void* target);
  // The tween does nothing (and is dropped without callbacks) once the check turns false.
  TweenHandle& SetLink(AliveCheck isAlive);
  TweenHandle& OnStart(std::function<void()> callback);
  TweenHandle& OnUpdate(std::function<void()> callback);
  TweenHandle& OnComplete(std::function<void()> callback);
  // After every end of the tween: a kill, or its completion.
  TweenHandle& OnKill(std::function<void()> callback);

  void Pause();
  void Play();
  // complete = true first shows the end and calls on-complete; either way on-kill follows.
  void Kill(bool complete = false);

 protected:
  Tween* Get() const;
  TweenManager* m_Manager = nullptr;
  std::uint64_t m_Id = 0;
};

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(TweenManager* manager, std::uint64_t id) : TweenHandle(manager, id) {}

  // A tween can join one sequence, before either of them has started.
  SequenceHandle& Append(const TweenHandle& tween);
  // Starts together with the step appended last.
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace sniper::framework
