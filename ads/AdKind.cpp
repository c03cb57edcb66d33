/*
 * Gives each advertisement kind a fixed English name for traces; a value outside the enumerators
 * falls through to "Unknown".
 */
#include "ads/AdKind.h"

namespace sniper::ads {

const char* ToString(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "Banner";
    case AdKind::Interstitial:
      return "Interstitial";
    case AdKind::Native:
      return "Native";
    case AdKind::Rewarded:
      return "Rewarded";
  }
  return "Unknown";
}

}  // namespace sniper::ads
