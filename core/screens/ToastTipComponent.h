#pragma once

#include <filesystem>

#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::core {

// The top-most layer of the screen: a tip root inside a canvas of its own that draws above every
// screen group. Screens that must show above everything (the toast screen, the banner backdrop,
// the result screen's trial-gun panel) move themselves under the tip root when they open; the
// component shows nothing itself. The layer is authored (kLayerAsset): a root canvas, optionally
// a canvas scaler, and a widget named kTipRootName. Main thread only.
class ToastTipComponent {
 public:
  static constexpr const char* kLayerAsset = "screens/TipLayer.json";
  static constexpr const char* kTipRootName = "TipRoot";
  // Screen groups sit 10000 apart from 0; the layer is drawn above the deepest group's screens.
  static constexpr int kSortingOrder = 100000;

  explicit ToastTipComponent(engine::ui::WidgetTree& widgets) : m_Tree(widgets) {}

  // Loads the layer, gives its canvas the top-most order and matches its scaler to the screen.
  // False, with one error, when the file does not load or names no tip root.
  bool Load(const std::filesystem::path& file);
  bool IsLoaded() const;

  // m_TipRoot; null until loaded.
  engine::ui::Widget* GetTipRoot() const;
  engine::ui::WidgetHandle GetTipRootHandle() const { return m_TipRoot; }
  // Re-parents a widget under the tip root with its local position, rotation and scale reset.
  // False (nothing moved) before the layer is loaded.
  bool Adopt(engine::ui::Widget& widget) const;

 private:
  engine::ui::WidgetTree& m_Tree;
  engine::ui::WidgetHandle m_Layer;
  engine::ui::WidgetHandle m_TipRoot;
};

}  // namespace sniper::core
