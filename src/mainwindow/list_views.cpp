/*
 * Holds the four lists (ID order, alphabetic, root and find results) stacked under the find box,
 * and decides which of them shows. setLines refills a list wholesale, updateLines refills it while
 * keeping the person in hand and the scroll position, and replacePersonLines and addLine change
 * single lines. Each change to the two person lists emits personLinesChanged so the find results
 * can be rebuilt. While findActive_ is set, the find list stands in for whichever person list
 * showPersonList last asked for, and endFind brings that list back.
 */
#include "mainwindow/list_views.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "listings/list_lines.h"
#include "listings/list_state.h"
#include "mainwindow/alphabetic_columns.h"
#include "mainwindow/column_list.h"
#include "mainwindow/find/find_box.h"

namespace gorvane {

namespace {

QString toQt(const std::string& text) { return QString::fromStdString(text); }

// Where `line` goes in a list kept in order: the alphabetic list's own, or
// the sorted list control's.
int sortedRow(const ColumnList* list, const std::string& line, bool alphabetic) {
    // Binary search for the first row that sorts after `line`, so a line equal to others goes
    // after them; the list must already be in that order. For example, with rows "A" and "C" and
    // line "B": mid=1, "B" is less than "C" so high=1; mid=0, not less, so low=1; the result is 1.
    int low = 0;
    int high = list->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        const std::string there = list->item(mid)->text().toStdString();
        if (alphabetic ? alphabeticLineLess(line, there) : listControlLess(line, there)) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low;
}

void markHeading(QListWidgetItem* item) {
    // Only an exact match with kRootHeading turns italic.
    if (item->text().toStdString() != kRootHeading) return;
    QFont font = item->font();
    font.setItalic(true);
    item->setFont(font);
}

}  // namespace

ListViews::ListViews(QWidget* parent) : QWidget(parent) {
    idList_ = new ColumnList(3, this);
    idList_->setObjectName("idOrderList");
    alphaList_ = new ColumnList(2, this);
    alphaList_->setObjectName("alphabeticList");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The fixed-width font is raised to at least 9.75 points and is never shrunk; it is shared by
    // the alphabetic and find lists.
    fixed.setPointSizeF(std::max(9.75, fixed.pointSizeF()));
    alphaList_->setFont(fixed);
    // This delegate is kept so setAlphabeticNames can hand it a name field later; the find list's
    // delegate is not kept.
    alphabeticLines_ = new AlphabeticLineDelegate(alphaList_);
    alphaList_->setItemDelegate(alphabeticLines_);
    rootList_ = new ColumnList(2, this);
    rootList_->setObjectName("rootList");
    findList_ = new ColumnList(2, this);
    findList_->setObjectName("findList");
    findList_->setFont(fixed);
    auto* findLines = new AlphabeticLineDelegate(findList_);
    findList_->setItemDelegate(findLines);
    findBox_ = new FindBox(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(findBox_);
    layout->addWidget(rootList_);
    layout->addWidget(idList_, 1);
    layout->addWidget(alphaList_, 1);
    layout->addWidget(findList_, 1);
    // Keeps the root list at the top while neither person list shows.
    layout->addStretch(0);

    // All lists start hidden; showPersonList, showFindResults and setRootListVisible reveal them.
    idList_->hide();
    alphaList_->hide();
    rootList_->hide();
    findList_->hide();

    connectList(idList_, NameSource::IdList, true);
    connectList(alphaList_, NameSource::AlphaList, true);
    // The root list gets no Enter connection, so Enter on it emits nothing.
    connectList(rootList_, NameSource::RootList, false);
    connectList(findList_, NameSource::FindList, true);
    connect(findBox_, &FindBox::moveInResults, this, [this](int step) { moveCurrentLine(step); });
    connect(findBox_, &FindBox::chosen, this, [this] { enterCurrentLine(); });
}

void ListViews::connectList(ColumnList* list, NameSource source, bool enterOpens) {
    // Each signal carries the source, the row and the line's text as it was at the click, so
    // receivers need not read the list back.
    connect(list, &ColumnList::lineClicked, this,
            [this, list, source](int row) { Q_EMIT lineClicked(source, row, list->item(row)->text()); });
    connect(list, &ColumnList::lineDoubleClicked, this,
            [this, list, source](int row) { Q_EMIT lineDoubleClicked(source, row, list->item(row)->text()); });
    if (enterOpens) {
        connect(list, &ColumnList::enterPressed, this,
                [this, list, source](int row) { Q_EMIT lineEntered(source, row, list->item(row)->text()); });
    }
}

void ListViews::setAlphabeticNames(std::function<QString(int id, int width)> nameField) {
    alphabeticLines_->setNameField(std::move(nameField));
    // The repaint makes rows already on screen pick up the new names at once.
    alphaList_->viewport()->update();
}

ColumnList* ListViews::list(NameSource source) const {
    switch (source) {
        case NameSource::IdList: return idList_;
        case NameSource::AlphaList: return alphaList_;
        case NameSource::RootList: return rootList_;
        case NameSource::FindList: return findList_;
        default: return nullptr;
    }
}

void ListViews::setLines(NameSource source, const std::vector<std::string>& lines) {
    ColumnList* target = list(source);
    if (!target) return;
    // Updates stay off during the refill so the list redraws once. An unknown source changes
    // nothing.
    target->setUpdatesEnabled(false);
    target->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines) texts.append(toQt(line));
    target->addItems(texts);
    if (source == NameSource::RootList && target->count() > 0) markHeading(target->item(0));
    // New lines show from their first entry, not where the old ones were scrolled to.
    target->horizontalScrollBar()->setValue(0);
    target->verticalScrollBar()->setValue(0);
    target->setUpdatesEnabled(true);
    // Only the two person lists emit. Refilling the root or find list therefore never starts a
    // refilter, and showing results cannot set off another find.
    if (source == NameSource::IdList || source == NameSource::AlphaList) Q_EMIT personLinesChanged();
}

void ListViews::updateLines(NameSource source, const std::vector<std::string>& lines) {
    ColumnList* target = list(source);
    if (!target) return;
    // The scroll positions and current row must be read before setLines resets them.
    const int horizontal = target->horizontalScrollBar()->value();
    const int vertical = target->verticalScrollBar()->value();
    const int current = target->currentRow();
    // The person in hand stays in hand, wherever their line now is.
    auto idOf = [source](const QString& text) {
        const std::string line = text.toStdString();
        return source == NameSource::IdList ? idFromIdOrderLine(line)
               : source == NameSource::AlphaList ? idFromAlphabeticLine(line)
                                                 : 0;
    };
    const int person = current >= 0 && current < target->count() ? idOf(target->item(current)->text()) : 0;
    setLines(source, lines);
    int row = current;
    // For example, if person 17 was current at row 4 and now sorts to row 9, row becomes 9. If the
    // person is gone, row keeps the old index, which may lie past the end, and then nothing is
    // selected.
    if (person > 0) {
        for (int at = 0; at < target->count(); ++at) {
            if (idOf(target->item(at)->text()) == person) {
                row = at;
                break;
            }
        }
    }
    if (row >= 0 && row < target->count()) target->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    // The old scroll is restored after selecting. The view scrolls to the row only if the row
    // moved, so an unmoved selection leaves the view exactly where it was.
    target->horizontalScrollBar()->setValue(horizontal);
    target->verticalScrollBar()->setValue(vertical);
    if (row >= 0 && row < target->count() && row != current) target->scrollToItem(target->item(row));
}

void ListViews::replacePersonLines(int id, const std::string& idOrderLine, const std::string& alphabeticLine) {
    // The ID-order line is replaced where it stands, and only the first row with that id changes.
    for (int row = 0; row < idList_->count(); ++row) {
        QListWidgetItem* item = idList_->item(row);
        if (idFromIdOrderLine(item->text().toStdString()) != id) continue;
        item->setText(toQt(idOrderLine));
        break;
    }
    for (int row = 0; row < alphaList_->count(); ++row) {
        if (idFromAlphabeticLine(alphaList_->item(row)->text().toStdString()) != id) continue;
        const bool wasCurrent = alphaList_->currentRow() == row;
        // The old alphabetic line comes out before the search, so the binary search runs over a
        // list still in order. The line then goes wherever its new text sorts. If the id is in
        // neither list, nothing changes, but the signal is still emitted.
        delete alphaList_->takeItem(row);
        const int at = sortedRow(alphaList_, alphabeticLine, true);
        alphaList_->insertItem(at, toQt(alphabeticLine));
        if (wasCurrent) alphaList_->setCurrentRow(at);
        break;
    }
    Q_EMIT personLinesChanged();
}

void ListViews::addLine(NameSource source, const std::string& line) {
    ColumnList* target = list(source);
    if (!target) return;
    // The ID list is appended to without a search. Every other list gets its sorted place:
    // alphabetic order for the alphabetic list, list-control order for the rest.
    if (source == NameSource::IdList) {
        target->addItem(toQt(line));
    } else {
        target->insertItem(sortedRow(target, line, source == NameSource::AlphaList), toQt(line));
    }
    if (source == NameSource::IdList || source == NameSource::AlphaList) Q_EMIT personLinesChanged();
}

void ListViews::clear(NameSource source) {
    if (ColumnList* target = list(source)) target->clear();
}

std::vector<std::string> ListViews::lines(NameSource source) const {
    std::vector<std::string> result;
    if (ColumnList* target = list(source)) {
        result.reserve(static_cast<std::size_t>(target->count()));
        for (int row = 0; row < target->count(); ++row) result.push_back(target->item(row)->text().toStdString());
    }
    return result;
}

void ListViews::showPersonList(int currentlist) {
    // The choice is remembered so endFind can restore it. Any value other than kAlphabeticList
    // shows the ID list.
    shownList_ = currentlist;
    personListWanted_ = true;
    const bool alphabetic = currentlist == kAlphabeticList;
    // While the find box holds text its results stand in for the list.
    idList_->setVisible(!alphabetic && !findActive_);
    alphaList_->setVisible(alphabetic && !findActive_);
    findList_->setVisible(findActive_);
}

void ListViews::hidePersonLists() {
    // Clearing personListWanted_ stops endFind from revealing a person list; findActive_ is left
    // as it is.
    personListWanted_ = false;
    idList_->hide();
    alphaList_->hide();
    findList_->hide();
}

bool ListViews::findListShown() const { return !findList_->isHidden(); }

void ListViews::showFindResults(const std::vector<std::string>& lines) {
    findList_->setUpdatesEnabled(false);
    findList_->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines) texts.append(toQt(line));
    findList_->addItems(texts);
    // The first result becomes current, so Enter in the box chooses it straight away.
    if (findList_->count() > 0) findList_->setCurrentRow(0);
    findList_->horizontalScrollBar()->setValue(0);
    findList_->setUpdatesEnabled(true);
    // With findActive_ set, a later showPersonList keeps the find list in front.
    findActive_ = true;
    idList_->hide();
    alphaList_->hide();
    findList_->show();
}

