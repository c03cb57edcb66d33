#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/layout/LevelLayoutRecord.h"
#include "engine/scene/Component.h"

namespace sniper::data {

// The layouts of the levels played in a level scene, on the scene object named kObjectName.
// Read-only at run time; the records live as long as the scene.
class SceneLevelStore final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "SceneLevelStore";
  static constexpr const char* kTypeName = "SceneLevelStore";

  std::string m_StoredSceneTitle;
  std::vector<LevelLayoutRecord> m_LevelLayouts;

  // The first layout whose m_LevelId is the key; else the last layout; with no layouts one
  // error line and null.
  const LevelLayoutRecord* GetLevel(std::int32_t levelKey) const;

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace sniper::data
