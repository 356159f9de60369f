// preview_panels.cpp - the preview right of the game options panel: the
// two clubs' lineups and starting pitchers (the "Options" view) or their
// records, splits and statistical rankings ("Team Stats"). A figure that
// favours its club or player over the other is drawn bold, so the preview
// reads as a scouting sheet for the game.
#include <cmath>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/views/options_view.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/star_panel.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

// Fills the area right of the options panel with two boxes, one for each club. build_game_preview
// checks the game and both clubs, then builds either two statistics boxes side by side or two
// lineup boxes one above the other. Each box starts with make_box, adds a grid and writes it row
// by row, comparing its club or players with the opponent or the league average to choose bold
// text. Several figures pass through shared fields on teams and players (pos, sort_value,
// batting_totals, pitching_totals) that the next calculation overwrites, so they are copied out
// before anything else is computed.
constexpr int TITLE_BOTTOM = 28, LOGO = 27;
// These kinds go to the players' get_batting_stats_by_type and get_pitching_stats_by_type. They
// are numbered apart from the kinds in SPLIT_ROWS, where home is 1 and road is 2.
constexpr int PREVIEW_SPLIT_HOME = 25, PREVIEW_SPLIT_AWAY = 26;

std::string decimals(double value, int precision)
{
    return double_to_string(value, precision).c_str();
}

// The cast drops any fraction instead of rounding, which suits counts held in a double.
std::string whole(double value)
{
    return std::to_string(static_cast<int64_t>(value));
}

std::string preview_games_behind_text(double behind)
{
    if (behind == 0)
        return "-";
    if (behind == std::floor(behind))
        return whole(behind);
    return decimals(behind, 1);
}

// Returns null when there is no database or world, so callers test the result before using it.
LEAGUE *league_of(const TEAM &team)
{
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    return world ? world->get_league(team.league_id) : nullptr;
}

// A box of the preview: a blank script with the club's logo in its top
// right corner and its title; the grid below it is the caller's.
WM_SCREEN_OBJECT *make_box(WM_SCREEN_OBJECT *content, TEAM &team, int left, int top, int right,
                           int bottom, const std::string &title)
{
    auto *box = new WM_SCRIPT(skin_style_set("BLANK"), left, top, right, bottom, "");
    content->add_child(box, true);
    // The logo is requested at 150 x 150 and drawn at 27 x 27, starting 29 from the right edge,
    // which leaves a margin of 2. A club without a usable logo gets the title alone.
    if (IMAGE *logo = team.get_logo_image(150, 150); logo && logo->has_pixels())
        box->add_child(new WM_IMAGE(0, nullptr, box->width - 29, 0, logo, LOGO, LOGO), true);
    auto *label = new WM_SCRIPT(skin_style_set(SETUP_TITLE_STYLE), 4, 1, box->width - 1, TITLE_BOTTOM,
                                title.c_str());
    label->label_flags = (label->label_flags & ~LABEL_RIGHT) | LABEL_LEFT;
    box->add_child(label, true);
    return box;
}

void put_text(WM_GRID *grid, int column, int row, const std::string &text, const char *style_name,
              bool right = false)
{
    // Both alignment bits are cleared before one is set, so a cell never carries left and right
    // together. Alignment is skipped if the grid returns no cell.
    if (WM_SCRIPT *cell = grid->set_cell_text(column, row, text.c_str(), skin_style_set(style_name))) {
        cell->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
        cell->label_flags |= right ? LABEL_RIGHT : LABEL_LEFT;
    }
}

// ---- "Team Stats": records, splits and ranks of both clubs

struct STAT_RANK {
    double value = 0;
    // Stays 0 when the club's league cannot be found; no ranking was done in that case.
    int rank = 0;
    bool tied = false;
};

