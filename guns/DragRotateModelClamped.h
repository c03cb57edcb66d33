#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "guns/DragRotateModel.h"

namespace sniper::guns {

enum class SpinAxis : std::int32_t { X = 0, Y = 1, Z = 2 };
const char* ToString(SpinAxis axis);
// Exact value name; false (out untouched) when there is none.
bool FromName(std::string_view name, SpinAxis& out);

// A display that swings back and forth about one axis instead of spinning round, reversing each
// time its turn passes angleRange degrees; dragging works as for DragRotateModel.
class DragRotateModelClamped final : public DragRotateModel {
 public:
  float angleRange = 30.0f;
  SpinAxis m_RotateDir = SpinAxis::Y;

  void AutoSpin() override;
  int GetSwingDirection() const { return m_SwingDirection; }
  float GetCurrentAngle() const { return m_CurrentAngle; }

 private:
  int m_SwingDirection = 1;
  float m_CurrentAngle = 0.0f;
  glm::vec3 m_CurrentAxis{0.0f, 1.0f, 0.0f};
};

}  // namespace sniper::guns
