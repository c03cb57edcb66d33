/*
 * Converts between the JSON of scene files and typed values. A reader holds a JSON object, its
 * path and a shared load context. A wrong value is recorded in the context under its full path and
 * a fallback or empty result is returned, so loading goes on and one pass can report many
 * mistakes. Mesh descriptions go through the context, which builds each distinct one once and
 * remembers it. Writers store values in the form the readers expect. Readers and writers keep
 * pointers to the JSON, the context and the id map, so those must outlive them.
 */
#include "engine/scenefile/FieldReader.h"

#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/render/MeshPrimitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scenefile/SceneLoadContext.h"

namespace sniper::engine {

namespace {

// Static, because readers keep a pointer to it when a field is missing or has the wrong type.
// Lookups in it find nothing, so such a reader returns its fallbacks.
const nlohmann::json& EmptyObject() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

// Join("camera", "near") gives "camera.near". With an empty path the name stands alone, without a
// leading dot.
std::string Join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// The shortest decimal that reads back as the same float, so files show 0.1 and not 0.10000000149.
double Pretty(float value) {
  char buffer[64];
  // Without a precision argument, to_chars writes the shortest text that restores the float. It
  // adds no terminator, which strtod needs; such text is far shorter than 64 characters, so there
  // is room for one at end. Widening 0.1f directly would keep its binary error, while parsing
  // "0.1" gives the double nearest to 0.1.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  if (ec != std::errc()) {
    return value;
  }
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

// Accepts an object with the single key "ref" and a string value. Any extra key makes it fail. The
// contains test must precede the lookup, since operator[] on a const object requires the key to
// exist.
bool IsRef(const nlohmann::json& node) {
  return node.is_object() && node.size() == 1 && node.contains("ref") && node["ref"].is_string();
}

}  // namespace

// Checks all elements before writing any, so on failure out keeps what the caller put there: [1,
// "a", 3] leaves the fallback whole and not half overwritten. out must have room for size floats.
bool ReadVec(const nlohmann::json& node, const std::string& path, SceneLoadContext& context, int size, float* out) {
  if (!node.is_array() || static_cast<int>(node.size()) != size) {
    context.AddError(path, "expected an array of " + std::to_string(size) + " numbers");
    return false;
  }
  for (int i = 0; i < size; ++i) {
    if (!node[static_cast<size_t>(i)].is_number()) {
      context.AddError(path, "expected an array of " + std::to_string(size) + " numbers");
      return false;
    }
  }
  for (int i = 0; i < size; ++i) {
    out[i] = node[static_cast<size_t>(i)].get<float>();
  }
  return true;
}

// Builds the mesh for a description, or returns the one already built from an equal description. A
// null result means that at least one error has been added.
std::shared_ptr<Mesh> SceneLoadContext::MeshFromSpec(const nlohmann::json& description, const std::string& path) {
  if (!description.is_object() || !description.contains("primitive") || !description["primitive"].is_string()) {
    AddError(path, "expected a mesh description {\"primitive\": \"box\" | \"plane\" | \"cylinder\" | \"capsule\" | \"sphere\" | \"terrain\", ...}");
    return nullptr;
  }
  // The library keeps object keys sorted, so the order of fields in the file does not matter. The
  // text itself is compared, though: {"primitive": "box"} and the same box with its default size
  // spelled out get separate meshes.
  const std::string key = description.dump();
  if (auto it = m_Meshes.find(key); it != m_Meshes.end()) {
    return it->second;
  }
  const std::string primitive = description["primitive"].get<std::string>();
  // The helpers below return fallbacks and not a status, so growth of the error list is what shows
  // that something in this description was wrong.
  const size_t errorsBefore = m_Errors.size();
  auto number = [&](const char* name, float fallback) {
    if (!description.contains(name)) {
      return fallback;
    }
    if (!description[name].is_number()) {
      AddError(path + "." + name, "expected a number");
      return fallback;
    }
    return description[name].get<float>();
  };
  // Stricter than number: 16.0 is a floating-point value in JSON and is refused, while 16 is
  // accepted.
  auto integer = [&](const char* name, int fallback) {
    if (!description.contains(name)) {
      return fallback;
    }
    if (!description[name].is_number_integer()) {
      AddError(path + "." + name, "expected a whole number");
      return fallback;
    }
    return description[name].get<int>();
  };
  // Serves two- and three-number fields. With size 2 only v[0] and v[1] are read and z stays at
  // the fallback: [4, 6] with a fallback of (10, 10, 0) gives (4, 6, 0).
  auto vec = [&](const char* name, int size, glm::vec3 fallback) {
    float v[3] = {fallback.x, fallback.y, fallback.z};
    if (description.contains(name)) {
      ReadVec(description[name], path + "." + name, *this, size, v);
    }
    return glm::vec3(v[0], v[1], v[2]);
  };
  std::shared_ptr<Mesh> mesh;
  if (primitive == "box") {
    mesh = MeshPrimitives::Box(vec("size", 3, glm::vec3(1.0f)));
  } else if (primitive == "plane") {
    const glm::vec3 size = vec("size", 2, glm::vec3(10.0f, 10.0f, 0.0f));
    // These counts pass through floats, so a fraction is cut towards zero: [2.9, 3] gives 2 and 3.
    const glm::vec3 segments = vec("segments", 2, glm::vec3(1.0f, 1.0f, 0.0f));
    mesh = MeshPrimitives::Plane(size.x, size.y, static_cast<int>(segments.x), static_cast<int>(segments.y));
  } else if (primitive == "cylinder") {
    mesh = MeshPrimitives::Cylinder(number("radius", 0.5f), number("height", 2.0f), integer("segments", 16));
  } else if (primitive == "capsule") {
    mesh = MeshPrimitives::Capsule(number("radius", 0.5f), number("height", 2.0f), integer("segments", 16),
                                   integer("rings", 8));
  } else if (primitive == "sphere") {
    mesh = MeshPrimitives::Sphere(number("radius", 0.5f), integer("segments", 16), integer("rings", 12));
  } else if (primitive == "terrain") {
    const glm::vec3 size = vec("size", 2, glm::vec3(10.0f, 10.0f, 0.0f));
    const glm::vec3 resolution = vec("resolution", 2, glm::vec3(1.0f, 1.0f, 0.0f));
    std::vector<float> heights;
    if (description.contains("heights")) {
      if (!description["heights"].is_array()) {
        AddError(path + ".heights", "expected an array of numbers");
      } else {
        for (size_t i = 0; i < description["heights"].size(); ++i) {
          if (!description["heights"][i].is_number()) {
            // Stops at the first bad height, so a long list of wrong values yields one error. The
            // mesh will be dropped anyway, which makes the rest pointless to read.
            AddError(path + ".heights[" + std::to_string(i) + "]", "expected a number");
            break;
          }
          heights.push_back(description["heights"][i].get<float>());
        }
      }
    }
    mesh = MeshPrimitives::TerrainPatch(size.x, size.y, static_cast<int>(resolution.x), static_cast<int>(resolution.y),
                                        heights);
  } else {
    AddError(path + ".primitive", "unknown primitive '" + primitive + "'");
    return nullptr;
  }
  // The primitive may have been built from fallbacks after an error, so it is thrown away here.
  // Failures are not cached either: another use of the same bad description is reported again,
  // under its own path.
  if (m_Errors.size() != errorsBefore) {
    return nullptr;
  }
  // The source text is what FieldWriter::SetMesh parses to write the mesh back. A mesh without it
  // cannot be saved.
  mesh->SetSource(key);
  m_Meshes.emplace(key, mesh);
  return mesh;
}

// A node that is not an object is treated as empty without an error, so a caller that wants one
// reported has to check first, as GetChild and GetChildren do.
FieldReader::FieldReader(const nlohmann::json& fields, std::string path, SceneLoadContext& context)
    : m_Fields(fields.is_object() ? &fields : &EmptyObject()), m_Path(std::move(path)), m_Context(&context) {}

// True for a field holding JSON null as well, which lets a caller tell an explicit null from an
// absent field.
bool FieldReader::Has(std::string_view name) const { return m_Fields->contains(name); }

// Returns a null pointer only when the field is absent. A JSON null comes back as a pointer to a
// null node. The type is not checked, and the pointer refers into the document being read.
const nlohmann::json* FieldReader::GetRaw(std::string_view name) const {
  auto it = m_Fields->find(name);
  return it == m_Fields->end() ? nullptr : &*it;
}

void FieldReader::AddError(std::string_view name, std::string_view message) {
  m_Context->AddError(Join(m_Path, name), std::string(message));
}

// Whole numbers are accepted too. A JSON null counts as a wrong type and not as missing, so it is
// reported; the same holds for GetInt, GetBool and GetString.
float FieldReader::GetFloat(std::string_view name, float fallback) {
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return fallback;
  }
  if (!v->is_number()) {
    AddError(name, "expected a number");
    return fallback;
  }
  return v->get<float>();
}

