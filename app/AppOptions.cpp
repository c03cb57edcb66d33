#include "app/AppOptions.h"

#include <charconv>

#include "engine/log/Log.h"

namespace sniper::app {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) {
    return false;
  }
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
  return "usage: sniper [flags]\n"
         "\n"
         "Runs the game in a window where a display exists, headless otherwise.\n"
         "\n"
         "  --help                  print this text and exit\n"
         "  --version               print the version and exit\n"
         "  --headless              run without a window\n"
         "  --frames N              stop after N frames\n"
         "  --data-dir DIR          keep settings and progress in DIR\n"
         "  --assets-dir DIR        read the game's content from DIR\n"
         "  --seed N                seed of the random source (default 1)\n"
         "  --log-level LEVEL       trace, debug, info, warn, error or off (default warn)\n"
         "  --trace TOPICS          comma-separated topics traced on standard output:\n"
         "                          frames, procedures, events, loads\n"
         "  --remote-config URL     fetch the remote configuration from URL\n"
         "  --resource-mode MODE    editor, package or updatable (default: the build record's)\n"
         "\n"
         "Exit codes: 0 success, 1 a failed run, 2 bad arguments.\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult result;
  AppOptions& o = result.options;
  auto fail = [&](std::string message) {
    result.ok = false;
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      std::int64_t n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 0) {
        return fail("--frames needs a whole number of frames, 0 or more");
      }
      o.frames = n;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) {
        return fail("--data-dir needs a folder");
      }
    } else if (a == "--assets-dir") {
      if (!value(o.assetsDir) || o.assetsDir.empty()) {
        return fail("--assets-dir needs a folder");
      }
    } else if (a == "--seed") {
      if (!value(v) || !ParseNumber(v, o.seed)) {
        return fail("--seed needs a whole number");
      }
    } else if (a == "--log-level") {
      engine::log::Level level;
      if (!value(o.logLevel) || !engine::log::ParseLevel(o.logLevel, level)) {
        return fail("--log-level needs one of trace, debug, info, warn, error, off");
      }
    } else if (a == "--trace") {
      if (!value(o.traceTopics) || o.traceTopics.empty()) {
        return fail("--trace needs a comma-separated list of topics");
      }
    } else if (a == "--remote-config") {
      if (!value(o.remoteConfigUrl) || o.remoteConfigUrl.empty()) {
        return fail("--remote-config needs an address");
      }
    } else if (a == "--resource-mode") {
      if (!value(o.resourceMode) ||
          (o.resourceMode != "editor" && o.resourceMode != "package" && o.resourceMode != "updatable")) {
        return fail("--resource-mode needs one of editor, package, updatable");
      }
    } else {
      return fail("unknown flag: " + a);
    }
  }
  result.ok = true;
  return result;
}

}  // namespace sniper::app
