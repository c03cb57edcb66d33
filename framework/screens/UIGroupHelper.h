#pragma once

namespace sniper::framework {

// The game's per-group object: the manager creates one with each group (through the factory set
// on the manager) and tells it every depth the group gets.
class UIGroupHelper {
 public:
  virtual ~UIGroupHelper() = default;
  virtual void SetDepth(int depth) { m_Depth = depth; }
  int GetDepth() const { return m_Depth; }

 private:
  int m_Depth = 0;
};

}  // namespace sniper::framework