void ListViews::endFind() {
    if (!findActive_) return;
    findActive_ = false;
    findList_->clear();
    findList_->hide();
    // The person list comes back only if one is still wanted and shownList_ is non-zero.
    if (personListWanted_ && shownList_ != 0) showPersonList(shownList_);
}

ColumnList* ListViews::listInHand() const {
    // The lists are checked in the order find, alphabetic, ID; the root list is never the list in
    // hand.
    if (findListShown()) return findList_;
    if (alphaListShown()) return alphaList_;
    if (idListShown()) return idList_;
    return nullptr;
}

void ListViews::moveCurrentLine(int step) {
    ColumnList* target = listInHand();
    if (!target || target->count() == 0) return;
    // For example, with 5 rows, current row 3 and Page Down (+20), the new row is 4. With no
    // current row (-1) and Up, -2 clamps to 0.
    const int row = std::clamp(target->currentRow() + step, 0, target->count() - 1);
    target->setCurrentRow(row);
    target->scrollToItem(target->item(row));
}

void ListViews::enterCurrentLine() {
    ColumnList* target = listInHand();
    if (!target || target->currentRow() < 0) return;
    const int row = target->currentRow();
    // listInHand returns only these three lists, so anything that is neither the find nor the
    // alphabetic list is the ID list.
    const NameSource source = target == findList_ ? NameSource::FindList
                              : target == alphaList_ ? NameSource::AlphaList
                                                     : NameSource::IdList;
    Q_EMIT lineEntered(source, row, target->item(row)->text());
}

void ListViews::setRootListVisible(bool on) { rootList_->setVisible(on); }

bool ListViews::idListShown() const { return !idList_->isHidden(); }
bool ListViews::alphaListShown() const { return !alphaList_->isHidden(); }
bool ListViews::rootListShown() const { return !rootList_->isHidden(); }

void ListViews::focusPersonList() {
    if (findListShown()) {
        // While the user types in the find box, the focus stays in the box.
        if (!findBox_->edit()->hasFocus()) findList_->setFocus();
    } else if (alphaListShown()) {
        alphaList_->setFocus();
    } else if (idListShown()) {
        idList_->setFocus();
    }
}

// A fixed height pins the root list, so the stretch and the person lists share the rest of the
// space.
void ListViews::setRootListHeight(int height) { rootList_->setFixedHeight(height); }

}  // namespace gorvane
