/*
 * Draws the ammo row of the battle HUD: a count text, one icon per bullet up to a limit, and the
 * animations for firing and refilling. BuildBulletBarFor rebuilds the row from scratch;
 * OnBulletCountChanged then sends a change either to the shot path, which rolls the number down
 * and shrinks an icon away, or to the refill path, which counts up from one and brings icons back.
 * Both paths reuse the icons already built and add none. Widgets are kept as handles and looked up
 * again inside tween callbacks, because they may be gone by then.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameUtility.h"
#include "data/level/LevelDataModule.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/HudTweens.h"

namespace sniper::level {

namespace tw = hud_tweens;

namespace {

constexpr float kRollOffset = 60.0f;
constexpr float kUsedRollSeconds = 0.4f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 50.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomnessDegrees = 90.0f;
constexpr float kAddedTextX = 70.0f;
constexpr float kAddedSlideSeconds = 0.1f;
constexpr float kCountStepSeconds = 0.1f;
// Neighbouring icons stand this far apart, but BulletSlotX centres the row with kIconCentring per
// gap, so changing one value does not change the other.
constexpr float kIconSlot = 24.0f;
constexpr float kIconCentring = 25.0f;
constexpr float kAnchorGap = 27.0f;

void ResetLocalTransform(engine::ui::Widget& widget) {
  widget.Rect().SetLocalPosition(glm::vec3(0.0f));
  widget.Rect().SetLocalRotationDegrees(0.0f);
  widget.Rect().SetLocalScale(glm::vec3(1.0f));
}

void SetLocalX(engine::ui::Widget& widget, float x) {
  glm::vec3 p = widget.Rect().GetLocalPosition();
  p.x = x;
  widget.Rect().SetLocalPosition(p);
}

void SetLocalY(engine::ui::Widget& widget, float y) {
  glm::vec3 p = widget.Rect().GetLocalPosition();
  p.y = y;
  widget.Rect().SetLocalPosition(p);
}

}  // namespace

// Counts of 0, 1 and 2 take the low colour; 3 and up take the normal one.
glm::vec4 BattleHudForm::CountColor(int count) const { return count < 3 ? m_LowAmmoTextColor : m_AmmoTextColor; }

std::string BattleHudForm::CountText(int count) const {
  return core::GameUtility::FormatText(m_CountFormat, {std::to_string(count)});
}

// Local x of slot j in a row of k icons, shifted left by half the width of icons plus number. With
// k = 3 and a text 40 wide, slot 0 is at (2 * 25 + 40) * -0.5 - 10 = -55, and slots 1 and 2 follow
// at -31 and -7. The width is that of the first count text as it stands now, so set that text
// before placing icons.
float BattleHudForm::BulletSlotX(int k, int j) const {
  const auto* countText = Get<engine::ui::Text>(m_AmmoCountTexts.empty() ? Handle{} : m_AmmoCountTexts[0]);
  const float w = countText != nullptr ? core::UIHelper::GetPreferredTextWidth(*countText) : 0.0f;
  return (static_cast<float>(k - 1) * kIconCentring + w) * -0.5f - 10.0f + static_cast<float>(j) * kIconSlot;
}

// The result has the same order and length as m_BulletIcons, so an icon whose handle no longer
// resolves leaves a null entry that callers must expect.
std::vector<engine::ui::Widget*> BattleHudForm::GetBulletIcons() const {
  std::vector<engine::ui::Widget*> icons;
  for (Handle handle : m_BulletIcons) {
    icons.push_back(W(handle));
  }
  return icons;
}

// The index picks the icon in m_BulletIcons, while position is its slot among the k icons shown.
// The two differ once some icons are hidden.
void BattleHudForm::PlaceBulletIcon(int index, int k, int position) {
  if (index < 0 || index >= static_cast<int>(m_BulletIcons.size())) {
    return;
  }
  if (engine::ui::Widget* icon = W(m_BulletIcons[static_cast<std::size_t>(index)])) {
    SetLocalX(*icon, BulletSlotX(k, position));
  }
}

// Reads the last icon's current x, so it has to run after the icons have been placed.
void BattleHudForm::PlaceAmmoAnchor() {
  // An empty row has no last icon to stand beside.
  if (m_BulletIcons.empty()) {
    return;
  }
  engine::ui::Widget* last = W(m_BulletIcons.back());
  engine::ui::Widget* anchor = W(m_AmmoCountAnchor);
  if (last != nullptr && anchor != nullptr) {
    SetLocalX(*anchor, last->Rect().GetLocalPosition().x + kAnchorGap);
  }
}

void BattleHudForm::ResetAmmoRowTransform() {
  if (engine::ui::Widget* row = W(m_AmmoRow)) {
    ResetLocalTransform(*row);
  }
}

// Without a level module the bar is built for zero bullets.
void BattleHudForm::BuildBulletBar() { BuildBulletBarFor(m_LevelModule != nullptr ? m_LevelModule->GetBulletCount() : 0); }

// Starts over with fresh icons, ending a running shake or slide first. The number shows the full
// bulletCount even when the icons stop at kMaxBulletIcons, and a negative count builds no icons.
void BattleHudForm::BuildBulletBarFor(int bulletCount) {
  engine::ui::Widget* row = W(m_AmmoRow);
  if (row != nullptr) {
    tw::KillTransformTweens(*row);
    ResetLocalTransform(*row);
  }
  HideAddedText();
  for (Handle handle : m_BulletIcons) {
    GetTree().Destroy(handle);
  }
  m_BulletIcons.clear();
  const int n = std::clamp(bulletCount, 0, kMaxBulletIcons);
  SetActive(m_AmmoIconTemplate, false);
  SetActive(m_OutOfAmmoImage, false);
  auto* countText = Get<engine::ui::Text>(m_AmmoCountTexts[0]);
  // The text is set before the loop below because BulletSlotX measures it.
  if (countText != nullptr) {
    countText->SetText(CountText(bulletCount));
  }
  engine::ui::Widget* iconTemplate = W(m_AmmoIconTemplate);
  if (iconTemplate != nullptr && row != nullptr) {
    for (int i = 0; i < n; ++i) {
      engine::ui::Widget& icon = GetTree().Clone(*iconTemplate, row);
      icon.SetActive(true);
      m_BulletIcons.push_back(icon.Handle());
      SetLocalX(icon, BulletSlotX(n, i));
    }
    PlaceAmmoAnchor();
  }
  if (countText != nullptr) {
    countText->SetColor(CountColor(bulletCount));
  }
}

// Rolls the count by moving two texts together: outText leaves y 0 with the previous number while
// inText arrives there with the new one. Going up to 5, outText shows 4 and moves from 0 to 60
// while inText moves from -60 to 0. At the end outText is back at 0 with the new number and inText
// back at its start, ready for the next roll. onDone hangs on the move of inText.
void BattleHudForm::RollCounter(engine::ui::Text* outText, engine::ui::Text* inText, int count, bool up,
                                float durationSeconds, float delaySeconds, std::function<void()> onDone) {
  const float offset = up ? kRollOffset : -kRollOffset;
  const glm::vec4 color = CountColor(count);
  if (outText != nullptr) {
    engine::ui::Widget& widget = outText->GetWidget();
    const engine::ui::WidgetHandle handle = widget.Handle();
    // The number being left is derived from the direction and not stored, so this assumes a change
    // of exactly one.
    outText->SetText(CountText(up ? count - 1 : count + 1));
    tw::KillTransformTweens(widget);
    SetLocalY(widget, 0.0f);
    const std::string shown = CountText(count);
    framework::TweenHandle move = tw::MoveLocalY(widget, offset, durationSeconds);
    move.SetDelay(delaySeconds)
        .OnComplete([this, handle, color, shown] {
          if (auto* text = Get<engine::ui::Text>(handle)) {
            text->SetColor(color);
            text->SetText(shown);
            SetLocalY(text->GetWidget(), 0.0f);
          }
        })
        .OnKill([this, handle, color] {
          // A killed roll still settles the colour; the text and position are left to whoever
          // starts the next roll.
          if (auto* text = Get<engine::ui::Text>(handle)) {
            text->SetColor(color);
          }
        });
    // A move that did not start will not call back, so its end state is applied here.
    if (!move.IsActive()) {
      outText->SetColor(color);
      outText->SetText(shown);
      SetLocalY(widget, 0.0f);
    }
  }
  // onDone must run even with no incoming text, since CountUpBullets relies on it to reach its
  // next step.
  if (inText == nullptr) {
    if (onDone) {
      onDone();
    }
    return;
  }
  engine::ui::Widget& widget = inText->GetWidget();
  const engine::ui::WidgetHandle handle = widget.Handle();
  inText->SetText(CountText(count));
  inText->SetColor(color);
  tw::KillTransformTweens(widget);
  SetLocalY(widget, -offset);
  framework::TweenHandle move = tw::MoveLocalY(widget, 0.0f, durationSeconds);
  // Shared by the tween's completion and the case where no tween started, so both end in the same
  // state and both report to onDone.
  auto finish = [this, handle, offset, onDone = std::move(onDone)] {
    if (engine::ui::Widget* w = W(handle)) {
      SetLocalY(*w, -offset);
    }
    if (onDone) {
      onDone();
    }
  };
  if (!move.IsActive()) {
    finish();
    return;
  }
  move.SetDelay(delaySeconds).OnComplete(std::move(finish));
}

void BattleHudForm::OnBulletCountChanged(int bulletCount, bool added) {
  if (added) {
    OnBulletsAdded(bulletCount);
  } else {
    OnBulletsUsed(bulletCount);
  }
}

// Shakes the row for half a second and leaves it at its rest transform. It is registered under the
// row's transform key, as the callers' KillTransformTweens on the row expects, and runs on
// unscaled time.
void BattleHudForm::StartRowShake() {
  engine::ui::Widget* row = W(m_AmmoRow);
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (row == nullptr || tweens == nullptr) {
    return;
  }
  struct Shake {
    float progress = 0.0f;
    int step = -1;
    float angleDegrees = 0.0f;
  };
  // Shared between getter and setter, both of which outlive this call.
  auto shake = std::make_shared<Shake>();
  engine::Random* random = core::GameManager::Random();
  const engine::ui::WidgetHandle handle = row->Handle();
  // 10 * 0.5 gives 5 steps of 0.1 seconds each; the lower bound keeps at least one step if the
  // constants shrink.
  const int steps = std::max(1, static_cast<int>(std::lround(kShakeVibrato * kShakeSeconds)));
  tweens->DoFloat([shake] { return shake->progress; },
                  [this, shake, random, handle, steps](const float& progress) {
                    shake->progress = progress;
                    engine::ui::Widget* w = W(handle);
                    if (w == nullptr) {
                      return;
                    }
                    // A new direction per vibrato step, roughly opposite the last one within the
                    // randomness; the strength fades out over the shake.
                    const int step = std::min(steps - 1, static_cast<int>(progress * static_cast<float>(steps)));
                    // At progress 0.5 the step is 2 and the strength 25. At progress 1 the product
                    // would be 5, which the min above holds at 4 so that no extra direction is
                    // drawn at the end.
                    if (step != shake->step) {
                      shake->step = step;
                      const float spread = random != nullptr
                                               ? random->Range(-kShakeRandomnessDegrees, kShakeRandomnessDegrees)
                                               : 0.0f;
                      // Without a random source the spread is 0 and the row swings back and forth
                      // along one line.
                      shake->angleDegrees = shake->angleDegrees + 180.0f + spread;
                    }
                    const float strength = kShakeStrength * (1.0f - progress);
                    const float radians = glm::radians(shake->angleDegrees);
                    w->Rect().SetLocalPosition({std::cos(radians) * strength, std::sin(radians) * strength, 0.0f});
                  },
                  1.0f, kShakeSeconds)
      .SetUnscaled(true)
      .SetTarget(tw::TransformKey(*row))
      .SetLink(tw::WidgetAlive(*row))
      .OnKill([this, handle] {
        if (engine::ui::Widget* w = W(handle)) {
          ResetLocalTransform(*w);
        }
      });
}

// Icons are used up from the front of m_BulletIcons, so the last ones are the bullets still left.
// The row is laid out one slot wider than the new count, to give the spent icon a place while it
// disappears. With more bullets left than icons, only the number and the shake change.
void BattleHudForm::OnBulletsUsed(int bulletsLeft) {
  const int c = std::max(0, bulletsLeft);
  HideAddedText();
  if (engine::ui::Widget* row = W(m_AmmoRow)) {
    tw::KillTransformTweens(*row);
    ResetLocalTransform(*row);
    StartRowShake();
  }
  RollCounter(Get<engine::ui::Text>(m_AmmoCountTexts[0]), Get<engine::ui::Text>(m_AmmoCountTexts[1]), c,
              false, kUsedRollSeconds, 0.0f, nullptr);
  const int n = static_cast<int>(m_BulletIcons.size());
  if (c < n) {
    // With 5 icons and 3 bullets left, r is 1: icons 1 to 4 take slots 0 to 3, icon 1 is the spent
    // one and 2 to 4 remain. Icon 0 is not touched, so a shrink still running on it can finish.
    const int r = n - 1 - c;
    for (int i = r; i < n; ++i) {
      engine::ui::Widget* icon = W(m_BulletIcons[static_cast<std::size_t>(i)]);
      if (icon == nullptr) {
        continue;
      }
      // An icon caught in an earlier animation is put back to full size and shown before it is
      // placed.
      tw::KillTransformTweens(*icon);
      if (!icon->IsActiveSelf()) {
        icon->SetActive(true);
      }
      SetLocalX(*icon, BulletSlotX(c + 1, i - r));
      icon->Rect().SetLocalScale(glm::vec3(1.0f));
    }
    PlaceAmmoAnchor();
    if (engine::ui::Widget* gone = W(m_BulletIcons[static_cast<std::size_t>(r)])) {
      const engine::ui::WidgetHandle handle = gone->Handle();
      // The spent icon swells to 1.5, then shrinks to 0.1 and is hidden. It is kept, because
      // PopInBulletIcon grows it again on a refill.
      tw::ScaleTo(*gone, 1.5f, 0.05f).OnComplete([this, handle] {
        engine::ui::Widget* w = W(handle);
        if (w == nullptr) {
          return;
        }
        tw::ScaleTo(*w, 0.1f, 0.1f).OnComplete([this, handle] { SetActive(handle, false); });
      });
    }
  }
  // At zero bullets the last icon has just been put in slot 0 of a one-icon row, so the empty
  // image takes that same x.
  if (c <= 0 && n > 0) {
    engine::ui::Widget* last = W(m_BulletIcons.back());
    engine::ui::Widget* empty = W(m_OutOfAmmoImage);
    if (last != nullptr && empty != nullptr) {
      SetLocalX(*empty, last->Rect().GetLocalPosition().x);
      empty->SetActive(true);
    }
  }
}

// The caption replaces the number while the added text slides in from the screen width to x 70;
// the count-up starts when the slide ends. If the added text is missing or the slide does not
// start, the count-up begins at once.
void BattleHudForm::OnBulletsAdded(int bulletCount) {
  if (engine::ui::Widget* row = W(m_AmmoRow)) {
    tw::KillTransformTweens(*row);
    ResetLocalTransform(*row);
  }
  if (auto* countText = Get<engine::ui::Text>(m_AmmoCountTexts[0])) {
    countText->SetText(m_AddedCaption);
  }
  auto* added = Get<engine::ui::Text>(m_AmmoCountTexts[2]);
  if (added == nullptr) {
    CountUpBullets(bulletCount, 1, kCountStepSeconds, kCountStepSeconds);
    return;
  }
  engine::ui::Widget& widget = added->GetWidget();
  added->SetText(core::GameUtility::FormatText(m_AddedFormat, {std::to_string(bulletCount)}));
  widget.SetActive(true);
  SetLocalX(widget, static_cast<float>(GetTree().ScreenWidth()));
  tw::KillTransformTweens(widget);
  const framework::AliveCheck alive = Alive();
  framework::TweenHandle slide = tw::MoveLocalX(widget, kAddedTextX, kAddedSlideSeconds);
  auto countUp = [this, alive, bulletCount] {
    // The slide can end after the form has gone, so the form is checked before use.
    if (alive()) {
      CountUpBullets(bulletCount, 1, kCountStepSeconds, kCountStepSeconds);
    }
  };
  if (slide.IsActive()) {
    slide.OnComplete(std::move(countUp));
  } else {
    countUp();
  }
}

// Shows one number per call and passes the next step to RollCounter as onDone, so the steps run
// one after another. With 0.1 seconds of delay and 0.1 of movement, a target of 5 takes about one
// second.
void BattleHudForm::CountUpBullets(int target, int step, float durationSeconds, float delaySeconds) {
  // There is nothing to count, so the final state is written directly; a negative target reads as
  // 0.
  if (target < 1) {
    if (auto* countText = Get<engine::ui::Text>(m_AmmoCountTexts[0])) {
      countText->SetText(CountText(std::max(0, target)));
      countText->SetColor(CountColor(target));
    }
    HideAddedText();
    return;
  }
  const framework::AliveCheck alive = Alive();
  std::function<void()> onDone;
  if (step >= target) {
    onDone = [this, alive] {
      if (alive()) {
        HideAddedText();
      }
    };
  } else {
    onDone = [this, alive, target, step, durationSeconds, delaySeconds] {
      if (alive()) {
        CountUpBullets(target, step + 1, durationSeconds, delaySeconds);
      }
    };
  }
  RollCounter(Get<engine::ui::Text>(m_AmmoCountTexts[0]), Get<engine::ui::Text>(m_AmmoCountTexts[1]), step,
              true, durationSeconds, delaySeconds, std::move(onDone));
  // Past the row's size the number counts on while the icons stay as they are.
  const int n = static_cast<int>(m_BulletIcons.size());
  // The row fills from the back, the reverse of OnBulletsUsed. With 5 icons at step 2, icon 4
  // takes slot 1 and icon 3 slot 0, and icon 3 is the one that pops in below.
  const int placed = std::min(step, n);
  for (int m = 0; m < placed; ++m) {
    PlaceBulletIcon(n - 1 - m, placed, placed - 1 - m);
  }
  PlaceAmmoAnchor();
  if (step <= n) {
    PopInBulletIcon(n - step, durationSeconds);
  }
}

void BattleHudForm::PopInBulletIcon(int index, float durationSeconds) {
  if (index < 0 || index >= static_cast<int>(m_BulletIcons.size())) {
    return;
  }
  engine::ui::Widget* icon = W(m_BulletIcons[static_cast<std::size_t>(index)]);
  if (icon == nullptr) {
    return;
  }
  // A shrink left over from OnBulletsUsed would work against the growth and end by hiding the icon
  // again.
  tw::KillTransformTweens(*icon);
  auto* image = icon->GetComponent<engine::ui::Image>();
  if (image != nullptr) {
    tw::KillGraphicTweens(*image);
  }
  icon->SetActive(true);
  SetActive(m_OutOfAmmoImage, false);
  if (image != nullptr) {
    tw::FadeAlpha(*image, 1.0f, durationSeconds);
  }
  tw::ScaleTo(*icon, 1.0f, durationSeconds);
}

void BattleHudForm::HideAddedText() {
  if (engine::ui::Widget* added = W(m_AmmoCountTexts[2])) {
    tw::KillTransformTweens(*added);
    added->SetActive(false);
  }
}

// Used on close. The row's shake is ended as well, and its kill handler puts the row back to rest.
void BattleHudForm::DestroyBulletIcons() {
  for (Handle handle : m_BulletIcons) {
    GetTree().Destroy(handle);
  }
  m_BulletIcons.clear();
  if (engine::ui::Widget* row = W(m_AmmoRow)) {
    tw::KillTransformTweens(*row);
  }
}

}  // namespace sniper::level
