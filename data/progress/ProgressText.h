#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text forms of progress values, independent of any locale. Every parse is fallible: false
// (out untouched) for a text that is not exactly one value of the form; blanks around it are fine.
namespace sniper::data::progress_text {

bool IsBlank(std::string_view text);

bool ParseInt(std::string_view text, std::int32_t& out);
bool ParseInt64(std::string_view text, std::int64_t& out);
// Point decimal, optional exponent; not NaN or infinite.
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);
// "True"/"False" in any case.
bool ParseBool(std::string_view text, bool& out);

std::string FormatInt(std::int64_t value);
// General text with up to 7 significant digits (12.5, 0.5, 1.234568e+07).
std::string FormatFloat(float value);
// General text with up to 15 significant digits; whole numbers below 10^15 are written in full.
std::string FormatDouble(double value);
std::string FormatBool(bool value);

}  // namespace sniper::data::progress_text
