/*
 * Rebuilds a templated note run from the varint-coded pieces stored in its first kept line,
 * cutting each piece's text from the hidden note in order.
 */
#include "files/gedcom/kept/note_pieces.h"

namespace gorvane {

std::vector<NotePiece> notePieces(const KeptLine& line, std::string_view note) {
    std::vector<NotePiece> pieces;
    std::string_view coded = line.xref;
    std::size_t at = 0;
    bool first = true;
    while (!coded.empty()) {
        std::size_t piece = 0;
        int shift = 0;
        while (!coded.empty()) {
            const auto byte = static_cast<unsigned char>(coded.front());
            coded.remove_prefix(1);
            // Little-endian groups of 7 bits, with the high bit meaning more follow. For bytes
            // 0xA3 0x01, the result is 35 + (1<<7) = 163, which gives length 40 (163>>2), a CONC
            // line (bit 2) and a space after the tag (bit 1).
            piece |= static_cast<std::size_t>(byte & 0x7f) << shift;
            shift += 7;
            if ((byte & 0x80) == 0) break;
        }
        const std::size_t length = piece >> 2;
        NotePiece out;
        out.level = first ? line.level : line.level + 1;
        out.text = first ? std::string(line.text) : std::string((piece & 2) ? "CONC" : "CONT");
        if (piece & 1) out.text += ' ';
        // The min keeps substr from throwing if the pieces claim more text than the note has. The
        // piece is then cut short or left empty.
        out.text += note.substr(std::min(at, note.size()), length);
        at += length;
        pieces.push_back(std::move(out));
        first = false;
    }
    return pieces;
}

}  // namespace gorvane
