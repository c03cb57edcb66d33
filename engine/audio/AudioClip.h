#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sniper::engine::audio {

// Decoded sound: mono float samples at the file's own rate.
struct AudioClip {
  int sampleRate = 0;
  std::vector<float> samples;

  float DurationSeconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
  // A .wav (any format SDL reads) or .ogg file; null with the reason on failure.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& path, std::string& error);
};

}  // namespace sniper::engine::audio
