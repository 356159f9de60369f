// xml_parser.h - XML_PARSER, the base of every XML reader: expat underneath,
// the program's own text (Windows-1252 with runs) handed to the subclass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DATA_DEVICE;
class FOLDER;

// A subclass overrides the tag and text operations and calls one parse
// operation for one document. Element and attribute names arrive as expat
// gives them (UTF-8); attribute values and character data arrive converted.
// Character data may come in several pieces for one text node.
//
// The parse operations never tell expat that the input ended, so a document
// whose last end tags are missing parses without error; every error lies in
// the data handed over.
class XML_PARSER {
public:
    static constexpr int32_t CHUNK_SIZE = 32768;

    XML_PARSER();
    virtual ~XML_PARSER();
    XML_PARSER(const XML_PARSER &) = delete;
    XML_PARSER &operator=(const XML_PARSER &) = delete;

    // attributes: null-terminated list of alternating names and values.
    virtual void start_tag(const char *name, const char **attributes);
    virtual void end_tag(const char *name);
    virtual void character_data(const char *text, int32_t length);
    // By default shows the error in a box titled "XML parsing error" (and on
    // standard error); the program goes on. Readers override it to report
    // in their own words. Either way the parse operation returns false.
    virtual void parse_error(const char *message, const char *context, int32_t line);

    // False without an expat parser, when the file cannot be opened, or on a
    // parse error.
    bool parse_file(const FOLDER &folder, const char *name);
    // Reads the device in chunks of CHUNK_SIZE until it is exhausted.
    bool parse_device(DATA_DEVICE *device);
    // A length of 0 succeeds at once.
    bool parse_text(const char *text, int32_t length);
    // Tells expat the document ended, after the operations above: one that
    // stops inside an element (or holds no element) fails here.
    bool parse_end();

    bool has_parser() const { return parser != nullptr; }
    // Where the last parse error was found (1-based); 0 before any error.
    int32_t error_line() const { return last_error_line; }
    int32_t error_column() const { return last_error_column; }
    // The whole line of the data handed over last that holds the error, in
    // the program's text; empty when the error lies outside that data.
    const std::string &error_line_text() const { return last_error_line_text; }

protected:
    // For a reader without use for character data: none is converted or
    // handed over (a large document's blanks between its tags).
    void ignore_character_data();

private:
    static void expat_start(void *user, const char *name, const char **attributes);
    static void expat_end(void *user, const char *name);
    static void expat_text(void *user, const char *text, int length);
    bool feed(const char *bytes, int32_t length, bool is_final = false);

    void *parser = nullptr;   // XML_Parser, kept opaque so users need not see expat
    int64_t fed_before_chunk = 0;
    std::string converted;
    std::vector<std::string> attribute_values;
    std::vector<const char *> attribute_list;
    int32_t last_error_line = 0;
    int32_t last_error_column = 0;
    std::string last_error_line_text;
};

// Appends the program's text for UTF-8 bytes: characters Windows-1252 holds
// as one byte, others in runs (closed at the end), characters above U+FFFF
// as "?" (a run group holds four digits). Bytes that are not valid UTF-8
// stand for themselves.
void append_internal_from_xml(std::string &out, const char *bytes, size_t length);
