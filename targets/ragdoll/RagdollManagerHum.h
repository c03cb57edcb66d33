#pragma once

#include <string>

#include "targets/ragdoll/RagdollManager.h"
#include "targets/human/IHumanRagdoll.h"

namespace sniper::targets {

// The ragdoll of a human target. Its bones are listed in BodyPart order, so 9 and 10 are the
// knees. Getting up turns the body by the way it lies: an orientation node made at set-up rides
// on the pelvis, and its forward pointing up means the chest is up.
class RagdollManagerHum final : public RagdollManager, public IHumanRagdoll {
 public:
  static constexpr int kHumanBodyPartCount = 11;
  static constexpr const char* kOrientationNodeName = "RagdollOrientation";
  static constexpr int kLeftKneePart = 9;
  static constexpr int kRightKneePart = 10;

  RagdollManagerHum() = default;
  RagdollManagerHum(const RagdollManagerHum& other);

  bool enableGetUpAnimation = true;
  std::string nameOfGetUpFromBackState = "GetUpFromBack";
  std::string nameOfGetUpFromFrontState = "GetUpFromFront";

  void BeginBlend() override;
  void Initialize() override;
  int BodyPartCount() const override { return kHumanBodyPartCount; }

  engine::GameObject* GetOrientationNode() const { return m_OrientationNode.Get(); }

  using RagdollManager::RequestRagdoll;
  using RagdollManager::Step;
  void ApplyRagdoll() override { RagdollManager::ApplyRagdoll(); }
  void RequestRagdoll(const std::vector<int>& parts, const glm::vec3& partVelocity,
                      std::optional<glm::vec3> bodyVelocity, bool force) override;
  void RequestBlendToAnimation() override { RagdollManager::RequestBlendToAnimation(); }
  void Step() override { RagdollManager::Step(); }
  std::vector<int> GetBoneIndices() const override;
  void ClearBlendEndSubscribers() override { OnBlendEnd.Clear(); }
  void SetBlendEndHandler(std::function<void()> handler) override {
    OnBlendEnd.Clear();
    OnBlendEnd.Add(std::move(handler));
  }
  bool IsRagdolled() const override { return GetState() == RagdollState::Ragdoll; }

  void OnStart() override { Initialize(); }

 private:
  engine::ObjectHandle m_OrientationNode;
  bool m_Initialised = false;
};

}  // namespace sniper::targets
