// import_historical_dialog.h - IMPORT_HISTORICAL_DIALOG: the options of an
// import from the historical database (a league, players or a team),
// written into the database's import settings as they are chosen. Its two
// buttons are the opener's: the opener's callback runs the import with
// these settings and closes the dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class DATABASE;

constexpr int32_t IMPORT_HISTORICAL_DIALOG_ID = 1013;
constexpr int32_t IMPORT_KIND_LEAGUE = 0, IMPORT_KIND_PLAYERS = 1, IMPORT_KIND_TEAM = 2;
constexpr intptr_t IMPORT_SEASON = 1, IMPORT_POTENTIAL_BASIS = 2, IMPORT_ADJUST_HITTERS = 3,
                   IMPORT_WEAKEN_HITTERS = 4, IMPORT_ADJUST_PITCHERS = 5, IMPORT_WEAKEN_PITCHERS = 6,
                   IMPORT_RANDOM_SPLITS = 7, IMPORT_KEEP_SEASON_STATS = 8, IMPORT_PLAYER_ID = 9,
                   IMPORT_COMPLETE_HISTORY = 11, IMPORT_REFRESH_TEAMS = 12, IMPORT_TEAM_LIST = 13,
                   IMPORT_CURRENT_BASIS = 14, IMPORT_FIELDING_BASIS = 15, IMPORT_STAMINA_BASIS = 16,
                   IMPORT_INTO_DRAFT_POOL = 17, IMPORT_ERA_OPTION = 18, IMPORT_SELECT_FILE = 19,
                   IMPORT_FILE_CHOSEN = 20, IMPORT_FILE_CANCELLED = 21;
constexpr int32_t IMPORT_FIRST_SEASON = 1871;

// One team of the chosen season in "Teams.csv".
struct HISTORICAL_TEAM_ENTRY {
    std::string caption;   // the season, a blank and the name
    std::string key;       // its team id
};

class IMPORT_HISTORICAL_DIALOG : public DIALOG_BASE {
public:
    // The opener's buttons: its import button (positive) and "Cancel"
    // (negative), both calling its callback with its user data.
    IMPORT_HISTORICAL_DIALOG(DATABASE *database, int32_t kind, const char *title, const char *import_caption,
                             intptr_t import_id, const char *cancel_caption, intptr_t cancel_id,
                             intptr_t opener, WM_CALLBACK opener_callback);
    ~IMPORT_HISTORICAL_DIALOG() override;

    bool setup();
    // The NL and AL teams of the chosen season from the database folder's
    // "Teams.csv"; none when it cannot be read.
    void refresh_team_list();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    // What the opener reads: the chosen team's key (empty: none) and the
    // chosen text file (empty name: none).
    std::string chosen_team_key() const;
    const FOLDER &text_file_folder() const { return file_folder; }
    const std::string &text_file_name() const { return file_name; }

    DATABASE *database;
    int32_t kind;
    std::vector<HISTORICAL_TEAM_ENTRY> teams;
    int32_t chosen_team = -1;
    bool refresh = false;

    // The control that calls with this id; null when none.
    WM_SCREEN_OBJECT *find_control(intptr_t id) const;
    DIALOG_BASE *open_chooser() const { return chooser; }

private:
    void type_season(WM_SCREEN_OBJECT *source);
    void open_file_chooser();

    FOLDER file_folder;
    std::string file_name;
    std::vector<WM_SCREEN_OBJECT *> rows;   // the options' controls, children of the content area
    DIALOG_BASE *chooser = nullptr;   // the open text-file chooser
};
