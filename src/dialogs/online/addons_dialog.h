// addons_dialog.h - ADDONS_DIALOG ("Add-Ons Central"): the catalogue of
// add-ons the known servers publish, their details, the list of servers,
// and the download and install of an add-on. The servers' lists are
// fetched on the dialog's first frame, once it is on screen.
#pragma once

#include <cstdint>
#include <memory>

#include "online/addons/addon_catalogue.h"
#include "ui/game/dialog_base.h"

class DATABASE;
class HYPER_TEXT;
class WM_GRID;

constexpr int32_t ADDONS_DIALOG_ID = 1029;
constexpr const char *ADDONS_HELP_PAGE = "add-ons";
constexpr intptr_t ADDONS_ADD_SERVER = 1, ADDONS_RELOAD = 2, ADDONS_SAVE_SERVER = 3, ADDONS_CANCEL_SERVER = 4,
                   ADDONS_CLOSE = 5, ADDONS_OPEN_DOWNLOADS = 6, ADDONS_OPEN_TARGET = 7, ADDONS_HELP = 99;
constexpr intptr_t ADDONS_DOWNLOAD_BASE = 5000, ADDONS_INSTALL_BASE = 10000, ADDONS_SELECT_BASE = 15000,
                   ADDONS_FORUM_BASE = 20000, ADDONS_BROWSER_BASE = 25000, ADDONS_REMOVE_SERVER_BASE = 30000;

class ADDONS_DIALOG : public DIALOG_BASE {
public:
    // league: the loaded league, or null on the start page.
    explicit ADDONS_DIALOG(DATABASE *league);
    ~ADDONS_DIALOG() override;

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);
    bool setup();

    ADDON_CATALOGUE &addon_catalogue() { return *catalogue; }
    int32_t selected() const { return selected_index; }
    WM_GRID *addon_grid() const { return addons_grid; }
    WM_GRID *detail_grid() const { return details_grid; }
    WM_GRID *server_grid() const { return servers_grid; }

private:
    int act(intptr_t value);
    void build_addon_list(int left, int top, int width, int height);
    void build_details(int left, int top, int width, int height);
    void build_servers(int left, int top, int width, int height);
    int install_selected(int32_t index);
    void open_server_prompt();

    std::unique_ptr<ADDON_CATALOGUE> catalogue;
    bool rebuild = false;
    bool load_on_first_frame = true;
    int32_t selected_index = -1;
    WM_GRID *addons_grid = nullptr;   // children of the content
    WM_GRID *details_grid = nullptr;
    WM_GRID *servers_grid = nullptr;
    HYPER_TEXT *disclaimer = nullptr;
    HYPER_TEXT *description = nullptr;
    DIALOG_BASE *server_prompt = nullptr;
};
