/*
 * Presents the attributes of a gun part through one interface, so that callers can list and
 * compare them without knowing the row's columns. The base class holds the owning part and formats
 * the value; each derived entry supplies the number, its attribute kind and its title, and says
 * when a smaller number is the better one.
 */
#pragma once

#include <string>

#include "core/ids/GunAttribute.h"

namespace sniper::data {

class GunPartModel;

// One attribute a part changes. Values are read from the part's row at every call.
class PartAttributeEntry {
 public:
  // Keeps only a reference, so the part must outlive the entry.
  explicit PartAttributeEntry(const GunPartModel& owner) : m_Owner(owner) {}
  virtual ~PartAttributeEntry() = default;
  PartAttributeEntry(const PartAttributeEntry&) = delete;
  PartAttributeEntry& operator=(const PartAttributeEntry&) = delete;

  // Tells a comparison which direction is an improvement; entries where less is better override
  // it.
  virtual bool IsHigherBetter() const { return true; }
  virtual float GetValue() const { return 0.0f; }
  // The value as plain float text, no unit.
  virtual std::string GetValueText() const;
  // A placeholder kind for the base class; every derived entry below returns its own.
  virtual core::GunAttribute GetKind() const { return core::GunAttribute::ShootSpeed; }
  // Empty without a localization component.
  virtual std::string GetTitle() const { return {}; }

  const GunPartModel& Owner() const { return m_Owner; }

 protected:
  const GunPartModel& m_Owner;
};

// Higher counts as better here, matching its title, which is recoil control rather than recoil.
class PartRecoilEntry final : public PartAttributeEntry {
 public:
  using PartAttributeEntry::PartAttributeEntry;
  float GetValue() const override;
  core::GunAttribute GetKind() const override { return core::GunAttribute::Recoil; }
  std::string GetTitle() const override;
};

class PartReloadTimeEntry final : public PartAttributeEntry {
 public:
  using PartAttributeEntry::PartAttributeEntry;
  // A change from 2.5 to 2.0 is an improvement.
  bool IsHigherBetter() const override { return false; }
  float GetValue() const override;
  core::GunAttribute GetKind() const override { return core::GunAttribute::ReloadTime; }
  std::string GetTitle() const override;
};

class PartScopeEntry final : public PartAttributeEntry {
 public:
  using PartAttributeEntry::PartAttributeEntry;
  float GetValue() const override;
  core::GunAttribute GetKind() const override { return core::GunAttribute::SniperLens; }
  std::string GetTitle() const override;
};

class PartMassEntry final : public PartAttributeEntry {
 public:
  using PartAttributeEntry::PartAttributeEntry;
  // Lighter is better, so a negative difference is a gain.
  bool IsHigherBetter() const override { return false; }
  float GetValue() const override;
  core::GunAttribute GetKind() const override { return core::GunAttribute::Mass; }
  std::string GetTitle() const override;
};

class PartRangeEntry final : public PartAttributeEntry {
 public:
  using PartAttributeEntry::PartAttributeEntry;
  float GetValue() const override;
  core::GunAttribute GetKind() const override { return core::GunAttribute::Range; }
  std::string GetTitle() const override;
};

}  // namespace sniper::data
