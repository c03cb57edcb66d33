/*
 * Describes one scene for the level data and for the content checks. A visitor fills the columns
 * in the order of Fields, after which the getters are read only. The layout checks start from
 * ScenePath to load the scene and use EnumName to find the theme rows that belong to it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// A scene: its map theme name, asset, ambience sound (a SoundId), shadow angles and clip distances.
class SceneRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "SceneRow";
  static constexpr const char* kTableName = "Scene";
  static constexpr int kFirstPropertyCell = 3;

  // The layout checks look this up among the names of core::AllMapThemes; a scene whose name is
  // not found there skips the comparison with theme rows.
  const std::string& EnumName() const { return m_EnumName; }
  // Not a path to open directly: the layout checks pass it through AssetPathHelper::SceneAssetPath
  // and then resolve the result against the assets folder.
  const std::string& ScenePath() const { return m_ScenePath; }
  std::int32_t LevelUIInfo() const { return m_LevelUIInfo; }
  const std::string& SceneMapUIName() const { return m_SceneMapUIName; }
  const std::string& MapRes() const { return m_MapRes; }
  std::int32_t MusicId() const { return m_MusicId; }
  // The row does not fix the number of angles, and the list is empty before filling, so check the
  // size before indexing.
  const std::vector<float>& LightAngle() const { return m_LightAngle; }
  std::int32_t ShootFarClipPlane() const { return m_ShootFarClipPlane; }
  std::int32_t KillTimeFarClipPlane() const { return m_KillTimeFarClipPlane; }

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    visitor.Field("EnumName", self.m_EnumName);
    visitor.Field("ScenePath", self.m_ScenePath);
    visitor.Field("LevelUIInfo", self.m_LevelUIInfo);
    visitor.Field("SceneMapUIName", self.m_SceneMapUIName);
    visitor.Field("MapRes", self.m_MapRes);
    visitor.Field("MusicId", self.m_MusicId);
    visitor.Field("LightAngle", self.m_LightAngle);
    visitor.Field("ShootFarClipPlane", self.m_ShootFarClipPlane);
    visitor.Field("KillTimeFarClipPlane", self.m_KillTimeFarClipPlane);
  }

  std::string m_EnumName;
  std::string m_ScenePath;
  std::int32_t m_LevelUIInfo = 0;
  std::string m_SceneMapUIName;
  std::string m_MapRes;
  std::int32_t m_MusicId = 0;
  std::vector<float> m_LightAngle;
  std::int32_t m_ShootFarClipPlane = 0;
  std::int32_t m_KillTimeFarClipPlane = 0;
};

}  // namespace sniper::data