// Each club is ranked within its own sub-league, so opponents from different sub-leagues are
// compared by their places in two separate lists.
STAT_RANK rank_in_sub_league(const TEAM &team, int code)
{
    STAT_RANK result;
    const LEAGUE *league = league_of(team);
    if (!league)
        return result;
    PTRARRAY list;
    league->build_team_list(&list, code, team.sub_league_id);
    result.rank = get_team_stat_rank(list, team.team_id, code, &result.tied);
    // sort_value is a single field serving every code. It is read after the list was built and
    // ranked for this code, and copied here before the next statistic replaces it.
    result.value = team.sort_value;
    return result;
}

struct RANKED_STAT {
    const char *label;
    int code, precision;   // precision 0: a count
};

// The tables fix the order of the rows. The code selects the figure in rank_in_sub_league and the
// precision goes to rank_text; a new entry needs no other change, since the count is taken from
// the array.
constexpr RANKED_STAT BATTING_RANKS[] = {
    {"Batting Average", 526, 3},     {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
    {"On-Base + Slugging", 533, 3},  {"Runs Scored", 515, 0},        {"Hits", 505, 0},
    {"Extra-Base Hits", 524, 0},     {"Home Runs", 511, 0},          {"Bases-On-Balls", 516, 0},
    {"Strikeouts", 506, 0},          {"Stolen Bases", 512, 0},
};
constexpr RANKED_STAT PITCHING_RANKS[] = {
    {"Earned Run Average ", 634, 2}, {"Starters' ERA", 636, 2},   {"Bullpen ERA", 635, 2},
    {"Runs Allowed", 622, 0},        {"Hits Allowed", 615, 0},    {"Opponents AVG", 637, 3},
    {"BABIP", 641, 3},               {"Home Runs Allowed", 619, 0}, {"Bases-On-Balls", 624, 0},
    {"Strikeouts", 625, 0},          {"Defensive Efficiency", 718, 3},
};

struct SPLIT_ROW {
    const char *label;
    int kind;
};
// Kinds 5 to 16 are absent here because build_statistics_box produces them itself, one for each
// month.
constexpr SPLIT_ROW SPLIT_ROWS[] = {
    {"At home", 1},          {"On the road", 2},           {"Extra-inning games", 3},
    {"One-run games", 4},    {"Versus left-handed SP", 19}, {"Versus right-handed SP", 20},
    {"Last 10 games", 21},
};

// One club's standing figures, read before the other box is built so that
// both boxes compare the same moment.
struct CLUB_STANDING {
    int16_t division_position = 0;
    int16_t wild_card_position = 0;
    // Tells a league without wild cards apart from a wild card position of 0, which is shown as
    // leading the division.
    bool has_wild_cards = false;
};

// team.pos holds the division place or the wild card place, depending on which standings were
// computed last. The division place is therefore saved first, and the wild card place is read
// between the two computations.
CLUB_STANDING read_standing(TEAM &team)
{
    CLUB_STANDING standing;
    standing.division_position = team.pos;
    LEAGUE *league = league_of(team);
    if (league && league->num_wild_cards != 0) {
        standing.has_wild_cards = true;
        league->compute_playoff_standings();
        standing.wild_card_position = team.pos;
        // Back to the division places other readers expect.
        league->compute_standings();
    }
    return standing;
}

// A count of 120 tied at rank 3 gives the number, a dash, the word tied and the ordinal of 3,
// followed by the sub-league's abbreviation. That last part is left off when the league,
// sub-league or abbreviation is missing.
std::string rank_text(const TEAM &team, const STAT_RANK &rank, int precision)
{
    std::string text = precision > 0 ? decimals(rank.value, precision) : whole(rank.value);
    text += " - ";
    if (rank.tied)
        text += " tied ";
    text += long_to_ordinal_text(rank.rank);
    text += " ";
    const LEAGUE *league = league_of(team);
    const SUB_LEAGUE *sub_league = league ? league->get_sub_league(team.sub_league_id) : nullptr;
    if (sub_league && sub_league->abbr.c_str()[0])
        text += std::string(" in ") + sub_league->abbr.c_str();
    return text;
}

// Expects side to be 0 or 1 and both clubs to be present, which build_game_preview has checked.
// The opponent is the club at 1 - side.
void build_statistics_box(WM_SCREEN_OBJECT *content, const GAME &game, int side, int left,
                          int right, int height, const CLUB_STANDING (&standings)[2])
{
    TEAM &team = *game.teams[side];
    const TEAM &other = *game.teams[1 - side];
    WM_SCREEN_OBJECT *box = make_box(content, team, left, 0, right, height - 1,
                                     upper_cased_latin1(std::string(team.get_name(true).c_str()) + " Statistics"));
    const int16_t columns[3] = {8, 8, -8};
    WM_GRID *grid = create_grid_with_beige_background(box, 2, TITLE_BOTTOM, box->width - 1,
                                                      box->height - 1, 16, 3, columns,
                                                      skin_style_set("GRID_BEIGE_ROW_HIGHLIGHT"),
                                                      skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    box->add_child(grid, true);
    int row = 0;
    // A heading leaves the grid in a one-column layout, so every value row sets its three widths
    // again before writing. Both helpers advance the shared row counter, which keeps headings and
    // values in sequence.
    auto value_row = [&](const std::string &label, const char *label_style, const std::string &value,
                         bool bold) {
        const int16_t three[3] = {8, 8, -8};
        grid->set_column_widths(3, three);
        put_text(grid, 0, row, label, label_style);
        put_text(grid, 1, row, value, bold ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK", true);
        ++row;
    };
    auto heading = [&](const char *text) {
        const int16_t one[1] = {1};
        grid->set_column_widths(1, one);
        put_text(grid, 0, row++, text, "VERDANA_BLACK_BOLD");
    };

    // The comparison is strict, so two clubs with equal percentages are both drawn plain. The same
    // holds for the rows below.
    value_row("Overall record", "VERDANA_BLACK_BOLD",
              std::to_string(team.w) + "-" + std::to_string(team.l) + ", " + decimals(team.pct, 3)
                  + " PCT, " + preview_games_behind_text(team.gb) + " GB",
              team.pct > other.pct);
    const CLUB_STANDING &own = standings[side], &theirs = standings[1 - side];
    // A lower place is better, so the test runs the other way from the winning percentage: first
    // place is bold against second.
    value_row("Position in Division", "VERDANA_BLACK_BOLD",
              std::string(long_to_ordinal_text(own.division_position)) + " place",
              own.division_position < theirs.division_position);
    // A division leader has wild card position 0, which counts as ahead of any wild card place: 0
    // against 1 makes the leader bold.
    if (own.has_wild_cards)
        value_row("Position in Wildcard", "VERDANA_BLACK_BOLD",
                  own.wild_card_position == 0
                      ? std::string("None, leads Division")
                      : std::string(long_to_ordinal_text(own.wild_card_position)) + " place",
                  own.wild_card_position < theirs.wild_card_position);

    // Splits count games of this game's own type; without a schedule entry the regular season is
    // assumed.
    const int16_t game_type = game.scheduled_game ? game.scheduled_game->game_type : int16_t{GT_REGULAR};
    // The opponent's record for the same split is computed just to decide on bold. With
    // only_with_games set, a split in which this club has no wins or losses returns before
    // value_row, so it leaves no gap in the grid.
    auto split_row = [&](const std::string &label, int kind, bool only_with_games) {
        TEAM_SEASON_RECORD mine, theirs_record;
        team.compute_split_record(&mine, game_type, kind, 0, nullptr);
        other.compute_split_record(&theirs_record, game_type, kind, 0, nullptr);
        if (only_with_games && mine.w + mine.l == 0)
            return;
        value_row(label, "VERDANA_BLACK",
                  std::to_string(mine.w) + "-" + std::to_string(mine.l) + ", "
                      + decimals(mine.pct, 3) + " PCT",
                  mine.pct > theirs_record.pct);
    };
    for (const SPLIT_ROW &split : SPLIT_ROWS)
        split_row(split.label, split.kind, false);
    // Month m is split kind 4 + m, so April is 8 and December 16. Months without games are
    // skipped, and the two boxes can therefore differ in length.
    for (int month = 1; month <= 12; ++month)
        split_row(std::string("In ") + get_month_name(month, true).c_str(), 4 + month, true);

    // Bold follows the rank, not the value, so one test serves figures where high is good and
    // figures where low is good. Equal ranks leave both clubs plain.
    auto ranked = [&](const char *title, const RANKED_STAT *stats, size_t count) {
        heading(title);
        for (size_t i = 0; i < count; ++i) {
            const STAT_RANK mine = rank_in_sub_league(team, stats[i].code);
            const STAT_RANK opponents = rank_in_sub_league(other, stats[i].code);
            value_row(stats[i].label, "VERDANA_BLACK", rank_text(team, mine, stats[i].precision),
                      mine.rank < opponents.rank);
        }
    };
    ranked("Team Batting Stats & Rankings", BATTING_RANKS, std::size(BATTING_RANKS));
    ranked("Team Pitching Stats & Rankings", PITCHING_RANKS, std::size(PITCHING_RANKS));
}

// ---- "Options": the lineups and starting pitchers

// The league's batting and pitching averages from its clubs' season totals.
struct LEAGUE_AVERAGES {
    double ops = 0;
    double era = 0;
};

LEAGUE_AVERAGES league_averages(const LEAGUE *league)
{
    LEAGUE_AVERAGES averages;
    // The zeros matter to the lineup box: its ERA test needs a figure more than 1.00 below the
    // average, which no ERA of zero or more can meet when the average is 0.
    if (!league)
        return averages;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    // The clubs' totals are added up before the averages are taken, so a club with more plate
    // appearances or innings weighs more than it would in a mean of club averages.
    BATTING_STATS batting;
    double earned = 0, outs = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        batting.add_stats(team->season_stats.batting);
        earned += team->season_stats.pitching.er;
        // Innings are turned into outs so that partial innings add up correctly: 100 innings and 2
        // outs make 302.
        outs += team->season_stats.pitching.ip * 3.0 + team->season_stats.pitching.ipf;
    }
    batting.calc_averages();
    averages.ops = batting.ops;
    // Nine innings are 27 outs, so 40 earned runs in 270 outs give 40 * 27 / 270 = 4.00. A league
    // that has recorded no outs gets 0 instead of a division by zero.
    averages.era = outs > 0 ? earned * 27.0 / outs : 0;
    return averages;
}

// The result is a new widget the caller must place in the grid or delete, and it can be null. A
// dash replaces the rating when scouting is in use and the user's scout setting is -1.
WM_SCREEN_OBJECT *overall_cell(PLAYER &player, bool pitcher_row)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (app_state.local_user.ratings_scout == -1 && world && world->use_scouts) {
        auto *dash = new WM_SCRIPT(skin_style_set("GRID_ENTRY"), 0, 0, 0, 0, "-");
        return dash;
    }
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    const TEAM *managed = manager ? database->get_team(manager->team_id) : nullptr;
    // The rating is taken relative to the league of the club the user manages, so both lineups are
    // judged on one scale. Without such a club, each player's own league is used.
    const int32_t league_id = managed ? managed->league_id : player.league_id;
    const int rating = player.get_current_ability_rating(league_id);
    // 1 shows the number and 0 shows stars; a missing world counts as 0. With other settings the
    // pitcher gets a blank cell and a batter gets null, leaving his cell unset.
    const int display = world ? world->overall_rating_display : 0;
    if (display == 1)
        return new WM_SCRIPT(get_rating_grid_entry_style(static_cast<int16_t>(rating)), 0, 0, 0, 0,
                             std::to_string(rating).c_str());
    if (display == 0)
        return new STAR_PANEL(true, skin_style_set("GRID_ENTRY"), false, rating_to_stars(rating));
    return pitcher_row ? new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, 0, 0, "") : nullptr;
}

