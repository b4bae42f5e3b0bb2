// The "Export" dialog: what the exported copy leaves out, and its GEDCOM
// version. People who may be living are kept whole, kept by name only or
// left out; records marked private, notes and media can be left out. A
// name ending ".gdz" in the file dialog that follows makes a GEDZIP archive.
#pragma once

#include <QDialog>
#include <optional>

#include "files/gedcom/sharing/share_copy.h"

class QRadioButton;
class QCheckBox;

namespace gorvane {

class ExportDialog : public QDialog {
public:
    explicit ExportDialog(QWidget* parent = nullptr);

    ShareOptions options() const;  // currentYear left 0 for the caller
    bool gedcom7() const;

    QRadioButton* livingFull() const { return full_; }
    QRadioButton* livingNames() const { return names_; }
    QRadioButton* livingExclude() const { return exclude_; }
    QCheckBox* leaveOutPrivate() const { return private_; }
    QCheckBox* leaveOutNotes() const { return notes_; }
    QCheckBox* leaveOutMedia() const { return media_; }
    QRadioButton* version7() const { return version7_; }

private:
    QRadioButton* full_ = nullptr;
    QRadioButton* names_ = nullptr;
    QRadioButton* exclude_ = nullptr;
    QCheckBox* private_ = nullptr;
    QCheckBox* notes_ = nullptr;
    QCheckBox* media_ = nullptr;
    QRadioButton* version5_ = nullptr;
    QRadioButton* version7_ = nullptr;
};

struct ExportChoices {
    ShareOptions share;
    bool gedcom7 = false;
};

// Shows the dialog; nullopt when it was cancelled.
std::optional<ExportChoices> askExportOptions(QWidget* parent);

}  // namespace gorvane
