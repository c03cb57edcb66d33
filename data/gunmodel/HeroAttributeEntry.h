#pragma once

#include <string>

namespace sniper::data {

class HeroInfo;

// One shown attribute of a hero, read from the hero's row at every call. A larger value is
// better for all three.
class HeroAttributeEntry {
 public:
  explicit HeroAttributeEntry(const HeroInfo& owner) : m_Owner(owner) {}
  virtual ~HeroAttributeEntry() = default;
  HeroAttributeEntry(const HeroAttributeEntry&) = delete;
  HeroAttributeEntry& operator=(const HeroAttributeEntry&) = delete;

  virtual std::string GetTitle() const { return {}; }
  virtual std::string GetValueText() const;
  virtual bool IsHigherBetter() const { return true; }
  virtual float GetValue() const { return 0.0f; }

  const HeroInfo& Owner() const { return m_Owner; }

 protected:
  const HeroInfo& m_Owner;
};

class HeroArmorEntry final : public HeroAttributeEntry {
 public:
  using HeroAttributeEntry::HeroAttributeEntry;
  std::string GetTitle() const override;
  float GetValue() const override;
};

// Shown inverted: 1 - AccuracyValue, so a larger value is better.
class HeroAccuracyEntry final : public HeroAttributeEntry {
 public:
  using HeroAttributeEntry::HeroAttributeEntry;
  std::string GetTitle() const override;
  float GetValue() const override;
};

class HeroRewardEntry final : public HeroAttributeEntry {
 public:
  // Receives the value times 100.
  static constexpr const char* kValueFormat = "{}%";

  using HeroAttributeEntry::HeroAttributeEntry;
  std::string GetTitle() const override;
  std::string GetValueText() const override;
  float GetValue() const override;
};

}  // namespace sniper::data
