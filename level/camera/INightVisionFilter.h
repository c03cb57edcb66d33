#pragma once

namespace sniper::level {

// The scope view's night-vision filter as the camera rig sees it. The filter is a scene
// component that also implements this; the rig finds it on the object its m_NightVisionFilter
// names and switches it on for night levels only.
class INightVisionFilter {
 public:
  virtual ~INightVisionFilter() = default;
  virtual void SetNightVisionEnabled(bool enabled) = 0;
};

}  // namespace sniper::level
