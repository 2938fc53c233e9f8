// svd-browser: browse Roland JUPITER-80/50 backup files.
#include <QApplication>
#include <QCommandLineParser>

#include "app/AppDelegate.h"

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

    app::AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    for (const QString& path : parser.positionalArguments()) {
        delegate.openFile(path);
    }
    return QApplication::exec();
}
