// http_request.cpp - the request parser: cut first, decode each part after.
#include "platform/http_request.h"

#include <cstring>
#include <string_view>


namespace {

// Turns the raw bytes of a request into zero-terminated fields and an argument list.
// parse_http_request finds the blank line, cuts the head into string views that still point into
// the request, and copies each view through a FIELD_WRITER into the caller's buffer. Percent
// decoding happens only during that copy, so an encoded separator cannot shift a cut.
// split_arguments runs last and fills the same buffer, so the returned pointers live as long as
// that buffer and not the request.
int hex_value(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

// Copies parts of the request into the field buffer, each with its zero.
class FIELD_WRITER {
public:
    // The buffer stays the caller's; the writer only tracks how much of it is used.
    FIELD_WRITER(char *buffer, int64_t size) : buffer(buffer), size(size) {}

    // Text that does not fit, or a null buffer, gives null and sets a flag that stays set, so a
    // caller may put many fields and ask full() once at the end.
    char *put(std::string_view text, bool decode)
    {
        // The extra 1 is the closing zero, so even an empty text takes one byte. Decoding never
        // lengthens a text, so the undecoded size is enough room for both branches.
        if (!buffer || int64_t(text.size()) + 1 > size - used) {
            is_full = true;
            return nullptr;
        }
        char *start = buffer + used;
        int32_t written = int32_t(text.size());
        if (decode) {
            written = percent_decode(text.data(), int32_t(text.size()), start);
        } else {
            std::memcpy(start, text.data(), text.size());
            start[text.size()] = '\0';
        }
        // Moves on by the decoded length: "a%20b" has 5 characters, is written as 3, and uses 4
        // bytes with its zero.
        used += written + 1;
        return start;
    }

    bool full() const { return is_full; }

private:
    char *buffer;
    int64_t size;
    int64_t used = 0;
    bool is_full = false;
};

// The text up to the first of the stop characters (or all of it).
std::string_view until_any(std::string_view text, const char *stops)
{
    const size_t end = text.find_first_of(stops);
    return end == std::string_view::npos ? text : text.substr(0, end);
}

// The value of the header line beginning with name (which holds its ":"),
// blanks after the name skipped; false when no line begins so.
bool header_value(std::string_view headers, std::string_view name, std::string_view *value)
{
    size_t line_start = 0;
    while (line_start < headers.size()) {
        size_t line_end = headers.find_first_of("\r\n", line_start);
        if (line_end == std::string_view::npos)
            line_end = headers.size();
        std::string_view line = headers.substr(line_start, line_end - line_start);
        if (line.substr(0, name.size()) == name) {
            line.remove_prefix(name.size());
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            *value = line;
            return true;
        }
        // Steps over one character, so "\r\n" yields an empty line between its two characters,
        // which matches no name.
        line_start = line_end + 1;
    }
    return false;
}

bool equals_ignore_case(std::string_view text, const char *word)
{
    const size_t length = std::strlen(word);
    if (text.size() != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        char a = text[i];
        char b = word[i];
        if (a >= 'a' && a <= 'z')
            a = char(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z')
            b = char(b - 'a' + 'A');
        if (a != b)
            return false;
    }
    return true;
}

// Cuts at "&" and at the first "=" of each entry before decoding: "a=1&b" gives a with "1" and b
// with a null value. Entries past HTTP_MAX_ARGUMENTS are ignored.
void split_arguments(std::string_view text, FIELD_WRITER *writer, HTTP_REQUEST *out)
{
    text = until_any(text, "\r\n ");
    int16_t count = 0;
    size_t position = 0;
    bool last_has_name = false;
    while (count < HTTP_MAX_ARGUMENTS) {
        size_t end = text.find('&', position);
        const bool is_last = end == std::string_view::npos;
        if (is_last)
            end = text.size();
        const std::string_view entry = text.substr(position, end - position);
        const size_t equals = entry.find('=');
        // Without an "=", equals is npos and the whole entry becomes the name.
        const std::string_view name = entry.substr(0, equals);
        out->names[count] = writer->put(name, true);
        out->values[count] =
            equals == std::string_view::npos ? nullptr : writer->put(entry.substr(equals + 1), true);
        last_has_name = !name.empty();
        ++count;
        if (is_last)
            break;
        // After a final "&" this equals text.size(), which substr accepts; the next round then
        // reads one empty entry and ends.
        position = end + 1;
    }
    // An empty last entry ("a=1&", or no query at all) is no argument.
    out->argument_count = last_has_name ? count : int16_t(count - 1);
    if (out->argument_count < 0)
        out->argument_count = 0;
}

} // namespace

int32_t percent_decode(const char *source, int32_t length, char *target)
{
    int32_t written = 0;
    for (int32_t i = 0; i < length; ++i) {
        // Both digits must lie inside length, so "%4" at the end stays as it is. "%41" becomes 4 *
        // 16 + 1 = 65, the letter A. The result is not scanned again: "%2541" becomes "%41".
        if (source[i] == '%' && i + 2 < length && hex_value(source[i + 1]) >= 0 && hex_value(source[i + 2]) >= 0) {
            target[written++] = char(hex_value(source[i + 1]) * 16 + hex_value(source[i + 2]));
            i += 2;
        } else {
            target[written++] = source[i];
        }
    }
    target[written] = '\0';
    return written;
}

// Fields of out are set only once the head has passed its checks; after an earlier return they
// keep their defaults. After a DROP for lack of room some may be set and others null.
HTTP_PARSE_RESULT parse_http_request(const char *request, int32_t length, char *field_buffer,
                                     int64_t field_buffer_size, HTTP_REQUEST *out)
{
    *out = HTTP_REQUEST();
    if (!request || length <= 0)
        return HTTP_PARSE_RESULT::INCOMPLETE;
    const std::string_view text(request, size_t(length));
    size_t head_length = text.find("\r\n\r\n");
    size_t body_start = head_length + 4;
    const size_t bare_end = text.find("\n\n");
    // Bare line feeds may end the head too, and the earlier blank line wins, so a "\n\n" inside
    // the body of a "\r\n" request does not move the cut.
    if (bare_end != std::string_view::npos && (head_length == std::string_view::npos
                                                || bare_end < head_length)) {
        head_length = bare_end;
        body_start = bare_end + 2;
    }
    // With no blank line at all, body_start has wrapped around and must not be used; this return
    // comes before its only use.
    if (head_length == std::string_view::npos)
        return HTTP_PARSE_RESULT::INCOMPLETE;
    const std::string_view head = text.substr(0, head_length);

    const std::string_view request_line = until_any(head, "\r\n");
    if (request_line.find("HTTP/") == std::string_view::npos)
        return HTTP_PARSE_RESULT::DROP;
    const size_t blank = request_line.find(' ');
    if (blank == std::string_view::npos || blank == 0)
        return HTTP_PARSE_RESULT::DROP;
    const std::string_view method = request_line.substr(0, blank);
    std::string_view target = request_line.substr(blank + 1);
    if (!target.empty() && target.front() == '/')
        target.remove_prefix(1);
    const std::string_view path = until_any(target, " ?");
    std::string_view query;
    bool has_query = false;
    // For "/a/b?x=1 HTTP/1.1" the path is "a/b" and the query "x=1". A "?" with nothing after it
    // gives an empty query, not a null one.
    if (path.size() < target.size() && target[path.size()] == '?') {
        query = until_any(target.substr(path.size() + 1), " ");
        has_query = true;
    }

    const std::string_view headers = head.substr(request_line.size());
    std::string_view accept, user_agent, host;
    if (!header_value(headers, "Accept:", &accept) || !header_value(headers, "User-Agent:", &user_agent)
        || !header_value(headers, "Host:", &host))
        return HTTP_PARSE_RESULT::DROP;
    // "localhost:8080" becomes "localhost".
    host = until_any(host, ":");

    FIELD_WRITER writer(field_buffer, field_buffer_size);
    out->method = writer.put(method, false);
    out->path = writer.put(path, true);
    // The cast is allowed because the text lies in the writable field buffer. The slash goes after
    // decoding, so a final "%2F" is removed like a plain one; a path of only "/" is empty by now.
    if (char *decoded = const_cast<char *>(out->path)) {
        const size_t decoded_length = std::strlen(decoded);
        if (decoded_length > 0 && decoded[decoded_length - 1] == '/')
            decoded[decoded_length - 1] = '\0';
    }
    out->query = has_query ? writer.put(query, false) : nullptr;
    out->accept = writer.put(accept, false);
    out->user_agent = writer.put(user_agent, false);
    out->host = writer.put(host, false);
    const std::string_view body = body_start <= text.size() ? text.substr(body_start) : std::string_view();
    out->body = writer.put(body, false);
    out->is_wml_client = accept.find("text/vnd.wap.wml") != std::string_view::npos;
    out->is_post = equals_ignore_case(method, "post");
    // A POST takes its arguments from the body alone; its query is kept only as text in
    // out->query.
    split_arguments(out->is_post ? body : query, &writer, out);
    if (writer.full())
        return HTTP_PARSE_RESULT::DROP;
    return HTTP_PARSE_RESULT::COMPLETE;
}
