#include "database/text_slab.h"

#include "database/table_allocator.h"

namespace gorvane {

namespace {

constexpr std::size_t kChunkBytes = std::size_t{2} << 20;
constexpr std::size_t kSmallChunkBytes = std::size_t{64} << 10;
constexpr std::size_t kAlignment = 4;  // a text begins with its 4-byte size

std::size_t aligned(std::size_t bytes) { return (bytes + kAlignment - 1) / kAlignment * kAlignment; }

}  // namespace

TextSlab::~TextSlab() {
    for (const Chunk& chunk : chunks_) freeTableBytes(chunk.start, chunk.size);
}

void* TextSlab::take(std::size_t bytes) {
    bytes = aligned(bytes);
    if (next_ == nullptr || static_cast<std::size_t>(end_ - next_) < bytes) {
        // A text too big for a quarter of a chunk gets a chunk of its own,
        // so that the room left in the current one is not wasted.
        chunks_.reserve(chunks_.size() + 1);
        if (bytes > kChunkBytes / 4) {
            auto* start = static_cast<char*>(allocateTableBytes(bytes));
            chunks_.push_back({start, bytes});
            return start;
        }
        std::size_t size = kChunkBytes;
        const std::size_t wanted = expected_ + expected_ / 4 + bytes;  // a quarter more, for the guess
        if (hinted_ && wanted < kChunkBytes) {
            size = (wanted + kSmallChunkBytes - 1) / kSmallChunkBytes * kSmallChunkBytes;
        }
        auto* start = static_cast<char*>(allocateTableBytes(size));
        chunks_.push_back({start, size});
        next_ = start;
        end_ = start + size;
    }
    void* room = next_;
    next_ += bytes;
    taken_ += bytes;
    return room;
}

bool TextSlab::extend(void* block, std::size_t bytes, std::size_t newBytes) {
    auto* const start = static_cast<char*>(block);
    bytes = aligned(bytes);
    newBytes = aligned(newBytes);
    if (next_ == nullptr || start + bytes != next_ || newBytes > static_cast<std::size_t>(end_ - start)) return false;
    next_ = start + newBytes;
    taken_ += newBytes - bytes;
    return true;
}

std::size_t TextSlab::bytesHeld() const {
    std::size_t total = 0;
    for (const Chunk& chunk : chunks_) total += chunk.size;
    return total;
}

}  // namespace gorvane