WM_BUTTON *name_button(PLAYER &player, const char *style_name)
{
    auto *button = new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, 0, 0, 0, 0,
                                 skin_style_set(style_name), player.get_full_name().c_str(), nullptr,
                                 player.player_id);
    // The caption flag is added to the button's existing flags, because set_draw_flags is given
    // the whole set.
    button->set_draw_flags(button->button_flags | BUTTON_CAPTION_LEFT);
    return button;
}

struct SPLIT_CHOICE {
    int kind;
    const char *heading;
};

// Playoff and spring games use their own split whichever side the club is on. In other games side
// 1 is the home club and side 0 the visitor. The kind selects the figures and the heading names
// their column, so the two must stay paired.
SPLIT_CHOICE split_of_game(const GAME &game, int side)
{
    const int16_t type = game.scheduled_game ? game.scheduled_game->game_type : int16_t{GT_REGULAR};
    if (type == GT_PLAYOFF)
        return {SPLIT_PLAYOFFS, "Playoffs"};
    if (type == GT_SPRING)
        return {SPLIT_SPRING_TRAINING, "Spring"};
    return side == 1 ? SPLIT_CHOICE{PREVIEW_SPLIT_HOME, "Home"} : SPLIT_CHOICE{PREVIEW_SPLIT_AWAY, "Away"};
}

