#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace sniper::framework {

// A bounds-checked cursor over little-endian bytes. The first failure sticks: later reads return
// zero values and keep the first reason, so a parser can read a whole row and check once.
class ByteReader {
 public:
  ByteReader(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length);
  explicit ByteReader(std::span<const std::uint8_t> bytes) : ByteReader(bytes, 0, bytes.size()) {}

  // 7 bits per byte, lowest group first, high bit = more follows; at most 5 bytes, bits above 32 dropped.
  std::int32_t Read7BitEncodedInt();
  std::int32_t ReadInt32();
  float ReadFloat();
  std::uint8_t ReadByte();
  bool ReadBool() { return ReadByte() != 0; }
  // A 7-bit encoded byte count, then that many bytes (UTF-8, not checked).
  std::string ReadString();

  bool Ok() const { return m_Failure.empty(); }
  const std::string& Failure() const { return m_Failure; }
  void Fail(std::string reason);
  std::size_t Position() const { return m_Position; }
  std::size_t End() const { return m_End; }
  std::size_t Remaining() const { return m_End - m_Position; }

 private:
  bool Take(std::size_t count, const char* what);

  std::span<const std::uint8_t> m_Bytes;
  std::size_t m_Position;
  std::size_t m_End;
  std::string m_Failure;
};

}  // namespace sniper::framework
