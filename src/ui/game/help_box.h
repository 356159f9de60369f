// help_box.h - a message box that carries a help topic.
#pragma once

// An OK box with the title and text; its identifier names the help topic
// (a topic below 1 gives the general topic 20000004) and the area that
// asked for it. Returns the box's answer.
int show_help_box(int topic, int area, const char *title, const char *text);

// The topic the box of that request names.
constexpr int help_box_topic(int topic)
{
    return topic < 1 ? 20000004 : topic;
}
