// load_template_dialog.h - LOAD_TEMPLATE_DIALOG ("Load a World Template"):
// the ".wtp" files of "$MYCUSTDATA/world_templates"; the chosen one is
// merged into the loaded league or into the new game being built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class DATABASE;
class WM_GRID;

constexpr int32_t LOAD_TEMPLATE_DIALOG_ID = 1018;
constexpr intptr_t LOAD_TEMPLATE_LOAD = -1, LOAD_TEMPLATE_CANCEL = -2, LOAD_TEMPLATE_CLOSE_BOX = -5;
constexpr const char *WORLD_TEMPLATES_FOLDER_NAME = "world_templates";

// Raised when a template was loaded; the league creation wizard reads and
// clears it.
extern bool world_template_loaded;

class LOAD_TEMPLATE_DIALOG : public DIALOG_BASE {
public:
    // into_loaded_league: the program's league; else the new game's database.
    explicit LOAD_TEMPLATE_DIALOG(bool into_loaded_league);
    ~LOAD_TEMPLATE_DIALOG() override;

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    const std::vector<std::string> &templates() const { return names; }
    int32_t selection() const { return selected; }
    WM_GRID *template_grid() const { return grid; }

private:
    void read_templates();
    bool setup();
    int load_selected();
    DATABASE *target_database() const;

    FOLDER template_folder;
    std::vector<std::string> names;   // file names with their ending
    int32_t selected = -1;
    bool into_loaded = true;
    WM_GRID *grid = nullptr;   // a child of the content area
    bool rebuild_requested = false;
};
