#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace sniper::level {

// What the battle screen asks of modules that are built elsewhere: the tutorial, the trial gun
// and its picture, the debug switch and the coin flight. The composition root installs one
// (BattleHudForm::SetServices); the defaults answer "no tutorial, no trial gun, no debug" and
// fly nothing.
class IBattleHudServices {
 public:
  struct TrialGun {
    std::int32_t gunId = 0;
    std::string name;
    float lensMagnification = 0.0f;
  };

  virtual ~IBattleHudServices() = default;

  // The debug switch of the base component.
  virtual bool IsOpenGM() const { return false; }

  virtual bool IsGuidanceFinished() const { return true; }
  virtual void SetGuidanceStage(int stage) { (void)stage; }
  virtual void ShowPendingGuidance() {}

  // The trial gun used in this level, if any.
  virtual std::optional<TrialGun> GetCurrentTrialGun() const { return std::nullopt; }
  // Calls onLoaded when the gun's show picture is ready (possibly at once).
  virtual void LoadGunShowTexture(std::int32_t gunId, std::function<void()> onLoaded) {
    (void)gunId;
    (void)onLoaded;
  }
  virtual std::string GetGunShowTexture(std::int32_t gunId) const {
    (void)gunId;
    return {};
  }
  virtual void UnloadGunShowTextures() {}

  // Coin icons fly from a point of the battle screen's canvas to the coin bar.
  virtual void FlyCoinsFromWorld(double amount, int iconCount, const glm::vec3& position, float spread) {
    (void)amount;
    (void)iconCount;
    (void)position;
    (void)spread;
  }
};

}  // namespace sniper::level
