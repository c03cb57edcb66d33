/*
 * Draws the simulated phone's state over the game. Build creates the card, the banner and the note
 * once, all hidden, and keeps handles to the widgets that change later. Update then reads the
 * phone and switches, fills or relabels those widgets. Control runs the other way through the
 * buttons: a press calls the phone directly and touches no widget, so its effect appears at the
 * next Update.
 */
#include "app/SimulatedPhoneOverlay.h"

#include <cmath>

#include <fmt/format.h>

#include "app/SimulatedPhone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::app {

namespace {

using engine::ui::Widget;

// An alpha of 1 keeps the game from showing through the full-screen card; the note's 0.9 lets a
// little through.
constexpr glm::vec4 kCardColor{0.05f, 0.06f, 0.09f, 1.0f};
constexpr glm::vec4 kFrameColor{0.18f, 0.27f, 0.42f, 1.0f};
constexpr glm::vec4 kBarBackColor{0.1f, 0.12f, 0.16f, 1.0f};
constexpr glm::vec4 kBarColor{0.98f, 0.75f, 0.2f, 1.0f};
constexpr glm::vec4 kButtonColor{0.92f, 0.93f, 0.95f, 1.0f};
constexpr glm::vec4 kButtonTextColor{0.08f, 0.09f, 0.12f, 1.0f};
constexpr glm::vec4 kTextColor{0.95f, 0.96f, 0.98f, 1.0f};
constexpr glm::vec4 kBannerColor{0.12f, 0.36f, 0.3f, 1.0f};
constexpr glm::vec4 kNoteColor{0.1f, 0.1f, 0.12f, 0.9f};

// Both anchors are the same point, so the size delta is the box's whole size and does not grow
// with the parent. The offset is counted from that point.
Widget& Box(engine::ui::WidgetTree& tree, const char* name, Widget* parent, glm::vec2 anchor, glm::vec2 size,
            glm::vec4 color, glm::vec2 offset = {0.0f, 0.0f}) {
  Widget& box = tree.CreateWidget(name, parent);
  box.Rect().SetAnchors(anchor, anchor);
  box.Rect().SetSizeDelta(size);
  box.Rect().SetAnchoredPosition(offset);
  box.AddComponent<engine::ui::Image>().SetColor(color);
  return box;
}

// The text fills its parent but takes no raycasts, so a touch on the words reaches the box or
// button behind them.
Widget& Label(engine::ui::WidgetTree& tree, const char* name, Widget* parent, const std::string& text, int fontSize,
              glm::vec4 color = kTextColor) {
  Widget& label = tree.CreateWidget(name, parent);
  label.Rect().StretchToParent();
  auto& component = label.AddComponent<engine::ui::Text>();
  component.SetText(text);
  component.SetFontSize(fontSize);
  component.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  component.SetColor(color);
  component.SetRaycastTarget(false);
  return label;
}

// The text child must keep the name "Label": Build finds the close button's text by it.
Widget& ButtonBox(engine::ui::WidgetTree& tree, const char* name, Widget* parent, glm::vec2 anchor, glm::vec2 size,
                  const std::string& text, std::function<void()> onClick) {
  Widget& button = Box(tree, name, parent, anchor, size, kButtonColor);
  button.AddComponent<engine::ui::Button>().OnClick().AddListener(std::move(onClick));
  Label(tree, "Label", &button, text, 26, kButtonTextColor);
  return button;
}

}  // namespace

SimulatedPhoneOverlay::SimulatedPhoneOverlay(engine::ui::WidgetTree& widgets, SimulatedPhone& phone)
    : m_Widgets(widgets), m_Phone(phone) {
  Build();
}

// The button listeners hold this object, so the widgets must go before it does. The tree is used
// here, so it has to outlive the overlay; a root that is already gone is skipped.
SimulatedPhoneOverlay::~SimulatedPhoneOverlay() {
  if (Widget* root = W(m_Root)) {
    m_Widgets.Destroy(*root);
  }
}

