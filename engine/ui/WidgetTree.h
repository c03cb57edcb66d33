#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/loop/FrameScheduler.h"
#include "engine/ui/SpriteSlice.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {

class Graphic;

struct RaycastHit {
  Graphic* graphic = nullptr;
  Widget* widget = nullptr;
  int sortingOrder = 0;  // of the nearest sorting canvas
  int drawIndex = 0;     // hierarchy (pre-order) position: later draws on top
};

// Owns every widget of the UI and runs them: the frame update, deferred destruction, the screen
// size and safe area, and the raycast. Independent of the 3D scene.
//
// Frame use: BeginFrame(ctx) in the Input stage before pointer events are routed, Update() in the
// Screens stage after the screen manager.
class WidgetTree {
 public:
  WidgetTree();
  ~WidgetTree();
  WidgetTree(const WidgetTree&) = delete;
  WidgetTree& operator=(const WidgetTree&) = delete;

  // A new active widget, last child of the parent (a root when the parent is null).
  Widget& CreateWidget(std::string name, Widget* parent = nullptr);
  // Copies the subtree (components without run-time listeners) as the last child of parent.
  // References inside the subtree follow the copy.
  Widget& Clone(const Widget& source, Widget* parent);
  // Detached and unreachable at once (handles stop resolving), freed at the end of the frame.
  void Destroy(Widget& widget);
  void Destroy(WidgetHandle handle);
  Widget* Get(WidgetHandle handle) const;
  bool IsAlive(WidgetHandle handle) const { return Get(handle) != nullptr; }
  const std::vector<Widget*>& Roots() const { return m_Roots; }
  // "Root/Child/..." starting at a root's name.
  Widget* Find(std::string_view path) const;
  int WidgetCount() const { return m_LiveCount; }

  void SetScreenSize(int widthPixels, int heightPixels);
  int ScreenWidth() const { return m_ScreenWidth; }
  int ScreenHeight() const { return m_ScreenHeight; }
  UiRect ScreenRect() const { return {0.0f, 0.0f, static_cast<float>(m_ScreenWidth), static_cast<float>(m_ScreenHeight)}; }
  // The part of the screen free of notches and bars; the whole screen unless set.
  void SetSafeArea(UiRect area) { m_SafeArea = area; }
  UiRect GetSafeArea() const { return m_SafeArea.value_or(ScreenRect()); }

  // Known sprite sizes, for Image::SetNativeSize.
  void SetSpriteSize(const std::string& spriteName, glm::vec2 sizePixels) { m_SpriteSizes[spriteName] = sizePixels; }
  std::optional<glm::vec2> FindSpriteSize(const std::string& spriteName) const;
  // How a sprite is cut for sliced images; its size is known from then on too.
  void SetSpriteSlice(const std::string& spriteName, const SpriteSlice& slice);
  const SpriteSlice* FindSpriteSlice(std::string_view spriteName) const;

  void BeginFrame(const FrameContext& frame);
  // Component updates and routine steps of active widgets, then frees what was destroyed.
  void Update();
  const FrameContext& CurrentFrame() const { return m_Frame; }
  std::int64_t Tick() const { return m_Tick; }
  void NotifyApplicationFocus(bool focused);

  // Every raycast target under the point, topmost first: the nearest sorting canvas's order,
  // then hierarchy order. Only graphics below a GraphicRaycaster take part.
  std::vector<RaycastHit> RaycastAll(glm::vec2 screenPoint) const;
  std::optional<RaycastHit> Raycast(glm::vec2 screenPoint) const;

  void FreeDestroyed();

 private:
  friend class Widget;
  WidgetHandle Allocate();
  void CloneInto(const Widget& source, Widget& copy, HandleMap& map);
  void MarkDestroyed(Widget& widget);

  struct Slot {
    std::unique_ptr<Widget> widget;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> m_Slots;
  std::vector<std::uint32_t> m_FreeSlots;
  std::vector<Widget*> m_Roots;
  std::vector<std::unique_ptr<Widget>> m_Graveyard;
  std::vector<std::unique_ptr<Component>> m_RemovedComponents;
  std::map<std::string, glm::vec2, std::less<>> m_SpriteSizes;
  std::map<std::string, SpriteSlice, std::less<>> m_SpriteSlices;
  std::optional<UiRect> m_SafeArea;
  FrameContext m_Frame;
  std::int64_t m_Tick = 0;
  int m_ScreenWidth = 1920;
  int m_ScreenHeight = 1080;
  int m_LiveCount = 0;
  std::vector<WidgetHandle> m_UpdateOrder;
  std::vector<Component*> m_UpdateComponents;
  bool m_Updating = false;
  // Bumped when a widget is switched off or on, moved or destroyed.
  std::uint64_t m_ActivationStamp = 0;
  int m_NextRoutineId = 1;
};

}  // namespace sniper::engine::ui
