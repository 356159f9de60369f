// xml_parse_error.h - the box the game's XML readers show when a document
// is not well-formed; the reader goes on with what it had read.
#pragma once

#include <cstdint>
#include <string>

// The reader's message and line ("%s at line %ld \n\n"), then the input
// near the error, cut to 1023 characters in all.
std::string format_xml_parse_error(const char *message, const char *context, int32_t line);
// The box "XML parsing error" with that text; returns once it is answered
// (headless: logged and answered at once).
void show_xml_parse_error(const char *message, const char *context, int32_t line);
