// The "Refresh Display" button and the displays it redraws. Each display
// that can go out of date registers itself: which kind it is, whether it is
// on the screen now, and how to draw it again. The option dialogs offer the
// button when a display on the screen is affected; pressing it refreshes
// the first registered display on the screen, in the order compact chart,
// traditional tree, ancestry chart, ID-order list, alphabetic list, address
// list, and hides the button. Tags (highlight, hide) refresh directly.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "files/options/tree_option_values.h"

class QPushButton;

namespace gorvane {

class MainWindow;

// In the order a refresh looks for them.
enum class DisplayKind { CompactChart, TraditionalTree, AncestryChart, IdOrderList, AlphabeticList, AddressList };

struct RefreshableDisplay {
    DisplayKind kind = DisplayKind::TraditionalTree;
    std::function<bool()> shown;     // on the screen now
    std::function<void()> refresh;   // draws it again from the tables and options
};

class DisplayRefresh : public QObject {
    Q_OBJECT
public:
    // Adds the button to the window and registers the two person lists.
    explicit DisplayRefresh(MainWindow& window);

    void add(RefreshableDisplay display);
    QPushButton* button() const { return button_; }

    // After the tree options: the button shows when a chart on the screen
    // is one that the flags name.
    void offerAfterTreeOptions(const RefreshFlags& flags);
    // After page setup changed the chart font: the button shows when any
    // chart is on the screen.
    void offerAfterFontChange();
    // After an edit in the forms (the background lists are brought up to
    // date in place): the button shows when a chart or the address list is
    // on the screen, which the edit may have put out of date.
    void offerAfterEdit();
    // Whether a chart (compact, tree or ancestry) is on the screen.
    bool chartShown() const;

    // The button's command (also run after a tag changes): draws the first
    // registered display on the screen again; false when none was shown.
    bool refresh();

private:
    bool shown(DisplayKind kind) const;

    MainWindow& window_;
    QPushButton* button_ = nullptr;
    std::vector<RefreshableDisplay> displays_;
};

}  // namespace gorvane
