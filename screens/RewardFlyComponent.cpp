/*
 * Keeps a pool of coin icons cloned from one template and starts them in bursts. Load reads the
 * layer and passes its template, parent and capacity to Bind, which must succeed before Spawn
 * gives out anything. An icon moves from the free list or a fresh clone to the in-use list, and
 * Recycle brings it back or destroys it. The lists hold handles rather than pointers, so an icon
 * destroyed elsewhere is noticed when its handle is looked up.
 */
#include "screens/RewardFlyComponent.h"

#include <algorithm>

#include <array>
#include <string_view>

#include "core/GameManager.h"
#include "core/screens/CanvasMatch.h"
#include "core/screens/ScreenFields.h"
#include "core/utility/GameLog.h"
#include "engine/random/Random.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "screens/CurrencyFlyAnimator.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_IconTemplate", Path}, {"m_IconParent", Path}, {"m_IconPoolCapacity", Number}};

}  // namespace

void RewardFlyComponent::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
  CurrencyFlyAnimator::RegisterComponentTypes();
}

bool RewardFlyComponent::Load(const std::filesystem::path& file, engine::ui::WidgetTree& tree) {
  // Must come before the load, as the loader can only build component types it already knows.
  RegisterTypes();
  const engine::ui::ScreenLoadResult loaded = engine::ui::ScreenLoader().LoadFile(file, tree, nullptr);
  if (!loaded.ok) {
    // The loader has logged the file and the reason; coins then land at once.
    return false;
  }
  if (auto* scaler = loaded.root->GetComponent<engine::ui::CanvasScaler>()) {
    core::MatchScalerToScreen(*scaler, tree.ScreenWidth(), tree.ScreenHeight());
  }
  const core::ScreenFields* fields = core::ScreenFields::Of(loaded.root, kTypeName);
  if (fields == nullptr) {
    return false;
  }
  engine::ui::Widget* iconTemplate = fields->Resolve(*loaded.root, "m_IconTemplate");
  engine::ui::Widget* iconParent = fields->Resolve(*loaded.root, "m_IconParent");
  if (iconTemplate == nullptr || iconParent == nullptr) {
    core::GameLog::Error("RewardFlyComponent: the fly layer '{}' names no icon template or parent", file.string());
    return false;
  }
  Bind(iconTemplate, iconParent,
       static_cast<int>(fields->Number("m_IconPoolCapacity", static_cast<float>(kDefaultPoolCapacity))));
  return IsBound();
}

void RewardFlyComponent::Bind(engine::ui::Widget* iconTemplate, engine::ui::Widget* iconParent, int poolCapacity) {
  // Cleared first, so a bind that fails below leaves the pool unbound and Spawn returns an empty
  // list.
  m_Tree = nullptr;
  m_Free.clear();
  m_InUse.clear();
  // A negative capacity counts as 0, with which every recycled icon is destroyed.
  m_Capacity = std::max(0, poolCapacity);
  if (iconTemplate == nullptr || iconParent == nullptr) {
    return;
  }
  if (iconTemplate->GetComponent<CurrencyFlyAnimator>() == nullptr) {
    core::GameLog::Error("RewardFlyComponent: the icon template {} has no fly animator; no icons fly",
                         iconTemplate->Path());
    return;
  }
  m_Tree = &iconTemplate->GetTree();
  m_Template = iconTemplate->Handle();
  m_Parent = iconParent->Handle();
  // The template is only a source for copies; Spawn activates each copy itself.
  iconTemplate->SetActive(false);
}

bool RewardFlyComponent::IsBound() const {
  return m_Tree != nullptr && m_Tree->IsAlive(m_Template) && m_Tree->IsAlive(m_Parent);
}

CurrencyFlyAnimator* RewardFlyComponent::IconOf(engine::ui::WidgetHandle handle) const {
  engine::ui::Widget* widget = m_Tree != nullptr ? m_Tree->Get(handle) : nullptr;
  return widget != nullptr ? widget->GetComponent<CurrencyFlyAnimator>() : nullptr;
}

CurrencyFlyAnimator* RewardFlyComponent::TakeIcon() {
  // Handles whose widget or animator is gone are dropped on the way, and a new copy is made only
  // when the free list runs out. The capacity does not limit how many icons can fly at once.
  while (!m_Free.empty()) {
    const engine::ui::WidgetHandle handle = m_Free.back();
    m_Free.pop_back();
    if (CurrencyFlyAnimator* icon = IconOf(handle)) {
      m_InUse.push_back(handle);
      return icon;
    }
  }
  engine::ui::Widget& copy = m_Tree->Clone(*m_Tree->Get(m_Template), m_Tree->Get(m_Parent));
  m_InUse.push_back(copy.Handle());
  return copy.GetComponent<CurrencyFlyAnimator>();
}

std::vector<CurrencyFlyAnimator*> RewardFlyComponent::Spawn(int count, const CoinFlyParamsPtr& params, bool haptic) {
  std::vector<CurrencyFlyAnimator*> icons;
  if (count <= 0 || !IsBound()) {
    return icons;
  }
  engine::Random* random = core::GameManager::Random();
  // Without a random source each burst starts at 0 degrees.
  const int start = random != nullptr ? random->Range(0, 360) : 0;
  for (int i = 0; i < count; ++i) {
    CurrencyFlyAnimator* icon = TakeIcon();
    if (icon == nullptr) {
      continue;
    }
    // A reused icon may still have the scale its last flight left, so it is reset before it is
    // shown.
    icon->GetWidget().Rect().SetLocalScale(glm::vec3(1.0f));
    icon->GetWidget().SetActive(true);
    // With start 30 and 8 icons the step is 45, giving 30, 75 and so on to 345. Angles are not
    // wrapped at 360. The division drops the remainder: 7 icons are 51 degrees apart, with 54 left
    // between the last and the first.
    const auto angle = static_cast<float>(AngleOf(start, count, i));
    if (haptic) {
      icon->StartBurstWithHaptic(angle, params);
    } else {
      icon->StartBurst(angle, params);
    }
    icons.push_back(icon);
  }
  return icons;
}

std::vector<CurrencyFlyAnimator*> RewardFlyComponent::SpawnBurst(int count, const CoinFlyParamsPtr& params) {
  return Spawn(count, params, true);
}

std::vector<CurrencyFlyAnimator*> RewardFlyComponent::SpawnIcons(int count, const CoinFlyParamsPtr& params) {
  return Spawn(count, params, false);
}

void RewardFlyComponent::Recycle(engine::ui::WidgetHandle handle) {
  if (m_Tree == nullptr) {
    return;
  }
  // Looking the handle up among the icons in use makes a second recycle harmless; otherwise the
  // same icon could sit in the free list twice and be handed to two flights.
  const auto it = std::find(m_InUse.begin(), m_InUse.end(), handle);
  if (it == m_InUse.end()) {
    return;
  }
  m_InUse.erase(it);
  // With capacity 16 and an empty free list, recycling a burst of 20 keeps the first 16 and
  // destroys the other 4.
  if (static_cast<int>(m_Free.size()) >= m_Capacity) {
    if (m_Tree->IsAlive(handle)) {
      m_Tree->Destroy(handle);
    }
    return;
  }
  m_Free.push_back(handle);
}

}  // namespace sniper::screens
