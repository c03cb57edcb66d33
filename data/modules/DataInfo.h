#pragma once

#include <cstdint>
#include <memory>

#include "data/modules/IData.h"

namespace sniper::data {

// One registry record. The registry owns the module for the life of the record.
struct DataInfo {
  static constexpr std::int32_t DefaultPriority = 0;

  std::unique_ptr<IData> m_Data;
  std::int32_t m_Priority = DefaultPriority;
};

}  // namespace sniper::data
