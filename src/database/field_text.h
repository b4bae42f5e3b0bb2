// The text of one field of a record, in eight bytes. Most fields of most
// records are empty or short, and a table of 30,000 people holds nineteen
// of them per person: an empty field costs nothing beyond its eight bytes,
// up to seven bytes are kept in place, and longer text lives in one block
// of its own. It reads as a std::string_view and converts to std::string.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace gorvane {

class TextSlab;

class FieldText {
public:
    using size_type = std::size_t;
    static constexpr size_type npos = std::string_view::npos;

    FieldText() noexcept = default;
    FieldText(std::string_view text) { assign(text); }  // NOLINT: converts like std::string
    FieldText(const char* text) { assign(std::string_view(text)); }  // NOLINT
    FieldText(const std::string& text) { assign(std::string_view(text)); }  // NOLINT
    FieldText(const FieldText& other) { assign(other.view()); }
    // Text in a load's slab is copied, never moved: it must not outlive the
    // tables it was read into.
    FieldText(FieldText&& other) {
        if (other.inSlab()) {
            assign(other.view());
        } else {
            word_ = other.word_;
            other.word_ = 0;
        }
    }
    ~FieldText() { release(); }

    FieldText& operator=(const FieldText& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    FieldText& operator=(FieldText&& other) {
        if (this == &other) return *this;
        if (other.inSlab()) return assign(other.view());
        release();
        word_ = other.word_;
        other.word_ = 0;
        return *this;
    }
    FieldText& operator=(std::string_view text) { return assign(text); }
    FieldText& operator=(const char* text) { return assign(std::string_view(text)); }
    FieldText& operator=(const std::string& text) { return assign(std::string_view(text)); }
    FieldText& operator=(char c) { return assign(std::string_view(&c, 1)); }

    FieldText& assign(std::string_view text);
    // The same, with longer text kept in `slab`, which the field must not
    // outlive: for the tables a load fills, which own the slab.
    FieldText& assignIn(TextSlab& slab, std::string_view text);
    // Appends, keeping the whole text in `slab`: a note read a line at a
    // time grows in place while it is the slab's latest text.
    FieldText& appendIn(TextSlab& slab, std::string_view text);
    FieldText& append(std::string_view text);
    FieldText& operator+=(std::string_view text) { return append(text); }
    FieldText& operator+=(const char* text) { return append(std::string_view(text)); }
    FieldText& operator+=(const std::string& text) { return append(std::string_view(text)); }
    FieldText& operator+=(const FieldText& text);
    FieldText& operator+=(char c) { return append(std::string_view(&c, 1)); }
    void push_back(char c) { append(std::string_view(&c, 1)); }

    std::string_view view() const noexcept {
        if (word_ == 0) return {};
        if (inlineText()) return {inlineData(), static_cast<std::size_t>((word_ & 0xff) >> 1)};
        if (inSlab()) {
            const SlabText* slabText = inSlabText();
            return {slabText->text(), slabText->size};
        }
        const Block* block = heapBlock();
        return {block->text(), block->size};
    }
    operator std::string_view() const noexcept { return view(); }  // NOLINT
    operator std::string() const { return std::string(view()); }  // NOLINT
    std::string str() const { return std::string(view()); }

    bool empty() const noexcept { return word_ == 0; }

    // A text that can be read apart from the field, through its word: an
    // empty one, one in place, or one in a slab (readable while the slab
    // lives). False for a text in a block of its own, which the field frees.
    bool sharedWord(std::uintptr_t& word) const noexcept {
        if (ownBlock()) return false;
        word = word_;
        return true;
    }
    // The text of a word sharedWord() gave, stored (in any alignment) at
    // `word`: a text in place is read from those very bytes.
    static std::string_view viewOfWord(const unsigned char* word) noexcept {
        std::uintptr_t value = 0;
        std::memcpy(&value, word, sizeof value);
        if (value == 0) return {};
        if (value & kInlineTag) return {reinterpret_cast<const char*>(word) + 1, static_cast<std::size_t>((value & 0xff) >> 1)};
        const auto* slabText = reinterpret_cast<const SlabText*>(value & ~kTagBits);
        return {slabText->text(), slabText->size};
    }
    // Bytes held outside the eight in place (0 for short text).
    std::size_t heapBytes() const noexcept {
        if (word_ == 0 || inlineText()) return 0;
        return inSlab() ? sizeof(SlabText) + inSlabText()->size : sizeof(Block) + heapBlock()->room + 1;
    }
    size_type size() const noexcept { return view().size(); }
    size_type length() const noexcept { return size(); }
    const char* data() const noexcept { return view().data(); }
    char operator[](size_type i) const noexcept { return view()[i]; }
    char front() const noexcept { return view().front(); }
    char back() const noexcept { return view().back(); }
    auto begin() const noexcept { return view().begin(); }
    auto end() const noexcept { return view().end(); }

    void clear() noexcept {
        release();
        word_ = 0;
    }
    // Shortens the text to n bytes (it never lengthens).
    void resize(size_type n);

    size_type find(std::string_view s, size_type pos = 0) const noexcept { return view().find(s, pos); }
    size_type find(char c, size_type pos = 0) const noexcept { return view().find(c, pos); }
    size_type rfind(std::string_view s, size_type pos = npos) const noexcept { return view().rfind(s, pos); }
    size_type rfind(char c, size_type pos = npos) const noexcept { return view().rfind(c, pos); }
    size_type find_first_of(std::string_view s, size_type pos = 0) const noexcept {
        return view().find_first_of(s, pos);
    }
    size_type find_first_not_of(std::string_view s, size_type pos = 0) const noexcept {
        return view().find_first_not_of(s, pos);
    }
    size_type find_last_not_of(std::string_view s, size_type pos = npos) const noexcept {
        return view().find_last_not_of(s, pos);
    }
    std::string substr(size_type pos = 0, size_type n = npos) const { return std::string(view().substr(pos, n)); }
    bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
    bool starts_with(char c) const noexcept { return view().starts_with(c); }
    bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
    int compare(std::string_view s) const noexcept { return view().compare(s); }

    friend bool operator==(const FieldText& a, const FieldText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const FieldText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const FieldText& a, const char* b) noexcept { return a.view() == std::string_view(b); }
    friend bool operator==(const FieldText& a, const std::string& b) noexcept { return a.view() == b; }
    friend auto operator<=>(const FieldText& a, const FieldText& b) noexcept { return a.view() <=> b.view(); }
    friend auto operator<=>(const FieldText& a, std::string_view b) noexcept { return a.view() <=> b; }
    friend auto operator<=>(const FieldText& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const FieldText& a, std::string_view b) { return join(a.view(), b); }
    friend std::string operator+(std::string_view a, const FieldText& b) { return join(a, b.view()); }
    friend std::string operator+(const FieldText& a, const std::string& b) { return join(a.view(), b); }
    friend std::string operator+(const std::string& a, const FieldText& b) { return join(a, b.view()); }
    friend std::string operator+(std::string&& a, const FieldText& b) { return std::move(a.append(b.view())); }
    friend std::string operator+(const FieldText& a, const char* b) { return join(a.view(), b); }
    friend std::string operator+(const char* a, const FieldText& b) { return join(a, b.view()); }
    friend std::string operator+(const FieldText& a, const FieldText& b) { return join(a.view(), b.view()); }
    friend std::string operator+(const FieldText& a, char b) { return join(a.view(), std::string_view(&b, 1)); }
    friend std::string operator+(char a, const FieldText& b) { return join(std::string_view(&a, 1), b.view()); }

private:
    static_assert(std::endian::native == std::endian::little, "the in-place tag is the word's lowest byte");
    static_assert(sizeof(void*) == 8, "eight bytes hold a pointer or seven characters");

    // A heap block: its size and room, then the text and a NUL.
    struct Block {
        std::uint32_t size;
        std::uint32_t room;
        char* text() { return reinterpret_cast<char*>(this + 1); }
        const char* text() const { return reinterpret_cast<const char*>(this + 1); }
    };
    // A text in a slab: its size, then the text (no room to grow, no NUL:
    // it is only ever read through a view).
    struct SlabText {
        std::uint32_t size;
        const char* text() const { return reinterpret_cast<const char*>(this + 1); }
        char* text() { return reinterpret_cast<char*>(this + 1); }
    };
    static constexpr std::size_t kInlineRoom = 7;

    // Blocks are at least 4-byte aligned, so a word with its lowest bit set
    // holds text in place: the lowest byte is (length << 1) | 1 and the
    // other seven bytes hold the characters. Otherwise the word points to a
    // block; the next bit set marks a block in a slab, which is never
    // changed or freed through the field.
    static constexpr std::uintptr_t kInlineTag = 1;
    static constexpr std::uintptr_t kSlabTag = 2;
    static constexpr std::uintptr_t kTagBits = 3;
    bool inlineText() const noexcept { return (word_ & kInlineTag) != 0; }
    bool inSlab() const noexcept { return (word_ & (kInlineTag | kSlabTag)) == kSlabTag; }
    // A block of its own, which the field may change and frees.
    bool ownBlock() const noexcept { return word_ != 0 && (word_ & (kInlineTag | kSlabTag)) == 0; }
    const char* inlineData() const noexcept { return reinterpret_cast<const char*>(&word_) + 1; }
    char* inlineData() noexcept { return reinterpret_cast<char*>(&word_) + 1; }
    Block* heapBlock() const noexcept { return reinterpret_cast<Block*>(word_ & ~kTagBits); }
    SlabText* inSlabText() const noexcept { return reinterpret_cast<SlabText*>(word_ & ~kTagBits); }
    void release() noexcept;
    static Block* newBlock(std::string_view first, std::string_view second, std::size_t room);
    static SlabText* newSlabText(TextSlab& slab, std::string_view first, std::string_view second);
    static std::string join(std::string_view a, std::string_view b);

    std::uintptr_t word_ = 0;
};

std::ostream& operator<<(std::ostream& out, const FieldText& text);

}  // namespace gorvane

template <>
struct std::hash<gorvane::FieldText> {
    std::size_t operator()(const gorvane::FieldText& text) const noexcept {
        return std::hash<std::string_view>{}(text.view());
    }
};
