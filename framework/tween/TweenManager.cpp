/*
 * Owns the tweens and drives them through their lives: Adopt registers a tween under a fresh id,
 * Update steps the top-level ones, and Kill or a completed step leads to FinishKill. A killed
 * tween is only marked; its object stays in m_Tweens until CompactIfIdle erases it. Callbacks may
 * call back into the manager at many points, so Update and Kill raise m_CallDepth while they run,
 * and the list is compacted only once that count is back at zero. Handles carry ids rather than
 * pointers, and Find turns an id into a live tween or null.
 */
#include "framework/tween/TweenManager.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace sniper::framework {
namespace {

// Keeps the tween list in place while callbacks run; compacts when the outermost call ends.
class CallScope {
 public:
  // Holds a reference to the manager's counter, so nested scopes add up: a Kill from a callback
  // inside Update takes the depth from 1 to 2 and back to 1, and its own CompactIfIdle then does
  // nothing.
  explicit CallScope(int& depth) : m_Depth(depth) { ++m_Depth; }
  ~CallScope() { --m_Depth; }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  int& m_Depth;
};

void Call(const std::function<void()>& callback) {
  if (callback) {
    std::function<void()> copy = callback;  // the tween may be reset while it runs
    copy();
  }
}

}  // namespace

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Adopt(std::unique_ptr<Tween> tween, float durationSeconds) {
  tween->m_Manager = this;
  // Ids count up and are not reused, so a handle to an erased tween finds nothing instead of a
  // newer tween.
  tween->m_Id = m_NextId++;
  // Zero, negative and NaN durations all become 0, because the comparison is false for each of
  // them.
  tween->m_Duration = durationSeconds > 0.0f ? durationSeconds : 0.0f;
  // Taken before the move below, which leaves the unique_ptr empty.
  Tween* raw = tween.get();
  m_ById.emplace(raw->m_Id, raw);
  m_Tweens.push_back(std::move(tween));
  return TweenHandle(this, raw->m_Id);
}

SequenceHandle TweenManager::CreateSequence() {
  TweenHandle handle = Adopt(std::make_unique<Sequence>(), 0.0f);
  return SequenceHandle(this, handle.Id());
}

// A tween that is killed but not yet compacted counts as gone, so callers never act on one that is
// waiting to be erased.
Tween* TweenManager::Find(std::uint64_t id) const {
  auto it = m_ById.find(id);
  if (it == m_ById.end() || it->second->m_Killed) {
    return nullptr;
  }
  return it->second;
}

void TweenManager::Update(float gameDeltaSeconds, float unscaledDeltaSeconds) {
  {
    CallScope scope(m_CallDepth);
    // The count is fixed up front, so tweens that callbacks append during this pass are not
    // stepped in it. Indexing afresh each time also survives the vector growing, which would
    // invalidate iterators.
    const size_t count = m_Tweens.size();
    for (size_t i = 0; i < count; ++i) {
      Tween* tween = m_Tweens[i].get();
      // Tweens inside a sequence are skipped here, since stepping them as well would move them
      // apart from their parent's time.
      if (tween->m_Killed || tween->m_Parent != nullptr || tween->m_Paused) {
        continue;
      }
      const float clock = tween->m_Clock == TweenClock::Game ? gameDeltaSeconds : unscaledDeltaSeconds;
      tween->Step(clock * tween->m_TimeScale);
      // A callback run by Step may already have killed the tween; the second test keeps its
      // on-kill from running twice.
      if (tween->m_Complete && !tween->m_Killed) {
        FinishKill(tween);
      }
    }
  }
  // Has to come after the block above, whose scope must first lower the depth.
  CompactIfIdle();
}

