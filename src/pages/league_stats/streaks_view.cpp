// streaks_view.cpp - the streak leaders: eight boxes of the current season
// (running streaks marked) and four of all time (with the year each streak
// began), three rows of four, each box ranked by streak length.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_leader_lists.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/ratings/loaded_league.h"
#include "model/world/world.h"
#include "pages/league_stats/leaders_boxes.h"
#include "pages/league_stats/league_stats_views.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/ptr_array.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"

namespace {

// Twelve fixed boxes are filled in one pass, each from a leader list that the league builds for
// the box's kind of streak. For each box the view copies the streak lengths out of the players
// into rows, adds the mark, and gives the first player a two-line summary of his statistics. One
// list object is used again for every box, and the lengths and totals lie in the shared players,
// so each box is finished before the next list is built. streak_box_rect works out the places from
// the box's index alone.
struct STREAK_BOX {
    const char *title;
    // Serves both as the offset from the first list code and as the index into the units: kind 5
    // asks for list 805 and shows " Wins". It therefore has to stay within 0 to 7.
    uint8_t kind;
    bool all_time;
    // Picks the batting or the pitching totals for the leader's summary.
    bool batting;
};

// The index is the place on the page, read left to right and top to bottom: index 7, the saves of
// the season, ends the second row. The kinds do not follow this order.
const STREAK_BOX STREAK_BOXES[12] = {
    {"Hitting Streak", 0, false, true},
    {"Home Run Streak", 2, false, true},
    {"RBI Streak", 3, false, true},
    {"Scoring Streak", 1, false, true},
    {"Winning Streak", 5, false, false},
    {"Losing Streak", 6, false, false},
    {"Undefeated Streak", 7, false, false},
    {"Saves Streak", 4, false, false},
    {"All-Time Hitting Streak", 0, true, true},
    {"All-Time Home Run Streak", 2, true, true},
    {"All-Time Undefeated Streak", 7, true, false},
    {"All-Time Saves Streak", 4, true, false},
};

// By kind.
const char *const STREAK_UNITS[8] = {" Gms", " Gms", " Gms", " Gms", " Saves", " Wins", " Losses", " Starts"};

// The streak codes of the leader lists begin here (800 + kind).
constexpr int FIRST_STREAK_LIST_CODE = 800;
constexpr int STREAK_BOXES_PER_ROW = 4;
// Wider than the leaders boards' column, for the marks.
constexpr int STREAK_VALUE_WIDTH = 66;

// " *" for a running streak of a season box; " (year)" of the streak's
// start on an all-time box.
std::string streak_mark(PLAYER &player, const LEAGUE &league, const STREAK_BOX &box)
{
    // A season box needs no lookup, as the player carries the flag. An all-time box searches his
    // streaks of this kind in the league and shows no mark if there is none.
    if (!box.all_time)
        return player.longest_streak_running ? " *" : "";
    const PLAYER_STREAK *streak = player.get_longest_streak(league.league_id, box.kind, 0);
    if (!streak)
        return "";
    // The longest text is a space, two brackets and a short of up to six characters, ten with the
    // closing zero, so 24 is ample.
    char text[24];
    std::snprintf(text, sizeof text, " (%hd)", static_cast<short>(streak->started.year));
    return text;
}

void set_streak_summary(PLAYER &leader, const LEAGUE &league, const STREAK_BOX &box, LEADERS_BOX_LOOK *look)
{
    // The calc calls fill the totals inside the player, so each runs before its line is read.
    // All-time boxes take career figures and the others the season's. With 88 runs batted in and
    // 12 steals the second line reads "88 RBI - 12 SB".
    if (box.batting) {
        if (box.all_time)
            leader.calc_career_batting_stats(league.league_id, 1, 0, 0, 0);
        else
            leader.calc_season_batting_stats(league.league_id, 0, 0, 1, LEAGUE_LIST_ALL_SUB_LEAGUES);
        const BATTING_STATS &line = leader.batting_totals;
        look->summary[0] = leaders_value_text(LEADERS_FORMAT::DECIMALS_3, line.avg) + " AVG - "
                           + std::to_string(line.hr) + " HR";
        look->summary[1] = std::to_string(line.rbi) + " RBI - " + std::to_string(line.sb) + " SB";
        return;
    }
    if (box.all_time)
        leader.calc_career_pitching_stats(league.league_id, 1, 0, 0);
    else
        leader.calc_season_pitching_stats(league.league_id, 0, 0, 1, LEAGUE_LIST_ALL_SUB_LEAGUES);
    const PITCHING_STATS &line = leader.pitching_totals;
    look->summary[0] = std::to_string(line.w) + "-" + std::to_string(line.l) + ", "
                       + leaders_value_text(LEADERS_FORMAT::DECIMALS_2, line.era) + " - " + std::to_string(line.s)
                       + " SV";
    look->summary[1] = leaders_value_text(LEADERS_FORMAT::DECIMALS_2, line.whip) + " WHIP - "
                       + leaders_value_text(LEADERS_FORMAT::DECIMALS_2, line.k9) + " K/9";
}

}  // namespace

