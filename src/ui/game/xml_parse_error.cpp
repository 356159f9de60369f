// xml_parse_error.cpp - the text and the box of an XML parse error.
#include "ui/game/xml_parse_error.h"

#include <cstdio>

#include "utilities/program_log.h"

namespace {

// Joins the reader's message and line with the optional context and shows the result in a message
// box; the stack buffer and the final cut share this limit.
constexpr size_t MOST_ERROR_TEXT = 1023;

}  // namespace

std::string format_xml_parse_error(const char *message, const char *context, int32_t line)
{
    char head[MOST_ERROR_TEXT + 1];
    // Null becomes empty text because %s needs a valid pointer; snprintf cuts an overlong message
    // and still terminates it.
    std::snprintf(head, sizeof head, "%s at line %ld \n\n", message ? message : "", static_cast<long>(line));
    std::string text = head;
    if (context)
        text += context;
    if (text.size() > MOST_ERROR_TEXT)
        text.resize(MOST_ERROR_TEXT);
    return text;
}

void show_xml_parse_error(const char *message, const char *context, int32_t line)
{
    msgbox("XML parsing error", format_xml_parse_error(message, context, line).c_str(), MSGBOX_OK);
}
