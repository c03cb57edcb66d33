#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace sniper::level {

// The area a prop acts in, compared with the level session's current area index.
enum class PropWave : std::int32_t { None = 0, One = 1, Two = 2, Three = 3 };
const char* ToString(PropWave wave);

// Base of every scene prop. The registry calls these with the session's current area index; all
// are empty here.
class ScenePropBase : public engine::Component {
 public:
  PropWave m_ExcuteWaveNum = PropWave::None;

  // Each frame while the level is shooting.
  virtual void Tick(int /*areaIndex*/, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {}
  // Back to the authored state (restart, leaving the level).
  virtual void ResetProp() {}
  // At level start and at each area start.
  virtual void PrepareForArea(int /*areaIndex*/) {}
  // Any explosion of the level.
  virtual void Detonate(int /*areaIndex*/) {}

  bool IsInWave(int areaIndex) const { return static_cast<int>(m_ExcuteWaveNum) == areaIndex; }
};

}  // namespace sniper::level
