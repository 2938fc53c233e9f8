/*
 * Turns what a start or a D-Bus caller asks for into one request, and uses the session bus so that
 * a second start can pass its request to the process already running. A start builds its request
 * from raw arguments and tries to own the bus name; if that fails, it sends the request as a
 * blocking method call. In the receiving process the exported slots rebuild a request from the
 * call's arguments and emit it as a signal. File names are checked on both sides, because callers
 * other than this program can use the interface too.
 */
#include "desktop/ApplicationService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>

#include <algorithm>

#include "desktop/FileUri.h"

namespace desktop {

namespace {

constexpr auto interfaceName = "org.freedesktop.Application";
constexpr auto startupIdKey = "desktop-startup-id";
constexpr auto activationTokenKey = "activation-token";
// Startup ids and activation tokens are short printable ASCII.
constexpr qsizetype maximumStartupIdBytes = 512;

// Spaces, control characters and bytes from 0x7f up fail the test, whether char is signed or not:
// 0x80 is either negative or at least 0x7f.
bool isStartupId(const QByteArray& id) {
    if (id.isEmpty() || id.size() > maximumStartupIdBytes) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// A missing key gives an invalid variant, hence an empty string, and so the same empty result as
// an unusable id.
QByteArray startupIdIn(const QVariantMap& platformData, const char* key) {
    const QByteArray id = platformData.value(QLatin1String(key)).toString().toLatin1();
    return isStartupId(id) ? id : QByteArray();
}

}  // namespace

// ---- The request -------------------------------------------------------------

OpenRequest OpenRequest::fromEnvironment() {
    OpenRequest startup;
    if (const QByteArray id = qgetenv("DESKTOP_STARTUP_ID"); isStartupId(id)) startup.startupId = id;
    if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); isStartupId(token)) startup.activationToken = token;
    return startup;
}

// Relative names are resolved here, in the process whose working folder they refer to, so a
// hand-over carries absolute paths. A refused argument is kept twice: its message for a process
// that shows the files itself, its raw bytes for handing over.
OpenRequest OpenRequest::fromArguments(const QByteArrayList& arguments, const OpenRequest& startup) {
    OpenRequest request;
    request.startupId = startup.startupId;
    request.activationToken = startup.activationToken;
    for (const QByteArray& argument : arguments) {
        const LocalFileArgument file = localFileFromArgument(argument);
        if (file.ok()) {
            request.paths.push_back(file.path);
        } else {
            request.refused << file.error;
            request.unresolved << argument;
        }
    }
    return request;
}

OpenRequest OpenRequest::fromCall(const QStringList& uris, const QVariantMap& platformData) {
    OpenRequest request;
    request.startupId = startupIdIn(platformData, startupIdKey);
    request.activationToken = startupIdIn(platformData, activationTokenKey);
    for (const QString& uri : uris) {
        // An absolute name is converted to the file system's bytes; anything else stays text,
        // since a URI carries its bytes as percent-escapes.
        const QByteArray argument = uri.startsWith(u'/') ? QFile::encodeName(uri) : uri.toUtf8();
        // A relative name means nothing here: the caller's working folder is not ours.
        if (!argument.isEmpty() && !argument.startsWith('/') && !isUri(argument)) {
            request.refused << QObject::tr("“%1” is neither an absolute file name nor a file address")
                                   .arg(displayName(argument));
            continue;
        }
        // An empty string gets past the test above on purpose, so that it is refused here with its
        // own message.
        const LocalFileArgument file = localFileFromArgument(argument);
        if (file.ok()) {
            request.paths.push_back(file.path);
        } else {
            request.refused << file.error;
        }
    }
    return request;
}

QStringList OpenRequest::uris() const {
    QStringList list;
    for (const QByteArray& path : paths) list << QString::fromLatin1(fileUriFromLocalPath(path));
    // The receiver runs these through fromCall, which refuses them again and so produces the
    // message there.
    for (const QByteArray& argument : unresolved) list << QString::fromLocal8Bit(argument);
    return list;
}

