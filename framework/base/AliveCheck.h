#pragma once

#include <functional>
#include <memory>

namespace sniper::framework {

// Tells a timer or tween whether the object it works on still exists. Empty means "no owner":
// always alive.
using AliveCheck = std::function<bool()>;

// For owners without a scene handle: the owner keeps the token; checks made from it turn false
// once the token is destroyed or reset.
class LifeToken {
 public:
  LifeToken() : m_Alive(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;

  AliveCheck Watch() const {
    std::weak_ptr<char> weak = m_Alive;
    return [weak] { return !weak.expired(); };
  }
  void Reset() { m_Alive.reset(); }
  bool IsAlive() const { return m_Alive != nullptr; }

 private:
  std::shared_ptr<char> m_Alive;
};

}  // namespace sniper::framework
