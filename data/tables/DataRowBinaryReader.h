#pragma once

#include <cstdint>
#include <vector>

#include "framework/datatable/ByteReader.h"

namespace sniper::data {

// The list readers of the byte form: a 4-byte little-endian count, then that many 4-byte values.
class DataRowBinaryReader {
 public:
  DataRowBinaryReader() = delete;

  // A negative count or one that runs past the row fails the reader and gives an empty list.
  static std::vector<std::int32_t> ReadIntList(framework::ByteReader& reader);
  static std::vector<float> ReadFloatList(framework::ByteReader& reader);
};

}  // namespace sniper::data
