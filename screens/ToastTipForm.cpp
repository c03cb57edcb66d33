/*
 * Queues short texts and shows them in one box that fades in, holds and fades out. Between open
 * and close two bus events drive it: one appends a text and starts a fade cycle, the other drops
 * the list and the running cycles. The end of a cycle removes the front text and either starts the
 * next cycle or hides the box. Widgets are kept as handles and looked up again at use. The fades'
 * completion steps capture the form itself, and m_Cycles decides whether they may still run.
 */
#include "screens/ToastTipForm.h"

#include <array>
#include <cstdint>
#include <memory>

#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/screens/ScreenFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "framework/tween/TweenManager.h"
#include "level/battle/HudTweens.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_ToastBox", Path}, {"m_ToastGroup", Path}, {"m_ToastText", Path}};
enum Slot : std::intptr_t { kShowSlot = 1, kClearSlot = 2 };

engine::ui::WidgetHandle HandleOf(const engine::ui::Widget* widget) {
  return widget != nullptr ? widget->Handle() : engine::ui::WidgetHandle{};
}

}  // namespace

void ToastTipForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
}

// Covers a form destroyed without OnClose; after a normal close m_SubscribedBus is null and this
// does nothing.
ToastTipForm::~ToastTipForm() { UnsubscribeEvents(); }

void ToastTipForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  m_Pending.clear();
  engine::ui::Widget* root = GetRoot();
  if (const core::ScreenFields* fields = core::ScreenFields::Of(root, kTypeName)) {
    m_ToastBox = HandleOf(fields->Resolve(*root, "m_ToastBox"));
    m_ToastGroup = HandleOf(fields->Resolve(*root, "m_ToastGroup"));
    m_ToastText = HandleOf(fields->Resolve(*root, "m_ToastText"));
  }
  // The box must start inactive, because ShowNext resets alpha and height just for a box it finds
  // hidden.
  if (engine::ui::Widget* box = Box()) {
    box->SetActive(false);
  }
}

void ToastTipForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  MoveToTipLayer();
  SubscribeEvents();
}

void ToastTipForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::ScreenFormBase::OnClose(isShutdown, userData);
  UnsubscribeEvents();
}

engine::ui::Widget* ToastTipForm::Box() const {
  return m_ToastBox.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(m_ToastBox);
}

engine::ui::CanvasGroup* ToastTipForm::Group() const {
  engine::ui::Widget* widget = m_ToastGroup.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(m_ToastGroup);
  return widget != nullptr ? widget->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}

bool ToastTipForm::IsBoxShown() const {
  engine::ui::Widget* box = Box();
  return box != nullptr && box->IsActiveSelf();
}

float ToastTipForm::GetAlpha() const {
  engine::ui::CanvasGroup* group = Group();
  return group != nullptr ? group->GetAlpha() : 0.0f;
}

