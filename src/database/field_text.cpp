/*
 * Changes FieldText's one word, which holds one of four things: 0 for empty, up to seven inline
 * bytes tagged in its low bit, a malloc'd Block the field owns, or a TextSlab entry tagged
 * kSlabTag. assign and append choose by length and reuse an owned block that has enough room;
 * assignIn and appendIn put long text in the slab instead. Wherever text is replaced, the new
 * storage is filled before release frees the old block, since the source may lie in it.
 */
#include "database/field_text.h"

#include "database/text_slab.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

namespace gorvane {

namespace {

// Sizes are kept in uint32 fields; anything longer than this throws length_error.
constexpr std::size_t kLargestText = std::numeric_limits<std::uint32_t>::max() - 64;

}  // namespace

// A block of `room` bytes holding `first` then `second`; either may lie in
// the field's current text, which is still there while they are copied.
FieldText::Block* FieldText::newBlock(std::string_view first, std::string_view second, std::size_t room) {
    void* memory = std::malloc(sizeof(Block) + room + 1);
    if (memory == nullptr) throw std::bad_alloc();
    auto* block = static_cast<Block*>(memory);
    const std::size_t size = first.size() + second.size();
    if (!first.empty()) std::memcpy(block->text(), first.data(), first.size());
    if (!second.empty()) std::memcpy(block->text() + first.size(), second.data(), second.size());
    block->size = static_cast<std::uint32_t>(size);
    block->room = static_cast<std::uint32_t>(room);
    block->text()[size] = '\0';
    return block;
}

FieldText::SlabText* FieldText::newSlabText(TextSlab& slab, std::string_view first, std::string_view second) {
    const std::size_t size = first.size() + second.size();
    // Takes exactly the header plus the text, with no spare room and no NUL; the slab owns it.
    auto* slabText = static_cast<SlabText*>(slab.take(sizeof(SlabText) + size));
    if (!first.empty()) std::memcpy(slabText->text(), first.data(), first.size());
    if (!second.empty()) std::memcpy(slabText->text() + first.size(), second.data(), second.size());
    slabText->size = static_cast<std::uint32_t>(size);
    return slabText;
}

void FieldText::release() noexcept {
    if (ownBlock()) std::free(heapBlock());
}

FieldText& FieldText::assign(std::string_view text) {
    if (text.empty()) {
        clear();
        return *this;
    }
    if (text.size() <= kInlineRoom) {
        // For example, "Ann" gives a low byte of (3 << 1) | 1 = 7, and bytes 1..3 hold the
        // letters. The word is built before release because text may lie in the old block.
        std::uintptr_t word = (static_cast<std::uintptr_t>(text.size()) << 1) | 1;
        std::memcpy(reinterpret_cast<char*>(&word) + 1, text.data(), text.size());
        release();
        word_ = word;
        return *this;
    }
    if (text.size() > kLargestText) throw std::length_error("field text too long");
    // Reuse a block that has room; the text may lie inside it, so move it.
    if (ownBlock() && heapBlock()->room >= text.size()) {
        Block* block = heapBlock();
        std::memmove(block->text(), text.data(), text.size());
        block->size = static_cast<std::uint32_t>(text.size());
        block->text()[text.size()] = '\0';
        return *this;
    }
    // Room equals size, so the first append that goes past it reallocates.
    Block* block = newBlock(text, {}, text.size());
    release();
    word_ = reinterpret_cast<std::uintptr_t>(block);
    return *this;
}

// Notes are built a line at a time, so a block grows by half again each
// time it is full, not by the bytes of each line.
FieldText& FieldText::append(std::string_view text) {
    if (text.empty()) return *this;
    const std::size_t old = size();
    const std::size_t total = old + text.size();
    // Blocks and slab texts always hold more than seven bytes, so here the field is empty or
    // inline, and the new bytes go straight after the old ones.
    if (total <= kInlineRoom) {
        std::memcpy(inlineData() + old, text.data(), text.size());
        // Replaces only the tag byte, which carries the new length.
        word_ = (word_ & ~std::uintptr_t{0xff}) | (static_cast<std::uintptr_t>(total) << 1) | 1;
        return *this;
    }
    if (total > kLargestText) throw std::length_error("field text too long");
    if (ownBlock() && heapBlock()->room >= total) {
        Block* block = heapBlock();
        std::memmove(block->text() + old, text.data(), text.size());
        block->size = static_cast<std::uint32_t>(total);
        block->text()[total] = '\0';
        return *this;
    }
    std::size_t room = total;
    // Grows by half once the text has left the inline form: old 20 plus 5 gives room max(25, 30) =
    // 30. Coming from inline, the block is exactly total.
    if (old > kInlineRoom) room = std::min(kLargestText, std::max(total, old + old / 2));
    // view() still reads the old storage here; that storage is freed only after the copy.
    Block* block = newBlock(view(), text, room);
    release();
    word_ = reinterpret_cast<std::uintptr_t>(block);
    return *this;
}

FieldText& FieldText::operator+=(const FieldText& text) {
    // A field appended to itself is copied first, so the appended bytes don't depend on storage
    // that append replaces.
    if (&text == this) {
        const std::string copy(view());
        return append(copy);
    }
    return append(text.view());
}

void FieldText::resize(size_type n) {
    const std::size_t old = size();
    if (n >= old) return;
    if (n == 0) {
        clear();
        return;
    }
    // A fresh word zeroes every byte past n.
    if (inlineText()) {
        std::uintptr_t word = (static_cast<std::uintptr_t>(n) << 1) | 1;
        std::memcpy(reinterpret_cast<char*>(&word) + 1, inlineData(), n);
        word_ = word;
        return;
    }
    // A block cut to seven bytes or fewer goes inline, which keeps every block longer than seven
    // bytes.
    if (n <= kInlineRoom) {
        const std::string copy(view().substr(0, n));
        assign(copy);
        return;
    }
    // Slab text is never changed through the field, so the shortened copy goes to a block of its
    // own.
    if (inSlab()) {
        const std::string copy(view().substr(0, n));
        assign(copy);
        return;
    }
    // An owned block keeps its room; only the size and the NUL move.
    Block* block = heapBlock();
    block->size = static_cast<std::uint32_t>(n);
    block->text()[n] = '\0';
}

FieldText& FieldText::assignIn(TextSlab& slab, std::string_view text) {
    if (text.size() <= kInlineRoom) return assign(text);
    if (text.size() > kLargestText) throw std::length_error("field text too long");
    SlabText* slabText = newSlabText(slab, text, {});
    release();
    word_ = reinterpret_cast<std::uintptr_t>(slabText) | kSlabTag;
    return *this;
}

FieldText& FieldText::appendIn(TextSlab& slab, std::string_view text) {
    if (text.empty()) return *this;
    const std::size_t old = size();
    const std::size_t total = old + text.size();
    if (total <= kInlineRoom) return append(text);
    if (total > kLargestText) throw std::length_error("field text too long");
    // Grows in place only when the slab extends this entry from header plus old to header plus
    // total bytes. Otherwise the text is copied to a new entry and the old one stays in the slab.
    if (inSlab() && slab.extend(inSlabText(), sizeof(SlabText) + old, sizeof(SlabText) + total)) {
        SlabText* slabText = inSlabText();
        std::memmove(slabText->text() + old, text.data(), text.size());
        slabText->size = static_cast<std::uint32_t>(total);
        return *this;
    }
    SlabText* newText = newSlabText(slab, view(), text);
    release();
    word_ = reinterpret_cast<std::uintptr_t>(newText) | kSlabTag;
    return *this;
}

std::string FieldText::join(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a);
    joined.append(b);
    return joined;
}

std::ostream& operator<<(std::ostream& out, const FieldText& text) { return out << text.view(); }

}  // namespace gorvane
