#include "files/gedcom/source_index.h"

#include <algorithm>

namespace gorvane {

namespace {

// The text from `at` (an "@") up to the next "@", or to the end.
std::string_view pieceAt(std::string_view text, std::size_t at) {
    const std::size_t next = text.find('@', at + 1);
    return text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
}

}  // namespace

SourceIndex::SourceIndex(const SourceRecords& sources) : sources_(sources) {
    for (std::size_t k = 0; k < sources.size(); ++k) {
        const std::string_view key = sources[k].first;
        for (std::size_t at = key.find('@'); at != std::string_view::npos; at = key.find('@', at + 1)) {
            pieces_.push_back({pieceAt(key, at), k});
        }
    }
    std::sort(pieces_.begin(), pieces_.end());
}

const std::string* SourceIndex::firstContaining(std::string_view citation, std::size_t source) const {
    return sources_[source].first.find(citation) != std::string::npos ? &sources_[source].second : nullptr;
}

const std::string* SourceIndex::find(std::string_view citation) const {
    const std::size_t at = citation.find('@');
    if (at == std::string_view::npos) {
        // Not a pointer at all: nothing to index by.
        for (std::size_t k = 0; k < sources_.size(); ++k) {
            if (const std::string* text = firstContaining(citation, k)) return text;
        }
        return nullptr;
    }
    const std::string_view piece = pieceAt(citation, at);
    const bool closed = at + piece.size() < citation.size();  // another "@" follows the piece
    const auto from = std::lower_bound(pieces_.begin(), pieces_.end(), Piece{piece, 0});
    if (closed) {
        // The key's piece is exactly the citation's; the candidates come in file order.
        for (auto it = from; it != pieces_.end() && it->text == piece; ++it) {
            if (const std::string* text = firstContaining(citation, it->source)) return text;
        }
        return nullptr;
    }
    // An open piece ("@S12" with no closing "@") may begin a longer key piece.
    const std::string* best = nullptr;
    std::size_t bestSource = sources_.size();
    for (auto it = from; it != pieces_.end() && it->text.substr(0, piece.size()) == piece; ++it) {
        if (it->source >= bestSource) continue;
        if (const std::string* text = firstContaining(citation, it->source)) {
            best = text;
            bestSource = it->source;
        }
    }
    return best;
}

}  // namespace gorvane
