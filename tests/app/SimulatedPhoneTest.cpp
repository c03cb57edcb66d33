/*
 * Drives the simulated phone by class and method name against a clock the tests move by hand, and
 * checks which reports come back, in what order and when. Each test builds a PhoneRig, which
 * registers a RecordingProxy with the phone; calls go in through Call, At moves the time on, and
 * Take drains the recorded lines, so an expectation covers just what came since the last drain.
 * The times given to At are absolute seconds, not steps. Reports arrive on another thread, which
 * is why the recorder locks its lists.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/NativeCallNames.h"
#include "ads/PhoneAdsProxy.h"
#include "app/SimulatedPhone.h"
#include "tests/support/LogCapture.h"

namespace sniper::app {
namespace {

using ads::PhoneAdsProxy;
using engine::native::NativeArgs;

const ads::NativeCallNames& Names() { return ads::NativeCallNames::Instance(); }

// Keeps every report with the thread it came on.
class RecordingProxy final : public engine::native::INativeProxy {
 public:
  const std::string& InterfaceName() const override { return m_Name; }
  // Flattens a report into one line: the method name, then its string and bool arguments in order,
  // such as "OnVedio_QuorinClose Ads_QuorinBanner banner false". Arguments of other kinds leave no
  // trace in the line, so a test cannot notice them. The lock is taken once the line is built and
  // covers both lists, which keeps report and thread paired at the time of recording.
  void Invoke(std::string_view method, const NativeArgs& args) override {
    std::string line(method);
    for (const auto& arg : args) {
      if (const auto* text = std::get_if<std::string>(&arg)) {
        line += " " + *text;
      } else if (const auto* flag = std::get_if<bool>(&arg)) {
        line += *flag ? " true" : " false";
      }
    }
    std::lock_guard lock(m_Mutex);
    m_Reports.push_back(line);
    m_Threads.push_back(std::this_thread::get_id());
  }
  // Hands over the lines and leaves the list empty in one locked step, so no report is lost or
  // seen twice between two drains. The thread list is left alone.
  std::vector<std::string> Take() {
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Reports, {});
  }
  // Returns a copy, so the caller can walk it without the lock. Take does not clear this list: it
  // covers every report since the proxy was made.
  std::vector<std::thread::id> Threads() {
    std::lock_guard lock(m_Mutex);
    return m_Threads;
  }

 private:
  std::string m_Name{PhoneAdsProxy::proxy};
  std::mutex m_Mutex;
  std::vector<std::string> m_Reports;
  std::vector<std::thread::id> m_Threads;
};

// Member order matters. The phone is declared last, so it is built after the recorder and the
// foreground list that the constructor's listener writes to, and is destroyed before them. The
// proxy is registered before the clock moves, so the ready report at one second cannot be missed.
struct PhoneRig {
  explicit PhoneRig(SimulatedPhoneSettings settings = {}) : phone(settings) {
    phone.SetForegroundListener([this](bool foreground) { foregrounds.push_back(foreground); });
    phone.Call(Names().MainClass, Names().RegisterCallbackMethod,
               {std::shared_ptr<engine::native::INativeProxy>(proxy)});
  }
  void At(double seconds) { phone.Advance(seconds); }
  // Ready SDK and a loaded video and interstitial, at t = 2.
  void Prepare() {
    // The SDK has to be ready first, because a load asked before that fails at once. Both loads
    // are asked at 1.0 and are done by 2.0; the drain at the end drops the ready and load reports
    // so that a test starts with an empty list.
    At(1.0);
    phone.Call(Names().RewardedClass, Names().LoadMethod, {std::string("video")});
    phone.Call(Names().InterstitialClass, Names().LoadMethod, {std::string("inter")});
    At(2.0);
    proxy->Take();
  }

  std::shared_ptr<RecordingProxy> proxy = std::make_shared<RecordingProxy>();
  std::vector<bool> foregrounds;
  SimulatedPhone phone;
};

TEST(SimulatedPhone, ReportsComeOnThePhonesOwnThreadOnceTheirTimeHasCome) {
  PhoneRig rig;
  rig.At(0.9);
  EXPECT_TRUE(rig.proxy->Take().empty()) << "the SDK is ready after a second";
  EXPECT_FALSE(rig.phone.CallBool(Names().RewardedClass, Names().IsReadyMethod));
  rig.At(1.0);
  EXPECT_EQ(rig.proxy->Take(), std::vector<std::string>{"OnInit_QuorinSuccess"});
  rig.phone.Call(Names().RewardedClass, Names().LoadMethod, {std::string("video")});
  rig.phone.Call(Names().RewardedClass, Names().LoadMethod, {std::string("video")});
  // 1.4 and 1.5 close in on the load time from both sides: asked at 1.0, the load takes half a
  // second. The single report expected at 1.5 also stands for both load calls.
  rig.At(1.4);
  EXPECT_TRUE(rig.proxy->Take().empty());
  rig.At(1.5);
  EXPECT_EQ(rig.proxy->Take(), std::vector<std::string>{"OnLoad_QuorinFinish Ads_QuorinReward video"})
      << "a load already under way is not started twice";
  EXPECT_TRUE(rig.phone.CallBool(Names().RewardedClass, Names().IsReadyMethod));
  EXPECT_FALSE(rig.phone.CallBool(Names().InterstitialClass, Names().IsReadyMethod));
  // The drains above did not clear the threads, so this loop checks the ready report as well as
  // the load report.
  for (const std::thread::id thread : rig.proxy->Threads()) {
    EXPECT_NE(thread, std::this_thread::get_id());
  }
}

TEST(SimulatedPhone, AVideoClosedEarlyEarnsNothingAndOneThatRanEarnsItsReward) {
  struct Case {
    double closeAt;  // seconds after the show
    bool earned;
  };
  // The reward needs five seconds of video, and the limit itself counts: with the show at 2.0, a
  // close at 6.9 earns nothing and one at 7.0 earns the reward. Each case gets a new rig, since a
  // show uses up the loaded video.
  for (const Case c : {Case{0.5, false}, Case{4.9, false}, Case{5.0, true}, Case{8.0, true}}) {
    PhoneRig rig;
    rig.Prepare();
    rig.phone.Call(Names().RewardedClass, Names().ShowMethod, {std::string("video")});
    // The clock already stands at 2.0, so no time passes here; the display report is due as soon
    // as the show is asked.
    rig.At(2.0);
    EXPECT_EQ(rig.proxy->Take(), std::vector<std::string>{"On_QuorinDisplay Ads_QuorinReward"});
    EXPECT_EQ(rig.foregrounds, std::vector<bool>{false}) << "the game goes to the background under the video";
    ASSERT_TRUE(rig.phone.GetCard().has_value());
    EXPECT_FALSE(rig.phone.CallBool(Names().RewardedClass, Names().IsReadyMethod)) << "the loaded video is used";
    rig.phone.PressVisit();
    rig.At(2.0 + c.closeAt);
    rig.phone.PressClose();
    // Advancing to the same time again lets the close take effect without adding to the time
    // watched, which would blur the 4.9 case.
    rig.At(2.0 + c.closeAt);
    EXPECT_EQ(rig.proxy->Take(), (std::vector<std::string>{"OnVedio_QuorinClick Ads_QuorinReward",
                                                           std::string("OnVedio_QuorinClose Ads_QuorinReward video ") +
                                                               (c.earned ? "true" : "false")}))
        << "closed after " << c.closeAt;
    EXPECT_FALSE(rig.phone.GetCard().has_value());
    EXPECT_EQ(rig.foregrounds, (std::vector<bool>{false, true}));
  }
}

TEST(SimulatedPhone, AnInterstitialClosesOnlyAfterItsSkipTimeAndCardsCanCloseThemselves) {
  SimulatedPhoneSettings settings;
  settings.autoCloseSeconds = 1.0;
  PhoneRig rig(settings);
  rig.Prepare();
  rig.phone.Call(Names().InterstitialClass, Names().ShowMethod, {std::string("inter")});
  rig.At(3.0);
  // Pressed one second after the show at 2.0, so it is too early. The press is not remembered
  // either: the card could be closed from 5.0, yet it is still up at 5.9.
  rig.phone.PressClose();
  rig.At(3.1);
  EXPECT_EQ(rig.proxy->Take(), std::vector<std::string>{"On_QuorinDisplay Ads_QuorinInterstitial"});
  ASSERT_TRUE(rig.phone.GetCard().has_value()) << "three seconds before it can be closed";
  rig.At(5.9);
  EXPECT_TRUE(rig.phone.GetCard().has_value());
  // The card closes itself at 2.0 for the show, plus 3.0 until it can be closed, plus 1.0 of
  // autoCloseSeconds.
  rig.At(6.0);
  EXPECT_EQ(rig.proxy->Take(), std::vector<std::string>{"OnVedio_QuorinClose Ads_QuorinInterstitial inter false"});

  // A video left alone closes a second after it has run, with its reward.
  rig.phone.Call(Names().RewardedClass, Names().ShowMethod, {std::string("video")});
  rig.At(6.0);
  // Shown at 6.0, the video has run at 11.0 and closes itself one second later, at 12.0.
  rig.At(12.0);
  EXPECT_EQ(rig.proxy->Take(), (std::vector<std::string>{"On_QuorinDisplay Ads_QuorinReward",
                                                         "OnVedio_QuorinClose Ads_QuorinReward video true"}));
  // Nothing loaded any more: the show fails at once.
  rig.phone.Call(Names().RewardedClass, Names().ShowMethod, {std::string("video")});
  rig.At(12.0);
  EXPECT_EQ(rig.proxy->Take(), std::vector<std::string>{"On_QuorinException Ads_QuorinReward nothing loaded"});
}

TEST(SimulatedPhone, FailureAndNoFillRatesTurnLoadsIntoErrors) {
  struct Case {
    double failRate;
    double noFillRate;
    const char* report;
  };
  // Rates of 1.0 and 0.0 leave nothing to chance, so each row has exactly one possible report.
  const Case cases[] = {
      {1.0, 0.0, "On_QuorinException Ads_QuorinBanner load failed"},
      {0.0, 1.0, "On_QuorinException Ads_QuorinBanner no fill"},
      {0.0, 0.0, "OnLoad_QuorinFinish Ads_QuorinBanner banner"},
  };
  for (const Case& c : cases) {
    SimulatedPhoneSettings settings;
    settings.failRate = c.failRate;
    settings.noFillRate = c.noFillRate;
    PhoneRig rig(settings);
    rig.At(1.0);
    rig.proxy->Take();
    rig.phone.Call(Names().BannerClass, Names().LoadMethod, {std::string("banner")});
    // Half a second after the request, when a good load would finish; by then the failing ones
    // have reported too.
    rig.At(1.5);
    EXPECT_EQ(rig.proxy->Take(), std::vector<std::string>{c.report});
  }
  // Before the SDK is ready a load fails at once.
  PhoneRig early;
  early.phone.Call(Names().RewardedClass, Names().LoadMethod, {std::string("video")});
  // Well short of the half second a load takes, so the report shows that the refusal did not wait
  // for it.
  early.At(0.1);
  EXPECT_EQ(early.proxy->Take(), std::vector<std::string>{"On_QuorinException Ads_QuorinReward sdk not ready"});
}

TEST(SimulatedPhone, TheBannerStripAndTheAppOpenCardReportAsThePhoneDoes) {
  PhoneRig rig;
  rig.At(1.0);
  rig.phone.Call(Names().BannerClass, Names().LoadMethod, {std::string("banner")});
  rig.At(1.5);
  rig.phone.Call(Names().BannerClass, Names().ShowMethod, {std::string("banner")});
  rig.At(1.6);
  EXPECT_TRUE(rig.phone.IsBannerShown());
  rig.phone.PressBannerClose();
  rig.At(1.7);
  // This is the first drain of the test, so it checks the order of all the reports since the
  // start, the ready report included. A banner's close carries false, as it has no reward to give.
  EXPECT_EQ(rig.proxy->Take(), (std::vector<std::string>{"OnInit_QuorinSuccess", "OnLoad_QuorinFinish Ads_QuorinBanner banner",
                                                         "On_QuorinDisplay Ads_QuorinBanner",
                                                         "OnVedio_QuorinClose Ads_QuorinBanner banner false"}));
  EXPECT_FALSE(rig.phone.IsBannerShown());

  // No load comes before this show: the app-open card appears without one.
  rig.phone.Call(Names().AppOpenClass, Names().ShowMethod, {std::string("app_resume"), std::string("")});
  rig.At(2.0);
  ASSERT_TRUE(rig.phone.GetCard().has_value());
  EXPECT_EQ(rig.phone.GetCard()->kind, SimulatedPhone::CardKind::AppOpen);
  EXPECT_TRUE(rig.foregrounds.empty()) << "the app-open card does not send the game away";
  // The card was shown at 1.7, so the press comes 2.3 seconds later and is accepted.
  rig.At(4.0);
  rig.phone.PressClose();
  rig.At(4.1);
  EXPECT_FALSE(rig.phone.GetCard().has_value());
  EXPECT_TRUE(rig.proxy->Take().empty()) << "the app-open advertisement has no kind to report";
}

TEST(SimulatedPhone, NoReportAfterShutdownAndUnknownCallsAreRefused) {
  sniper::test::LogCapture log;
  PhoneRig rig;
  // Shut down at time zero, before the SDK's ready report is due at 1.0. Moving on to 5.0 passes
  // that moment, and the list must still be empty.
  rig.phone.Shutdown();
  rig.At(5.0);
  EXPECT_TRUE(rig.proxy->Take().empty());
  EXPECT_EQ(log.ErrorCount(), 0);
  // The fallback is false as well, so this line cannot tell a refused call from one that answered
  // false. The error count below does that.
  EXPECT_FALSE(engine::native::ValueOr(rig.phone.CallStatic("com.elsewhere.Thing", "Do", {}), false));
  // One key and no values: the two lists have to pair up. The refused event is logged as an error
  // and is not counted as an event.
  rig.phone.Call(Names().MainClass, Names().LogEventMethod,
                 {std::string("e"), std::vector<std::string>{"a"}, std::vector<std::string>{}});
  EXPECT_EQ(log.ErrorCount(), 2) << "an unknown class, and keys without their values";
  EXPECT_EQ(rig.phone.GetLoggedEventCount(), 0);
}

}  // namespace
}  // namespace sniper::app
