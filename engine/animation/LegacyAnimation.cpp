/*
 * Accepts a play request only for a clip name added earlier; an unknown name logs an error and
 * leaves the previously remembered clip in place.
 */
#include "engine/animation/LegacyAnimation.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace sniper::engine {

bool LegacyAnimation::Play(std::string_view clipName) {
  if (std::find(m_ClipNames.begin(), m_ClipNames.end(), clipName) == m_ClipNames.end()) {
    log::Error("LegacyAnimation Play on '{}': no clip '{}'", GetGameObject().GetName(), clipName);
    return false;
  }
  m_Playing = std::string(clipName);
  return true;
}

}  // namespace sniper::engine
