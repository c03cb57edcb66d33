/*
 * Reads lists stored as an int32 count and that many four-byte elements. Failures stay in the
 * reader's state, and a bad count gives an empty list.
 */
#include "data/tables/DataRowBinaryReader.h"

#include <fmt/format.h>

namespace sniper::data {

namespace {

bool ReadCount(framework::ByteReader& reader, std::size_t& count) {
  const std::int32_t value = reader.ReadInt32();
  if (!reader.Ok()) {
    return false;
  }
  // Checked before the vector is allocated, so a corrupt count cannot demand huge memory: with 10
  // bytes left, 2 elements pass and 3 fail.
  if (value < 0 || static_cast<std::size_t>(value) > reader.Remaining() / 4) {
    reader.Fail(fmt::format("list count {} does not fit the {} bytes left", value, reader.Remaining()));
    return false;
  }
  count = static_cast<std::size_t>(value);
  return true;
}

}  // namespace

std::vector<std::int32_t> DataRowBinaryReader::ReadIntList(framework::ByteReader& reader) {
  std::size_t count = 0;
  if (!ReadCount(reader, count)) {
    return {};
  }
  std::vector<std::int32_t> values(count);
  for (std::int32_t& value : values) {
    value = reader.ReadInt32();
  }
  return values;
}

std::vector<float> DataRowBinaryReader::ReadFloatList(framework::ByteReader& reader) {
  std::size_t count = 0;
  if (!ReadCount(reader, count)) {
    return {};
  }
  std::vector<float> values(count);
  for (float& value : values) {
    value = reader.ReadFloat();
  }
  return values;
}

}  // namespace sniper::data
