// sniper-table-convert <input.txt> <output.bytes>
// sniper-table-convert --all <tables folder> <output folder>
// The file name's stem selects the row class ("Level.txt" -> LevelRow). Exit 0 on success,
// 1 when a table does not convert, 2 on bad arguments.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/tables/DataTableLoader.h"
#include "data/tables/TableConverter.h"

namespace {

namespace fs = std::filesystem;
using sniper::data::TableConverter;

// Converts in memory before opening the output, so a table that fails to convert leaves an
// existing output file as it was. Each failure prints its reason and returns false.
bool ConvertFile(const fs::path& input, const fs::path& output) {
  std::ifstream stream(input, std::ios::binary);
  if (!stream) {
    std::fprintf(stderr, "%s: cannot open\n", input.string().c_str());
    return false;
  }
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!TableConverter::TextToBytes(input.stem().string(), text, input.string(), bytes, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Covers a failed open too: writing to a stream that did not open leaves it in a failed state.
  if (!out) {
    std::fprintf(stderr, "%s: cannot write\n", output.string().c_str());
    return false;
  }
  return true;
}

void Usage() {
  std::fprintf(stderr,
               "usage: sniper-table-convert <input.txt> <output.bytes>\n"
               "       sniper-table-convert --all <tables folder> <output folder>\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    Usage();
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "--all") {
    const fs::path inputDir(argv[2]);
    const fs::path outputDir(argv[3]);
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    fs::create_directories(outputDir, error);
    if (!fs::is_directory(inputDir) || error) {
      std::fprintf(stderr, "cannot use %s -> %s\n", argv[2], argv[3]);
      return 2;
    }
    bool ok = true;
    int converted = 0;
    // Looks at this folder alone, not its subfolders. Text files whose stem has no row class are
    // skipped without a message.
    for (const auto& entry : fs::directory_iterator(inputDir)) {
      if (entry.path().extension() != ".txt" ||
          !sniper::data::DataTableLoader::HasRowClass(entry.path().stem().string())) {
        continue;
      }
      // ConvertFile stands left of && so it still runs after an earlier failure; with the operands
      // swapped, the first bad table would stop later ones from being converted.
      ok = ConvertFile(entry.path(), outputDir / (entry.path().stem().string() + ".bytes")) && ok;
      // Counts attempts, failed ones included.
      ++converted;
    }
    std::printf("%d tables converted%s\n", converted, ok ? "" : " (with failures)");
    return ok ? 0 : 1;
  }
  if (argc != 3) {
    Usage();
    return 2;
  }
  return ConvertFile(argv[1], argv[2]) ? 0 : 1;
}
