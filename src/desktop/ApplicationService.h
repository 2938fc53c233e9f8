// One running application per session bus: the first start owns the bus
// name of the application id and serves org.freedesktop.Application
// (Activate, Open, ActivateAction) on the object path made from it; a later
// start calls the running one's Open (or Activate, without files), with the
// launcher's startup id or activation token in platform_data, and exits.
// Launchers that honour DBusActivatable=true call the same methods, starting
// the program through its D-Bus service file when it is not running.
// Without a session bus every start runs alone.
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <vector>

namespace desktop {

// What one start, or one call of a launcher, asks the application to do.
struct OpenRequest {
    std::vector<QByteArray> paths;  // absolute, the file system's bytes, shorter than PATH_MAX
    QStringList refused;            // one sentence per named file that cannot be opened
    QByteArray startupId;           // the launcher's startup id (X11), if any
    QByteArray activationToken;     // the launcher's activation token (Wayland), if any

    // Only the launcher's startup id and activation token, from the
    // environment. Read them before QApplication is made: Qt's X11 support
    // takes DESKTOP_STARTUP_ID out of the environment when it starts.
    static OpenRequest fromEnvironment();
    // From a start's file arguments (the raw bytes of argv: file names or
    // URIs; those that cannot be opened go to `refused`) and the startup id
    // and token of `startup`.
    static OpenRequest fromArguments(const QByteArrayList& arguments, const OpenRequest& startup = fromEnvironment());
    // From the arguments of Open: URIs (and absolute file names, which some
    // callers send), and platform_data.
    static OpenRequest fromCall(const QStringList& uris, const QVariantMap& platformData);

    // The request as Open's arguments: file URIs, with anything that could
    // not be taken passed on as given, so that the receiver reports it.
    QStringList uris() const;
    // platform_data: "desktop-startup-id" and "activation-token", when set.
    QVariantMap platformData() const;

    // Arguments of fromArguments that name no file, as given: passed on so
    // that the instance that shows the files reports them.
    QByteArrayList unresolved;
};

class ApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    enum class Start {
        primary,     // this process owns the name and serves the interface
        handedOver,  // the running instance took the request: exit
        alone,       // no session bus, or the running instance did not answer: run alone
    };

    // `applicationId`: a reverse-DNS name, the bus name to own.
    explicit ApplicationService(QString applicationId, QDBusConnection bus = QDBusConnection::sessionBus());
    ~ApplicationService() override;

    // The object path of `applicationId`: '/' for '.', '_' for '-'.
    static QString objectPath(const QString& applicationId);

    // Becomes the running instance, or hands `request` to the one that runs.
    Start startOrHandOver(const OpenRequest& request, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Calls the running instance's Open (Activate, without files and refusals).
    bool handOver(const OpenRequest& request, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Owns the name and serves the interface; false when the bus is not
    // there or another process owns the name.
    bool serve();
    bool isServing() const { return serving_; }

public slots:
    // The interface, as D-Bus sees it.
    Q_SCRIPTABLE void Activate(const QVariantMap& platform_data);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platform_data);
    // The application has no actions: every name is answered with an error.
    Q_SCRIPTABLE void ActivateAction(const QString& action_name, const QVariantList& parameter,
                                     const QVariantMap& platform_data);

signals:
    // A call of Activate (no files) or Open.
    void requested(const desktop::OpenRequest& request);

private:
    QString applicationId_;
    QDBusConnection bus_;
    bool registered_ = false;
    bool serving_ = false;
};

}  // namespace desktop
