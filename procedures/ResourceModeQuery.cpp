/*
 * Looks the mode up in the registry afresh on each call, with a fallback for an absent component,
 * so callers need no null check of their own.
 */
#include "procedures/ResourceModeQuery.h"

#include "core/GameManager.h"
#include "core/startup/StartupDataComponent.h"
#include "framework/base/BaseComponent.h"

namespace sniper::procedures {

bool IsEditorResourceMode() {
  const framework::BaseComponent* base = core::GameManager::Base();
  return base != nullptr && base->IsEditorResourceMode();
}

core::ResourceMode CurrentResourceMode() {
  const core::StartupDataComponent* startup = core::GameManager::StartupData();
  return startup != nullptr ? startup->GetResourceMode() : core::ResourceMode::Unspecified;
}

}  // namespace sniper::procedures
