/*
 * Counts the bytes asked of the C heap by defining malloc, calloc, realloc and free over glibc's
 * __libc_ entry points. Under AddressSanitizer these definitions are left out, and
 * allocationCounting reports false. The counter only grows: free gives nothing back, and realloc
 * adds its whole new size, so growing a block from 100 to 150 bytes adds 150.
 */
#include "support/AllocatedBytes.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE_HEAP_OWNED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVANE_HEAP_OWNED 1
#endif
#endif

namespace {
std::atomic<std::size_t> requested{0};
} // namespace

#ifndef TOLVANE_HEAP_OWNED

// glibc's own entry points; the definitions below take precedence over the library's for every
// caller in the process, Qt included.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
void __libc_free(void *pointer);

void *malloc(std::size_t size)
{
    requested.fetch_add(size, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    requested.fetch_add(count * size, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, std::size_t size)
{
    requested.fetch_add(size, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

void free(void *pointer)
{
    __libc_free(pointer);
}
}

bool allocationCounting()
{
    return true;
}

#else

bool allocationCounting()
{
    return false;
}

#endif

std::size_t allocatedBytes()
{
    return requested.load(std::memory_order_relaxed);
}
