/*
 * Prepares a screen's root widget at init, then fades it in, keeps its canvas order in step with
 * its group and closes it through the screen manager. The canvas order found at init is the offset
 * that TargetSortingOrder adds to later orders, so OnInit has to run before the depth changes.
 * Opening and resuming stop the root's routines before starting a new fade, and a fade-out hands
 * over to UIHelper::CloseFormLogic in its last step. The flag set by MoveToTipLayer swaps the base
 * of the order until OnClose clears it.
 */
#include "core/screens/ScreenFormBase.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/screens/ScreenFit.h"
#include "core/screens/ScreenFormSettings.h"
#include "core/screens/ToastTipComponent.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/screens/CanvasOrder.h"
#include "framework/screens/ScreenManager.h"

namespace sniper::core {

using engine::ui::Widget;

engine::ui::Canvas* ScreenFormBase::GetCanvas() const {
  const Widget* root = GetRoot();
  return root != nullptr ? root->GetComponent<engine::ui::Canvas>() : nullptr;
}

engine::ui::CanvasGroup* ScreenFormBase::GetCanvasGroup() const {
  const Widget* root = GetRoot();
  return root != nullptr ? root->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

void ScreenFormBase::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  Widget* root = GetRoot();
  if (root == nullptr) {
    return;
  }
  auto& canvas = root->GetOrAddComponent<engine::ui::Canvas>();
  canvas.SetOverrideSorting(true);
  // Taken before any depth shift: read later, the order would already contain the group's share,
  // and TargetSortingOrder would count it twice.
  m_BaseSortingOrder = canvas.GetSortingOrder();
  root->GetOrAddComponent<engine::ui::CanvasGroup>();
  root->Rect().StretchToParent();
  root->GetOrAddComponent<engine::ui::GraphicRaycaster>();
  ScreenFit::Apply(*root);
  if (const auto* settings = root->GetComponent<ScreenFormSettings>()) {
    m_UseFadeIn = settings->GetUseFadeIn();
  }
  FitSafeArea();
}

void ScreenFormBase::FitSafeArea() {
  Widget* root = GetRoot();
  const auto* settings = root != nullptr ? root->GetComponent<ScreenFormSettings>() : nullptr;
  // Cleared first, so a screen without anchors does not keep handles from an earlier init.
  m_SafeAreaAnchors.clear();
  if (settings == nullptr || settings->GetSafeAreaAnchors().empty()) {
    return;
  }
  for (const std::string& path : settings->GetSafeAreaAnchors()) {
    // "." names the root itself. An empty or unknown path still adds a null handle, so the handles
    // stay in the same order and number as the paths in the settings.
    const Widget* target = path.empty() ? nullptr : (path == "." ? root : root->Find(path));
    m_SafeAreaAnchors.push_back(target != nullptr ? target->Handle() : engine::ui::WidgetHandle{});
  }
  engine::ui::WidgetTree& tree = root->GetTree();
  // With a screen 2400 high and a safe area 2300 high, the cut is 100, and each anchor's top edge
  // moves down by 100.
  const float cut = std::fabs(static_cast<float>(tree.ScreenHeight()) - tree.GetSafeArea().height);
  for (const engine::ui::WidgetHandle& handle : m_SafeAreaAnchors) {
    Widget* target = tree.Get(handle);
    if (target == nullptr) {
      continue;
    }
    glm::vec2 offsetMax = target->Rect().GetOffsetMax();
    // The cut is taken from the current offset, not from a stored original, so each run of this
    // method lowers the edge again.
    offsetMax.y -= cut;
    target->Rect().SetOffsetMax(offsetMax);
  }
}

void ScreenFormBase::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // A fade left over from before would write the same alpha as the new one, so it has to end
  // first.
  StopRoutines();
  RunOpenFade();
  if (s_Reporter != nullptr) {
    s_Reporter->ReportFormVisibility(Name(), true);
  }
}

void ScreenFormBase::OnResume() {
  UIFormLogic::OnResume();
  StopRoutines();
  RunOpenFade();
}

void ScreenFormBase::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The name first: the base hook hides the root, which keeps its name.
  const std::string name = Name();
  UIFormLogic::OnClose(isShutdown, userData);
  // Opened again, the screen starts in its group (the screen manager moves it back there).
  m_OnTipLayer = false;
  if (!isShutdown && s_Reporter != nullptr) {
    s_Reporter->ReportFormVisibility(name, false);
  }
}

