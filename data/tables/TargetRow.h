/*
 * Describes one kind of target: what it is, how much it withstands, what its blast does and how it
 * counts in a level. A visitor fills the columns through Fields, in the order the byte form also
 * uses. The layout checks find these rows by target kind and read IsPassTarget to decide which
 * kills an area requires.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A target kind (id = TargetKind): entity, health, blast and flags.
class TargetRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "TargetRow";
  static constexpr const char* kTableName = "Target";
  static constexpr int kFirstPropertyCell = 3;

  const std::string& TargetType() const { return m_TargetType; }
  std::int32_t EnityId() const { return m_EnityId; }
  float Health() const { return m_Health; }
  float BlastDamage() const { return m_BlastDamage; }
  // A whole number, unlike the blast damage before it, so it goes to the integer overload of the
  // visitor.
  std::int32_t ExplosionRange() const { return m_ExplosionRange; }
  float HeadArmor() const { return m_HeadArmor; }
  float BodyArmor() const { return m_BodyArmor; }
  bool IsHumanTarget() const { return m_IsHumanTarget; }
  // True makes a target of this kind a required kill. The layout checks want at least one in every
  // area after the first, so clearing it can make existing layouts fail.
  bool IsPassTarget() const { return m_IsPassTarget; }
  bool IsNeedSlowTime() const { return m_IsNeedSlowTime; }
  const std::string& UIIcon() const { return m_UIIcon; }
  std::int32_t MainFormSort() const { return m_MainFormSort; }
  std::int32_t AttentionIndex() const { return m_AttentionIndex; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("TargetType", self.m_TargetType);
    visitor.Field("EnityId", self.m_EnityId);
    visitor.Field("Health", self.m_Health);
    visitor.Field("BlastDamage", self.m_BlastDamage);
    visitor.Field("ExplosionRange", self.m_ExplosionRange);
    visitor.Field("HeadArmor", self.m_HeadArmor);
    visitor.Field("BodyArmor", self.m_BodyArmor);
    // Three flags of the same type follow each other here; swapping two would still compile and
    // would silently exchange their meaning.
    visitor.Field("IsHumanTarget", self.m_IsHumanTarget);
    visitor.Field("IsPassTarget", self.m_IsPassTarget);
    visitor.Field("IsNeedSlowTime", self.m_IsNeedSlowTime);
    visitor.Field("UIIcon", self.m_UIIcon);
    visitor.Field("MainFormSort", self.m_MainFormSort);
    visitor.Field("AttentionIndex", self.m_AttentionIndex);
  }

  std::string m_TargetType;
  std::int32_t m_EnityId = 0;
  float m_Health = 0.0f;
  float m_BlastDamage = 0.0f;
  std::int32_t m_ExplosionRange = 0;
  float m_HeadArmor = 0.0f;
  float m_BodyArmor = 0.0f;
  // The flags start false, so a row that has not been filled counts as no required kill.
  bool m_IsHumanTarget = false;
  bool m_IsPassTarget = false;
  bool m_IsNeedSlowTime = false;
  std::string m_UIIcon;
  std::int32_t m_MainFormSort = 0;
  std::int32_t m_AttentionIndex = 0;
};

}  // namespace sniper::data
