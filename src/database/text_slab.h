// Room for the texts a load reads into the tables: large blocks handed out
// from start to end and freed all at once, with the tables that use them.
// A file of 30,000 people holds some 200,000 texts longer than a field
// keeps in place; one allocation each would cost more than reading them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace gorvane {

class TextSlab {
public:
    TextSlab() = default;
    TextSlab(const TextSlab&) = delete;
    TextSlab& operator=(const TextSlab&) = delete;
    ~TextSlab();

    // Room for `bytes` bytes, aligned to four; it lasts as long as the slab.
    void* take(std::size_t bytes);

    // Grows the room last taken, `block` of `bytes`, to `newBytes` when
    // nothing was taken after it and the room is there; false otherwise.
    bool extend(void* block, std::size_t bytes, std::size_t newBytes);

    // About how many more bytes of text are to come. Room is taken in
    // chunks of 2 MB, in huge pages where the system has them; when less
    // is expected, a chunk is cut to fit instead.
    void expectMore(std::size_t bytes) {
        expected_ = bytes;
        hinted_ = true;
    }
    std::size_t bytesTaken() const { return taken_; }
    std::size_t bytesHeld() const;

private:
    struct Chunk {
        char* start;
        std::size_t size;
    };
    std::vector<Chunk> chunks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t taken_ = 0;
    std::size_t expected_ = 0;
    bool hinted_ = false;
};

// The slab that goes with a set of tables. A copy of the tables copies
// every text into blocks of its own, so a copy of this starts without a
// slab; a move takes the slab along. The lines kept from a file may hold
// the slab too (shared()), so that the as-read texts they name outlive
// the tables' own use of it.
class OwnedTextSlab {
public:
    OwnedTextSlab() = default;
    OwnedTextSlab(const OwnedTextSlab&) noexcept {}
    OwnedTextSlab& operator=(const OwnedTextSlab&) noexcept {
        // The fields being replaced may still point into the old slab: a
        // field never reads its old text when it is given new text or
        // destroyed, so the slab can go before them.
        slab_.reset();
        return *this;
    }
    OwnedTextSlab(OwnedTextSlab&&) noexcept = default;
    OwnedTextSlab& operator=(OwnedTextSlab&&) noexcept = default;

    TextSlab& get() {
        if (!slab_) slab_ = std::make_shared<TextSlab>();
        return *slab_;
    }
    std::shared_ptr<const TextSlab> shared() const { return slab_; }
    bool exists() const { return slab_ != nullptr; }
    void reset() { slab_.reset(); }

private:
    std::shared_ptr<TextSlab> slab_;
};

}  // namespace gorvane
