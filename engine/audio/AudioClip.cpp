/*
 * Turns a sound file into mono float samples and leaves the file's sample rate as it is, for the
 * playback side to deal with. The extension picks the decoder, and both decoders return either a
 * filled clip or null with the reason in error.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sniper::engine::audio {

namespace {

std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error) {
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &format, &buffer, &length) == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq) < 0) {
    error = SDL_GetError();
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  // SDL converts in place and may need more room than the source takes, hence the len_mult factor.
  std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Input that is already mono float skips the conversion and keeps its loaded length. For 16-bit
  // stereo, 400 bytes are 100 frames and end as 100 floats.
  const int bytes = cvt.needed != 0 ? cvt.len_cvt : static_cast<int>(length);
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = format.freq;
  clip->samples.resize(static_cast<size_t>(bytes) / sizeof(float));
  std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
  return clip;
}

std::shared_ptr<AudioClip> LoadOgg(const std::string& path, std::string& error) {
  int channels = 0;
  int rate = 0;
  short* data = nullptr;
  const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &data);
  if (frames < 0 || data == nullptr || channels <= 0) {
    error = "cannot decode the Ogg Vorbis file";
    std::free(data);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  clip->samples.resize(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) {
      sum += static_cast<float>(data[static_cast<size_t>(i) * static_cast<size_t>(channels) + static_cast<size_t>(c)]);
    }
    // Averages the channels and scales 16-bit values to the range -1 to 1: a stereo frame of 16384
    // and 0 gives 16384 / 65536 = 0.25.
    clip->samples[static_cast<size_t>(i)] = sum / (32768.0f * static_cast<float>(channels));
  }
  std::free(data);
  return clip;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no such file";
    return nullptr;
  }
  const auto extension = std::filesystem::path(path).extension().string();
  // The match is exact and case-sensitive; every other extension goes to the WAV loader, which
  // reports what it cannot read.
  return extension == ".ogg" ? LoadOgg(path, error) : LoadWav(path, error);
}

}  // namespace sniper::engine::audio
