#pragma once

#include "core/ports/ISoundSwitch.h"

namespace sniper::data {

// The remote world-sound switch of the server settings.
class ServerSoundSwitch final : public core::ports::ISoundSwitch {
 public:
  bool IsSoundDisabled() const override;
};

}  // namespace sniper::data
