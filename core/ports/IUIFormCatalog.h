#pragma once

#include <optional>
#include <string>

#include "core/ids/UIFormId.h"

namespace sniper::core::ports {

// What the UI helper reads of a screen's table row.
struct UIFormInfo {
  std::string assetPath;  // the screen asset path (the row's asset name through the asset path rule)
  std::string groupName;
  bool allowMultiInstance = false;
  bool pauseCoveredUIForm = false;
};

// The screen table as the UI helper sees it; the data layer implements it over the rows.
class IUIFormCatalog {
 public:
  virtual ~IUIFormCatalog() = default;
  // The first row with that id; none (and nothing logged) when there is no such row.
  virtual std::optional<UIFormInfo> FindUIForm(UIFormId id) const = 0;
};

}  // namespace sniper::core::ports
