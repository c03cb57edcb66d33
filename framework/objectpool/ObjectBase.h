#pragma once

#include "framework/reference/ReferencePool.h"

namespace sniper::framework {

// The wrapper an object pool keeps for one pooled object (a scene object, a widget). Wrappers
// come from the reference pool. Subclasses keep their own handle to the object; the target key
// only identifies it.
class ObjectBase : public IReference {
 public:
  const void* GetTarget() const { return m_Target; }
  void Initialize(const void* target) { m_Target = target; }

  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  // The pool lets the object go: destroy it if it still exists.
  virtual void Release(bool isShutdown) = 0;

  void Clear() override { m_Target = nullptr; }

 private:
  const void* m_Target = nullptr;
};

}  // namespace sniper::framework
