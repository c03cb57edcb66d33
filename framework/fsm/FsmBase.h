#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <variant>

namespace sniper::framework {

// What the state-machine component knows of every machine, whatever its owner type.
class FsmBase {
 public:
  using Value = std::variant<std::int32_t, std::int64_t, bool, float, std::string>;

  FsmBase(std::string name, std::type_index ownerType) : m_Name(std::move(name)), m_OwnerType(ownerType) {}
  virtual ~FsmBase() = default;
  FsmBase(const FsmBase&) = delete;
  FsmBase& operator=(const FsmBase&) = delete;

  const std::string& Name() const { return m_Name; }
  std::type_index OwnerType() const { return m_OwnerType; }
  bool IsRunning() const { return m_IsRunning; }
  bool IsDestroyed() const { return m_IsDestroyed; }
  // Seconds (game time) in the current state.
  float CurrentStateTime() const { return m_CurrentStateTime; }
  virtual const char* CurrentStateName() const = 0;
  virtual int StateCount() const = 0;

  virtual void Update(float elapsedSeconds, float realElapsedSeconds) = 0;
  // Leaves the current state (isShutdown) and destroys every state; the machine stops for good.
  virtual void Shutdown() = 0;

  // Optional data of the machine under text keys.
  void SetData(const std::string& key, Value value) { m_Data[key] = std::move(value); }
  bool HasData(const std::string& key) const { return m_Data.count(key) != 0; }
  bool RemoveData(const std::string& key) { return m_Data.erase(key) != 0; }
  // The value under the key, or the fallback when absent or of another type.
  template <typename T>
  T GetData(const std::string& key, T fallback = T{}) const {
    auto it = m_Data.find(key);
    if (it == m_Data.end()) {
      return fallback;
    }
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : fallback;
  }

 protected:
  std::string m_Name;
  std::type_index m_OwnerType;
  bool m_IsRunning = false;
  bool m_IsDestroyed = false;
  float m_CurrentStateTime = 0.0f;
  std::map<std::string, Value, std::less<>> m_Data;
};

}  // namespace sniper::framework
