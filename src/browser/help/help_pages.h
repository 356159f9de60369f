// help_pages.h - the help system's HTML pages, written into its help folder
// from the help templates wrapped in the report template "manual_page.tpl".
// Each builder returns the page's file name in the help folder; a name a
// link asked for that is no plain file name writes nothing and gives "".
#pragma once

#include <cstdint>
#include <string>

struct HELP_SYSTEM;

// The help of a topic and sub-topic: "help_team_page.roster.html"; topic 0
// is the index with the table of contents of that sub-topic ("toc.tpl" for
// 0, "toc_00012.tpl" for 12, none below 0). A negative topic takes the topic
// from the page text, a link as "go('help_team_page.roster.html')".
std::string make_help_topic_page(HELP_SYSTEM &help, int32_t topic, int32_t sub_topic, const char *page_text);
// A browser page's help ("helpb_player_") or another named help page.
std::string make_help_page(HELP_SYSTEM &help, const char *name);
// A page of the manual; an empty name writes nothing.
std::string make_manual_page(HELP_SYSTEM &help, const char *name);
// An extra help page: "helpx_" + name.
std::string make_extra_help_page(HELP_SYSTEM &help, const char *name);

// At start-up, with downloads off: when the help folder holds no page, the
// index, every topic's page and one manual page per help template.
void check_help_files(HELP_SYSTEM &help);

// The online manual's side: brings the template up to date when a manual
// server is set and the mode asks for it, and says where the page comes
// from. The name may come back converted.
std::string refresh_help_template(HELP_SYSTEM &help, std::string *template_name);

// Scoped: the online manual mode while the start-up check runs.
int32_t help_online_mode();
void set_help_online_mode_override(int32_t mode);   // -1: app.cfg's again
