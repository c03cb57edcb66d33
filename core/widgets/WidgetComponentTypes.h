#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sniper::core {

class StoreItemView;

// Teaches the screen loader the menu widgets: "LoopScrollList", "ScrollSnapToChild" and
// "ChildSpacingLayout" (m_SnapSpeed) on a scroll view; "RectUnionGraphic" (color, raycastTarget,
// maskable, Rects [[x, y, w, h]...], Circles [[cx, cy, r]...]); "InvertedMaskImage" (sprite,
// color, raycastTarget, maskable); "RaycastBlockerGraphic" (raycastTarget); "ToggleKindView";
// "TextLocalizer" (m_TextId); "LocalizedTextFitter" (m_FontSizes); "StoreItemView". Again:
// harmless.
void RegisterWidgetComponentTypes();

// One field of a StoreItemView in a screen file, for the cells derived from it: false with a
// reason for a value of the wrong kind; known is false for a name that is not the cell's.
bool ReadStoreItemField(StoreItemView& view, std::string_view key, const nlohmann::json& value, bool& known,
                        std::string& error);

}  // namespace sniper::core
