#pragma once

#include <memory>
#include <string>

#include "engine/ui/WidgetHandle.h"
#include "framework/screens/UIFormLogic.h"

namespace sniper::framework {

class UIGroup;

// One screen instance: its asset, its widgets and its logic. Owned by the screen manager, which
// may keep a closed instance and open it again (with a new serial id).
class UIForm {
 public:
  int SerialId() const { return m_SerialId; }
  const std::string& AssetPath() const { return m_AssetPath; }
  UIGroup* Group() const { return m_Group; }
  int DepthInGroup() const { return m_DepthInGroup; }
  bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
  UIFormLogic& Logic() const { return *m_Logic; }
  engine::ui::WidgetHandle Root() const { return m_Root; }
  bool IsOpen() const { return m_Open; }

 private:
  friend class ScreenManager;
  friend class UIGroup;
  int m_SerialId = 0;
  std::string m_AssetPath;
  UIGroup* m_Group = nullptr;
  int m_DepthInGroup = 0;
  bool m_PauseCoveredUIForm = false;
  std::unique_ptr<UIFormLogic> m_Logic;
  engine::ui::WidgetHandle m_Root;
  bool m_Open = false;
  bool m_Initialized = false;
  // What the group last told this form, so depth hooks run only on a change.
  int m_NotifiedGroupDepth = -1;
  int m_NotifiedDepth = -1;
};

}  // namespace sniper::framework
