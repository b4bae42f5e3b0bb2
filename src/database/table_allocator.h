// Storage for the tables of records. A table of thousands of records is one
// large block that a load fills from end to end; where the system offers
// huge pages such a block is asked for in them, so that filling it costs a
// handful of page faults instead of one for every 4 KB.
#pragma once

#include <cstddef>

namespace gorvane {

void* allocateTableBytes(std::size_t bytes);
void freeTableBytes(void* block, std::size_t bytes) noexcept;

template <typename T>
struct TableAllocator {
    using value_type = T;

    TableAllocator() noexcept = default;
    template <typename U>
    TableAllocator(const TableAllocator<U>&) noexcept {}  // NOLINT: rebinding, as allocators do

    T* allocate(std::size_t n) { return static_cast<T*>(allocateTableBytes(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { freeTableBytes(block, n * sizeof(T)); }

    friend bool operator==(const TableAllocator&, const TableAllocator&) noexcept { return true; }
};

}  // namespace gorvane
