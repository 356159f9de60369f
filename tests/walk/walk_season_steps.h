// walk_season_steps.h - the season's end as a fan plays it on screen: the
// saved league loaded, Auto-Play to the end of the regular season and on
// through the playoffs, the champion on the league's home page, and the
// league's website written by the report run of the League menu. Each step
// ends in its picture; any walk whose league is loaded can end with
// play_season_end.
#pragma once

#include <functional>
#include <string>

class WALK_DRIVER;

// The start screen's Load Game, the league listed under that name, its
// manager's home page; the pictures' names start with prefix.
bool load_league_from_start_screen(WALK_DRIVER *walk, const std::string &league, const std::string &prefix = "");

class LEAGUE;

namespace season_walk {
// An entry of one of the top bar's menus; a menu left open offers its
// entries at once. A try the caller may repeat (must false) fails quietly.
bool menu_command(WALK_DRIVER *walk, const std::string &menu, const std::string &entry, const std::string &step,
                  bool must = true);
LEAGUE *walked_league();
// The top bar's date, as a person reads the day.
std::string bar_date(WALK_DRIVER *walk);
// Each box left standing pictured ("<prefix>_box_<n>") and its positive
// button pressed, until none is left; false for a box without a way out.
bool answer_boxes(WALK_DRIVER *walk, const std::string &prefix);
// When set, a box that stops the auto-play is answered by it (false ends
// the walk) in place of its first button: step names the auto-play's step.
extern std::function<bool(WALK_DRIVER *, const std::string &step)> auto_play_box_handler;
// The regular season auto-played to its end (done at once once it is).
bool regular_season(WALK_DRIVER *walk);
}

// From any page of the loaded league, before its playoffs are over: the
// regular season played to its end, then the playoffs, the champion read on
// the league home page, and the website written; the site's folder is
// reported as "site PATH" (walk_report_value(part, "site")).
bool play_season_end(WALK_DRIVER *walk);

// Game > Quit, answered yes, until the program has ended its loop.
bool quit_from_game_menu(WALK_DRIVER *walk);
