#pragma once

#include <string_view>

#include "core/screens/AuthoredForm.h"

namespace sniper::core::ports {
class IMenuPhase;
}
namespace sniper::data {
class RemarkDataModule;
}

namespace sniper::screens {

// The prompt that asks the player to rate the game ("UICommentFrom" 1017). Submitting records
// that the player has rated, so the prompt is not queued again; not-now records nothing. The
// stars only show the choice: it is neither stored nor reported.
class RatePromptForm : public core::AuthoredForm {
 public:
  static constexpr const char* kTypeName = "RatePromptForm";
  static constexpr int kStarCount = 5;
  static constexpr int kDefaultStarIndex = 4;

  RatePromptForm() : core::AuthoredForm(kTypeName) {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void Submit();
  void NotNow();
  // Index k (0..4) lights k + 1 stars; an index outside is clamped.
  void SetStars(int index);
  int GetStarIndex() const { return m_StarIndex; }
  bool IsStarLit(int index) const;

  static void RegisterTypes();

 private:
  void ShowStars();
  // The star image of an index, or null.
  engine::ui::Widget* StarImage(int index) const;

  data::RemarkDataModule* m_Remark = nullptr;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  int m_StarIndex = kDefaultStarIndex;
};

}  // namespace sniper::screens
