#pragma once

namespace sniper::engine {
class ComponentRegistry;
}

namespace sniper::guns {

// The showroom's component types as scene files name them: GunModelEntity, the part entities of
// every kind (GunFramePartEntity, GunStockPartEntity, ...), GunShowcaseCameraEntity,
// ShopShooterModel, ShopGunAnchor, DragRotateModel and DragRotateModelClamped. A name registered
// already is left as it is.
//
// Fields: references are {"ref": id}; a part kind or a screen is its value name or number.
//   GunModelEntity: m_Mounts [{GunPart, Parent, isFirePos, ConnectIndex}], m_WeaponIK,
//     m_FireBullet, m_CartridgeTemplate, m_ShellCaseTemplate, m_ShellCaseParent, m_BattleAnchor,
//     m_InnerGun, m_MuzzleFlash, m_GunAnimator
//   Gun*PartEntity: m_StarePoint, m_ConnectPoint, m_MeshRenderers [refs], m_Outlines [refs],
//     m_BattleMaterial, m_RefitMaterial (materials)
//   GunShowcaseCameraEntity: m_SpareGunParent, m_GunRoot, m_HeroRoot, m_FollowPivot,
//     m_BackgroundMeshes [refs], m_BackgroundImage, m_GunAnimator, m_BackgroundCanvas,
//     m_LightObject, m_LightPivot, m_GunCameras [refs], m_FormParents [refs], m_ShowcaseLighting,
//     m_GunSlots and m_HeroSlots [{Name, UIForm, GunParent, CurCamera, CameraPos,
//     NeedShowBgCanvas, Tex_Bg, obj_BgMesh, isNeedDirLight}]
//   ShopShooterModel: m_GunParent, m_Animator, m_IkDriver, m_SkinnedRenderers [refs]
//   ShopGunAnchor: m_EntityRoot, m_Gun, m_WeaponIK
//   DragRotateModel: SpinTempo; DragRotateModelClamped also angleRange and m_RotateDir (X, Y, Z)
void RegisterGunComponents(engine::ComponentRegistry& registry);

}  // namespace sniper::guns
