#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Component.h"

namespace sniper::engine::ui {
class Image;
}

namespace sniper::level {

// One icon of the battle screen's target tally. Its images are named by paths from the item's
// own widget ("." is the item itself), so a clone finds its own copies. Every move runs on real time.
class TargetTallyItem : public engine::ui::ComponentOf<TargetTallyItem> {
 public:
  using DoneAction = std::function<void()>;
  static constexpr const char* kTypeName = "TargetTallyItem";
  static constexpr float kOutOfView = 50000.0f;
  static constexpr float kExitX = -180.0f;

  const char* TypeName() const override { return kTypeName; }

  void SetIcon(const std::string& spriteName);
  void PlayMove(float x, float durationSeconds, DoneAction onDone);
  // Strike-off: pops to 3, returns to 1 while it leaves to the left (onDone after the exit move);
  // the images fade to transparent black and the item is put out of view when a fade ends.
  void PlayDone(DoneAction onDone);
  void Reset();

  engine::ui::Image* GetIconImage() const;
  std::vector<engine::ui::Image*> GetFadeImages() const;

  // Teaches the screen loader the "TargetTallyItem" type: "m_IconImage" (path) and
  // "m_FadeImages" (array of paths), both from the item's widget.
  static void RegisterComponentType();

  std::string m_IconImage;
  std::vector<std::string> m_FadeImages;

 private:
  engine::ui::Image* ImageAt(const std::string& path) const;
  void MoveOutOfView();
};

}  // namespace sniper::level
