#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {
class WidgetTree;
class Widget;
}  // namespace sniper::engine::ui

namespace sniper::app {

class SimulatedPhone;

// What the simulated phone shows over the game, drawn by our own renderer in the game's widget
// tree, above every screen: the full-screen card of a video, an interstitial or an app-open
// advertisement (countdown, a close button, a visit button), the banner strip at the bottom, and a
// short note (the store review). The card takes every touch while it is up. Main thread.
class SimulatedPhoneOverlay {
 public:
  // Above every screen group.
  static constexpr int kSortingOrder = 100000;
  static constexpr glm::vec2 kReferenceSize{1280.0f, 720.0f};
  // The close button's centre as a share of the screen (for scripted sessions: a tap there closes
  // the card), and the visit button's.
  static constexpr glm::vec2 kCloseButtonShare{0.9f, 0.9f};
  static constexpr glm::vec2 kVisitButtonShare{0.5f, 0.16f};

  SimulatedPhoneOverlay(engine::ui::WidgetTree& widgets, SimulatedPhone& phone);
  ~SimulatedPhoneOverlay();
  SimulatedPhoneOverlay(const SimulatedPhoneOverlay&) = delete;
  SimulatedPhoneOverlay& operator=(const SimulatedPhoneOverlay&) = delete;

  // Brings the widgets to the phone's state at the given time of the phone's clock.
  void Update(double nowSeconds);

  bool IsCardShown() const;

 private:
  void Build();
  engine::ui::Widget* W(engine::ui::WidgetHandle handle) const;
  void SetText(engine::ui::WidgetHandle handle, const std::string& text) const;

  engine::ui::WidgetTree& m_Widgets;
  SimulatedPhone& m_Phone;
  engine::ui::WidgetHandle m_Root;
  engine::ui::WidgetHandle m_Card;
  engine::ui::WidgetHandle m_Kind;
  engine::ui::WidgetHandle m_Countdown;
  engine::ui::WidgetHandle m_Progress;
  engine::ui::WidgetHandle m_CloseButton;
  engine::ui::WidgetHandle m_CloseLabel;
  engine::ui::WidgetHandle m_VisitButton;
  engine::ui::WidgetHandle m_Banner;
  engine::ui::WidgetHandle m_Note;
  engine::ui::WidgetHandle m_NoteText;
};

}  // namespace sniper::app
