// game_box.cpp - one game's box on the schedule page: the final face with
// its line score, recap, pitchers, home runs and report buttons, and the
// preview face with records, probable starters and the buttons that start
// the game.
#include "pages/league/game_box.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_schedule_page.h"
#include "panels/widgets/person_picture.h"
#include "platform/image.h"
#include "ui/game/backgrounds.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"

namespace {

// Builds the widgets for one game: create_game_box makes the box and its header, then a played
// game gets the final face and another the preview face. The functions for pitchers, home runs and
// starters first call a sum on the player and then read the totals it left in that player, so the
// two steps must stay together. A preview also moves starter_look_ahead on for both teams unless
// the game is running, so the order in which boxes are made decides which starters they name.
// app_state.database must be set before a box is made.
constexpr int BOX_RIGHT = 360, BOX_BOTTOM = 180;
constexpr int BOX_LOGO_SIZE = 20;
// The gap runs from the left edge of the last inning's column to the left edge of the R column, so
// it includes that inning's own 18 pixels.
constexpr int BOX_INNING_STEP = 18, BOX_TOTALS_GAP = 24, BOX_TOTAL_WIDTH = 20;
constexpr int BOX_INNING_COLUMNS = 9;
constexpr int BOX_STARTER_WIDTH = 56, BOX_STARTER_HEIGHT = 84;

WM_SCRIPT *add_box_label(WM_SCRIPT *box, const char *style, int left, int top, int right, int bottom,
                     const std::string &text, uint32_t alignment)
{
    auto *label = new WM_SCRIPT(skin_style_set(style), left, top, right, bottom, text.c_str());
    set_script_text_flags(label, alignment);
    box->add_child(label, true);
    return label;
}

// Neither LABEL_LEFT nor LABEL_RIGHT; the line score's cells use it.
constexpr uint32_t BOX_CENTRED = 0;

// The caller gives the bottom edge and the button reaches 15 pixels up from it. The command goes
// to the page that owns the button, with extra as its second value.
void add_box_button(WM_SCRIPT *box, intptr_t command, int left, int right, int bottom, const char *caption,
                     intptr_t extra = 0)
{
    box->add_child(new WM_BUTTON(command, page_owner_callback, left, bottom - 15, right, bottom,
                                 skin_style_set("LEAGUE_SCHEDULE_BUTTON_BOLD"), caption, nullptr, extra),
                   true);
}

// Without a team the image widget is still added at its usual size, with no picture.
void add_box_logo(WM_SCRIPT *box, TEAM *team, int top)
{
    IMAGE *logo = team ? team->get_logo_image(BOX_LOGO_SIZE, BOX_LOGO_SIZE) : nullptr;
    box->add_child(new WM_IMAGE(0, nullptr, 8, top, logo, BOX_LOGO_SIZE, BOX_LOGO_SIZE), true);
}

// Unlike the other buttons of the box, this one reports to the application's global handler, with
// the team's id as the extra value, or 0 without a team.
void add_box_team_button(WM_SCRIPT *box, TEAM *team, int right, int top, bool bold, const std::string &caption)
{
    box->add_child(new WM_BUTTON(COMMAND_OPEN_TEAM_PAGE, APP_FRAMEWORK::global_handle_callback, 32, top, right,
                                 top + 20, skin_style_set(bold ? "LEAGUE_SCHEDULE_BUTTON_BOLD" : "LEAGUE_SCHEDULE_BUTTON"),
                                 caption.c_str(), nullptr, team ? team->team_id : 0),
                   true);
}

std::string box_team_name(TEAM *team, bool with_nickname)
{
    if (!team)
        return "";
    return (with_nickname ? team->get_name_copy(true) : team->get_name(false)).c_str();
}

// The kind of game is tested before the teams, so a playoff or spring game never shows a
// sub-league's name. A game whose teams or league cannot be found falls through to the interleague
// text.
std::string box_header(const SCHEDULED_GAME &game, int32_t page_league_id)
{
    DATABASE &database = *app_state.database;
    if (game.game_type == GT_PLAYOFF) {
        std::string stage;
        game_playoff_series(game, &stage);
        return stage + " Game";
    }
    if (game.game_type == GT_SPRING)
        return "Spring Training Game";
    const TEAM *away = database.get_team(game.away_team);
    const TEAM *home = database.get_team(game.home_team);
    LEAGUE *league = database.get_league(page_league_id);
    if (away && home && away->sub_league_id == home->sub_league_id && league) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(home->sub_league_id);
        return std::string(sub_league ? sub_league->name.c_str() : "") + " Game";
    }
    return "Interleague Game";
}

