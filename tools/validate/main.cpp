// sniper-validate <assets dir>
// Checks every cross-reference of the authored content. Prints one line per problem, naming the
// file and row. Exit 0 when the content is sound, 1 when a check fails, 2 on bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/validate/ContentValidator.h"
#include "data/validate/LayoutChecks.h"
#include "data/validate/SpriteChecks.h"
#include "data/validate/TableChecks.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    std::fprintf(stderr, "usage: sniper-validate <assets dir>\n");
    return argc == 2 ? 0 : 2;
  }
  const std::filesystem::path assetsDir(argv[1]);
  if (!std::filesystem::is_directory(assetsDir)) {
    std::fprintf(stderr, "sniper-validate: %s is not a folder\n", argv[1]);
    return 2;
  }
  sniper::data::ContentValidator validator;
  sniper::data::AddTableChecks(validator);
  sniper::data::AddLayoutChecks(validator);
  sniper::data::AddSpriteChecks(validator);
  const sniper::data::ContentReport report = validator.Run(assetsDir);
  for (const auto& problem : report.Problems()) {
    std::fprintf(stderr, "%s\n", sniper::data::ContentReport::Format(problem).c_str());
  }
  std::printf("sniper-validate: %zu checks, %zu problems\n", validator.CheckNames().size(), report.Problems().size());
  return report.Ok() ? 0 : 1;
}
