/*
 * Reads and writes zip archives with zlib. readGedzip finds the end record, walks the central
 * directory and loads each entry's data through its local header, unpacking stored or raw-deflated
 * data. It sets "gedcom.ged" apart from the media entries and records an error text at the first
 * damage it meets. extractMedia writes those media under a folder, passing each name through
 * safeArchivePath first. writeZipArchive builds the local headers and data, collects the matching
 * central-directory lines and closes with an end record; read16, read32, put16 and put32 handle
 * the little-endian fields.
 */
#include "files/gedcom/gedcom7/gedzip.h"

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace gorvane {

namespace {

// The signatures that open a local entry, a central-directory line and the end record; the sizes
// are the fixed parts of those records, before any name, extra field or comment.
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kEndSize = 22;
// Method codes found in the headers; readGedzip refuses any entry whose method is neither of
// these.
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

// Little-endian: the byte at `at` is the low one. The caller must make sure that at + 1 is inside
// the bytes.
std::uint16_t read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::uint32_t read32(std::string_view bytes, std::size_t at) {
    // The low half comes from at and at + 1, the high half from at + 2 and at + 3.
    return static_cast<std::uint32_t>(read16(bytes, at)) | (static_cast<std::uint32_t>(read16(bytes, at + 2)) << 16);
}

// Low byte first; bits above the low 16 are dropped.
void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Negative window bits select raw deflate data without a zlib header, which is what a zip entry
// holds. The output is sized to the declared size, so the result is true only when the stream ends
// and exactly `size` bytes came out; data that would run longer cannot finish and gives false.
bool inflateRaw(std::string_view in, std::size_t size, std::string& out) {
    out.assign(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const bool whole = status == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    return whole;
}

// The buffer is sized by deflateBound so that one Z_FINISH call can finish the stream; the string
// is then cut to the bytes actually written.
std::string deflateRaw(std::string_view in) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(in.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

// Only the first four bytes are checked, against the local-header signature.
bool isZipArchive(std::string_view bytes) { return bytes.size() >= 4 && read32(bytes, 0) == kLocalHeader; }

// Returns at the first damage with `error` set. Media entries read up to that point stay in the
// result, so callers must look at `error` before using anything else.
Gedzip readGedzip(std::string_view bytes) {
    Gedzip archive;
    // The end record is the last thing in the file, after a comment of up to 64 KB.
    std::size_t end = std::string_view::npos;
    if (bytes.size() >= kEndSize) {
        // The end record is 22 bytes and may be followed by a comment of at most 0xFFFF bytes, so
        // the search goes back no further than that. A file of 100 bytes is searched down to 0.
        const std::size_t lowest = bytes.size() > kEndSize + 0xFFFF ? bytes.size() - kEndSize - 0xFFFF : 0;
        // The search runs from the last place a full end record fits down to `lowest`, and the
        // match nearest the end wins. With exactly 22 bytes, `at` starts at 1 and only 0 is
        // checked.
        for (std::size_t at = bytes.size() - kEndSize + 1; at-- > lowest;) {
            if (read32(bytes, at) == kEndOfDirectory) {
                end = at;
                break;
            }
        }
    }
    if (end == std::string_view::npos) {
        archive.error = "it is not a complete zip archive";
        return archive;
    }
    // The end record holds the total entry count at offset 10 and the offset of the central
    // directory at 16.
    const std::size_t count = read16(bytes, end + 10);
    std::size_t at = read32(bytes, end + 16);
    bool foundGedcom = false;
    for (std::size_t i = 0; i < count; ++i) {
        // The fixed part of the line is bounds-checked before any of its fields are read.
        if (at + kCentralHeaderSize > bytes.size() || read32(bytes, at) != kCentralHeader) {
            archive.error = "its list of files is damaged";
            return archive;
        }
        const std::uint16_t method = read16(bytes, at + 10);
        const std::uint32_t packedSize = read32(bytes, at + 20);
        const std::uint32_t size = read32(bytes, at + 24);
        const std::size_t nameSize = read16(bytes, at + 28);
        const std::size_t extraSize = read16(bytes, at + 30);
        const std::size_t commentSize = read16(bytes, at + 32);
        const std::size_t local = read32(bytes, at + 42);
        // Only the name is bounds-checked, because only the name is read; the extra field and
        // comment are skipped by length.
        if (at + kCentralHeaderSize + nameSize > bytes.size()) {
            archive.error = "its list of files is damaged";
            return archive;
        }
        std::string name(bytes.substr(at + kCentralHeaderSize, nameSize));
        // The cursor moves to the next line before the folder check, so skipped entries still
        // advance it.
        at += kCentralHeaderSize + nameSize + extraSize + commentSize;
        // Empty names and names ending in "/" are folders and are skipped.
        if (name.empty() || name.back() == '/') continue;  // a folder
        if (local + kLocalHeaderSize > bytes.size() || read32(bytes, local) != kLocalHeader) {
            archive.error = name + " is damaged";
            return archive;
        }
        // The data offset uses the local header's own name and extra lengths at 26 and 28, which
        // need not match the central line's. The sizes come from the central line.
        const std::size_t data = local + kLocalHeaderSize + read16(bytes, local + 26) + read16(bytes, local + 28);
        if (data + packedSize > bytes.size()) {
            archive.error = name + " is cut short";
            return archive;
        }
        const std::string_view packed = bytes.substr(data, packedSize);
        ZipEntry entry{std::move(name), {}};
        // Stored data is copied as it is. Deflated data must unpack to exactly the central line's
        // size, and any other method is refused.
        if (method == kStored) {
            entry.bytes = std::string(packed);
        } else if (method != kDeflated || !inflateRaw(packed, size, entry.bytes)) {
            archive.error = entry.name + " is packed in a way this program cannot unpack";
            return archive;
        }
        // Only an entry named exactly "gedcom.ged" at the top counts; if two carry that name, the
        // last one read wins.
        if (entry.name == "gedcom.ged") {
            archive.gedcom = std::move(entry.bytes);
            foundGedcom = true;
        } else {
            archive.media.push_back(std::move(entry));
        }
    }
    if (!foundGedcom) archive.error = "it holds no gedcom.ged";
    return archive;
}

// "photos/a.jpg" passes, while "/a", "../a", "a/./b", "a//b", "a/", "C:a" and any name with a
// backslash fail.
bool safeArchivePath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The loop runs to `<=` so that the part after the last slash is checked too; a trailing slash
    // leaves an empty last part, which fails.
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// The count covers only files whose stream is still good after the write. Skipped names and
// existing targets are not counted, and the errors from the exists check and from directory
// creation are held in `error` rather than thrown.
int extractMedia(const Gedzip& archive, const std::string& folder) {
    namespace fs = std::filesystem;
    int written = 0;
    for (const ZipEntry& entry : archive.media) {
        if (!safeArchivePath(entry.name)) continue;
        const fs::path target = fs::path(folder) / entry.name;
        std::error_code error;
        // A file already at the target is never overwritten.
        if (fs::exists(target, error)) continue;
        fs::create_directories(target.parent_path(), error);
        std::ofstream out(target, std::ios::binary);
        out.write(entry.bytes.data(), static_cast<std::streamsize>(entry.bytes.size()));
        if (out.good()) ++written;
    }
    return written;
}

// Entries go in the given order. Each CRC is over the uncompressed bytes, offsets and sizes are
// written as 32-bit values, and counts as 16-bit ones.
std::string writeZipArchive(const std::vector<ZipEntry>& entries) {
    std::string out;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        // Only names ending in ".ged" are deflated; every other entry is stored byte for byte.
        const bool pack = entry.name.ends_with(".ged");
        const std::string packed = pack ? deflateRaw(entry.bytes) : std::string();
        const std::string_view data = pack ? std::string_view(packed) : std::string_view(entry.bytes);
        const auto crc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(entry.bytes.data()), static_cast<uInt>(entry.bytes.size())));
        // The offset is taken before the local header is written, so the central line can point
        // back to it.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint16_t method = pack ? kDeflated : kStored;
        constexpr std::uint16_t kUtf8Names = 0x0800;
        // Local header.
        put32(out, kLocalHeader);
        // The version needed is 20; the kUtf8Names flag goes in the flag field of both headers.
        put16(out, 20);
        put16(out, kUtf8Names);
        put16(out, method);
        // The time is 0 and the date is fixed, so the archive's bytes depend only on the entries.
        put16(out, 0);
        put16(out, 0x21);  // 1 Jan 1980
        put32(out, crc);
        put32(out, static_cast<std::uint32_t>(data.size()));
        put32(out, static_cast<std::uint32_t>(entry.bytes.size()));
        // The name length, then an extra-field length of 0, so the data begins right after the
        // name.
        put16(out, static_cast<std::uint32_t>(entry.name.size()));
        put16(out, 0);
        out += entry.name;
        out += data;
        // Its line in the central directory.
        put32(directory, kCentralHeader);
        // Version made by, then version needed, both 20.
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, kUtf8Names);
        put16(directory, method);
        put16(directory, 0);
        put16(directory, 0x21);
        put32(directory, crc);
        put32(directory, static_cast<std::uint32_t>(data.size()));
        put32(directory, static_cast<std::uint32_t>(entry.bytes.size()));
        put16(directory, static_cast<std::uint32_t>(entry.name.size()));
        // The extra and comment lengths, disk number and internal attributes are 0, the external
        // attributes are a 32-bit 0, and then comes the local header's offset recorded above.
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += entry.name;
    }
    // The central directory starts where the last entry's data ends.
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    out += directory;
    put32(out, kEndOfDirectory);
    // Two zero disk numbers, the entry count for this disk and in total, the directory's size and
    // offset, and a zero comment length. readGedzip reads the count at offset 10 and the offset at
    // 16 of this record.
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

}  // namespace gorvane
