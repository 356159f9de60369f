// xml_parser.cpp - XML_PARSER: expat's callbacks turned into the program's
// text, the parse operations and the default error report.
#include "platform/xml_parser.h"

#include <expat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/text_encoding.h"

namespace {

// Feeds XML to expat in pieces and passes what expat reports to the virtual tag and text
// operations. The constructor registers static callbacks with the object as user data, and the
// parse operations all end in feed, during which expat calls them. The callbacks convert values
// and text into buffers the object owns and reuses, so a reader must copy what it wants to keep.
// On an error, feed records line, column and line text before it calls parse_error, so an override
// can already query them.
XML_Parser expat(void *parser)
{
    return static_cast<XML_Parser>(parser);
}

// Expat's counts are unsigned and may be wider than 32 bits; a larger one stays at 2147483647
// instead of turning negative.
int32_t to_int32(XML_Size value)
{
    return value > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(value);
}

}  // namespace

// run_open tells whether out currently ends inside an unclosed run. Each branch that writes a
// plain byte closes the run first, or that byte would be taken for part of it: in "a", U+0416,
// "b", the run opened for the middle character is closed before "b" is copied.
void append_internal_from_xml(std::string &out, const char *bytes, size_t length)
{
    const std::string_view text(bytes, length);
    bool run_open = false;
    size_t position = 0;
    while (position < text.size()) {
        // Plain ASCII but the run mark is its own byte in the program's
        // text: a stretch of it is copied at once.
        size_t plain = position;
        while (plain < text.size() && static_cast<uint8_t>(text[plain]) < 0x80 && text[plain] != RUN_MARK)
            ++plain;
        if (plain > position) {
            close_internal_run(out, &run_open);
            out.append(text.data() + position, plain - position);
            position = plain;
            continue;
        }
        // decode_utf8 moves position, so the start is kept for copying the original byte when
        // decoding fails.
        const size_t start = position;
        const int32_t code_point = decode_utf8(text, &position);
        if (code_point < 0) {
            close_internal_run(out, &run_open);
            out += text[start];
        } else if (code_point > 0xFFFF) {
            close_internal_run(out, &run_open);
            out += '?';
        } else {
            append_internal_character(out, static_cast<uint32_t>(code_point), &run_open);
        }
    }
    // Closed so that pieces of one text node join into a valid text.
    close_internal_run(out, &run_open);
}

XML_PARSER::XML_PARSER()
{
    // A null encoding leaves the choice to the document itself. If creation fails, parser stays
    // null and the parse operations return false.
    XML_Parser created = XML_ParserCreate(nullptr);
    if (!created)
        return;
    parser = created;
    XML_SetUserData(created, this);
    XML_SetElementHandler(created, &XML_PARSER::expat_start, &XML_PARSER::expat_end);
    XML_SetCharacterDataHandler(created, &XML_PARSER::expat_text);
}

XML_PARSER::~XML_PARSER()
{
    if (parser)
        XML_ParserFree(expat(parser));
}

void XML_PARSER::ignore_character_data()
{
    // Without a handler expat no longer calls expat_text, so the conversion is saved too, not just
    // the call to character_data.
    if (parser)
        XML_SetCharacterDataHandler(expat(parser), nullptr);
}

// The defaults do nothing, so a reader overrides only the operations it needs.
void XML_PARSER::start_tag(const char *, const char **) {}
void XML_PARSER::end_tag(const char *) {}
void XML_PARSER::character_data(const char *, int32_t) {}

void XML_PARSER::parse_error(const char *message, const char *context, int32_t line)
{
    char text[1024];
    const int written = std::snprintf(text, sizeof text, "%s at line %d \n\n", message, static_cast<int>(line));
    // The context is added only if there is room for at least one character besides the
    // terminator. It may run to the end of a whole chunk, and snprintf cuts it to what fits.
    if (written >= 0 && written < static_cast<int>(sizeof text) - 1)
        std::snprintf(text + written, sizeof text - static_cast<size_t>(written), "%s", context);
    // Also on standard error, so a run without a window shows what failed.
    // A damaged document is outside data: the parse fails and the caller
    // decides, instead of the whole program ending here.
    std::fprintf(stderr, "XML parsing error: %s\n", text);
    show_message_box("XML parsing error", text, nullptr, 0, MESSAGE_ICON::WARNING);
}

