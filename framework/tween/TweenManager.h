#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/tween/Sequence.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/ValueTween.h"

namespace sniper::framework {

// The tween module. Update runs once per frame in the timers stage, after the game timers, with
// the frame's game and real seconds. A tween plays from the update after it was made; one made
// during an update (from a callback) first moves in the next one. A completed tween is killed at
// once (on-complete, then on-kill). Targets are keys (const void*) for the per-target calls.
class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  template <typename T>
  TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, std::type_identity_t<T> end,
                 float durationSeconds) {
    return Adopt(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end), durationSeconds);
  }
  template <typename T>
  TweenHandle FromTo(std::function<void(const T&)> setter, std::type_identity_t<T> start, std::type_identity_t<T> end,
                     float durationSeconds) {
    auto tween = std::make_unique<ValueTween<T>>(nullptr, std::move(setter), end);
    tween->SetStart(start);
    return Adopt(std::move(tween), durationSeconds);
  }

  TweenHandle DoFloat(std::function<float()> getter, std::function<void(const float&)> setter, float end, float seconds) {
    return To<float>(std::move(getter), std::move(setter), end, seconds);
  }
  TweenHandle DoMove(const void* target, std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                     glm::vec3 end, float seconds) {
    return To<glm::vec3>(std::move(getter), std::move(setter), end, seconds).SetTarget(target);
  }
  TweenHandle DoRotate(const void* target, std::function<glm::quat()> getter,
                       std::function<void(const glm::quat&)> setter, glm::quat end, float seconds) {
    return To<glm::quat>(std::move(getter), std::move(setter), end, seconds).SetTarget(target);
  }
  TweenHandle DoScale(const void* target, std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                      glm::vec3 end, float seconds) {
    return To<glm::vec3>(std::move(getter), std::move(setter), end, seconds).SetTarget(target);
  }
  TweenHandle DoColor(const void* target, std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                      glm::vec4 end, float seconds) {
    return To<glm::vec4>(std::move(getter), std::move(setter), end, seconds).SetTarget(target);
  }
  TweenHandle DoFade(const void* target, std::function<float()> getter, std::function<void(const float&)> setter,
                     float endAlpha, float seconds) {
    return To<float>(std::move(getter), std::move(setter), endAlpha, seconds).SetTarget(target);
  }
  SequenceHandle CreateSequence();

  void Update(float gameDeltaSeconds, float unscaledDeltaSeconds);

  // Per target; each returns the number of tweens it touched.
  int PauseAll(const void* target);
  int ResumeAll(const void* target);
  int KillAll(const void* target, bool complete = false);
  bool IsTweening(const void* target) const;
  // Every tween.
  int PauseAll();
  int ResumeAll();
  int KillAll(bool complete = false);
  int Count() const;

 private:
  friend class TweenHandle;
  friend class SequenceHandle;

  TweenHandle Adopt(std::unique_ptr<Tween> tween, float durationSeconds);
  Tween* Find(std::uint64_t id) const;
  void Kill(Tween* tween, bool complete);
  void FinishKill(Tween* tween);
  bool AddToSequence(std::uint64_t sequenceId, std::uint64_t tweenId, float atSeconds);
  // atSeconds < 0: at the end of the sequence.
  bool AddCallback(std::uint64_t sequenceId, float atSeconds, std::function<void()> callback);
  bool AddInterval(std::uint64_t sequenceId, float seconds);
  Sequence* FindOpenSequence(std::uint64_t sequenceId, const char* request);
  void CompactIfIdle();

  std::vector<std::unique_ptr<Tween>> m_Tweens;
  std::unordered_map<std::uint64_t, Tween*> m_ById;
  std::uint64_t m_NextId = 1;
  int m_CallDepth = 0;
};

}  // namespace sniper::framework
