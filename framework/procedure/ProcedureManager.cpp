/*
 * Drives one current procedure at a time through enter, update and leave, and tells the whole list
 * about init and destroy. Procedures are added first, then Initialize runs, and only then may
 * ChangeTo be used. The typed getters at the end read the data that procedures leave for each
 * other.
 */
#include "framework/procedure/ProcedureManager.h"

#include "engine/log/Log.h"
#include "engine/log/Trace.h"

namespace sniper::framework {

ProcedureManager::~ProcedureManager() { Shutdown(); }

void ProcedureManager::Initialize() {
  SNIPER_ASSERT(!m_Initialized, "procedures are initialised once");
  // Set before the loop so that ChangeTo's assertion already holds inside an OnInit, while Add's
  // assertion guards the list being iterated.
  m_Initialized = true;
  for (auto& entry : m_Procedures) {
    entry.procedure->OnInit(*this);
  }
}

ProcedureBase* ProcedureManager::Find(std::type_index type) const {
  for (const auto& entry : m_Procedures) {
    if (entry.type == type) {
      return entry.procedure.get();
    }
  }
  return nullptr;
}

void ProcedureManager::ChangeTo(ProcedureBase* next) {
  SNIPER_ASSERT(m_Initialized, "the procedure machine starts after Initialize");
  // An unknown target leaves the current procedure running, with neither its OnLeave nor a time
  // reset.
  if (next == nullptr) {
    engine::log::Error("ProcedureManager: change to a procedure that was never added");
    return;
  }
  if (m_Current != nullptr) {
    engine::trace::Write("procedures", std::string("leave ") + m_Current->Name());
    m_Current->OnLeave(*this, false);
  }
  m_Current = next;
  // Reset before OnEnter, so the new procedure reads a time of 0 there.
  m_CurrentTime = 0.0f;
  engine::trace::Write("procedures", std::string("enter ") + m_Current->Name());
  m_Current->OnEnter(*this);
}

void ProcedureManager::Update(float elapsedSeconds, float realElapsedSeconds) {
  if (m_Current == nullptr) {
    return;
  }
  // Added before the update: a first frame of 0.02 s is already seen as 0.02 in OnUpdate. If that
  // update changes state, the new procedure is first updated in the next call.
  m_CurrentTime += elapsedSeconds;
  m_Current->OnUpdate(*this, elapsedSeconds, realElapsedSeconds);
}

void ProcedureManager::Shutdown() {
  if (m_ShutDown) {
    return;
  }
  // Set before any callback, so a nested call, or the destructor's after an explicit one, returns
  // at once.
  m_ShutDown = true;
  if (m_Current != nullptr) {
    m_Current->OnLeave(*this, true);
    m_Current = nullptr;
  }
  // Procedures that never had their OnInit get no OnDestroy.
  if (m_Initialized) {
    for (auto& entry : m_Procedures) {
      entry.procedure->OnDestroy(*this);
    }
  }
}

namespace {
template <typename T, typename Map>
T GetAs(const Map& data, const std::string& key, T fallback) {
  auto it = data.find(key);
  if (it == data.end()) {
    return fallback;
  }
  // The stored type must match exactly, without conversion: after SetInt("k", 5), GetLong("k", 0)
  // returns 0.
  if (const T* value = std::get_if<T>(&it->second)) {
    return *value;
  }
  return fallback;
}
}  // namespace

std::int32_t ProcedureManager::GetInt(const std::string& key, std::int32_t fallback) const {
  return GetAs<std::int32_t>(m_Data, key, fallback);
}
std::int64_t ProcedureManager::GetLong(const std::string& key, std::int64_t fallback) const {
  return GetAs<std::int64_t>(m_Data, key, fallback);
}
bool ProcedureManager::GetBool(const std::string& key, bool fallback) const {
  return GetAs<bool>(m_Data, key, fallback);
}

}  // namespace sniper::framework
