// walk_season_steps.h - the season's end as a fan plays it on screen: the
// saved league loaded, Auto-Play to the end of the regular season and on
// through the playoffs, the champion on the league's home page, and the
// league's website written by the report run of the League menu. Each step
// ends in its picture; any walk whose league is loaded can end with
// play_season_end.
#pragma once

#include <string>

class WALK_DRIVER;

// The start screen's Load Game, the league listed under that name, its
// manager's home page; the pictures' names start with prefix.
bool load_league_from_start_screen(WALK_DRIVER *walk, const std::string &league, const std::string &prefix = "");

namespace season_walk {
// An entry of one of the top bar's menus; a menu left open offers its
// entries at once. A try the caller may repeat (must false) fails quietly.
bool menu_command(WALK_DRIVER *walk, const std::string &menu, const std::string &entry, const std::string &step,
                  bool must = true);
}

// From any page of the loaded league, before its playoffs are over: the
// regular season played to its end, then the playoffs, the champion read on
// the league home page, and the website written; the site's folder is
// reported as "site PATH" (walk_report_value(part, "site")).
bool play_season_end(WALK_DRIVER *walk);

// Game > Quit, answered yes, until the program has ended its loop.
bool quit_from_game_menu(WALK_DRIVER *walk);
