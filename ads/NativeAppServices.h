#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sniper::engine::native {
class INativeRuntime;
}

namespace sniper::ads {

// The server's four advertisement settings, in the order the phone's side takes them.
struct NativeAdSettings {
  float floatA = 0.0f;
  float floatB = 0.0f;
  bool flagA = false;
  bool flagB = false;
};

// Calls into the phone's side that are not advertisements themselves: the store's in-app review,
// the server's advertisement settings, and the channel name the remote configuration's keys are
// prefixed with. Main thread only; the calls are synchronous.
class NativeAppServices {
 public:
  static constexpr std::string_view kReviewClass = "com.vexal.google.InAppReview";
  static constexpr std::string_view kReviewMethod = "Review";

  // settings: the server's current values (read at each push); empty: the defaults.
  NativeAppServices(engine::native::INativeRuntime& runtime, std::function<NativeAdSettings()> settings)
      : m_Runtime(runtime), m_Settings(std::move(settings)) {}

  // Whether the store shows anything is up to the store.
  void Review();
  void PushAdSettings();
  void PushAdSettings(const NativeAdSettings& settings);
  // Asked of the phone's side once; later calls answer the first answer.
  const std::string& QueryChannel();

 private:
  engine::native::INativeRuntime& m_Runtime;
  std::function<NativeAdSettings()> m_Settings;
  std::optional<std::string> m_Channel;
};

}  // namespace sniper::ads
