#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace sniper::engine {

// The older clip player some character assets still carry. The game looks it up and keeps it but
// never plays it, so it only remembers its clip names and what was asked of it.
class LegacyAnimation : public Component {
 public:
  void AddClip(std::string name) { m_ClipNames.push_back(std::move(name)); }
  const std::vector<std::string>& GetClipNames() const { return m_ClipNames; }
  // Remembers the request; false (and one error) for an unknown clip.
  bool Play(std::string_view clipName);
  void Stop() { m_Playing.clear(); }
  bool IsPlaying() const { return !m_Playing.empty(); }
  const std::string& GetPlayingClip() const { return m_Playing; }

 private:
  std::vector<std::string> m_ClipNames;
  std::string m_Playing;
};

}  // namespace sniper::engine
