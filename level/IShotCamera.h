#pragma once

namespace sniper::level {

// What a shot asks of the level's camera rig beyond ILevelCamera: aim control, the kick, the
// realignment after a shot and the target-layer test of the aim walk. A level camera may
// implement it next to ILevelCamera; the scene's rig is reached through its SniperCameraLink.
class IShotCamera {
 public:
  virtual ~IShotCamera() = default;

  virtual void BeginAim() = 0;
  virtual void EndAim() = 0;
  virtual void Recoil() = 0;
  virtual void AlignToFirstTarget() = 0;
  virtual void ResetZoom() = 0;
  virtual void SetFollowCameraActive(bool active) = 0;
  virtual bool IsTargetLayer(int layer) const = 0;
};

}  // namespace sniper::level
