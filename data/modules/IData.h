#pragma once

#include <string>

namespace sniper::data {

// A data module: a long-lived service object, one instance per class for the run.
class IData {
 public:
  virtual ~IData() = default;
  virtual std::string Name() const = 0;
  virtual void Init() = 0;
  virtual void Preload() = 0;
  virtual void Load() = 0;
  virtual void Unload() = 0;
  virtual void Shutdown() = 0;
};

}  // namespace sniper::data
