#pragma once

#include <cstdint>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will fetch the version description from the build record's address (its "{0}" filled with the
// platform name), show the forced-update dialog when the app is too old, and check the version
// list. Until then a shell that follows the graph once the check is reported: an update needed
// -> VersionUpdatePhase with the four numbers in procedure data; the list current ->
// ResourceCheckPhase; a failure keeps it here (a dialog shows instead).
class VersionCheckPhase final : public framework::ProcedureBase {
 public:
  struct VersionListInfo {
    std::int32_t length = 0;
    std::int32_t hashCode = 0;
    std::int32_t compressedLength = 0;
    std::int32_t compressedHashCode = 0;
  };

  const char* Name() const override { return "VersionCheckPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportVersionUpdateNeeded(const VersionListInfo& info);
  void ReportVersionListCurrent();
  void ReportVersionCheckFailed();

 private:
  enum class Outcome : std::uint8_t { Waiting = 0, UpdateNeeded = 1, Current = 2, Failed = 3 };
  Outcome m_Outcome = Outcome::Waiting;
  VersionListInfo m_Info;
};

}  // namespace sniper::procedures
