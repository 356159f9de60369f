// help_box.h - a message box that carries a help topic.
#pragma once

// A help box (show_help_ok_box) with the title and text over the area's
// page: "Help" names the topic (a topic below 1 gives the general topic
// 20000004), "OK" closes it. Where no game dialog can show (headless, batch,
// server) it is the logged OK box whose identifier names the topic and the
// area, answered at once. Returns that answer, or OK for a box left open.
// (page_message_boxes.cpp)
int show_help_box(int topic, int area, const char *title, const char *text);

// The topic the box of that request names.
constexpr int help_box_topic(int topic)
{
    return topic < 1 ? 20000004 : topic;
}
