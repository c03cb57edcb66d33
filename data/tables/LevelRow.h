/*
 * Holds the settings of one level and passes them to a visitor in a fixed order, for filling or
 * for reading. The accessors return the stored values unchanged, so the special meanings of
 * negative or positive numbers have to be applied by the caller.
 */
#pragma once

#include <cstdint>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// One level: its scene and layout record, bullets, time limit (< 0: none) and night flag (> 0).
class LevelRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "LevelRow";
  static constexpr const char* kTableName = "Level";
  static constexpr int kFirstPropertyCell = 3;

  std::int32_t SceneId() const { return m_SceneId; }
  std::int32_t SceneAreaId() const { return m_SceneAreaId; }
  std::int32_t NameId() const { return m_NameId; }
  std::int32_t DefaultBulletCount() const { return m_DefaultBulletCount; }
  std::int32_t ReliveBulletCount() const { return m_ReliveBulletCount; }
  float LevelTime() const { return m_LevelTime; }
  // An integer and not a bool, so compare it with > 0: a value of -1 would convert to true
  // although it does not mean night.
  std::int32_t IsNight() const { return m_IsNight; }
  bool IsNeedKillTime() const { return m_IsNeedKillTime; }
  bool HitTip() const { return m_HitTip; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // Self carries the constness of the row, so the const overload cannot change a member through
  // this shared list.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("SceneId", self.m_SceneId);
    visitor.Field("SceneAreaId", self.m_SceneAreaId);
    visitor.Field("NameId", self.m_NameId);
    visitor.Field("DefaultBulletCount", self.m_DefaultBulletCount);
    visitor.Field("ReliveBulletCount", self.m_ReliveBulletCount);
    visitor.Field("LevelTime", self.m_LevelTime);
    visitor.Field("IsNight", self.m_IsNight);
    visitor.Field("IsNeedKillTime", self.m_IsNeedKillTime);
    visitor.Field("HitTip", self.m_HitTip);
  }

  std::int32_t m_SceneId = 0;
  std::int32_t m_SceneAreaId = 0;
  std::int32_t m_NameId = 0;
  std::int32_t m_DefaultBulletCount = 0;
  std::int32_t m_ReliveBulletCount = 0;
  // The default 0 is not negative, so an unfilled row does not count as a level without a time
  // limit.
  float m_LevelTime = 0.0f;
  std::int32_t m_IsNight = 0;
  bool m_IsNeedKillTime = false;
  bool m_HitTip = false;
};

}  // namespace sniper::data
