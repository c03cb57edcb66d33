/*
 * Plays voices through an SDL device whose callback pulls float samples from a shared AudioMixer.
 * Open gets the device first, builds the mixer at the rate the device reported, and only then lets
 * the callback run. Play resolves and decodes a clip at its first use, keeps the result, and
 * starts a voice on the mixer. Once the device runs, the calls made on the mixer from outside the
 * callback go through Impl::Locked, which holds the SDL device lock that keeps the callback out.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <filesystem>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

namespace sniper::engine::audio {

struct SdlAudioOutput::Impl {
  PathResolver resolver;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec format{};
  // Null until Open knows the device's rate. Callback uses it without a check, so the device must
  // stay paused until it is set.
  std::unique_ptr<AudioMixer> mixer;
  std::map<std::string, std::shared_ptr<const AudioClip>> clips;  // by asset path; null = failed

  static void Callback(void* user, Uint8* stream, int length) {
    auto* self = static_cast<Impl*>(user);
    const int channels = self->format.channels;
    // The length is in bytes: 4096 bytes / 4 per float / 2 channels = 512 frames.
    const int frames = length / static_cast<int>(sizeof(float)) / channels;
    self->mixer->Mix(reinterpret_cast<float*>(stream), frames, channels);
  }

  // Runs with the device locked, so the audio thread never sees a half-made change.
  template <typename F>
  auto Locked(F f) const {
    SDL_LockAudioDevice(device);
    // The destructor unlocks after f's result has been formed, and also when f throws.
    struct Unlock {
      SDL_AudioDeviceID d;
      ~Unlock() { SDL_UnlockAudioDevice(d); }
    } unlock{device};
    return f();
  }
};

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(PathResolver resolver, int sampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warn("SdlAudioOutput: no audio ({}); sounds are recorded only", SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->resolver = std::move(resolver);
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &Impl::Callback;
  want.userdata = impl.get();
  // Only the frequency may differ from the request; SDL converts the rest, so Callback can rely on
  // 32-bit floats and two channels.
  impl->device = SDL_OpenAudioDevice(nullptr, 0, &want, &impl->format, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (impl->device == 0) {
    log::Warn("SdlAudioOutput: cannot open an audio device ({}); sounds are recorded only", SDL_GetError());
    // Balances the SDL_InitSubSystem above, since no object is made whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  impl->mixer = std::make_unique<AudioMixer>(impl->format.freq);
  // SDL opens a device paused; 0 starts the callbacks, now that the mixer exists.
  SDL_PauseAudioDevice(impl->device, 0);
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(std::move(impl)));
}

SdlAudioOutput::PathResolver SdlAudioOutput::AssetsFolderResolver(std::string assetsDir) {
  return [dir = std::filesystem::path(std::move(assetsDir))](const std::string& assetPath) {
    const std::string stem = std::filesystem::path(assetPath).stem().string();
    const auto wav = dir / "sounds" / (stem + ".wav");
    const auto ogg = dir / "sounds" / (stem + ".ogg");
    std::error_code ec;
    // The .ogg is chosen only when it exists and the .wav does not; with neither, the .wav path is
    // returned and the load reports it. Folders in the asset path are dropped, so "a/shot.x" and
    // "b/shot.y" both give sounds/shot.wav.
    return (!std::filesystem::exists(wav, ec) && std::filesystem::exists(ogg, ec) ? ogg : wav).string();
  };
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing comes first: it ends the callbacks while m_Impl, which they use, is still alive.
  SDL_CloseAudioDevice(m_Impl->device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioOutput::Play(const std::string& assetPath, const VoiceParams& params) {
  auto it = m_Impl->clips.find(assetPath);
  if (it == m_Impl->clips.end()) {
    const std::string file = m_Impl->resolver ? m_Impl->resolver(assetPath) : assetPath;
    std::string error;
    // Decoded before the lock is taken, so a slow load does not hold up the audio thread.
    auto clip = AudioClip::LoadFile(file, error);
    if (!clip) {
      log::Error("SdlAudioOutput: cannot load '{}' from '{}': {}", assetPath, file, error);
    }
    // A failed load is stored as null too, so later plays return 0 without reading the file or
    // logging again.
    it = m_Impl->clips.emplace(assetPath, std::move(clip)).first;
  }
  if (!it->second) {
    return 0;
  }
  auto clip = it->second;
  const VoiceId voice = m_Impl->Locked([&] { return m_Impl->mixer->Start(clip, params); });
  if (voice == 0) {
    log::Error("SdlAudioOutput: no free voice for '{}'", assetPath);
  }
  return voice;
}

void SdlAudioOutput::Stop(VoiceId voice, float fadeOutSeconds) {
  m_Impl->Locked([&] { m_Impl->mixer->Stop(voice, fadeOutSeconds); });
}
void SdlAudioOutput::Pause(VoiceId voice, float fadeOutSeconds) {
  m_Impl->Locked([&] { m_Impl->mixer->Pause(voice, fadeOutSeconds); });
}
void SdlAudioOutput::Resume(VoiceId voice, float fadeInSeconds) {
  m_Impl->Locked([&] { m_Impl->mixer->Resume(voice, fadeInSeconds); });
}
void SdlAudioOutput::SetVolume(VoiceId voice, float volume) {
  m_Impl->Locked([&] { m_Impl->mixer->SetVolume(voice, volume); });
}
bool SdlAudioOutput::IsPlaying(VoiceId voice) const {
  return m_Impl->Locked([&] { return m_Impl->mixer->IsPlaying(voice); });
}

int SdlAudioOutput::SampleRate() const { return m_Impl->format.freq; }
const char* SdlAudioOutput::DriverName() const { return SDL_GetCurrentAudioDriver(); }

}  // namespace sniper::engine::audio
