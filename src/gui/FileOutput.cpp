#include "gui/FileOutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("gui", text); }

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The permissions a new file gets from open(): 0666 less the umask.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

QString refusedTarget(const QString& path) {
    struct stat status {};
    // Following a link: a link to a regular file is written through.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return tr("it is a folder, not a regular file");
    if (S_ISFIFO(status.st_mode)) return tr("it is a pipe (FIFO), not a regular file");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return tr("it is a device, not a regular file");
    if (S_ISSOCK(status.st_mode)) return tr("it is a socket, not a regular file");
    return tr("it is not a regular file");
}

// Plain system calls rather than QSaveFile: Qt 6.4 neither reports a failed
// final flush from commit() nor keeps errno when a write stops part way, so
// a full disk would pass unnoticed or as "Unknown error".
QString replaceFile(const QString& path, QByteArrayView bytes) {
    // Refused before anything is written: a save would put a regular file in
    // place of the device or pipe.
    if (QString refused = refusedTarget(path); !refused.isEmpty()) return refused;
    // A link is written through: its target is the file replaced.
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.isSymLink() ? info.canonicalFilePath() : path);
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    QByteArray temporary = folder + "/." + QFile::encodeName(QFileInfo(QFile::decodeName(target)).fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return reason(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return reason(error);
    };
    // The earlier file's permissions, or those of a new file.
    struct stat earlier {};
    const mode_t mode = ::stat(target.constData(), &earlier) == 0 ? earlier.st_mode & 07777 : newFileMode();
    if (::fchmod(fd, mode) != 0) return fail(errno);
    const char* next = bytes.data();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t written = ::write(fd, next, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        next += written;
        left -= written;
    }
    // Some file systems only report a full disk here.
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return reason(error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return reason(error);
    }
    // The new name on disk too.
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

SaveChoice askWhereToSave(QWidget* parent, const QString& title, const QString& suggested, const QStringList& filters) {
    QFileDialog dialog(parent, title, suggested);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // The extension of a filter: "csv" of "CSV (*.csv)".
    const auto extensionOf = [](const QString& filter) {
        static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
        return pattern.match(filter).captured(1);
    };
    if (!filters.isEmpty()) dialog.setDefaultSuffix(extensionOf(filters.first()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &extensionOf](const QString& filter) { dialog.setDefaultSuffix(extensionOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

}  // namespace gui
