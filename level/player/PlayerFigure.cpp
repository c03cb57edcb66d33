#include "level/player/PlayerFigure.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/player/LeftHandIKDriver.h"
#include "targets/BodyPart.h"
#include "targets/FigurePoser.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyBuilder.h"

namespace sniper::level {

namespace {

// Until the hero's skin arrives (and where it cannot be read) the shooter wears plain olive.
const glm::vec4 kClothColor{0.3f, 0.36f, 0.24f, 1.0f};
const glm::vec4 kSkinColor{0.8f, 0.62f, 0.48f, 1.0f};

}  // namespace

std::vector<engine::ObjectHandle> PlayerFigure::Build(engine::GameObject& character, engine::GameObject* gunPoint) {
  std::vector<engine::ObjectHandle> skinned;
  engine::Transform* node = character.GetTransform().Find(kFigureName);
  if (node == nullptr || node->GetGameObject().GetComponent<engine::Animator>() != nullptr) {
    return skinned;
  }
  engine::GameObject& figure = node->GetGameObject();
  targets::TargetBodyLook look{"PlayerBody", kClothColor, "PlayerHead", kSkinColor};
  look.role = targets::FigureRole::Player;
  const auto bones = targets::TargetBodyBuilder::BuildFigure(figure.GetScene(), figure, look,
                                                             engine::Layers::NameToLayer(kLayer), false);
  // The gun point marks the gun of the standing shooter: its place on the chest is read in
  // that pose, before the controller picks the cover pose.
  auto* poser = figure.GetComponent<targets::FigurePoser>();
  engine::GameObject* chest = bones[static_cast<std::size_t>(targets::BodyPart::Chest)];
  if (poser != nullptr && gunPoint != nullptr && chest != nullptr) {
    poser->SnapToPose();
    poser->m_Held = gunPoint->GetHandle();
    poser->m_HeldOffset = chest->GetTransform().InverseTransformPoint(gunPoint->GetTransform().GetPosition());
  }
  static targets::ContentControllerCache s_Controller;
  auto* animator = figure.GetComponent<engine::Animator>();
  if (auto controller = s_Controller.Get(kControllerPath); controller != nullptr && animator != nullptr) {
    animator->SetController(std::move(controller));
  }
  figure.AddComponent<LeftHandIKDriver>();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i] != nullptr && i != static_cast<std::size_t>(targets::BodyPart::Head)) {
      skinned.push_back(bones[i]->GetHandle());
    }
  }
  return skinned;
}

}  // namespace sniper::level
