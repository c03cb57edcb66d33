/*
 * Puts one sprite from a list on the image of the same widget and reads that list and its settings
 * from the screen file. Play works from m_FrameIndex, which it may rewind but does not step
 * forward, and the component's enabled flag serves as the running state that Stop clears.
 */
#include "screens/SpriteFrameAnimator.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::screens {

void SpriteFrameAnimator::Play() {
  if (m_Sprites.empty()) {
    return;
  }
  const int count = static_cast<int>(m_Sprites.size());
  if (!IsEnabled() && !m_Loop) {
    // The next frame is only probed, not stored. With 5 sprites, index 4 and rate 20, next is 5
    // and the index goes back to 0; with index 0 and rate -20, next is -1 and the index becomes 4.
    // At index 2 nothing changes and sprite 2 is shown.
    const int next = m_FrameIndex + (m_Framerate <= 0 ? -1 : 1);
    if (next < 0 || next >= count) {
      m_FrameIndex = m_Framerate < 0 ? count - 1 : 0;
    }
  }
  SetEnabled(true);
  auto* image = GetWidget().GetComponent<engine::ui::Image>();
  if (image == nullptr) {
    SetEnabled(false);
    return;
  }
  // The screen file may give any whole number as the index. One outside the list leaves the image
  // as it was, with the player enabled.
  if (m_FrameIndex >= 0 && m_FrameIndex < count) {
    image->SetSprite(m_Sprites[static_cast<std::size_t>(m_FrameIndex)]);
  }
}

void SpriteFrameAnimator::RegisterComponentTypes() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& json, std::string& error) {
        auto& player = widget.AddComponent<SpriteFrameAnimator>();
        const auto sprites = json.find("sprites");
        if (sprites != json.end()) {
          if (!sprites->is_array()) {
            error = "sprites: a list of sprite names";
            return false;
          }
          for (const nlohmann::json& sprite : *sprites) {
            if (!sprite.is_string()) {
              error = "sprites: a list of sprite names";
              return false;
            }
            player.m_Sprites.push_back(sprite.get<std::string>());
          }
        }
        // An absent key keeps the default, 0 for the index and 20 for the rate. A value written as
        // 20.0 is refused, since JSON parsing makes it a floating-point number. Names this
        // function does not look for raise no error here.
        for (const auto& [key, target] : {std::pair{"frameIndex", &player.m_FrameIndex},
                                          std::pair{"framerate", &player.m_Framerate}}) {
          if (const auto it = json.find(key); it != json.end()) {
            if (!it->is_number_integer()) {
              error = std::string(key) + ": a whole number";
              return false;
            }
            *target = it->get<int>();
          }
        }
        if (const auto it = json.find("loop"); it != json.end()) {
          if (!it->is_boolean()) {
            error = "loop: true or false";
            return false;
          }
          player.m_Loop = it->get<bool>();
        }
        return true;
      });
}

}  // namespace sniper::screens
