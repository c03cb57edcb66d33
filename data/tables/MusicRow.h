/*
 * Describes one music track and keeps a small indexed group derived from its IsMp3 flag. The
 * columns arrive through Fields; GeneratePropertyArray then copies the flag into the group, which
 * answers the GetIsMp calls.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"
#include "data/tables/IsMpGroup.h"

namespace sniper::data {

// A music track (id = MusicId). Note the order: IsMp3 before Volume.
class MusicRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "MusicRow";
  static constexpr const char* kTableName = "Music";
  static constexpr int kFirstPropertyCell = 3;

  const std::string& MusicName() const { return m_MusicName; }
  const std::string& AssetName() const { return m_AssetName; }
  bool IsMp3() const { return m_IsMp3; }
  float Volume() const { return m_Volume; }

  // These three answer from the group as it was last rebuilt, not from m_IsMp3 itself.
  bool GetIsMp(int key) const { return m_IsMp.GetIsMp(key); }
  bool GetIsMpAt(int position) const { return m_IsMp.GetIsMpAt(position); }
  int IsMpCount() const { return m_IsMp.IsMpCount(); }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 protected:
  // Has to run after the visitor has filled m_IsMp3; run earlier, it would build the group from
  // the default false.
  void GeneratePropertyArray() override { m_IsMp.Rebuild(m_IsMp3); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("MusicName", self.m_MusicName);
    visitor.Field("AssetName", self.m_AssetName);
    visitor.Field("IsMp3", self.m_IsMp3);
    visitor.Field("Volume", self.m_Volume);
  }

  std::string m_MusicName;
  std::string m_AssetName;
  bool m_IsMp3 = false;
  float m_Volume = 0.0f;
  // Left out of Fields because it is derived, so it takes up no column and is not written to the
  // byte form.
  IsMpGroup m_IsMp;
};

}  // namespace sniper::data
