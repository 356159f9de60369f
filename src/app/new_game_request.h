// new_game_request.h - what a new game is made of when it is created
// without the new-game page: the program's own runs and their tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The standard setup: the Major American League group.
constexpr int32_t NEW_GAME_STANDARD_SETUP = 6020;
// A fictional league of the request's shape.
constexpr int32_t NEW_GAME_FICTIONAL_SETUP = 0;

// One option control of the new-game page as the request sets it: its
// callback id and the widget's value (menu item, check box, edit text).
struct NEW_GAME_OPTION_SETTING {
    int32_t id = 0;
    int32_t item = 0;
    bool checked = false;
    std::string text;
};

struct NEW_GAME_REQUEST {
    std::string game_name;   // empty: the first free "New Game n"
    int32_t start_year = 2012;
    int32_t setup_id = NEW_GAME_STANDARD_SETUP;
    // The fictional league's shape: sub-leagues, divisions in each, teams
    // in each division.
    int32_t sub_leagues = 1;
    int32_t divisions = 1;
    int32_t teams_per_division = 4;
    bool random_nicknames = false;
    // The setup's leagues below its top leagues are taken out again.
    bool without_minor_leagues = false;
    bool inaugural_draft = false;
    // Set in order on every top league (and the world, for its options).
    std::vector<NEW_GAME_OPTION_SETTING> options;
    std::string manager_first_name = "Human";
    std::string manager_last_name = "Manager";
    std::string team_abbr;   // empty: the manager takes no team
};

struct NEW_GAME_RESULT {
    bool created = false;
    std::string error;   // the failing check's text
    std::string folder_name;
};
