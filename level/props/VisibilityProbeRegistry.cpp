/*
 * Keeps two separate lists of probe handles; a probe may be in both, but only once in each.
 */
#include "level/props/VisibilityProbeRegistry.h"

#include <algorithm>

#include "level/props/RendererVisibilityProbe.h"

namespace sniper::level {

namespace {

// Compares handles, not probe contents, with a linear search, so adding a probe again changes
// nothing and the list keeps the order of first registration.
void AddOnce(std::vector<engine::ComponentHandle<RendererVisibilityProbe>>& list, const RendererVisibilityProbe& probe) {
  const engine::ComponentHandle<RendererVisibilityProbe> handle(&probe);
  if (std::find(list.begin(), list.end(), handle) == list.end()) {
    list.push_back(handle);
  }
}

}  // namespace

void VisibilityProbeRegistry::AddProbe(const RendererVisibilityProbe& probe) { AddOnce(m_Probes, probe); }

void VisibilityProbeRegistry::AddPlayerProbe(const RendererVisibilityProbe& probe) { AddOnce(m_PlayerProbes, probe); }

void VisibilityProbeRegistry::Clear() {
  m_Probes.clear();
  m_PlayerProbes.clear();
}

}  // namespace sniper::level
