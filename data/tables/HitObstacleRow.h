/*
 * Holds the material, effect and sound names of one impact record as three strings and passes them
 * to a visitor for filling or reading.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// Effect (EntityTypeId name) and sound (SoundId name) of a bullet hitting a material.
class HitObstacleRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "HitObstacleRow";
  static constexpr const char* kTableName = "HitObstacle";
  static constexpr int kFirstPropertyCell = 3;

  const std::string& ObsType() const { return m_ObsType; }
  // Effect and sound are kept as names; no check here tells whether a matching id exists.
  const std::string& HitEffect() const { return m_HitEffect; }
  const std::string& HitAudio() const { return m_HitAudio; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // All three fields are strings, so swapping two of these lines would still compile while a
  // sequential visitor filled the wrong members.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("ObsType", self.m_ObsType);
    visitor.Field("HitEffect", self.m_HitEffect);
    visitor.Field("HitAudio", self.m_HitAudio);
  }

  std::string m_ObsType;
  std::string m_HitEffect;
  std::string m_HitAudio;
};

}  // namespace sniper::data
