// help_opener.h - open_help_page's body: what F1, the help icons and the
// Help buttons open (the help dialog, or the page in the web browser), and
// the help system's members of the hook tables.
#pragma once

#include <cstdint>
#include <string>

class FOLDER;
class WM_SCREEN_OBJECT;
class BROWSER;
struct UI_GAME_HOOKS;

// Modes: 1 a dialog's help, 2 a page's (its id and tab), 3 the frame's
// global Help (the index), 5 the browser panel's F1. A page name names the
// page outright; external opens it in the web browser.
void show_help(WM_SCREEN_OBJECT *owner, int32_t mode, int32_t topic, int32_t sub_topic, int32_t number,
               const char *page_name, uint8_t external);

// The help name of a browser's page: "helpb_" + the address less its digits,
// doubled "_" and ".html"; the history folder's index is
// "helpb_history_index". "" for an empty address.
std::string browser_help_name(const BROWSER &browser);

// open_help_page's two short forms.
void open_help_topic_for_page(int32_t sub_topic, WM_SCREEN_OBJECT *owner, int32_t topic);
void open_help_page_by_name(const char *name, WM_SCREEN_OBJECT *owner);

// A message box's Help: the help page its name names, built and opened in
// the web browser. Nothing for a box without a name.
void show_message_box_help(const char *name);

// The seven help members of the game UI's hook table set to the ones below,
// and the message boxes' Help set to show_message_box_help.
void set_help_hooks(UI_GAME_HOOKS *hooks);

// UI_GAME_HOOKS members.
bool help_system_exists();
const FOLDER *help_pages_folder();
std::string make_help_index_page(int32_t first, int32_t second, const char *link);
std::string make_named_help_page(const char *link);
std::string make_named_extra_help_page(const char *link);
std::string make_named_manual_page(const char *link);

// APP_HOOKS members: the system built while the basic game data loads
// (folders, conversions, topic table, the start-up check) and freed at
// shutdown.
void start_help_system();
void stop_help_system();

// The global command of a topic text (-1026): that topic's help.
int open_help_topic_command(WM_SCREEN_OBJECT *source, intptr_t extra);
