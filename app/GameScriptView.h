#pragma once

#include "app/IScriptView.h"
#include "core/ids/UIFormId.h"

namespace sniper::app {

class GameHost;

// The running game as a script sees it: the open screens, the level's state and result, the
// reticle's screen point and the widget screen's size.
class GameScriptView final : public IScriptView {
 public:
  explicit GameScriptView(GameHost& host) : m_Host(host) {}

  bool Holds(const ScriptCondition& condition) const override;
  // The screen's centre while no reticle exists.
  glm::vec2 AimPoint() const override;
  glm::vec2 ScreenSize() const override;

  // Whether the screen is up; false, and nothing logged, while the screen table is not loaded.
  static bool IsScreenOpen(core::UIFormId form);

 private:
  GameHost& m_Host;
};

}  // namespace sniper::app
