/*
 * Prepares the process-wide settings on entry and picks the next phase on the first update after
 * that. Setup reads the start-up data first, because the resource mode found there decides the
 * language source, the resource manager's mode and whether a variant is set. m_Ready links the two
 * halves: OnUpdate does nothing until Setup has run to its end.
 */
#include "procedures/LaunchPhase.h"

#include <locale>

#include "core/GameManager.h"
#include "procedures/PreloadPhase.h"
#include "procedures/ResourceInitPhase.h"
#include "procedures/ResourceModeQuery.h"
#include "procedures/VersionCheckPhase.h"
#include "core/sound/SoundHelper.h"
#include "core/startup/StartupDataComponent.h"
#include "core/startup/StartupScreenComponent.h"
#include "engine/log/Log.h"
#include "framework/base/BaseComponent.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/ResourceManager.h"

namespace sniper::procedures {
namespace {

// The base component's editor language is a name ("English") or a locale ("de_DE").
framework::Language ParseEditorLanguage(const std::string& text) {
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
  // end. Text that equals no name, such as a locale, falls through to LanguageFromLocale.
  for (int value = 0; value <= 255; ++value) {
    const auto language = static_cast<framework::Language>(value);
    if (text == framework::ToString(language)) {
      return language;
    }
  }
  return framework::LanguageFromLocale(text);
}

framework::ResourceMode FrameworkModeOf(core::ResourceMode mode) {
  // There is no default case, so a compiler that checks enum switches can point out a newly added
  // mode. Unspecified and values outside the enum end at the last return.
  switch (mode) {
    case core::ResourceMode::Editor:
      return framework::ResourceMode::EditorResource;
    case core::ResourceMode::Package:
      return framework::ResourceMode::Package;
    case core::ResourceMode::Updatable:
      return framework::ResourceMode::Updatable;
    case core::ResourceMode::Unspecified:
      break;
  }
  return framework::ResourceMode::Unspecified;
}

}  // namespace

std::string LaunchPhase::MutedSettingKey(std::string_view group) { return core::SoundHelper::MutedSettingKey(group); }

void LaunchPhase::OnEnter(framework::ProcedureManager&) {
  Setup();
}

void LaunchPhase::Setup() {
  m_Ready = false;
  core::StartupDataComponent* startup = core::GameManager::StartupData();
  if (startup != nullptr) {
    startup->Init();
    // Until the resource component exists the start-up data carries the mode; the base
    // component's editor flag follows it.
    if (framework::BaseComponent* base = core::GameManager::Base()) {
      // Has to precede ApplyLanguage, which reads this flag to choose between the editor's
      // language and the system's.
      base->SetEditorResourceMode(startup->GetResourceMode() == core::ResourceMode::Editor);
    }
  } else {
    engine::log::Error("LaunchPhase: no start-up data component; the build record is not read");
  }
  ApplyLanguage();
  // The classic locale writes a decimal point whatever the machine's region, so 1.5 does not come
  // out as 1,5. Streams built before this line keep their old locale.
  std::locale::global(std::locale::classic());
  // Editor mode skips the variant block below, so clearing here is what leaves the name empty.
  m_AppliedVariant.clear();
  framework::ResourceManager* resource = core::GameManager::Resource();
  if (resource != nullptr) {
    resource->SetResourceMode(FrameworkModeOf(CurrentResourceMode()));
  }
  if (!IsEditorResourceMode()) {
    m_AppliedVariant = std::string(kResourceVariant);
    if (resource != nullptr) {
      resource->SetCurrentVariant(m_AppliedVariant);
    }
  }
  ApplySoundMutes();
  m_Ready = true;
}

void LaunchPhase::ApplyLanguage() {
  framework::LocalizationManager* localization = core::GameManager::Localization();
  if (localization == nullptr) {
    engine::log::Error("LaunchPhase: no localization component; the language stays unset");
    return;
  }
  framework::Language language = framework::LocalizationManager::SystemLanguage();
  const framework::BaseComponent* base = core::GameManager::Base();
  if (base != nullptr && base->IsEditorResourceMode()) {
    language = ParseEditorLanguage(base->GetEditorLanguage());
  }
  // Whichever source was used, an unspecified language becomes English before it reaches
  // SetLanguage.
  if (language == framework::Language::Unspecified) {
    language = framework::Language::English;
  }
  localization->SetLanguage(language);
}

// Before any sound plays; each flag is written back under its group's key and saved.
void LaunchPhase::ApplySoundMutes() {
  core::SoundHelper::ApplyStoredMutes(core::GameManager::Sound(), core::GameManager::Setting());
}

void LaunchPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (!m_Ready) {
    return;
  }
  // Headless phase runs without a start-up canvas have no splash to finish.
  if (core::StartupScreenComponent* startupScreen = core::GameManager::StartupScreen()) {
    startupScreen->ShowSplashAndFinish();
  }
  ChangeToNextPhase(owner);
}

void LaunchPhase::ChangeToNextPhase(framework::ProcedureManager& owner) {
  if (IsEditorResourceMode()) {
    owner.ChangeState<PreloadPhase>();
  } else if (CurrentResourceMode() == core::ResourceMode::Package) {
    owner.ChangeState<ResourceInitPhase>();
  } else {
    // Updatable ends here, and so does Unspecified once the editor check has failed, so a build
    // without a known mode goes through the version check.
    owner.ChangeState<VersionCheckPhase>();
  }
}

}  // namespace sniper::procedures
