#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sniper::engine::ui {

class Widget;
class WidgetTree;

struct ScreenLoadResult {
  bool ok = false;
  // "<file>: <field path>: <reason>", e.g. "Example.json: root.children[0].components[1].alpha: expected a number".
  std::string error;
  Widget* root = nullptr;
  // The "logic" field of the file: the name of the screen's logic type (empty when absent).
  std::string logicType;
};

// Builds widget subtrees from JSON screen files (format in docs/screen-format.md). A failed load
// logs one error, builds nothing (a partial subtree is destroyed) and returns the reason.
class ScreenLoader {
 public:
  // A component type of the game's own. The factory adds the component to the widget, reading its
  // fields from the component's JSON object; false with a reason rejects the file.
  using ComponentFactory = std::function<bool(Widget& widget, const nlohmann::json& fields, std::string& error)>;
  static void RegisterComponentType(const std::string& typeName, ComponentFactory factory);
  static bool IsComponentTypeKnown(const std::string& typeName);

  ScreenLoader();
  ~ScreenLoader();
  ScreenLoader(const ScreenLoader&) = delete;
  ScreenLoader& operator=(const ScreenLoader&) = delete;

  // Parsed files are kept, so instantiating the same screen again reads no file.
  ScreenLoadResult LoadFile(const std::filesystem::path& file, WidgetTree& tree, Widget* parent);
  ScreenLoadResult LoadString(std::string_view text, std::string_view sourceName, WidgetTree& tree, Widget* parent);
  // The "logic" field only, or an error.
  ScreenLoadResult ReadLogicType(const std::filesystem::path& file);
  void ClearCache();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace sniper::engine::ui
