/*
 * Gives a screen group its own sorted canvas and keeps the sorting order in step with the group's
 * depth. The factory builds one helper per group root, and the canvas is looked up through a
 * handle on each use.
 */
#include "core/screens/FormGroupHelper.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/screens/CanvasOrder.h"

namespace sniper::core {

FormGroupHelper::FormGroupHelper(engine::ui::WidgetTree& tree, engine::ui::Widget& groupRoot)
    : m_Tree(tree), m_Root(groupRoot.Handle()) {
  auto& canvas = groupRoot.GetOrAddComponent<engine::ui::Canvas>();
  groupRoot.GetOrAddComponent<engine::ui::GraphicRaycaster>();
  canvas.SetOverrideSorting(true);
  // Depth 2 gives order 20000, which leaves room between neighbouring groups.
  canvas.SetSortingOrder(GetDepth() * framework::kGroupDepthFactor);
  groupRoot.Rect().StretchToParent();
}

framework::ScreenManager::GroupHelperFactory FormGroupHelper::Factory(engine::ui::WidgetTree& tree) {
  // The tree is captured by reference, so it must outlive the factory and its helpers.
  return [&tree](const std::string&, engine::ui::Widget& groupRoot) -> std::unique_ptr<framework::UIGroupHelper> {
    return std::make_unique<FormGroupHelper>(tree, groupRoot);
  };
}

void FormGroupHelper::SetDepth(int depth) {
  UIGroupHelper::SetDepth(depth);
  if (engine::ui::Canvas* canvas = GetCanvas()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(depth * framework::kGroupDepthFactor);
  }
}

engine::ui::Canvas* FormGroupHelper::GetCanvas() const {
  const engine::ui::Widget* root = m_Tree.Get(m_Root);
  return root != nullptr ? root->GetComponent<engine::ui::Canvas>() : nullptr;
}

}  // namespace sniper::core
