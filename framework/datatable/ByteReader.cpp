/*
 * Decodes integers, floats and strings from a bounded window of bytes. Every read passes through
 * Take, which refuses once a failure is recorded or too few bytes remain, and only then moves the
 * position. The failure text doubles as the error flag, so the position never passes m_End.
 */
#include "framework/datatable/ByteReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <fmt/format.h>

namespace sniper::framework {

ByteReader::ByteReader(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length)
    : m_Bytes(bytes), m_Position(std::min(start, bytes.size())), m_End(m_Position) {
  // The start is already clamped, so this cannot wrap. With 10 bytes, start 8 and length 5, the
  // window becomes 8 to 10 and the reader begins failed.
  const std::size_t available = bytes.size() - m_Position;
  m_End = m_Position + std::min(length, available);
  if (start > bytes.size() || length > available) {
    Fail(fmt::format("range {}+{} lies outside the {} bytes", start, length, bytes.size()));
  }
}

void ByteReader::Fail(std::string reason) {
  // Ok() tests this text, so a reason must not be empty.
  if (m_Failure.empty()) {
    m_Failure = std::move(reason);
  }
}

bool ByteReader::Take(std::size_t count, const char* what) {
  if (!Ok()) {
    return false;
  }
  if (count > Remaining()) {
    Fail(fmt::format("{} needs {} bytes at offset {}, {} left", what, count, m_Position, Remaining()));
    return false;
  }
  return true;
}

std::int32_t ByteReader::Read7BitEncodedInt() {
  std::uint32_t value = 0;
  int shift = 0;
  while (Ok()) {
    // Five groups have been read by now. The bytes AC 02 decode as 44 + (2 << 7) = 300.
    if (shift == 35) {
      Fail(fmt::format("7-bit encoded int longer than 5 bytes at offset {}", m_Position));
      break;
    }
    if (!Take(1, "7-bit encoded int")) {
      break;
    }
    const std::uint8_t byte = m_Bytes[m_Position++];
    value |= static_cast<std::uint32_t>(byte & 0x7Fu) << shift;
    shift += 7;
    if ((byte & 0x80u) == 0) {
      return static_cast<std::int32_t>(value);
    }
  }
  return 0;
}

std::int32_t ByteReader::ReadInt32() {
  if (!Take(4, "int32")) {
    return 0;
  }
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    // Building the value by shifts gives the same result on any host byte order.
    value |= static_cast<std::uint32_t>(m_Bytes[m_Position + i]) << (8 * i);
  }
  m_Position += 4;
  return static_cast<std::int32_t>(value);
}

float ByteReader::ReadFloat() {
  const std::int32_t bits = ReadInt32();
  // Reinterprets the bits; a numeric cast would change the value.
  return Ok() ? std::bit_cast<float>(bits) : 0.0f;
}

std::uint8_t ByteReader::ReadByte() {
  if (!Take(1, "byte")) {
    return 0;
  }
  return m_Bytes[m_Position++];
}

std::string ByteReader::ReadString() {
  const std::int32_t length = Read7BitEncodedInt();
  if (!Ok()) {
    return {};
  }
  if (length < 0) {
    Fail(fmt::format("negative string length {} at offset {}", length, m_Position));
    return {};
  }
  // Checked before the string is built, so a corrupt length cannot cause a huge allocation.
  if (!Take(static_cast<std::size_t>(length), "string")) {
    return {};
  }
  std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Position), static_cast<std::size_t>(length));
  m_Position += static_cast<std::size_t>(length);
  return text;
}

}  // namespace sniper::framework
