// window_text.h - the window system's UTF-8 at the edge of the program's
// Windows-1252 text (title, clipboard, console, message boxes, typed text).
#pragma once

#include <string>
#include <string_view>

std::string utf8_from_window_text(std::string_view text_1252);
// Characters that Windows-1252 cannot hold become "?".
std::string window_text_from_utf8(std::string_view utf8);
