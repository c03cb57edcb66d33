/*
 * Register runs on waking, gathers renderers if a flag asks for it, and enters this probe in the
 * registry as a general probe, a player probe or both.
 */
#include "level/props/RendererVisibilityProbe.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "level/props/VisibilityProbeRegistry.h"

namespace sniper::level {

void RendererVisibilityProbe::CollectActiveRenderers() {
  // Starts afresh, so renderers listed by hand are dropped.
  GunRender.clear();
  for (engine::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    // By its own flags: a loaded asset wakes before its components go live.
    if (renderer->IsEnabled() && renderer->GetGameObject().IsActiveInHierarchy()) {
      GunRender.emplace_back(renderer);
    }
  }
}

void RendererVisibilityProbe::Register() {
  VisibilityProbeRegistry& registry = VisibilityProbeRegistry::GetInstance();
  if (isAutoAdd) {
    CollectActiveRenderers();
    registry.AddProbe(*this);
  }
  if (!GunRender.empty()) {
    registry.AddProbe(*this);
  }
  // Comes after the general check, so renderers gathered here do not make a player-only probe a
  // general one.
  if (isPlayerAutoAdd) {
    CollectActiveRenderers();
    registry.AddPlayerProbe(*this);
  }
}

}  // namespace sniper::level
