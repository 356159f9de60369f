// game_frame.h - the frame every page of a game stands in: the top and
// bottom bars around the content area, the top bar's command table with
// the entries of the menus "Game" and "League", and the ways into the frame
// and back to the start screen.
#pragma once

#include <cstdint>

class PAGE_MANAGER;

// The top bar's own command numbers; numbered functions keep theirs
// (bookmarks 78, online league settings 37, league associations 145).
enum FRAME_COMMAND : int32_t {
    FC_NEW_GAME = 2001,
    FC_LOAD_GAME = 2002,
    FC_SAVE_QUICKSTART = 2003,
    FC_BACKUP = 2004,
    FC_RESTORE = 2005,
    FC_BOOKMARKS = 78,
    FC_PREFERENCES = 2006,
    FC_START_SCREEN = 2007,
    FC_QUIT = 2008,
    FC_GAME_SETUP = 2010,
    FC_GLOBAL_SETUP = 2011,
    FC_ALMANAC = 2012,
    FC_ONLINE_OPTIONS = 2013,
    FC_LEAGUE_ASSOCIATIONS = 145,
    FC_HUMAN_MANAGERS = 2014,
    FC_EDIT_HUMAN_MANAGERS = 2015,
    FC_SELECT_MANAGER = 2016,
    FC_SIMULATION_MODULE = 2017,
    FC_ONLINE_LEAGUE_SETTINGS = 37,
    FC_DATABASE_INFO = 2018,
    FC_CREDITS = 2019,
    FC_SAVE_GAME = 2020,
    FC_SCHEDULE = 2021,
    FC_LEAGUE_HOME = 2030,
    // The manager's searches and his owner's confidence.
    FC_PLAYER_SEARCH = 2040,
    FC_PLAYER_SHORTLIST = 2041,
    FC_PLAYER_COMPARISON = 2042,
    FC_STAFF_SEARCH = 2043,
    FC_STAFF_SHORTLIST = 2044,
    FC_OWNER_CONFIDENCE = 2045,
};

// Fills the command table and the top bar's link (install_all_links).
void install_frame_commands();
// The top and bottom bars made afresh over a loaded game, the content area
// between them (entering a game does this).
void install_game_bars(PAGE_MANAGER *manager);
// Enters the loaded game (enter_game); the page manager code.
int enter_game_frame(PAGE_MANAGER *manager);
// The manager home page, or the database page for a game without a
// manager to play.
int open_starting_page();
// Hides the frame's areas and makes a new start screen.
int return_to_start_screen(PAGE_MANAGER *manager);
