#pragma once

#include <cstddef>

// Bytes requested from the C heap since the program started, counted by replacing malloc and
// its relatives in the test program. Lets a test bound the work of a routine by what it
// allocates instead of by time. Not available under AddressSanitizer, which owns the heap.
[[nodiscard]] bool allocationCounting();
[[nodiscard]] std::size_t allocatedBytes();
