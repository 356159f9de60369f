// league_games_tables.cpp - yesterday's results and today's games of the
// league home page, by sub league of the home team.
#include "reports/league/league_home_page.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Builds the home page's table of yesterday's results or today's games and leaves it in the shared
// report_piece_buffer, where the caller must take it before another piece is made.
// write_games_table clears the buffer, finds the league's games of the day and passes them to a
// GAMES_TABLE that lives for that one table. GAMES_TABLE splits the games by the home team's sub
// league, then appends a header, the lines and a footer for each group that has games. The two
// days share this path and differ in their templates and in the tokens set for each line.
constexpr int GROUP_COUNT = 2;
constexpr int SPLIT_HOME = 1;
constexpr int SPLIT_AWAY = 2;

enum class GAMES_DAY { YESTERDAY, TODAY };

struct DAY_TABLE {
    const char *template_day;   // "todays" or "yesterdays" in the file names
    const char *title;
    const char *missing_game;   // the message of an empty slot
};

DAY_TABLE day_table(GAMES_DAY day)
{
    if (day == GAMES_DAY::TODAY)
        return {"todays", "Today's Games", "get_todays_games_table - game not found"};
    return {"yesterdays", "Yesterday's Games", "get_yesterdays_games_table - game not found"};
}

// Puts the day's word and the part into the template name: "todays" and "table_header" give
// league_todays_games_table_header.tpl.
TEMPLATES_ENGINE &table_piece(const DAY_TABLE &table, const char *part)
{
    return league_page_template(("league_" + std::string(table.template_day) + "_games_" + part + ".tpl").c_str());
}

std::string team_page(const TEAM &team)
{
    return "team_" + std::to_string(team.team_id) + ".html";
}

// "Name (W-L, Road: W-L)" with the split of the side.
std::string team_with_record(const TEAM &team, bool home)
{
    TEAM_SEASON_RECORD split;
    // Only the home or road record is computed here; the overall record in front of it is read
    // from the team's own w and l. A home team may read "Name (50-40, Home: 30-15)".
    team.compute_split_record(&split, GT_REGULAR, home ? SPLIT_HOME : SPLIT_AWAY, 0, nullptr);
    return std::string(team.get_name(false).c_str()) + " (" + won_lost_text(team.w, team.l)
           + (home ? ", Home: " : ", Road: ") + won_lost_text(split.w, split.l) + ")";
}

// "R HP A. Name (W-L, 3.21 ERA)" (the hand only with_hand) and the page of
// the pitcher; both empty for none.
void pitcher_texts(int32_t league_id, int32_t player_id, bool with_hand, std::string *name, std::string *page)
{
    // The callers reuse the same two strings for several pitchers, so both are emptied before any
    // return; otherwise a missing pitcher would show the name and page of the one before.
    name->clear();
    page->clear();
    // An id of 0 or below, a missing database and an unknown player all end up as a null pitcher.
    PLAYER *pitcher = player_id > 0 && app_state.database ? app_state.database->get_player(player_id) : nullptr;
    if (!pitcher)
        return;
    // The season totals are calculated for this league before the ERA, wins and losses are read
    // from pitching_totals below.
    pitcher->calc_season_pitching_stats(league_id, 0, 0, 1, -1);
    char era[32];
    std::snprintf(era, sizeof era, "%.2f", pitcher->pitching_totals.era);
    if (with_hand)
        *name = std::string(get_bats_text(pitcher->throws, false).c_str()) + "HP ";
    *name += std::string(pitcher->get_initial_and_last_name().c_str()) + " ("
             + won_lost_text(pitcher->pitching_totals.w, pitcher->pitching_totals.l) + ", " + era + " ERA)";
    *page = box_score_player_page(pitcher);
}

// Today's lines ask each team's probable starter one game further ahead for
// each game of the team already shown, so a doubleheader shows both.
class GAMES_TABLE {
public:
    GAMES_TABLE(const LEAGUE &league, GAMES_DAY day) : league(league), day(day), table(day_table(day)) {}

    void write(const PTRARRAY &games, std::string *out);

private:
    void write_group(int group, const std::vector<SCHEDULED_GAME *> &games, std::string *out);
    void set_line_tokens(TEMPLATES_ENGINE &line, const SCHEDULED_GAME &game, TEAM &away, TEAM &home);
    void set_side_tokens(TEMPLATES_ENGINE &line, const char *side, TEAM &team, bool home);

    const LEAGUE &league;
    GAMES_DAY day;
    DAY_TABLE table;
    // The count belongs to one table, so it starts at 0 for every page, and it runs on across both
    // sub league groups.
    std::map<int32_t, int> games_ahead;   // by team id
};

void GAMES_TABLE::write(const PTRARRAY &games, std::string *out)
{
    TEMPLATES_ENGINE &header = table_piece(table, "table_header");
    header.set_token("TITLE", table.title);
    header.set_token("TITLE_UPPER", report_upper_case(table.title).c_str());
    append_filled_piece(&header, out);
    std::vector<SCHEDULED_GAME *> groups[GROUP_COUNT];
    for (int32_t i = 0; i < games.count(); ++i) {
        auto *game = static_cast<SCHEDULED_GAME *>(games.get(i));
        if (!game) {
            error_msgbox(table.missing_game);
            continue;
        }
        const TEAM *home = app_state.database->get_team(game->home_team);
        // Sub league 0 goes to group 0 and every other one to group 1. A game whose home team is
        // not found also lands in group 1, where write_group reports it and leaves it out.
        groups[home && home->sub_league_id == 0 ? 0 : 1].push_back(game);
    }
    // A group without games gets no heading, while the header and footer of the whole table are
    // written in any case.
    for (int group = 0; group < GROUP_COUNT; ++group)
        if (!groups[group].empty())
            write_group(group, groups[group], out);
    append_filled_piece(&table_piece(table, "table_footer"), out);
}

