/*
 * Turns the command line into options and returns RunGame's result as the exit code; bad arguments
 * give 2, while help and version print and give 0 without starting the game.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Game.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  sniper::app::ParseResult parsed = sniper::app::ParseArguments(args);
  if (!parsed.ok) {
    std::fprintf(stderr, "sniper: %s\n\n%s", parsed.error.c_str(), sniper::app::Usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(sniper::app::Usage().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("sniper %s\n", SNIPER_VERSION);
    return 0;
  }
  return sniper::app::RunGame(parsed.options);
}
