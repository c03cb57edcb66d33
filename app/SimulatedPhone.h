#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/native/INativeRuntime.h"

namespace sniper::app {

// How the simulated phone behaves. Times are seconds of the phone's clock (the game's real time).
struct SimulatedPhoneSettings {
  double sdkReadySeconds = 1.0;
  double loadSeconds = 0.5;
  // A rewarded video earns its reward once it has played this long; closing it earlier earns none.
  double rewardedSeconds = 5.0;
  // An interstitial or app-open card can be closed after this long.
  double interstitialSkipSeconds = 3.0;
  double appOpenSkipSeconds = 2.0;
  // A card closes itself this long after it has run out; none: it waits for its close button.
  std::optional<double> autoCloseSeconds;
  double failRate = 0.0;   // share of loads and shows that fail
  double noFillRate = 0.0; // share of the remaining loads that find nothing to show
  std::uint64_t seed = 1;
  std::string channel = "desktop";
  std::string operatingSystem = "Phone OS 11 (simulated) API-30 ";
};

// The phone's side of the app, simulated on the desktop: an advertisement SDK that becomes ready
// after a short delay, loads that complete, full-screen cards for rewarded videos, interstitials
// and app-open advertisements, a banner strip, an analytics back end that keeps a count, a store
// review, a vibrator, a torch. Nothing leaves the machine.
//
// Every report reaches the registered callback object on the phone's own report thread, as a
// phone's does. The phone's clock is moved by Advance on the main thread once per frame, which
// hands the due reports to the report thread and waits until they ran, so a run stays a
// deterministic function of its frames. Calls may come from any thread (reloads come from the
// report thread). The card's buttons are pressed from the main thread (the overlay, or a test).
class SimulatedPhone final : public engine::native::INativeRuntime {
 public:
  enum class CardKind : std::uint8_t { Rewarded = 0, Interstitial = 1, AppOpen = 2 };

  struct Card {
    CardKind kind = CardKind::Rewarded;
    std::string placement;
    double elapsedSeconds = 0.0;
    double lengthSeconds = 0.0;  // rewarded: until the reward; others: until the close button works
    bool CanClose() const { return kind == CardKind::Rewarded || elapsedSeconds >= lengthSeconds; }
    bool IsRunOut() const { return elapsedSeconds >= lengthSeconds; }
  };

  // The vibrator's last pulse: a plain duration or an effect, for tests and the log.
  struct Vibration {
    std::string call;
    std::vector<std::int64_t> timings;
    std::vector<std::int32_t> amplitudes;
  };

  explicit SimulatedPhone(SimulatedPhoneSettings settings = {});
  ~SimulatedPhone() override;
  SimulatedPhone(const SimulatedPhone&) = delete;
  SimulatedPhone& operator=(const SimulatedPhone&) = delete;

  engine::native::NativeValue CallStatic(std::string_view className, std::string_view method,
                                         engine::native::NativeArgs args) override;
  std::string OperatingSystem() const override { return m_Settings.operatingSystem; }

  // Main thread, once per frame: the phone's clock moves to now and every report due by then runs
  // on the report thread before this returns. Then, when a full-screen card has come up or gone,
  // the foreground listener hears it (the app goes to the background under a video or an
  // interstitial, and comes back when it closes).
  void Advance(double nowSeconds);
  // No report runs after this returns; later calls are answered but nothing is reported.
  void Shutdown();
  void SetForegroundListener(std::function<void(bool foreground)> listener) { m_ForegroundListener = std::move(listener); }

  // The card's buttons. Closing a rewarded video before it has run earns nothing; an interstitial
  // closes only once its skip time has passed.
  void PressClose();
  void PressVisit();
  void PressBannerClose();

  std::optional<Card> GetCard() const;
  bool IsBannerShown() const;
  bool IsSdkReady() const;
  // A note the phone shows for a moment (the store review), and until when; empty: none.
  std::string GetNote(double nowSeconds) const;

  int CountCalls(std::string_view className, std::string_view method) const;
  int GetLoggedEventCount() const;
  std::string GetLastEventName() const;
  int GetReportCount() const;
  std::optional<Vibration> GetLastVibration() const;
  int GetVibrationCount() const;
  // The torch, lit for a moment by every shot on the test-fire screen.
  bool IsTorchOn() const;
  std::vector<engine::native::NativeValue> GetPushedSettings() const;

 private:
  struct Slot {  // one advertisement class
    bool loading = false;
    bool loaded = false;
    std::string placement;
  };
  struct Pending {
    double due = 0.0;
    std::uint64_t order = 0;
    std::string method;
    engine::native::NativeArgs args;
    // Runs under the lock as the report comes due: settles what the report says (a load's
    // outcome); false drops the report.
    std::function<bool(Pending&)> settle;
  };

  void ReportLoop();
  // Under the lock.
  void Report(double delay, std::string method, engine::native::NativeArgs args,
              std::function<bool(Pending&)> settle = nullptr);
  void Load(Slot& slot, std::string_view kind, const std::string& placement);
  void ShowCard(Slot& slot, CardKind kind, std::string_view kindText, const std::string& placement);
  void CloseCard();
  bool Roll(double rate);
  engine::native::NativeValue AnswerCall(std::string_view className, std::string_view method,
                                         engine::native::NativeArgs& args);

  SimulatedPhoneSettings m_Settings;
  std::function<void(bool)> m_ForegroundListener;
  bool m_Backgrounded = false;  // main thread

  mutable std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::condition_variable m_Done;
  std::shared_ptr<engine::native::INativeProxy> m_Proxy;
  std::vector<Pending> m_Queue;
  std::uint64_t m_NextOrder = 0;
  std::uint64_t m_TickRequested = 0;
  std::uint64_t m_TickDone = 0;
  bool m_Stopping = false;
  bool m_Stopped = false;
  double m_Now = 0.0;
  bool m_InitScheduled = false;
  bool m_SdkReady = false;
  Slot m_Rewarded;
  Slot m_Interstitial;
  Slot m_Banner;
  std::optional<Card> m_Card;
  double m_CardStart = 0.0;
  bool m_BannerShown = false;
  std::mt19937_64 m_Random;
  std::map<std::string, int, std::less<>> m_Calls;
  int m_LoggedEvents = 0;
  std::string m_LastEventName;
  int m_Reports = 0;
  std::optional<Vibration> m_LastVibration;
  int m_Vibrations = 0;
  std::int64_t m_NextEffect = 1;
  std::map<std::int64_t, Vibration> m_Effects;
  std::vector<engine::native::NativeValue> m_PushedSettings;
  double m_NoteUntil = -1.0;
  std::string m_Note;
  bool m_TorchOn = false;
  std::thread m_ReportThread;
};

const char* ToString(SimulatedPhone::CardKind kind);

}  // namespace sniper::app
