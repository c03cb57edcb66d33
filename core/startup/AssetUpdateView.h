#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>


#include "core/startup/IAssetUpdateView.h"
#include "framework/base/AliveCheck.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::core {

// The start-up update view: a panel over everything with a title, a message, a progress bar with
// its text and up to two buttons, used by the version and resource phases before any screen
// exists. Pressing a button runs the action the last prompt gave; the view stays open.
class AssetUpdateView final : public IAssetUpdateView {
 public:
  static constexpr std::string_view kScreenAsset = "screens/AssetUpdateView.json";

  explicit AssetUpdateView(engine::ui::WidgetTree& tree) : m_Tree(tree) {}
  AssetUpdateView(const AssetUpdateView&) = delete;
  AssetUpdateView& operator=(const AssetUpdateView&) = delete;

  // One error line and false when the asset is missing or lacks a part; the view then does
  // nothing.
  bool Load(const std::filesystem::path& file);

  void BindButtons() override;
  void SetVisible(bool visible) override;
  void ShowUpdatePrompt(const UpdateDialogParams& params) override;
  void SetProgress(float fraction, const std::string& text) override;
  void AnimateProgress(float fraction, float durationSeconds, std::function<void()> done) override;

  bool IsVisible() const;
  bool IsProgressShown() const;
  bool IsConfirmShown() const;
  bool IsCancelShown() const;
  std::string GetTitle() const;
  std::string GetMessage() const;
  std::string GetProgressText() const;
  // The fraction the bar shows or is growing to.
  float GetShownFraction() const { return m_ShownFraction; }
  float GetBarWidth() const;
  float GetBarEndWidth() const { return m_BarFullWidth; }
  void PressConfirm() const;
  void PressCancel() const;

 private:
  engine::ui::Widget* Get(engine::ui::WidgetHandle handle) const;
  void SetText(engine::ui::WidgetHandle handle, const std::string& text);
  std::string GetText(engine::ui::WidgetHandle handle) const;
  void PlaceButtons(bool confirmShown, bool cancelShown);

  engine::ui::WidgetTree& m_Tree;
  engine::ui::WidgetHandle m_Root;
  engine::ui::WidgetHandle m_Title;
  engine::ui::WidgetHandle m_Message;
  engine::ui::WidgetHandle m_Progress;
  engine::ui::WidgetHandle m_Bar;
  engine::ui::WidgetHandle m_ProgressText;
  engine::ui::WidgetHandle m_ConfirmButton;
  engine::ui::WidgetHandle m_ConfirmLabel;
  engine::ui::WidgetHandle m_CancelButton;
  engine::ui::WidgetHandle m_CancelLabel;
  // The buttons' places in the file, read before the first prompt moves one.
  std::optional<std::pair<glm::vec2, glm::vec2>> m_ButtonHomes;
  float m_BarStartWidth = 0.0f;
  float m_BarFullWidth = 0.0f;
  float m_ShownFraction = 0.0f;
  bool m_Bound = false;
  std::function<void()> m_ConfirmAction;
  std::function<void()> m_CancelAction;
  // Renewed when the bar's growth is replaced; the view's end drops a growth in flight.
  std::unique_ptr<framework::LifeToken> m_Growth = std::make_unique<framework::LifeToken>();
};

}  // namespace sniper::core
