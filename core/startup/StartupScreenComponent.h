#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/WidgetHandle.h"
#include "framework/base/AliveCheck.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui
namespace sniper::framework {
class TweenManager;
}

namespace sniper::core {

// The start-up canvas outside the screen manager (GameManager::StartupScreen): the splash, shown
// from the first frame until the menu hides it for good, and the loading cover with its progress
// bars, shown over level loads. A bar's progress is its width, from m_BarStartWidth at 0 to
// m_BarEndWidth at 1. Bars move on real time; the splash fades on the game clock. Main thread only.
class StartupScreenComponent {
 public:
  // Below the assets folder.
  static constexpr std::string_view kScreenAsset = "screens/StartupScreen.json";
  static constexpr float kSplashFadeSeconds = 0.2f;
  static constexpr float kCoverFraction = 0.9f;
  static constexpr float kCoverSeconds = 0.5f;

  using Callback = std::function<void()>;

  StartupScreenComponent(engine::ui::WidgetTree& tree, framework::TweenManager& tweens);
  ~StartupScreenComponent();
  StartupScreenComponent(const StartupScreenComponent&) = delete;
  StartupScreenComponent& operator=(const StartupScreenComponent&) = delete;

  // Builds the start-up canvas from its file and binds it. False (one error) when the file does
  // not load or has no StartupScreen component; the operations then do nothing.
  bool Load(const std::filesystem::path& file);
  // Binds a built canvas whose root carries the StartupScreen component, then runs the creation
  // steps: FitBackgrounds, the hiding flag cleared, ResetBars. A path that names no widget logs
  // one error and counts as an empty entry.
  bool Bind(engine::ui::Widget& root);
  // What HideSplash asks of the engine once the splash is gone.
  void SetUnloadUnusedAssets(Callback unload) { m_UnloadUnusedAssets = std::move(unload); }

  // Fades the splash in (0.2 s) and, without waiting, fills the bars at once and hides the cover.
  void ShowSplashAndFinish();
  // Once per run: fades the splash out (0.2 s), then destroys it and unloads unused assets.
  void HideSplash();
  // The bars back to the start, the cover shown, and the bars running to 90 % in 0.5 s.
  void ShowLoadingCover(bool unused = false);
  // Bars in order: the first one already at or past the fraction's width calls back at once and
  // ends the call (later bars keep their widths); the others stop their running animation
  // without its callback and animate to it, calling back when done. Seconds <= 0 set the width
  // at once and call back at once.
  void SetProgress(float fraction, float seconds, Callback onComplete = {});
  void CompleteProgress(float seconds);
  void HideLoadingCover();
  void ResetBars();
  void FitBackgrounds();

  engine::ui::WidgetHandle GetRoot() const { return m_Root; }
  engine::ui::WidgetHandle GetSplashRoot() const { return m_SplashRoot; }
  engine::ui::WidgetHandle GetLoadingCover() const { return m_LoadingCover; }
  const std::vector<engine::ui::WidgetHandle>& GetProgressBars() const { return m_ProgressBars; }
  const std::vector<engine::ui::WidgetHandle>& GetBackgrounds() const { return m_Backgrounds; }
  float GetBarStartWidth() const { return m_BarStartWidth; }
  float GetBarEndWidth() const { return m_BarEndWidth; }
  bool IsSplashHiding() const { return m_SplashHiding; }
  bool IsLoadingCoverShown() const;
  float GetSplashAlpha() const;

 private:
  engine::ui::WidgetHandle Resolve(engine::ui::Widget& root, const std::string& path, const char* field) const;
  void StartSplashFade(float targetAlpha, Callback onComplete);
  framework::AliveCheck Watch(engine::ui::WidgetHandle handle) const;
  const void* SplashKey() const { return &m_SplashFader; }

  engine::ui::WidgetTree& m_Tree;
  framework::TweenManager& m_Tweens;
  engine::ui::WidgetHandle m_Root;
  engine::ui::WidgetHandle m_SplashRoot;
  engine::ui::WidgetHandle m_SplashFader;
  // Tween keys are the addresses of these entries, which stay put once bound.
  std::vector<engine::ui::WidgetHandle> m_ProgressBars;
  float m_BarStartWidth = 0.0f;
  float m_BarEndWidth = 616.0f;
  engine::ui::WidgetHandle m_RootScaler;
  std::vector<engine::ui::WidgetHandle> m_Backgrounds;
  bool m_SplashHiding = false;
  engine::ui::WidgetHandle m_LoadingCover;
  Callback m_UnloadUnusedAssets;
  framework::LifeToken m_Life;
};

}  // namespace sniper::core
