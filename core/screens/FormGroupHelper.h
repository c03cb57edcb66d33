#pragma once

#include "engine/ui/WidgetHandle.h"
#include "framework/screens/ScreenManager.h"
#include "framework/screens/UIGroupHelper.h"

namespace sniper::engine::ui {
class Canvas;
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::core {

// The game's screen-group object: gives the group's canvas the order depth x 10000. The canvas
// (and a raycaster) is added to the group's widget when missing. The group's depth is known when
// it is made, so its start-of-life set-up runs then rather than on its first frame.
class FormGroupHelper final : public framework::UIGroupHelper {
 public:
  FormGroupHelper(engine::ui::WidgetTree& tree, engine::ui::Widget& groupRoot);

  // For ScreenManager::SetGroupHelperFactory.
  static framework::ScreenManager::GroupHelperFactory Factory(engine::ui::WidgetTree& tree);

  void SetDepth(int depth) override;
  // Null once the group's widget is gone.
  engine::ui::Canvas* GetCanvas() const;

 private:
  engine::ui::WidgetTree& m_Tree;
  engine::ui::WidgetHandle m_Root;
};

}  // namespace sniper::core
