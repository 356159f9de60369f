// team_roster_tables.cpp - the tables of the team home page's second half:
// the injury list, the position players in three groups, the next five
// games with the opponents' probable starters, the two lineups of the
// team's league rules and the pitching staff with each pitcher's rest.
#include <algorithm>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/fatigue.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/team_reports.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Also the number of UPCOMINGGAME tokens that can be filled in the table template.
constexpr int UPCOMING_GAMES = 5;
// Used both as the longest length left alone and as the index where the search for a blank begins.
constexpr size_t INJURY_NAME_KEPT = 30;

// Gives null for an id of 0 or less, for an id the database does not find and for a deleted
// player, so callers need a single test for an empty place.
PLAYER *player_of(const DATABASE &database, int32_t id)
{
    PLAYER *player = id > 0 ? database.get_player(id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

const char *short_position(int code)
{
    return get_position_name(code, false, false).c_str();
}

const char *bats_or_throws(int side)
{
    return get_bats_text(side, false).c_str();
}

const char *full_name(const PLAYER &player)
{
    return player.get_full_name(false).c_str();
}

// A long name cut at its first blank from the 31st character on.
std::string injury_text(const PLAYER &player)
{
    std::string name = get_injury_name(player);
    if (name.size() > INJURY_NAME_KEPT) {
        // With the first such blank at index 34, the first 34 characters stay and "..." follows. A
        // name of exactly 30 characters, or one without a blank that far on, stays whole.
        const size_t blank = name.find(' ', INJURY_NAME_KEPT);
        if (blank != std::string::npos)
            name = name.substr(0, blank) + "...";
    }
    return name;
}

// Month and day carry no leading zeros: July 4 ends in "7/4" after the weekday.
std::string upcoming_game_title(const CALENDAR_DATE &date)
{
    return std::string(get_weekday_abbreviation(date).c_str()) + " " + std::to_string(date.month) + "/"
           + std::to_string(date.day);
}

// Fills the starter's part of one game line. The caller has already cleared that line and set the
// opponent's tokens, so nothing is cleared here.
void set_probable_starter(const DATABASE &database, TEAM &opponent, int days_ahead, TEMPLATES_ENGINE &game)
{
    PLAYER *starter = player_of(database, opponent.get_probable_starter(days_ahead));
    // A game without a known starter keeps its place in the table; only these three tokens are
    // blank.
    if (!starter) {
        game.set_token("PLAYER_URL", "");
        game.set_token("PLAYER_NAME", "");
        game.set_token("PLAYER_INFO", "");
        return;
    }
    // Has to come right before the next line, which takes the address from shared_url_buffer
    // rather than from a return value.
    starter->make_html_file_name();
    game.set_text_token("PLAYER_URL", shared_url_buffer);
    game.set_text_token("PLAYER_NAME", (std::string(bats_or_throws(starter->throws)) + "HP "
                                        + starter->get_initial_and_last_name(true).c_str())
                                           .c_str());
    // The totals are worked out into the player object itself, so they are read straight after the
    // call; a later call for the same player replaces them. This one asks by league id, whereas
    // the pitching staff table asks by team id, so the two can differ for a pitcher who changed
    // teams.
    starter->calc_season_pitching_stats(opponent.league_id, 0, 0, 1, -1);
    const PITCHING_STATS &p = starter->pitching_totals;
    // Wins, losses and earned run average: 12 wins, 7 losses and 3.45 read "12-7, 3.45".
    game.set_token("PLAYER_INFO", (std::string(long_to_text(p.w)) + "-" + long_to_text(p.l) + ", "
                                   + double_to_text_2(p.era))
                                      .c_str());
}

// kind is the first index into team.lineups, and kinds from 2 up are the lineups with a designated
// hitter.
struct LINEUP_TABLE {
    int kind;
    const char *title;
    const char *title_upper;
    const char *token;
};

// Kinds 0 and 2 share the token LINEUP1, and 1 and 3 share LINEUP2. That works because
// set_team_lineups writes just one of the two pairs for a team.
constexpr LINEUP_TABLE LINEUP_TABLES[] = {
    {0, "Lineup vs RHP", "LINEUP VS RHP", "LINEUP1"},
    {1, "Lineup vs LHP", "LINEUP VS LHP", "LINEUP2"},
    {2, "Lineup vs RHP+DH", "LINEUP VS RHP+DH", "LINEUP1"},
    {3, "Lineup vs LHP+DH", "LINEUP VS LHP+DH", "LINEUP2"},
};

std::string pitcher_status(const PLAYER &player)
{
    FATIGUE_STATE state;
    const double rest = player.get_fatigue_state(&state, false)->rested_percent;
    // An injury outranks the rest value: an injured pitcher who is fully rested still reads "Out",
    // or "Day-to-Day" for a minor one.
    if (player.injury_is_injured)
        return player.injury_dtd_injury ? "Day-to-Day" : "Out";
    return pitcher_rest_text(rest);
}

// Adds one row for one staff place. There is no check for repeats, so a pitcher who holds two
// roles gets a row in each.
void append_pitcher_row(TEAM_HOME_PAGE &home, int32_t id, const char *role, TEMPLATES_ENGINE &line,
                        bool *parity, std::string *rows)
{
    PLAYER *pitcher = player_of(home.database, id);
    // Leaving before row_class_g is reached means an empty place does not flip the parity, and the
    // rows that are written keep alternating.
    if (!pitcher)
        return;
    // Asks by team id, with no league given, so the line shows his work for this team.
    pitcher->calc_season_pitching_stats(0, 0, home.team.team_id, 1, -1);
    const PITCHING_STATS &p = pitcher->pitching_totals;
    line.clear_token_values();
    line.set_token("Player_ID", long_to_text(pitcher->player_id));
    line.set_text_token("Player_Name", full_name(*pitcher));
    line.set_token("Role", role);
    line.set_token("Throws", bats_or_throws(pitcher->throws));
    line.set_token("G", long_to_text(p.g));
    line.set_token("GS", long_to_text(p.gs));
    line.set_token("W", long_to_text(p.w));
    line.set_token("L", long_to_text(p.l));
    line.set_token("SV", long_to_text(p.s));
    line.set_token("ERA", double_to_text_2(p.era));
    line.set_token("WHIP", double_to_text_2(p.whip));
    line.set_token("STATUS", pitcher_status(*pitcher).c_str());
    line.set_token("CLASS", row_class_g(parity));
    *rows += line.get_template_text();
}

}   // namespace

// The two lower limits belong to the group above them, the two upper limits to the group below: 10
// is "Exhausted", 35 and 50 are "Tired", 75 is "Slightly Tired" and 75.1 is "Rested".
const char *pitcher_rest_text(double rest)
{
    if (rest < 10)
        return "Totally Exhausted";
    if (rest < 35)
        return "Exhausted";
    if (rest <= 50)
        return "Tired";
    if (rest <= 75)
        return "Slightly Tired";
    return "Rested";
}

// Two passes over the roster: the first decides whether there is a table at all, the second writes
// its rows.
void set_team_injuries_table(TEAM_HOME_PAGE &home)
{
    TEAM &team = home.team;
    std::string &rows = report_piece_buffer();
    // The buffer is reused by the other tables here, so it is emptied before the early return can
    // leave old rows in it.
    rows.clear();
    // Loads team.players. The other tables load lists of their own into the same array, so each
    // function has to fetch the one it needs and not rely on what an earlier one left.
    team.get_roster();
    bool any = false;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        const auto *player = static_cast<const PLAYER *>(team.players.get(i));
        any = any || (player && (player->injury_is_injured || player->injury_dl_left > 0));
    }
    // The INJURIES token is not set at all in this case.
    if (!any)
        return;
    rows = team_page_template("team_injuries_report_table_start.tpl").get_template_text();
    TEMPLATES_ENGINE &line = team_page_template("team_injuries_report_line.tpl");
    // The striping state is kept in home, not in a local, and set_team_position_players goes on
    // from it.
    home.parity = true;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        const auto *player = static_cast<const PLAYER *>(team.players.get(i));
        // Rows are for players injured now; days left on the disabled list alone do not give one.
        if (!player || !player->injury_is_injured)
            continue;
        line.clear_token_values();
        line.set_token("Player_ID", long_to_text(player->player_id));
        line.set_text_token("Player_Name",
                            (std::string(short_position(player->position)) + " " + full_name(*player)).c_str());
        line.set_text_token("Injury", injury_text(*player).c_str());
        line.set_token("OutFor", injury_out_for_text(*player).c_str());
        line.set_token("DLS", injury_disabled_list_text(team, *player).c_str());
        line.set_token("CLASS", row_class_g(&home.parity));
        rows += line.get_template_text();
    }
    rows += team_page_template("team_injuries_report_table_end.tpl").get_template_text();
    home.page.set_token("INJURIES", rows.c_str());
}

