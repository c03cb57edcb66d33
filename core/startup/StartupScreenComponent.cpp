/*
 * Runs the start-up canvas: a splash that fades, progress bars that only grow until reset, a
 * loading cover and backgrounds sized to the screen. Load or Bind comes first and turns the
 * layout's paths into handles. Work over time is done by tweens that look their widget up again on
 * each step and are linked through Watch to both this component and the widget. Finishing the
 * progress hides the cover, and finishing the splash's fade-out destroys the splash.
 */
#include "core/startup/StartupScreenComponent.h"

#include "core/startup/StartupScreenLayout.h"
#include "core/utility/GameUtility.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"

namespace sniper::core {

using engine::ui::Widget;
using engine::ui::WidgetHandle;

StartupScreenComponent::StartupScreenComponent(engine::ui::WidgetTree& tree, framework::TweenManager& tweens)
    : m_Tree(tree), m_Tweens(tweens) {}

// The tweens still running see the token gone and drop out without calling back; the tween
// manager may already be gone here, so it is not touched.
StartupScreenComponent::~StartupScreenComponent() { m_Life.Reset(); }

bool StartupScreenComponent::Load(const std::filesystem::path& file) {
  engine::ui::ScreenLoader loader;
  const engine::ui::ScreenLoadResult loaded = loader.LoadFile(file, m_Tree, nullptr);
  if (!loaded.ok) {
    engine::log::Error("StartupScreenComponent: the start-up canvas did not load: {}", loaded.error);
    return false;
  }
  return Bind(*loaded.root);
}

// An empty path means the part is not used and is not logged, "." means the root itself, and a
// path that finds nothing is logged. An unresolved part gives an empty handle, and the methods
// that use it skip it.
WidgetHandle StartupScreenComponent::Resolve(Widget& root, const std::string& path, const char* field) const {
  if (path.empty()) {
    return {};
  }
  Widget* widget = path == "." ? &root : root.Find(path);
  if (widget == nullptr) {
    engine::log::Error("StartupScreenComponent: {} '{}' names no widget of '{}'", field, path, root.Name());
    return {};
  }
  return widget->Handle();
}

// Without the layout component it fails before changing any state. A single path that does not
// resolve is logged but does not fail the bind.
bool StartupScreenComponent::Bind(Widget& root) {
  const auto* layout = root.GetComponent<StartupScreenLayout>();
  if (layout == nullptr) {
    engine::log::Error("StartupScreenComponent: '{}' has no {} component", root.Name(), StartupScreenLayout::kTypeName);
    return false;
  }
  m_Root = root.Handle();
  m_SplashRoot = Resolve(root, layout->splashRoot, "splashRoot");
  m_SplashFader = Resolve(root, layout->splashFader, "splashFader");
  m_ProgressBars.clear();
  for (const std::string& path : layout->progressBars) {
    m_ProgressBars.push_back(Resolve(root, path, "progressBars"));
  }
  m_BarStartWidth = layout->barStartWidth;
  m_BarEndWidth = layout->barEndWidth;
  m_RootScaler = Resolve(root, layout->rootScaler, "rootScaler");
  m_Backgrounds.clear();
  for (const std::string& path : layout->backgrounds) {
    m_Backgrounds.push_back(Resolve(root, path, "backgrounds"));
  }
  m_LoadingCover = Resolve(root, layout->loadingCover, "loadingCover");

  // The scaler and background handles must be resolved before this, and the bars and their start
  // width before ResetBars.
  FitBackgrounds();
  m_SplashHiding = false;
  ResetBars();
  return true;
}

// Asks the component's own token before the tree, so a tween that outlives the component does not
// reach through the tree pointer.
framework::AliveCheck StartupScreenComponent::Watch(WidgetHandle handle) const {
  return [life = m_Life.Watch(), tree = &m_Tree, handle] { return life() && tree->IsAlive(handle); };
}

bool StartupScreenComponent::IsLoadingCoverShown() const {
  const Widget* cover = m_Tree.Get(m_LoadingCover);
  return cover != nullptr && cover->IsActiveSelf();
}

float StartupScreenComponent::GetSplashAlpha() const {
  const Widget* fader = m_Tree.Get(m_SplashFader);
  const auto* group = fader != nullptr ? fader->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  return group != nullptr ? group->GetAlpha() : 0.0f;
}

// Replaces any splash fade in progress, so a fade-out asked for during a fade-in starts from the
// alpha reached so far.
void StartupScreenComponent::StartSplashFade(float targetAlpha, Callback onComplete) {
  m_Tweens.KillAll(SplashKey());
  Widget* fader = m_Tree.Get(m_SplashFader);
  if (fader == nullptr || fader->GetComponent<engine::ui::CanvasGroup>() == nullptr) {
    return;
  }
  engine::ui::WidgetTree* tree = &m_Tree;
  const WidgetHandle handle = m_SplashFader;
  // Looked up on every step instead of once, because the widget may be destroyed while the fade
  // runs.
  auto group = [tree, handle]() -> engine::ui::CanvasGroup* {
    Widget* w = tree->Get(handle);
    return w != nullptr ? w->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  };
  auto tween = m_Tweens
                   .DoFade(
                       SplashKey(), [group] { return group() != nullptr ? group()->GetAlpha() : 0.0f; },
                       [group](const float& alpha) {
                         if (auto* g = group()) {
                           g->SetAlpha(alpha);
                         }
                       },
                       targetAlpha, kSplashFadeSeconds)
                   .SetLink(Watch(handle));
  if (onComplete) {
    tween.OnComplete(std::move(onComplete));
  }
}

// The zero duration sets the bars to their end at once, so the cover can go while the splash is
// still fading in.
void StartupScreenComponent::ShowSplashAndFinish() {
  StartSplashFade(1.0f, {});
  CompleteProgress(0.0f);
}

// Works once per Bind: the flag stays set, so repeated calls neither restart the fade nor destroy
// the splash twice.
void StartupScreenComponent::HideSplash() {
  if (m_SplashHiding) {
    return;
  }
  m_SplashHiding = true;
  StartSplashFade(0.0f, [this] {
    Widget* splash = m_Tree.Get(m_SplashRoot);
    if (splash == nullptr) {
      return;
    }
    // Clears the splash's tweens before the widget they act on is destroyed.
    m_Tweens.KillAll(SplashKey());
    m_Tree.Destroy(*splash);
    // Comes after the destroy, so the splash itself is no longer there to hold on to assets when
    // the unload is asked for.
    GameUtility::InvokeIfSet(m_UnloadUnusedAssets);
  });
}

// The argument is ignored. The bars are reset first because SetProgress does not shrink a bar: one
// left full would not move.
void StartupScreenComponent::ShowLoadingCover(bool) {
  ResetBars();
  if (Widget* cover = m_Tree.Get(m_LoadingCover); cover != nullptr && !cover->IsActiveSelf()) {
    cover->SetActive(true);
  }
  SetProgress(kCoverFraction, kCoverSeconds, {});
}

void StartupScreenComponent::SetProgress(float fraction, float seconds, Callback onComplete) {
  // With a start of 20 and an end of 420, a fraction of 0.5 gives 220.
  const float targetWidth = m_BarStartWidth + (m_BarEndWidth - m_BarStartWidth) * fraction;
  for (const WidgetHandle& bar : m_ProgressBars) {
    Widget* widget = m_Tree.Get(bar);
    if (widget == nullptr) {
      continue;
    }
    if (widget->Rect().GetSize().x >= targetWidth) {
      GameUtility::InvokeIfSet(onComplete);
      return;
    }
    // Ends this bar's earlier tween before either path below; otherwise it would go on writing
    // over the new width. The key is the address of the bar's entry in m_ProgressBars, so the list
    // must not change while a bar grows.
    m_Tweens.KillAll(&bar);
    if (seconds <= 0.0f) {
      widget->Rect().SetWidth(targetWidth);
      GameUtility::InvokeIfSet(onComplete);
      continue;
    }
    engine::ui::WidgetTree* tree = &m_Tree;
    // The tween takes a copy of the handle, so its steps do not depend on the list entry.
    const WidgetHandle handle = bar;
    auto tween = m_Tweens
                     .To<float>(
                         [tree, handle] {
                           const Widget* w = tree->Get(handle);
                           return w != nullptr ? w->Rect().GetSize().x : 0.0f;
                         },
                         [tree, handle](const float& width) {
                           if (Widget* w = tree->Get(handle)) {
                             w->Rect().SetWidth(width);
                           }
                         },
                         targetWidth, seconds)
                     .SetUnscaled(true)
                     .SetTarget(&bar)
                     .SetLink(Watch(handle));
    // Each growing bar gets its own copy of the callback, so with two bars it can run twice. A
    // callback passed in must bear that, as HideLoadingCover does.
    if (onComplete) {
      tween.OnComplete([onComplete] { GameUtility::InvokeIfSet(onComplete); });
    }
  }
}

// The cover goes when a bar reaches its end, or at once if the first live bar is already there.
void StartupScreenComponent::CompleteProgress(float seconds) {
  SetProgress(1.0f, seconds, [this] { HideLoadingCover(); });
}

void StartupScreenComponent::HideLoadingCover() {
  if (Widget* cover = m_Tree.Get(m_LoadingCover); cover != nullptr && cover->IsActiveSelf()) {
    cover->SetActive(false);
  }
}

// Tweens are killed before the width is set, or a running one would widen the bar again on its
// next step.
void StartupScreenComponent::ResetBars() {
  for (const WidgetHandle& bar : m_ProgressBars) {
    m_Tweens.KillAll(&bar);
    if (Widget* widget = m_Tree.Get(bar)) {
      widget->Rect().SetWidth(m_BarStartWidth);
    }
  }
}

// Sizes the backgrounds to cover the whole screen while keeping the reference's proportions, so
// the excess runs over one pair of edges. Without a scaler they keep their size.
void StartupScreenComponent::FitBackgrounds() {
  Widget* scalerWidget = m_Tree.Get(m_RootScaler);
  auto* scaler = scalerWidget != nullptr ? scalerWidget->GetComponent<engine::ui::CanvasScaler>() : nullptr;
  if (scaler == nullptr) {
    return;
  }
  const glm::vec2 reference = scaler->GetReferenceResolution();
  const float screenWidth = static_cast<float>(m_Tree.ScreenWidth());
  const float screenHeight = static_cast<float>(m_Tree.ScreenHeight());
  // All four sizes are used as divisors here or below, so zero or less is refused.
  if (reference.x <= 0.0f || reference.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f) {
    engine::log::Error("StartupScreenComponent::FitBackgrounds: bad sizes (reference {}x{}, screen {}x{})",
                       reference.x, reference.y, screenWidth, screenHeight);
    return;
  }
  glm::vec2 size;
  // The screen is as narrow as the reference or narrower. With reference 1080x1920 and screen
  // 1080x2400, the height is 2400 and the width 2400 * 1080 / 1920 = 1350, which covers the 1080
  // across.
  if (reference.x / reference.y >= screenWidth / screenHeight) {
    scaler->SetMatchWidthOrHeight(0.0f);
    const float height = screenHeight * reference.x / screenWidth;
    size = {height * reference.x / reference.y, height};
  } else {
    // The screen is wider than the reference. At 1536x2048 the width is 1536 * 1920 / 2048 = 1440
    // and the height 1440 * 1920 / 1080 = 2560, which covers the 1920 down.
    scaler->SetMatchWidthOrHeight(1.0f);
    const float width = screenWidth * reference.y / screenHeight;
    size = {width, width * reference.y / reference.x};
  }
  for (const WidgetHandle& background : m_Backgrounds) {
    if (Widget* widget = m_Tree.Get(background)) {
      widget->Rect().SetSize(size);
    }
  }
}

}  // namespace sniper::core
