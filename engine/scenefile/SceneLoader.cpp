/*
 * Turns scene JSON into live objects in two passes over the same parsed tree. The first pass
 * creates the object hierarchy and collects ids. The second adds components, by which time a
 * reference can point at an object that comes later in the file. Both passes and the field readers
 * record problems in one SceneLoadContext and carry on, so a single load reports as many errors as
 * it can. Whether that list is empty at the end decides if the objects stay or their roots are
 * destroyed again.
 */
#include "engine/scenefile/SceneLoader.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/io/FileReader.h"
#include "engine/io/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoadContext.h"

namespace sniper::engine {

// An empty path means the problem concerns the whole file, such as a parse failure, and its part
// is dropped: "a.json: message" instead of "a.json: objects[0].layer: message".
std::string SceneLoadError::ToString() const {
  return path.empty() ? file + ": " + message : file + ": " + path + ": " + message;
}

// The map's std::less<> lets find compare a string_view directly, without building a std::string.
// An unknown id gives an empty handle, and so does every id after a refused load, because
// objectsById is filled only on success.
ObjectHandle SceneLoadResult::Find(std::string_view id) const {
  auto it = objectsById.find(id);
  return it == objectsById.end() ? ObjectHandle() : it->second;
}

namespace {

// Work left for the second pass. node points into the JSON tree owned by LoadText, so that tree
// must stay alive and unchanged until AddComponents has run.
struct PendingObject {
  const nlohmann::json* node;
  std::string path;
  GameObject* object;
};

// The object must hold "ref" and nothing else. {"ref": "door"} counts, while {"ref": "door", "x":
// 1} is treated as ordinary nested data.
bool IsRef(const nlohmann::json& node) {
  return node.is_object() && node.size() == 1 && node.contains("ref") && node["ref"].is_string();
}

// Walks a component's fields to any depth, whether or not the component reads them. It needs the
// complete id map, so it may run only after every CreateObject call. The path grows with each
// step, for example from "fields" to "fields.targets[2]", so an error names the exact element.
void CheckRefs(const nlohmann::json& node, const std::string& path, SceneLoadContext& context) {
  if (IsRef(node)) {
    const std::string id = node["ref"].get<std::string>();
    if (context.Ids().find(id) == context.Ids().end()) {
      context.AddError(path, "reference to unknown object id '" + id + "'");
    }
    // The string inside a reference is already handled, so there is nothing deeper to visit.
    return;
  }
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      CheckRefs(*it, path + "." + it.key(), context);
    }
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) {
      CheckRefs(node[i], path + "[" + std::to_string(i) + "]", context);
    }
  }
}

// Each current value in s doubles as the fallback, so a file that gives only "fogDensity" changes
// that one setting and keeps the rest.
void ReadRenderSettings(FieldReader& f, RenderSettings& s) {
  s.ambientColor = f.GetColor("ambientColor", s.ambientColor);
  s.ambientIntensity = f.GetFloat("ambientIntensity", s.ambientIntensity);
  s.fogEnabled = f.GetBool("fogEnabled", s.fogEnabled);
  // With the current mode as fallback, a missing or wrongly typed "fogMode" still matches a name
  // in the loop below. Only a string that names no mode reaches the error there.
  const std::string mode = f.GetString("fogMode", ToString(s.fogMode));
  bool known = false;
  for (FogMode m : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
    if (mode == ToString(m)) {
      s.fogMode = m;
      known = true;
    }
  }
  if (!known) {
    f.AddError("fogMode", "expected Linear, Exponential or ExponentialSquared");
  }
  s.fogColor = f.GetColor("fogColor", s.fogColor);
  s.fogDensity = f.GetFloat("fogDensity", s.fogDensity);
  s.fogStartDistance = f.GetFloat("fogStart", s.fogStartDistance);
  s.fogEndDistance = f.GetFloat("fogEnd", s.fogEndDistance);
  s.sunDirection = f.GetVec3("sunDirection", s.sunDirection);
  s.sunColor = f.GetColor("sunColor", s.sunColor);
  s.sunIntensity = f.GetFloat("sunIntensity", s.sunIntensity);
  s.sunShadows = f.GetBool("sunShadows", s.sunShadows);
  s.skyColor = f.GetColor("skyColor", s.skyColor);
}

// Call CreateObject for every top-level object first, then AddComponents once. m_Pending carries
// the objects from one step to the other.
class Builder {
 public:
  Builder(Scene& scene, SceneLoadContext& context) : m_Scene(scene), m_Context(context) {}

