#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Animator;
class MeshRenderer;
class Texture;
}  // namespace sniper::engine

namespace sniper::guns {

// The component on a character's shop model: where its held gun goes, its animator, its hand IK
// and the renderers that wear its skin. The fields are authored in the character asset.
class ShopShooterModel : public engine::Component {
 public:
  // The material texture slots the skin goes into: the drawn texture and the skin slot itself.
  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr const char* kSkinTexture = "_SkinTex";

  engine::ObjectHandle m_GunParent;
  // Objects of the animator and of the renderers that wear the skin.
  engine::ObjectHandle m_Animator;
  // The character's hand IK (any component); switched off while the character is hidden.
  engine::ObjectHandle m_IkDriver;
  std::vector<engine::ObjectHandle> m_SkinnedRenderers;

  engine::Transform* GetGunParent() const;
  void Show();
  void Hide();
  // Every skinned renderer's own material takes the texture.
  void SetSkin(const std::shared_ptr<engine::Texture>& texture);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace sniper::guns
