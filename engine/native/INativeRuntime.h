#pragma once

#include <string>
#include <string_view>

#include "engine/native/NativeValue.h"

namespace sniper::engine::native {

// An object of ours that the phone's side calls back by method name, on the phone's own threads.
// It names the callback interface it implements.
class INativeProxy {
 public:
  virtual ~INativeProxy() = default;
  virtual const std::string& InterfaceName() const = 0;
  virtual void Invoke(std::string_view method, const NativeArgs& args) = 0;
};

// The port to the phone's side of the app: static methods of its classes, called by class and
// method name with an argument list. A callback object is handed over as an argument of such a
// call; the side keeps it and calls it from threads of its own until it is shut down, so the
// owner of a callback object shuts the side down before destroying what the object calls.
// Calls come from the main thread and, for reloads, from the side's report threads.
class INativeRuntime {
 public:
  virtual ~INativeRuntime() = default;

  virtual NativeValue CallStatic(std::string_view className, std::string_view method, NativeArgs args) = 0;
  // The device's operating-system description, as the engine reports it.
  virtual std::string OperatingSystem() const = 0;

  void Call(std::string_view className, std::string_view method, NativeArgs args = {}) {
    CallStatic(className, method, std::move(args));
  }
  bool CallBool(std::string_view className, std::string_view method, NativeArgs args = {}) {
    return ValueOr(CallStatic(className, method, std::move(args)), false);
  }
  std::string CallText(std::string_view className, std::string_view method, NativeArgs args = {}) {
    return ValueOr(CallStatic(className, method, std::move(args)), std::string());
  }
};

// No phone at all: every call answers nothing and no callback ever comes.
class NullNativeRuntime final : public INativeRuntime {
 public:
  NativeValue CallStatic(std::string_view, std::string_view, NativeArgs) override { return {}; }
  std::string OperatingSystem() const override { return "desktop"; }
};

}  // namespace sniper::engine::native