// The first inning shown: the last nine innings, or 1 to 9 for a shorter game.
int first_box_inning(int innings)
{
    // 11 innings show 3 to 11, and 9 innings show 1 to 9. After 7 innings the columns are still 1
    // to 9, the last two without runs.
    return innings >= BOX_INNING_COLUMNS ? innings - BOX_INNING_COLUMNS + 1 : 1;
}

void add_box_line_score(WM_SCRIPT *box, const SCHEDULED_GAME &game, int w)
{
    const int first = first_box_inning(game.innings);
    const int rows[2] = {44, 68};
    const int runs[2] = {game.runs0, game.runs1};
    const int hits[2] = {game.hits0, game.hits1};
    const int errors[2] = {game.errors0, game.errors1};
    // Nine columns of 18 pixels bring x from w - 230 to w - 68 after the loop.
    int x = w - 230;
    for (int inning = first; inning < first + BOX_INNING_COLUMNS; ++inning, x += BOX_INNING_STEP) {
        add_box_label(box, "LEAGUE_SCHEDULE_HEADLINE", x, 22, x + BOX_INNING_STEP, 41, std::to_string(inning), BOX_CENTRED);
        // The column's number is already drawn; the cells below it stay empty for an inning not
        // played or beyond what the game record stores.
        if (inning > game.innings || inning > SCHEDULED_GAME_INNINGS)
            continue;
        for (int side = 0; side < 2; ++side) {
            std::string cell = std::to_string(game.inning_runs[side][inning - 1]);
            // The home team that led after the top of the last inning never batted in it.
            if (side == 1 && inning == game.innings && game.inning_runs[1][inning - 1] == 0 && game.runs1 > game.runs0)
                cell = "X";
            add_box_label(box, "LEAGUE_SCHEDULE_TEXT", x, rows[side], x + BOX_INNING_STEP, rows[side] + 20, cell, BOX_CENTRED);
        }
    }
    // The loop has already stepped one column on, so one step is taken off the gap: w - 68 + 24 -
    // 18 = w - 62.
    x += BOX_TOTALS_GAP - BOX_INNING_STEP;
    const char *const totals[] = {"R", "H", "E"};
    for (int column = 0; column < 3; ++column) {
        const int left = x + BOX_TOTAL_WIDTH * column;
        // The last column is a pixel narrower and ends at w - 62 + 40 + 19 = w - 3, the right edge
        // of the panel behind it.
        const int right = column == 2 ? left + BOX_TOTAL_WIDTH - 1 : left + BOX_TOTAL_WIDTH;
        add_box_label(box, "LEAGUE_SCHEDULE_HEADLINE_BOLD", left, 22, right, 41, totals[column], BOX_CENTRED);
        for (int side = 0; side < 2; ++side) {
            const int value = column == 0 ? runs[side] : column == 1 ? hits[side] : errors[side];
            add_box_label(box, "LEAGUE_SCHEDULE_TEXT_BOLD", left, rows[side], right, rows[side] + 20,
                      std::to_string(value), BOX_CENTRED);
        }
    }
}

// An unknown league counts as detail 0, for which the final face asks for no records and no home
// run totals.
int32_t box_league_detail(int32_t league_id)
{
    const LEAGUE *league = app_state.database->get_league(league_id);
    return league ? league->stats_detail : 0;
}

void add_box_text_area(WM_SCRIPT *box, int left, int top, int right, int bottom, const std::string &text)
{
    // HYPER_TEXT is given a size where the other helpers give edges. Both edges count as inside,
    // so 8 to 357 makes a width of 350. The position is set afterwards.
    auto *area = new HYPER_TEXT("BOX_STATS", right - left + 1, bottom - top + 1);
    area->x = static_cast<int16_t>(left);
    area->y = static_cast<int16_t>(top);
    area->set_text(text.c_str());
    box->add_child(area, true);
}

