#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace sniper::engine {

// The game's layer names (index 0..31) and tag names, from assets/config/engine.json
// (EngineConfig::Apply); built-in defaults until then. Main thread only.
class Layers {
 public:
  static constexpr int kCount = 32;

  // Index of a named layer, or -1 (callers log, naming what they looked for).
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int layer);
  // The layers named; an unknown name adds nothing and logs one error.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static LayerMask GetMask(const std::vector<std::string>& names);
  // Every layer except the named ones.
  static LayerMask EveryLayerExcept(std::initializer_list<std::string_view> names);

  static bool IsKnownTag(std::string_view tag);
  static const std::vector<std::string>& GetTags();
  static const std::vector<std::string>& GetLayerNames();

  // Replaces the tables (32 names, "" for unused; the tag list gains "Untagged" if missing).
  static void SetLayerNames(std::vector<std::string> names);
  static void SetTags(std::vector<std::string> tags);
  static void ResetToDefaults();

  static std::vector<std::string> DefaultLayerNames();
  static std::vector<std::string> DefaultTags();
};

}  // namespace sniper::engine
