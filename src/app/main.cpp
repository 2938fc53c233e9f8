// svd-browser: browse Roland JUPITER-80/50 backup files.
#include <QApplication>
#include <QCommandLineParser>

#include "app/AppDelegate.h"
#include "platform/SingleInstance.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("SVD Browser");
    QApplication::setApplicationVersion("0.1.0");
    QApplication::setDesktopFileName("svd-browser");

    QCommandLineParser parser;
    parser.setApplicationDescription("Browse Roland JUPITER-80/50 backup (.svd) files.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("files", "Backup files to open.", "[FILE...]");
    parser.process(application);

    // A running instance of this user's session takes the files and shows them.
    platform::SingleInstance instance(platform::SingleInstance::defaultServerName());
    if (instance.sendToRunningInstance(parser.positionalArguments())) {
        return 0;
    }

    app::AppDelegate delegate;
    instance.setFilesReceived([&delegate](const QStringList& paths) { delegate.openFiles(paths); });
    // Without the socket the application still works; it just stays alone.
    instance.listen();
    delegate.applicationDidFinishLaunching();
    for (const QString& path : parser.positionalArguments()) {
        delegate.openFile(path);
    }
    return QApplication::exec();
}