// Writes three tables from the active roster, one per group. A group without players still gets
// its start and end pieces.
void set_team_position_players(TEAM_HOME_PAGE &home)
{
    struct GROUP {
        const char *title;
        const char *title_upper;
        int first;
        int last;
    };
    // Both limits are inclusive. Positions 0 and 1 fall into no group, so pitchers and players
    // without a position are left out; the wide last range takes in everything from 7 up.
    static constexpr GROUP GROUPS[] = {
        {"Catchers", "CATCHERS", 2, 2}, {"Infielders", "INFIELDERS", 3, 6}, {"Outfielders", "OUTFIELDERS", 7, 255}};
    TEAM &team = home.team;
    team.get_active_roster(false);
    TEMPLATES_ENGINE &start = team_page_template("team_position_players_table_start.tpl");
    TEMPLATES_ENGINE &line = team_page_template("team_position_players_line.tpl");
    // This piece is the same for all groups, so its text is taken once.
    const std::string end = team_page_template("team_position_players_table_end.tpl").get_template_text();
    std::string &rows = report_piece_buffer();
    for (const GROUP &group : GROUPS) {
        start.clear_token_values();
        start.set_token("TITLE", group.title);
        start.set_token("TITLE_UPPER", group.title_upper);
        // Assigning, not appending, drops the rows of the group before.
        rows = start.get_template_text();
        for (int32_t i = 0; i < team.players.count(); ++i) {
            auto *player = static_cast<PLAYER *>(team.players.get(i));
            if (!player || player->position < group.first || player->position > group.last)
                continue;
            // Asks by league id, unlike the lineup tables, which ask by team id.
            player->calc_season_batting_stats(team.league_id, 0, 0, 1, -1);
            const BATTING_STATS &b = player->batting_totals;
            line.clear_token_values();
            line.set_token("NUMBER", ushort_to_text(player->uniform_number));
            line.set_token("B", bats_or_throws(player->bats));
            line.set_token("PLAYER_ID", long_to_text(player->player_id));
            line.set_text_token("PLAYER_NAME", full_name(*player));
            line.set_token("POS", short_position(player->position));
            // Whole-number columns share one conversion; the three rates below need their own
            // three-digit form.
            const std::pair<const char *, int32_t> counts[] = {{"G", b.g},   {"AB", b.ab}, {"H", b.h},
                                                              {"HR", b.hr}, {"RBI", b.rbi}, {"R", b.r},
                                                              {"BB", b.bb}, {"K", b.k}};
            for (const auto &[name, value] : counts)
                line.set_token(name, long_to_text(value));
            line.set_token("AVG", rate_to_text_3(b.avg));
            line.set_token("OBP", rate_to_text_3(b.obp));
            line.set_token("SLG", rate_to_text_3(b.slg));
            // home.parity is not reset here, so the striping runs on from one group to the next.
            line.set_token("LINE", row_line_1_2(&home.parity));
            rows += line.get_template_text();
        }
        rows += end;
        // The upper-case title doubles as the name of the page token, so changing it means
        // changing the page template as well.
        home.page.set_token(group.title_upper, rows.c_str());
    }
}

