// svd-browser: browse Roland JUPITER-80/50 backup files.
#include <QApplication>
#include <QCommandLineParser>

#include "app/Application.h"
#include "desktop/SingleInstance.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("SVD Browser");
    QApplication::setApplicationVersion(SVD_BROWSER_VERSION);
    QApplication::setDesktopFileName("svd-browser");

    QCommandLineParser parser;
    parser.setApplicationDescription("Browse Roland JUPITER-80/50 backup (.svd) files.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("files", "Backup files to open.", "[FILE...]");
    parser.process(application);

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
    for (const QString& path : parser.positionalArguments()) {
        app.openFile(path);
    }
    return QApplication::exec();
}
