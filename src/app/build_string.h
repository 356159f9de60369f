// build_string.h - the program's version text with its build number, as
// the report pages and the about box show it.
#pragma once

#include <cstdint>

// Raised with every build handed out, so a page tells which one wrote it.
constexpr int32_t PROGRAM_BUILD_NUMBER = 1;

// The version, " Build " and the build number ("0.1.0 Build 1"), in a
// buffer that lives as long as the program.
const char *get_build_string();