// With hide_scores on, whatever would give away the result is left out: the line score, the recap,
// the pitchers, the home runs and the bold type of the winner. The buttons stay.
void create_box_final_face(WM_SCRIPT *box, const SCHEDULED_GAME &game, int32_t league_id, int w, int h)
{
    DATABASE &database = *app_state.database;
    TEAM *away = database.get_team(game.away_team);
    TEAM *home = database.get_team(game.home_team);
    add_box_label(box, "BOX_STATS_TITLE", 4, 2, w - 6, 20, "FINAL", LABEL_RIGHT);
    box->add_child(new WM_SCRIPT(skin_style_set("WHITE_TRANSPARENT_BACKGROUND"), 2, 22, w - 3, 90, ""), true);
    box->add_child(new WM_SCRIPT(skin_style_set("LEAGUE_SCHEDULE_HEADLINE"), 2, 22, w - 3, 41, ""), true);
    if (!hide_scores)
        add_box_line_score(box, game, w);
    add_box_logo(box, away, 44);
    // The team with more runs is bold, and after a tie both are. With hidden scores neither is.
    add_box_team_button(box, away, w - 230, 44, !hide_scores && game.runs0 >= game.runs1, box_team_name(away, false));
    box->add_child(create_light_grey_background(4, 66, w - 4, 66), true);
    add_box_logo(box, home, 68);
    add_box_team_button(box, home, w - 230, 68, !hide_scores && game.runs1 >= game.runs0, box_team_name(home, false));
    box->add_child(new WM_SCRIPT(skin_style_set("WHITE_TRANSPARENT_BACKGROUND"), 2, 92, w - 3, h - 24, ""), true);
    if (!hide_scores) {
        const int32_t detail = box_league_detail(league_id);
        std::string text;
        if (!game.recap.is_empty())
            text += std::string(game.recap.c_str()) + "\n";
        text += pitchers_of_record_text(game, league_id, detail >= 1);
        text += "HR - " + home_run_list_text(game, league_id, detail >= 1);
        if (game.game_type == GT_PLAYOFF)
            if (const PLAYOFF_FIXTURE *series = game_playoff_series(game, nullptr))
                text += "\n" + playoff_series_text(*series, true);
        add_box_text_area(box, 8, 94, w - 3, h - 24, text);
    }
    const int32_t id = game.game_id;
    // The recap button passes the game's id as its extra value, while the replay, box score and
    // log buttons add it to a base number, from which the handler can take it back.
    add_box_button(box, SCHEDULE_WRITE_RECAP, 8, -1, h - 5, game.recap.is_empty() ? "Write Recap " : "Edit Recap ", id);
    if (game.has_replay)
        add_box_button(box, SCHEDULE_REPLAY_BASE + id, 128, -1, h - 5, "Watch Replay ");
    add_box_button(box, SCHEDULE_BOX_SCORE_BASE + id, w - 100, w - 56, h - 5, "Box ");
    add_box_button(box, SCHEDULE_LOG_BASE + id, w - 52, w - 8, h - 5, "Log ");
}

// Joins the record for the kind of game with one split of it, for instance "40-30, On Road:
// 18-17". The caption must bring its own comma and spaces.
std::string box_record_text(const TEAM &team, int16_t game_type, int split_kind, const char *split_caption)
{
    TEAM_SEASON_RECORD overall, split;
    team.compute_split_record(&overall, game_type, 0, 0, nullptr);
    team.compute_split_record(&split, game_type, split_kind, 0, nullptr);
    return std::to_string(overall.w) + "-" + std::to_string(overall.l) + split_caption + std::to_string(split.w) + "-"
           + std::to_string(split.l);
}

// His figures of the game's kind: spring training or playoff lines alone,
// else the season's.
void sum_box_starter_figures(PLAYER &starter, int16_t game_type, int32_t league_id)
{
    // Either call leaves its sums in the starter's pitching_totals, where create_preview_face
    // reads them next.
    if (game_type == GT_SPRING || game_type == GT_PLAYOFF)
        starter.get_pitching_stats_by_type(game_type == GT_SPRING ? SPLIT_SPRING_TRAINING : SPLIT_PLAYOFFS,
                                           league_id, 0, 0, 0);
    else
        starter.calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
}

}  // namespace

