#pragma once

#include <map>
#include <vector>

#include "core/ids/UIFormId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "guns/ShowcaseSlot.h"

namespace sniper::engine {
class Animator;
class Camera;
class MeshRenderer;
}  // namespace sniper::engine

namespace sniper::guns {

class GunPartEntity;

// The component on the showroom's camera rig: for every screen that shows a gun or a hero it
// holds that screen's slot (gun parent, camera, background) and switches between the gun view
// and the hero view. The showroom loads the rig, builds the slot map once and then drives it.
// The fields are authored in the rig asset.
class GunShowcaseCameraEntity : public engine::Component {
 public:
  static constexpr float kBaseFieldOfView = 23.0f;
  static constexpr float kMaxFieldOfView = 30.0f;
  static constexpr float kReferenceAspect = 0.5625f;
  static constexpr float kMinPartSize = 0.25f;
  static constexpr float kMaxPartSize = 0.9f;

  engine::ObjectHandle m_SpareGunParent;
  engine::ObjectHandle m_GunRoot;
  engine::ObjectHandle m_HeroRoot;
  engine::ObjectHandle m_FollowPivot;
  std::vector<engine::ObjectHandle> m_BackgroundMeshes;
  // Objects of the background image (a MeshRenderer) and of the gun view's Animator.
  engine::ObjectHandle m_BackgroundImage;
  engine::ObjectHandle m_GunAnimator;
  engine::ObjectHandle m_BackgroundCanvas;
  engine::ObjectHandle m_LightObject;
  engine::ObjectHandle m_LightPivot;
  // Objects of every gun camera of the rig.
  std::vector<engine::ObjectHandle> m_GunCameras;
  std::vector<engine::ObjectHandle> m_FormParents;
  // The object carrying the rig's lighting profile (ports::IShowcaseLighting).
  engine::ObjectHandle m_ShowcaseLighting;
  std::vector<ShowcaseSlot> m_GunSlots;
  std::vector<ShowcaseSlot> m_HeroSlots;

  // Gun slots, then hero slots (a later slot of the same screen replaces an earlier one); then the
  // cameras' field of view for the screen's shape.
  void RebuildSlotMap();
  // None logs one error naming the screen.
  const ShowcaseSlot* GetSlot(core::UIFormId form) const;
  // The same without a log line.
  const ShowcaseSlot* FindSlot(core::UIFormId form) const;
  // The slot's gun parent; the spare parent without a slot or gun parent.
  engine::Transform* GetGunParent(core::UIFormId form) const;
  // None without a slot or gun parent.
  engine::Camera* GetGunCamera(core::UIFormId form) const;
  engine::Transform* SpareParent() const;
  engine::Animator* GunAnimator() const;
  engine::Component* SceneLight() const;
  std::vector<engine::Camera*> GunCameras() const;

  void ShowGunView(core::UIFormId form);
  void ShowHeroView(core::UIFormId form);
  void SetLightAngle(float degrees);
  void FollowRotation(const engine::Transform& source);
  // Centres the part on its mesh and scales the part-unlock slot to fit its size.
  void FitGunPartScale(GunPartEntity& part);
  void FitCameraFov();
  static float FieldOfViewForAspect(float aspect);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ApplyBackground(const ShowcaseSlot& slot);

  std::map<core::UIFormId, ShowcaseSlot> m_SlotMap;
};

}  // namespace sniper::guns
