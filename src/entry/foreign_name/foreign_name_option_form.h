// The "Religious/Foreign Name Option" form: omit the extra name box, show
// it in the form's own font, as Hebrew letters typed right to left (in a
// font that has them), or in another font chosen from a list. "OK" stores the mode in the
// options (slots 41, 91 and 34) and lays the individual form out for it.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gorvane {

class EntrySession;

class ForeignNameOptionForm : public QDialog {
    Q_OBJECT
public:
    ForeignNameOptionForm(EntrySession& session, QWidget* parent);

    // Sets the form up for the current mode (the menu command before it
    // shows the form modally).
    void prepare();
    // The menu command: prepare() and the modal form.
    void run();
    // "OK".
    void accept() override;

    QRadioButton* modeButton(int mode) const;
    QComboBox* fontList() const { return fonts_; }
    QLabel* sample() const { return sample_; }
    QLabel* baseFontLabel() const { return baseFont_; }
    QLabel* currentFontLabel() const { return currentFont_; }
    QPushButton* okButton() const { return ok_; }

private:
    void loadFontNames();
    void modeClicked(int mode);
    void fontChosen(const QString& name);
    bool setSampleFont(const QString& name);
    int chosenMode() const;

    EntrySession& session_;
    QRadioButton* modes_[4] = {};
    QLabel* baseFont_ = nullptr;
    QLabel* currentFont_ = nullptr;
    QLabel* listLabel_ = nullptr;
    QComboBox* fonts_ = nullptr;
    QLabel* sample_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool fontsLoaded_ = false;
};

}  // namespace gorvane
