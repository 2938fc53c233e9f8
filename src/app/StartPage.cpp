/*
 * Builds the page of open buttons and recent backups and turns the user's choices into signals; it
 * opens no document itself. The constructor lays out the widgets once, and setEntries() then
 * refills the list as a whole each time it is called. The two sides meet in the row: setEntries()
 * stores the file's raw path in column 0 under Qt::UserRole, and the activation handler reads it
 * back and emits it with recentChosen. The enabled flag, set from whether the file exists, decides
 * whether a row may be activated.
 */
#include "app/StartPage.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <span>

#include "svd/SVDFile.h"

namespace app {

namespace {

// The model named by a file's header: its first bytes read as a backup's.
QString modelOf(const QByteArray& path) {
    // decodeName turns the file system's bytes into the QString that QFile needs. A file that
    // exists but can't be opened gives an empty model, not an error text.
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // At most 32 bytes are read, so the size of a backup doesn't slow the list down. A shorter
    // file gives fewer bytes, and the span carries the count really read.
    const QByteArray head = file.read(32);
    const svd::SVDFile header(std::span(reinterpret_cast<const std::uint8_t*>(head.constData()),
                                        static_cast<std::size_t>(head.size())));
    if (!header.isFileValid()) return StartPage::tr("not a backup");
    switch (header.fileFormat()) {
    case svd::SVDFileFormat::jupiter80: return QStringLiteral("JUPITER-80");
    case svd::SVDFileFormat::jupiter50: return QStringLiteral("JUPITER-50");
    case svd::SVDFileFormat::unknown: break;
    }
    return StartPage::tr("unknown model");
}

}  // namespace

StartPage::StartPage(QWidget* parent) : QWidget(parent) {
    setObjectName("startPage");
    // Small windows keep their size: the list gives way, as a table does.
    setMinimumSize(240, 160);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    auto* title = new QLabel(tr("Open a JUPITER-80/50 backup"), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* hint = new QLabel(tr("Choose a backup file (.svd) saved by the instrument, drop one on this window, "
                               "or search many at once in the library."),
                            this);
    // Not wrapped: a wrapped label makes the window's height depend on its width.
    layout->addWidget(hint);

    auto* buttons = new QHBoxLayout;
    auto* open = new QPushButton(tr("&Open…"), this);
    open->setObjectName("startOpenButton");
    connect(open, &QPushButton::clicked, this, &StartPage::openRequested);
    auto* library = new QPushButton(tr("Open &Library"), this);
    library->setObjectName("startLibraryButton");
    connect(library, &QPushButton::clicked, this, &StartPage::libraryRequested);
    buttons->addWidget(open);
    buttons->addWidget(library);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* recentTitle = new QLabel(tr("&Recent backups"), this);
    QFont bold = recentTitle->font();
    bold.setBold(true);
    recentTitle->setFont(bold);
    layout->addSpacing(12);
    layout->addWidget(recentTitle);
    recent_ = new QTreeWidget(this);
    recent_->setObjectName("recentBackups");
    recent_->setAccessibleName(tr("Recent backups"));
    recent_->setRootIsDecorated(false);
    recent_->setAlternatingRowColors(true);
    recent_->setHeaderLabels({tr("Name"), tr("Folder"), tr("Model"), tr("Last opened")});
    // The spare width goes to column 1, the folder, and not to the last column, which would
    // otherwise stretch too.
    recent_->header()->setStretchLastSection(false);
    recent_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The label can't take the focus itself: through the buddy, the mnemonic in its text moves the
    // focus to the list.
    recentTitle->setBuddy(recent_);
    connect(recent_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Rows for missing files and the placeholder row lack the enabled flag and stop here, so
        // no path is emitted for them.
        if (item != nullptr && !(item->flags() & Qt::ItemIsEnabled)) return;
        if (item != nullptr) emit recentChosen(item->data(0, Qt::UserRole).toByteArray());
    });
    layout->addWidget(recent_, 1);
    setTabOrder(open, library);
    setTabOrder(library, recent_);
}

void StartPage::setEntries(const std::vector<Entry>& entries) {
    recent_->clear();
    for (const Entry& entry : entries) {
        const QFileInfo info(entry.path);
        // Existence is tested on the raw path, the display path serving for the texts alone. The
        // answer holds for the moment of filling: a file deleted later stays enabled until the
        // next call.
        const bool there = QFile::exists(QFile::decodeName(entry.localPath));
        auto* item = new QTreeWidgetItem(recent_, {info.fileName(), info.absolutePath(),
                                                   there ? modelOf(entry.localPath) : tr("gone"),
                                                   QLocale().toString(entry.opened.toLocalTime(), QLocale::ShortFormat)});
        item->setData(0, Qt::UserRole, entry.localPath);
        item->setToolTip(0, entry.path);
        if (!there) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // The placeholder has no flags and no stored path, so it can be neither selected nor opened.
    if (recent_->topLevelItemCount() == 0) {
        auto* none = new QTreeWidgetItem(recent_, {tr("No recent backups")});
        none->setFlags(Qt::NoItemFlags);
    }
    // Sized after the rows are in, since the widths come from their contents; column 1 is left out
    // because it stretches.
    for (int column = 0; column < recent_->columnCount(); ++column) {
        if (column != 1) recent_->resizeColumnToContents(column);
    }
    // Row 0 exists even for empty `entries`, thanks to the placeholder.
    recent_->setCurrentItem(recent_->topLevelItem(0));
}

}  // namespace app
