// svd-browser: browse Roland JUPITER-80/50 backup files.
#include <QApplication>
#include <QCommandLineParser>

#include "app/Application.h"
#include "desktop/SingleInstance.h"

namespace {

void describe(QCoreApplication& application, QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("SVD Browser");
    QCoreApplication::setOrganizationName("svd-browser");
    QCoreApplication::setApplicationVersion(SVD_BROWSER_VERSION);
    parser.setApplicationDescription("Browse Roland JUPITER-80/50 backup (.svd) files.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("files", "Backup files to open.", "[FILE...]");
    parser.process(application);
}

}  // namespace

int main(int argc, char** argv) {
    {
        // --help and --version answer without a display: the command line is
        // read before the GUI starts.
        QCoreApplication commandLine(argc, argv);
        QCommandLineParser parser;
        describe(commandLine, parser);
    }
    QApplication application(argc, argv);
    QCommandLineParser parser;
    describe(application, parser);
    QApplication::setDesktopFileName("svd-browser");

    // A running instance of this user's session takes the files and shows them.
    desktop::SingleInstance instance(desktop::SingleInstance::defaultServerName());
    if (instance.sendToRunningInstance(parser.positionalArguments())) {
        return 0;
    }

    app::Application app;
    instance.setFilesReceived([&app](const QStringList& paths) { app.openFiles(paths); });
    // Without the socket the application still works; it just stays alone.
    instance.listen();
    app.start();
    app.openFiles(parser.positionalArguments());
    return QApplication::exec();
}
