#pragma once

#include "core/screens/AuthoredForm.h"
#include "data/daily/TutorialStep.h"

namespace sniper::data {
class GuidanceDataModule;
}

namespace sniper::screens {

// The first battle's one-tap guidance ("UIGuidanceForm" 1024), opened by the guidance module with
// the stage as user data. It shows the panel of that stage; the tap on the panel's button
// finishes the guidance (saved with the progress, so it never shows again) and, at the
// drag-to-shoot stage, is passed on to the battle screen as a shot.
class TutorialForm final : public core::AuthoredForm {
 public:
  static constexpr const char* kTypeName = "TutorialForm";

  TutorialForm() : core::AuthoredForm(kTypeName) {}
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  static void RegisterTypes();

  void ShowStage(data::TutorialStep stage);
  void OnTap();

 private:
  data::GuidanceDataModule* m_Guidance = nullptr;
};

}  // namespace sniper::screens
