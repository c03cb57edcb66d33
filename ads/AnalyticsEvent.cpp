/*
 * Looks a parameter up by linear search; when a key was added twice, the first entry wins.
 */
#include "ads/AnalyticsEvent.h"

namespace sniper::ads {

const std::string& AnalyticsEvent::Get(const std::string& key) const {
  static const std::string kEmpty;
  for (const auto& [k, v] : Params) {
    if (k == key) {
      return v;
    }
  }
  return kEmpty;
}

}  // namespace sniper::ads
