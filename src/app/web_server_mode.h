// web_server_mode.h - the built-in web-server mode: the page server opened
// on the addresses and port the settings name, and its two pages, the
// screen as a clickable picture and the screen as a JPEG.
#pragma once

#include <cstdint>

class CONFIG_FILE;

// Settings of the application settings file ("settings" in "$USERPREFS").
// The addresses: blanks or commas between dotted addresses or host names,
// "all" for every address of the machine; loopback is always served and,
// without the setting, is the only one.
constexpr const char *PAGE_SERVER_PORT_SETTING = "page_server_port";
constexpr const char *PAGE_SERVER_ADDRESSES_SETTING = "page_server_addresses";

// True when an argument holds "web_server_mode".
bool is_web_server_mode(int argument_count, char *const *arguments);

// Opens the page server by the settings (null: none, so port 8008 on
// loopback), registers "index.html" and "screen.jpg", sets page_server_on
// and the main loop's hook. False, with the server stopped, when no
// listener opened.
bool open_page_server(CONFIG_FILE *settings);

// The application entry's part: in web-server mode opens the server by the
// application settings; when no listener opens, platform error 0x51.
// Returns whether the mode is on.
bool start_web_server_mode(int argument_count, char *const *arguments);

// Page handlers. The index page takes a first argument "x,y" as a click on
// the screen picture: the mouse goes there and two application frames run,
// the left button pressed, then released.
bool index_page_handler(char **names, char **values, int16_t count, char *body_buffer,
                        int32_t *body_length);
bool screen_page_handler(char **names, char **values, int16_t count, char *body_buffer,
                         int32_t *body_length);
