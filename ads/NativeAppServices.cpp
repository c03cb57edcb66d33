/*
 * Passes the review and settings calls straight to the native runtime and keeps the channel text
 * from its first query.
 */
#include "ads/NativeAppServices.h"

#include "ads/NativeCallNames.h"
#include "engine/native/INativeRuntime.h"

namespace sniper::ads {

void NativeAppServices::Review() { m_Runtime.Call(kReviewClass, kReviewMethod); }

void NativeAppServices::PushAdSettings() { PushAdSettings(m_Settings ? m_Settings() : NativeAdSettings{}); }

void NativeAppServices::PushAdSettings(const NativeAdSettings& settings) {
  const NativeCallNames& names = NativeCallNames::Instance();
  // The arguments go by position, so the two floats must stay ahead of the two flags.
  m_Runtime.Call(names.MainClass, names.PushSettingsMethod,
                 {settings.floatA, settings.floatB, settings.flagA, settings.flagB});
}

const std::string& NativeAppServices::QueryChannel() {
  // The optional tells "not asked" from "answered with empty text", so an empty answer is kept
  // too.
  if (!m_Channel) {
    const NativeCallNames& names = NativeCallNames::Instance();
    m_Channel = m_Runtime.CallText(names.MainClass, names.QueryTextMethod);
  }
  return *m_Channel;
}

}  // namespace sniper::ads
