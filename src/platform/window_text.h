// window_text.h - the window system's UTF-8 at the edge of the program's
// internal text (title, clipboard, console, message boxes, typed text).
#pragma once

#include <string>
#include <string_view>

// Internal text (Windows-1252 with runs) to UTF-8.
std::string utf8_from_window_text(std::string_view text);
// UTF-8 to internal text; characters above Windows-1252 become runs.
std::string window_text_from_utf8(std::string_view utf8);
// UTF-8 to plain Windows-1252 bytes for typing: a character without a byte
// becomes "?", as the typed-character buffer takes nothing wider.
std::string typed_text_from_utf8(std::string_view utf8);
