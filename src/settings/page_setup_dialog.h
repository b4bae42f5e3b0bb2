// "Page Setup  -  Set Margins and Font for the Printed Output": the four
// printout margins (typed, or from the preset buttons), the font for charts
// and printouts from the printer's fonts, the title and names sizes with
// their samples, all black or colours with the colour squares, and a live
// estimate of how many names fit across a printed page.
//
// O.K. checks the typed values (a refused value is named in a message box
// and nothing is stored), stores them in the option slots and closes;
// Cancel closes and stores nothing. The estimate is measured on `printer`,
// whose font name and size are put back after each measurement.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

#include "files/options/page_setup_values.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/font_service.h"
#include "interfaces/prompter.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace gorvane {

class SpinField;

class PageSetupDialog : public QDialog {
    Q_OBJECT
public:
    PageSetupDialog(Params& params, FontService& fonts, Prompter& prompter, DrawingSurface& printer,
                    const QStringList& fontNames, QWidget* parent = nullptr);

    // After O.K.: whether the chart font now differs from the one in use
    // when the dialog opened (a chart on the screen then wants refreshing).
    bool fontChanged() const { return fontChanged_; }

    // The controls, for the window's tests.
    enum Margin { Left = 0, Top = 1, Right = 2, Bottom = 3 };
    QLineEdit* marginBox(Margin which) const { return margins_[which]; }
    SpinField* titleSizeField() const { return titleSize_; }
    SpinField* nameSizeField() const { return nameSize_; }
    QListWidget* fontList() const { return fontList_; }
    QLabel* currentFontLabel() const { return currentFont_; }
    QLabel* estimateLabel() const { return estimate_; }
    QLabel* titleSample() const { return titleSample_; }
    QLabel* namesSample() const { return namesSample_; }
    QRadioButton* allBlackButton() const { return allBlack_; }
    QRadioButton* coloursButton() const { return colours_; }
    // Row 0 titles / lines, 1 main text, 2 highlights; square 0..6.
    QPushButton* colourSquare(int row, int index) const { return squares_[row][index]; }
    int raisedSquare(int row) const { return raised_[row]; }
    // Preset buttons: 0..2 single sheet, 3..5 continuous form.
    QPushButton* presetButton(int n) const { return presets_[n]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Recomputes the estimate (also on activation).
    void updateEstimate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildMargins();
    QWidget* buildPresets();
    QWidget* buildFonts(const QStringList& fontNames);
    QWidget* buildColours();
    void fill();
    void setPreset(double across, double down);
    void stepTitle(int step);
    void stepNames(int step);
    void titleLeft();
    void namesLeft();
    void fontChosen();
    void raise(int row, int index);
    void chooseSquare(int row, int index);
    void updateSamples();
    void accept() override;

    Params& params_;
    FontService& fonts_;
    Prompter& prompter_;
    DrawingSurface& printer_;
    QString sampleFont_;
    bool fontChanged_ = false;

    std::array<QLineEdit*, 4> margins_{};
    std::array<QPushButton*, 6> presets_{};
    SpinField* titleSize_ = nullptr;
    SpinField* nameSize_ = nullptr;
    QListWidget* fontList_ = nullptr;
    QLabel* currentFont_ = nullptr;
    QLabel* estimate_ = nullptr;
    QLabel* titleSample_ = nullptr;
    QLabel* namesSample_ = nullptr;
    QRadioButton* allBlack_ = nullptr;
    QRadioButton* colours_ = nullptr;
    std::array<QLabel*, 3> rowCaptions_{};
    std::array<std::array<QPushButton*, 7>, 3> squares_{};
    std::array<int, 3> raised_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace gorvane
