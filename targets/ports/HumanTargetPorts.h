#pragma once

#include <typeinfo>

namespace sniper::targets::ports {

class IKillTaskRecorder;

// What the human targets take from the layers above them: the task recorder (null: kills count
// for no task) and the logic class of the enemy bullet, which the level registers with its
// bullets (null: a soldier's shots are dropped with an error). Main thread only.
class HumanTargetPorts {
 public:
  static IKillTaskRecorder* KillTasks() { return s_KillTasks; }
  static void SetKillTasks(IKillTaskRecorder* recorder) { s_KillTasks = recorder; }
  static const std::type_info* EnemyBulletLogic() { return s_EnemyBulletLogic; }
  static void SetEnemyBulletLogic(const std::type_info* logicType) { s_EnemyBulletLogic = logicType; }
  static void Reset() {
    s_KillTasks = nullptr;
    s_EnemyBulletLogic = nullptr;
  }

 private:
  static inline IKillTaskRecorder* s_KillTasks = nullptr;
  static inline const std::type_info* s_EnemyBulletLogic = nullptr;
};

}  // namespace sniper::targets::ports
