// "Options for Printed Chart and Tree Displays": what the traditional
// trees, compact charts and ancestry charts show, how many generations they
// draw, the marriage symbol, the two fine adjustments of the printout, and
// live estimates of the generations and names that fit a printed page.
//
// OK stores the controls in the option slots and reports which displays the
// change made out of date (refreshFlags); Cancel stores nothing. The
// estimates are measured on `printer` in its current font.
#pragma once

#include <QDialog>
#include <array>

#include "files/options/tree_option_values.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace gorvane {

class SpinField;

class TreeOptionsDialog : public QDialog {
    Q_OBJECT
public:
    TreeOptionsDialog(Params& params, Prompter& prompter, DrawingSurface& printer, QWidget* parent = nullptr);

    // After OK: the displays that need refreshing.
    RefreshFlags refreshFlags() const { return flags_; }

    // The check boxes, by the slot they edit.
    QCheckBox* checkBox(int slot) const;
    SpinField* treeGenerations() const { return treeGenerations_; }
    SpinField* ancestryGenerations() const { return ancestryGenerations_; }
    QRadioButton* symbolButton(int n) const { return symbols_[static_cast<std::size_t>(n - 1)]; }  // 1..5
    QLineEdit* symbolBox() const { return ownSymbol_; }
    QScrollBar* widthBar() const { return width_; }
    QScrollBar* heightBar() const { return height_; }
    QLabel* namesEstimate() const { return namesEstimate_; }
    QLabel* generationsEstimate() const { return gensEstimate_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // The controls' values as they stand.
    TreeOptionValues values() const;
    void updateEstimate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTreeSection();
    QWidget* buildAdjustments();
    QWidget* buildAncestrySection();
    QWidget* buildLookSection();
    QCheckBox* addBox(int slot, const char* caption, bool estimates);
    void fill();
    void step(SpinField* field, int by, int least, int most);
    void accept() override;

    Params& params_;
    Prompter& prompter_;
    DrawingSurface& printer_;
    RefreshFlags flags_;

    std::array<std::pair<int, QCheckBox*>, 12> boxes_{};
    std::size_t boxCount_ = 0;
    SpinField* treeGenerations_ = nullptr;
    SpinField* ancestryGenerations_ = nullptr;
    QComboBox* screenLook_ = nullptr;
    QComboBox* printedLook_ = nullptr;
    QSpinBox* fanGenerations_ = nullptr;
    QCheckBox* fanFullCircle_ = nullptr;
    std::array<QRadioButton*, 5> symbols_{};
    QLineEdit* ownSymbol_ = nullptr;
    QScrollBar* width_ = nullptr;
    QScrollBar* height_ = nullptr;
    QLabel* namesEstimate_ = nullptr;
    QLabel* gensEstimate_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace gorvane
