// build_string.cpp - the program's version text with its build number.
#include "app/build_string.h"

#include <string>

#include "platform/version.h"

const char *get_build_string()
{
    static const std::string text =
        std::string(program_version_text()) + " Build " + std::to_string(PROGRAM_BUILD_NUMBER);
    return text.c_str();
}