// Buttons are offered for an unplayed game of the current day that is not running in real time. A
// commissioner may start any such game as if it were his own. Another manager may start his own
// team's game and watch the rest, but in an online league he gets no buttons.
GAME_BOX_BUTTONS preview_buttons(const SCHEDULED_GAME &game)
{
    const WORLD *world = get_loaded_world();
    const HUMAN_MANAGER *manager = app_state.database ? app_state.database->active_human_manager : nullptr;
    if (!world || game.played || !game.get_date().same_day(world->current_date))
        return GAME_BOX_BUTTONS::NONE;
    if (world->is_game_in_real_time(game))
        return GAME_BOX_BUTTONS::NONE;
    const bool every_team = manager && manager->is_commissioner();
    const bool own = manager && (manager->team_id == game.home_team || manager->team_id == game.away_team);
    if (own || every_team) {
        // In an online league taking part in the game is not enough; starting it needs
        // commissioner rights.
        if (world->online_league && !every_team)
            return GAME_BOX_BUTTONS::NONE;
        // While real time runs, even a game the manager could otherwise start may be held back.
        if (world->real_time_running && world->is_game_blocked_for_real_time(game))
            return GAME_BOX_BUTTONS::NONE;
        return GAME_BOX_BUTTONS::OWN_GAME;
    }
    return world->online_league ? GAME_BOX_BUTTONS::NONE : GAME_BOX_BUTTONS::WATCH;
}

// Gives a line such as "W: name (12-4) L: name (7-9) S: name (31)". The line end is added even
// when no pitcher was found, as the caller puts the home runs straight behind it.
std::string pitchers_of_record_text(const SCHEDULED_GAME &game, int32_t league_id, bool with_records)
{
    DATABASE *database = app_state.database;
    struct RECORD {
        const char *letter;
        int32_t player_id;
    };
    const RECORD records[] = {{"W", game.winning_pitcher}, {"L", game.losing_pitcher}, {"S", game.save_pitcher}};
    std::string text;
    for (const RECORD &record : records) {
        // A pitcher id of 0 means that nobody got that decision, as with a game without a save;
        // the entry is then left out.
        PLAYER *pitcher = database && record.player_id ? database->get_player(record.player_id) : nullptr;
        if (!pitcher)
            continue;
        text += std::string(record.letter) + ": " + pitcher->get_link_tag().c_str();
        const bool save = record.letter[0] == 'S';
        if (with_records) {
            // Writes the sums up to this game into the pitcher's own pitching_totals, replacing
            // what was there, so they are read before anything else sums for him.
            pitcher->sum_game_pitching_lines_until(game, league_id);
            const PITCHING_STATS &totals = pitcher->pitching_totals;
            text += save ? " (" + std::to_string(totals.s) + ")"
                         : " (" + std::to_string(totals.w) + "-" + std::to_string(totals.l) + ")";
        }
        if (!save)
            text += " ";
    }
    return text + "\n";
}

// Looks through the game lines of each player in the database for this game. A call without totals
// returns "None" before any search. A scan_depth above 0 shortens the work by starting at the
// newest end of each player's list; 0 reads the whole list from the front.
std::string home_run_list_text(const SCHEDULED_GAME &game, int32_t league_id, bool with_totals, int scan_depth)
{
    DATABASE *database = app_state.database;
    if (!with_totals || !database || database->players_by_id.count() == 0)
        return "None";
    std::string lists[2];
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player)
            continue;
        const int32_t count = player->game_batting_lines.count();
        for (int32_t n = 0; n < count; ++n) {
            // With 30 lines and a scan depth set, n = 0 reads index 29, n = 1 index 28 and so on.
            const auto *line = player->game_batting_lines.get(scan_depth > 0 ? count - 1 - n : n);
            if (!line || line->game_id != game.game_id || static_cast<uint8_t>(line->hr) == 0) {
                // Gives up on a player once scan_depth lines have been looked at and the current
                // one does not belong in the list. With a depth of 3, a miss at n = 2 ends his
                // search.
                if (scan_depth > 0 && n + 1 >= scan_depth)
                    break;
                continue;
            }
            player->sum_game_batting_lines_until(game, league_id);
            const int side = line->team_id == game.away_team ? 0 : 1;
            std::string &list = lists[side];
            // The first entry of a side brings the team's abbreviation and later ones a comma. A
            // player's number of home runs is shown from 2 up, before his total in brackets, as in
            // "ABC: name 2 (14), name (3)".
            list += list.empty() ? std::string(database->get_team_abbr(side == 0 ? game.away_team : game.home_team).c_str())
                                       + ": "
                                 : ", ";
            list += player->get_link_tag().c_str();
            list += " ";
            if (static_cast<uint8_t>(line->hr) > 1)
                list += std::to_string(static_cast<uint8_t>(line->hr)) + " ";
            list += "(" + std::to_string(player->batting_totals.hr) + ")";
        }
    }
    if (lists[0].empty() && lists[1].empty())
        return "None";
    return lists[0].empty() ? lists[1] : lists[0] + "  " + lists[1];
}

