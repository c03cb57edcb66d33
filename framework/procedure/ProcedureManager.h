#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/base/Assert.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::framework {

// The procedure state machine. A change takes effect at once: the old procedure's leave, then
// the new one's enter, inside the ChangeState call; also to the current procedure itself and
// from inside an event handler or an update. An update that changes state runs nothing more of
// the old procedure's update afterwards (the caller returns right after ChangeState).
class ProcedureManager {
 public:
  ProcedureManager() = default;
  ~ProcedureManager();
  ProcedureManager(const ProcedureManager&) = delete;
  ProcedureManager& operator=(const ProcedureManager&) = delete;

  template <typename T>
  T& Add(std::unique_ptr<T> procedure) {
    T& ref = *procedure;
    SNIPER_ASSERT(!m_Initialized, "procedures are added before Initialize");
    m_Procedures.push_back({std::type_index(typeid(T)), std::move(procedure)});
    return ref;
  }

  // Runs every procedure's OnInit once, in the order they were added.
  void Initialize();

  template <typename T>
  void Start() {
    ChangeTo(Find(typeid(T)));
  }
  template <typename T>
  void ChangeState() {
    ChangeTo(Find(typeid(T)));
  }

  ProcedureBase* GetCurrentProcedure() const { return m_Current; }
  // Is the current procedure a T or a kind of T?
  template <typename T>
  bool IsCurrent() const {
    return dynamic_cast<const T*>(m_Current) != nullptr;
  }
  template <typename T>
  T* GetProcedure() const {
    return dynamic_cast<T*>(Find(typeid(T)));
  }
  // The current procedure as a T, or null.
  template <typename T>
  T* GetCurrentAs() const {
    return dynamic_cast<T*>(m_Current);
  }
  float GetCurrentProcedureTime() const { return m_CurrentTime; }

  // Runs the current procedure's update (the frame's procedure stage).
  void Update(float elapsedSeconds, float realElapsedSeconds);
  // Leaves the current procedure (isShutdown) and destroys every procedure.
  void Shutdown();

  // Procedure data: typed values handed from one phase to the next under text keys.
  using Value = std::variant<std::int32_t, std::int64_t, bool>;
  void SetData(const std::string& key, Value value) { m_Data[key] = value; }
  // Typed setters: a plain literal such as 5LL is ambiguous for the variant.
  void SetInt(const std::string& key, std::int32_t value) { m_Data[key] = value; }
  void SetLong(const std::string& key, std::int64_t value) { m_Data[key] = value; }
  void SetBool(const std::string& key, bool value) { m_Data[key] = value; }
  bool HasData(const std::string& key) const { return m_Data.count(key) != 0; }
  bool RemoveData(const std::string& key) { return m_Data.erase(key) != 0; }
  // The value under the key, or the fallback when absent or of another type.
  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
  std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;

 private:
  struct Entry {
    std::type_index type;
    std::unique_ptr<ProcedureBase> procedure;
  };
  ProcedureBase* Find(std::type_index type) const;
  void ChangeTo(ProcedureBase* next);

  std::vector<Entry> m_Procedures;
  ProcedureBase* m_Current = nullptr;
  float m_CurrentTime = 0.0f;
  bool m_Initialized = false;
  bool m_ShutDown = false;
  std::map<std::string, Value, std::less<>> m_Data;
};

}  // namespace sniper::framework
