#pragma once

#include <utility>
#include <vector>

namespace sniper::data {

// The indexed group of the audio rows: (key, value) pairs rebuilt on every parse as exactly one
// pair, key 3 = the row's IsMp3. A key or position that is not there logs one error and reads false.
class IsMpGroup {
 public:
  static constexpr int kIsMp3Key = 3;

  void Rebuild(bool isMp3) {
    m_Pairs.clear();
    m_Pairs.emplace_back(kIsMp3Key, isMp3);
  }

  bool GetIsMp(int key) const;
  bool GetIsMpAt(int position) const;
  int IsMpCount() const { return static_cast<int>(m_Pairs.size()); }

 private:
  std::vector<std::pair<int, bool>> m_Pairs;
};

}  // namespace sniper::data
