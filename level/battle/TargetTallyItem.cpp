/*
 * Animates one tally icon with tweens on its widget and looks up its images by path on each use,
 * so no member holds an image pointer. The loader callback fills the paths from the screen file,
 * and SetIcon, PlayDone and Reset reach the images through ImageAt. PlayDone chains its pop into
 * PlayMove while the fades run beside it; Reset ends those tweens and leaves the item white, at
 * scale 1 and out of view.
 */
#include "level/battle/TargetTallyItem.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/utility/GameLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "level/battle/HudTweens.h"

namespace sniper::level {

namespace tw = hud_tweens;

// Null when the path leads to no widget or the widget has no Image. The callers skip a null, so a
// path that does not resolve just has no effect.
engine::ui::Image* TargetTallyItem::ImageAt(const std::string& path) const {
  engine::ui::Widget* widget = path.empty() || path == "." ? &GetWidget() : GetWidget().Find(path);
  return widget != nullptr ? widget->GetComponent<engine::ui::Image>() : nullptr;
}

engine::ui::Image* TargetTallyItem::GetIconImage() const { return ImageAt(m_IconImage); }

std::vector<engine::ui::Image*> TargetTallyItem::GetFadeImages() const {
  std::vector<engine::ui::Image*> images;
  for (const std::string& path : m_FadeImages) {
    if (engine::ui::Image* image = ImageAt(path)) {
      images.push_back(image);
    }
  }
  return images;
}

void TargetTallyItem::SetIcon(const std::string& spriteName) {
  if (engine::ui::Image* icon = GetIconImage()) {
    icon->SetSprite(spriteName);
  }
}

void TargetTallyItem::PlayMove(float x, float durationSeconds, DoneAction onDone) {
  framework::TweenHandle move = tw::MoveLocalX(GetWidget(), x, durationSeconds);
  // A move that is not active here has no completion to wait for, so onDone runs at once and the
  // caller's sequence still goes on.
  if (!move.IsActive()) {
    if (onDone) {
      onDone();
    }
    return;
  }
  if (onDone) {
    move.OnComplete(std::move(onDone));
  }
}

// Counted from the call, the pop ends at 0.1 s, the exit move (and onDone) at about 0.3 s, the
// return to scale 1 at about 0.4 s and the fades at 0.5 s.
void TargetTallyItem::PlayDone(DoneAction onDone) {
  engine::ui::Widget& widget = GetWidget();
  tw::KillTransformTweens(widget);
  engine::ui::Widget* w = &widget;
  const engine::ui::WidgetHandle self = widget.Handle();
  tw::ScaleTo(widget, 3.0f, 0.1f).OnComplete([this, w, self, onDone = std::move(onDone)]() mutable {
    if (!w->GetTree().IsAlive(self)) {
      return;
    }
    tw::ScaleTo(*w, 1.0f, 0.3f);
    PlayMove(kExitX, 0.2f, std::move(onDone));
  });
  for (engine::ui::Image* image : GetFadeImages()) {
    tw::KillGraphicTweens(*image);
    tw::FadeColor(*image, glm::vec4(0.0f), 0.5f).OnComplete([this, w, self] {
      if (w->GetTree().IsAlive(self)) {
        MoveOutOfView();
      }
    });
  }
}

void TargetTallyItem::Reset() {
  // Tweens are killed before the values are written, since a running one would overwrite them on
  // its next step.
  for (engine::ui::Image* image : GetFadeImages()) {
    tw::KillGraphicTweens(*image);
    image->SetColor(glm::vec4(1.0f));
  }
  tw::KillTransformTweens(GetWidget());
  GetWidget().Rect().SetLocalScale(glm::vec3(1.0f));
  MoveOutOfView();
}

void TargetTallyItem::MoveOutOfView() { GetWidget().Rect().SetLocalPosition(glm::vec3(kOutOfView)); }

void TargetTallyItem::RegisterComponentType() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        // Filled apart and added only after every field has passed, so a rejected entry leaves no
        // half-read component on the widget.
        TargetTallyItem item;
        for (const auto& [key, value] : fields.items()) {
          if (key == "type" || key == "enabled") {
            continue;
          }
          if (key == "m_IconImage" && value.is_string()) {
            item.m_IconImage = value.get<std::string>();
          } else if (key == "m_FadeImages" && value.is_array()) {
            for (const auto& entry : value) {
              if (!entry.is_string()) {
                error = "m_FadeImages: expected an array of paths";
                return false;
              }
              item.m_FadeImages.push_back(entry.get<std::string>());
            }
          } else if (key == "m_IconImage" || key == "m_FadeImages") {
            // Reached when a known key holds the wrong kind of value.
            error = key + ": expected " + (key == "m_IconImage" ? "a path" : "an array of paths");
            return false;
          } else {
            error = key + ": unknown field";
            return false;
          }
        }
        widget.AddComponent<TargetTallyItem>(std::move(item));
        return true;
      });
}

}  // namespace sniper::level
