/*
 * Forwards calls to a tween found by id. Every access looks the tween up again through the manager
 * instead of keeping a pointer, so a handle whose tween is no longer found does nothing or answers
 * with a default. The setters write straight into the tween's fields, while kills and sequence
 * building go through the manager, which must still exist when a handle is used.
 */
#include "framework/tween/TweenHandle.h"

#include "framework/tween/TweenManager.h"

namespace sniper::framework {

Tween* TweenHandle::Get() const { return m_Manager != nullptr ? m_Manager->Find(m_Id) : nullptr; }

bool TweenHandle::IsActive() const { return Get() != nullptr; }

bool TweenHandle::IsPlaying() const {
  const Tween* t = Get();
  // False for a paused tween as well, so use IsActive to ask whether it still exists.
  return t != nullptr && t->IsPlaying();
}

float TweenHandle::Elapsed() const {
  const Tween* t = Get();
  return t != nullptr ? t->m_Elapsed : 0.0f;
}

float TweenHandle::Duration() const {
  const Tween* t = Get();
  // The length of one loop, without delay or repeats: delay 1, duration 2 and 3 loops still give
  // 2.
  return t != nullptr ? t->m_Duration : 0.0f;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = Get()) {
    t->m_Ease = ease;
    // A custom curve takes precedence over m_Ease when rendering, so it has to go for the named
    // ease to show.
    t->m_Curve.reset();
  }
  return *this;
}

TweenHandle& TweenHandle::SetEase(EaseCurve curve) {
  if (Tween* t = Get()) {
    t->m_Curve = std::make_shared<const EaseCurve>(std::move(curve));
  }
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* t = Get()) {
    // Set this before adding the tween to a sequence, which measures the full duration at that
    // moment.
    t->m_Delay = seconds > 0.0f ? seconds : 0.0f;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (Tween* t = Get()) {
    // FullDuration and Step treat a negative count as endless, and a count of 0 would leave Step
    // with no last loop to show.
    t->m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    t->m_LoopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetClock(TweenClock clock) {
  if (Tween* t = Get()) {
    t->m_Clock = clock;
  }
  return *this;
}

TweenHandle& TweenHandle::SetTimeScale(float scale) {
  if (Tween* t = Get()) {
    t->m_TimeScale = scale > 0.0f ? scale : 0.0f;
  }
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
  if (Tween* t = Get()) {
    t->m_Target = target;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLink(AliveCheck isAlive) {
  if (Tween* t = Get()) {
    // Consulted at the start of a step or rewind, so the tween notices a lost target only when it
    // is next moved.
    t->m_Alive = std::move(isAlive);
  }
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
  if (Tween* t = Get()) {
    // Each callback has one slot; a second call replaces the first callback.
    t->m_OnStart = std::move(callback);
  }
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (Tween* t = Get()) {
    // Runs after the new value has been applied, and on the final step before on-complete.
    t->m_OnUpdate = std::move(callback);
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (Tween* t = Get()) {
    t->m_OnComplete = std::move(callback);
  }
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
  if (Tween* t = Get()) {
    t->m_OnKill = std::move(callback);
  }
  return *this;
}

void TweenHandle::Pause() {
  if (Tween* t = Get()) {
    t->m_Paused = true;
  }
}

void TweenHandle::Play() {
  if (Tween* t = Get()) {
    t->m_Paused = false;
  }
}

void TweenHandle::Kill(bool complete) {
  if (Tween* t = Get()) {
    m_Manager->Kill(t, complete);
  }
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  if (m_Manager != nullptr) {
    m_Manager->AddToSequence(m_Id, tween.Id(), -1.0f);
  }
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (m_Manager != nullptr) {
    Tween* t = Get();
    // Get returns a plain Tween, and the cast is unchecked: m_Id must name a sequence.
    const float at = t != nullptr ? static_cast<Sequence*>(t)->LastStart() : 0.0f;
    m_Manager->AddToSequence(m_Id, tween.Id(), at);
  }
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) {
  if (m_Manager != nullptr) {
    // Held at 0 or above, so a negative time is never confused with the -1 that Append passes.
    m_Manager->AddToSequence(m_Id, tween.Id(), atSeconds > 0.0f ? atSeconds : 0.0f);
  }
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (m_Manager != nullptr) {
    m_Manager->AddInterval(m_Id, seconds);
  }
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  if (m_Manager != nullptr) {
    // Callbacks leave the last start alone, so a Join after this still lines up with the previous
    // tween or interval.
    m_Manager->AddCallback(m_Id, -1.0f, std::move(callback));
  }
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (m_Manager != nullptr) {
    m_Manager->AddCallback(m_Id, atSeconds > 0.0f ? atSeconds : 0.0f, std::move(callback));
  }
  return *this;
}

}  // namespace sniper::framework
