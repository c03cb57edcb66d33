#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace sniper::test {

// Captures every log line written while it lives, and keeps them off the console.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    engine::log::Level level;
    std::string text;
  };

  std::vector<Line> Lines() const;
  int Count(engine::log::Level level) const;
  int ErrorCount() const { return Count(engine::log::Level::Error); }
  // Lines at the given level whose text contains the fragment.
  int CountContaining(engine::log::Level level, const std::string& fragment) const;
  bool Contains(const std::string& fragment) const;
  void Clear();

 private:
  mutable std::mutex m_Mutex;
  std::vector<Line> m_Lines;
  int m_Token = 0;
  engine::log::Level m_PreviousLevel;
};

}  // namespace sniper::test