// Takes the first five fitting games in the order the schedule holds them; nothing is sorted by
// date here.
void set_team_upcoming_games(TEAM_HOME_PAGE &home)
{
    TEMPLATES_ENGINE &table = team_page_template("team_upcoming_games.tpl");
    TEMPLATES_ENGINE &game_line = team_page_template("team_upcoming_game.tpl");
    // With fewer than five games some UPCOMINGGAME tokens are never set, and without this they
    // could still show games of a team written earlier.
    table.clear_token_values();
    const TEAM &team = home.team;
    const CALENDAR_DATE &today = home.world.current_date;
    int written = 0;
    for (int32_t i = 0; i < home.world.schedule.count() && written < UPCOMING_GAMES; ++i) {
        const SCHEDULED_GAME *game = home.world.schedule.get(i);
        // Only unplayed games that were not deleted and have this team on either side count.
        if (!game || game->played || game->deleted
            || (game->home_team != team.team_id && game->away_team != team.team_id))
            continue;
        const CALENDAR_DATE date = game->get_date();
        // A game of today that is still unplayed passes. Unplayed games from before today are
        // dropped.
        if (!today.is_before(date) && !today.same_day(date))
            continue;
        const bool home_game = game->home_team == team.team_id;
        TEAM *opponent = report_team(home.database, home_game ? game->away_team : game->home_team);
        if (!opponent)
            continue;
        // Counted only after the opponent is found, so a skipped game leaves no gap in the
        // numbered tokens and does not use up one of the five.
        ++written;
        game_line.clear_token_values();
        game_line.set_token("TITLE", upcoming_game_title(date).c_str());
        game_line.set_token("TEAM_ID", long_to_text(opponent->team_id));
        game_line.set_text_token("TEAM_ABBR", opponent->abbr.c_str());
        game_line.set_text_token("TEAM_NAME", opponent->get_name_copy(false).c_str());
        game_line.set_text_token("TEAM_NAME_NICK", opponent->get_name_copy(true).c_str());
        game_line.set_image_token(REPORT_TEAM_LOGO_FOLDER, opponent->logo_file.c_str(), "TEAM_LOGO_");
        // A game later today is no day ahead.
        set_probable_starter(home.database, *opponent, std::max(0, date.days_between(today)), game_line);
        game_line.set_token("VS_AT", home_game ? "vs" : "@");
        // The first game fills UPCOMINGGAME1 and the last possible one UPCOMINGGAME5.
        table.set_token(("UPCOMINGGAME" + std::to_string(written)).c_str(), game_line.get_template_text());
    }
    // With no game left (the offseason) the table is left out: a title row
    // alone is no table.
    home.page.set_token("UPCOMING_GAMES", written > 0 ? table.get_template_text() : "");
}

