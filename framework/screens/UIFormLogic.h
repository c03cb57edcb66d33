#pragma once

#include <any>
#include <string>

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::framework {

class ScreenManager;
class UIForm;

// What a screen is opened with: any object (an object array is a std::vector<std::any>).
using UserData = std::any;

// The behaviour of a screen instance; game screens derive from it. The screen manager calls the
// hooks; a derived hook calls the base one first. The base shows the screen's root widget on open
// and resume and hides it on close and pause (which also ends the routines of the screen).
class UIFormLogic {
 public:
  virtual ~UIFormLogic() = default;

  UIForm* GetUIForm() const { return m_Form; }
  ScreenManager& GetManager() const { return *m_Manager; }
  engine::ui::WidgetTree& GetTree() const;
  // The screen's root widget (null only after the manager shut down).
  engine::ui::Widget* GetRoot() const;
  const std::string& Name() const;
  // Open and not closed since.
  bool IsAvailable() const { return m_Available; }

  virtual void OnInit(const UserData& userData);  // once per instance
  virtual void OnOpen(const UserData& userData);
  virtual void OnClose(bool isShutdown, const UserData& userData);
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& userData) { (void)userData; }
  virtual void OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
    (void)elapsedSeconds;
    (void)realElapsedSeconds;
  }
  virtual void OnRecycle() {}
  virtual void OnDepthChanged(int groupDepth, int depthInGroup) {
    (void)groupDepth;
    (void)depthInGroup;
  }

 private:
  friend class ScreenManager;
  UIForm* m_Form = nullptr;
  ScreenManager* m_Manager = nullptr;
  bool m_Available = false;
};

}  // namespace sniper::framework
