#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sniper::data {

class SceneRow;

// What the game asks of one scene row.
class SceneInfo {
 public:
  explicit SceneInfo(const SceneRow& row);

  std::int32_t GetSceneId() const { return m_SceneId; }
  // The scene asset, relative to the assets folder ("scenes/desert_01.json").
  const std::string& GetSceneAssetName() const { return m_SceneAssetName; }
  std::int32_t GetMusicId() const { return m_MusicId; }
  const std::vector<float>& GetLightAngle() const { return m_LightAngle; }
  std::int32_t GetShootFarClipPlane() const { return m_ShootFarClipPlane; }
  std::int32_t GetKillTimeFarClipPlane() const { return m_KillTimeFarClipPlane; }

 private:
  std::int32_t m_SceneId;
  std::string m_SceneAssetName;
  std::int32_t m_MusicId;
  std::vector<float> m_LightAngle;
  std::int32_t m_ShootFarClipPlane;
  std::int32_t m_KillTimeFarClipPlane;
};

}  // namespace sniper::data
