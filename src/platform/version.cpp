// version.cpp - the program's version, as the version options print it.
#include "platform/version.h"

const char *program_version_text()
{
    return KVRN_VERSION_TEXT;
}
