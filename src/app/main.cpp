// svd-browser: browse Roland JUPITER-80/50 backup files.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/Application.h"
#include "app/GuardedApplication.h"
#include "data/AppIdentity.h"
#include "desktop/ApplicationService.h"
#include "gui/Translations.h"

namespace {

void describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("SVD Browser");
    QCoreApplication::setOrganizationName("svd-browser");
    QCoreApplication::setApplicationVersion(data::appVersion);
    parser.setApplicationDescription("Browse Roland JUPITER-80/50 backup (.svd) files.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("files", "Backup files to open.", "[FILE...]");
}

// `text` on standard output; like cat, a write that fails is an error (status 1).
int printed(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
                             static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (written) return 0;
    std::fprintf(stderr, "svd-browser: write error: %s\n",
                 errno != 0 ? std::strerror(errno) : "the output could not be written");
    return 1;
}

// Answers --help and --version, and refuses a command line it cannot read
// (status 2, as svd-tool does); nothing when the program is to start.
std::optional<int> answerCommandLine(QCommandLineParser& parser) {
    if (!parser.parse(QCoreApplication::arguments())) {
        QString error = parser.errorText();
        if (error.endsWith('.')) error.chop(1);
        std::fprintf(stderr, "svd-browser: %s (see svd-browser --help)\n", qPrintable(error));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) return printed(parser.helpText());
    if (parser.isSet(QStringLiteral("version"))) {
        return printed(QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n');
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // Before QApplication, whose X11 support takes DESKTOP_STARTUP_ID away.
    const desktop::OpenRequest startup = desktop::OpenRequest::fromEnvironment();
    {
        // --help and --version answer without a display: the command line is
        // read before the GUI starts.
        QCoreApplication commandLine(argc, argv);
        QCommandLineParser parser;
        describe(parser);
        if (const std::optional<int> status = answerCommandLine(parser)) return *status;
    }
    app::GuardedApplication application(argc, argv);
    gui::installTranslations(application);
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);
    QApplication::setDesktopFileName(data::appId);
    QIcon fallback;
    for (const int size : data::appIconSizes) fallback.addFile(QStringLiteral(":/icons/%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme(data::appId, fallback));

    // The files as the file system's bytes (or file:// URIs), whatever their
    // encoding: QCoreApplication::arguments() would decode them.
    QByteArrayList files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (options && argument == "--") {
            options = false;
        } else if (!options || !argument.startsWith('-')) {
            files << argument;
        }
    }
    const desktop::OpenRequest request = desktop::OpenRequest::fromArguments(files, startup);

    // The running instance of this session takes the files and shows them;
    // without a session bus, or when it does not answer, this start runs alone.
    desktop::ApplicationService service(data::appId);
    if (service.startOrHandOver(request) == desktop::ApplicationService::Start::handedOver) return 0;

    app::Application app;
    QObject::connect(&service, &desktop::ApplicationService::requested, &app,
                     [&app](const desktop::OpenRequest& received) { app.openHandOver(received); });
    app.start();
    app.openHandOver(request);
    return QApplication::exec();
}
