/*
 * Builds the engine's settings by laying the fields of a JSON file over built-in defaults, so a
 * caller gets a complete configuration whatever the file holds. Load starts from Defaults and
 * reads layers, tags and axis names in that order; the first problem found stops the reading, and
 * the fields not yet read keep their defaults. Nothing reaches the global name tables until Apply
 * hands them over.
 */
#include "engine/scene/EngineConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/io/FileReader.h"
#include "engine/io/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/scene/Layers.h"

namespace sniper::engine {

EngineConfig EngineConfig::Defaults() {
  EngineConfig config;
  config.layerNames = Layers::DefaultLayerNames();
  config.tags = Layers::DefaultTags();
  return config;
}

namespace {

// Collects into a local list and moves it to out only after the last element passes, so a bad
// entry leaves out as it was. A missing key counts as success and changes nothing. With a number
// as the second tag, problem becomes "tags[1]: expected a string".
bool ReadStrings(const nlohmann::json& node, const char* key, std::vector<std::string>& out, std::string& problem) {
  if (!node.contains(key)) {
    return true;
  }
  const nlohmann::json& list = node[key];
  if (!list.is_array()) {
    problem = std::string(key) + ": expected an array of strings";
    return false;
  }
  std::vector<std::string> values;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) {
      problem = std::string(key) + "[" + std::to_string(i) + "]: expected a string";
      return false;
    }
    values.push_back(list[i].get<std::string>());
  }
  out = std::move(values);
  return true;
}

}  // namespace

EngineConfig EngineConfig::Load(const std::filesystem::path& file) {
  EngineConfig config = Defaults();
  std::string text;
  std::string reason;
  if (!FileReader::ReadAll(file, JsonLimits::kMaxBytes, text, reason)) {
    log::Error("Engine config '{}' cannot be read ({}); using the built-in layer, tag and axis names", file.string(),
               reason);
    return config;
  }
  nlohmann::json root;
  if (!JsonReader::Parse(text, root, reason) || !root.is_object()) {
    log::Error("Engine config '{}' is not a JSON object ({}); using the built-in names", file.string(),
               reason.empty() ? "another value" : reason);
    return config;
  }
  std::string problem;
  std::vector<std::string> layers = config.layerNames;
  if (ReadStrings(root, "layers", layers, problem)) {
    if (layers.size() > static_cast<std::size_t>(Layers::kCount)) {
      problem = "layers: more than 32 names";
    } else {
      // Pads a short list with empty names up to 32, so index and layer number stay the same
      // thing: three names in the file fill layers 0 to 2 and leave 3 to 31 unnamed.
      layers.resize(Layers::kCount);
      config.layerNames = layers;
    }
  }
  if (problem.empty()) {
    ReadStrings(root, "tags", config.tags, problem);
  }
  if (problem.empty() && root.contains("inputAxes")) {
    const nlohmann::json& axes = root["inputAxes"];
    if (!axes.is_object() || (axes.contains("horizontal") && !axes["horizontal"].is_string()) ||
        (axes.contains("vertical") && !axes["vertical"].is_string())) {
      problem = "inputAxes: expected {\"horizontal\": text, \"vertical\": text}";
    } else {
      config.horizontalAxis = axes.value("horizontal", config.horizontalAxis);
      config.verticalAxis = axes.value("vertical", config.verticalAxis);
    }
  }
  if (!problem.empty()) {
    log::Error("Engine config '{}': {}; the built-in value is used there", file.string(), problem);
  }
  return config;
}

void EngineConfig::Apply() const {
  Layers::SetLayerNames(layerNames);
  Layers::SetTags(tags);
}

}  // namespace sniper::engine
