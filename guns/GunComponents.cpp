/*
 * Fills the showroom's components from scene file fields and registers a reader for each type
 * under its name. Each reader copies references, numbers and names into the component's fields,
 * and ReadEnum handles the values that may be written either way. All part types share ReadPart,
 * and the clamped spin builds on the plain spin's reader.
 */
#include "guns/GunComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/FieldReader.h"
#include "guns/DragRotateModel.h"
#include "guns/DragRotateModelClamped.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/ShopGunAnchor.h"
#include "guns/ShopShooterModel.h"

namespace sniper::guns {
namespace {

// A value name or its number.
template <typename TEnum>
TEnum ReadEnum(engine::FieldReader& f, std::string_view name, TEnum fallback, const char* what) {
  // An absent field gives the fallback without an error, so optional fields can simply be left
  // out.
  const nlohmann::json* raw = f.GetRaw(name);
  if (raw == nullptr) {
    return fallback;
  }
  // The number is cast as it stands, with no check that the enum has such a value, so code using
  // the field has to cope with unknown ones.
  if (raw->is_number_integer()) {
    return static_cast<TEnum>(raw->get<int>());
  }
  TEnum value = fallback;
  // The type test comes first because get throws on a value that is not a string. A wrong type or
  // an unknown name is reported on the reader, and reading goes on.
  if (!raw->is_string() || !FromName(raw->get<std::string>(), value)) {
    f.AddError(name, std::string("expected a ") + what + " name or number");
  }
  return value;
}

// Mounts are appended in file order, and that order matters: a ConnectIndex is a position in this
// list, so sorting or skipping entries would chain parts to the wrong mount.
void ReadGunModel(GunModelEntity& model, engine::FieldReader& f) {
  for (engine::FieldReader& m : f.GetChildren("m_Mounts")) {
    data::GunPartMount mount;
    mount.GunPart = ReadEnum(m, "GunPart", core::GunPartKind::Default, "part kind");
    mount.Parent = m.GetObject("Parent");
    mount.isFirePos = m.GetBool("isFirePos", false);
    // A mount without this field is not chained and stays where its own Parent puts it.
    mount.ConnectIndex = m.GetInt("ConnectIndex", data::GunPartMount::kNoConnection);
    model.m_Mounts.push_back(mount);
  }
  model.m_WeaponIK = f.GetObject("m_WeaponIK");
  model.m_FireBullet = f.GetObject("m_FireBullet");
  model.m_CartridgeTemplate = f.GetObject("m_CartridgeTemplate");
  model.m_ShellCaseTemplate = f.GetObject("m_ShellCaseTemplate");
  model.m_ShellCaseParent = f.GetObject("m_ShellCaseParent");
  model.m_BattleAnchor = f.GetObject("m_BattleAnchor");
  model.m_InnerGun = f.GetObject("m_InnerGun");
  model.m_MuzzleFlash = f.GetObject("m_MuzzleFlash");
  model.m_GunAnimator = f.GetObject("m_GunAnimator");
}

// Shared by the base part and the types derived from it. The outline list's field name in the file
// differs from the member's, so renaming the member must not change the string.
void ReadPart(GunPartEntity& part, engine::FieldReader& f) {
  part.m_StarePoint = f.GetObject("m_StarePoint");
  part.m_ConnectPoint = f.GetObject("m_ConnectPoint");
  part.m_MeshRenderers = f.GetObjects("m_MeshRenderers");
  part.m_OutlineObjects = f.GetObjects("m_Outlines");
  part.m_BattleMaterial = engine::ReadOptionalMaterial(f, "m_BattleMaterial");
  part.m_RefitMaterial = engine::ReadOptionalMaterial(f, "m_RefitMaterial");
}

// Gun slots and hero slots have the same layout, so both lists of the rig are read here. A slot
// without a screen gets None.
ShowcaseSlot ReadSlot(engine::FieldReader& f) {
  ShowcaseSlot slot;
  slot.Name = f.GetString("Name");
  slot.UIForm = ReadEnum(f, "UIForm", core::UIFormId::None, "screen");
  slot.GunParent = f.GetObject("GunParent");
  slot.CurCamera = f.GetObject("CurCamera");
  slot.CameraPos = f.GetObject("CameraPos");
  slot.NeedShowBgCanvas = f.GetObject("NeedShowBgCanvas");
  slot.Tex_Bg = f.GetString("Tex_Bg");
  slot.obj_BgMesh = f.GetObject("obj_BgMesh");
  slot.isNeedDirLight = f.GetBool("isNeedDirLight", false);
  return slot;
}

void ReadRig(GunShowcaseCameraEntity& rig, engine::FieldReader& f) {
  rig.m_SpareGunParent = f.GetObject("m_SpareGunParent");
  rig.m_GunRoot = f.GetObject("m_GunRoot");
  rig.m_HeroRoot = f.GetObject("m_HeroRoot");
  rig.m_FollowPivot = f.GetObject("m_FollowPivot");
  rig.m_BackgroundMeshes = f.GetObjects("m_BackgroundMeshes");
  rig.m_BackgroundImage = f.GetObject("m_BackgroundImage");
  rig.m_GunAnimator = f.GetObject("m_GunAnimator");
  rig.m_BackgroundCanvas = f.GetObject("m_BackgroundCanvas");
  rig.m_LightObject = f.GetObject("m_LightObject");
  rig.m_LightPivot = f.GetObject("m_LightPivot");
  rig.m_GunCameras = f.GetObjects("m_GunCameras");
  rig.m_FormParents = f.GetObjects("m_FormParents");
  rig.m_ShowcaseLighting = f.GetObject("m_ShowcaseLighting");
  // Slots are appended in file order after whatever the list already holds.
  for (engine::FieldReader& slot : f.GetChildren("m_GunSlots")) {
    rig.m_GunSlots.push_back(ReadSlot(slot));
  }
  for (engine::FieldReader& slot : f.GetChildren("m_HeroSlots")) {
    rig.m_HeroSlots.push_back(ReadSlot(slot));
  }
}

void ReadShooter(ShopShooterModel& shooter, engine::FieldReader& f) {
  shooter.m_GunParent = f.GetObject("m_GunParent");
  shooter.m_Animator = f.GetObject("m_Animator");
  shooter.m_IkDriver = f.GetObject("m_IkDriver");
  shooter.m_SkinnedRenderers = f.GetObjects("m_SkinnedRenderers");
}

void ReadAnchor(ShopGunAnchor& anchor, engine::FieldReader& f) {
  anchor.m_EntityRoot = f.GetObject("m_EntityRoot");
  anchor.m_Gun = f.GetObject("m_Gun");
  anchor.m_WeaponIK = f.GetObject("m_WeaponIK");
}

// The member's current value is the fallback, so the default tempo is written once, in the class.
void ReadSpin(DragRotateModel& spin, engine::FieldReader& f) { spin.SpinTempo = f.GetFloat("SpinTempo", spin.SpinTempo); }

// The base field is read through the base reader, so a field added to ReadSpin reaches the clamped
// type too.
void ReadClampedSpin(DragRotateModelClamped& spin, engine::FieldReader& f) {
  ReadSpin(spin, f);
  spin.angleRange = f.GetFloat("angleRange", spin.angleRange);
  spin.m_RotateDir = ReadEnum(f, "m_RotateDir", spin.m_RotateDir, "spin axis (X, Y, Z)");
}

// The lookup before registering lets RegisterGunComponents run again on the same registry, and
// lets another reader registered earlier under the name win.
template <typename T>
void RegisterOnce(engine::ComponentRegistry& registry, const char* name, void (*read)(T&, engine::FieldReader&)) {
  if (registry.Find(name) == nullptr) {
    registry.Register<T>(name, read);
  }
}

// ReadPart takes the base type, and a pointer to it does not convert to a reader of a derived
// type. The lambda bridges that, so T must be GunPartEntity or derive from it.
template <typename T>
void RegisterPart(engine::ComponentRegistry& registry, const char* name) {
  if (registry.Find(name) == nullptr) {
    registry.Register<T>(name, [](T& part, engine::FieldReader& f) { ReadPart(part, f); });
  }
}

}  // namespace

// The strings are what scene files refer to, so renaming a class must leave its string alone. A
// new part kind with its own class needs a line here before a scene can name it.
void RegisterGunComponents(engine::ComponentRegistry& registry) {
  RegisterOnce<GunModelEntity>(registry, "GunModelEntity", &ReadGunModel);
  RegisterPart<GunPartEntity>(registry, "GunPartEntity");
  RegisterPart<GunDefaultPartEntity>(registry, "GunDefaultPartEntity");
  RegisterPart<GunFramePartEntity>(registry, "GunFramePartEntity");
  RegisterPart<GunStockPartEntity>(registry, "GunStockPartEntity");
  RegisterPart<GunBarrelPartEntity>(registry, "GunBarrelPartEntity");
  RegisterPart<GunMagazinePartEntity>(registry, "GunMagazinePartEntity");
  RegisterPart<GunSightPartEntity>(registry, "GunSightPartEntity");
  RegisterPart<GunAttachmentsPartEntity>(registry, "GunAttachmentsPartEntity");
  RegisterPart<GunBoltPartEntity>(registry, "GunBoltPartEntity");
  RegisterOnce<GunShowcaseCameraEntity>(registry, "GunShowcaseCameraEntity", &ReadRig);
  RegisterOnce<ShopShooterModel>(registry, "ShopShooterModel", &ReadShooter);
  RegisterOnce<ShopGunAnchor>(registry, "ShopGunAnchor", &ReadAnchor);
  RegisterOnce<DragRotateModel>(registry, "DragRotateModel", &ReadSpin);
  RegisterOnce<DragRotateModelClamped>(registry, "DragRotateModelClamped", &ReadClampedSpin);
}

}  // namespace sniper::guns
