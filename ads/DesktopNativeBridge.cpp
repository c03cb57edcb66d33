/*
 * Answers every advertisement request with a failure, counting each one even before Init, when
 * there are no callbacks to call yet.
 */
#include "ads/DesktopNativeBridge.h"

#include "ads/NativeBridgeConfig.h"

namespace sniper::ads {

void DesktopNativeBridge::Init(NativeBridgeConfig& config, InitDone done) {
  NativeBridgeBase::Init(config, nullptr);
  // Stored before done runs, so a load started from inside done already reaches its failure
  // callback. The config is not owned and must outlive the bridge.
  m_Config = &config;
  if (done) {
    done(true, "desktop");
  }
}

void DesktopNativeBridge::Fail(AdKind kind, std::string_view placement) {
  Trace(ToString(kind), placement, kNotAvailable);
  ++m_FailureCount;
  if (m_Config == nullptr) {
    return;
  }
  const NativeAdsCallbacks& callbacks = m_Config->CallbacksOf(kind);
  if (callbacks.OnFailed) {
    callbacks.OnFailed(placement, kNotAvailable);
  }
}

}  // namespace sniper::ads
