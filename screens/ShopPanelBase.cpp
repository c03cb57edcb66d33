/*
 * Runs one store tab from its loading to its removal. The registered loader function fills the
 * widget paths and sprite names from the screen file, Init then fetches the data modules and binds
 * the tab's click, and Show and Hide switch the look and the event subscriptions on and off. The
 * paths are resolved from the panel's own widget at the time of use, and a part that is not found
 * is skipped. Derived panels take part through the virtual methods, which the click, cell and
 * event callbacks call.
 */
#include "screens/ShopPanelBase.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/widgets/ChildSpacingLayout.h"
#include "core/widgets/LoopScrollList.h"
#include "core/widgets/StoreItemView.h"
#include "core/widgets/ToggleKindView.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "guns/GunShowcaseComponent.h"

namespace sniper::screens {
namespace {

// Together with the panel's address these tell its two subscriptions apart. Subscribing and
// unsubscribing must use the same pair, so the numbers must stay different from each other and
// from any that a derived panel adds.
constexpr std::intptr_t kItemSlot = 1;
constexpr std::intptr_t kCoinsSlot = 2;

}  // namespace

// A copy is a panel of its own: it starts hidden, unsubscribed and without cells.
ShopPanelBase::ShopPanelBase(const ShopPanelBase& other)
    : engine::ui::ComponentOf<ShopPanelBase>(other),
      m_List(other.m_List),
      m_CellTemplate(other.m_CellTemplate),
      m_TabToggle(other.m_TabToggle),
      m_SelectionMarker(other.m_SelectionMarker),
      m_AttributePanel(other.m_AttributePanel),
      m_ActiveOnlyObjects(other.m_ActiveOnlyObjects),
      m_InUseSpriteRussian(other.m_InUseSpriteRussian),
      m_InUseSprite(other.m_InUseSprite),
      m_ItemCount(other.m_ItemCount),
      m_StartIndex(other.m_StartIndex),
      m_Kind(other.m_Kind) {}

// The event callbacks hold this panel's address, so they must be gone before it is. In a
// destructor the virtual call reaches this class's UnsubscribeEvents and not an override; a
// derived panel with further subscriptions has to end those in its own destructor.
ShopPanelBase::~ShopPanelBase() {
  if (m_Shown) {
    UnsubscribeEvents();
  }
}

// Without a localization manager the general sprite is used, as for a language other than Russian.
std::string ShopPanelBase::InUseSpriteForLanguage() const {
  const framework::LocalizationManager* localization = core::GameManager::Localization();
  const bool russian = localization != nullptr && localization->GetLanguage() == framework::Language::Russian;
  return russian ? m_InUseSpriteRussian : m_InUseSprite;
}

// Changes the template, not the cells, so it has to run before the list is given the template;
// Init does it ahead of the first Show. The image's path is resolved from the template cell, while
// the template's own path starts at the panel.
void ShopPanelBase::ApplyInUseSprite() {
  const engine::ui::Widget* cell = m_CellTemplate.Get(GetWidget());
  auto* view = cell != nullptr ? cell->GetComponent<core::StoreItemView>() : nullptr;
  auto* image = view != nullptr ? view->m_InUseImage.GetComponent<engine::ui::Image>(*cell) : nullptr;
  if (image != nullptr) {
    image->SetSprite(InUseSpriteForLanguage());
  }
}

// Without a data component the two module pointers keep their value, null on a new panel, so users
// of them must check. A copied panel starts with null pointers and no selection (-1) and needs an
// Init of its own.
void ShopPanelBase::Init() {
  ApplyInUseSprite();
  if (const data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Player = modules->TryGetData<data::PlayerDataModule>();
    m_Unlocks = modules->TryGetData<data::UnlockDataModule>();
  }
  // The map holds bare pointers to cell views, so entries from an earlier Init are dropped here;
  // this class adds none itself.
  m_Cells.clear();
  if (auto* tab = m_TabToggle.GetComponent<core::ToggleKindView>(GetWidget())) {
    tab->BindClick([this] { OnTabClicked(); });
  }
}

// The list is set up again on each show, with the count and start index of that moment. m_Shown is
// set last, so on a first show code called from SetupList or SubscribeEvents still sees IsShown as
// false.
void ShopPanelBase::Show(const Action&) {
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    showcase->ShowGunShopSlot();
  }
  SetActiveLook(true);
  SetupList();
  SubscribeEvents();
  m_Shown = true;
}

// Clearing m_Shown after the unsubscribing keeps the destructor from doing it a second time.
void ShopPanelBase::Hide(const Action&) {
  SetActiveLook(false);
  UnsubscribeEvents();
  m_Shown = false;
}

void ShopPanelBase::SetActiveLook(bool on) {
  if (auto* tab = m_TabToggle.GetComponent<core::ToggleKindView>(GetWidget())) {
    tab->SetHighlighted(on);
  }
  for (const core::WidgetRef& ref : m_ActiveOnlyObjects) {
    if (engine::ui::Widget* widget = ref.Get(GetWidget())) {
      widget->SetActive(on);
    }
  }
}

// The scroll list and the spacing layout get the same count and must agree on it: with m_ItemCount
// at 8, both are told 8. Either component may be absent.
void ShopPanelBase::SetupList() {
  engine::ui::Widget* list = m_List.Get(GetWidget());
  if (list == nullptr) {
    return;
  }
  if (auto* loop = list->GetComponent<core::LoopScrollList>()) {
    loop->Setup(m_ItemCount, m_CellTemplate.Get(GetWidget()),
                [this](engine::ui::Widget& cell, int index) { OnCellCreated(cell, index); }, 0.0f, m_StartIndex, 0.0f);
  }
  if (auto* spacing = list->GetComponent<core::ChildSpacingLayout>()) {
    spacing->SetCount(m_ItemCount);
  }
}

