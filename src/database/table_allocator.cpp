/*
 * Gives the record tables their storage. Blocks of 2 MiB or more come from an anonymous mapping
 * trimmed to start on a 2 MiB boundary and, where the system defines it, marked for huge pages.
 * Smaller blocks come from operator new. freeTableBytes must be given the same byte count, because
 * that count decides which release path it takes.
 */
#include "database/table_allocator.h"

#include <cstdint>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define GORVANE_TABLE_PAGES 1
#endif

namespace gorvane {

namespace {

#ifdef GORVANE_TABLE_PAGES
// 2 << 20 bytes is 2 MiB.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Rounds up to whole 2 MiB units: 3 MiB becomes 4 MiB.
std::size_t roundedUp(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
#endif

}  // namespace

void* allocateTableBytes(std::size_t bytes) {
#ifdef GORVANE_TABLE_PAGES
    if (bytes >= kHugePage) {
        // Map one huge page more than needed and keep the aligned middle.
        const std::size_t size = roundedUp(bytes);
        void* const mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        // The extra 2 MiB guarantees an aligned start inside the mapping; freeing the head and
        // tail leaves exactly size bytes. For example, a 4 MiB block maps 6 MiB, and if the
        // aligned start is 1 MiB in, 1 MiB is freed at each end.
        const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
        if (aligned > start) ::munmap(mapped, aligned - start);
        const std::uintptr_t tail = aligned + size;
        const std::uintptr_t end = start + size + kHugePage;
        if (end > tail) ::munmap(reinterpret_cast<void*>(tail), end - tail);
#ifdef MADV_HUGEPAGE
        ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
        return reinterpret_cast<void*>(aligned);
    }
#endif
    return ::operator new(bytes);
}

void freeTableBytes(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
#ifdef GORVANE_TABLE_PAGES
    // Frees the rounded size, which is exactly the region left after the head and tail were
    // trimmed.
    if (bytes >= kHugePage) {
        ::munmap(block, roundedUp(bytes));
        return;
    }
#endif
    ::operator delete(block);
}

}  // namespace gorvane