// A value written as 2.0 is refused, since the library stores it as floating point.
int FieldReader::GetInt(std::string_view name, int fallback) {
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return fallback;
  }
  if (!v->is_number_integer()) {
    AddError(name, "expected a whole number");
    return fallback;
  }
  return v->get<int>();
}

bool FieldReader::GetBool(std::string_view name, bool fallback) {
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return fallback;
  }
  if (!v->is_boolean()) {
    AddError(name, "expected true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string FieldReader::GetString(std::string_view name, std::string_view fallback) {
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return std::string(fallback);
  }
  if (!v->is_string()) {
    AddError(name, "expected a string");
    return std::string(fallback);
  }
  return v->get<std::string>();
}

glm::vec2 FieldReader::GetVec2(std::string_view name, const glm::vec2& fallback) {
  const nlohmann::json* v = GetRaw(name);
  // The fallback is loaded first because ReadVec leaves the array alone when it fails, so absent
  // and malformed fields both end up with it.
  float out[2] = {fallback.x, fallback.y};
  if (v != nullptr) {
    ReadVec(*v, Join(m_Path, name), *m_Context, 2, out);
  }
  return {out[0], out[1]};
}

glm::vec3 FieldReader::GetVec3(std::string_view name, const glm::vec3& fallback) {
  const nlohmann::json* v = GetRaw(name);
  float out[3] = {fallback.x, fallback.y, fallback.z};
  if (v != nullptr) {
    ReadVec(*v, Join(m_Path, name), *m_Context, 3, out);
  }
  return {out[0], out[1], out[2]};
}