// The callbacks go through virtual methods, so a derived panel reacts by overriding OnItemSelected
// or RefreshCoinPrice without subscribing again.
void ShopPanelBase::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr) {
    return;
  }
  bus->Subscribe(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot},
                 [this](const void* sender, const framework::GameEventArgs& e) {
                   // The cast holds because this callback is subscribed under the id of
                   // ItemUnlockedEventArgs.
                   OnItemSelected(sender, static_cast<const core::ItemUnlockedEventArgs&>(e));
                 });
  bus->Subscribe(core::CoinsRefreshEventArgs::EventId(), {this, kCoinsSlot},
                 [this](const void*, const framework::GameEventArgs&) { OnCoinsRefresh(); });
}

void ShopPanelBase::UnsubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr) {
    return;
  }
  // A hide without a show touches nothing.
  if (bus->Check(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot})) {
    bus->Unsubscribe(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot});
  }
  if (bus->Check(core::CoinsRefreshEventArgs::EventId(), {this, kCoinsSlot})) {
    bus->Unsubscribe(core::CoinsRefreshEventArgs::EventId(), {this, kCoinsSlot});
  }
}

// A new WidgetRef member has to be added here, in the copy constructor and in ReadField; left out
// here, it would not be remapped with the others.
void ShopPanelBase::RemapReferences(const engine::ui::HandleMap& map) {
  for (core::WidgetRef* ref : {&m_List, &m_CellTemplate, &m_TabToggle, &m_SelectionMarker, &m_AttributePanel}) {
    ref->Remap(map);
  }
  for (core::WidgetRef& ref : m_ActiveOnlyObjects) {
    ref.Remap(map);
  }
}

// Two answers come back: the return value is false only for a bad value, with error set, and known
// tells whether the name is one of the base's. "m_List": 5 gives false and "m_List: expected a
// string"; a name such as "m_Extra" gives true with known false, so the caller can try the derived
// panel.
bool ShopPanelBase::ReadField(ShopPanelBase& panel, const std::string& key, const nlohmann::json& value, bool& known,
                              std::string& error) {
  known = true;
  // The key matches one name at most, so no more than one of ref and text is set.
  core::WidgetRef* ref = key == "m_List"              ? &panel.m_List
                         : key == "m_CellTemplate"    ? &panel.m_CellTemplate
                         : key == "m_TabToggle"       ? &panel.m_TabToggle
                         : key == "m_SelectionMarker" ? &panel.m_SelectionMarker
                         : key == "m_AttributePanel"  ? &panel.m_AttributePanel
                                                      : nullptr;
  std::string* text = key == "m_InUseSpriteRussian" ? &panel.m_InUseSpriteRussian
                      : key == "m_InUseSprite"      ? &panel.m_InUseSprite
                                                    : nullptr;
  if (ref != nullptr || text != nullptr) {
    if (!value.is_string()) {
      error = key + ": expected a string";
      return false;
    }
    if (ref != nullptr) {
      ref->SetPath(value.get<std::string>());
    } else {
      *text = value.get<std::string>();
    }
    return true;
  }
  if (key == "m_ActiveOnlyObjects") {
    if (!value.is_array()) {
      error = key + ": expected an array of widget paths";
      return false;
    }
    for (const nlohmann::json& path : value) {
      if (!path.is_string()) {
        error = key + ": expected an array of widget paths";
        return false;
      }
      panel.m_ActiveOnlyObjects.emplace_back(path.get<std::string>());
    }
    return true;
  }
  // Not an error yet: whether the name is truly unknown is for the caller to decide.
  known = false;
  return true;
}

void ShopPanelBase::RegisterTypes() {
  // The base has no extra fields; the null reader becomes an empty std::function, which the loader
  // function tests before calling.
  RegisterPanelType(
      kTypeName, [](engine::ui::Widget& widget) -> ShopPanelBase& { return widget.AddComponent<ShopPanelBase>(); },
      nullptr);
}

// The two functions are moved into the registered callback, which keeps them for later loads, so
// what they capture must live as long as the registration.
void ShopPanelBase::RegisterPanelType(const char* typeName, AddPanel add, ReadExtraField readExtra) {
  engine::ui::ScreenLoader::RegisterComponentType(
      typeName, [add = std::move(add), readExtra = std::move(readExtra)](
                    engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        ShopPanelBase& panel = add(widget);
        for (const auto& [key, value] : fields.items()) {
          // These two keys are not panel fields; without the skip they would end in the "unknown
          // field" error.
          if (key == "type" || key == "enabled") {
            continue;
          }
          bool known = false;
          if (!ReadField(panel, key, value, known, error)) {
            return false;
          }
          // The derived reader sees only names the base does not have, so it cannot replace the
          // reading of a base field.
          if (!known && readExtra && !readExtra(panel, key, value, known, error)) {
            return false;
          }
          // A misspelt name stops the load instead of being passed over: "m_Lst" gives "m_Lst:
          // unknown field".
          if (!known) {
            error = key + ": unknown field";
            return false;
          }
        }
        return true;
      });
}

}  // namespace sniper::screens
