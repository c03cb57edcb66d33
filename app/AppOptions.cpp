/*
 * Turns the command line into a checked set of options and holds the help text that describes it.
 * ParseArguments walks the arguments once, left to right, and the small parsers above it turn text
 * into numbers, sizes and shares. The first bad argument ends the walk with a message; rules that
 * involve several flags are checked after the walk, so the order of flags does not matter. No
 * state is kept between calls.
 */
#include "app/AppOptions.h"

#include <charconv>

#include "engine/log/Log.h"

namespace sniper::app {
namespace {

// Accepts the text only if all of it is one number that fits T: "12" passes, while "12px", " 12"
// and "+12" fail. An unsigned T also refuses "-1". On failure the output may already have changed,
// as "12px" leaves 12 in it, so callers must look at the result first.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) {
    return false;
  }
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // A good error code alone is not enough, since from_chars stops happily at the first character
  // it cannot use; the end check refuses such leftovers.
  return ec == std::errc() && ptr == end;
}

// "1280x720": both sides 1..16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first lowercase x. "1280x720x2" leaves "720x2" for the height and "x720" leaves
  // an empty width, and ParseNumber refuses both.
  const auto x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  int w = 0;
  int h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) {
    return false;
  }
  constexpr int kMaxSide = 16384;
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
    return false;
  }
  // Written only once both sides have passed, so a refused size leaves the caller's width and
  // height as they were.
  width = w;
  height = h;
  return true;
}

// A share: a number from 0 to 1.
bool ParseRate(const std::string& text, double& out) {
  double rate = 0.0;
  // The range test is negated as a whole because from_chars also reads "nan": every comparison
  // with it is false, so this form refuses it where "rate < 0 || rate > 1" would let it through.
  if (!ParseNumber(text, rate) || !(rate >= 0.0 && rate <= 1.0)) {
    return false;
  }
  out = rate;
  return true;
}

}  // namespace

// The defaults quoted in this text are typed by hand; a changed default in AppOptions has to be
// changed here too.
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
         "                          frames, procedures, events, loads, pointer\n"
         "  --start-level N         start level N as soon as the menu is up (a replay never moves\n"
         "                          the saved progress back)\n"
         "  --autoplay              the built-in player plays one level: N with --start-level, else\n"
         "                          the level the saved progress is at, as the menu's play button\n"
         "                          would; exits 0 on success, 1 otherwise\n"
         "  --script FILE           play the scripted session in FILE (JSON steps stamped in frames,\n"
         "                          see README); stops at its end or its \"until\" condition and\n"
         "                          exits 0 then, 1 when cut off first, 2 for a malformed file\n"
         "  --summary-json FILE     with --autoplay or --script, also write the run's summary to\n"
         "                          FILE as JSON\n"
         "  --remote-config URL     fetch the remote configuration from URL\n"
         "  --resource-mode MODE    editor, package or updatable (default: the build record's)\n"
         "  --window WxH            window size (default 1280x720); headless, the screenshot's size\n"
         "  --fullscreen            fill the screen (windowed runs)\n"
         "  --debug-panel           show the debug buttons that open the developers' cheat panel\n"
         "  --screenshot FILE       write the last frame drawn as PNG when the run ends; headless it\n"
         "                          draws offscreen (no display needed)\n"
         "  --ads MODE              the phone side: simulated (advertisement cards drawn by the game,\n"
         "                          nothing leaves the machine) or none; default simulated in a window,\n"
         "                          none headless\n"
         "  --ads-fail-rate P       with the simulated side: share 0..1 of loads and shows that fail\n"
         "  --ads-no-fill-rate P    with the simulated side: share 0..1 of loads that find nothing\n"
         "\n"
         "Exit codes: 0 success, 1 a failed run, 2 bad arguments.\n";
}

// Expects the arguments without the program's name, which would be refused as an unknown flag. An
// empty list succeeds with all defaults, and when a flag is repeated its last value wins.
ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult result;
  AppOptions& o = result.options;
  // Returns a copy of the result, so the options read before the error travel along with it;
  // callers must check ok before using them.
  auto fail = [&](std::string message) {
    result.ok = false;
    result.error = std::move(message);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the flag's value and moves the loop's index past it, so it is not
    // read as a flag itself. It is taken whatever it looks like: "--data-dir --headless" names a
    // folder called "--headless".
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument further along still fails the whole line.
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      // Read into a local first so that the option stays unset unless a valid count was given; 0
      // frames is a valid count and differs from no limit.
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
      // Parsed only to check the name; the option keeps the text.
      engine::log::Level level;
      if (!value(o.logLevel) || !engine::log::ParseLevel(o.logLevel, level)) {
        return fail("--log-level needs one of trace, debug, info, warn, error, off");
      }
    } else if (a == "--trace") {
      if (!value(o.traceTopics) || o.traceTopics.empty()) {
        return fail("--trace needs a comma-separated list of topics");
      }
    } else if (a == "--start-level") {
      if (!value(v) || !ParseNumber(v, o.startLevel) || o.startLevel < 1) {
        return fail("--start-level needs a level number, 1 or more");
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
    } else if (a == "--window") {
      if (!value(v) || !ParseSize(v, o.windowWidth, o.windowHeight)) {
        return fail("--window needs a size WxH, e.g. 1280x720 (each side 1..16384)");
      }
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--debug-panel") {
      o.debugPanel = true;
    } else if (a == "--script") {
      if (!value(o.scriptPath) || o.scriptPath.empty()) {
        return fail("--script needs a file name");
      }
    } else if (a == "--summary-json") {
      if (!value(o.summaryJsonPath) || o.summaryJsonPath.empty()) {
        return fail("--summary-json needs a file name");
      }
    } else if (a == "--ads") {
      if (!value(o.ads) || (o.ads != "simulated" && o.ads != "none")) {
        return fail("--ads needs one of simulated, none");
      }
    } else if (a == "--ads-fail-rate" || a == "--ads-no-fill-rate") {
      double rate = 0.0;
      if (!value(v) || !ParseRate(v, rate)) {
        // The reference still names the flag here, although the index has moved on to its value.
        return fail(a + " needs a share from 0 to 1");
      }
      (a == "--ads-fail-rate" ? o.adsFailRate : o.adsNoFillRate) = rate;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotPath) || o.screenshotPath.empty()) {
        return fail("--screenshot needs a file name");
      }
    } else {
      return fail("unknown flag: " + a);
    }
  }
  // Only an explicit "none" clashes with the rates. With --ads left out they are accepted, and a
  // rate of 0 passes even beside "none".
  if (o.ads == "none" && (o.adsFailRate > 0.0 || o.adsNoFillRate > 0.0)) {
    return fail("--ads-fail-rate and --ads-no-fill-rate need the simulated side");
  }
  if (o.autoplay && !o.scriptPath.empty()) {
    return fail("--autoplay and --script cannot be combined");
  }
  if (!o.summaryJsonPath.empty() && !o.autoplay && o.scriptPath.empty()) {
    return fail("--summary-json needs --autoplay or --script");
  }
  // The one place that reports success, reached after every argument and combination has passed.
  result.ok = true;
  return result;
}

}  // namespace sniper::app
