#pragma once

#include <functional>
#include <string_view>

namespace sniper::ads {

// One kind's result delegates, filled by that kind's listener. A bridge may call them from the
// platform's report thread.
struct NativeAdsCallbacks {
  std::function<void(std::string_view placement)> OnClosed;
  std::function<void(std::string_view placement, bool rewarded)> OnRewardClosed;
  std::function<void(std::string_view placement, std::string_view error)> OnFailed;
};

}  // namespace sniper::ads
