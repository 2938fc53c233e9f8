// The one JSON writer of every JSON output (dump, list, diff, library list
// and the window's export), streaming: each member or element on its own
// line indented by two spaces, "key": value, empty containers as {} and [],
// strings escaped by appendJsonString. The text goes out through a small
// buffer as it is produced, so a long list or a large file never sits in
// memory as a document. Callers write an object's members in sorted key
// order, the order every output has kept. (Library search prints one compact
// result per line with appendJsonString alone.)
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

// `text` as a JSON string, quotes included, appended to `buffer`: control
// characters, quotes and backslashes escaped (\b \t \n \f \r where JSON has
// them, else \u00xx in lower case), other bytes copied, except that each
// invalid UTF-8 sequence becomes U+FFFD: the lead byte with the continuation
// bytes that fit it, or a stray byte alone, so any bytes give valid UTF-8.
void appendJsonString(std::string& buffer, std::string_view text);

}  // namespace lists
