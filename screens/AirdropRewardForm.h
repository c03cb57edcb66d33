#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "core/screens/ScreenFormBase.h"
#include "engine/ui/WidgetHandle.h"
#include "framework/base/AliveCheck.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::data {
class AirdropDataModule;
}

namespace sniper::screens {

class FormFields;

// The popup of a caught air drop ("UIAirDropForm" 1019). It grants the drop's base coins; on
// some drops it also offers a rewarded video that multiplies them by 3 to 5. Every claim
// advances the air-drop module's five-step cycle, closes the screen and flies the coins to the
// coin bar. A video that gives nothing leaves the screen open with both choices.
class AirdropRewardForm : public core::ScreenFormBase {
 public:
  static constexpr const char* kTypeName = "AirdropRewardForm";
  static constexpr float kIntroSeconds = 3.0f;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kAdHolderX = 147.5f;
  static constexpr float kPlainButtonX = -173.5f;
  static constexpr float kToastSeconds = 2.0f;
  static constexpr float kToastPosition = 185.0f;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void OnPlainClaim();
  void OnWatchAd();

  bool IsAdOffered() const { return m_AdOffered; }
  float GetBaseAmount() const { return m_BaseAmount; }
  float GetAdAmount() const { return m_AdAmount; }
  bool IsIntroPending() const { return m_IntroPending; }
  engine::ui::Widget* FieldWidget(std::string_view field) const;

  static void RegisterTypes();

 private:
  using Handle = engine::ui::WidgetHandle;

  engine::ui::Widget* W(Handle handle) const;
  void ShowChoiceButtons(bool adOffered);
  void StartButtonIntro();
  void SlideButtonsApart();
  void AdvanceAndClose();
  void OnAdResult(bool shown);
  glm::vec3 WorldPosition() const;

  data::AirdropDataModule* m_Airdrop = nullptr;
  const FormFields* m_Fields = nullptr;
  float m_BaseAmount = 0.0f;
  float m_AdAmount = 0.0f;
  bool m_AdOffered = false;
  bool m_Claimed = false;
  bool m_VideoShowing = false;
  bool m_IntroPending = false;
  framework::TweenHandle m_IntroDelay;
  std::unique_ptr<framework::LifeToken> m_Opening = std::make_unique<framework::LifeToken>();

  Handle m_RewardText, m_ChoicePlainButton, m_ChoicePlainObject, m_AdButton, m_AdHolder, m_MultiplierText;
  Handle m_SinglePlainButton, m_SinglePlainObject;
  std::string m_SceneTag = "airdrop";
  std::string m_RewardFormat = "{0} {1}";
  std::string m_PlainFlightKey = "airdrop_plain";
  std::string m_AdFlightKey = "airdrop_ad";
  std::string m_RewardedVideoNode = "AdRewardedPlacement";
};

}  // namespace sniper::screens