void SimulatedPhoneOverlay::Build() {
  engine::ui::WidgetTree& tree = m_Widgets;
  Widget& root = tree.CreateWidget("SimulatedPhone");
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.SetSortingOrder(kSortingOrder);
  canvas.SetOverrideSorting(true);
  auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetReferenceResolution(kReferenceSize);
  // Width and height weigh the same. On a 2560 x 1440 screen both are twice the reference size, so
  // everything is drawn at double size.
  scaler.SetMatchWidthOrHeight(0.5f);
  root.AddComponent<engine::ui::GraphicRaycaster>();
  m_Root = root.Handle();

  Widget& card = tree.CreateWidget("Card", &root);
  card.Rect().StretchToParent();
  card.AddComponent<engine::ui::Image>().SetColor(kCardColor);
  m_Card = card.Handle();
  Widget& kind = tree.CreateWidget("Kind", &card);
  // The anchors span the left 60% of the top edge, and a width delta of 0 keeps exactly that span.
  // With the pivot in the top left corner, the offset is a 32-unit gap from both edges.
  kind.Rect().SetAnchors({0.0f, 1.0f}, {0.6f, 1.0f});
  kind.Rect().SetPivot({0.0f, 1.0f});
  kind.Rect().SetSizeDelta({0.0f, 60.0f});
  kind.Rect().SetAnchoredPosition({32.0f, -32.0f});
  auto& kindText = kind.AddComponent<engine::ui::Text>();
  kindText.SetFontSize(28);
  kindText.SetColor(kTextColor);
  kindText.SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  kindText.SetRaycastTarget(false);
  m_Kind = kind.Handle();

  Widget& frame = Box(tree, "Frame", &card, {0.5f, 0.55f}, {720.0f, 330.0f}, kFrameColor);
  Label(tree, "Advertiser", &frame, "SIMULATED ADVERTISEMENT", 44);
  Widget& hint = Label(tree, "Hint", &frame, "Nothing is sent anywhere: this card is drawn by the game.", 20);
  // Moves the hint from the whole frame to its lowest 30%, 99 of 330 units, so that it sits below
  // the centred title.
  hint.Rect().SetAnchors({0.0f, 0.0f}, {1.0f, 0.3f});
  // The offset of 7 is half the bar's height of 14, which rests a centred box on the frame's lower
  // edge.
  Widget& bar = Box(tree, "ProgressBack", &frame, {0.5f, 0.0f}, {720.0f, 14.0f}, kBarBackColor, {0.0f, 7.0f});
  Widget& fill = tree.CreateWidget("Progress", &bar);
  fill.Rect().StretchToParent();
  auto& fillImage = fill.AddComponent<engine::ui::Image>();
  fillImage.SetColor(kBarColor);
  // A filled image draws just the share given by its fill amount, so Update moves the bar without
  // resizing the widget.
  fillImage.SetType(engine::ui::ImageType::Filled);
  fillImage.SetFillAmount(0.0f);
  m_Progress = fill.Handle();

  Widget& countdown = tree.CreateWidget("Countdown", &card);
  countdown.Rect().SetAnchors({0.1f, 0.26f}, {0.9f, 0.32f});
  countdown.Rect().SetSizeDelta({0.0f, 0.0f});
  auto& countdownText = countdown.AddComponent<engine::ui::Text>();
  countdownText.SetFontSize(30);
  countdownText.SetColor(kTextColor);
  countdownText.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  countdownText.SetRaycastTarget(false);
  m_Countdown = countdown.Handle();

  Widget& close = ButtonBox(tree, "CloseButton", &card, kCloseButtonShare, {200.0f, 72.0f}, "Close",
                            [this] { m_Phone.PressClose(); });
  m_CloseButton = close.Handle();
  // The close button's text changes with the countdown, so its label needs a handle of its own;
  // the visit button's text stays fixed.
  m_CloseLabel = close.Find("Label")->Handle();
  m_VisitButton = ButtonBox(tree, "VisitButton", &card, kVisitButtonShare, {320.0f, 72.0f}, "Visit advertiser",
                            [this] { m_Phone.PressVisit(); })
                      .Handle();
  card.SetActive(false);

  Widget& banner = Box(tree, "Banner", &root, {0.5f, 0.0f}, {640.0f, 56.0f}, kBannerColor, {0.0f, 28.0f});
  Label(tree, "Label", &banner, "Banner advertisement (simulated)", 24);
  Widget& bannerClose = ButtonBox(tree, "BannerClose", &banner, {1.0f, 0.5f}, {48.0f, 48.0f}, "X",
                                  [this] { m_Phone.PressBannerClose(); });
  // ButtonBox centres the button on the banner's right edge. Moving it 30 units left, with a half
  // width of 24, leaves a gap of 6 inside the strip.
  bannerClose.Rect().SetAnchoredPosition({-30.0f, 0.0f});
  banner.SetActive(false);
  m_Banner = banner.Handle();

  Widget& note = Box(tree, "Note", &root, {0.5f, 1.0f}, {640.0f, 56.0f}, kNoteColor, {0.0f, -44.0f});
  // The note is for reading only: with its image and label both out of raycasts, touches go
  // through to the screen below.
  note.GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
  m_NoteText = Label(tree, "Label", &note, "", 24).Handle();
  note.SetActive(false);
  m_Note = note.Handle();
}

