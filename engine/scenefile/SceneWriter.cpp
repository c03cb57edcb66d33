/*
 * Builds the whole scene as one JSON tree and turns it into text, in the layout SceneLoader reads.
 * A first walk over all objects settles their ids. A second, recursive walk from the roots writes
 * each object with its components and children, so a reference can name an object that is written
 * later. Saving to disk goes through a temporary file that replaces the target only once it is
 * complete.
 */
#include "engine/scenefile/SceneWriter.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"

namespace sniper::engine {

namespace {

// Transform values are written to 4 decimals so that Euler angles read back from a quaternion
// do not drift from one save to the next.
double Tidy(float value) {
  // 1.23456 becomes 12345.6, rounds to 12346 and is written as 1.2346.
  const double rounded = std::round(static_cast<double>(value) * 1e4) / 1e4;
  // A tiny negative such as -0.00001 rounds to -0.0, which equals 0.0. Returning a plain zero
  // keeps "-0.0" out of the file.
  return rounded == 0.0 ? 0.0 : rounded;
}

nlohmann::json Vec(const glm::vec3& v) { return {Tidy(v.x), Tidy(v.y), Tidy(v.z)}; }

// Colours keep their full float value, since they are not derived from a quaternion and have no
// drift to suppress.
nlohmann::json Color(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }

// The keys must match those in the loader's ReadRenderSettings. A key renamed on one side only
// raises no error on loading: the setting just falls back to the scene's current value.
nlohmann::json WriteRenderSettings(const RenderSettings& s) {
  return {{"ambientColor", Color(s.ambientColor)}, {"ambientIntensity", s.ambientIntensity},
          {"fogEnabled", s.fogEnabled},            {"fogMode", ToString(s.fogMode)},
          {"fogColor", Color(s.fogColor)},          {"fogDensity", s.fogDensity},
          {"fogStart", s.fogStartDistance},         {"fogEnd", s.fogEndDistance},
          {"sunDirection", Vec(s.sunDirection)},    {"sunColor", Color(s.sunColor)},
          {"sunIntensity", s.sunIntensity},         {"sunShadows", s.sunShadows},
          {"skyColor", Color(s.skyColor)}};
}

}  // namespace

std::string SceneWriter::WriteText(const Scene& scene) const {
  FieldWriter::IdMap ids;
  std::set<std::string> used;
  // Ids must be unique or the loader refuses the file. If two objects share "door", the first one
  // visited keeps it and the other, with instance id 42, becomes "obj42".
  scene.ForEachObject([&](GameObject& object) {
    std::string id = object.GetFileId();
    if (id.empty() || used.count(id) != 0) {
      id = "obj" + std::to_string(object.GetInstanceId());
    }
    used.insert(id);
    ids.emplace(&object, id);
  });
  std::set<std::string> warned;
  // A std::function captured by reference, so that the lambda can call itself for the children.
  std::function<nlohmann::json(const GameObject&)> writeObject = [&](const GameObject& object) {
    const Transform& t = object.GetTransform();
    const std::string layerName = Layers::LayerToName(object.GetLayer());
    // ids.at throws for an object the first walk did not visit, so ForEachObject has to cover
    // everything reachable from the roots. A layer without a name is written as its index, which
    // the loader also accepts.
    nlohmann::json out = {{"id", ids.at(&object)},
                          {"name", object.GetName()},
                          {"active", object.IsActiveSelf()},
                          {"layer", layerName.empty() ? nlohmann::json(object.GetLayer()) : nlohmann::json(layerName)},
                          {"tag", object.GetTag()},
                          {"position", Vec(t.GetLocalPosition())},
                          {"rotation", Vec(t.GetLocalEulerAngles())},
                          {"scale", Vec(t.GetLocalScale())}};
    nlohmann::json components = nlohmann::json::array();
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
      const Component& component = object.GetComponentAt(i);
      if (component.IsDestroyed()) {
        continue;
      }
      const ComponentRegistry::Entry* entry = m_Registry.FindFor(component);
      if (entry == nullptr) {
        const std::string type = typeid(component).name();
        // insert reports whether the type is new, so a type used on a hundred objects gives one
        // warning, naming the first of them.
        if (warned.insert(type).second) {
          log::Warn("SceneWriter: a component of an unregistered type on '{}' is left out", object.GetName());
        }
        continue;
      }
      nlohmann::json c = {{"type", entry->name}, {"enabled", component.IsEnabled()}};
      // An entry without a write function yields a component with no "fields" key, which the
      // loader reads as an empty set of fields.
      if (entry->write) {
        nlohmann::json fields = nlohmann::json::object();
        // The writer shares the id map, so a reference carries the same id as its target's "id",
        // including ids replaced above.
        FieldWriter writer(fields, &ids);
        entry->write(component, writer);
        c["fields"] = fields;
      }
      components.push_back(c);
    }
    out["components"] = components;
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = 0; i < t.GetChildCount(); ++i) {
      children.push_back(writeObject(t.GetChild(i).GetGameObject()));
    }
    out["children"] = children;
    return out;
  };
  nlohmann::json root = {{"format", SceneLoader::kFormat},
                         {"version", SceneLoader::kVersion},
                         {"name", scene.GetName()},
                         {"renderSettings", WriteRenderSettings(scene.GetRenderSettings())}};
  nlohmann::json objects = nlohmann::json::array();
  for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
    objects.push_back(writeObject(scene.GetRoot(i).GetGameObject()));
  }
  root["objects"] = objects;
  return root.dump(2);
}

bool SceneWriter::WriteFile(const Scene& scene, const std::filesystem::path& file) const {
  // The temporary file sits beside the target, so the rename stays within one directory. Until
  // then an existing scene file keeps its old content.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    if (!stream) {
      log::Error("SceneWriter: cannot write '{}'", temporary.string());
      return false;
    }
    stream << WriteText(scene) << '\n';
    // Buffered data may fail only when it is pushed out, so the flush has to come before the state
    // check. The block then closes the stream ahead of the rename.
    stream.flush();
    if (!stream) {
      log::Error("SceneWriter: writing '{}' failed", temporary.string());
      return false;
    }
  }
  std::error_code ec;
  // The error_code overload reports a failure through ec instead of throwing, so the caller gets
  // false.
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    log::Error("SceneWriter: cannot replace '{}': {}", file.string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace sniper::engine