void XML_PARSER::expat_start(void *user, const char *name, const char **attributes)
{
    XML_PARSER *self = static_cast<XML_PARSER *>(user);
    size_t count = 0;
    while (attributes[count])
        ++count;
    // Every value is converted whole, however many and however long: a cut
    // or unconverted value would reach the reader as different text.
    if (self->attribute_values.size() < count / 2)
        self->attribute_values.resize(count / 2);
    // The extra slot stays null and ends the list: two attributes give a count of 4, filling slots
    // 0 to 3 of 5. The value strings were resized before this point because growing them inside
    // the loop could invalidate the c_str pointers already stored.
    self->attribute_list.assign(count + 1, nullptr);
    for (size_t i = 0; i + 1 < count; i += 2) {
        std::string &value = self->attribute_values[i / 2];
        value.clear();
        append_internal_from_xml(value, attributes[i + 1], std::char_traits<char>::length(attributes[i + 1]));
        self->attribute_list[i] = attributes[i];
        self->attribute_list[i + 1] = value.c_str();
    }
    self->start_tag(name, self->attribute_list.data());
}

void XML_PARSER::expat_end(void *user, const char *name)
{
    static_cast<XML_PARSER *>(user)->end_tag(name);
}

void XML_PARSER::expat_text(void *user, const char *text, int length)
{
    XML_PARSER *self = static_cast<XML_PARSER *>(user);
    self->converted.clear();
    append_internal_from_xml(self->converted, text, length > 0 ? static_cast<size_t>(length) : 0);
    self->character_data(self->converted.c_str(), static_cast<int32_t>(self->converted.size()));
}

bool XML_PARSER::feed(const char *bytes, int32_t length, bool is_final)
{
    XML_Parser handle = expat(parser);
    if (XML_Parse(handle, bytes, length, is_final ? XML_TRUE : XML_FALSE) != XML_STATUS_ERROR) {
        // Counted only after the parse, so that during an error fed_before_chunk is still the
        // document offset of this chunk's first byte.
        fed_before_chunk += length;
        return true;
    }
    const XML_Error code = XML_GetErrorCode(handle);
    const XML_LChar *message = XML_ErrorString(code);
    last_error_line = to_int32(XML_GetCurrentLineNumber(handle));
    // Expat counts columns from 0 and lines from 1, so only the column is raised.
    last_error_column = to_int32(XML_GetCurrentColumnNumber(handle)) + 1;
    last_error_line_text.clear();
    std::string context;
    // Turns expat's offset in the document into one in this chunk: with 32768 bytes fed before,
    // index 32800 is byte 32 here. A token begun in an earlier chunk gives a negative offset, and
    // context and line text stay empty.
    const int64_t offset = static_cast<int64_t>(XML_GetCurrentByteIndex(handle)) - fed_before_chunk;
    if (offset >= 0 && offset <= length) {
        const size_t at = static_cast<size_t>(offset);
        append_internal_from_xml(context, bytes + at, static_cast<size_t>(length) - at);
        size_t line_start = at;
        // The search stops at the chunk's edges, so a line that spans two chunks is given only as
        // far as this one holds it.
        while (line_start > 0 && bytes[line_start - 1] != '\n' && bytes[line_start - 1] != '\r')
            --line_start;
        size_t line_end = at;
        while (line_end < static_cast<size_t>(length) && bytes[line_end] != '\n' && bytes[line_end] != '\r')
            ++line_end;
        append_internal_from_xml(last_error_line_text, bytes + line_start, line_end - line_start);
    }
    fed_before_chunk += length;
    parse_error(message ? message : "", context.c_str(), last_error_line);
    return false;
}

bool XML_PARSER::parse_device(DATA_DEVICE *device)
{
    if (!parser || !device)
        return false;
    std::vector<char> chunk(CHUNK_SIZE);
    for (;;) {
        const int32_t got = device->read(chunk.data(), CHUNK_SIZE);
        if (got <= 0)
            return true;
        // Expat keeps its state between calls, so a tag or a multi-byte character may be split
        // across two chunks.
        if (!feed(chunk.data(), got))
            return false;
    }
}

bool XML_PARSER::parse_text(const char *text, int32_t length)
{
    if (!parser || length < 0 || (length > 0 && !text))
        return false;
    // Expat is not called for an empty text, so a null pointer is accepted with length 0.
    if (length == 0)
        return true;
    return feed(text, length);
}

bool XML_PARSER::parse_end()
{
    if (!parser)
        return false;
    // An empty final piece adds no data but makes expat check that the document is complete; an
    // error takes the same path through parse_error.
    return feed("", 0, true);
}

bool XML_PARSER::parse_file(const FOLDER &folder, const char *name)
{
    if (!parser)
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    // The result is held so that the file is closed after a failed parse as well.
    const bool parsed = parse_device(file.get());
    close_data_file(file);
    return parsed;
}