void ScreenFormBase::OnDepthChanged(int groupDepth, int depthInGroup) {
  const engine::ui::Canvas* canvas = GetCanvas();
  // Read before the base hook runs, so the shift below is measured from the order the canvas had
  // on entry.
  const int old = canvas != nullptr ? canvas->GetSortingOrder() : 0;
  UIFormLogic::OnDepthChanged(groupDepth, depthInGroup);
  Widget* root = GetRoot();
  if (root == nullptr || canvas == nullptr) {
    return;
  }
  // Kept because MoveToTipLayer needs the depth later, when no depth is passed in.
  m_DepthInGroup = depthInGroup;
  // The shift takes a difference, not an absolute order. Going from 10105 to 20305 passes 10200.
  framework::ShiftCanvasSortingOrders(*root, TargetSortingOrder(groupDepth) - old);
}

int ScreenFormBase::TargetSortingOrder(int groupDepth) const {
  // On the tip layer the layer's order takes the group's place.
  const int base = m_OnTipLayer ? ToastTipComponent::kSortingOrder : groupDepth * framework::kGroupDepthFactor;
  // In group depth 2, at depth 3 in the group and with a starting order of 5, the result is 20000
  // + 300 + 5 = 20305. On the tip layer the same screen gets 100000 + 300 + 5 = 100305.
  return base + m_DepthInGroup * framework::kFormDepthFactor + m_BaseSortingOrder;
}

bool ScreenFormBase::MoveToTipLayer() {
  const ToastTipComponent* tips = GameManager::ToastTip();
  Widget* root = GetRoot();
  if (tips == nullptr || root == nullptr) {
    return false;
  }
  if (!tips->Adopt(*root)) {
    GameLog::Error("{}: the tip layer is not loaded; the screen stays in its group", Name());
    return false;
  }
  // Set before the order is computed, since TargetSortingOrder picks its base by this flag. That
  // is also why the group depth of 0 passed below has no effect.
  m_OnTipLayer = true;
  if (const engine::ui::Canvas* canvas = GetCanvas()) {
    framework::ShiftCanvasSortingOrders(*root, TargetSortingOrder(0) - canvas->GetSortingOrder());
  }
  return true;
}

void ScreenFormBase::RunOpenFade() {
  engine::ui::CanvasGroup* group = GetCanvasGroup();
  Widget* root = GetRoot();
  if (group == nullptr || root == nullptr) {
    return;
  }
  if (!m_UseFadeIn) {
    // An earlier fade may have stopped partway or ended at 0, so full alpha is set explicitly.
    group->SetAlpha(1.0f);
    return;
  }
  // The fade reads its starting alpha in its first step, so the group has to be at 0 before the
  // routine runs.
  group->SetAlpha(0.0f);
  if (root->IsActiveInHierarchy()) {
    root->StartRoutine(UIHelper::FadeCanvasGroup(*group, 1.0f, kFadeSeconds));
  }
}

// Ends all routines on the root, not just fades: one that a derived screen starts there is dropped
// by the next open, resume or Close.
void ScreenFormBase::StopRoutines() {
  if (Widget* root = GetRoot()) {
    root->StopAllRoutines();
  }
}

void ScreenFormBase::Close() {
  // Drops a fade-out in progress, whose last step would otherwise ask for a second close.
  StopRoutines();
  CloseSelf(true);
}

void ScreenFormBase::CloseSelf(bool immediate) {
  if (immediate) {
    UIHelper::CloseFormLogic(&GetManager(), this);
    return;
  }
  FadeOutAndClose(kFadeSeconds);
}

void ScreenFormBase::FadeOutAndClose(float seconds) {
  engine::ui::CanvasGroup* group = GetCanvasGroup();
  Widget* root = GetRoot();
  // Without a group to fade, or with a root that is not active, the screen closes at once instead
  // of waiting for a routine.
  if (group == nullptr || root == nullptr || !root->IsActiveInHierarchy()) {
    UIHelper::CloseFormLogic(&GetManager(), this);
    return;
  }
  auto fade = UIHelper::FadeCanvasGroup(*group, 0.0f, seconds);
  root->StartRoutine([this, fade](const engine::FrameContext& frame) {
    // The fade returns true while it has more to do. It returns false once the alpha is at its
    // target, and the close follows in that same step.
    if (fade(frame)) {
      return true;
    }
    UIHelper::CloseFormLogic(&GetManager(), this);
    return false;
  });
}

int ScreenFormBase::GetSortingOrder() const {
  const engine::ui::Canvas* canvas = GetCanvas();
  return canvas != nullptr ? canvas->GetSortingOrder() : 0;
}

}  // namespace sniper::core
