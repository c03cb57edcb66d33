#pragma once

namespace sniper::data {

class DataComponent;
class IDailyOutside;

// Gives every registered daily module the same outside (null: the default one).
void SetDailyOutside(DataComponent& modules, IDailyOutside* outside);

}  // namespace sniper::data
