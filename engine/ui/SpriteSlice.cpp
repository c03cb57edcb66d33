/*
 * Loads the stretch borders of sprites from a JSON file into the widget tree, checking each entry
 * on its own so that one bad entry does not stop the rest.
 */
#include "engine/ui/SpriteSlice.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {
namespace {

// May leave out partly filled when it fails, so the caller must discard the result then. Negative
// numbers count as failure.
bool ReadNumbers(const nlohmann::json& value, std::size_t count, float* out) {
  if (!value.is_array() || value.size() != count) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!value[i].is_number() || value[i].get<float>() < 0.0f) {
      return false;
    }
    out[i] = value[i].get<float>();
  }
  return true;
}

}  // namespace

void LoadSpriteSlices(const std::filesystem::path& file, WidgetTree& tree) {
  std::ifstream in(file);
  // With exceptions off, bad JSON yields a discarded value, which is not an object and so meets
  // the same error as a missing file.
  const nlohmann::json root = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!root.is_object()) {
    log::Error("Sprite slices: {} is {}; sliced images draw their sprites whole", file.string(),
               in ? "not a JSON object" : "missing");
    return;
  }
  for (const auto& [name, entry] : root.items()) {
    SpriteSlice slice;
    // An absent key becomes a null value, which ReadNumbers rejects because it is not an array.
    const bool read = entry.is_object() && ReadNumbers(entry.value("size", nlohmann::json()), 2, &slice.size.x) &&
                      ReadNumbers(entry.value("border", nlohmann::json()), 4, &slice.border.x);
    const nlohmann::json scale = read ? entry.value("unitsPerPixel", nlohmann::json(1.0f)) : nlohmann::json();
    if (scale.is_number()) {
      slice.unitsPerPixel = scale.get<float>();
    }
    // Opposite borders may meet but not overlap: on a width of 32, left 20 and right 12 pass, left
    // 20 and right 16 do not.
    if (!read || !scale.is_number() || slice.size.x <= 0.0f || slice.size.y <= 0.0f || slice.unitsPerPixel <= 0.0f ||
        slice.border.x + slice.border.z > slice.size.x || slice.border.y + slice.border.w > slice.size.y) {
      log::Error("Sprite slices: '{}' in {} needs a size, a border inside it and a positive unitsPerPixel; it draws whole",
                 name, file.string());
      continue;
    }
    tree.SetSpriteSlice(name, slice);
  }
}

}  // namespace sniper::engine::ui
