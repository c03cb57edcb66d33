#pragma once

namespace sniper::core {

// The start-up update view as start-up sees it: the view itself is a screen widget built above
// this module, which implements this. The version and resource phases widen it as they need.
class IAssetUpdateView {
 public:
  virtual ~IAssetUpdateView() = default;
  // Wires the confirm and cancel buttons to the kept actions and resets the progress bar.
  virtual void BindButtons() = 0;
  virtual void SetVisible(bool visible) = 0;
};

}  // namespace sniper::core