// The preview passes false for final_face and so always speaks of leading, never of winning. A
// leader who cannot be found leaves the name empty.
std::string playoff_series_text(const PLAYOFF_FIXTURE &series, bool final_face)
{
    const int a = series.result0, b = series.result1;
    if (a == b)
        return "Series is tied at " + std::to_string(a) + ".";
    const bool first_leads = a > b;
    const TEAM *leader = app_state.database->get_team(first_leads ? series.team_id0 : series.team_id1);
    const int ahead = std::max(a, b), behind = std::min(a, b);
    // A best of 7 is decided at 7 / 2 + 1 = 4 wins and a best of 5 at 3.
    const bool decided = final_face && ahead >= series.best_of / 2 + 1;
    return std::string(leader ? leader->get_news_link(false, false).c_str() : "")
           + (decided ? " wins series, " : " leads series, ") + std::to_string(ahead) + " to "
           + std::to_string(behind) + ".";
}

// While the association's playoffs are active, both the series and the round names come from it,
// otherwise from the league. Null when the league or the series is not found. stage_name may be
// null, and it is left untouched when there is no series or its round is outside the named ones.
PLAYOFF_FIXTURE *game_playoff_series(const SCHEDULED_GAME &game, std::string *stage_name)
{
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(game.league_id) : nullptr;
    if (!league)
        return nullptr;
    ASSOCIATION *association = league->association_id != 0 ? app_state.database->get_association(league->association_id)
                                                            : nullptr;
    const bool by_association = association && association->playoffs_active;
    PLAYOFF_FIXTURE *series = by_association ? association->find_playoff_series(game.away_team, game.home_team)
                                             : league->find_playoff_series(game.away_team, game.home_team);
    if (series && stage_name && series->round < LEAGUE_PLAYOFF_ROUNDS) {
        // The cast gives both sides of the choice one common type, as an association and a league
        // would otherwise not fit together.
        const PLAYOFF_FORMAT &rules = by_association ? static_cast<const PLAYOFF_FORMAT &>(*association) : *league;
        *stage_name = rules.round_names[series->round].c_str();
    }
    return series;
}

WM_SCRIPT *LEAGUE_SCHEDULE_PAGE::create_game_box(const SCHEDULED_GAME &game)
{
    auto *box = new WM_SCRIPT(skin_style_set("BOX_STATS"), 0, 0, BOX_RIGHT, BOX_BOTTOM, "");
    // The inner layout is measured from the widget's own size and not from the constants.
    const int w = box->width, h = box->height;
    add_box_label(box, "BOX_STATS_TITLE", 4, 2, w - 6, 20, box_header(game, league_id), LABEL_LEFT);
    if (game.played) {
        create_box_final_face(box, game, league_id, w, h);
        return box;
    }
    create_preview_face(box, game);
    return box;
}

