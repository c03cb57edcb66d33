#pragma once

#include <vector>

#include "core/utility/SingletonBase.h"
#include "engine/scene/Handle.h"

namespace sniper::level {

class RendererVisibilityProbe;

// The registered visibility probes: two lists, each without duplicates. A destroyed probe reads
// as null in its list.
class VisibilityProbeRegistry final : public core::SingletonBase<VisibilityProbeRegistry> {
 public:
  void AddProbe(const RendererVisibilityProbe& probe);
  void AddPlayerProbe(const RendererVisibilityProbe& probe);
  const std::vector<engine::ComponentHandle<RendererVisibilityProbe>>& GetProbes() const { return m_Probes; }
  const std::vector<engine::ComponentHandle<RendererVisibilityProbe>>& GetPlayerProbes() const {
    return m_PlayerProbes;
  }
  void Clear();

 private:
  friend class core::SingletonBase<VisibilityProbeRegistry>;
  VisibilityProbeRegistry() = default;

  std::vector<engine::ComponentHandle<RendererVisibilityProbe>> m_Probes;
  std::vector<engine::ComponentHandle<RendererVisibilityProbe>> m_PlayerProbes;
};

}  // namespace sniper::level
