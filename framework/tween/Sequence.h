#pragma once

#include <vector>

#include "framework/tween/Tween.h"

namespace sniper::framework {

// A timeline of tweens and callbacks placed at times. Its own ease, delay and loops apply to
// the whole timeline. Callbacks fire when the timeline passes their time going forwards.
class Sequence final : public Tween {
 public:
  Sequence() = default;

 protected:
  void Apply(float easedProgress) override;
  void OnLoopStart(int loop) override;
  void OnKilled() override;
  bool IsSequence() const override { return true; }

 private:
  friend class TweenManager;
  friend class SequenceHandle;
  struct Item {
    float startSeconds = 0.0f;
    Tween* tween = nullptr;  // null for a callback or once the tween has gone
    Callback callback;
    bool fired = false;
  };
  void Add(float startSeconds, Tween* tween, Callback callback);
  void Forget(Tween* tween);
  void AddInterval(float seconds);
  float LastStart() const { return m_LastStartSeconds; }

  std::vector<Item> m_Items;
  float m_PlayheadSeconds = 0.0f;
  float m_LastStartSeconds = 0.0f;
};

}  // namespace sniper::framework
