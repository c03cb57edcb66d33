/*
 * Holds the machines and updates them in creation order. Destroying one shuts it down immediately,
 * but its entry is erased only when no update is running. Until then lookups and counts pass over
 * it by its destroyed flag.
 */
#include "framework/fsm/FsmManager.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace sniper::framework {

FsmManager::~FsmManager() { Shutdown(); }

bool FsmManager::CanCreate(const std::string& name, std::type_index ownerType, bool noStates) const {
  if (noStates) {
    engine::log::Error("FsmManager: machine '{}' created without states", name);
    return false;
  }
  if (Find(name, ownerType) != nullptr) {
    engine::log::Error("FsmManager: a machine named '{}' already exists for owner type {}", name, ownerType.name());
    return false;
  }
  return true;
}

FsmBase* FsmManager::Find(const std::string& name, std::type_index ownerType) const {
  for (const auto& entry : m_Fsms) {
    // Skipping destroyed machines frees their name at once, so a replacement can be created within
    // the same update.
    if (!entry.fsm->IsDestroyed() && entry.fsm->OwnerType() == ownerType && entry.fsm->Name() == name) {
      return entry.fsm.get();
    }
  }
  return nullptr;
}

bool FsmManager::DestroyFsm(FsmBase* fsm) {
  auto it = std::find_if(m_Fsms.begin(), m_Fsms.end(), [fsm](const Entry& e) { return e.fsm.get() == fsm; });
  if (fsm == nullptr || it == m_Fsms.end() || fsm->IsDestroyed()) {
    engine::log::Error("FsmManager: destroy of a machine that does not exist");
    return false;
  }
  fsm->Shutdown();
  // During an update the entry stays, which keeps the indices valid and the machine's object alive
  // while its own callback may still be on the stack.
  if (m_UpdateDepth == 0) {
    Compact();
  }
  return true;
}

int FsmManager::Count() const {
  return static_cast<int>(
      std::count_if(m_Fsms.begin(), m_Fsms.end(), [](const Entry& e) { return !e.fsm->IsDestroyed(); }));
}

void FsmManager::Update(float elapsedSeconds, float realElapsedSeconds) {
  ++m_UpdateDepth;
  // The list can grow during the loop but not shrink, so every index below this count stays valid.
  const size_t count = m_Fsms.size();
  for (size_t i = 0; i < count; ++i) {
    // Indexed up to the count at the start: machines created meanwhile wait for the next frame.
    FsmBase* fsm = m_Fsms[i].fsm.get();
    if (!fsm->IsDestroyed()) {
      fsm->Update(elapsedSeconds, realElapsedSeconds);
    }
  }
  --m_UpdateDepth;
  // Nested updates leave the erasing to the outermost one, whose loop still relies on the
  // positions.
  if (m_UpdateDepth == 0) {
    Compact();
  }
}

void FsmManager::Shutdown() {
  // The size is read again each round, so a machine created by a leaving state is shut down as
  // well.
  for (size_t i = 0; i < m_Fsms.size(); ++i) {
    m_Fsms[i].fsm->Shutdown();
  }
  if (m_UpdateDepth == 0) {
    Compact();
  }
}

void FsmManager::Compact() {
  std::erase_if(m_Fsms, [](const Entry& e) { return e.fsm->IsDestroyed(); });
}

}  // namespace sniper::framework