std::string pitching_record(const PITCHING_STATS &totals)
{
    return std::to_string(totals.w) + "-" + std::to_string(totals.l) + ", " + decimals(totals.era, 2);
}

// An id of 0 means there is no opposing starter; the loop is then not entered and the result is
// null. A line that is found still belongs to the batter, so the caller must not delete it.
const INDIVIDUAL_BATTING_STATS *line_against(const PLAYER &batter, int32_t pitcher_id)
{
    for (int32_t i = 0; pitcher_id != 0 && i < batter.batter_vs_pitcher_lines.count(); ++i) {
        const INDIVIDUAL_BATTING_STATS *line = batter.batter_vs_pitcher_lines.get(i);
        if (line->opponent_id == pitcher_id)
            return line;
    }
    return nullptr;
}

void build_lineup_box(WM_SCREEN_OBJECT *content, GAME &game, int side, int left, int top, int right,
                      int bottom)
{
    TEAM &team = *game.teams[side];
    const TEAM &other = *game.teams[1 - side];
    std::string title = upper_cased_latin1(std::string(team.get_name(true).c_str()) + " Lineup & Starting Pitcher");
    if (game.historical_lineup)
        title += " (Historical lineup / SP assigned successfully)";
    WM_SCREEN_OBJECT *box = make_box(content, team, left, top, right, bottom, title);
    // The grid has twelve rows: headings in row 0, batters in 1 to 9, a second set of headings in
    // 10 and the starter in 11. A box 272 high gives rows of (272 - 32) / 12 = 20.
    const int row_height = (box->height - 32) / 12;
    // Half steps: the player's column holds a long name in bold; the short
    // figures beside it (HR, RBI, Age, Pos) give up the room they leave.
    const int16_t columns[13] = {2, 14, 3, 2, 4, 4, 3, 4, 3, 6, 8, 11, -8};
    WM_GRID *grid = create_grid_with_beige_background(box, 2, TITLE_BOTTOM, box->width - 1,
                                                      box->height - 1, row_height, 13, columns,
                                                      skin_style_set("GRID_BEIGE_ROW_HIGHLIGHT"),
                                                      skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    box->add_child(grid, true);
    const int32_t league_id = game.league ? game.league->league_id : team.league_id;
    const SPLIT_CHOICE split = split_of_game(game, side);
    const LEAGUE_AVERAGES averages = league_averages(game.league);
    // Either starter can be null, so each use of him below is guarded.
    PLAYER *starter = team.position_player[1];
    PLAYER *opposing_starter = other.position_player[1];

    // The first four columns hold text and are aligned left, the rest are figures aligned right.
    // The cells written below follow the same division.
    auto headings = [&](int row, const std::vector<std::string> &texts) {
        for (size_t column = 0; column < texts.size(); ++column)
            put_text(grid, static_cast<int>(column), row, texts[column],
                     column < 4 ? "GRID_TITLE_BEIGE" : "GRID_TITLE_BEIGE_RIGHT", column >= 4);
    };
    headings(0, {"#", "Player", "Pos", "B", "AVG", "HR", "RBI", "OPS", "Age", "Overall",
                 split.heading,
                 opposing_starter ? std::string("Vs. ") + opposing_starter->get_last_name() : "",
                 ""});

    DATABASE *database = app_state.database;
    // Without a database the batters are left out, but the pitcher's rows are still written.
    for (int slot = 0; slot < 9 && database; ++slot) {
        const LINEUP_SPOT &spot = team.batting_order[slot];
        PLAYER *player = database->get_player(spot.player_id);
        // An order spot that yields no player is filled by the starter if it is the pitcher's
        // batting slot. Any other such spot stays blank, and the batters after it keep their rows
        // because the row comes from the slot.
        if (!player && slot == game.pitcher_batting_slot[side])
            player = starter;
        if (!player)
            continue;
        const int row = slot + 1;
        put_text(grid, 0, row, std::to_string(row), "VERDANA_BLACK");
        // The bold name marks the slot held in the game's batting_order_pos for this side.
        grid->set_cell(1, row, name_button(*player, slot == game.batting_order_pos[side]
                                                        ? "VERDANA_BLUE_BOLD"
                                                        : "VERDANA_BLUE"));
        // An empty spot taken by the starter has no position of its own to show, so he is given 1.
        // A starter listed in the order under his own id keeps the position stored there.
        const int position = player == starter && spot.player_id == 0 ? 1 : spot.position;
        put_text(grid, 2, row, get_position_abbreviation(position).c_str(), "VERDANA_BLACK");
        put_text(grid, 3, row, get_bats_text(player->bats, false).c_str(), "VERDANA_BLACK");
        player->calc_season_batting_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
        // Copied by value, because the split calculation further down writes its result into the
        // same batting_totals.
        const BATTING_STATS season = player->batting_totals;
        put_text(grid, 4, row, decimals(season.avg, 3), "VERDANA_BLACK", true);
        put_text(grid, 5, row, std::to_string(season.hr), "VERDANA_BLACK", true);
        put_text(grid, 6, row, std::to_string(season.rbi), "VERDANA_BLACK", true);
        put_text(grid, 7, row, decimals(season.ops, 3), "VERDANA_BLACK", true);
        put_text(grid, 8, row, std::to_string(player->age), "VERDANA_BLACK", true);
        // If the grid refuses the widget it has no owner, so it is deleted here. A null result
        // leaves the cell as it is.
        if (WM_SCREEN_OBJECT *overall = overall_cell(*player, false); overall && !grid->set_cell(9, row, overall))
            delete overall;
        player->get_batting_stats_by_type(split.kind, league_id, 0, 0, 0);
        const BATTING_STATS split_totals = player->batting_totals;
        // Bold needs an OPS more than 0.100 above the league's: with a league figure of 0.720 the
        // batter must exceed 0.820.
        const bool split_bold = split_totals.ops > averages.ops + 0.100;
        put_text(grid, 10, row,
                 decimals(split_totals.avg, 3) + "/" + decimals(split_totals.obp, 3) + "/"
                     + decimals(split_totals.slg, 3),
                 split_bold ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL", true);
        // A batter who never faced him reads zeros.
        player->batting_totals = BATTING_STATS();
        const INDIVIDUAL_BATTING_STATS *met =
            line_against(*player, opposing_starter ? opposing_starter->player_id : 0);
        const int hits = met ? met->h : 0, at_bats = met ? met->ab : 0, homers = met ? met->hr : 0;
        const double average = at_bats > 0 ? static_cast<double>(hits) / at_bats : 0.0;
        put_text(grid, 11, row,
                 std::to_string(hits) + " for " + std::to_string(at_bats) + ", "
                     + decimals(average, 3) + ", " + std::to_string(homers) + " HR",
                 average >= 0.400 || split_bold ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL",
                 true);
    }

    headings(10, {"", "Pitcher", "Pos", "T", "ERA", "WHIP", "K9", "BB9", "Age", "Overall",
                  split.heading, std::string("Vs. ") + other.abbr.c_str(), ""});
    // The headings are already in place, so a club without a starter shows them above an empty
    // row.
    if (!starter)
        return;
    put_text(grid, 0, 11, " ", "VERDANA_BLACK");
    grid->set_cell(1, 11, name_button(*starter, "VERDANA_BLUE"));
    put_text(grid, 2, 11, "P", "VERDANA_BLACK");
    put_text(grid, 3, 11, get_throws_text(starter->throws, false).c_str(), "VERDANA_BLACK");
    starter->calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
    const PITCHING_STATS season = starter->pitching_totals;
    put_text(grid, 4, 11, decimals(season.era, 2), "VERDANA_BLACK", true);
    put_text(grid, 5, 11, decimals(season.whip, 2), "VERDANA_BLACK", true);
    put_text(grid, 6, 11, decimals(season.k9, 1), "VERDANA_BLACK", true);
    put_text(grid, 7, 11, decimals(season.bb9, 1), "VERDANA_BLACK", true);
    put_text(grid, 8, 11, std::to_string(starter->age), "VERDANA_BLACK", true);
    if (WM_SCREEN_OBJECT *overall = overall_cell(*starter, true); overall && !grid->set_cell(9, 11, overall))
        delete overall;
    // Requiring a game keeps a pitcher with no appearances, whose ERA may read 0, from looking
    // outstanding. With a league ERA of 4.20 he must be below 3.20.
    auto stingy = [&](const PITCHING_STATS &figures) {
        return figures.g >= 1 && figures.era < averages.era - 1.00;
    };
    starter->get_pitching_stats_by_type(split.kind, league_id, 0, 0, 0);
    const PITCHING_STATS split_totals = starter->pitching_totals;
    const bool split_bold = stingy(split_totals);
    put_text(grid, 10, 11, pitching_record(split_totals),
             split_bold ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL", true);
    // The same call with the opponent's team id gives his overall record against that club. It
    // replaces pitching_totals, so the split figures were copied out beforehand.
    starter->get_pitching_stats_by_type(SPLIT_OVERALL, league_id, 0, other.team_id, 0);
    const PITCHING_STATS against = starter->pitching_totals;
    put_text(grid, 11, 11, pitching_record(against),
             split_bold || stingy(against) ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL", true);
}

} // namespace

// Kind 1 gives the statistics and every other value the lineups. The checks at the top matter to
// the box builders, which dereference both clubs without testing them again.
void build_game_preview(GAME_PAGE &page, WM_SCREEN_OBJECT *content, int panel_width, int kind)
{
    GAME *game = page.game.get();
    if (!game || !game->teams[0] || !game->teams[1] || !content)
        return;
    const int width = content->width, height = content->height;
    if (kind == 1) {
        const CLUB_STANDING standings[2] = {read_standing(*game->teams[0]),
                                            read_standing(*game->teams[1])};
        // With a content width of 1000 and a panel of 200, box_width is 800 / 2 - 2 = 398: the
        // first box runs from 202 to 600 and the second starts at 602.
        const int box_width = (width - panel_width) / 2 - 2;
        const int first = panel_width + 2;
        build_statistics_box(content, *game, 0, first, first + box_width, height, standings);
        const int second = first + box_width + 2;
        build_statistics_box(content, *game, 1, second, second + box_width, height, standings);
        return;
    }
    // A height of 602 gives a half of 300, so the upper box covers 0 to 300 and the lower one 302
    // to 601. Side 0, the visitor, is on top.
    const int half = (height - 2) / 2;
    build_lineup_box(content, *game, 0, panel_width + 2, 0, width - 1, half);
    build_lineup_box(content, *game, 1, panel_width + 2, half + 2, width - 1, height - 1);
}