QVariantMap OpenRequest::platformData() const {
    QVariantMap data;
    if (!startupId.isEmpty()) data.insert(startupIdKey, QString::fromLatin1(startupId));
    if (!activationToken.isEmpty()) data.insert(activationTokenKey, QString::fromLatin1(activationToken));
    return data;
}

// ---- The service -------------------------------------------------------------

ApplicationService::ApplicationService(QString applicationId, QDBusConnection bus)
    : applicationId_(std::move(applicationId)), bus_(std::move(bus)) {}

ApplicationService::~ApplicationService() {
    // The name goes before the object, the reverse of serve(), so the name is not left pointing at
    // a missing object.
    if (serving_) bus_.unregisterService(applicationId_);
    if (registered_) bus_.unregisterObject(objectPath(applicationId_));
}

QString ApplicationService::objectPath(const QString& applicationId) {
    return '/' + QString(applicationId).replace(u'.', u'/').replace(u'-', u'_');
}

// Can be called again after a failure: registered_ keeps the object from being registered twice,
// and only the name is tried anew. The object stays registered when the name is taken, until the
// destructor removes it.
bool ApplicationService::serve() {
    if (serving_) return true;
    if (!bus_.isConnected()) return false;
    // The object first: calls that started us wait for the name and must find it.
    if (!registered_) {
        registered_ =
            bus_.registerObject(objectPath(applicationId_), interfaceName, this, QDBusConnection::ExportScriptableSlots);
        if (!registered_) return false;
    }
    serving_ = bus_.registerService(applicationId_);
    return serving_;
}

bool ApplicationService::handOver(const OpenRequest& request, std::chrono::milliseconds timeout) {
    if (!bus_.isConnected()) return false;
    // A request with nothing but unresolved arguments still counts as Open, since Activate has no
    // parameter to carry them.
    const bool open = !request.paths.empty() || !request.unresolved.isEmpty();
    QDBusMessage call = QDBusMessage::createMethodCall(applicationId_, objectPath(applicationId_), interfaceName,
                                                       open ? "Open" : "Activate");
    // The order must match the slots' parameters: Open takes the list and then the map, Activate
    // the map alone.
    if (open) call << request.uris();
    call << request.platformData();
    // Blocks the calling thread until the reply or the timeout; an error reply and a timeout both
    // come back as something other than ReplyMessage.
    const QDBusMessage reply = bus_.call(call, QDBus::Block, static_cast<int>(timeout.count()));
    return reply.type() == QDBusMessage::ReplyMessage;
}

ApplicationService::Start ApplicationService::startOrHandOver(const OpenRequest& request,
                                                             std::chrono::milliseconds timeout) {
    if (!bus_.isConnected()) return Start::alone;
    // Claiming the name comes first because the bus grants it to one process only: of two
    // simultaneous starts, one gets it and the other goes on to hand over.
    if (serve()) return Start::primary;
    // Another process owns the name: it takes the request, or we run alone.
    return handOver(request, timeout) ? Start::handedOver : Start::alone;
}

void ApplicationService::Activate(const QVariantMap& platform_data) {
    emit requested(OpenRequest::fromCall({}, platform_data));
}

void ApplicationService::Open(const QStringList& uris, const QVariantMap& platform_data) {
    emit requested(OpenRequest::fromCall(uris, platform_data));
}

void ApplicationService::ActivateAction(const QString& action_name, const QVariantList& parameter,
                                        const QVariantMap& platform_data) {
    Q_UNUSED(parameter);
    Q_UNUSED(platform_data);
    // An error reply needs the message of a D-Bus call, which a direct C++ call of this slot does
    // not have.
    if (calledFromDBus()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("SVD Browser has no action “%1”").arg(action_name));
    }
}

}  // namespace desktop
