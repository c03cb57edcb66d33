#pragma once

#include <string>
#include <string_view>

#include "framework/localization/Language.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// The entrance. On entry: start-up data, language, number culture, resource variant and the
// stored sound mutes, all before any sound plays; on its first update it finishes the splash and
// routes by resource mode: editor -> preload, package -> resource init, else -> version check.
// Visited once per process.
class LaunchPhase final : public framework::ProcedureBase {
 public:
  // Numbers are written and parsed the same way on every machine.
  static constexpr const char* kCultureName = "C";
  static constexpr std::string_view kResourceVariant = "standard";
  // The three sound groups; "Setting.{0}Muted" with the name is each group's stored flag.
  static constexpr const char* kSoundGroups[] = {"Music", "Sound", "UISound"};

  const char* Name() const override { return "LaunchPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void Setup();
  void ApplyLanguage();
  void ApplySoundMutes();
  void ChangeToNextPhase(framework::ProcedureManager& owner);

  bool IsReady() const { return m_Ready; }
  // The variant set on the resource component ("" in editor mode, where none is set).
  const std::string& GetAppliedResourceVariant() const { return m_AppliedVariant; }

  static std::string MutedSettingKey(std::string_view group);

 private:
  bool m_Ready = false;
  std::string m_AppliedVariant;
};

}  // namespace sniper::procedures
