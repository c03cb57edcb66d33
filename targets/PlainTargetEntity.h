#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "targets/TargetableEntity.h"

namespace sniper::targets {

class TargetBodyPart;

// The stand-in for every target kind whose own class is not built yet: a targetable entity with a
// body and a head part, whose health comes from its row. It accepts no hit as destroying, so the
// level treats it like any target that takes shots until its health is gone.
class PlainTargetEntity : public TargetableEntity {
 public:
  static constexpr const char* kHitTipAnchorName = "HitTipAnchor";

  PlainTargetEntity() = default;
  ~PlainTargetEntity() override;

  // The parts found below the object at initialisation, in child order.
  std::vector<TargetBodyPart*> GetBodyParts() const;
  // The head part, or null.
  TargetBodyPart* GetHeadPart() const;

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;

 private:
  std::vector<engine::ComponentHandle<TargetBodyPart>> m_Parts;
};

}  // namespace sniper::targets