// Writes two lineups, one against right-handed and one against left-handed pitchers, with nine-man
// or designated hitter rules as the team's sub-league plays.
void set_team_lineups(TEAM_HOME_PAGE &home)
{
    TEAM &team = home.team;
    team.get_roster();
    TEMPLATES_ENGINE &start = team_page_template("team_lineups_overview_table_start.tpl");
    TEMPLATES_ENGINE &line = team_page_template("team_lineups_overview_line.tpl");
    const std::string end = team_page_template("team_lineups_overview_table_end.tpl").get_template_text();
    const bool dh = home.league.sub_league_uses_dh(team.sub_league_id);
    std::string &rows = report_piece_buffer();
    for (const LINEUP_TABLE &table : LINEUP_TABLES) {
        // With a designated hitter only kinds 2 and 3 get through, without one only 0 and 1, so
        // each token is set once.
        if ((table.kind >= 2) != dh)
            continue;
        // A local parity makes both tables start with the same stripe.
        bool parity = true;
        start.clear_token_values();
        start.set_token("TITLE", table.title);
        start.set_token("TITLE_UPPER", table.title_upper);
        rows = start.get_template_text();
        for (int spot = 1; spot <= LINEUP_SPOTS; ++spot) {
            // Spots are shown from 1 but stored from 0.
            const LINEUP_SPOT &entry = team.lineups[table.kind][spot - 1];
            line.clear_token_values();
            line.set_token("Nr", short_to_text(static_cast<int16_t>(spot)));
            // Statistics and links need a real player. For an empty spot the number, the dash and
            // the stripe are all that is set.
            if (PLAYER *player = player_of(home.database, entry.player_id)) {
                player->calc_season_batting_stats(0, 0, team.team_id, 1, -1);
                const BATTING_STATS &b = player->batting_totals;
                line.set_token("PLAYER_ID", long_to_text(player->player_id));
                line.set_text_token("PLAYER_NAME", full_name(*player));
                line.set_token("B", bats_or_throws(player->bats));
                // The position he plays in this lineup, which need not be his own position on the
                // roster.
                line.set_token("POS", short_position(entry.position));
                line.set_token("AVG", rate_to_text_3(b.avg));
                line.set_token("HR", long_to_text(b.hr));
                line.set_token("RBI", long_to_text(b.rbi));
                line.set_token("SB", long_to_text(b.sb));
            } else {
                line.set_token("PLAYER_NAME", "-");
            }
            line.set_token("LINE", row_line_1_2(&parity));
            // Copied out of the template first, because the link of an empty spot is cut from the
            // finished text.
            std::string text = line.get_template_text();
            // An empty spot names no player: its dash links no page.
            if (!player_of(home.database, entry.player_id))
                drop_first_link(&text);
            rows += text;
        }
        rows += end;
        home.page.set_token(table.token, rows.c_str());
    }
}

// The order of the calls below is the order of the rows, from rotation to closers. The table is
// written even when no place is filled.
void set_team_pitching_staff(TEAM_HOME_PAGE &home)
{
    const PITCHING_STAFF &staff = home.team.pitching_staff;
    std::string &rows = report_piece_buffer();
    rows = team_page_template("team_pitching_staff_table_start.tpl").get_template_text();
    TEMPLATES_ENGINE &line = team_page_template("team_pitching_staff_line.tpl");
    // One parity for the whole table, so the stripes alternate across the roles.
    bool parity = true;
    // Reads exactly count ids without any bounds check, so each count passed below must not exceed
    // the size of its array in PITCHING_STAFF.
    const auto group = [&](const int32_t *ids, size_t count, const char *role) {
        for (size_t i = 0; i < count; ++i)
            append_pitcher_row(home, ids[i], role, line, &parity, &rows);
    };
    group(staff.rotation, STAFF_MAX_ROTATION, "Starter");
    // Spot starters are records, not bare ids, so they cannot go through the helper above.
    for (const SPOT_STARTER &spot : staff.spot_starters)
        append_pitcher_row(home, spot.player_id, "Spot Starter", line, &parity, &rows);
    group(staff.mopup_relievers, 2, "Mopup");
    group(staff.middle_relievers, 4, "Middle Reliever");
    group(staff.setup_relievers, 4, "Setup Reliever");
    group(staff.closers, 2, "Closer");
    rows += team_page_template("team_pitching_staff_table_end.tpl").get_template_text();
    home.page.set_token("PITCHING_STAFF", rows.c_str());
}