glm::vec4 FieldReader::GetColor(std::string_view name, const glm::vec4& fallback) {
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return fallback;
  }
  float out[4] = {fallback.r, fallback.g, fallback.b, 1.0f};
  // Three numbers mean an opaque colour, with alpha from the 1 set above: [1, 0, 0] gives (1, 0,
  // 0, 1). Anything else is measured against four numbers, so that is the length an error asks
  // for.
  if (v->is_array() && v->size() == 3) {
    ReadVec(*v, Join(m_Path, name), *m_Context, 3, out);
  } else {
    ReadVec(*v, Join(m_Path, name), *m_Context, 4, out);
  }
  return {out[0], out[1], out[2], out[3]};
}

// One bad element discards the whole list, so a caller does not get a shortened list with shifted
// indexes. An absent field also gives an empty list, but without an error.
std::vector<float> FieldReader::GetFloats(std::string_view name) {
  std::vector<float> values;
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return values;
  }
  if (!v->is_array()) {
    AddError(name, "expected an array of numbers");
    return values;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    if (!(*v)[i].is_number()) {
      AddError(std::string(name) + "[" + std::to_string(i) + "]", "expected a number");
      return {};
    }
    values.push_back((*v)[i].get<float>());
  }
  return values;
}

std::vector<std::string> FieldReader::GetStrings(std::string_view name) {
  std::vector<std::string> values;
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return values;
  }
  if (!v->is_array()) {
    AddError(name, "expected an array of strings");
    return values;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    if (!(*v)[i].is_string()) {
      AddError(std::string(name) + "[" + std::to_string(i) + "]", "expected a string");
      return {};
    }
    values.push_back((*v)[i].get<std::string>());
  }
  return values;
}

// Looks the id up in the context, so objects must be entered there before fields that refer to
// them are read. An id that is not found gives an empty handle, and no error is added here.
ObjectHandle FieldReader::GetObject(std::string_view name) {
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr || v->is_null()) {
    return {};
  }
  if (!IsRef(*v)) {
    AddError(name, "expected a reference {\"ref\": \"<object id>\"} or null");
    return {};
  }
  auto it = m_Context->Ids().find((*v)["ref"].get<std::string>());
  return it == m_Context->Ids().end() ? ObjectHandle() : it->second;
}

