/*
 * Converts progress values between text and integers, reals or booleans. Numeric parsing takes one
 * path: blanks are trimmed, a leading plus is dropped, std::from_chars reads the rest, and the
 * result counts only if that whole rest was consumed. The public functions just pick the type for
 * the two templates. Formatting goes through fmt, except for booleans, which are fixed words that
 * ParseBool reads back.
 */
#include "data/progress/ProgressText.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

namespace sniper::data::progress_text {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// from_chars takes no leading '+'.
std::string_view DropPlus(std::string_view text) {
  // The second character is checked because dropping the plus of "+-5" would let it pass as -5.
  // Left in place, the plus makes from_chars refuse "+-5", "++5" and a lone "+".
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
    text.remove_prefix(1);
  }
  return text;
}

template <typename T>
bool ParseWhole(std::string_view text, T& out) {
  text = DropPlus(Trim(text));
  if (text.empty()) {
    return false;
  }
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing the end pointer refuses trailing text: "12.5" stops after 12 and fails. A value
  // outside T sets the error, as 2147483648 does for a 32-bit integer.
  if (error != std::errc() || end != text.data() + text.size()) {
    return false;
  }
  out = value;
  return true;
}

template <typename T>
bool ParseReal(std::string_view text, T& out) {
  text = DropPlus(Trim(text));
  if (text.empty()) {
    return false;
  }
  T value{};
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars accepts "inf" and "nan", so finiteness needs its own test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

bool ParseInt(std::string_view text, std::int32_t& out) { return ParseWhole(text, out); }
bool ParseInt64(std::string_view text, std::int64_t& out) { return ParseWhole(text, out); }
bool ParseFloat(std::string_view text, float& out) { return ParseReal(text, out); }
bool ParseDouble(std::string_view text, double& out) { return ParseReal(text, out); }

bool ParseBool(std::string_view text, bool& out) {
  text = Trim(text);
  auto equalsNoCase = [&](std::string_view word) {
    if (text.size() != word.size()) {
      return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
      // Only the input is folded to lower case, so the word passed in must already be lower case.
      const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
      if (c != word[i]) {
        return false;
      }
    }
    return true;
  };
  if (equalsNoCase("true")) {
    out = true;
    return true;
  }
  if (equalsNoCase("false")) {
    out = false;
    return true;
  }
  return false;
}

std::string FormatInt(std::int64_t value) { return fmt::format("{}", value); }
// Rounding can change a value on the way back: 16777216 is written as 1.677722e+07, which reads as
// 16777220.
std::string FormatFloat(float value) { return fmt::format("{:.7g}", value); }
std::string FormatDouble(double value) { return fmt::format("{:.15g}", value); }
std::string FormatBool(bool value) { return value ? "True" : "False"; }

}  // namespace sniper::data::progress_text
