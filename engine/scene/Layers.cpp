/*
 * Keeps the process-wide tables of layer and tag names and turns names into layer numbers and
 * masks. The tables start from the built-in defaults on first use and are replaced whole by the
 * setters. Lookups read the current tables, so a mask computed earlier does not follow a later
 * change of names.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace sniper::engine {

namespace {

struct Tables {
  std::vector<std::string> layers = Layers::DefaultLayerNames();
  std::vector<std::string> tags = Layers::DefaultTags();
};

Tables& Get() {
  static Tables tables;
  return tables;
}

// Takes any range of string-like names, which lets the initializer list and vector overloads share
// it. An unknown name is logged and skipped, so the remaining names still count.
LayerMask MaskOf(const auto& names) {
  LayerMask mask = 0;
  for (const auto& name : names) {
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) {
      log::Error("Layers: no layer is named '{}'", std::string_view(name));
      continue;
    }
    mask |= LayerBit(layer);
  }
  return mask;
}

}  // namespace

std::vector<std::string> Layers::DefaultLayerNames() {
  std::vector<std::string> names(kCount);
  const char* defaults[] = {"Default", "Terrain", "Building", "Prop", "Water", "UI", "Player", "Target",
                            "TargetPart", "Vehicle", "RagdollActive", "RagdollInactive", "Obstacle",
                            "ShadowReceiver", "Effect", "Bullet", "Showroom", "GunPart"};
  // A name's place in the list is its layer number: "Default" is 0, "Water" 4 and "GunPart" 17.
  // Layers 18 to 31 stay empty.
  for (std::size_t i = 0; i < std::size(defaults); ++i) {
    names[i] = defaults[i];
  }
  return names;
}

std::vector<std::string> Layers::DefaultTags() {
  return {"Untagged", "MainCamera", "Player", "Target", "Wood", "Stone", "Iron", "Water", "TowerHitBox"};
}

int Layers::NameToLayer(std::string_view name) {
  // Unused layers are stored as empty names, so without this test an empty name would match the
  // first unused layer.
  if (name.empty()) {
    return -1;
  }
  const auto& layers = Get().layers;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i] == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) {
    return "";
  }
  return Get().layers[static_cast<std::size_t>(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }
LayerMask Layers::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }
// An unknown name contributes no bit to the inner mask, so after the inversion no layer is left
// out on its account.
LayerMask Layers::EveryLayerExcept(std::initializer_list<std::string_view> names) { return ~MaskOf(names); }

bool Layers::IsKnownTag(std::string_view tag) {
  const auto& tags = Get().tags;
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

const std::vector<std::string>& Layers::GetTags() { return Get().tags; }
const std::vector<std::string>& Layers::GetLayerNames() { return Get().layers; }

void Layers::SetLayerNames(std::vector<std::string> names) {
  // Keeps exactly 32 entries, which LayerToName relies on when it indexes after checking only the
  // range 0 to 31.
  names.resize(kCount);
  Get().layers = std::move(names);
}

void Layers::SetTags(std::vector<std::string> tags) {
  if (std::find(tags.begin(), tags.end(), "Untagged") == tags.end()) {
    tags.insert(tags.begin(), "Untagged");
  }
  Get().tags = std::move(tags);
}

void Layers::ResetToDefaults() {
  Get().layers = DefaultLayerNames();
  Get().tags = DefaultTags();
}

}  // namespace sniper::engine
