/*
 * Ties the component names used in scene files to functions that create, fill and write back a
 * component, and supplies those functions for the engine's own types. A registry is a plain list
 * of entries, searched by name when loading and by C++ type when saving. For the engine's types, a
 * read function pulls fields through a FieldReader, which reports mistakes and hands back
 * fallbacks, and the matching write function stores the same keys through a FieldWriter. The two
 * must therefore change together, or a saved scene will not load as it was. Materials have their
 * own pair of functions, since renderers and projectors both embed them.
 */
#include "engine/scenefile/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/Texture.h"

namespace sniper::engine {

// Only the name is checked for duplicates. One C++ type can be added under two names, and FindFor
// then returns the entry added first, which decides the name found for that type.
bool ComponentRegistry::Add(Entry entry) {
  if (Find(entry.name) != nullptr) {
    log::Error("ComponentRegistry: the component type '{}' is already registered", entry.name);
    return false;
  }
  m_Entries.push_back(std::move(entry));
  return true;
}

// The pointer refers into m_Entries, so a later Add may move the entries and leave it dangling.
// Look the entry up again instead of keeping it across registrations.
const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  for (const Entry& entry : m_Entries) {
    if (entry.name == name) {
      return &entry;
    }
  }
  return nullptr;
}

// Compares the exact type given by typeid. A class derived from a registered one does not match
// its base's entry and gets null unless it is registered itself.
const ComponentRegistry::Entry* ComponentRegistry::FindFor(const Component& component) const {
  const std::type_index type(typeid(component));
  for (const Entry& entry : m_Entries) {
    if (entry.type == type) {
      return &entry;
    }
  }
  return nullptr;
}

std::vector<std::string> ComponentRegistry::GetNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : m_Entries) {
    names.push_back(entry.name);
  }
  return names;
}

// The registry is built on the first call and shared by later callers, who may add to it. Engine
// types go in before anyone gets the reference, so a higher layer that tries to register a name
// such as "Camera" is refused.
ComponentRegistry& ComponentRegistry::Default() {
  static ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterEngineTypes(r);
    return r;
  }();
  return registry;
}

namespace {

// Missing fields are set to these defaults and not skipped, so reading overwrites the centre and
// trigger flag the collider had before.
void ReadColliderBase(Collider& c, FieldReader& f) {
  c.SetCenter(f.GetVec3("center", glm::vec3(0.0f)));
  c.SetTrigger(f.GetBool("isTrigger", false));
}

void WriteColliderBase(const Collider& c, FieldWriter& f) {
  f.SetVec3("center", c.GetCenter());
  f.SetBool("isTrigger", c.IsTrigger());
}


}  // namespace

std::shared_ptr<Material> ReadOptionalMaterial(FieldReader& fields, std::string_view name) {
  const nlohmann::json* raw = fields.GetRaw(name);
  // GetChild turns a missing field into an empty object, from which ReadMaterial would build a
  // default material, and it reports a JSON null as an error. Both cases have to be caught here to
  // give a null result.
  if (raw == nullptr || raw->is_null()) {
    return nullptr;
  }
  FieldReader material = fields.GetChild(name);
  return ReadMaterial(material);
}

// Does not return null: an empty object yields a "Standard" material with render queue 2000.
// Mistakes inside it are recorded in the load context while the rest of the material is still
// read.
std::shared_ptr<Material> ReadMaterial(FieldReader& f) {
  auto material = std::make_shared<Material>(f.GetString("shader", "Standard"), f.GetString("name", ""));
  material->SetRenderQueue(f.GetInt("renderQueue", 2000));
  // Walks the keys of the raw JSON object, because the property names are not known in advance,
  // but reads each value through a child reader. That gives type checks and a full path in errors:
  // a bad "glow" under "floats" is reported at "floats.glow" below the material's own path.
  auto readMap = [&](const char* key, auto apply) {
    const nlohmann::json* map = f.GetRaw(key);
    if (map == nullptr) {
      return;
    }
    if (!map->is_object()) {
      f.AddError(key, "expected an object of named values");
      return;
    }
    FieldReader values = f.GetChild(key);
    for (auto it = map->begin(); it != map->end(); ++it) {
      apply(values, it.key());
    }
  };
  readMap("floats", [&](FieldReader& v, const std::string& name) { material->SetFloat(name, v.GetFloat(name)); });
  readMap("ints", [&](FieldReader& v, const std::string& name) { material->SetInt(name, v.GetInt(name)); });
  readMap("colors", [&](FieldReader& v, const std::string& name) { material->SetColor(name, v.GetColor(name)); });
  // A texture is stored by name alone. Each entry creates its own Texture object, so two materials
  // naming the same texture do not share one after loading.
  readMap("textures", [&](FieldReader& v, const std::string& name) {
    material->SetTexture(name, std::make_shared<Texture>(v.GetString(name), 1, 1));
  });
  return material;
}

