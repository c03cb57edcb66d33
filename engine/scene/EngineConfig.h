#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sniper::engine {

// The fixed names the game chooses once: layers, tags and the two raw pointer-motion axes.
// Read from assets/config/engine.json:
//   { "layers": ["Default", ...up to 32],  "tags": ["Untagged", ...],
//     "inputAxes": { "horizontal": "Mouse X", "vertical": "Mouse Y" } }
class EngineConfig {
 public:
  static constexpr const char* kRelativePath = "config/engine.json";

  std::vector<std::string> layerNames;  // 32 entries, "" for unused
  std::vector<std::string> tags;
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";

  static EngineConfig Defaults();
  // A missing or unreadable file (or a field of the wrong type) logs one error naming the file
  // and gives the defaults for what could not be read.
  static EngineConfig Load(const std::filesystem::path& file);
  // Installs the layer and tag names into Layers.
  void Apply() const;
};

}  // namespace sniper::engine