std::vector<ObjectHandle> FieldReader::GetObjects(std::string_view name) {
  std::vector<ObjectHandle> result;
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return result;
  }
  if (!v->is_array()) {
    AddError(name, "expected an array of references");
    return result;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    const nlohmann::json& item = (*v)[i];
    // Null entries and ids that are not found keep their place as empty handles, so indexes match
    // the file. A malformed entry instead empties the whole result.
    if (item.is_null()) {
      result.emplace_back();
      continue;
    }
    if (!IsRef(item)) {
      AddError(std::string(name) + "[" + std::to_string(i) + "]", "expected a reference {\"ref\": \"<object id>\"}");
      return {};
    }
    auto it = m_Context->Ids().find(item["ref"].get<std::string>());
    result.push_back(it == m_Context->Ids().end() ? ObjectHandle() : it->second);
  }
  return result;
}

LayerMask FieldReader::GetLayerMask(std::string_view name, LayerMask fallback) {
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return fallback;
  }
  // Any other string falls through to GetStrings, which reports that an array was expected.
  if (v->is_string() && v->get<std::string>() == "everything") {
    return kAllLayers;
  }
  const std::vector<std::string> names = GetStrings(name);
  LayerMask mask = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    const int layer = Layers::NameToLayer(names[i]);
    // An unknown name is reported and skipped while the other names still count, so the mask holds
    // the layers that were recognised.
    if (layer < 0) {
      AddError(std::string(name) + "[" + std::to_string(i) + "]", "unknown layer '" + names[i] + "'");
      continue;
    }
    mask |= LayerBit(layer);
  }
  return mask;
}

// Null comes back without an error when the field is absent or null, and with one when the
// description is faulty. Use Has to tell an absent field apart.
std::shared_ptr<Mesh> FieldReader::GetMesh(std::string_view name) {
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr || v->is_null()) {
    return nullptr;
  }
  return m_Context->MeshFromSpec(*v, Join(m_Path, name));
}

// A missing child is no error: the reader returned has no fields but keeps the joined path, so
// errors added through it still name the right place.
FieldReader FieldReader::GetChild(std::string_view name) {
  const nlohmann::json* v = GetRaw(name);
  if (v != nullptr && !v->is_object()) {
    AddError(name, "expected an object");
    v = nullptr;
  }
  return FieldReader(v != nullptr ? *v : EmptyObject(), Join(m_Path, name), *m_Context);
}

std::vector<FieldReader> FieldReader::GetChildren(std::string_view name) {
  std::vector<FieldReader> children;
  const nlohmann::json* v = GetRaw(name);
  if (v == nullptr) {
    return children;
  }
  if (!v->is_array()) {
    AddError(name, "expected an array of objects");
    return children;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    const std::string path = Join(m_Path, name) + "[" + std::to_string(i) + "]";
    // Wrong entries are reported and left out, so the result can be shorter than the array. The
    // path uses the index in the file: with a number in the middle of three entries, the two
    // readers are [0] and [2].
    if (!(*v)[i].is_object()) {
      m_Context->AddError(path, "expected an object");
      continue;
    }
    children.emplace_back((*v)[i], path, *m_Context);
  }
  return children;
}

// Fields already in an object are kept and setters replace them by name; any other kind of node is
// replaced by an empty object.
FieldWriter::FieldWriter(nlohmann::json& fields, const IdMap* ids) : m_Fields(&fields), m_Ids(ids) {
  if (!m_Fields->is_object()) {
    *m_Fields = nlohmann::json::object();
  }
}

