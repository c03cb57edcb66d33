/*
 * Fills a start-up update panel from a screen file and drives its texts, buttons and progress bar.
 * Load turns widget paths into handles. The other methods look a handle up again at each use and
 * skip the work when the widget is gone, so before Load there is nothing for them to act on.
 * ShowUpdatePrompt keeps the prompt's two actions, and a press runs whichever is kept at that
 * moment. SetProgress is AnimateProgress with no duration, and both share m_Growth, the token that
 * ties a running growth to the latest request.
 */
#include "core/startup/AssetUpdateView.h"

#include <cmath>
#include <utility>

#include "core/GameManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"

namespace sniper::core {

using engine::ui::Widget;
using engine::ui::WidgetHandle;

// Needs every listed part: a single missing path destroys the loaded tree and fails the load.
// m_Root is set last, so SetVisible has no root to show after a first load that failed.
bool AssetUpdateView::Load(const std::filesystem::path& file) {
  engine::ui::ScreenLoader loader;
  const engine::ui::ScreenLoadResult loaded = loader.LoadFile(file, m_Tree, nullptr);
  if (!loaded.ok) {
    return false;  // the loader has logged the reason, naming the file
  }
  Widget& root = *loaded.root;
  struct Part {
    const char* path;
    WidgetHandle* handle;
  };
  const Part parts[] = {{"Panel/Title", &m_Title},
                        {"Panel/Message", &m_Message},
                        {"Panel/Progress", &m_Progress},
                        {"Panel/Progress/Frame/Bar", &m_Bar},
                        {"Panel/Progress/Text", &m_ProgressText},
                        {"Panel/ConfirmButton", &m_ConfirmButton},
                        {"Panel/ConfirmButton/Label", &m_ConfirmLabel},
                        {"Panel/CancelButton", &m_CancelButton},
                        {"Panel/CancelButton/Label", &m_CancelLabel}};
  for (const Part& part : parts) {
    Widget* widget = root.Find(part.path);
    if (widget == nullptr) {
      engine::log::Error("AssetUpdateView: '{}' has no '{}'", file.string(), part.path);
      m_Tree.Destroy(root);
      return false;
    }
    *part.handle = widget->Handle();
  }
  const Widget* frame = root.Find("Panel/Progress/Frame");
  // The full width comes from the bar's frame as laid out in the file, so a fraction of 1 fills
  // the frame whatever its size.
  m_BarFullWidth = frame != nullptr ? frame->Rect().GetSize().x : 0.0f;
  m_Root = root.Handle();
  return true;
}

Widget* AssetUpdateView::Get(WidgetHandle handle) const {
  return m_Tree.Get(handle);
}

void AssetUpdateView::SetText(WidgetHandle handle, const std::string& text) {
  if (Widget* widget = Get(handle)) {
    if (auto* label = widget->GetComponent<engine::ui::Text>()) {
      label->SetText(text);
    }
  }
}

std::string AssetUpdateView::GetText(WidgetHandle handle) const {
  const Widget* widget = Get(handle);
  const auto* label = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  return label != nullptr ? label->GetText() : std::string();
}

// Can be called again: each call sets the bar back to its start, but the listeners are added once.
void AssetUpdateView::BindButtons() {
  m_ShownFraction = 0.0f;
  // Replacing the token ends the old one, so a growth still running cannot widen the bar again
  // after this reset.
  m_Growth = std::make_unique<framework::LifeToken>();
  if (Widget* bar = Get(m_Bar)) {
    bar->Rect().SetWidth(m_BarStartWidth);
  }
  // A second pair of listeners would run the action twice for one press.
  if (m_Bound) {
    return;
  }
  Widget* confirm = Get(m_ConfirmButton);
  Widget* cancel = Get(m_CancelButton);
  auto* confirmButton = confirm != nullptr ? confirm->GetComponent<engine::ui::Button>() : nullptr;
  auto* cancelButton = cancel != nullptr ? cancel->GetComponent<engine::ui::Button>() : nullptr;
  // Both buttons or neither: m_Bound stays false here, so a later call tries again.
  if (confirmButton == nullptr || cancelButton == nullptr) {
    return;
  }
  // The listener goes through PressConfirm, which reads the kept action at press time, so a new
  // prompt needs no new wiring.
  confirmButton->OnClick().AddListener([this] { PressConfirm(); });
  cancelButton->OnClick().AddListener([this] { PressCancel(); });
  m_Bound = true;
}

void AssetUpdateView::SetVisible(bool visible) {
  if (Widget* root = Get(m_Root)) {
    root->SetActive(visible);
  }
}

void AssetUpdateView::ShowUpdatePrompt(const UpdateDialogParams& params) {
  SetVisible(true);
  if (Widget* progress = Get(m_Progress)) {
    progress->SetActive(false);
  }
  SetText(m_Title, params.Title);
  SetText(m_Message, params.Message);
  SetText(m_ConfirmLabel, params.ConfirmText);
  SetText(m_CancelLabel, params.CancelText);
  PlaceButtons(params.ShowsConfirmButton(), params.ShowsCancelButton());
  // Empty actions replace the old ones too, so a button without an action does nothing instead of
  // repeating the previous prompt's.
  m_ConfirmAction = params.ConfirmAction;
  m_CancelAction = params.CancelAction;
}

// A lone button stands midway between the pair's places rather than in its half of the row.
void AssetUpdateView::PlaceButtons(bool confirmShown, bool cancelShown) {
  Widget* confirm = Get(m_ConfirmButton);
  Widget* cancel = Get(m_CancelButton);
  if (confirm == nullptr || cancel == nullptr) {
    return;
  }
  confirm->SetActive(confirmShown);
  cancel->SetActive(cancelShown);
  // Read once only. Read again after a lone button was centred, the middle would pass for its home
  // and the pair would no longer return to its places.
  if (!m_ButtonHomes) {
    m_ButtonHomes.emplace(confirm->Rect().GetAnchoredPosition(), cancel->Rect().GetAnchoredPosition());
  }
  const auto [confirmHome, cancelHome] = *m_ButtonHomes;
  const float middle = (confirmHome.x + cancelHome.x) * 0.5f;
  // With homes at x -150 and 150, a lone button goes to x 0 and keeps its own height. With both or
  // neither shown, each goes back to its home.
  const bool alone = confirmShown != cancelShown;
  confirm->Rect().SetAnchoredPosition(alone ? glm::vec2(middle, confirmHome.y) : confirmHome);
  cancel->Rect().SetAnchoredPosition(alone ? glm::vec2(middle, cancelHome.y) : cancelHome);
}

// Brings back the progress part that a prompt hid. The text is set even when the bar refuses to
// move.
void AssetUpdateView::SetProgress(float fraction, const std::string& text) {
  if (Widget* progress = Get(m_Progress)) {
    progress->SetActive(true);
  }
  AnimateProgress(fraction, 0.0f, nullptr);
  SetText(m_ProgressText, text);
}

float AssetUpdateView::GetBarWidth() const {
  const Widget* bar = Get(m_Bar);
  return bar != nullptr ? bar->Rect().GetSize().x : 0.0f;
}

// Handles three cases: a bar that is gone, already wide enough or given a fraction that is not
// finite stays as it is; no duration or no tween manager sets the width at once; otherwise a tween
// grows it. In the first two, done runs before the return.
void AssetUpdateView::AnimateProgress(float fraction, float durationSeconds, std::function<void()> done) {
  Widget* bar = Get(m_Bar);
  if (!std::isfinite(fraction)) {
    engine::log::Error("AssetUpdateView: a progress of {} is not a number; the bar stays", fraction);
    // Dropping the pointer sends a bad fraction down the path of a missing bar, so done still runs
    // and the caller's sequence goes on.
    bar = nullptr;
  }
  // With a start of 0 and a full width of 400, a fraction of 0.25 gives a target of 100. A bar
  // already at 120 would then stay.
  const float target = m_BarStartWidth + (m_BarFullWidth - m_BarStartWidth) * fraction;
  if (bar == nullptr || bar->Rect().GetSize().x >= target) {
    if (done) {
      done();
    }
    return;
  }
  // Recorded only once the bar is sure to move, so a refused request leaves the shown fraction
  // alone.
  m_ShownFraction = fraction;
  // Ends the previous token, so the link of an older growth fails and two tweens do not write the
  // same width.
  m_Growth = std::make_unique<framework::LifeToken>();
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (tweens == nullptr || durationSeconds <= 0.0f) {
    bar->Rect().SetWidth(target);
    if (done) {
      done();
    }
    return;
  }
  const WidgetHandle handle = m_Bar;
  engine::ui::WidgetTree* tree = &m_Tree;
  const framework::AliveCheck growth = m_Growth->Watch();
  // The token is asked first: once the view is gone the tree is not touched. The getter and setter
  // below count on this check having passed.
  auto alive = [growth, tree, handle] { return growth() && tree->Get(handle) != nullptr; };
  tweens
      ->DoFloat([tree, handle] { return tree->Get(handle)->Rect().GetSize().x; },
                [tree, handle](const float& width) { tree->Get(handle)->Rect().SetWidth(width); }, target,
                durationSeconds)
      .SetUnscaled(true)
      .SetLink(alive)
      .OnComplete([done = std::move(done)] {
        // Calling an empty std::function throws, and done may be empty.
        if (done) {
          done();
        }
      });
}

bool AssetUpdateView::IsVisible() const {
  const Widget* root = Get(m_Root);
  return root != nullptr && root->IsActiveSelf();
}

// Asks the progress part alone, so the answer says nothing about whether the whole view is
// visible.
bool AssetUpdateView::IsProgressShown() const {
  const Widget* progress = Get(m_Progress);
  return progress != nullptr && progress->IsActiveSelf();
}

bool AssetUpdateView::IsConfirmShown() const {
  const Widget* confirm = Get(m_ConfirmButton);
  return confirm != nullptr && confirm->IsActiveSelf();
}

bool AssetUpdateView::IsCancelShown() const {
  const Widget* cancel = Get(m_CancelButton);
  return cancel != nullptr && cancel->IsActiveSelf();
}

std::string AssetUpdateView::GetTitle() const {
  return GetText(m_Title);
}

std::string AssetUpdateView::GetMessage() const {
  return GetText(m_Message);
}

std::string AssetUpdateView::GetProgressText() const {
  return GetText(m_ProgressText);
}

// Copies first: an action may show the next prompt, which replaces the kept one.
void AssetUpdateView::PressConfirm() const {
  if (const std::function<void()> action = m_ConfirmAction) {
    action();
  }
}

// Copies the action before running it, for the same reason as PressConfirm; an empty one is
// skipped.
void AssetUpdateView::PressCancel() const {
  if (const std::function<void()> action = m_CancelAction) {
    action();
  }
}

}  // namespace sniper::core
