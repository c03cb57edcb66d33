/*
 * Turns a report that arrives as a method name and loose arguments into a typed call, then passes
 * it to the action bound for that event. Everything runs on the thread that called Invoke, so the
 * actions must do their own hand-over to the main thread.
 */
#include "ads/PhoneAdsProxy.h"

#include "engine/log/Log.h"

namespace sniper::ads {

namespace {

using engine::native::NativeArgs;

// Null means either too few arguments or another type at that index. The pointer refers into args
// and is valid only as long as they are.
const std::string* TextAt(const NativeArgs& args, std::size_t index) {
  return index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
}

const bool* FlagAt(const NativeArgs& args, std::size_t index) {
  return index < args.size() ? std::get_if<bool>(&args[index]) : nullptr;
}

}  // namespace

void PhoneAdsProxy::Invoke(std::string_view method, const NativeArgs& args) {
  const std::string* first = TextAt(args, 0);
  const std::string* second = TextAt(args, 1);
  bool matched = false;
  // Name, exact count and types must all fit. A close report with two texts but no flag, for
  // instance, matches no branch and ends in the error line.
  if (method == kDisplayMethod && args.size() == 1 && first != nullptr) {
    On_QuorinDisplay(*first);
    matched = true;
  } else if (method == kCloseMethod && args.size() == 3 && first != nullptr && second != nullptr &&
             FlagAt(args, 2) != nullptr) {
    OnVedio_QuorinClose(*first, *second, *FlagAt(args, 2));
    matched = true;
  } else if (method == kInitMethod && args.empty()) {
    OnInit_QuorinSuccess();
    matched = true;
  } else if (method == kClickMethod && args.size() == 1 && first != nullptr) {
    OnVedio_QuorinClick(*first);
    matched = true;
  } else if (method == kErrorMethod && args.size() == 2 && first != nullptr && second != nullptr) {
    On_QuorinException(*first, *second);
    matched = true;
  } else if (method == kLoadedMethod && args.size() == 2 && first != nullptr && second != nullptr) {
    OnLoad_QuorinFinish(*first, *second);
    matched = true;
  }
  // A matched report whose action is unbound is not an error; the callback drops it silently.
  if (!matched) {
    engine::log::Error("ads proxy: dropped a report the callback interface does not have: {} with {} arguments",
                       method, args.size());
  }
}

void PhoneAdsProxy::On_QuorinDisplay(std::string_view adsType) {
  // Calling an empty std::function throws, so each callback tests its action first.
  if (m_OnDisplayAction) {
    m_OnDisplayAction(adsType);
  }
}

void PhoneAdsProxy::OnVedio_QuorinClose(std::string_view adsType, std::string_view adsId, bool isAdReward) {
  if (m_OnAdsCloseAction) {
    m_OnAdsCloseAction(adsType, adsId, isAdReward);
  }
}

void PhoneAdsProxy::OnInit_QuorinSuccess() {
  if (m_OnInitSDKAction) {
    m_OnInitSDKAction();
  }
}

void PhoneAdsProxy::OnVedio_QuorinClick(std::string_view adsType) {
  if (m_OnClickAction) {
    m_OnClickAction(adsType);
  }
}

void PhoneAdsProxy::On_QuorinException(std::string_view adsType, std::string_view msg) {
  if (m_OnErrorAction) {
    m_OnErrorAction(adsType, msg);
  }
}

void PhoneAdsProxy::OnLoad_QuorinFinish(std::string_view adsType, std::string_view adsId) {
  if (m_OnLoadedAction) {
    m_OnLoadedAction(adsType, adsId);
  }
}

}  // namespace sniper::ads
