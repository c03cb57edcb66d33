#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/MenuEvents.h"
#include "core/widgets/WidgetRef.h"
#include "engine/ui/Component.h"

namespace sniper::core {
class StoreItemView;
}
namespace sniper::data {
class PlayerDataModule;
class UnlockDataModule;
}  // namespace sniper::data

namespace sniper::screens {

// The base of one tab of the weapon store: a looping list of item cells with even snapping, the
// tab's toggle, the selection marker, the attribute panel and the objects shown only while the
// tab is, and the event subscriptions that live exactly while it is shown (the item selection and
// the coin refresh). The store initialises a panel once and then shows and hides it; a derived
// panel sets its item count and kind in Init and its start index before the base Show, and fills
// the cells in OnCellCreated. Screen files name it "ShopPanelBase" (or a derived panel's type)
// with paths below the panel: m_List (the scroll view with LoopScrollList and
// ChildSpacingLayout), m_CellTemplate (a StoreItemView), m_TabToggle (a ToggleKindView),
// m_SelectionMarker, m_AttributePanel, m_ActiveOnlyObjects (a list), and the sprite names
// m_InUseSpriteRussian and m_InUseSprite.
class ShopPanelBase : public engine::ui::ComponentOf<ShopPanelBase> {
 public:
  static constexpr const char* kTypeName = "ShopPanelBase";

  using Action = std::function<void()>;

  ShopPanelBase() = default;
  ShopPanelBase(const ShopPanelBase& other);
  ShopPanelBase& operator=(const ShopPanelBase&) = delete;
  ~ShopPanelBase() override;

  const char* TypeName() const override { return kTypeName; }

  core::WidgetRef m_List;
  core::WidgetRef m_CellTemplate;
  core::WidgetRef m_TabToggle;
  core::WidgetRef m_SelectionMarker;
  core::WidgetRef m_AttributePanel;
  std::vector<core::WidgetRef> m_ActiveOnlyObjects;
  std::string m_InUseSpriteRussian;
  std::string m_InUseSprite;

  virtual void Init();
  virtual void UnsubscribeEvents();
  virtual void Refresh() { RefreshDetails(); }
  virtual void RefreshCoinPrice() {}
  virtual void SubscribeEvents();
  virtual void Hide(const Action& onHidden);
  virtual void OnItemSelected(const void* sender, const core::ItemUnlockedEventArgs& e) {
    (void)sender;
    (void)e;
  }
  virtual void RefreshDetails() {}
  virtual void OnCellCreated(engine::ui::Widget& cell, int index) {
    (void)cell;
    (void)index;
  }
  // onShown is the derived panel's to hand to the showroom.
  virtual void Show(const Action& onShown);
  virtual void OnTabClicked() {}

  bool IsShown() const { return m_Shown; }
  int GetItemCount() const { return m_ItemCount; }
  core::ItemKind GetKind() const { return m_Kind; }
  std::int32_t GetSelectedId() const { return m_SelectedId; }
  const std::map<std::int32_t, core::StoreItemView*>& GetCells() const { return m_Cells; }
  // The in-use sprite the template's in-use image carries for the current language.
  std::string InUseSpriteForLanguage() const;

  void RemapReferences(const engine::ui::HandleMap& map) override;

  static void RegisterTypes();
  // Registers a panel type derived from this one: add puts the panel on its widget; a field that
  // is not the base's goes to readExtra (known false for a name the derived panel lacks too).
  using AddPanel = std::function<ShopPanelBase&(engine::ui::Widget& widget)>;
  using ReadExtraField = std::function<bool(ShopPanelBase& panel, const std::string& key, const nlohmann::json& value,
                                            bool& known, std::string& error)>;
  static void RegisterPanelType(const char* typeName, AddPanel add, ReadExtraField readExtra);
  // One field of a panel in a screen file, for the panels derived from it (known false for a name
  // that is not the base's).
  static bool ReadField(ShopPanelBase& panel, const std::string& key, const nlohmann::json& value, bool& known,
                        std::string& error);

 protected:
  void ApplyInUseSprite();
  void SetActiveLook(bool on);
  void SetupList();
  void OnCoinsRefresh() { RefreshCoinPrice(); }

  int m_ItemCount = 0;
  int m_StartIndex = 0;
  core::ItemKind m_Kind = core::ItemKind::None;
  std::map<std::int32_t, core::StoreItemView*> m_Cells;
  std::int32_t m_SelectedId = -1;
  data::PlayerDataModule* m_Player = nullptr;
  data::UnlockDataModule* m_Unlocks = nullptr;

 private:
  bool m_Shown = false;
};

}  // namespace sniper::screens
