// The main window's chart picture: shows the image the ancestry chart draws
// on, and carries the 32 transparent name labels (one per ancestor position
// 1..32) that make the drawn names clickable. A click or double-click on a
// label is reported with its position; the chart says who stands there.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>

#include "platform/printing/picture_surface.h"

namespace gorvane {

struct AncestryLabelPlace;

// A transparent label over a drawn name.
class NameLabel : public QLabel {
    Q_OBJECT
public:
    NameLabel(int position, QWidget* parent);
    int position() const { return position_; }

Q_SIGNALS:
    void clicked(int position);
    void doubleClicked(int position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int position_;
};

class AncestryPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLabels = 32;

    explicit AncestryPicture(QWidget* parent = nullptr);
    ~AncestryPicture() override;

    PictureSurface& surface() { return *surface_; }
    // Makes the picture as large as the widget (an empty picture when the
    // size changed); call before drawing.
    void fitToWidget();

    // The label of a position (1..32).
    NameLabel* label(int position) const;
    void placeLabel(const AncestryLabelPlace& place);
    void hideLabels();

Q_SIGNALS:
    void labelClicked(int position);
    void labelDoubleClicked(int position);
    // The widget changed size while shown: the chart wants drawing again.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<PictureSurface> surface_;
    std::array<NameLabel*, kLabels + 1> labels_{};
};

}  // namespace gorvane