// With complete set, the tween is first brought to its end, then killed. A tween that is already
// complete or fails CheckAlive skips straight to the kill.
void TweenManager::Kill(Tween* tween, bool complete) {
  {
    CallScope scope(m_CallDepth);
    if (complete && !tween->m_Complete && tween->CheckAlive()) {
      if (tween->m_Loops >= 0) {
        // Steps by exactly what is left, without the time scale: with a full duration of 3 s and 1
        // s elapsed, the step is 2 s.
        tween->Step(tween->FullDuration() - tween->m_Elapsed);
      } else {
        // Endless loops end where the current loop ends.
        if (!tween->m_Started) {
          // The tween may never have been stepped, and Startup is where a value tween reads its
          // start value, so it must precede the render.
          tween->m_Started = true;
          tween->Startup();
        }
        tween->RenderLoopAt(tween->m_Loop, tween->m_Duration);
        tween->m_Complete = true;
        tween->Invoke(tween->m_OnComplete);
      }
    }
    if (!tween->m_Killed) {
      FinishKill(tween);
    }
  }
  CompactIfIdle();
}

// Kills a tween and everything nested in it. The list grows while it is walked: a sequence A
// holding B and a sequence C that holds D gives A, B, C, D, and on-kill runs in that order.
// Callers must hold a CallScope, otherwise a callback could trigger compaction and leave these raw
// pointers dangling.
void TweenManager::FinishKill(Tween* tween) {
  // Marked first, so a callback that asks about the tween sees it gone.
  std::vector<Tween*> killed{tween};
  for (size_t i = 0; i < killed.size(); ++i) {
    killed[i]->m_Killed = true;
    if (killed[i]->IsSequence()) {
      for (auto& item : static_cast<Sequence*>(killed[i])->m_Items) {
        // Already killed children are left out, so their on-kill is not called again.
        if (item.tween != nullptr && !item.tween->m_Killed) {
          killed.push_back(item.tween);
        }
      }
    }
  }
  for (Tween* t : killed) {
    Call(t->m_OnKill);
  }
}

void TweenManager::CompactIfIdle() {
  if (m_CallDepth != 0) {
    return;
  }
  // Runs before the erase, while parents and children all still exist: a sequence that lives on
  // must drop its pointer to a child about to be freed. If the parent is killed too, there is
  // nothing to tidy.
  for (auto& tween : m_Tweens) {
    if (tween->m_Killed && tween->m_Parent != nullptr && !tween->m_Parent->m_Killed) {
      tween->m_Parent->Forget(tween.get());
    }
  }
  std::erase_if(m_Tweens, [this](const std::unique_ptr<Tween>& t) {
    if (t->m_Killed) {
      // The id entry goes together with its owner, so m_ById holds no pointer to a freed tween.
      m_ById.erase(t->m_Id);
      return true;
    }
    return false;
  });
}

int TweenManager::PauseAll(const void* target) {
  int n = 0;
  for (auto& t : m_Tweens) {
    // Only top-level tweens that are not yet paused are changed and counted, so a second call in a
    // row returns 0.
    if (!t->m_Killed && t->m_Parent == nullptr && t->m_Target == target && !t->m_Paused) {
      t->m_Paused = true;
      ++n;
    }
  }
  return n;
}

int TweenManager::ResumeAll(const void* target) {
  int n = 0;
  for (auto& t : m_Tweens) {
    if (!t->m_Killed && t->m_Parent == nullptr && t->m_Target == target && t->m_Paused) {
      t->m_Paused = false;
      ++n;
    }
  }
  return n;
}

// Unlike PauseAll, this also reaches tweens inside sequences. Ids are collected first because
// callbacks may add tweens while the kills run. If a sequence and its child share the target and
// the sequence comes first, the child dies with it and the result is 1.
int TweenManager::KillAll(const void* target, bool complete) {
  std::vector<std::uint64_t> ids;
  for (auto& t : m_Tweens) {
    if (!t->m_Killed && t->m_Target == target) {
      ids.push_back(t->m_Id);
    }
  }
  int n = 0;
  for (std::uint64_t id : ids) {
    // Looked up again: an earlier kill's callbacks may have killed it.
    if (Tween* t = Find(id)) {
      Kill(t, complete);
      ++n;
    }
  }
  return n;
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(m_Tweens.begin(), m_Tweens.end(),
                     [target](const auto& t) { return !t->m_Killed && t->m_Target == target && !t->m_Paused; });
}