// Boxes lie 2 apart both ways. Content of 1008 by 604 gives boxes of 250 by 200; index 5 is column
// 1 of row 1, so its left is 252, top 202, right 502 and bottom 402.
LEADERS_RECT streak_box_rect(int content_width, int content_height, int box_index)
{
    const int box_width = static_cast<int>(std::lround((content_width - 8) * 0.25));
    const int box_height = (content_height - 4) / 3;
    LEADERS_RECT rect;
    rect.left = (box_index % STREAK_BOXES_PER_ROW) * (box_width + 2);
    rect.top = (box_index / STREAK_BOXES_PER_ROW) * (box_height + 2);
    rect.right = rect.left + box_width;
    rect.bottom = rect.top + box_height;
    return rect;
}

void LEAGUE_STATS_PAGE::create_streaks_view()
{
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STATS_PAGE::create_streaks_view - invalid league id");
    WM_SCREEN_OBJECT *content = panel_frame->content();
    // The same height as in streak_box_rect; the two must change together or the row count no
    // longer fits the box.
    const int box_height = (content->height - 4) / 3;
    // A box 200 high gives 110 / 11 + 1 = 11 rows. A very low one gives a negative number, 60 for
    // example -1, which is why the count is held at 0 or more below.
    const int rows = (box_height - 90) / 11 + 1;
    PTRARRAY list;
    for (int b = 0; b < 12; ++b) {
        const STREAK_BOX &box = STREAK_BOXES[b];
        const LEADERS_RECT rect = streak_box_rect(content->width, content->height, b);
        add_leaders_slot_frame(content, rect);
        // The year is what separates the two sorts of list: 0 for all time, else the league's
        // season.
        league->build_leader_list(&list, FIRST_STREAK_LIST_CODE + box.kind, LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 0,
                                  box.all_time ? 0 : league->season_year, false, 1);
        std::vector<LEADERS_ROW> shown_rows;
        const int shown = std::min(list.count(), std::max(rows, 0));
        for (int i = 0; i < shown; ++i) {
            PLAYER *player = list.get_as<PLAYER>(i);
            // The list leaves each streak's length in the player's sort_value. It is copied into
            // the row here, because building the next list may use the same player again.
            const int length = static_cast<int>(player->sort_value);
            shown_rows.push_back({player, static_cast<double>(length),
                                  std::to_string(length) + streak_mark(*player, *league, box)});
        }
        LEADERS_BOX_LOOK look;
        look.title = box.title;
        look.value_width = STREAK_VALUE_WIDTH;
        // A box without players keeps its title but gets no leader or summary and is not counted.
        // A running streak of 15 games reads "15 Gms *" for the leader and "15 *" in his row.
        if (!shown_rows.empty()) {
            PLAYER &leader = *shown_rows.front().player;
            const int length = static_cast<int>(shown_rows.front().value);
            look.leader_value = std::to_string(length) + STREAK_UNITS[box.kind] + streak_mark(leader, *league, box);
            set_streak_summary(leader, *league, box, &look);
            ++boxes_filled;
        }
        add_leaders_box(content, rect, rows, look, shown_rows);
        list.clear();
    }
}
