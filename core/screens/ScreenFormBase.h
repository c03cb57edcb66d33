#pragma once

#include <vector>

#include "core/ports/IFormVisibilityReporter.h"
#include "engine/ui/WidgetHandle.h"
#include "framework/screens/UIFormLogic.h"

namespace sniper::engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace sniper::engine::ui

namespace sniper::core {

// The base of every game screen: canvas set-up at init (fitted to the window by ScreenFit), a
// 0.3 s fade-in on open and resume, the close operations, and the canvas order group depth x 10000
// + depth in group x 100 + the canvas's starting order. The screen file may carry a ScreenForm
// component for m_UseFadeIn and m_SafeAreaAnchors. Fades are routines of the screen's root, so
// they end when it closes.
class ScreenFormBase : public framework::UIFormLogic {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  // The analytics reporter for every screen (not owned); null: nothing is reported.
  static void SetVisibilityReporter(ports::IFormVisibilityReporter* reporter) { s_Reporter = reporter; }
  static ports::IFormVisibilityReporter* GetVisibilityReporter() { return s_Reporter; }

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnResume() override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnDepthChanged(int groupDepth, int depthInGroup) override;

  // Stops the screen's routines and closes it at once: what close and back buttons call.
  void Close();
  // Immediate: closes now; otherwise fades out over 0.3 s first. The screen must be open.
  void CloseSelf(bool immediate);
  void FadeOutAndClose(float seconds);
  // The current sorting order of the screen's canvas (0 before init).
  int GetSortingOrder() const;
  // Moves the screen's root under the top-most tip layer (GameManager::ToastTip), local pose
  // reset; until it closes its canvases draw above every screen group, in the layer's order.
  // False, the screen staying in its group, without a tip layer (one error when the registry has
  // one that did not load).
  bool MoveToTipLayer();
  bool IsOnTipLayer() const { return m_OnTipLayer; }

  bool GetUseFadeIn() const { return m_UseFadeIn; }
  // Screens without a ScreenForm component in their file may set it from code before opening.
  void SetUseFadeIn(bool on) { m_UseFadeIn = on; }
  engine::ui::Canvas* GetCanvas() const;
  engine::ui::CanvasGroup* GetCanvasGroup() const;

 protected:
  int BaseSortingOrder() const { return m_BaseSortingOrder; }

 private:
  void RunOpenFade();
  // The order the screen's canvas takes in its group (or on the tip layer).
  int TargetSortingOrder(int groupDepth) const;
  void StopRoutines();
  void FitSafeArea();

  bool m_UseFadeIn = true;
  // Resolved at init from the ScreenForm component's paths; a path that names nothing is null.
  std::vector<engine::ui::WidgetHandle> m_SafeAreaAnchors;
  int m_BaseSortingOrder = 0;
  bool m_OnTipLayer = false;
  int m_DepthInGroup = 0;

  static inline ports::IFormVisibilityReporter* s_Reporter = nullptr;
};

}  // namespace sniper::core
