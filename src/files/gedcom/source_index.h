// Looking up a source citation ("@S12@") in the source records of a file
// without a pass over every record for each citation.
//
// A citation is resolved by the first source record, in file order, whose
// key (its header line from the third character, "@S12@ SOUR") contains the
// whole citation text. Any such match puts the citation's first "@"-piece
// (from its first "@" up to the next "@") at an "@" of the key, so the keys
// are indexed by those pieces and only the few keys sharing the piece are
// searched.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorvane {

using SourceRecords = std::vector<std::pair<std::string, std::string>>;  // (key, text) in file order

class SourceIndex {
public:
    // `sources` must outlive the index and stay unchanged.
    explicit SourceIndex(const SourceRecords& sources);

    // The text of the first source whose key contains `citation`; null when
    // none does.
    const std::string* find(std::string_view citation) const;

private:
    struct Piece {
        std::string_view text;  // from an "@" of a key up to (not including) the next "@"
        std::size_t source;     // the key's position in file order
        bool operator<(const Piece& other) const {
            return text != other.text ? text < other.text : source < other.source;
        }
    };

    const std::string* firstContaining(std::string_view citation, std::size_t source) const;

    const SourceRecords& sources_;
    std::vector<Piece> pieces_;  // sorted by text, then by file order
};

}  // namespace gorvane
