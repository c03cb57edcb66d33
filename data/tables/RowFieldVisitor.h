#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sniper::data {

// Every row class lists its properties once, in column order, through these visitors; the text
// reader, the byte reader, the byte writer and the tests' row comparison all walk that one list.
class RowFieldVisitor {
 public:
  virtual ~RowFieldVisitor() = default;
  virtual void Field(const char* name, std::int32_t& value) = 0;
  virtual void Field(const char* name, float& value) = 0;
  virtual void Field(const char* name, bool& value) = 0;
  virtual void Field(const char* name, std::string& value) = 0;
  virtual void Field(const char* name, std::vector<std::int32_t>& value) = 0;
  virtual void Field(const char* name, std::vector<float>& value) = 0;
};

class ConstRowFieldVisitor {
 public:
  virtual ~ConstRowFieldVisitor() = default;
  virtual void Field(const char* name, const std::int32_t& value) = 0;
  virtual void Field(const char* name, const float& value) = 0;
  virtual void Field(const char* name, const bool& value) = 0;
  virtual void Field(const char* name, const std::string& value) = 0;
  virtual void Field(const char* name, const std::vector<std::int32_t>& value) = 0;
  virtual void Field(const char* name, const std::vector<float>& value) = 0;
};

}  // namespace sniper::data
