// A JSON writer that streams: the text nlohmann-json's dump(2) would give for
// the same document (each member or element on its own line, "key": value,
// empty containers as {} and [], strings escaped as the library escapes them,
// invalid UTF-8 replaced), written as it is produced through a small buffer,
// so a long list or a large file never sits in memory as a document. The
// caller writes an object's members in sorted key order, as the library does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lists {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    ~JsonWriter();

    // Whether the stream has failed; writing on is then wasted.
    bool failed() const { return out_.fail(); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    void key(std::string_view name);
    void value(std::string_view text);
    void value(std::int64_t number);
    void boolean(bool flag);
    void null();

    // Ends the document with a new line and hands everything to the stream.
    void newline();

    // Hands the buffer to the stream once it is full; call between records.
    void flushIfFull();

private:
    void flush();
    void open(char bracket);
    void close(char bracket);
    void separate();
    void indent();

    std::ostream& out_;
    std::string buffer_;
    // Members or elements written so far, per open container.
    std::vector<std::size_t> counts_;
    bool afterKey_ = false;
};

// `text` as a JSON string, quotes included, appended to `buffer`.
void appendJsonString(std::string& buffer, std::string_view text);

}  // namespace lists
