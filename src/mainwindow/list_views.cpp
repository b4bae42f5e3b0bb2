#include "mainwindow/list_views.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "listings/list_lines.h"
#include "listings/list_state.h"
#include "mainwindow/alphabetic_columns.h"
#include "mainwindow/column_list.h"

namespace gorvane {

namespace {

QString toQt(const std::string& text) { return QString::fromStdString(text); }

// Where `line` goes in a list kept in the sorted list control's order.
int sortedRow(const ColumnList* list, const std::string& line) {
    int low = 0;
    int high = list->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        const std::string there = list->item(mid)->text().toStdString();
        if (listControlLess(line, there)) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low;
}

void markHeading(QListWidgetItem* item) {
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
    fixed.setPointSizeF(std::max(9.75, fixed.pointSizeF()));
    alphaList_->setFont(fixed);
    alphabeticLines_ = new AlphabeticLineDelegate(alphaList_);
    alphaList_->setItemDelegate(alphabeticLines_);
    rootList_ = new ColumnList(2, this);
    rootList_->setObjectName("rootList");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(rootList_);
    layout->addWidget(idList_, 1);
    layout->addWidget(alphaList_, 1);
    // Keeps the root list at the top while neither person list shows.
    layout->addStretch(0);

    idList_->hide();
    alphaList_->hide();
    rootList_->hide();

    connectList(idList_, NameSource::IdList, true);
    connectList(alphaList_, NameSource::AlphaList, true);
    connectList(rootList_, NameSource::RootList, false);
}

void ListViews::connectList(ColumnList* list, NameSource source, bool enterOpens) {
    connect(list, &ColumnList::lineClicked, this,
            [this, list, source](int row) { Q_EMIT lineClicked(source, row, list->item(row)->text()); });
    connect(list, &ColumnList::lineDoubleClicked, this,
            [this, list, source](int row) { Q_EMIT lineDoubleClicked(source, row, list->item(row)->text()); });
    if (enterOpens) {
        connect(list, &ColumnList::enterPressed, this,
                [this, list, source](int row) { Q_EMIT lineDoubleClicked(source, row, list->item(row)->text()); });
    }
}

void ListViews::setAlphabeticNames(std::function<QString(int id, int width)> nameField) {
    alphabeticLines_->setNameField(std::move(nameField));
    alphaList_->viewport()->update();
}

ColumnList* ListViews::list(NameSource source) const {
    switch (source) {
        case NameSource::IdList: return idList_;
        case NameSource::AlphaList: return alphaList_;
        case NameSource::RootList: return rootList_;
        default: return nullptr;
    }
}

void ListViews::setLines(NameSource source, const std::vector<std::string>& lines) {
    ColumnList* target = list(source);
    if (!target) return;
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
}

void ListViews::updateLines(NameSource source, const std::vector<std::string>& lines) {
    ColumnList* target = list(source);
    if (!target) return;
    const int horizontal = target->horizontalScrollBar()->value();
    const int vertical = target->verticalScrollBar()->value();
    const int current = target->currentRow();
    setLines(source, lines);
    if (current >= 0 && current < target->count()) target->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    target->horizontalScrollBar()->setValue(horizontal);
    target->verticalScrollBar()->setValue(vertical);
}

void ListViews::replacePersonLines(int id, const std::string& idOrderLine, const std::string& alphabeticLine) {
    for (int row = 0; row < idList_->count(); ++row) {
        QListWidgetItem* item = idList_->item(row);
        if (idFromIdOrderLine(item->text().toStdString()) != id) continue;
        item->setText(toQt(idOrderLine));
        break;
    }
    for (int row = 0; row < alphaList_->count(); ++row) {
        if (idFromAlphabeticLine(alphaList_->item(row)->text().toStdString()) != id) continue;
        const bool wasCurrent = alphaList_->currentRow() == row;
        delete alphaList_->takeItem(row);
        const int at = sortedRow(alphaList_, alphabeticLine);
        alphaList_->insertItem(at, toQt(alphabeticLine));
        if (wasCurrent) alphaList_->setCurrentRow(at);
        break;
    }
}

void ListViews::addLine(NameSource source, const std::string& line) {
    ColumnList* target = list(source);
    if (!target) return;
    if (source == NameSource::IdList) {
        target->addItem(toQt(line));
    } else {
        target->insertItem(sortedRow(target, line), toQt(line));
    }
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
    const bool alphabetic = currentlist == kAlphabeticList;
    idList_->setVisible(!alphabetic);
    alphaList_->setVisible(alphabetic);
}

void ListViews::hidePersonLists() {
    idList_->hide();
    alphaList_->hide();
}

void ListViews::setRootListVisible(bool on) { rootList_->setVisible(on); }

bool ListViews::idListShown() const { return !idList_->isHidden(); }
bool ListViews::alphaListShown() const { return !alphaList_->isHidden(); }
bool ListViews::rootListShown() const { return !rootList_->isHidden(); }

void ListViews::focusPersonList() {
    if (alphaListShown()) {
        alphaList_->setFocus();
    } else if (idListShown()) {
        idList_->setFocus();
    }
}

void ListViews::setRootListHeight(int height) { rootList_->setFixedHeight(height); }

}  // namespace gorvane
