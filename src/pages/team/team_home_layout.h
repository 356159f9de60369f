// team_home_layout.h - where the boxes of the team's home tab stand, and
// the texts its boxes compute.
#pragma once

#include <string>

class PLAYER;

// Columns 0 to 3, and 4 in the wide layout, each from left to right; the
// upper boxes end at upper_bottom, the lower ones start at lower_top.
struct TEAM_HOME_LAYOUT {
    bool wide = false;
    int column_width = 0;
    int left[5] = {};
    int right[5] = {};
    int upper_bottom = 0;
    int lower_top = 0;
    int bottom = 0;
};

// The layout of a content area of that size; column_width is three
// twelfths of the main area. Wide past 1200 pixels for a team with an
// affiliate: five columns of width / 5 - 2.
TEAM_HOME_LAYOUT team_home_layout(int width, int height, int column_width, bool with_affiliates);
// Leader categories a box of that height holds, at least 3.
int team_home_leader_categories(int box_height);
// "Win 5-3" or "Loss 3-5", the team's score first; a tie is the home
// team's loss.
std::string team_home_result_text(bool at_home, int home_runs, int away_runs);
// "3rd", "t-3rd".
std::string team_home_rank_text(int rank, bool tied);

// The staff column: the rotation box's bottom, the bullpen's, and whether
// a form box fits below it (then from form_top to the bottom).
struct TEAM_STAFF_LAYOUT {
    int rotation_top = 210;
    int rotation_bottom = 0;
    int bullpen_top = 0;
    int bullpen_bottom = 0;
    bool with_form = false;
    int form_top = 0;
};
TEAM_STAFF_LAYOUT team_staff_layout(int rotation_size, int height);
// One injured or disabled player's text: "Out, 2-3 Weeks; 60-Day DL, 40
// Days left.", "Diagnosis pending", "Career Over!".
std::string team_home_injury_text(const PLAYER &player);

// The farm overview's left column: three twelfths and 40 pixels, or the
// wide home layout's column.
int minor_league_overview_column(int width, int column_width, bool with_affiliates);
