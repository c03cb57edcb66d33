/*
 * Records log lines in memory for a test. Construction silences the console, sets the level to
 * Debug and adds a sink; destruction removes the sink and restores the saved level. The sink and
 * the readers share one mutex, so a line may arrive from another thread while a test is counting.
 */
#include "tests/support/LogCapture.h"

namespace sniper::test {

LogCapture::LogCapture() : m_PreviousLevel(engine::log::GetLevel()) {
  engine::log::SetConsoleEnabled(false);
  engine::log::SetLevel(engine::log::Level::Debug);
  // The text is copied into a string because a string_view does not own its characters.
  m_Token = engine::log::AddSink([this](engine::log::Level level, std::string_view text) {
    std::lock_guard lock(m_Mutex);
    m_Lines.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  // The sink holds this, so it is removed before the mutex and the list are destroyed.
  engine::log::RemoveSink(m_Token);
  engine::log::SetLevel(m_PreviousLevel);
  engine::log::SetConsoleEnabled(true);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(m_Mutex);
  return m_Lines;
}

int LogCapture::Count(engine::log::Level level) const {
  std::lock_guard lock(m_Mutex);
  int n = 0;
  for (const auto& line : m_Lines) {
    n += line.level == level ? 1 : 0;
  }
  return n;
}

int LogCapture::CountContaining(engine::log::Level level, const std::string& fragment) const {
  std::lock_guard lock(m_Mutex);
  int n = 0;
  for (const auto& line : m_Lines) {
    n += (line.level == level && line.text.find(fragment) != std::string::npos) ? 1 : 0;
  }
  return n;
}

bool LogCapture::Contains(const std::string& fragment) const {
  std::lock_guard lock(m_Mutex);
  for (const auto& line : m_Lines) {
    if (line.text.find(fragment) != std::string::npos) {
      return true;
    }
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(m_Mutex);
  m_Lines.clear();
}

}  // namespace sniper::test
