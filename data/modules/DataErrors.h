#pragma once

#include <stdexcept>

namespace sniper::data {

// GetData for a class that was never registered: a programming or configuration error.
struct DataNotRegisteredError : std::logic_error {
  using std::logic_error::logic_error;
};

// AddData with no module, or with a class that is already registered.
struct DataRegistrationError : std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace sniper::data
