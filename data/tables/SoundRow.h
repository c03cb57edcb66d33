/*
 * Describes how one world sound is played and keeps an indexed group built from its IsMp3 flag.
 * Fields fills the columns first, then GeneratePropertyArray refreshes the group that the GetIsMp
 * calls read. Changing the flag without that second step would leave the two apart.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"
#include "data/tables/IsMpGroup.h"

namespace sniper::data {

// A world sound (id = SoundId).
class SoundRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "SoundRow";
  static constexpr const char* kTableName = "Sound";
  static constexpr int kFirstPropertyCell = 3;

  const std::string& AssetName() const { return m_AssetName; }
  std::int32_t Priority() const { return m_Priority; }
  bool Loop() const { return m_Loop; }
  float Volume() const { return m_Volume; }
  float SpatialBlend() const { return m_SpatialBlend; }
  float MaxDistance() const { return m_MaxDistance; }
  bool IsMp3() const { return m_IsMp3; }

  bool GetIsMp(int key) const { return m_IsMp.GetIsMp(key); }
  bool GetIsMpAt(int position) const { return m_IsMp.GetIsMpAt(position); }
  int IsMpCount() const { return m_IsMp.IsMpCount(); }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 protected:
  // Overrides a base class hook, so the row does not call it itself; it relies on m_IsMp3 having
  // been filled by then.
  void GeneratePropertyArray() override { m_IsMp.Rebuild(m_IsMp3); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("AssetName", self.m_AssetName);
    visitor.Field("Priority", self.m_Priority);
    visitor.Field("Loop", self.m_Loop);
    visitor.Field("Volume", self.m_Volume);
    visitor.Field("SpatialBlend", self.m_SpatialBlend);
    visitor.Field("MaxDistance", self.m_MaxDistance);
    // The flag is the last column here, while MusicRow has it before Volume, so the two lists
    // cannot be swapped or shared.
    visitor.Field("IsMp3", self.m_IsMp3);
  }

  std::string m_AssetName;
  std::int32_t m_Priority = 0;
  bool m_Loop = false;
  float m_Volume = 0.0f;
  float m_SpatialBlend = 0.0f;
  float m_MaxDistance = 0.0f;
  bool m_IsMp3 = false;
  // Derived from m_IsMp3 and therefore absent from Fields.
  IsMpGroup m_IsMp;
};

}  // namespace sniper::data
