/*
 * Binds a part model to its record and looks after its placement, materials, size and highlight.
 * InitPart sets the state up again on each load; ConnectTo then turns another part's connect point
 * into m_Offset, which ApplyOffset writes to the transform. Parenting has to come before
 * placement, because both the placement reset and the offset are relative to the parent the part
 * has at that moment. Mesh and outline objects are looked up through their handles at each use, so
 * one that is gone is skipped. The highlight tween runs on after PulseOutline returns and reaches
 * the part only through a handle.
 */
#include "guns/GunPartEntity.h"
#include "guns/LocalPlacement.h"

#include <glm/gtc/quaternion.hpp>

#include "core/GameManager.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/modules/GunDataModule.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/tween/TweenManager.h"
#include "guns/ports/IPartOutline.h"

namespace sniper::guns {
namespace {

// Null for a component that is no outline, which GetOutlines uses as its filter. Code walking the
// result of GetOutlines can therefore use the pointer without a check.
ports::IPartOutline* OutlineOf(engine::Component* component) { return ports::IPartOutline::Of(component); }

}  // namespace

// The members are listed by hand so that the material copies and the tween handle stay out; a new
// field has to be added here or a copy loses it. The object handles still name the original's
// objects until RemapReferences runs.
GunPartEntity::GunPartEntity(const GunPartEntity& other)
    : engine::Component(other),
      m_StarePoint(other.m_StarePoint),
      m_ConnectPoint(other.m_ConnectPoint),
      m_MeshRenderers(other.m_MeshRenderers),
      m_OutlineObjects(other.m_OutlineObjects),
      m_BattleMaterial(other.m_BattleMaterial),
      m_RefitMaterial(other.m_RefitMaterial),
      m_PartId(other.m_PartId),
      m_Record(other.m_Record),
      m_Offset(other.m_Offset),
      m_SizeMeters(other.m_SizeMeters),
      m_MeshRestRotation(other.m_MeshRestRotation),
      m_HasMeshRest(other.m_HasMeshRest) {}

void GunPartEntity::InitPart(std::int32_t partId, const data::GunDataModule& guns) {
  m_PartId = partId;
  m_Record = guns.GetPartInfo(partId);
  m_Offset = glm::vec3(0.0f);
  // A missing authored material gives a null copy, and ApplyMaterialToMeshes leaves the meshes as
  // they are when handed null.
  m_BattleCopy = m_BattleMaterial != nullptr ? std::make_shared<engine::Material>(*m_BattleMaterial) : nullptr;
  m_RefitCopy = m_RefitMaterial != nullptr ? std::make_shared<engine::Material>(*m_RefitMaterial) : nullptr;
  // Done before MeasureSize below, since the size comes from world bounds and so depends on where
  // the part's transform stands.
  ResetLocalPlacement(GetTransform());
  KillHighlightTween();
  // The authored refit material itself, not the copy: every instance of the part looks alike.
  ApplyMaterialToMeshes(m_RefitMaterial);
  if (engine::MeshRenderer* mesh = GetFirstMesh()) {
    // Taken once only: on a later load the mesh may still carry the tilt of SetDisplayTilt, and
    // reading it then would make the tilted pose the rest pose.
    if (!m_HasMeshRest) {
      m_MeshRestRotation = mesh->GetTransform().GetLocalRotation();
      m_HasMeshRest = true;
    }
    MeasureSize();
  }
}

// Swaps every mesh to this instance's own copy of the chosen material. An instance made by copying
// has no copies yet, so the missing one is made here at first use.
void GunPartEntity::SetRenderMaterial(bool battle) {
  if (m_MeshRenderers.empty()) {
    return;
  }
  // A reference to the member, so the copy made below is kept for the next call.
  std::shared_ptr<engine::Material>& copy = battle ? m_BattleCopy : m_RefitCopy;
  const std::shared_ptr<engine::Material>& authored = battle ? m_BattleMaterial : m_RefitMaterial;
  if (copy == nullptr && authored != nullptr) {
    copy = std::make_shared<engine::Material>(*authored);
  }
  ApplyMaterialToMeshes(copy);
}

void GunPartEntity::ApplyMaterialToMeshes(const std::shared_ptr<engine::Material>& material) {
  if (material == nullptr) {
    return;
  }
  // Slot 0 only: outline materials sit after the mesh's own.
  for (engine::MeshRenderer* renderer : GetMeshRenderers()) {
    renderer->SetSharedMaterial(0, material);
  }
}

// Without a record, as before InitPart, the kind is Default.
core::GunPartKind GunPartEntity::GetKind() const {
  return m_Record != nullptr ? m_Record->Kind() : core::GunPartKind::Default;
}

std::int32_t GunPartEntity::GetInteractionType() const {
  return m_Record != nullptr ? m_Record->Row().InteractionType() : 0;
}

engine::Transform* GunPartEntity::GetStarePoint() const {
  engine::GameObject* point = m_StarePoint.Get();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

engine::Transform* GunPartEntity::GetConnectPoint() const {
  engine::GameObject* point = m_ConnectPoint.Get();
  return point != nullptr ? &point->GetTransform() : nullptr;
}

// Looks at the first authored object alone. If that one is gone or has no renderer the result is
// null, even when later ones are alive, and centring, tilting and measuring then do nothing.
engine::MeshRenderer* GunPartEntity::GetFirstMesh() const {
  engine::GameObject* object = m_MeshRenderers.empty() ? nullptr : m_MeshRenderers.front().Get();
  return object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr;
}

std::vector<engine::MeshRenderer*> GunPartEntity::GetMeshRenderers() const {
  std::vector<engine::MeshRenderer*> renderers;
  for (const engine::ObjectHandle& handle : m_MeshRenderers) {
    engine::GameObject* object = handle.Get();
    if (engine::MeshRenderer* renderer = object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr) {
      renderers.push_back(renderer);
    }
  }
  return renderers;
}

std::vector<engine::Component*> GunPartEntity::GetOutlines() const {
  std::vector<engine::Component*> outlines;
  for (const engine::ObjectHandle& handle : m_OutlineObjects) {
    engine::GameObject* object = handle.Get();
    if (object == nullptr) {
      continue;
    }
    // One object may carry several outline components, so the whole component list is walked
    // rather than asking for one by type.
    for (std::size_t i = 0; i < object->GetComponentCount(); ++i) {
      engine::Component& component = object->GetComponentAt(i);
      if (!component.IsDestroyed() && OutlineOf(&component) != nullptr) {
        outlines.push_back(&component);
      }
    }
  }
  return outlines;
}

void GunPartEntity::MoveUnder(engine::Transform& parent) {
  if (GetTransform().GetParent() != &parent) {
    GetTransform().SetParent(&parent, true);
  }
}

void GunPartEntity::AttachTo(engine::Transform& parent) {
  MoveUnder(parent);
  ResetLocalPlacement(GetTransform());
}

// The offset has to be written after AttachTo, whose placement reset would wipe it. It is the
// value the last ConnectTo or InitPart left.
void GunPartEntity::AttachWithOffset(engine::Transform& parent) {
  AttachTo(parent);
  ApplyOffset();
}

void GunPartEntity::ApplyOffset() { GetTransform().SetLocalPosition(m_Offset); }

void GunPartEntity::ShowAtOffset() {
  SetVisible(true);
  ApplyOffset();
}

// The connect point is read in world space, so the other part must already stand in its final
// place: a chain is connected from its start outwards. With an unturned, unscaled parent at (1, 0,
// 0) and the point at (1, 0, 3), the offset becomes (0, 0, 3).
void GunPartEntity::ConnectTo(const GunPartEntity* other) {
  const engine::Transform* point = other != nullptr ? other->GetConnectPoint() : nullptr;
  const engine::Transform* parent = GetTransform().GetParent();
  if (point == nullptr) {
    m_Offset = glm::vec3(0.0f);
  } else {
    // A part without a parent has local space equal to world space, so the point's position is
    // used as it is.
    m_Offset = parent != nullptr ? parent->InverseTransformPoint(point->GetPosition()) : point->GetPosition();
  }
  ApplyOffset();
}

void GunPartEntity::SetVisible(bool visible) {
  if (GetGameObject().IsActiveSelf() != visible) {
    GetGameObject().SetActive(visible);
  }
}

void GunPartEntity::CenterOnMesh() {
  const engine::MeshRenderer* renderer = GetFirstMesh();
  if (renderer == nullptr || renderer->GetMesh() == nullptr) {
    return;
  }
  // The mesh may sit off the part's origin: its bounds centre is taken in the part's own space.
  engine::Transform& t = GetTransform();
  const glm::vec3 centre =
      t.InverseTransformPoint(renderer->GetTransform().TransformPoint(renderer->GetMesh()->GetBounds().center));
  // The centre is scaled and turned into the parent's space, then subtracted, which puts the mesh
  // centre where the part's origin was. At position 0 with scale 2 and centre (1, 0, 0) the part
  // moves to (-2, 0, 0). The centre in part space does not change, so a second call without a
  // placement reset moves the part again.
  t.SetLocalPosition(t.GetLocalPosition() - t.GetLocalRotation() * (t.GetLocalScale() * centre));
}

void GunPartEntity::SetDisplayTilt(bool tilted) {
  engine::MeshRenderer* renderer = GetFirstMesh();
  if (renderer == nullptr) {
    return;
  }
  engine::Transform& mesh = renderer->GetTransform();
  // For a part that had no mesh at InitPart or never went through it. The rest pose must be read
  // before the Euler angles below overwrite it.
  if (!m_HasMeshRest) {
    m_MeshRestRotation = mesh.GetLocalRotation();
    m_HasMeshRest = true;
  }
  // The tilt as the engine's Euler angles give it.
  mesh.SetLocalEulerAngles(kDisplayTiltDegrees);
  // The transform serves only to convert the angles to a quaternion; the next line replaces its
  // rotation in both cases.
  const glm::quat tilt = mesh.GetLocalRotation();
  // Built from the stored rest rotation, not the current one, so repeated calls do not add up.
  mesh.SetLocalRotation(tilted ? tilt * m_MeshRestRotation : m_MeshRestRotation);
}

void GunPartEntity::MeasureSize() {
  const engine::MeshRenderer* renderer = GetFirstMesh();
  if (renderer == nullptr) {
    return;
  }
  const engine::Bounds bounds = renderer->GetWorldBounds();
  // The diagonal of the box: extents of 0.3, 0.4 and 0 give 0.5. It is in world units, so the
  // scale of the parents counts.
  m_SizeMeters = glm::length(bounds.Max() - bounds.Min());
}

// Acts only on components whose enabled state differs from the wish, so an outline already lit by
// a pulse keeps its flag and strength.
void GunPartEntity::SetOutline(bool on) {
  for (engine::Component* component : GetOutlines()) {
    ports::IPartOutline* outline = OutlineOf(component);
    if (on && !component->IsEnabled()) {
      outline->SetOutlineFlag(true);
      outline->SetOutlineStrength(0.0f);
      outline->RefreshOutline();
      component->SetEnabled(true);
    } else if (!on && component->IsEnabled()) {
      component->SetEnabled(false);
    }
  }
}

void GunPartEntity::PulseOutline() {
  // An older pulse must end first, or both tweens would write the strength and the older one's
  // completion would switch the outlines off in the middle of the new pulse.
  KillHighlightTween();
  ResetOutlines();
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr) {
    return;
  }
  // The callbacks hold a handle instead of this, because the tween can outlast the part.
  const engine::ComponentHandle<GunPartEntity> self(this);
  m_HighlightTween = tweens->DoFloat([] { return 0.0f; },
                                     [self](const float& value) {
                                       if (GunPartEntity* part = self.Get()) {
                                         part->SetOutlineStrength(value);
                                       }
                                     },
                                     1.0f, kPulseSeconds);
  // Restart takes the strength from 0 to 1 anew in each loop, so three loops of 0.5 s last 1.5 s
  // before the completion below.
  m_HighlightTween.SetLoops(kPulseLoops, framework::LoopType::Restart)
      .SetLink([self] { return self.IsAlive(); })
      .OnComplete([self] {
        if (GunPartEntity* part = self.Get()) {
          part->SetOutline(false);
        }
      });
}

// Stops the tween but leaves the outlines enabled at the last strength written; callers reset or
// disable them themselves.
void GunPartEntity::KillHighlightTween() {
  m_HighlightTween.Kill();
  m_HighlightTween = framework::TweenHandle();
}

void GunPartEntity::ResetOutlines() {
  const std::vector<engine::Component*> outlines = GetOutlines();
  for (engine::Component* component : outlines) {
    ports::IPartOutline* outline = OutlineOf(component);
    outline->SetOutlineFlag(false);
    outline->RefreshOutline();
    component->SetEnabled(true);
  }
  for (engine::Component* component : outlines) {
    OutlineOf(component)->SetOutlineStrength(0.0f);
  }
}

void GunPartEntity::SetOutlineStrength(float strength) {
  for (engine::Component* component : GetOutlines()) {
    OutlineOf(component)->SetOutlineStrength(strength);
  }
}

// Points a clone's handles at its own objects. Without this a cloned part would outline, measure
// and recolour the part it was copied from.
void GunPartEntity::RemapReferences(const engine::CloneMap& map) {
  m_StarePoint = map.Map(m_StarePoint);
  m_ConnectPoint = map.Map(m_ConnectPoint);
  for (engine::ObjectHandle& renderer : m_MeshRenderers) {
    renderer = map.Map(renderer);
  }
  for (engine::ObjectHandle& outline : m_OutlineObjects) {
    outline = map.Map(outline);
  }
}

void GunPartEntity::OnDestroy() { KillHighlightTween(); }

}  // namespace sniper::guns
