#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace sniper::engine {

// Draws a mesh with one material per submesh. Shared materials may be used by many renderers;
// GetMaterial(i) gives this renderer its own copy of slot i on first use (and keeps it in the
// slot), so changing it touches no other renderer. The layer is the object's.
class MeshRenderer : public Component {
 public:
  const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

  const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return m_Materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> GetSharedMaterial(std::size_t index = 0) const;
  void SetSharedMaterial(std::size_t index, std::shared_ptr<Material> material);
  // This renderer's instance of slot index (made on first use); null for an empty slot.
  std::shared_ptr<Material> GetMaterial(std::size_t index = 0);
  std::vector<std::shared_ptr<Material>> GetMaterials();
  std::size_t GetMaterialCount() const { return m_Materials.size(); }
  bool IsInstanced(std::size_t index) const;

  int GetSortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  bool GetCastShadows() const { return m_CastShadows; }
  void SetCastShadows(bool cast) { m_CastShadows = cast; }
  bool GetReceiveShadows() const { return m_ReceiveShadows; }
  void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
  int GetLayer() const;

  // The mesh bounds moved into world space (an axis-aligned box around the transformed corners).
  Bounds GetWorldBounds() const;

 private:
  std::shared_ptr<Mesh> m_Mesh;
  std::vector<std::shared_ptr<Material>> m_Materials;
  std::vector<bool> m_Instanced;
  int m_SortingOrder = 0;
  bool m_CastShadows = true;
  bool m_ReceiveShadows = true;
};

}  // namespace sniper::engine
