#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Component.h"

namespace sniper::level {

// The battle screen's animator on a widget: the state it plays (layer 0), its bool flags and
// its triggers, named as in assets/animation/ui.json. It keeps the play state and the time;
// the poses themselves are drawn from the named clips by the renderer's UI pass.
class HudAnimator : public engine::ui::ComponentOf<HudAnimator> {
 public:
  static constexpr const char* kTypeName = "HudAnimator";
  const char* TypeName() const override { return kTypeName; }

  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  // Advances the play time (0 shows the pose at the current time).
  void Update(float deltaSeconds);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  // Times the trigger was set since the widget was made.
  int TriggerCount(std::string_view name) const;

  const std::string& CurrentState() const { return m_State; }
  float StateTime() const { return m_StateTime; }
  int PlayCount() const { return m_PlayCount; }
  int UpdateCount() const { return m_UpdateCount; }

  // Teaches the screen loader the "HudAnimator" type (no fields).
  static void RegisterComponentType();

 private:
  std::string m_State;
  float m_StateTime = 0.0f;
  int m_PlayCount = 0;
  int m_UpdateCount = 0;
  std::map<std::string, bool, std::less<>> m_Bools;
  std::map<std::string, int, std::less<>> m_Triggers;
};

}  // namespace sniper::level