std::string ToastTipForm::GetShownText() const {
  engine::ui::Widget* widget = m_ToastText.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(m_ToastText);
  const auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

void ToastTipForm::SetBoxY(float y) const {
  if (engine::ui::Widget* box = Box()) {
    glm::vec3 p = box->Rect().GetLocalPosition();
    p.y = y;
    box->Rect().SetLocalPosition(p);
  }
}

void ToastTipForm::OnShowToast(const std::string& text, float durationSeconds, float verticalPosition) {
  if (text.empty()) {
    return;
  }
  m_Pending.push_back(text);
  ShowNext(durationSeconds, verticalPosition);
}

void ToastTipForm::ShowNext(float durationSeconds, float verticalPosition) {
  engine::ui::Widget* box = Box();
  if (m_Pending.empty()) {
    if (box != nullptr) {
      box->SetActive(false);
    }
    SetBoxY(verticalPosition);
    return;
  }
  // A hidden box starts a fresh run: leftover fades are killed before alpha is set to 0, or they
  // could overwrite it. A box already on screen keeps its alpha and height, and the new cycle
  // fades from there.
  if (box != nullptr && !box->IsActiveSelf()) {
    if (engine::ui::CanvasGroup* group = Group()) {
      if (framework::TweenManager* tweens = core::GameManager::Tween()) {
        tweens->KillAll(group);
      }
      group->SetAlpha(0.0f);
    }
    box->SetActive(true);
    SetBoxY(verticalPosition);
  }
  PlayToast(durationSeconds, verticalPosition);
}

// Needs a non-empty m_Pending, since front() is undefined on an empty vector; ShowNext returns
// early in that case.
void ToastTipForm::PlayToast(float durationSeconds, float verticalPosition) {
  if (engine::ui::Widget* widget = m_ToastText.IsNull() ? nullptr : GetTree().Get(m_ToastText)) {
    if (auto* text = widget->GetComponent<engine::ui::Text>()) {
      text->SetText(m_Pending.front());
    }
  }
  engine::ui::CanvasGroup* group = Group();
  framework::TweenManager* tweens = core::GameManager::Tween();
  if (group == nullptr || tweens == nullptr) {
    return;
  }
  // For a duration of 2 seconds: 0.5 in, 1.0 of delay, 0.5 out.
  const float quarter = durationSeconds * 0.25f;
  const framework::AliveCheck widgetAlive = level::hud_tweens::WidgetAlive(group->GetWidget());
  const framework::AliveCheck cycles = m_Cycles->Watch();
  // Two things end a cycle early: the group's widget dying, or m_Cycles being replaced or
  // destroyed with the form. Without this link the fades would go on using the raw group pointer
  // and this.
  const framework::AliveCheck alive = [widgetAlive, cycles] { return widgetAlive() && cycles(); };
  auto fade = [group, tweens, alive](float to, float seconds) {
    return tweens->DoFade(group, [group] { return group->GetAlpha(); }, [group](const float& a) { group->SetAlpha(a); },
                          to, seconds)
        .SetUnscaled(true)
        .SetLink(alive);
  };
  // The hold is the delay of the second fade, which is created when the first completes. Captures
  // are by value because PlayToast has returned by then.
  fade(1.0f, quarter).OnComplete([this, fade, quarter, durationSeconds, verticalPosition] {
    fade(0.0f, quarter).SetDelay(durationSeconds * 0.5f).OnComplete([this, durationSeconds, verticalPosition] {
      OnToastDone(durationSeconds, verticalPosition);
    });
  });
}

void ToastTipForm::OnToastDone(float durationSeconds, float verticalPosition) {
  // More cycles can end than there are texts. If B arrives while A shows, A's cycle ends by
  // removing A and starting a third one for B; B's own cycle then removes B and hides the box, and
  // the third finds the list empty.
  if (m_Pending.empty()) {
    return;
  }
  m_Pending.erase(m_Pending.begin());
  ShowNext(durationSeconds, verticalPosition);
}

void ToastTipForm::OnClearToasts() {
  // The token is replaced before the fades are killed and the list is cleared, so no completion
  // step of an old cycle can erase from the new list.
  m_Cycles = std::make_unique<framework::LifeToken>();
  if (engine::ui::CanvasGroup* group = Group()) {
    if (framework::TweenManager* tweens = core::GameManager::Tween()) {
      tweens->KillAll(group);
    }
    group->SetAlpha(0.0f);
  }
  m_Pending.clear();
  if (engine::ui::Widget* box = Box()) {
    box->SetActive(false);
  }
}

void ToastTipForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || m_SubscribedBus != nullptr) {
    return;
  }
  m_SubscribedBus = bus;
  bus->Subscribe(core::ShowToastEventArgs::EventId(), {this, kShowSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& toast = static_cast<const core::ShowToastEventArgs&>(e);
                   OnShowToast(toast.GetText(), toast.GetDurationSeconds(), toast.GetVerticalPosition());
                 });
  bus->Subscribe(core::ClearToastsEventArgs::EventId(), {this, kClearSlot},
                 [this](const void*, const framework::GameEventArgs&) { OnClearToasts(); });
}

void ToastTipForm::UnsubscribeEvents() {
  framework::EventBus* bus = m_SubscribedBus;
  m_SubscribedBus = nullptr;
  // The remembered pointer is compared, not dereferenced: if the game's bus is gone or another
  // one, the old bus may no longer exist.
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  bus->Unsubscribe(core::ShowToastEventArgs::EventId(), {this, kShowSlot});
  bus->Unsubscribe(core::ClearToastsEventArgs::EventId(), {this, kClearSlot});
}

}  // namespace sniper::screens
