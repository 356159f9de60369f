// help_box.cpp - the message box with a help topic.
#include "ui/game/help_box.h"

#include <string>

#include "utilities/program_log.h"

int show_help_box(int topic, int area, const char *title, const char *text)
{
    const std::string identifier =
        "help:" + std::to_string(help_box_topic(topic)) + ":" + std::to_string(area);
    return msgbox(title, text, MSGBOX_OK, nullptr, identifier.c_str());
}
