#pragma once

#include <string>

namespace sniper::engine {
class Time;
}

namespace sniper::framework {

// The framework's base component: game speed (the engine time scale and the physics step that
// follows it), the editor-resource mode and editor language, the ads-off and debug switches.
class BaseComponent {
 public:
  explicit BaseComponent(engine::Time& time) : m_Time(time) {}
  BaseComponent(const BaseComponent&) = delete;
  BaseComponent& operator=(const BaseComponent&) = delete;

  // Captures the default physics step once; later calls do nothing.
  void Start();
  bool IsStarted() const { return m_Started; }

  float GetGameSpeed() const { return m_GameSpeed; }
  // Sets the time scale only; the physics step keeps its value.
  void SetGameSpeed(float speed);
  // Game speed and physics step together: speed < 0 is stored as 0; step := default step x
  // time scale, so at any speed above 0 physics takes as many steps per real second as at 1,
  // and at 0 it takes none.
  void SetGameFixPhysicsSpeed(float speed);
  bool IsGamePaused() const { return m_GameSpeed <= 0.0f; }
  float GetDefaultFixedDeltaTime() const { return m_DefaultFixdeltaTime; }

  bool IsEditorResourceMode() const { return m_EditorResourceMode; }
  void SetEditorResourceMode(bool on) { m_EditorResourceMode = on; }
  const std::string& GetEditorLanguage() const { return m_EditorLanguage; }
  void SetEditorLanguage(std::string language) { m_EditorLanguage = std::move(language); }
  bool IsWithOutAds() const { return m_IsWithOutAds; }
  void SetIsWithOutAds(bool on) { m_IsWithOutAds = on; }
  // The debug features (the battle screen's debug button); off in a player's build.
  bool IsOpenGM() const { return m_IsOpenGM; }
  void SetIsOpenGM(bool on) { m_IsOpenGM = on; }

 private:
  engine::Time& m_Time;
  bool m_Started = false;
  float m_GameSpeed = 1.0f;
  float m_DefaultFixdeltaTime = 0.0f;
  bool m_EditorResourceMode = false;
  std::string m_EditorLanguage;
  bool m_IsWithOutAds = false;
  bool m_IsOpenGM = false;
};

// The game's name for the speed setter, used by slow motion and the kill camera.
struct GameSpeedControl {
  static void SetGameFixPhysicsSpeed(BaseComponent& base, float speed) { base.SetGameFixPhysicsSpeed(speed); }
};

}  // namespace sniper::framework
