#pragma once

namespace sniper::core::ports {

// What the game manager needs of the preferences module: save the player's progress now
// (app paused or quitting). How and what it saves, and its failures, are the module's.
class IProgressSaver {
 public:
  virtual ~IProgressSaver() = default;
  virtual void SaveProgress() = 0;
};

// Until the preferences module exists.
class NullProgressSaver final : public IProgressSaver {
 public:
  void SaveProgress() override {}
};

}  // namespace sniper::core::ports
