#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/screens/ScreenFit.h"
#include "engine/ui/Component.h"

namespace sniper::core {

// The per-screen values a screen file sets on its root for ScreenFormBase: whether it fades in,
// the rectangles (paths from the screen root) whose top edge moves below the unsafe band, and the
// design frame it is laid out on (ScreenFit). Screen files name it "ScreenForm":
// { "type": "ScreenForm", "useFadeIn": true, "safeAreaAnchors": ["Top/Bar"], "frame": "Portrait" }.
class ScreenFormSettings : public engine::ui::ComponentOf<ScreenFormSettings> {
 public:
  static constexpr const char* kTypeName = "ScreenForm";
  const char* TypeName() const override { return kTypeName; }

  bool GetUseFadeIn() const { return m_UseFadeIn; }
  void SetUseFadeIn(bool on) { m_UseFadeIn = on; }
  // An empty entry stands for a missing rectangle and is skipped.
  const std::vector<std::string>& GetSafeAreaAnchors() const { return m_SafeAreaAnchors; }
  void SetSafeAreaAnchors(std::vector<std::string> paths) { m_SafeAreaAnchors = std::move(paths); }
  ScreenFrame GetFrame() const { return m_Frame; }

  // Teaches the screen loader the "ScreenForm" type.
  static void RegisterComponentType();

 private:
  bool m_UseFadeIn = true;
  std::vector<std::string> m_SafeAreaAnchors;
  ScreenFrame m_Frame = ScreenFrame::Landscape;
};

}  // namespace sniper::core