// Shows the teams with their records in the upper panel and the probable starters below. A running
// game gets a notice in place of the starters and has no buttons.
void LEAGUE_SCHEDULE_PAGE::create_preview_face(WM_SCRIPT *box, const SCHEDULED_GAME &game)
{
    DATABASE &database = *app_state.database;
    const WORLD *world = get_loaded_world();
    const HUMAN_MANAGER *manager = database.active_human_manager;
    const int w = box->width, h = box->height;
    const bool in_progress = world && world->is_game_in_real_time(game);
    // Without an active manager the start time is given for zone 0.
    const int start = game.get_start_time_in_zone(manager ? manager->time_zone : 0.0f);
    add_box_label(box, "BOX_STATS_TITLE", 4, 2, w - 6, 20,
              in_progress ? "In Progress!" : get_game_time_text(static_cast<int16_t>(start), true).c_str(), LABEL_RIGHT);
    box->add_child(new WM_SCRIPT(skin_style_set("WHITE_TRANSPARENT_BACKGROUND"), 2, 22, w - 3, 70, ""), true);
    TEAM *teams[2] = {database.get_team(game.away_team), database.get_team(game.home_team)};
    const int rows[2] = {24, 48};
    for (int side = 0; side < 2; ++side) {
        add_box_logo(box, teams[side], rows[side]);
        add_box_team_button(box, teams[side], w - 8, rows[side], true, box_team_name(teams[side], true));
        // Each side shows the split that fits this game, road for the visitors and home for the
        // hosts.
        if (teams[side])
            add_box_label(box, "LEAGUE_SCHEDULE_TEXT", w / 2, rows[side], w - 6, rows[side] + 20,
                      box_record_text(*teams[side], game.game_type, side == 0 ? 2 : 1, side == 0 ? ", On Road: " : ", At Home: "),
                      LABEL_RIGHT);
        if (side == 0)
            box->add_child(create_light_grey_background(4, 46, w - 4, 46), true);
    }
    box->add_child(new WM_SCRIPT(skin_style_set("WHITE_TRANSPARENT_BACKGROUND"), 2, 74, w - 3, h - 24, ""), true);
    if (in_progress) {
        add_box_text_area(box, 62, 92, w - 56, h - 24,
                      "This game is currently in progress. Please check the live coverage screen for more info and "
                      "available options.");
        // Leaves before the starters are asked for, so a running game does not move
        // starter_look_ahead on.
        return;
    }
    std::string text;
    for (int side = 0; side < 2; ++side) {
        if (side == 1)
            text += "\n";
        const int32_t team_id = side == 0 ? game.away_team : game.home_team;
        text += std::string(database.get_team_abbr(team_id).c_str()) + ": ";
        // A reference into the page's own count, so the step below lasts beyond this box. If a
        // team's first box asks with n, its next one asks with n + 1 and names the following
        // starter.
        int32_t &look_ahead = starter_look_ahead[team_id];
        PLAYER *starter = teams[side] ? database.get_player(teams[side]->get_probable_starter(look_ahead)) : nullptr;
        // Counts on even when no starter was found, so the team's later boxes keep their place in
        // the order.
        ++look_ahead;
        if (!starter)
            continue;
        IMAGE picture;
        if (load_person_picture_image(starter, &picture))
            box->add_child(new WM_IMAGE(0, nullptr, side == 0 ? 2 : w - 58, 74, &picture, BOX_STARTER_WIDTH, BOX_STARTER_HEIGHT),
                           true);
        sum_box_starter_figures(*starter, game.game_type, league_id);
        const PITCHING_STATS &figures = starter->pitching_totals;
        char record[64];
        // Gives for example " (12-4, 3.05 ERA)". snprintf cuts the text to the buffer if the
        // figures should ever be longer.
        std::snprintf(record, sizeof record, " (%d-%d, %.2f ERA)", figures.w, figures.l, figures.era);
        text += std::string(starter->get_link_tag(true).c_str()) + record;
    }
    if (game.game_type == GT_PLAYOFF)
        if (const PLAYOFF_FIXTURE *series = game_playoff_series(game, nullptr))
            text += "\n" + playoff_series_text(*series, false);
    add_box_text_area(box, 62, 92, w - 56, h - 24, text);
    const int32_t id = game.game_id;
    switch (preview_buttons(game)) {
    case GAME_BOX_BUTTONS::OWN_GAME:
        // game.in_progress marks a game begun earlier that can be resumed. It is not the real-time
        // state tested above, for which this function has already returned.
        add_box_button(box, (game.in_progress ? SCHEDULE_RESUME_BASE : SCHEDULE_MANAGE_BASE) + id, 28, 120, h - 5,
                        game.in_progress ? "Resume" : "Manage");
        add_box_button(box, SCHEDULE_QUICK_PLAY_BASE + id, w - 120, w - 5, h - 5, "Quick-Play");
        break;
    case GAME_BOX_BUTTONS::WATCH:
        add_box_button(box, SCHEDULE_WATCH_BASE + id, w / 2 - 80, w / 2 + 80, h - 5, "Watch Game");
        break;
    case GAME_BOX_BUTTONS::NONE: break;
    }
}
