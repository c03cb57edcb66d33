/*
 * Replaces the global new and delete so that allocations can be counted, and counts them only
 * while at least one AllocationCounter is open. Counters share one running total, and each
 * subtracts the total it saw at its start, so nested counters work independently.
 */
#include "tests/support/counting/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> s_Allocations{0};
std::atomic<int> s_OpenCounters{0};

void* Allocate(std::size_t size) {
  if (s_OpenCounters.load(std::memory_order_relaxed) > 0) {
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
  }
  // malloc(0) may return null, so an empty request asks for one byte and null then means failure.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms turn the exception of Allocate into null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace sniper::test {

AllocationCounter::AllocationCounter() : m_Start(s_Allocations.load()) { s_OpenCounters.fetch_add(1); }
AllocationCounter::~AllocationCounter() { s_OpenCounters.fetch_sub(1); }
std::int64_t AllocationCounter::Count() const { return s_Allocations.load() - m_Start; }

}  // namespace sniper::test
