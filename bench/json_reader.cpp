// The cost of reading the game's largest scene file through the JSON reader's limits check, next
// to the bare parse it guards.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/JsonReader.h"

namespace {

const std::string& SceneText() {
  // The static is filled on the first call, which the benchmarks make before their loops, so file
  // reading is not timed. Binary mode keeps the text's size equal to the file's.
  static const std::string s_Text = [] {
    std::ifstream in(std::string(SNIPER_SOURCE_DIR) + "/assets/scenes/desert_night_01.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return s_Text;
}

void BM_BareParse(benchmark::State& state) {
  const std::string& text = SceneText();
  for (auto _ : state) {
    // The parsed document is a temporary, so freeing it is timed along with building it.
    benchmark::DoNotOptimize(nlohmann::json::parse(text));
  }
  // Bytes over all iterations, from which the library derives a rate: 10 passes over 1,000 bytes
  // count as 10,000.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BareParse);

void BM_LimitsCheckOnly(benchmark::State& state) {
  const std::string& text = SceneText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(sniper::engine::JsonReader::CheckLimits(text, {}));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LimitsCheckOnly);

void BM_JsonReaderParse(benchmark::State& state) {
  const std::string& text = SceneText();
  // Both outlive an iteration, so Parse is handed whatever its previous call left in them.
  nlohmann::json out;
  std::string error;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sniper::engine::JsonReader::Parse(text, out, error));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReaderParse);

}  // namespace
