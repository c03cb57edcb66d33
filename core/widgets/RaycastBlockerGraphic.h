#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace sniper::core {

// Catches clicks on its rectangle and draws nothing.
class RaycastBlockerGraphic : public engine::ui::ComponentOf<RaycastBlockerGraphic, engine::ui::Graphic> {
 public:
  static constexpr const char* kTypeName = "RaycastBlockerGraphic";
  const char* TypeName() const override { return kTypeName; }

 protected:
  void OnPopulateMesh(engine::ui::UiMesh& mesh) override { mesh.Clear(); }
};

}  // namespace sniper::core
