// web_server_mode.cpp - opening the page server in web-server mode and the
// index and screen pages it serves.
#include "app/web_server_mode.h"

#include <cstdio>
#include <cstring>

#include "platform/app_hooks.h"
#include "platform/config_file.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/page_server.h"
#include "platform/platform_error.h"
#include "platform/platform_info.h"

namespace {

constexpr int PLATFORM_ERROR_OPEN_SOCKETS = 0x51;

const char INDEX_PAGE[] =
    "<html>\n<head>\n<title>%s</title>\n</head>\n"
    "<body bgcolor=\"#000000\" text=\"#FF0000\" link=\"#FF0000\" vlink=\"#FF0000\" "
    "alink=\"#FF0000\">\n"
    "<center>\n<a href=\"/index.html\"><img src=\"/screen.jpg\" border=\"0\" ismap></a>\n"
    "<table width=\"800\">\n<tr><td align=\"center\">Platform layer by KVRN Dozeraduzodo</td></tr>\n"
    "</table>\n</center>\n</body>\n</html>\n";

void run_application_frame()
{
    if (frame_idle_hook && !frame_idle_hook())
        platform_quit = true;
}

} // namespace

bool is_web_server_mode(int argument_count, char *const *arguments)
{
    for (int i = 0; i < argument_count; ++i)
        if (arguments[i] && std::strstr(arguments[i], "web_server_mode"))
            return true;
    return false;
}

bool open_page_server(CONFIG_FILE *settings)
{
    if (!page_server())
        init_page_server();
    PAGE_SERVER *server = page_server();
    int32_t port = PAGE_SERVER_DEFAULT_PORT;
    char addresses[CONFIG_VALUE_SIZE] = "";
    if (settings) {
        int32_t configured = 0;
        if (settings->read_int(PAGE_SERVER_PORT_SETTING, &configured) && configured > 0
            && configured <= 65535)
            port = configured;
        if (!settings->read(PAGE_SERVER_ADDRESSES_SETTING, addresses))
            addresses[0] = '\0';
    }
    server->port = port;
    if (!open_local_listeners(server->connections.get(), port, addresses)) {
        stop_page_server();
        return false;
    }
    add_server_page("text/html", "index.html", index_page_handler);
    add_server_page("image/jpg", "screen.jpg", screen_page_handler);
    serve_page_requests_hook = serve_page_requests;
    page_server_on = true;
    return true;
}

bool start_web_server_mode(int argument_count, char *const *arguments)
{
    if (!is_web_server_mode(argument_count, arguments))
        return false;
    CONFIG_FILE settings(FOLDER("$USERPREFS", true), "settings", true);
    if (!open_page_server(&settings))
        report_platform_error(PLATFORM_ERROR_OPEN_SOCKETS);
    return true;
}

bool index_page_handler(char **names, char **, int16_t count, char *body_buffer,
                        int32_t *body_length)
{
    int16_t x = 0;
    int16_t y = 0;
    if (count != 0 && names[0] && std::sscanf(names[0], "%hd,%hd", &x, &y) == 2) {
        record_mouse_move(x, y);
        set_mouse_button_state(true, 1);
        run_application_frame();
        set_mouse_button_state(false, 1);
        run_application_frame();
    }
    const int written = std::snprintf(body_buffer, PAGE_BODY_BUFFER_SIZE, INDEX_PAGE,
                                      app_description.application_name);
    *body_length = written > 0 ? written : 0;
    return *body_length > 0;
}

bool screen_page_handler(char **, char **, int16_t, char *body_buffer, int32_t *body_length)
{
    *body_length = save_screen_snapshot(body_buffer);
    return *body_length != 0;
}