  // Creates one object and, recursively, its children. It returns null only when the node is not a
  // JSON object. Any other problem is recorded and the object is created anyway, so the rest of
  // its subtree is still checked in the same load.
  GameObject* CreateObject(const nlohmann::json& node, const std::string& path, Transform* parent) {
    if (!node.is_object()) {
      m_Context.AddError(path, "expected an object");
      return nullptr;
    }
    std::string id;
    if (node.contains("id")) {
      // The type test comes first because get<std::string>() throws on a value that is not a
      // string.
      if (!node["id"].is_string() || node["id"].get<std::string>().empty()) {
        m_Context.AddError(path + ".id", "expected a non-empty string");
      } else {
        id = node["id"].get<std::string>();
        if (m_Context.Ids().count(id) != 0) {
          m_Context.AddError(path + ".id", "the id '" + id + "' is used twice");
          // The first object keeps the id. The duplicate continues without one, so the map entry
          // made earlier still points at the first object.
          id.clear();
        }
      }
    }
    std::string name = "GameObject";
    if (node.contains("name")) {
      if (node["name"].is_string()) {
        name = node["name"].get<std::string>();
      } else {
        m_Context.AddError(path + ".name", "expected a string");
      }
    }
    GameObject& object = m_Scene.CreateObject(name, parent);
    object.SetFileId(id);
    // Objects without an id stay out of the map, so no reference in the file can reach them.
    if (!id.empty()) {
      m_Context.Ids().emplace(id, ObjectHandle(&object));
    }
    if (node.contains("active")) {
      if (node["active"].is_boolean()) {
        object.SetActive(node["active"].get<bool>());
      } else {
        m_Context.AddError(path + ".active", "expected true or false");
      }
    }
    if (node.contains("layer")) {
      const nlohmann::json& layer = node["layer"];
      if (layer.is_string()) {
        const int index = Layers::NameToLayer(layer.get<std::string>());
        // NameToLayer signals an unknown name with a negative index, which must not reach
        // SetLayer.
        if (index < 0) {
          m_Context.AddError(path + ".layer", "unknown layer '" + layer.get<std::string>() + "'");
        } else {
          object.SetLayer(index);
        }
      } else if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < Layers::kCount) {
        object.SetLayer(layer.get<int>());
      } else {
        m_Context.AddError(path + ".layer", "expected a layer name or an index 0..31");
      }
    }
    if (node.contains("tag")) {
      if (!node["tag"].is_string()) {
        m_Context.AddError(path + ".tag", "expected a string");
      } else if (!Layers::IsKnownTag(node["tag"].get<std::string>())) {
        m_Context.AddError(path + ".tag", "unknown tag '" + node["tag"].get<std::string>() + "'");
      } else {
        object.SetTag(node["tag"].get<std::string>());
      }
    }
    // For the three vectors below, a missing key or a failed ReadVec skips the setter and leaves
    // the new transform's own value. ReadVec has already recorded the error, so none is added
    // here.
    Transform& t = object.GetTransform();
    float v[3];
    if (node.contains("position") && ReadVec(node["position"], path + ".position", m_Context, 3, v)) {
      t.SetLocalPosition({v[0], v[1], v[2]});
    }
    if (node.contains("rotation") && ReadVec(node["rotation"], path + ".rotation", m_Context, 3, v)) {
      t.SetLocalEulerAngles({v[0], v[1], v[2]});
    }
    if (node.contains("scale") && ReadVec(node["scale"], path + ".scale", m_Context, 3, v)) {
      t.SetLocalScale({v[0], v[1], v[2]});
    }
    // Queued before the children, which puts a parent ahead of its descendants. Objects A (with
    // child B) and C give the order A, B, C, and components are added in that order.
    m_Pending.push_back(PendingObject{&node, path, &object});
    if (node.contains("children")) {
      const nlohmann::json& children = node["children"];
      if (!children.is_array()) {
        m_Context.AddError(path + ".children", "expected an array of objects");
      } else {
        for (size_t i = 0; i < children.size(); ++i) {
          // The result can be ignored: a null child has already recorded its error, and its
          // siblings are still read.
          CreateObject(children[i], path + ".children[" + std::to_string(i) + "]", &t);
        }
      }
    }
    return &object;
  }

  // Second pass. A bad entry is reported and skipped with continue, so the components after it are
  // still checked.
  void AddComponents(const ComponentRegistry& registry) {
    for (const PendingObject& pending : m_Pending) {
      const nlohmann::json& node = *pending.node;
      if (!node.contains("components")) {
        continue;
      }
      const nlohmann::json& components = node["components"];
      const std::string listPath = pending.path + ".components";
      if (!components.is_array()) {
        m_Context.AddError(listPath, "expected an array of components");
        continue;
      }
      for (size_t i = 0; i < components.size(); ++i) {
        const nlohmann::json& c = components[i];
        const std::string path = listPath + "[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          m_Context.AddError(path + ".type", "expected a component type name");
          continue;
        }
        const std::string type = c["type"].get<std::string>();
        const ComponentRegistry::Entry* entry = registry.Find(type);
        if (entry == nullptr) {
          // A registry that skips unknown types drops the component silently. Its fields are then
          // not searched for references either, since CheckRefs runs further down.
          if (!registry.SkipsUnknownTypes()) {
            m_Context.AddError(path + ".type", "unknown component type '" + type + "'");
          }
          continue;
        }
        bool enabled = true;
        if (c.contains("enabled")) {
          if (c["enabled"].is_boolean()) {
            enabled = c["enabled"].get<bool>();
          } else {
            m_Context.AddError(path + ".enabled", "expected true or false");
          }
        }
        static const nlohmann::json kNoFields = nlohmann::json::object();
        const nlohmann::json* fields = &kNoFields;
        if (c.contains("fields")) {
          if (c["fields"].is_object()) {
            fields = &c["fields"];
            CheckRefs(*fields, path + ".fields", m_Context);
          } else {
            m_Context.AddError(path + ".fields", "expected an object");
          }
        }
        // The component has to exist before it can be filled. Its enabled state is set before its
        // fields are read, so the read function already sees the final flag.
        Component& component = entry->create(*pending.object);
        component.SetEnabled(enabled);
        FieldReader reader(*fields, path + ".fields", m_Context);
        entry->read(component, reader);
      }
    }
  }

 private:
  Scene& m_Scene;
  SceneLoadContext& m_Context;
  std::vector<PendingObject> m_Pending;
};

}  // namespace

