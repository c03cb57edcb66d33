#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Component.h"

namespace sniper::core {

// The per-screen values a screen file sets on its root for ScreenFormBase: whether it fades in,
// and the rectangles (paths from the screen root) whose top edge moves below the unsafe band.
// Screen files name it "ScreenForm": { "type": "ScreenForm", "useFadeIn": true,
// "safeAreaAnchors": ["Top/Bar"] }.
class ScreenFormSettings : public engine::ui::ComponentOf<ScreenFormSettings> {
 public:
  static constexpr const char* kTypeName = "ScreenForm";
  const char* TypeName() const override { return kTypeName; }

  bool GetUseFadeIn() const { return m_UseFadeIn; }
  void SetUseFadeIn(bool on) { m_UseFadeIn = on; }
  // An empty entry stands for a missing rectangle and is skipped.
  const std::vector<std::string>& GetSafeAreaAnchors() const { return m_SafeAreaAnchors; }
  void SetSafeAreaAnchors(std::vector<std::string> paths) { m_SafeAreaAnchors = std::move(paths); }

  // Teaches the screen loader the "ScreenForm" type.
  static void RegisterComponentType();

 private:
  bool m_UseFadeIn = true;
  std::vector<std::string> m_SafeAreaAnchors;
};

}  // namespace sniper::core
