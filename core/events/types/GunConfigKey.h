#pragma once

#include <string>

namespace sniper::core {

// What the game events need of a gun configuration: its key text. The configuration itself (gun
// id, sorted part ids) belongs to the guns module, whose GunConfig implements this.
class GunConfigKey {
 public:
  virtual ~GunConfigKey() = default;
  virtual const std::string& GetKeyText() const = 0;
};

}  // namespace sniper::core
