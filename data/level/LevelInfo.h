#pragma once

#include <string>

#include "data/tables/LevelRow.h"
#include "data/tables/LevelRewardRow.h"

namespace sniper::data {

class SceneInfo;

// One level of the catalogue: its row and the info of its scene (none when the scene has no
// row). Owned by the level data module from its load to its unload.
class LevelInfo {
 public:
  LevelInfo(const LevelRow& row, const SceneInfo* scene) : m_Row(&row), m_Scene(scene) {}

  std::int32_t GetId() const { return m_Row->Id(); }
  // The localized text whose key is the row's NameId in decimal; the key itself without a
  // localization manager.
  std::string GetLevelNameText() const;
  std::int32_t GetSceneId() const { return m_Row->SceneId(); }
  std::int32_t GetSceneAreaId() const { return m_Row->SceneAreaId(); }
  std::int32_t GetReliveBulletCount() const { return m_Row->ReliveBulletCount(); }
  bool IsNeedKillTime() const { return m_Row->IsNeedKillTime(); }
  const SceneInfo* GetSceneInfo() const { return m_Scene; }
  std::int32_t GetIsNight() const { return m_Row->IsNight(); }
  float GetLevelTime() const { return m_Row->LevelTime(); }
  std::int32_t GetDefaultBulletCount() const { return m_Row->DefaultBulletCount(); }
  const LevelRow& GetRow() const { return *m_Row; }

 private:
  const LevelRow* m_Row;
  const SceneInfo* m_Scene;
};

// The coin unit of one level.
class LevelRewardInfo {
 public:
  explicit LevelRewardInfo(const LevelRewardRow& row) : m_Id(row.Id()), m_FirstWinGold(row.FirstWinGold()) {}

  std::int32_t GetId() const { return m_Id; }
  std::int32_t GetFirstWinGold() const { return m_FirstWinGold; }

 private:
  std::int32_t m_Id;
  std::int32_t m_FirstWinGold;
};

}  // namespace sniper::data
