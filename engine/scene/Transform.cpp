/*
 * Keeps each object's local position, rotation and scale, and derives its world pose from the
 * parent chain only when someone asks. Local setters write the local values and call MarkDirty,
 * which flags the subtree; world getters go through UpdateWorld, which refreshes stale ancestors
 * first. World setters convert into the parent's space and end in the same local writes. Hierarchy
 * edits pair DetachFromParent with AttachTo, which keep the parent pointer and the sibling list
 * (the parent's children or the scene's roots) in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace {
// Shared by all transforms and incremented before use, so a later change gets a higher stamp even
// on a different object; the first one handed out is 2.
std::uint64_t s_NextStamp = 1;

// A divisor near zero returns a unchanged, so a flattened parent axis gives a finite local scale:
// 3 / 0 yields 3.
float SafeDivide(float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; }
}  // namespace

// The flag limits a watched object to one NoteMoved call until it is cleared, however often it
// moves in between.
void Transform::ReportToPhysics() {
  if (m_PhysicsWatched && !m_PhysicsReported) {
    m_PhysicsReported = true;
    m_GameObject->GetScene().GetPhysics().NoteMoved(*m_GameObject);
  }
}

// Stops at children that are already dirty: UpdateWorld cleans a parent before its child, so
// everything below a dirty transform is dirty too. A skipped child keeps its earlier stamp.
void Transform::MarkDirty() {
  m_Dirty = true;
  m_ChangeStamp = ++s_NextStamp;
  ReportToPhysics();
  for (Transform* child : m_Children) {
    if (!child->m_Dirty) {
      child->MarkDirty();
    }
  }
}

void Transform::UpdateWorld() const {
  if (!m_Dirty) {
    return;
  }
  // Scale applies first, then rotation, then translation. Another order would let the scale
  // stretch the offset or skew the rotated axes.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                          glm::scale(glm::mat4(1.0f), m_LocalScale);
  if (m_Parent != nullptr) {
    m_Parent->UpdateWorld();
    m_World = m_Parent->m_World * local;
    // Rotation is carried beside the matrix, whose axes also contain scale. Normalizing keeps
    // rounding errors from building up down a deep chain.
    m_WorldRotation = glm::normalize(m_Parent->m_WorldRotation * m_LocalRotation);
  } else {
    m_World = local;
    m_WorldRotation = m_LocalRotation;
  }
  m_WorldPosition = glm::vec3(m_World[3]);
  m_Dirty = false;
}

glm::vec3 Transform::GetPosition() const {
  UpdateWorld();
  return m_WorldPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
  if (m_Parent == nullptr) {
    SetLocalPosition(position);
    return;
  }
  // Undoes the parent's full matrix, scale included: under an unrotated parent at x = 10 with
  // scale 2, world x = 16 becomes local x = 3.
  SetLocalPosition(m_Parent->InverseTransformPoint(position));
}

glm::quat Transform::GetRotation() const {
  UpdateWorld();
  return m_WorldRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
  if (m_Parent == nullptr) {
    SetLocalRotation(rotation);
    return;
  }
  SetLocalRotation(glm::inverse(m_Parent->GetRotation()) * glm::normalize(rotation));
}

// Writes both values before a single MarkDirty, so the pair counts as one change with one stamp.
void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  if (m_Parent == nullptr) {
    m_LocalPosition = position;
    m_LocalRotation = glm::normalize(rotation);
    MarkDirty();
    return;
  }
  m_LocalPosition = m_Parent->InverseTransformPoint(position);
  m_LocalRotation = glm::normalize(glm::inverse(m_Parent->GetRotation()) * glm::normalize(rotation));
  MarkDirty();
}

glm::vec3 Transform::GetEulerAngles() const { return math::ToEuler(GetRotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(math::FromEuler(degrees)); }

void Transform::SetLocalPosition(const glm::vec3& position) {
  m_LocalPosition = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  m_LocalRotation = glm::normalize(rotation);
  MarkDirty();
}

glm::vec3 Transform::GetLocalEulerAngles() const { return math::ToEuler(m_LocalRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(math::FromEuler(degrees)); }

void Transform::SetLocalScale(const glm::vec3& scale) {
  m_LocalScale = scale;
  MarkDirty();
}

// Multiplies scales per axis and ignores rotation. Under a rotated, unevenly scaled parent the
// matrix also holds shear, which three factors cannot express.
glm::vec3 Transform::GetLossyScale() const {
  glm::vec3 scale = m_LocalScale;
  for (const Transform* p = m_Parent; p != nullptr; p = p->m_Parent) {
    scale *= p->m_LocalScale;
  }
  return scale;
}

// Overwrites the local position, so a caller that wants to bring the object back must remember
// where it was.
void Transform::MoveOutOfSight() { SetLocalPosition(glm::vec3(kOutOfSightCoordinate)); }

// Exact comparison works because the same constant is stored unmodified. Children of a moved
// object do not report true through it.
bool Transform::IsOutOfSight() const { return m_LocalPosition == glm::vec3(kOutOfSightCoordinate); }

glm::vec3 Transform::Forward() const { return GetRotation() * math::kForward; }
glm::vec3 Transform::Up() const { return GetRotation() * math::kUp; }
glm::vec3 Transform::Right() const { return GetRotation() * math::kRight; }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 direction = target - GetPosition();
  // A target at the transform's own position gives no direction, so the current rotation stays.
  if (glm::length(direction) < math::kEpsilon) {
    return;
  }
  SetRotation(math::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.GetPosition(), worldUp); }

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
  const glm::quat delta = math::FromEuler(eulerDegrees);
  if (worldSpace) {
    // Multiplying on the left turns about the world axes; on the right, as below, about the
    // object's own axes.
    SetRotation(delta * GetRotation());
  } else {
    SetLocalRotation(m_LocalRotation * delta);
  }
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
  // A local delta is rotated but not scaled: 2 units forward stay 2 world units even on an object
  // scaled by 3.
  SetPosition(GetPosition() + (worldSpace ? delta : TransformDirection(delta)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
  UpdateWorld();
  return glm::vec3(m_World * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
  return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const { return GetRotation() * localDirection; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
  return glm::inverse(GetRotation()) * worldDirection;
}

const glm::mat4& Transform::GetLocalToWorldMatrix() const {
  UpdateWorld();
  return m_World;
}

// Inverted anew on each call, so keep the result when converting many points. Needs a nonzero
// scale on every axis up the chain.
glm::mat4 Transform::GetWorldToLocalMatrix() const { return glm::inverse(GetLocalToWorldMatrix()); }

Transform& Transform::GetRoot() {
  Transform* t = this;
  while (t->m_Parent != nullptr) {
    t = t->m_Parent;
  }
  return *t;
}

// A transform counts as its own child here, which lets SetParent reject parenting to itself with
// the same test.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->m_Parent) {
    if (t == &ancestor) {
      return true;
    }
  }
  return false;
}

// Leaves the transform in no sibling list, so AttachTo must follow for it to remain in the tree.
// Callers needing the old parent must save it first.
void Transform::DetachFromParent() {
  std::vector<Transform*>& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_GameObject->m_Scene->m_Roots;
  std::erase(siblings, this);
  m_Parent = nullptr;
}

void Transform::AttachTo(Transform* parent, std::size_t index) {
  std::vector<Transform*>& siblings = parent != nullptr ? parent->m_Children : m_GameObject->m_Scene->m_Roots;
  index = std::min(index, siblings.size());
  // Must be computed before the insert changes the size. Only a childless object appended to the
  // roots is sure to come last in depth-first order.
  const bool lastLeaf = parent == nullptr && index == siblings.size() && m_Children.empty();
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
  m_Parent = parent;
  m_GameObject->m_Scene->NoteAttached(*m_GameObject, lastLeaf);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == m_Parent) {
    return;
  }
  if (parent != nullptr && parent->IsChildOf(*this)) {
    log::Error("Transform::SetParent: '{}' cannot go under its own descendant '{}'", m_GameObject->GetName(),
               parent->m_GameObject->GetName());
    return;
  }
  if (parent != nullptr && &parent->m_GameObject->GetScene() != &m_GameObject->GetScene()) {
    log::Error("Transform::SetParent: '{}' and '{}' belong to different scenes", m_GameObject->GetName(),
               parent->m_GameObject->GetName());
    return;
  }
  // Read before detaching, while the old parent chain still defines the world pose.
  const glm::vec3 worldPosition = GetPosition();
  const glm::quat worldRotation = GetRotation();
  const glm::vec3 worldScale = GetLossyScale();
  DetachFromParent();
  AttachTo(parent, static_cast<std::size_t>(-1));
  if (keepWorldPose && parent != nullptr) {
    const glm::vec3 parentScale = parent->GetLossyScale();
    m_LocalPosition = parent->InverseTransformPoint(worldPosition);
    m_LocalRotation = glm::normalize(glm::inverse(parent->GetRotation()) * worldRotation);
    // Example: world scale 6 under a parent of scale 2 becomes local 3.
    m_LocalScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                    SafeDivide(worldScale.z, parentScale.z)};
  } else if (keepWorldPose) {
    m_LocalPosition = worldPosition;
    m_LocalRotation = worldRotation;
    m_LocalScale = worldScale;
  }
  // Needed even without keepWorldPose: the local values stay, but the new parent gives them a
  // different world pose.
  MarkDirty();
  m_GameObject->RefreshActiveInHierarchy();
}

std::size_t Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& siblings = m_Parent != nullptr ? m_Parent->m_Children : m_GameObject->m_Scene->m_Roots;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after removal: in A, B, C, moving A to 2 gives B, C, A. The parent is
// unchanged, so the world pose stays valid and no MarkDirty is needed.
void Transform::SetSiblingIndex(std::size_t index) {
  Transform* parent = m_Parent;
  DetachFromParent();
  AttachTo(parent, index);
}

// Walks direct children one name at a time: "Arm/Hand" matches "Arm" here, then "Hand" below it.
// The first child with a matching name is taken without backtracking to a later namesake. An empty
// path returns this transform, and inactive objects match too.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->m_Children) {
      if (child->m_GameObject->GetName() == name) {
        next = child;
        break;
      }
    }
    if (next == nullptr) {
      return nullptr;
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

}  // namespace sniper::engine
