#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Animator;
}

namespace sniper::targets {

class RagdollManager;

// Who a figure is: it decides what the arms do (a soldier holds a rifle, a hostage keeps its
// hands up, the shooter holds the battle gun).
enum class FigureRole : std::uint8_t { Soldier = 0, Hostage = 1, Player = 2 };
const char* ToString(FigureRole role);

// A pose of an articulated figure: the pelvis's offset from its rest place and its turn, and
// every other bone's turn against its parent about its joint.
struct FigurePose {
  static constexpr int kBoneCount = 11;
  glm::vec3 pelvisOffset{0.0f};
  std::array<glm::quat, kBoneCount> rotations;
  FigurePose() { rotations.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
};

// Poses the bones of a code-built person from what its animator plays, in place of animation
// curves: the base layer's state picks the stance (standing, crouching, kneeling, sitting,
// prone) or the walking and running cycles, a state named "Fire" on any other layer raises the
// weapon, and the role dresses the arms. Changes of pose ease in over a short time. While the
// ragdoll holds the body it keeps its hands off; during the blend back it poses every frame (the
// blend reads the animated pose after it). A pose that stands still is written once, so a
// standing crowd costs a few comparisons a frame.
class FigurePoser : public engine::Component {
 public:
  static constexpr int kBoneCount = FigurePose::kBoneCount;
  static constexpr float kEaseRate = 10.0f;

  FigurePoser() = default;
  FigurePoser(const FigurePoser& other) = default;

  // Set by the builder: the bones in BodyPart order, their rest local positions and the pivot
  // of each (its joint) in its own space.
  std::array<engine::ObjectHandle, kBoneCount> m_Bones;
  std::array<glm::vec3, kBoneCount> m_RestPositions{};
  std::array<glm::vec3, kBoneCount> m_Pivots{};
  FigureRole m_Role = FigureRole::Soldier;
  // What the hands hold (the shooter's gun point, or none): it rides with the chest at this
  // offset in the chest's space (taken in the standing pose) but stays level and faces where the figure faces, and the right
  // hand grips it. The left hand reaches for the animator's left-hand IK goal while that has
  // weight (the gun's fore-grip).
  engine::ObjectHandle m_Held;
  glm::vec3 m_HeldOffset{0.0f};
  // Where on the held thing the right hand grips (a gun's own grip); unset: the held node.
  engine::ObjectHandle m_Grip;

  // The pose a state and a role ask for; phase (radians) drives the walking cycles.
  static FigurePose PoseFor(std::string_view baseState, bool firing, FigureRole role, float phase);
  // The cycle speed of a state in radians per second, 0 for a still pose.
  static float CycleRate(std::string_view baseState);

  const FigurePose& GetCurrentPose() const { return m_Current; }
  // Writes the target pose at once (a new rig, or a test).
  void SnapToPose();

  void OnStart() override;
  void OnLateFrameStep(const engine::FrameContext& frame) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // True when it wrote the bones.
  bool Evaluate(float deltaSeconds, bool snap);
  void Write();
  // The holds after the pose: the held node, then each hand that reaches for something.
  void ApplyHolds();
  void ReachWithArm(int upper, int forearm, const glm::vec3& target, float weight);

  engine::ComponentHandle<engine::Animator> m_Animator;
  engine::ComponentHandle<engine::Component> m_Ragdoll;
  FigurePose m_Current;
  float m_Phase = 0.0f;
  // What the pose was last asked for (the state's name is the controller's own text).
  std::string_view m_AskedState;
  bool m_AskedFiring = false;
  bool m_Settled = false;
  bool m_WasFree = true;
  // A hand reached last frame: the arms are the solve's, not the pose's.
  bool m_Reached = false;
  // The left hand's goal in the figure's space and its weight, as last solved.
  glm::vec4 m_LastHandGoal{0.0f};
};

}  // namespace sniper::targets
