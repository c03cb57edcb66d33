#pragma once

#include "targets/ragdoll/RagdollManager.h"

namespace sniper::targets {

// The ragdoll of any other rigged body: its knees (by body part) are the jointed parts.
class RagdollManagerGen final : public RagdollManager {
 public:
  RagdollManagerGen() = default;
  // A copy sets itself up again on its own bones.
  RagdollManagerGen(const RagdollManagerGen& other) : RagdollManager(other) {}

  void Initialize() override;
  int BodyPartCount() const override { return GetPartCount(); }

  void OnStart() override { Initialize(); }

 private:
  bool m_Initialised = false;
};

}  // namespace sniper::targets
