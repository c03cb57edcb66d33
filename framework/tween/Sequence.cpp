/*
 * Plays child tweens and callbacks from one playhead. Add keeps the items in time order, and Apply
 * turns the sequence's eased progress into a playhead, then steps the children forwards or rewinds
 * them. OnLoopStart re-arms the items for another loop.
 */
#include "framework/tween/Sequence.h"

#include <algorithm>

namespace sniper::framework {

void Sequence::Add(float startSeconds, Tween* tween, Callback callback) {
  const float start = startSeconds > 0.0f ? startSeconds : 0.0f;
  // Read once, here, so a delay or loop count set on the tween afterwards does not lengthen the
  // sequence.
  const float end = start + (tween != nullptr ? tween->FullDuration() : 0.0f);
  Item item{start, tween, std::move(callback), false};
  // Kept in time order; items at one time run in the order they were added.
  auto at = std::upper_bound(m_Items.begin(), m_Items.end(), start,
                             [](float s, const Item& i) { return s < i.startSeconds; });
  m_Items.insert(at, std::move(item));
  if (tween != nullptr) {
    m_LastStartSeconds = start;
  }
  m_Duration = std::max(m_Duration, end);
}

void Sequence::AddInterval(float seconds) {
  // A later Join starts where the interval starts: with 2 seconds so far and an interval of 1, at
  // 2, while the total becomes 3.
  m_LastStartSeconds = m_Duration;
  m_Duration += seconds > 0.0f ? seconds : 0.0f;
}

void Sequence::Forget(Tween* tween) {
  for (Item& item : m_Items) {
    if (item.tween == tween) {
      // The slot stays, so the indices used by a running Apply remain valid.
      item.tween = nullptr;
    }
  }
}

void Sequence::Apply(float easedProgress) {
  const float playhead = easedProgress * m_Duration;
  const bool forward = playhead >= m_PlayheadSeconds;
  m_PlayheadSeconds = playhead;
  if (forward) {
    for (size_t i = 0; i < m_Items.size() && !IsKilled(); ++i) {
      Item& item = m_Items[i];
      const float local = playhead - item.startSeconds;
      if (item.tween != nullptr) {
        if (local >= 0.0f && local > item.tween->m_Elapsed) {
          // Steps by the difference only: start 1, playhead 1.75 and 0.25 already elapsed give a
          // step of 0.5.
          item.tween->Step(local - item.tween->m_Elapsed);
        } else if (local >= 0.0f && !item.tween->m_Started) {
          // Starts a child the playhead has just reached, with no time to add yet.
          item.tween->Step(0.0f);
        }
      } else if (item.callback && !item.fired && local >= 0.0f) {
        // Set before the call, so a nested Apply cannot fire it twice.
        item.fired = true;
        Callback callback = item.callback;  // the item list may change while it runs
        callback();
      }
    }
  } else {
    for (size_t i = m_Items.size(); i-- > 0 && !IsKilled();) {
      Item& item = m_Items[i];
      if (item.tween != nullptr && item.tween->m_Started) {
        // A child that starts after the playhead gets a negative position, which RewindTo holds at
        // 0.
        item.tween->RewindTo(playhead - item.startSeconds);
      }
    }
  }
}

void Sequence::OnLoopStart(int /*loop*/) {
  for (Item& item : m_Items) {
    item.fired = false;
  }
  if (m_LoopType == LoopType::Restart) {
    // Back to the start in reverse order, so the earliest step's start values show last.
    for (size_t i = m_Items.size(); i-- > 0;) {
      if (m_Items[i].tween != nullptr && m_Items[i].tween->m_Started) {
        m_Items[i].tween->RewindTo(0.0f);
      }
    }
    // Otherwise the next Apply would count as backwards and fire no callbacks.
    m_PlayheadSeconds = 0.0f;
  }
}

void Sequence::OnKilled() {
  for (Item& item : m_Items) {
    if (item.tween != nullptr && !item.tween->m_Killed) {
      // Set first so the child counts as killed while its own OnKilled passes the kill further
      // down.
      item.tween->m_Killed = true;
      item.tween->OnKilled();
    }
  }
}

}  // namespace sniper::framework
