#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/HeroRow.h"

namespace sniper::data {

class HeroAttributeEntry;

// One hero row with its attribute entries and name text. Keeps its own copy of the row.
class HeroInfo {
 public:
  explicit HeroInfo(const HeroRow& row);
  ~HeroInfo();
  HeroInfo(const HeroInfo&) = delete;
  HeroInfo& operator=(const HeroInfo&) = delete;

  std::int32_t GetHeroId() const { return m_Row.Id(); }
  const HeroRow& GetHeroRow() const { return m_Row; }
  // The EntityTypeId of the hero's battle model.
  std::int32_t GetEntityId() const { return m_Row.EnityId(); }

  // A fresh list: armour, accuracy, reward.
  std::vector<std::unique_ptr<HeroAttributeEntry>> BuildAttributeEntries() const;
  std::vector<float> GetAttributeValues() const;

  // The localized text of the TextId named by EnumName. A name that is no TextId: one error
  // line and an empty text.
  std::string GetHeroNameText() const;

 private:
  HeroRow m_Row;
};

}  // namespace sniper::data
