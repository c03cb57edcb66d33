/*
 * Plays the native side of a phone for the game: calls arrive through CallStatic, and their
 * outcomes go back later as reports to the registered proxy. AnswerCall changes the simulated
 * state and queues reports with a due time on the phone's own clock. Advance moves that clock,
 * asks the report thread to deliver what is due and waits until it has finished. m_Mutex guards
 * the state the threads share, and the lock is dropped around the outgoing calls so that handlers
 * can call back in. Shutdown ends the thread and discards reports still queued.
 */
#include "app/SimulatedPhone.h"

#include <algorithm>
#include <utility>

#include "ads/NativeAppServices.h"
#include "ads/NativeCallNames.h"
#include "ads/PhoneAdsProxy.h"
#include "ads/PhoneVibrator.h"
#include "engine/log/Log.h"
#include "guns/TimedNativeSwitch.h"

namespace sniper::app {

namespace {

using engine::native::NativeArgs;
using engine::native::NativeValue;
using ads::PhoneAdsProxy;

constexpr double kNoteSeconds = 2.0;

const ads::NativeCallNames& Names() { return ads::NativeCallNames::Instance(); }

// Null means either a missing argument or one of another type, so a single null test in AnswerCall
// rejects both.
template <typename T>
const T* ArgAt(const NativeArgs& args, std::size_t index) {
  return index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
}

std::string_view KindText(SimulatedPhone::CardKind kind) {
  switch (kind) {
    case SimulatedPhone::CardKind::Rewarded:
      return PhoneAdsProxy::KindReward;
    case SimulatedPhone::CardKind::Interstitial:
      return PhoneAdsProxy::KindInterstitial;
    // App-open cards send no reports, so they have no kind text; CloseCard and PressVisit rule
    // them out before asking.
    case SimulatedPhone::CardKind::AppOpen:
      break;
  }
  return {};
}

}  // namespace

const char* ToString(SimulatedPhone::CardKind kind) {
  switch (kind) {
    case SimulatedPhone::CardKind::Rewarded:
      return "Rewarded";
    case SimulatedPhone::CardKind::Interstitial:
      return "Interstitial";
    case SimulatedPhone::CardKind::AppOpen:
      return "AppOpen";
  }
  return "Unknown";
}

SimulatedPhone::SimulatedPhone(SimulatedPhoneSettings settings)
    : m_Settings(std::move(settings)), m_Random(m_Settings.seed) {
  // Started in the body, when the members the loop uses have been constructed.
  m_ReportThread = std::thread([this] { ReportLoop(); });
}

SimulatedPhone::~SimulatedPhone() { Shutdown(); }

// Can be called repeatedly, as the destructor does after an explicit call. It must not run inside
// a report's handler, because it joins the thread that handler runs on.
void SimulatedPhone::Shutdown() {
  {
    std::lock_guard lock(m_Mutex);
    if (m_Stopped) {
      return;
    }
    // The flag is set under the lock, which is then released before the join: ReportLoop needs the
    // mutex to wake and leave.
    m_Stopping = true;
  }
  m_Wake.notify_all();
  if (m_ReportThread.joinable()) {
    m_ReportThread.join();
  }
  std::lock_guard lock(m_Mutex);
  m_Stopped = true;
  m_Queue.clear();
  m_Proxy.reset();
  m_Done.notify_all();
}

void SimulatedPhone::ReportLoop() {
  std::unique_lock lock(m_Mutex);
  while (true) {
    m_Wake.wait(lock, [this] { return m_Stopping || m_TickRequested != m_TickDone; });
    if (m_Stopping) {
      break;
    }
    // The tick number is taken before draining, so a request made during the drain still differs
    // from m_TickDone and brings the loop round again.
    const std::uint64_t tick = m_TickRequested;
    // Reports come in the order they fell due; one that a report's handler causes (a reload
    // that fails at once) still runs in this tick when it is due.
    while (!m_Stopping) {
      auto next = m_Queue.end();
      for (auto it = m_Queue.begin(); it != m_Queue.end(); ++it) {
        // Picks the earliest due report, with ties going to the lower order. At time 1.0, reports
        // (due 1.0, order 3), (1.0, 5) and (0.5, 9) leave as 9, 3, 5.
        if (it->due <= m_Now && (next == m_Queue.end() || it->due < next->due ||
                                 (it->due == next->due && it->order < next->order))) {
          next = it;
        }
      }
      if (next == m_Queue.end()) {
        break;
      }
      // Taken out of the queue before the lock is dropped, since a handler may queue more reports
      // and invalidate the iterator.
      Pending report = std::move(*next);
      m_Queue.erase(next);
      // The outcome is decided when the report falls due, still under the lock: settle may rewrite
      // the method and arguments, or return false to drop the report.
      if (report.settle && !report.settle(report)) {
        continue;
      }
      // Set before delivery, so a handler that loads an advertisement straight away is not refused
      // as "sdk not ready".
      if (report.method == PhoneAdsProxy::kInitMethod) {
        m_SdkReady = true;
      }
      // The local copy keeps the proxy alive through Invoke even if another one is registered
      // meanwhile. The lock must be released first because CallStatic takes the same mutex.
      std::shared_ptr<engine::native::INativeProxy> proxy = m_Proxy;
      ++m_Reports;
      lock.unlock();
      if (proxy != nullptr) {
        proxy->Invoke(report.method, report.args);
      }
      lock.lock();
    }
    m_TickDone = tick;
    m_Done.notify_all();
  }
}

// Blocks until the due reports have been handled, so their effects are in place on return. Calling
// it from a report's handler would make the report thread wait for itself.
void SimulatedPhone::Advance(double nowSeconds) {
  bool fullScreen = false;
  {
    std::unique_lock lock(m_Mutex);
    m_Now = nowSeconds;
    if (m_Card) {
      m_Card->elapsedSeconds = m_Now - m_CardStart;
      // With a length of 5 and an autoCloseSeconds of 2, the card closes at the first Advance that
      // finds at least 7 seconds elapsed. The close report is due at once and goes out in this
      // same tick.
      if (m_Settings.autoCloseSeconds && m_Card->elapsedSeconds >= m_Card->lengthSeconds + *m_Settings.autoCloseSeconds) {
        CloseCard();
      }
    }
    if (!m_Stopping && !m_Stopped) {
      const std::uint64_t tick = ++m_TickRequested;
      m_Wake.notify_all();
      m_Done.wait(lock, [this, tick] { return m_TickDone >= tick || m_Stopping || m_Stopped; });
    }
    // Read after the tick, since a handler may have opened a card during it. A card closed and
    // replaced within one tick therefore causes no foreground change.
    fullScreen = m_Card.has_value() && m_Card->kind != CardKind::AppOpen;
  }
  // The app-open card lies over the running game: it does not send the game to the background,
  // so no resume (and no further app-open advertisement) follows it.
  if (fullScreen != m_Backgrounded) {
    m_Backgrounded = fullScreen;
    // Called without the lock, so the listener can use the phone's locking methods.
    if (m_ForegroundListener) {
      m_ForegroundListener(!fullScreen);
    }
  }
}

// The caller must hold m_Mutex. The delay counts from the last Advance, not from real time: at
// 12.0 a delay of 1.5 falls due at 13.5. Nothing is woken here; delivery waits for a tick.
void SimulatedPhone::Report(double delay, std::string method, NativeArgs args, std::function<bool(Pending&)> settle) {
  Pending report;
  report.due = m_Now + delay;
  report.order = m_NextOrder++;
  report.method = std::move(method);
  report.args = std::move(args);
  report.settle = std::move(settle);
  m_Queue.push_back(std::move(report));
}

bool SimulatedPhone::Roll(double rate) {
  // A zero rate draws no number, so switching one rate on or off shifts the random sequence the
  // other rolls see under the same seed.
  if (rate <= 0.0) {
    return false;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(m_Random) < rate;
}

NativeValue SimulatedPhone::CallStatic(std::string_view className, std::string_view method, NativeArgs args) {
  std::lock_guard lock(m_Mutex);
  // Counted before the call is answered, so unknown calls and those with wrong arguments count
  // too.
  ++m_Calls[std::string(className) + "." + std::string(method)];
  return AnswerCall(className, method, args);
}

void SimulatedPhone::Load(Slot& slot, std::string_view kind, const std::string& placement) {
  if (!m_SdkReady) {
    Report(0.0, std::string(PhoneAdsProxy::kErrorMethod), {std::string(kind), std::string("sdk not ready")});
    return;
  }
  // A repeated request is ignored without a report, and its placement is dropped.
  if (slot.loading || slot.loaded) {
    return;
  }
  slot.loading = true;
  slot.placement = placement;
  // The slot is captured by reference, which holds because the callers pass the phone's own member
  // slots. The success report is queued now and turned into an error at due time if a roll says
  // so. With failRate 0.2 and noFillRate 0.5, the chances are 0.2 failed, 0.4 no fill and 0.4
  // loaded.
  Report(m_Settings.loadSeconds, std::string(PhoneAdsProxy::kLoadedMethod), {std::string(kind), placement},
         [this, &slot, kind = std::string(kind)](Pending& report) {
           slot.loading = false;
           if (Roll(m_Settings.failRate)) {
             report.method = PhoneAdsProxy::kErrorMethod;
             report.args = {kind, std::string("load failed")};
           } else if (Roll(m_Settings.noFillRate)) {
             report.method = PhoneAdsProxy::kErrorMethod;
             report.args = {kind, std::string("no fill")};
           } else {
             slot.loaded = true;
           }
           return true;
         });
}

void SimulatedPhone::ShowCard(Slot& slot, CardKind kind, std::string_view kindText, const std::string& placement) {
  const std::string kindName(kindText);
  // This refusal comes before the slot is touched, so the loaded advertisement stays available for
  // a later show.
  if (m_Card) {
    Report(0.0, std::string(PhoneAdsProxy::kErrorMethod), {kindName, std::string("another advertisement is showing")});
    return;
  }
  if (!slot.loaded) {
    Report(0.0, std::string(PhoneAdsProxy::kErrorMethod), {kindName, std::string("nothing loaded")});
    return;
  }
  // Used up before the roll: a failed show also costs the advertisement, and a new load is needed.
  slot.loaded = false;
  if (Roll(m_Settings.failRate)) {
    Report(0.0, std::string(PhoneAdsProxy::kErrorMethod), {kindName, std::string("show failed")});
    return;
  }
  Card card;
  card.kind = kind;
  card.placement = placement;
  card.lengthSeconds = kind == CardKind::Rewarded ? m_Settings.rewardedSeconds : m_Settings.interstitialSkipSeconds;
  m_Card = card;
  m_CardStart = m_Now;
  Report(0.0, std::string(PhoneAdsProxy::kDisplayMethod), {kindName});
}

void SimulatedPhone::CloseCard() {
  if (!m_Card) {
    return;
  }
  // Copied before the reset, because the report still needs the kind, placement and elapsed time.
  // Callers refresh elapsedSeconds first, as the reward depends on it.
  const Card card = *m_Card;
  m_Card.reset();
  if (card.kind == CardKind::AppOpen) {
    return;
  }
  const bool earned = card.kind == CardKind::Rewarded && card.IsRunOut();
  Report(0.0, std::string(PhoneAdsProxy::kCloseMethod), {std::string(KindText(card.kind)), card.placement, earned});
}

// Runs with m_Mutex held by CallStatic. A recognised call returns from its branch; an unknown name
// or unsuitable arguments fall through to the error at the end and give an empty value.
NativeValue SimulatedPhone::AnswerCall(std::string_view className, std::string_view method, NativeArgs& args) {
  const ads::NativeCallNames& names = Names();
  const std::string* text = ArgAt<std::string>(args, 0);
  const std::string placement = text != nullptr ? *text : std::string();
  if (className == names.MainClass) {
    if (method == names.RegisterCallbackMethod) {
      if (const auto* proxy = ArgAt<std::shared_ptr<engine::native::INativeProxy>>(args, 0); proxy && *proxy) {
        m_Proxy = *proxy;
        // Registering again replaces the proxy but does not repeat the init report, which goes to
        // whichever proxy is current when it falls due.
        if (!m_InitScheduled) {
          m_InitScheduled = true;
          Report(m_Settings.sdkReadySeconds, std::string(PhoneAdsProxy::kInitMethod), {});
        }
        return {};
      }
    } else if (method == names.PushSettingsMethod) {
      m_PushedSettings = args;
      return {};
    } else if (method == names.QueryTextMethod) {
      return m_Settings.channel;
    } else if (method == names.LogEventMethod) {
      const auto* keys = ArgAt<std::vector<std::string>>(args, 1);
      const auto* values = ArgAt<std::vector<std::string>>(args, 2);
      // Keys and values are parallel lists, so differing lengths make the event malformed and it
      // is not counted.
      if (text != nullptr && keys != nullptr && values != nullptr && keys->size() == values->size()) {
        ++m_LoggedEvents;
        m_LastEventName = *text;
        return {};
      }
    }
  } else if (className == names.RewardedClass || className == names.InterstitialClass) {
    const bool rewarded = className == names.RewardedClass;
    Slot& slot = rewarded ? m_Rewarded : m_Interstitial;
    const CardKind kind = rewarded ? CardKind::Rewarded : CardKind::Interstitial;
    if (method == names.LoadMethod && text != nullptr) {
      Load(slot, KindText(kind), placement);
      return {};
    }
    if (method == names.ShowMethod && text != nullptr) {
      ShowCard(slot, kind, KindText(kind), placement);
      return {};
    }
    if (method == names.IsReadyMethod) {
      // An advertisement reloaded while a card of its own kind is showing reads as not ready until
      // that card closes.
      return slot.loaded && !(m_Card && m_Card->kind == kind);
    }
  } else if (className == names.BannerClass) {
    if (method == names.LoadMethod && text != nullptr) {
      Load(m_Banner, PhoneAdsProxy::KindBanner, placement);
      return {};
    }
    if (method == names.ShowMethod && text != nullptr) {
      if (!m_Banner.loaded) {
        Report(0.0, std::string(PhoneAdsProxy::kErrorMethod),
               {std::string(PhoneAdsProxy::KindBanner), std::string("nothing loaded")});
      } else if (!m_BannerShown) {
        m_BannerShown = true;
        Report(0.0, std::string(PhoneAdsProxy::kDisplayMethod), {std::string(PhoneAdsProxy::KindBanner)});
      }
      return {};
    }
    if (method == names.HideMethod) {
      // Hiding keeps the banner loaded, so it can be shown again without a load; closing it in
      // PressBannerClose does not.
      m_BannerShown = false;
      return {};
    }
  } else if (className == names.AppOpenClass) {
    if (method == names.ShowMethod && text != nullptr) {
      // This kind needs no earlier load and sends no reports; a show before the SDK is ready or
      // over another card is silently ignored.
      if (m_SdkReady && !m_Card) {
        Card card;
        card.kind = CardKind::AppOpen;
        card.placement = placement;
        card.lengthSeconds = m_Settings.appOpenSkipSeconds;
        m_Card = card;
        m_CardStart = m_Now;
      }
      return {};
    }
  } else if (className == guns::TimedNativeSwitch::kClassName) {
    if (const auto* on = ArgAt<bool>(args, 0); on != nullptr && method == guns::TimedNativeSwitch::kMethodName) {
      m_TorchOn = *on;
      return {};
    }
  } else if (className == ads::NativeAppServices::kReviewClass) {
    if (method == ads::NativeAppServices::kReviewMethod) {
      m_Note = "Store review requested (simulated)";
      m_NoteUntil = m_Now + kNoteSeconds;
      return {};
    }
  } else if (className == ads::PhoneVibrator::kEffectClass) {
    // Both effect methods use the same two positions, with single numbers for one shot and lists
    // for a waveform, so each is read both ways and the unsuitable reading is null.
    const auto* duration = ArgAt<std::int64_t>(args, 0);
    const auto* amplitude = ArgAt<std::int32_t>(args, 1);
    const auto* timings = ArgAt<std::vector<std::int64_t>>(args, 0);
    const auto* amplitudes = ArgAt<std::vector<std::int32_t>>(args, 1);
    if (method == ads::PhoneVibrator::kOneShotMethod && duration != nullptr && amplitude != nullptr) {
      m_Effects[m_NextEffect] = Vibration{"OneShot", {*duration}, {*amplitude}};
      // The returned number is the handle the game passes back to play the effect. Creating one
      // does not count as a vibration.
      return m_NextEffect++;
    }
    if (method == ads::PhoneVibrator::kWaveformMethod && timings != nullptr && amplitudes != nullptr) {
      m_Effects[m_NextEffect] = Vibration{"Waveform", *timings, *amplitudes};
      return m_NextEffect++;
    }
  } else if (className == ads::PhoneVibrator::kVibratorClass) {
    if (method == ads::PhoneVibrator::kVibrateEffectMethod) {
      const auto* effect = ArgAt<std::int64_t>(args, 0);
      const auto found = effect != nullptr ? m_Effects.find(*effect) : m_Effects.end();
      if (found != m_Effects.end()) {
        m_LastVibration = found->second;
        // A handle plays once: using it again finds nothing and ends in the error below.
        m_Effects.erase(found);
        ++m_Vibrations;
        return {};
      }
    } else if (method == ads::PhoneVibrator::kVibrateMethod) {
      if (const auto* duration = ArgAt<std::int64_t>(args, 0)) {
        m_LastVibration = Vibration{"Vibrate", {*duration}, {}};
        ++m_Vibrations;
        return {};
      }
    } else if (method == ads::PhoneVibrator::kVibratePatternMethod) {
      if (const auto* timings = ArgAt<std::vector<std::int64_t>>(args, 0)) {
        m_LastVibration = Vibration{"VibratePattern", *timings, {}};
        ++m_Vibrations;
        return {};
      }
    }
  }
  engine::log::Error("simulated phone: no such call {}.{} with {} arguments", className, method, args.size());
  return {};
}

void SimulatedPhone::PressClose() {
  std::lock_guard lock(m_Mutex);
  if (!m_Card) {
    return;
  }
  // Brought up to the latest clock value before CanClose judges it; a press that comes too early
  // does nothing.
  m_Card->elapsedSeconds = m_Now - m_CardStart;
  if (m_Card->CanClose()) {
    CloseCard();
  }
}

// Reports the click and leaves the card open, so repeated presses send repeated reports.
void SimulatedPhone::PressVisit() {
  std::lock_guard lock(m_Mutex);
  if (m_Card && m_Card->kind != CardKind::AppOpen) {
    Report(0.0, std::string(PhoneAdsProxy::kClickMethod), {std::string(KindText(m_Card->kind))});
  }
}

void SimulatedPhone::PressBannerClose() {
  std::lock_guard lock(m_Mutex);
  if (!m_BannerShown) {
    return;
  }
  m_BannerShown = false;
  m_Banner.loaded = false;
  // The final false is the earned flag, in the same place as in a card's close report.
  Report(0.0, std::string(PhoneAdsProxy::kCloseMethod),
         {std::string(PhoneAdsProxy::KindBanner), m_Banner.placement, false});
}

std::optional<SimulatedPhone::Card> SimulatedPhone::GetCard() const {
  std::lock_guard lock(m_Mutex);
  std::optional<Card> card = m_Card;
  if (card) {
    card->elapsedSeconds = m_Now - m_CardStart;
  }
  return card;
}

bool SimulatedPhone::IsBannerShown() const {
  std::lock_guard lock(m_Mutex);
  return m_BannerShown;
}

bool SimulatedPhone::IsSdkReady() const {
  std::lock_guard lock(m_Mutex);
  return m_SdkReady;
}

// The time passed in must come from the same clock as Advance. A note set at 10.0 shows until just
// before 12.0 and is empty from then on.
std::string SimulatedPhone::GetNote(double nowSeconds) const {
  std::lock_guard lock(m_Mutex);
  return nowSeconds < m_NoteUntil ? m_Note : std::string();
}

int SimulatedPhone::CountCalls(std::string_view className, std::string_view method) const {
  std::lock_guard lock(m_Mutex);
  const auto it = m_Calls.find(std::string(className) + "." + std::string(method));
  return it == m_Calls.end() ? 0 : it->second;
}

int SimulatedPhone::GetLoggedEventCount() const {
  std::lock_guard lock(m_Mutex);
  return m_LoggedEvents;
}

std::string SimulatedPhone::GetLastEventName() const {
  std::lock_guard lock(m_Mutex);
  return m_LastEventName;
}

// Counts reports taken for delivery, after settle has accepted them, even if no proxy was there to
// receive them.
int SimulatedPhone::GetReportCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Reports;
}

// Empty until something has vibrated; afterwards it keeps the latest one, with no amplitudes for
// the two plain vibrate calls.
std::optional<SimulatedPhone::Vibration> SimulatedPhone::GetLastVibration() const {
  std::lock_guard lock(m_Mutex);
  return m_LastVibration;
}

int SimulatedPhone::GetVibrationCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Vibrations;
}

bool SimulatedPhone::IsTorchOn() const {
  std::lock_guard lock(m_Mutex);
  return m_TorchOn;
}

// Returns a copy of the arguments from the latest push, kept as they came and unchecked.
std::vector<NativeValue> SimulatedPhone::GetPushedSettings() const {
  std::lock_guard lock(m_Mutex);
  return m_PushedSettings;
}

}  // namespace sniper::app
