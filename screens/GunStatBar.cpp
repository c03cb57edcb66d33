/*
 * Fills one stat row from data that the caller has already worked out. The constructor resolves
 * the widgets and colours once and keeps the widgets as handles; each later call looks a handle up
 * in the tree again and skips the pieces that are not there. SetStat writes texts, colours and bar
 * scales in one pass and stores nothing about the stat, so a caller passes the full set every
 * time.
 */
#include "screens/GunStatBar.h"

#include "core/screens/ScreenFields.h"
#include "data/gunmodel/ModelText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "level/battle/HudTweens.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_Icon", Path},           {"m_NameText", Path},         {"m_ValueText", Path},
    {"m_DiffText", Path},       {"m_TopBar", Path},           {"m_BottomBar", Path},
    {"m_TopColor", Color},      {"m_BottomPlusColor", Color}, {"m_BottomMinusColor", Color},
    {"m_DiffPlusColor", Color}, {"m_DiffMinusColor", Color},
};

// An unresolved field becomes a null handle, which W turns into a null pointer later, so the users
// of a handle have a single check to make.
engine::ui::WidgetHandle HandleOf(const core::ScreenFields& fields, engine::ui::Widget& root, std::string_view field) {
  const engine::ui::Widget* widget = fields.Resolve(root, field, GunStatBar::kTypeName);
  return widget != nullptr ? widget->Handle() : engine::ui::WidgetHandle{};
}

}  // namespace

void GunStatBar::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

// The tree and the root are set before the fields are looked up, so SetShown still works on a
// widget without the fields component.
GunStatBar::GunStatBar(engine::ui::Widget& widget) : m_Tree(&widget.GetTree()), m_Root(widget.Handle()) {
  const core::ScreenFields* fields = core::ScreenFields::Of(&widget, kTypeName);
  if (fields == nullptr) {
    return;
  }
  m_Icon = HandleOf(*fields, widget, "m_Icon");
  m_NameText = HandleOf(*fields, widget, "m_NameText");
  m_ValueText = HandleOf(*fields, widget, "m_ValueText");
  m_DiffText = HandleOf(*fields, widget, "m_DiffText");
  m_TopBar = HandleOf(*fields, widget, "m_TopBar");
  m_BottomBar = HandleOf(*fields, widget, "m_BottomBar");
  // The fallbacks are the same constants the members start with, so a colour left out looks the
  // same as one never read.
  m_TopColor = fields->Color("m_TopColor", kTopColor);
  m_BottomPlusColor = fields->Color("m_BottomPlusColor", kPlusColor);
  m_BottomMinusColor = fields->Color("m_BottomMinusColor", kMinusColor);
  m_DiffPlusColor = fields->Color("m_DiffPlusColor", kPlusColor);
  m_DiffMinusColor = fields->Color("m_DiffMinusColor", kMinusColor);
}

engine::ui::Widget* GunStatBar::W(engine::ui::WidgetHandle handle) const {
  return handle.IsNull() || m_Tree == nullptr ? nullptr : m_Tree->Get(handle);
}

// The sign comes from the unrounded difference: 2.5 gets the plus prefix, -2.5 is passed on as the
// rounded number alone.
std::string GunStatBar::FormatDifference(float difference) {
  if (difference == 0.0f) {
    return {};
  }
  const std::string number = data::model_text::RoundedToHundredths(difference);
  return difference > 0.0f ? std::string(kPlusPrefix) + number : number;
}

void GunStatBar::SetShown(bool shown) const {
  if (engine::ui::Widget* root = W(m_Root)) {
    root->SetActive(shown);
  }
}

void GunStatBar::SetStat(const Stat& stat, float tweenSeconds) const {
  engine::ui::Widget* name = W(m_NameText);
  if (auto* text = name != nullptr ? name->GetComponent<engine::ui::Text>() : nullptr) {
    text->SetText(stat.title);
  }
  // No caller passes an icon: it is cleared.
  engine::ui::Widget* icon = W(m_Icon);
  if (auto* image = icon != nullptr ? icon->GetComponent<engine::ui::Image>() : nullptr) {
    image->SetSprite({});
  }
  if (engine::ui::Widget* value = W(m_ValueText)) {
    if (auto* text = value->GetComponent<engine::ui::Text>()) {
      text->SetText(stat.valueText);
    }
    engine::ui::Widget* diff = W(m_DiffText);
    if (auto* text = diff != nullptr ? diff->GetComponent<engine::ui::Text>() : nullptr) {
      // The colour follows the better flag and not the sign, so a stat where less is preferable
      // can show a negative difference in the plus colour.
      text->SetColor(stat.better ? m_DiffPlusColor : m_DiffMinusColor);
      text->SetText(FormatDifference(stat.difference));
    }
  }
  // With 0.4 seconds the front bar takes 0.2 and the back bar 0.4; with 0 both products are 0 and
  // both bars jump.
  ScaleBar(m_TopBar, m_TopColor, stat.frontScale, tweenSeconds * 0.5f);
  ScaleBar(m_BottomBar, stat.better ? m_BottomPlusColor : m_BottomMinusColor, stat.backScale, tweenSeconds);
}

void GunStatBar::ScaleBar(engine::ui::WidgetHandle handle, glm::vec4 color, float scale, float seconds) const {
  engine::ui::Widget* bar = W(handle);
  if (bar == nullptr) {
    return;
  }
  if (auto* graphic = bar->GetComponent<engine::ui::Graphic>()) {
    graphic->SetColor(color);
  }
  // Stopped before either branch, because a tween still running would write its own scale over the
  // new one.
  level::hud_tweens::KillTransformTweens(*bar);
  if (seconds != 0.0f) {
    level::hud_tweens::ScaleLocalX(*bar, scale, seconds);
  } else {
    // Only x is replaced; the authored y and z scales are kept.
    glm::vec3 localScale = bar->Rect().GetLocalScale();
    localScale.x = scale;
    bar->Rect().SetLocalScale(localScale);
  }
}

}  // namespace sniper::screens