Widget* SimulatedPhoneOverlay::W(engine::ui::WidgetHandle handle) const { return m_Widgets.Get(handle); }

// Writes only when the text differs, so an Update that changes nothing leaves the component alone.
// A missing widget or text component is passed over.
void SimulatedPhoneOverlay::SetText(engine::ui::WidgetHandle handle, const std::string& text) const {
  if (Widget* widget = W(handle)) {
    if (auto* component = widget->GetComponent<engine::ui::Text>(); component != nullptr && component->GetText() != text) {
      component->SetText(text);
    }
  }
}

// Answers from the widget, so it tells what the last Update showed, even if the phone's card has
// changed since.
bool SimulatedPhoneOverlay::IsCardShown() const {
  const Widget* card = W(m_Card);
  return card != nullptr && card->IsActiveSelf();
}

void SimulatedPhoneOverlay::Update(double nowSeconds) {
  // One copy of the card serves the whole update, so the texts, the buttons and the bar agree with
  // each other.
  const std::optional<SimulatedPhone::Card> card = m_Phone.GetCard();
  if (Widget* widget = W(m_Card); widget != nullptr && widget->IsActiveSelf() != card.has_value()) {
    widget->SetActive(card.has_value());
  }
  if (card) {
    // Elapsed time may run past the length, hence the floor at 0. Rounding up keeps the count at 1
    // until the time is really over: 2.3 s into a 5 s video leaves 2.7, shown as 3.
    const double left = std::max(0.0, card->lengthSeconds - card->elapsedSeconds);
    const int wholeLeft = static_cast<int>(std::ceil(left));
    std::string countdown;
    switch (card->kind) {
      case SimulatedPhone::CardKind::Rewarded:
        SetText(m_Kind, "Rewarded video");
        countdown = card->IsRunOut() ? "Reward earned: close to collect it"
                                     : fmt::format("Reward in {} s (closing now gives no reward)", wholeLeft);
        break;
      case SimulatedPhone::CardKind::Interstitial:
        SetText(m_Kind, "Advertisement");
        countdown = card->IsRunOut() ? "" : fmt::format("You can close this in {} s", wholeLeft);
        break;
      case SimulatedPhone::CardKind::AppOpen:
        SetText(m_Kind, "Welcome back: advertisement");
        countdown = card->IsRunOut() ? "" : fmt::format("You can close this in {} s", wholeLeft);
        break;
    }
    SetText(m_Countdown, countdown);
    // A rewarded video can be closed at any time, so it reads plain "Close" throughout. An
    // interstitial of 3 s reads "Close (2)" at 1.2 s, and its button stays dead until the time has
    // passed.
    SetText(m_CloseLabel, card->CanClose() ? "Close" : fmt::format("Close ({})", wholeLeft));
    if (Widget* button = W(m_CloseButton)) {
      button->GetComponent<engine::ui::Button>()->SetInteractable(card->CanClose());
    }
    if (Widget* visit = W(m_VisitButton)) {
      visit->SetActive(card->kind != SimulatedPhone::CardKind::AppOpen);
    }
    if (Widget* fill = W(m_Progress)) {
      // A length of 0 counts as run out, which also avoids dividing by zero. Otherwise 1.5 s of 3
      // s gives 0.5, and anything past the end stays at 1.
      const double share = card->lengthSeconds > 0.0 ? card->elapsedSeconds / card->lengthSeconds : 1.0;
      fill->GetComponent<engine::ui::Image>()->SetFillAmount(static_cast<float>(std::min(1.0, share)));
    }
  }
  // A full-screen card covers the banner as well.
  const bool bannerShown = m_Phone.IsBannerShown() && !card;
  if (Widget* banner = W(m_Banner); banner != nullptr && banner->IsActiveSelf() != bannerShown) {
    banner->SetActive(bannerShown);
  }
  const std::string note = m_Phone.GetNote(nowSeconds);
  // An empty note means there is none, so the text alone decides whether the box is up.
  if (Widget* widget = W(m_Note); widget != nullptr && widget->IsActiveSelf() != !note.empty()) {
    widget->SetActive(!note.empty());
  }
  SetText(m_NoteText, note);
}

}  // namespace sniper::app
