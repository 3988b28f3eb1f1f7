#pragma once
// Heap allocations made by this program so far: a benchmark that links
// AllocationCounter.cpp counts every operator new (all its forms) and can
// report the allocations one piece of work makes.

#include <cstddef>

namespace kodra::bench {

std::size_t AllocationCount();

}  // namespace kodra::bench
