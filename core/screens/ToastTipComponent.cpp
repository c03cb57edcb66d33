/*
 * Loads the tip layer into the widget tree and moves other widgets under its tip root. Load has to
 * succeed before Adopt can move anything, and both work through stored handles that are looked up
 * again on each use.
 */
#include "core/screens/ToastTipComponent.h"

#include "core/screens/CanvasMatch.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::core {

bool ToastTipComponent::Load(const std::filesystem::path& file) {
  const engine::ui::ScreenLoadResult loaded = engine::ui::ScreenLoader().LoadFile(file, m_Tree, nullptr);
  if (!loaded.ok) {
    // The loader has logged the file and the reason; top-most screens stay in their groups.
    return false;
  }
  // The tip root may be the file's root itself or any widget below it.
  engine::ui::Widget* tipRoot =
      loaded.root->Name() == kTipRootName ? loaded.root : loaded.root->FindInDescendants(kTipRootName);
  if (tipRoot == nullptr) {
    engine::log::Error("ToastTipComponent: the tip layer '{}' has no widget named {}", file.string(),
                       kTipRootName);
    // The file's widgets are already in the tree at this point, so they are removed before giving
    // up.
    m_Tree.Destroy(*loaded.root);
    return false;
  }
  auto& canvas = loaded.root->GetOrAddComponent<engine::ui::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kSortingOrder);
  if (auto* scaler = loaded.root->GetComponent<engine::ui::CanvasScaler>()) {
    MatchScalerToScreen(*scaler, m_Tree.ScreenWidth(), m_Tree.ScreenHeight());
  }
  // The handles are stored last, so a failed load does not change what IsLoaded reports.
  m_Layer = loaded.root->Handle();
  m_TipRoot = tipRoot->Handle();
  return true;
}

bool ToastTipComponent::IsLoaded() const {
  return GetTipRoot() != nullptr;
}

engine::ui::Widget* ToastTipComponent::GetTipRoot() const {
  return m_TipRoot.IsNull() ? nullptr : m_Tree.Get(m_TipRoot);
}

bool ToastTipComponent::Adopt(engine::ui::Widget& widget) const {
  engine::ui::Widget* tipRoot = GetTipRoot();
  if (tipRoot == nullptr) {
    return false;
  }
  // The pose reset comes after the re-parenting because local values are relative to the parent.
  // Only position, rotation and scale are reset here.
  widget.SetParent(tipRoot);
  widget.Rect().SetLocalPosition(glm::vec3(0.0f));
  widget.Rect().SetLocalRotationDegrees(0.0f);
  widget.Rect().SetLocalScale(glm::vec3(1.0f));
  return true;
}

}  // namespace sniper::core
