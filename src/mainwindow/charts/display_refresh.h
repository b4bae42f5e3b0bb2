// Refreshing the display after options or tags changed: the first of these
// that applies is made again — the compact chart (its "Print Chart" is
// showing), the traditional tree ("Print Tree" showing), the ancestry chart
// (its "Print Chart" showing), the ID-order or alphabetic list, the address
// list. Each chart registers its own case; the person lists are built in.
//
// The settings dialogs call refresh() directly, or showButton() to offer the
// "Refresh Display" button, which refreshes and hides itself. The tag
// commands refresh through here, so a chart registered here is redrawn when
// a tag changes.
#pragma once

#include <QObject>
#include <array>
#include <functional>

class QPushButton;

namespace gorvane {

class MainWindow;

enum class RefreshCase { CompactChart, TraditionalTree, AncestryChart, PersonLists, AddressList };

class DisplayRefresh : public QObject {
    Q_OBJECT
public:
    explicit DisplayRefresh(MainWindow& window);

    // The case's test (is its display showing?) and its refresh.
    void setCase(RefreshCase which, std::function<bool()> applies, std::function<void()> run);
    // Refreshes the first case that applies; false when none did.
    bool refresh();

    void showButton();
    QPushButton* button() const { return button_; }

private:
    struct Case {
        std::function<bool()> applies;
        std::function<void()> run;
    };
    MainWindow& window_;
    std::array<Case, 5> cases_{};
    QPushButton* button_ = nullptr;
};

}  // namespace gorvane
