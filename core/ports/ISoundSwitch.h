#pragma once

namespace sniper::core::ports {

// The remote switch that turns world sounds off (screen sounds and music are not affected).
class ISoundSwitch {
 public:
  virtual ~ISoundSwitch() = default;
  virtual bool IsSoundDisabled() const = 0;
};

}  // namespace sniper::core::ports
