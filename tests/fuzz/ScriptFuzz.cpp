// Scripted sessions (--script FILE).
#include <cstddef>
#include <cstdint>

#include "app/ScriptedSession.h"
#include "tests/fuzz/FuzzSupport.h"

// The parsed session is dropped without being played, so this exercises the parser alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)sniper::app::ScriptedSession::Parse(sniper::fuzz::AsText(data, size));
  return 0;
}
