#pragma once

namespace sniper::core {

// The base of the game's plain service singletons: class Foo : public SingletonBase<Foo>. The
// instance is made on first use (thread-safe) with Foo's parameterless constructor, which may be
// private when Foo befriends SingletonBase<Foo>, and lives until the process ends.
template <typename T>
class SingletonBase {
 public:
  static T& GetInstance() {
    // Never destroyed: services may still be reached from other statics during exit.
    static T* instance = new T();
    return *instance;
  }

  SingletonBase(const SingletonBase&) = delete;
  SingletonBase& operator=(const SingletonBase&) = delete;

 protected:
  SingletonBase() = default;
  ~SingletonBase() = default;
};

}  // namespace sniper::core
