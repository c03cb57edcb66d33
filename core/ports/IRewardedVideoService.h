#pragma once

#include <functional>
#include <string_view>

namespace sniper::core::ports {

// What the reward screens need of the advertisement service: a rewarded video by placement and
// scene tag. The result runs on the main thread once the video has closed.
class IRewardedVideoService {
 public:
  using WatchedAction = std::function<void(bool watched)>;

  virtual ~IRewardedVideoService() = default;
  virtual bool IsRewardedVideoReady(std::string_view placement, std::string_view sceneTag) const = 0;
  virtual void ShowRewardedVideo(std::string_view placement, std::string_view sceneTag, WatchedAction onClosed) = 0;
  // A screen shows its offer of a video, and closes again.
  virtual void ReportAdOffer(std::string_view /*placement*/, std::string_view /*sceneTag*/) {}
  virtual void ReportAdOfferClosed() = 0;
};

// Until the advertisement service exists: no video is ever ready.
class NoRewardedVideoStandIn final : public IRewardedVideoService {
 public:
  bool IsRewardedVideoReady(std::string_view, std::string_view) const override { return false; }
  void ShowRewardedVideo(std::string_view, std::string_view, WatchedAction onClosed) override {
    if (onClosed) {
      onClosed(false);
    }
  }
  void ReportAdOfferClosed() override { ++m_OfferClosedCount; }

  int GetOfferClosedCount() const { return m_OfferClosedCount; }

 private:
  int m_OfferClosedCount = 0;
};

}  // namespace sniper::core::ports
