/*
 * Ends a launch by speaking the startup protocol directly over xcb. The id is quoted into a
 * "remove" message, the message is cut into 20-byte pieces, and each piece goes to the root window
 * as one client message. The pieces must go out in order, since the first one's type marks the
 * beginning.
 */
#include "app/StartupNotification.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace app {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The 0 asks the server to create the atom if it doesn't exist. The reply belongs to the
    // caller, and free() accepts the null of a failed request.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

}  // namespace

QByteArray startupRemoveMessage(const QByteArray& id) {
    QByteArray quoted;
    for (const char c : id) {
        // A quote or backslash in the id would end or alter the quoted value, so each gets a
        // backslash before it: a"b becomes a\"b.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    QByteArray message = "remove: ID=\"" + quoted + "\"";
    // Appended explicitly because size() doesn't count QByteArray's own terminator, and the pieces
    // are cut by size().
    message += '\0';
    return message;
}

std::vector<std::array<char, 20>> startupMessagePieces(const QByteArray& message) {
    std::vector<std::array<char, 20>> pieces;
    // A 10-character id with nothing to escape makes 24 bytes, NUL included: one piece of 20, then
    // one of 4 followed by 16 zeros.
    for (qsizetype at = 0; at < message.size(); at += 20) {
        std::array<char, 20> piece{};
        const qsizetype length = std::min<qsizetype>(20, message.size() - at);
        std::memcpy(piece.data(), message.constData() + at, static_cast<std::size_t>(length));
        pieces.push_back(piece);
    }
    return pieces;
}

void completeStartup(QWidget* window, const QByteArray& id) {
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || window == nullptr || id.isEmpty()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (connection == nullptr || screen == nullptr) return;
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    bool first = true;
    for (const std::array<char, 20>& piece : startupMessagePieces(startupRemoveMessage(id))) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        // The same window goes into every piece, which lets the receiver join them into one
        // message.
        event.window = static_cast<xcb_window_t>(window->winId());
        event.type = first ? begin : more;
        std::memcpy(event.data.data8, piece.data(), piece.size());
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
        first = false;
    }
    xcb_flush(connection);
}

}  // namespace app
