#pragma once

#include <cstdint>

// Counts calls of the global operator new while a counter is open. Linking this file into a
// program replaces the global allocation functions with counting ones (malloc and free beneath).
namespace sniper::test {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Allocations on any thread since this counter opened.
  std::int64_t Count() const;

 private:
  std::int64_t m_Start;
};

}  // namespace sniper::test
