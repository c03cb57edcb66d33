#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sniper::framework {

// The writing side of ByteReader, for tools that make the byte form of a table.
class ByteWriter {
 public:
  void Write7BitEncodedInt(std::int32_t value);
  void WriteInt32(std::int32_t value);
  void WriteFloat(float value);
  void WriteByte(std::uint8_t value) { m_Bytes.push_back(value); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteString(std::string_view text);
  void WriteBytes(const std::vector<std::uint8_t>& bytes);

  const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
  std::vector<std::uint8_t> Take() { return std::move(m_Bytes); }

 private:
  std::vector<std::uint8_t> m_Bytes;
};

}  // namespace sniper::framework