void GAMES_TABLE::write_group(int group, const std::vector<SCHEDULED_GAME *> &games, std::string *out)
{
    // The group number doubles as the sub league's index. If the league has no such sub league, a
    // message is shown and the games of that group are left out.
    const SUB_LEAGUE *sub_league = league.get_sub_league(group);
    if (!sub_league) {
        error_msgbox("make_league_scores_page - sub_league not found");
        return;
    }
    TEMPLATES_ENGINE &header = table_piece(table, "sub_league_header");
    header.set_text_token("SUBLEAGUE_TITLE", sub_league->name.c_str());
    append_filled_piece(&header, out);
    TEMPLATES_ENGINE &line = table_piece(table, "sub_league_line");
    int shown = 0;
    for (const SCHEDULED_GAME *game : games) {
        TEAM *away = app_state.database->get_team(game->away_team);
        TEAM *home = app_state.database->get_team(game->home_team);
        if (!away || !home) {
            error_msgbox(table.missing_game);
            continue;
        }
        // shown counts the lines written, not the games looked at, so a skipped game does not
        // disturb the alternation 1, 2, 1, 2.
        line.set_token("LINE", shown++ % 2 == 0 ? "1" : "2");
        set_line_tokens(line, *game, *away, *home);
        append_filled_piece(&line, out);
    }
    append_filled_piece(&table_piece(table, "sub_league_footer"), out);
}

// Lines of the same day set the same tokens each time, with empty text for a missing pitcher, so
// nothing of the previous line shows through. Today's lines stop after the game time, as they have
// no result or deciding pitchers to show.
void GAMES_TABLE::set_line_tokens(TEMPLATES_ENGINE &line, const SCHEDULED_GAME &game, TEAM &away, TEAM &home)
{
    set_side_tokens(line, "AWAY", away, false);
    set_side_tokens(line, "HOME", home, true);
    line.set_token("TIME", get_game_time_text(static_cast<int16_t>(game.time), true).c_str());
    if (day == GAMES_DAY::TODAY)
        return;
    std::string name, page;
    // The prefix makes the token names, "WINNING" giving WINNING_PITCHER_NAME and
    // WINNING_PITCHER_URL. The pitchers are shown here without their throwing hand.
    for (const auto &[prefix, pitcher_id] : {std::pair{"WINNING", game.winning_pitcher},
                                             std::pair{"LOSING", game.losing_pitcher}}) {
        pitcher_texts(league.league_id, pitcher_id, false, &name, &page);
        line.set_text_token((std::string(prefix) + "_PITCHER_NAME").c_str(), name.c_str());
        line.set_token((std::string(prefix) + "_PITCHER_URL").c_str(), page.c_str());
    }
    // The score borrows the won-lost text, with runs0 in front of runs1.
    line.set_token("RESULT", won_lost_text(game.runs0, game.runs1).c_str());
}

// Fills the tokens of one side, such as AWAY_TEAM_URL and AWAY_TEAM_NAME. Yesterday's side is only
// a name and a link; today's adds the record and the probable starter.
void GAMES_TABLE::set_side_tokens(TEMPLATES_ENGINE &line, const char *side, TEAM &team, bool home)
{
    const std::string prefix = std::string(side) + "_TEAM_";
    line.set_token((prefix + "URL").c_str(), team_page(team).c_str());
    if (day == GAMES_DAY::YESTERDAY) {
        line.set_text_token((prefix + "NAME").c_str(), team.get_name(false).c_str());
        return;
    }
    line.set_text_token((prefix + "NAME").c_str(), team_with_record(team, home).c_str());
    // The map starts an unknown team at 0, and the reference lets ahead++ below store the new
    // count. A team's first game of the day asks for starter 0, its second for starter 1.
    int &ahead = games_ahead[team.team_id];
    std::string name, page;
    pitcher_texts(league.league_id, team.get_probable_starter(ahead++), true, &name, &page);
    line.set_text_token((prefix + "STARTING_PITCHER_NAME").c_str(), name.c_str());
    line.set_token((prefix + "STARTING_PITCHER_URL").c_str(), page.c_str());
}

void write_games_table(int32_t league_id, GAMES_DAY day)
{
    std::string &out = report_piece_buffer();
    // Cleared before any of the returns below, so that an unknown league or a day without games
    // gives an empty table instead of the piece built before it.
    out.clear();
    DATABASE *database = app_state.database;
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    const WORLD *world = database ? database->world.get() : nullptr;
    if (!league || !world)
        return;
    // This is a copy, so going back a day leaves the world's current date unchanged.
    CALENDAR_DATE date = world->current_date;
    if (day == GAMES_DAY::YESTERDAY)
        date.subtract_days(1);
    PTRARRAY games;
    world->get_scheduled_games_on_date(&games, league_id, date);
    if (games.count() == 0)
        return;
    GAMES_TABLE(*league, day).write(games, &out);
}

}   // namespace

void get_yesterdays_games_table(int32_t league_id)
{
    write_games_table(league_id, GAMES_DAY::YESTERDAY);
}

void get_todays_games_table(int32_t league_id)
{
    write_games_table(league_id, GAMES_DAY::TODAY);
}
