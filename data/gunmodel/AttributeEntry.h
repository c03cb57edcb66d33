#pragma once

#include <string>

#include "core/ids/GunAttribute.h"

namespace sniper::data {

class GunLoadout;

// One shown attribute of a gun: the gun row's base value plus the bonus of the loadout's preview
// parts. Nothing is cached: every call reads the rows and the current preview.
class AttributeEntry {
 public:
  explicit AttributeEntry(const GunLoadout& owner) : m_Owner(owner) {}
  virtual ~AttributeEntry() = default;
  AttributeEntry(const AttributeEntry&) = delete;
  AttributeEntry& operator=(const AttributeEntry&) = delete;

  virtual core::GunAttribute GetKind() const { return core::GunAttribute::ShootSpeed; }
  // Base + bonus rounded to two decimals, midpoint to even.
  virtual std::string GetValueText() const;
  // Sum over the owner's preview parts; no clamp, no scaling.
  virtual float GetPartBonus() const;
  virtual float GetBaseValue() const { return 0.0f; }
  virtual std::string GetTitle() const { return {}; }
  virtual bool IsHigherBetter() const { return true; }

  float GetValue() const { return GetBaseValue() + GetPartBonus(); }
  const GunLoadout& Owner() const { return m_Owner; }

 protected:
  const GunLoadout& m_Owner;
};

class RecoilAttributeEntry final : public AttributeEntry {
 public:
  using AttributeEntry::AttributeEntry;
  core::GunAttribute GetKind() const override { return core::GunAttribute::Recoil; }
  float GetBaseValue() const override;
  std::string GetTitle() const override;
};

class ScopeAttributeEntry final : public AttributeEntry {
 public:
  // The magnification as the scope reads it, e.g. "8x"; not rounded.
  static constexpr const char* kValueFormat = "{}x";

  using AttributeEntry::AttributeEntry;
  core::GunAttribute GetKind() const override { return core::GunAttribute::SniperLens; }
  std::string GetValueText() const override;
  float GetBaseValue() const override;
  std::string GetTitle() const override;
};

class ReloadTimeAttributeEntry final : public AttributeEntry {
 public:
  using AttributeEntry::AttributeEntry;
  core::GunAttribute GetKind() const override { return core::GunAttribute::ReloadTime; }
  float GetBaseValue() const override;
  std::string GetTitle() const override;
  bool IsHigherBetter() const override { return false; }
};

class MassAttributeEntry final : public AttributeEntry {
 public:
  using AttributeEntry::AttributeEntry;
  core::GunAttribute GetKind() const override { return core::GunAttribute::Mass; }
  float GetBaseValue() const override;
  std::string GetTitle() const override;
  bool IsHigherBetter() const override { return false; }
};

class RangeAttributeEntry final : public AttributeEntry {
 public:
  using AttributeEntry::AttributeEntry;
  core::GunAttribute GetKind() const override { return core::GunAttribute::Range; }
  float GetBaseValue() const override;
  std::string GetTitle() const override;
};

}  // namespace sniper::data