int TweenManager::PauseAll() {
  int n = 0;
  for (auto& t : m_Tweens) {
    if (!t->m_Killed && t->m_Parent == nullptr && !t->m_Paused) {
      t->m_Paused = true;
      ++n;
    }
  }
  return n;
}

int TweenManager::ResumeAll() {
  int n = 0;
  for (auto& t : m_Tweens) {
    if (!t->m_Killed && t->m_Parent == nullptr && t->m_Paused) {
      t->m_Paused = false;
      ++n;
    }
  }
  return n;
}

int TweenManager::KillAll(bool complete) {
  std::vector<std::uint64_t> ids;
  for (auto& t : m_Tweens) {
    // Children are not listed because FinishKill takes them along with their sequence; the result
    // therefore counts top-level tweens only.
    if (!t->m_Killed && t->m_Parent == nullptr) {
      ids.push_back(t->m_Id);
    }
  }
  int n = 0;
  for (std::uint64_t id : ids) {
    if (Tween* t = Find(id)) {
      Kill(t, complete);
      ++n;
    }
  }
  return n;
}

int TweenManager::Count() const {
  return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) { return !t->m_Killed; }));
}

// Gate for all three add calls: a sequence accepts steps only until it has started or any time has
// elapsed on it. The request text only fills the log message.
Sequence* TweenManager::FindOpenSequence(std::uint64_t sequenceId, const char* request) {
  Tween* tween = Find(sequenceId);
  if (tween == nullptr || !tween->IsSequence()) {
    engine::log::Error("Tween: {} on a sequence that is not active", request);
    return nullptr;
  }
  if (tween->m_Started || tween->m_Elapsed > 0.0f) {
    engine::log::Error("Tween: {} on sequence {} after it started", request, sequenceId);
    return nullptr;
  }
  return static_cast<Sequence*>(tween);
}

bool TweenManager::AddToSequence(std::uint64_t sequenceId, std::uint64_t tweenId, float atSeconds) {
  Sequence* sequence = FindOpenSequence(sequenceId, "adding a tween");
  if (sequence == nullptr) {
    return false;
  }
  Tween* tween = Find(tweenId);
  const char* problem = nullptr;
  if (tween == nullptr) {
    problem = "the tween is not active";
  } else if (tween == sequence) {
    problem = "a sequence cannot hold itself";
  } else if (tween->m_Parent != nullptr) {
    problem = "the tween is in a sequence already";
  } else if (tween->m_Started || tween->m_Elapsed > 0.0f) {
    problem = "the tween has started";
  } else if (tween->m_Loops < 0) {
    problem = "a tween with endless loops cannot be a step";
  } else {
    // Walks up through the enclosing sequences to refuse a cycle: if A holds B, adding A to B
    // finds A among B's parents.
    for (Sequence* s = sequence->m_Parent; s != nullptr; s = s->m_Parent) {
      if (s == tween) {
        problem = "the sequence is inside the tween";
      }
    }
  }
  if (problem != nullptr) {
    engine::log::Error("Tween: cannot add tween {} to sequence {}: {}", tweenId, sequenceId, problem);
    return false;
  }
  tween->m_Parent = sequence;
  // Update and the pause and resume calls pass over children, so a pause carried into the sequence
  // could not be lifted by ResumeAll.
  tween->m_Paused = false;
  // A negative time appends: on a sequence that is 2 s long so far, the tween is placed at 2 s.
  sequence->Add(atSeconds < 0.0f ? sequence->m_Duration : atSeconds, tween, nullptr);
  return true;
}

bool TweenManager::AddCallback(std::uint64_t sequenceId, float atSeconds, std::function<void()> callback) {
  Sequence* sequence = FindOpenSequence(sequenceId, "adding a callback");
  if (sequence == nullptr) {
    return false;
  }
  sequence->Add(atSeconds < 0.0f ? sequence->m_Duration : atSeconds, nullptr, std::move(callback));
  return true;
}

bool TweenManager::AddInterval(std::uint64_t sequenceId, float seconds) {
  Sequence* sequence = FindOpenSequence(sequenceId, "adding an interval");
  if (sequence == nullptr) {
    return false;
  }
  sequence->AddInterval(seconds);
  return true;
}

}  // namespace sniper::framework