// Stored as the double from Pretty, because the library would otherwise widen the float and print
// its extra digits.
void FieldWriter::SetFloat(std::string_view name, float value) { (*m_Fields)[std::string(name)] = Pretty(value); }
void FieldWriter::SetInt(std::string_view name, int value) { (*m_Fields)[std::string(name)] = value; }
void FieldWriter::SetBool(std::string_view name, bool value) { (*m_Fields)[std::string(name)] = value; }
void FieldWriter::SetString(std::string_view name, std::string_view value) { (*m_Fields)[std::string(name)] = value; }
// The library turns a brace list into an array unless each element is itself a pair beginning with
// a string, so these numbers become [x, y].
void FieldWriter::SetVec2(std::string_view name, const glm::vec2& v) { (*m_Fields)[std::string(name)] = {Pretty(v.x), Pretty(v.y)}; }
void FieldWriter::SetVec3(std::string_view name, const glm::vec3& v) {
  (*m_Fields)[std::string(name)] = {Pretty(v.x), Pretty(v.y), Pretty(v.z)};
}
void FieldWriter::SetColor(std::string_view name, const glm::vec4& v) {
  (*m_Fields)[std::string(name)] = {Pretty(v.r), Pretty(v.g), Pretty(v.b), Pretty(v.a)};
}
void FieldWriter::SetFloats(std::string_view name, const std::vector<float>& values) {
  // Made an array at once so that no values are written as [] and not null, which GetFloats would
  // refuse.
  nlohmann::json list = nlohmann::json::array();
  for (float v : values) {
    list.push_back(Pretty(v));
  }
  (*m_Fields)[std::string(name)] = list;
}
void FieldWriter::SetStrings(std::string_view name, const std::vector<std::string>& values) {
  (*m_Fields)[std::string(name)] = values;
}

namespace {
// Picks the id in order: the caller's map, the object's file id, then one made from the instance
// id, so instance 42 without the others becomes {"ref": "obj42"}. A handle with no object gives
// JSON null, which GetObject and GetObjects accept.
nlohmann::json RefOf(ObjectHandle object, const FieldWriter::IdMap* ids) {
  const GameObject* o = object.Get();
  if (o == nullptr) {
    return nullptr;
  }
  if (ids != nullptr) {
    auto it = ids->find(o);
    if (it != ids->end()) {
      return {{"ref", it->second}};
    }
  }
  return {{"ref", o->GetFileId().empty() ? "obj" + std::to_string(o->GetInstanceId()) : o->GetFileId()}};
}
}  // namespace

void FieldWriter::SetObject(std::string_view name, ObjectHandle object) { (*m_Fields)[std::string(name)] = RefOf(object, m_Ids); }

void FieldWriter::SetObjects(std::string_view name, const std::vector<ObjectHandle>& objects) {
  nlohmann::json list = nlohmann::json::array();
  for (const ObjectHandle& o : objects) {
    list.push_back(RefOf(o, m_Ids));
  }
  (*m_Fields)[std::string(name)] = list;
}

void FieldWriter::SetLayerMask(std::string_view name, LayerMask mask) {
  // Handled before names are collected, since layers without a name would drop out of a list and
  // the full mask would not survive a reload.
  if (mask == kAllLayers) {
    (*m_Fields)[std::string(name)] = "everything";
    return;
  }
  std::vector<std::string> names;
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    // The file identifies layers by name only, so a set bit whose layer has no name is not
    // written. A mask of 0 gives an empty array, which reads back as 0.
    if ((mask & LayerBit(layer)) != 0 && !Layers::LayerToName(layer).empty()) {
      names.push_back(Layers::LayerToName(layer));
    }
  }
  (*m_Fields)[std::string(name)] = names;
}

void FieldWriter::SetMesh(std::string_view name, const Mesh* mesh) {
  // Nothing is written for a mesh that was not built from a description, because there is no text
  // from which a reader could rebuild it.
  if (mesh == nullptr || mesh->GetSource().empty()) {
    return;
  }
  (*m_Fields)[std::string(name)] = nlohmann::json::parse(mesh->GetSource(), nullptr, false);
}

void FieldWriter::SetRaw(std::string_view name, const nlohmann::json& value) { (*m_Fields)[std::string(name)] = value; }

// The child appears in the output at once, even if nothing is then written to it, and a second
// call with the same name continues the same object. The id map is passed on so that references
// inside the child get the same ids.
FieldWriter FieldWriter::GetChild(std::string_view name) {
  nlohmann::json& child = (*m_Fields)[std::string(name)];
  if (!child.is_object()) {
    child = nlohmann::json::object();
  }
  return FieldWriter(child, m_Ids);
}

}  // namespace sniper::engine
