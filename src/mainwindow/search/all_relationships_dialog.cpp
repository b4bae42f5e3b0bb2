/*
 * Builds a dialog holding a heading, a list of link lines, a hidden not-listed label, a read-only
 * path box, and Copy and Close buttons. showAnswer() refills the list together with paths_, which
 * holds each row's path lines: row i of paths_ belongs to row i of the list. Selecting a row fires
 * currentRowChanged, and showPathOf() then fills the path box from paths_. Copying works from the
 * button or from Ctrl+C while the list has focus.
 */
#include "mainwindow/search/all_relationships_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "database/family_links.h"
#include "search/all_relationships/all_relationships_texts.h"

namespace gorvane {

namespace texts = all_relationships_texts;

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

AllRelationshipsDialog::AllRelationshipsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("allRelationshipsDialog");
    setWindowTitle(QString::fromUtf8(texts::kDialogTitle));
    auto* column = new QVBoxLayout(this);

    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    column->addWidget(heading_);

    list_ = new QListWidget(this);
    list_->setObjectName("links");
    list_->setWordWrap(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list gets a stretch of 3 against the path box's 2, so it takes three fifths of the spare
    // height.
    column->addWidget(list_, 3);

    notListed_ = new QLabel(this);
    notListed_->setVisible(false);
    column->addWidget(notListed_);

    column->addWidget(new QLabel(QString::fromUtf8(texts::kPathHeading), this));
    path_ = new QPlainTextEdit(this);
    path_->setObjectName("path");
    path_->setReadOnly(true);
    column->addWidget(path_, 2);

    auto* buttons = new QHBoxLayout;
    copy_ = new QPushButton(QString::fromUtf8(texts::kCopyCaption), this);
    auto* close = new QPushButton(QString::fromUtf8(texts::kCloseCaption), this);
    buttons->addWidget(copy_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    column->addLayout(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { showPathOf(row); });
    connect(copy_, &QPushButton::clicked, this, [this] { copySelectedLine(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // WidgetShortcut limits Ctrl+C to when the list has focus, so the read-only path box keeps its
    // own copy behaviour.
    auto* copyKey = new QShortcut(QKeySequence::Copy, list_);
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { copySelectedLine(); });
    resize(900, 560);
}

void AllRelationshipsDialog::showAnswer(const Database& database, int first, int second,
                                        const AllRelationships& answer) {
    const std::string a = nameOf(database, first);
    const std::string b = nameOf(database, second);
    heading_->setText(qt(texts::dialogHeading(a, b)));
    // Both are cleared together so that paths_ stays row-aligned with the list.
    paths_.clear();
    list_->clear();
    for (const RelationshipLink& link : answer.links) {
        list_->addItem(qt(link.text));
        paths_.push_back(pathLines(database, link.path));
    }
    // With no links, a single "no link" row gets an empty path, so row 0 always exists and the
    // rows stay aligned.
    if (answer.links.empty()) {
        list_->addItem(qt(texts::noLinkLine(a, b)));
        paths_.emplace_back();
    }
    notListed_->setText(qt(texts::notListedLine(answer.notListed)));
    // The count label shows only when at least one link was left out.
    notListed_->setVisible(answer.notListed > 0);
    copy_->setEnabled(true);
    list_->setCurrentRow(0);
    // Called directly as well, so the path box is filled even if selecting row 0 emits no signal.
    showPathOf(0);
    show();
    raise();
    activateWindow();
}

QString AllRelationshipsDialog::heading() const { return heading_->text(); }

// Uses isHidden rather than isVisible, so the answer is right even before the dialog has been
// shown.
QString AllRelationshipsDialog::notListedText() const { return notListed_->isHidden() ? QString() : notListed_->text(); }

QString AllRelationshipsDialog::pathText() const { return path_->toPlainText(); }

void AllRelationshipsDialog::copySelectedLine() {
    const QListWidgetItem* item = list_->currentItem();
    if (item != nullptr) QApplication::clipboard()->setText(item->text());
}

void AllRelationshipsDialog::showPathOf(int row) {
    QStringList lines;
    // A row of -1 (no selection) or one past paths_ clears the box.
    if (row >= 0 && static_cast<std::size_t>(row) < paths_.size()) {
        for (const std::string& line : paths_[static_cast<std::size_t>(row)]) lines << qt(line);
    }
    path_->setPlainText(lines.join('\n'));
}

}  // namespace gorvane
