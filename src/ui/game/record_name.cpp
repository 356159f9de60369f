// record_name.cpp - setting a record's name.
#include "ui/game/record_name.h"

#include <cstring>

// Cuts text to fit the field and terminates it; memmove lets text overlap name.
void set_record_name(char *name, const char *text)
{
    if (!text)
        text = "";
    const size_t length = strnlen(text, RECORD_NAME_SIZE - 1);
    std::memmove(name, text, length);
    name[length] = '\0';
}