// Empty property maps are left out, which ReadMaterial takes as having no properties. The
// emptiness test has to come before GetChild, because that call creates the object in the output
// at once.
nlohmann::json WriteMaterial(const Material& m) {
  nlohmann::json out = {{"name", m.GetName()}, {"shader", m.GetShaderName()}, {"renderQueue", m.GetRenderQueue()}};
  FieldWriter w(out);
  if (!m.GetFloats().empty()) {
    FieldWriter floats = w.GetChild("floats");
    for (const auto& [name, value] : m.GetFloats()) {
      floats.SetFloat(name, value);
    }
  }
  if (!m.GetInts().empty()) {
    FieldWriter ints = w.GetChild("ints");
    for (const auto& [name, value] : m.GetInts()) {
      ints.SetInt(name, value);
    }
  }
  if (!m.GetColors().empty()) {
    FieldWriter colors = w.GetChild("colors");
    for (const auto& [name, value] : m.GetColors()) {
      colors.SetColor(name, value);
    }
  }
  if (!m.GetTextures().empty()) {
    FieldWriter textures = w.GetChild("textures");
    for (const auto& [name, value] : m.GetTextures()) {
      textures.SetString(name, value != nullptr ? value->GetName() : "");
    }
  }
  return out;
}

// Can fill a registry of the caller's own as well as Default(). Running it again on the same
// registry changes nothing and logs one error for each type.
void ComponentRegistry::RegisterEngineTypes(ComponentRegistry& r) {
  r.Register<BoxCollider>(
      "BoxCollider",
      [](BoxCollider& c, FieldReader& f) {
        ReadColliderBase(c, f);
        c.SetSize(f.GetVec3("size", glm::vec3(1.0f)));
      },
      [](const BoxCollider& c, FieldWriter& f) {
        WriteColliderBase(c, f);
        f.SetVec3("size", c.GetSize());
      });
  r.Register<SphereCollider>(
      "SphereCollider",
      [](SphereCollider& c, FieldReader& f) {
        ReadColliderBase(c, f);
        c.SetRadius(f.GetFloat("radius", 0.5f));
      },
      [](const SphereCollider& c, FieldWriter& f) {
        WriteColliderBase(c, f);
        f.SetFloat("radius", c.GetRadius());
      });
  r.Register<CapsuleCollider>(
      "CapsuleCollider",
      [](CapsuleCollider& c, FieldReader& f) {
        ReadColliderBase(c, f);
        c.SetRadius(f.GetFloat("radius", 0.5f));
        c.SetHeight(f.GetFloat("height", 2.0f));
        // Without the field the capsule stands along Y, which is axis 1.
        const int direction = f.GetInt("direction", 1);
        if (direction < 0 || direction > 2) {
          f.AddError("direction", "expected 0 (X), 1 (Y) or 2 (Z)");
        }
        c.SetDirection(direction);
      },
      [](const CapsuleCollider& c, FieldWriter& f) {
        WriteColliderBase(c, f);
        f.SetFloat("radius", c.GetRadius());
        f.SetFloat("height", c.GetHeight());
        f.SetInt("direction", c.GetDirection());
      });
  r.Register<MeshCollider>(
      "MeshCollider",
      [](MeshCollider& c, FieldReader& f) {
        ReadColliderBase(c, f);
        c.SetConvex(f.GetBool("convex", false));
        std::shared_ptr<Mesh> mesh = f.GetMesh("mesh");
        // The renderer's mesh is borrowed only when the field is absent. An explicit null gives a
        // collider without a mesh and no error, and a faulty description has already been reported
        // by GetMesh, so neither should reach the second message.
        if (mesh == nullptr && !f.Has("mesh")) {
          if (const MeshRenderer* renderer = c.GetGameObject().GetComponent<MeshRenderer>()) {
            mesh = renderer->GetMesh();
          }
          if (mesh == nullptr) {
            f.AddError("mesh", "a MeshCollider needs a mesh description or a MeshRenderer with a mesh listed before it");
          }
        }
        c.SetMesh(mesh);
      },
      [](const MeshCollider& c, FieldWriter& f) {
        WriteColliderBase(c, f);
        f.SetBool("convex", c.IsConvex());
        const MeshRenderer* renderer = c.GetGameObject().GetComponent<MeshRenderer>();
        // Compares pointers, not shapes. A collider that took its mesh from the renderer holds the
        // same pointer, so the field is left out and the next load borrows the mesh again. Equal
        // descriptions within one load context also share a pointer through the mesh cache.
        if (renderer == nullptr || renderer->GetMesh() != c.GetMesh()) {
          f.SetMesh("mesh", c.GetMesh().get());
        }
      });
  r.Register<Rigidbody>(
      "Rigidbody",
      [](Rigidbody& b, FieldReader& f) {
        b.SetMass(f.GetFloat("mass", 1.0f));
        b.SetDrag(f.GetFloat("drag", 0.0f));
        b.SetAngularDrag(f.GetFloat("angularDrag", 0.05f));
        b.SetUseGravity(f.GetBool("useGravity", true));
        b.SetKinematic(f.GetBool("isKinematic", false));
      },
      [](const Rigidbody& b, FieldWriter& f) {
        f.SetFloat("mass", b.GetMass());
        f.SetFloat("drag", b.GetDrag());
        f.SetFloat("angularDrag", b.GetAngularDrag());
        f.SetBool("useGravity", b.GetUseGravity());
        f.SetBool("isKinematic", b.IsKinematic());
      });
  r.Register<Camera>(
      "Camera",
      [](Camera& c, FieldReader& f) {
        c.SetFieldOfView(f.GetFloat("fieldOfView", 60.0f));
        c.SetNearClipPlane(f.GetFloat("near", 0.3f));
        c.SetFarClipPlane(f.GetFloat("far", 1000.0f));
        c.SetDepth(f.GetFloat("depth", 0.0f));
        c.SetOrthographic(f.GetBool("orthographic", false));
        c.SetOrthographicSize(f.GetFloat("orthographicSize", 5.0f));
        c.SetCullingMask(f.GetLayerMask("cullingMask", kAllLayers));
        const std::string clear = f.GetString("clearMode", "Skybox");
        bool known = false;
        // The text is compared with ToString of each listed mode, the function the writer uses, so
        // both directions agree on spelling. A new mode must be added to this list or its saved
        // name is refused. An unknown name leaves the camera's current mode in place.
        for (CameraClearMode mode : {CameraClearMode::Skybox, CameraClearMode::SolidColor, CameraClearMode::DepthOnly,
                                     CameraClearMode::Nothing}) {
          if (clear == ToString(mode)) {
            c.SetClearMode(mode);
            known = true;
          }
        }
        if (!known) {
          f.AddError("clearMode", "expected Skybox, SolidColor, DepthOnly or Nothing");
        }
        // The camera's present colour is the fallback here, so a file without the field keeps it
        // instead of resetting it to a literal.
        c.SetBackgroundColor(f.GetColor("backgroundColor", c.GetBackgroundColor()));
        c.SetLensRadius(f.GetFloat("lensRadius", 0.0f));
        c.SetKeepWidthOfAspect(f.GetFloat("keepWidthOfAspect", 0.0f));
      },
      [](const Camera& c, FieldWriter& f) {
        f.SetFloat("fieldOfView", c.GetFieldOfView());
        f.SetFloat("near", c.GetNearClipPlane());
        f.SetFloat("far", c.GetFarClipPlane());
        f.SetFloat("depth", c.GetDepth());
        f.SetBool("orthographic", c.IsOrthographic());
        f.SetFloat("orthographicSize", c.GetOrthographicSize());
        f.SetLayerMask("cullingMask", c.GetCullingMask());
        f.SetString("clearMode", ToString(c.GetClearMode()));
        f.SetColor("backgroundColor", c.GetBackgroundColor());
        f.SetFloat("lensRadius", c.GetLensRadius());
        f.SetFloat("keepWidthOfAspect", c.GetKeepWidthOfAspect());
      });
  r.Register<MeshRenderer>(
      "MeshRenderer",
      [](MeshRenderer& m, FieldReader& f) {
        m.SetMesh(f.GetMesh("mesh"));
        m.SetSortingOrder(f.GetInt("sortingOrder", 0));
        m.SetCastShadows(f.GetBool("castShadows", true));
        m.SetReceiveShadows(f.GetBool("receiveShadows", true));
        std::vector<std::shared_ptr<Material>> materials;
        // The vector of readers lives until the loop ends. The loop variable is a non-const
        // reference because ReadMaterial needs one.
        for (FieldReader& material : f.GetChildren("materials")) {
          materials.push_back(ReadMaterial(material));
        }
        m.SetSharedMaterials(std::move(materials));
      },
      [](const MeshRenderer& m, FieldWriter& f) {
        f.SetMesh("mesh", m.GetMesh().get());
        f.SetInt("sortingOrder", m.GetSortingOrder());
        f.SetBool("castShadows", m.GetCastShadows());
        f.SetBool("receiveShadows", m.GetReceiveShadows());
        // Starts as an array so that a renderer without materials writes []. A default JSON value
        // would stay null, which GetChildren reports as an error.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& material : m.GetSharedMaterials()) {
          list.push_back(material != nullptr ? WriteMaterial(*material) : nlohmann::json(nullptr));
        }
        f.SetRaw("materials", list);
      });
  r.Register<Projector>(
      "Projector",
      [](Projector& p, FieldReader& f) {
        p.SetOrthographic(f.GetBool("orthographic", false));
        p.SetOrthographicSize(f.GetFloat("orthographicSize", 10.0f));
        p.SetFieldOfView(f.GetFloat("fieldOfView", 60.0f));
        p.SetAspectRatio(f.GetFloat("aspectRatio", 1.0f));
        p.SetNearClipPlane(f.GetFloat("near", 0.1f));
        p.SetFarClipPlane(f.GetFloat("far", 100.0f));
        p.SetIgnoreLayers(f.GetLayerMask("ignoreLayers", 0));
        // Without this test a projector with no material would receive the default one that
        // ReadMaterial builds from an empty object.
        if (f.Has("material")) {
          FieldReader material = f.GetChild("material");
          p.SetMaterial(ReadMaterial(material));
        }
      },
      [](const Projector& p, FieldWriter& f) {
        f.SetBool("orthographic", p.IsOrthographic());
        f.SetFloat("orthographicSize", p.GetOrthographicSize());
        f.SetFloat("fieldOfView", p.GetFieldOfView());
        f.SetFloat("aspectRatio", p.GetAspectRatio());
        f.SetFloat("near", p.GetNearClipPlane());
        f.SetFloat("far", p.GetFarClipPlane());
        f.SetLayerMask("ignoreLayers", p.GetIgnoreLayers());
        // The field is omitted when there is no material, matching the reader, which treats
        // absence as none but reports a null.
        if (p.GetMaterial() != nullptr) {
          f.SetRaw("material", WriteMaterial(*p.GetMaterial()));
        }
      });
  r.Register<Light>(
      "Light",
      [](Light& l, FieldReader& f) {
        const std::string type = f.GetString("type", ToString(LightType::Directional));
        bool known = false;
        // Same scheme as the camera's clear mode: names come from ToString, and a new light type
        // has to be listed here to be readable. An unknown name keeps the light's current type.
        for (LightType t : {LightType::Directional, LightType::Point, LightType::Spot}) {
          if (type == ToString(t)) {
            l.SetType(t);
            known = true;
          }
        }
        if (!known) {
          f.AddError("type", "expected Directional, Point or Spot");
        }
        // Colour and intensity fall back to the light's present values, so their defaults are
        // defined by Light and not repeated here.
        l.SetColor(f.GetColor("color", l.GetColor()));
        l.SetIntensity(f.GetFloat("intensity", l.GetIntensity()));
      },
      [](const Light& l, FieldWriter& f) {
        f.SetString("type", ToString(l.GetType()));
        f.SetColor("color", l.GetColor());
        f.SetFloat("intensity", l.GetIntensity());
      });
}

}  // namespace sniper::engine
