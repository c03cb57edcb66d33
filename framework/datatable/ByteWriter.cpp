/*
 * Appends values to one growing byte vector, integers and floats as four bytes, lowest byte first,
 * and strings behind their length in bytes.
 */
#include "framework/datatable/ByteWriter.h"

#include <bit>

namespace sniper::framework {

// Seven bits per byte, lowest group first, the top bit meaning that more follow: 300 becomes AC
// 02. Shifting the unsigned value ends the loop for negatives too, which take five bytes.
void ByteWriter::Write7BitEncodedInt(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  while (bits >= 0x80u) {
    m_Bytes.push_back(static_cast<std::uint8_t>(bits | 0x80u));
    bits >>= 7;
  }
  m_Bytes.push_back(static_cast<std::uint8_t>(bits));
}

void ByteWriter::WriteInt32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) {
    m_Bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
}

void ByteWriter::WriteFloat(float value) { WriteInt32(std::bit_cast<std::int32_t>(value)); }

void ByteWriter::WriteString(std::string_view text) {
  Write7BitEncodedInt(static_cast<std::int32_t>(text.size()));
  m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
}

void ByteWriter::WriteBytes(const std::vector<std::uint8_t>& bytes) {
  m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

}  // namespace sniper::framework
