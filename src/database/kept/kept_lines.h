// The lines a file held, kept with the tables that were read from it, so
// that a save can write back everything the file held: each individual's
// and family's own lines (kept_record.h), every record of a kind the tables
// do not hold (sources, notes, repositories, media, submitters, custom
// records), in file order, and the header's lines.
//
// Records created in the program have no kept lines and are written as the
// writer writes them. A load stores its records here and never changes
// them after; copies of the tables share them. Deleting a person or a
// family forgets its lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/kept/kept_record.h"
#include "database/text_slab.h"

namespace gorvane {

// The fields of a record as a load left them: a field the user has not
// changed still holds its as-read text.
class FieldSnapshot {
public:
    FieldSnapshot() = default;
    explicit FieldSnapshot(const std::uint8_t* bytes) : bytes_(bytes) {}
    // The field's as-read text ("" for a field that was empty).
    std::string_view value(KeptField field) const;
    bool exists() const { return bytes_ != nullptr; }

private:
    const std::uint8_t* bytes_ = nullptr;
};

// The submitter's fields as read (the header's originator).
struct KeptOriginator {
    std::string name;
    std::string address;
    std::string phone;
};

// How the file's bytes were laid out, for a save to lay them out alike:
// its line end and whether it began with a byte-order mark. A file the
// program makes itself has CR LF and no mark.
struct FileLayout {
    std::string lineEnd = "\r\n";
    bool byteOrderMark = false;
};

class KeptLines {
public:
    bool empty() const { return people_.empty() && families_.empty() && records_.empty() && header_ == nullptr; }
    void clear() { *this = KeptLines(); }

    // ---- What a save reads
    const std::uint8_t* individual(int id) const { return at(people_, id).lines; }
    const std::uint8_t* family(int f) const { return at(families_, f).lines; }
    FieldSnapshot individualSnapshot(int id) const { return FieldSnapshot(at(people_, id).snapshot); }
    FieldSnapshot familySnapshot(int f) const { return FieldSnapshot(at(families_, f).snapshot); }
    // Records the tables do not hold, in file order (appended files after).
    std::size_t recordCount() const { return records_.size(); }
    const std::uint8_t* record(std::size_t index) const { return records_[index].lines; }
    // Whether the record came before the file's first individual: a save
    // writes it there again, so that it reads back as it did.
    bool beforePeople(std::size_t index) const { return records_[index].beforePeople; }
    // The header's lines under "0 HEAD", or null.
    const std::uint8_t* header() const { return header_; }
    // The index of the record the header names as its submitter; -1 when none.
    long submitterRecord() const { return submitter_; }
    const KeptOriginator& originator() const { return originator_; }
    const FileLayout& layout() const { return layout_; }
    const HeadTable& heads() const { return *heads_; }
    KeptRecordReader reader(const std::uint8_t* record) const { return KeptRecordReader(record, *heads_); }

    // ---- What a load stores
    HeadTable& heads() { return *heads_; }
    // Copies an encoded record into the store; it lives as long as the store
    // and its copies.
    std::uint8_t* store(std::string_view record);
    std::uint8_t* storeSnapshot(std::string_view snapshot);
    void setIndividual(int id, const std::uint8_t* lines);
    void setFamily(int f, const std::uint8_t* lines);
    void setIndividualSnapshot(int id, const std::uint8_t* snapshot);
    void setFamilySnapshot(int f, const std::uint8_t* snapshot);
    std::size_t addRecord(const std::uint8_t* lines, bool beforePeople);
    void setHeader(const std::uint8_t* lines) { header_ = lines; }
    void setSubmitter(long record, KeptOriginator originator);
    void setLayout(FileLayout layout) { layout_ = std::move(layout); }
    // Keeps the slab whose texts the snapshots name alive as long as this.
    void keepSlab(std::shared_ptr<const TextSlab> slab);
    // Room for texts a snapshot needs copied (a field not in a slab).
    TextSlab& snapshotTexts();
    // About how many bytes the load will store.
    void expectBytes(std::size_t bytes);
    // Room for the records of IDs and family numbers below these.
    void reserveRecords(std::size_t individuals, std::size_t families);

    // Bytes the store holds: its arenas and its tables of records (the
    // tables' own slab, which it may share, not counted).
    std::size_t bytesHeld() const;

    // ---- Edits
    void forgetIndividual(int id);
    void forgetFamily(int f);

    // What one individual's or family's kept record is: its lines and its
    // as-read fields. An edit keeps these to give a record its lines back.
    struct Ref {
        const std::uint8_t* lines = nullptr;
        const std::uint8_t* snapshot = nullptr;
        bool operator==(const Ref&) const = default;
    };
    Ref individualRef(int id) const { return at(people_, id); }
    Ref familyRef(int f) const { return at(families_, f); }
    void restoreIndividual(int id, Ref ref);
    void restoreFamily(int f, Ref ref);

private:
    static Ref at(const std::vector<Ref>& refs, int n) {
        return n > 0 && static_cast<std::size_t>(n) < refs.size() ? refs[static_cast<std::size_t>(n)] : Ref{};
    }
    static Ref& slot(std::vector<Ref>& refs, int n);
    TextSlab& arena();

    std::vector<Ref> people_;
    std::vector<Ref> families_;
    struct Record {
        const std::uint8_t* lines = nullptr;
        bool beforePeople = false;
    };
    std::vector<Record> records_;
    const std::uint8_t* header_ = nullptr;
    long submitter_ = -1;
    KeptOriginator originator_;
    FileLayout layout_;
    std::shared_ptr<HeadTable> heads_ = std::make_shared<HeadTable>();
    // The bytes are shared with copies of the store and never change.
    std::vector<std::shared_ptr<const TextSlab>> slabs_;   // the tables' slabs snapshots name
    std::vector<std::shared_ptr<const TextSlab>> arenas_;  // the arenas records are stored in
    std::shared_ptr<TextSlab> arena_;  // the arena records are stored in now
    std::size_t expected_ = 0;
};

}  // namespace gorvane