SceneLoadResult SceneLoader::LoadFile(const std::filesystem::path& file, Scene& scene, Transform* parent) const {
  std::string text;
  std::string reason;
  // ReadAll gets the size limit, so a file over JsonLimits::kMaxBytes is meant to fail here before
  // parsing. This branch logs its own error because LoadText, which logs the others, is not
  // reached.
  if (!FileReader::ReadAll(file, JsonLimits::kMaxBytes, text, reason)) {
    SceneLoadResult result;
    result.errors.push_back(SceneLoadError{file.string(), "", "the file cannot be read: " + reason});
    log::Error("Scene file '{}' cannot be read: {}", file.string(), reason);
    return result;
  }
  return LoadText(text, file.string(), scene, parent);
}

SceneLoadResult SceneLoader::LoadText(std::string_view text, std::string_view fileName, Scene& scene,
                                      Transform* parent) const {
  SceneLoadResult result;
  SceneLoadContext context{std::string(fileName)};
  nlohmann::json root;
  std::string error;
  if (!JsonReader::Parse(text, root, error)) {
    context.AddError("", error);
  }
  // The checks on the top level run only on text that parsed. They add up, so a wrong format and a
  // wrong version are both reported in one go.
  if (context.Errors().empty()) {
    if (!root.is_object()) {
      context.AddError("", "expected a JSON object at the top");
    } else {
      // "format" and "version" may be absent, but when present they must match exactly: with
      // kVersion at 1, "version": 2 is refused. "objects" is required, though it may be an empty
      // array.
      if (root.contains("format") && (!root["format"].is_string() || root["format"].get<std::string>() != kFormat)) {
        context.AddError("format", std::string("expected \"") + kFormat + "\"");
      }
      if (root.contains("version") && (!root["version"].is_number_integer() || root["version"].get<int>() != kVersion)) {
        context.AddError("version", "expected " + std::to_string(kVersion));
      }
      if (!root.contains("objects") || !root["objects"].is_array()) {
        context.AddError("objects", "expected an array of objects");
      }
    }
  }
  if (context.Errors().empty()) {
    // Opened before the first object is created. Both outcomes below close it, with true on
    // success and false on failure, and an early return added in between would leave the scene
    // deferring.
    scene.BeginDeferredAwake();
    Builder builder(scene, context);
    const nlohmann::json& objects = root["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
      if (GameObject* object = builder.CreateObject(objects[i], "objects[" + std::to_string(i) + "]", parent)) {
        result.roots.emplace_back(object);
      }
    }
    builder.AddComponents(m_Registry);
    // Works on a copy, so a file that turns out to be bad leaves the scene's settings untouched.
    RenderSettings settings = scene.GetRenderSettings();
    if (root.contains("renderSettings")) {
      FieldReader reader(root["renderSettings"], "renderSettings", context);
      if (!root["renderSettings"].is_object()) {
        context.AddError("renderSettings", "expected an object");
      }
      ReadRenderSettings(reader, settings);
    }
    if (context.Errors().empty()) {
      // An instance placed under a parent must not change the surrounding scene, so its render
      // settings are checked for errors but not applied.
      if (parent == nullptr) {
        scene.GetRenderSettings() = settings;
      }
      scene.EndDeferredAwake(true);
      result.ok = true;
      result.objectsById = context.Ids();
    } else {
      // Only the top-level objects were collected, so Destroy is called on these alone. It runs
      // before deferral ends, while the new objects have not yet been released into the scene.
      for (const ObjectHandle& handle : result.roots) {
        if (GameObject* object = handle.Get()) {
          scene.Destroy(*object);
        }
      }
      scene.EndDeferredAwake(false);
      result.roots.clear();
    }
  }
  result.errors = context.Errors();
  if (!result.ok) {
    // ok stays false only if at least one error was recorded, so the subtraction cannot wrap and
    // front() exists. Three errors log the first one followed by "(and 2 more)".
    const std::size_t more = result.errors.size() - 1;
    log::Error("Scene file refused: {}{}", result.errors.front().ToString(),
               more > 0 ? fmt::format(" (and {} more)", more) : std::string());
  }
  return result;
}

}  // namespace sniper::engine
