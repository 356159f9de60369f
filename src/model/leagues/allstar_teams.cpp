// allstar_teams.cpp - a league's two All-Star teams, their game, the choice
// and announcement of their rosters, and the emptying of the rosters after
// the season.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/news_awards.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/game/skin_loader.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

// Carries a league's All-Star Game from creating its two teams to emptying them after the season.
// The teams are ordinary TEAM objects in the database, and the league keeps just their ids, with 0
// for none. Scheduling creates them on demand and pairs them in a game; selection ranks the
// players of the clubs behind each side, fills that side's roster under quotas, announces it if
// asked and builds lineups. Selection passes its results through fields of the players themselves,
// such as selection_position and the season totals, so its steps depend on their order.
constexpr uint8_t ALLSTAR_AWARD = 9;
constexpr int ROSTER_SIZE = 28;
constexpr uint8_t ALLSTAR_TEAMS_PITCHER = 1;
constexpr uint8_t ALLSTAR_TEAMS_CATCHER = 2;
constexpr uint8_t ALLSTAR_TEAMS_DESIGNATED_HITTER = 10;
constexpr uint8_t RELIEVER_STAMINA_BELOW = 100;
constexpr int RESERVES_PER_GROUP = 3;
constexpr int16_t ALLSTAR_GAME_TIME = 1905;


bool has_one_sub_league_with_odd_divisions(const LEAGUE &league)
{
    // A lone sub league is split into two halves by division, which an odd number does not allow.
    // With any other number of sub leagues the test is false, and zero divisions count as even.
    const SUB_LEAGUE *only = league.sub_league_count() == 1 ? league.get_sub_league(0) : nullptr;
    return only && only->division_count() % 2 != 0;
}

// The game cannot be held there; the user's setting changes, so say so.
bool switch_off_when_impossible(LEAGUE &league)
{
    if (!has_one_sub_league_with_odd_divisions(league))
        return false;
    // Logged while the setting is still on, so later calls for the same league stay silent.
    if (league.allstar_game) {
        VOND_STRING line("League = ");
        line.append(league.name);
        line.append(" - one sub league with an odd number of divisions: no All-Star Game");
        add_to_log_file("allstar_game", line.c_str());
    }
    league.allstar_game = 0;
    return true;
}

TEAM *allstar_team(const DATABASE &database, int32_t team_id)
{
    // An id of 0 means that no team was created, and it is answered without asking the database.
    return team_id != 0 ? database.get_team(team_id) : nullptr;
}

bool both_teams_exist(const DATABASE &database, const LEAGUE &league)
{
    return allstar_team(database, league.allstar_team_id0) && allstar_team(database, league.allstar_team_id1);
}

// The teams that send players to side s.
void side_teams(const LEAGUE &league, int side, PTRARRAY *teams)
{
    teams->clear_elements();
    // With two sub leagues the side number is also the sub league's index.
    if (league.sub_league_count() == 2) {
        league.get_sub_league_teams(teams, side);
        return;
    }
    const SUB_LEAGUE *first = league.get_sub_league(0);
    if (!first)
        return;
    // Six divisions give a half of 3: side 0 takes divisions 0 to 2 and side 1 takes 3 to 5. This
    // relies on the even number that switch_off_when_impossible insists on for a lone sub league.
    const int32_t half = first->division_count() / 2;
    PTRARRAY division_teams;
    for (int32_t d = side * half; d < (side + 1) * half; ++d) {
        league.get_division_teams(0, &division_teams, d);
        for (int32_t t = 0; t < division_teams.count(); ++t)
            teams->add(division_teams.get(t));
    }
}

void name_team(const LEAGUE &league, int side, TEAM *team)
{
    VOND_STRING number;
    // Sides count from 0, names from 1: side 0 without a name of its own becomes "Subleague 1" or
    // "Team 1".
    number.set_int(side + 1);
    team->nickname.set("All-Stars");
    if (league.sub_league_count() == 2) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(side);
        team->name = sub_league->name.is_empty() ? VOND_STRING("Subleague ").concat(number) : sub_league->name;
        team->abbr = sub_league->abbr.is_empty() ? VOND_STRING("SL").concat(number) : sub_league->abbr;
        return;
    }
    const SUB_LEAGUE *first = league.get_sub_league(0);
    // A division can lend its name just when there are two, as each side is then exactly one
    // division. With four, a side spans two of them and is called "Team 1" or "Team 2".
    const DIVISION *division = first && first->division_count() == 2 ? first->get_division(side) : nullptr;
    if (division)
        team->name = division->name.is_empty() ? VOND_STRING("Divisions ").concat(number) : division->name;
    else
        team->name = VOND_STRING("Team ").concat(number);
    team->abbr = VOND_STRING("AS").concat(number);
}

// The batting or pitching score of the season so far; -1 for too little
// playing time.
double selection_score(PLAYER &player, int32_t league_id)
{
    if (player.position == ALLSTAR_TEAMS_PITCHER) {
        // The call leaves its result in pitching_totals, which is read here and again by
        // ROSTER_PICKER when it tells starters from relievers.
        player.calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
        const PITCHING_STATS &p = player.pitching_totals;
        // The -1 lowers his rank but does not remove him: he stays a candidate and may still fill
        // a place that nobody better takes.
        if (p.g <= 5)
            return -1;
        // 90 ip, 30 er, 80 k, a 10-5 record, no saves or blown saves and a vorp of 20 give 50 - 30
        // + 8 + 30 + 20 = 78.
        return 5.0 * p.ip / 9 - p.er + p.k / 10.0 + 2.5 * p.s + 2.0 * (2 * p.w - p.l) - 2.0 * p.bs + p.vorp;
    }
    player.calc_season_batting_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
    const BATTING_STATS &b = player.batting_totals;
    if (b.g < 1)
        return -1;
    // 80 rbi, 90 r, 10 sb and a vorp of 30 add up to 48; an ops of .900 multiplies that by 1.9 to
    // 91.2.
    return (b.rbi / 10 + b.vorp + b.r / 10 + b.sb / 10) * (b.ops + 1);
}

void clear_lists(TEAM *team)
{
    team->roster.clear();
    std::fill(std::begin(team->active_roster), std::end(team->active_roster), 0);
    std::fill(std::begin(team->roster_40_man), std::end(team->roster_40_man), 0);
}

// The six passes that fill a side's active roster from the ranked
// candidates under the position quotas.
class ROSTER_PICKER {
public:
    // The ranking is held by reference and must outlive the picker. The team's lists have to be
    // empty, as picking starts at slot 0 and does not look at what is there.
    ROSTER_PICKER(TEAM *team, const std::vector<PLAYER *> &ranked, int rotation_size)
        : team(team), ranked(ranked), rotation(rotation_size)
    {
    }

    // With enough candidates the quotas fill the roster exactly. A rotation of 5 gives 6 starters
    // and 6 relievers; then come 2 catchers and 7 other fielders, 1 more batter, and 3 infield and
    // 3 outfield reserves: 28. Another rotation size up to 11 shifts places between starters and
    // relievers but keeps the 12 pitchers.
    void pick()
    {
        int starters = 0;
        // take comes last in the condition because it changes the roster; the quota and the role
        // must have passed before it runs. A pitcher with 20 games needs 11 starts to count as a
        // starter here.
        for (PLAYER *player : ranked)
            if (starters < rotation + 1 && is_pitcher(*player) && player->pitching_totals.gs > player->pitching_totals.g / 2
                && take(player))
                ++starters;
        int relievers = 0;
        for (PLAYER *player : ranked) {
            if (relievers >= 11 - rotation)
                break;
            // A pitcher of low stamina who was taken as a starter is refused by take and so uses
            // up no reliever's place.
            if (is_pitcher(*player) && player->pitching_ratings.misc.stamina < RELIEVER_STAMINA_BELOW && take(player))
                ++relievers;
        }
        int at_position[ALLSTAR_TEAMS_DESIGNATED_HITTER] = {};
        for (PLAYER *player : ranked) {
            const int32_t position = player->selection_position;
            // Designated hitters are left out here and can enter through the fourth or the last
            // pass. The test also keeps position within the bounds of at_position.
            if (is_pitcher(*player) || position < ALLSTAR_TEAMS_CATCHER || position >= ALLSTAR_TEAMS_DESIGNATED_HITTER)
                continue;
            const int quota = position == ALLSTAR_TEAMS_CATCHER ? 2 : 1;
            if (at_position[position] < quota && take(player))
                ++at_position[position];
        }
        // The best batter still free gets one place whatever his position; the loop ends with the
        // first success.
        for (PLAYER *player : ranked)
            if (!is_pitcher(*player) && take(player))
                break;
        int infield = 0;
        int outfield = 0;
        for (PLAYER *player : ranked) {
            if (infield >= RESERVES_PER_GROUP && outfield >= RESERVES_PER_GROUP)
                break;
            if (is_pitcher(*player))
                continue;
            const int32_t position = player->selection_position;
            // Once a group is full its players are passed over while the other group goes on
            // filling. Catchers and designated hitters belong to neither.
            if (position >= 3 && position <= 6 && infield < RESERVES_PER_GROUP && take(player))
                ++infield;
            else if (position >= 7 && position <= 9 && outfield < RESERVES_PER_GROUP && take(player))
                ++outfield;
        }
        // Makes up for quotas that could not be met, for example with too few relievers, by rank
        // alone and with pitchers allowed.
        for (PLAYER *player : ranked) {
            if (taken >= ROSTER_SIZE)
                break;
            take(player);
        }
    }

private:
    static bool is_pitcher(const PLAYER &player) { return player.selection_position == ALLSTAR_TEAMS_PITCHER; }

    // False when he is on the roster already.
    bool take(PLAYER *player)
    {
        // The passes overlap, so the same player comes by several times. The answer tells the
        // caller whether to count him.
        for (int i = 0; i < taken; ++i)
            if (team->active_roster[i] == player->player_id)
                return false;
        team->active_roster[taken++] = player->player_id;
        return true;
    }

    TEAM *team;
    const std::vector<PLAYER *> &ranked;
    int rotation;
    // Both the number of players picked and the next free slot of active_roster.
    int taken = 0;
};

const char *position_abbreviation(const PLAYER &player)
{
    static constexpr const char *ABBREVIATIONS[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                                    "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // A pitcher whose role is 11, 12 or 13 is shown as SP, MR or CL; with any other role he is a
    // plain P.
    const int code = player.position == ALLSTAR_TEAMS_PITCHER && player.role >= 11 && player.role <= 13 ? player.role
                                                                                           : player.position;
    return code >= 1 && code <= 13 ? ABBREVIATIONS[code] : "-";
}

// ".300" from 0.300: three decimals without the leading zero.
void append_rate(VOND_STRING *text, double rate)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", rate);
    // 0.2996 is printed as "0.300" and shown as ".300", while a perfect 1 stays "1.000".
    const char *shown = buffer[0] == '0' ? buffer + 1 : buffer;
    text->append(shown);
}

void append_statistics(VOND_STRING *text, PLAYER &player, int32_t league_id)
{
    // Pitchers read like "10-5, 3 SV, 2.95 ERA", with the saves dropped when there are none.
    // Batters read like ".300/.380/.500, 25 HR, 80 RBI".
    if (player.position < 2) {
        player.calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
        const PITCHING_STATS &p = player.pitching_totals;
        text->append_int(p.w);
        text->append("-");
        text->append_int(p.l);
        text->append(", ");
        if (p.s >= 1) {
            text->append_int(p.s);
            text->append(" SV, ");
        }
        char era[32];
        std::snprintf(era, sizeof era, "%.2f", p.era);
        text->append(era);
        text->append(" ERA");
        return;
    }
    player.calc_season_batting_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
    const BATTING_STATS &b = player.batting_totals;
    append_rate(text, b.avg);
    text->append("/");
    append_rate(text, b.obp);
    text->append("/");
    append_rate(text, b.slg);
    text->append(", ");
    text->append_int(b.hr);
    text->append(" HR, ");
    text->append_int(b.rbi);
    text->append(" RBI");
}

bool announced_before(const PLAYER *a, const PLAYER *b)
{
    // By position, then pitchers by role, then last and first name. Full namesakes compare as
    // equal, and the stable sort leaves them in roster order.
    if (a->position != b->position)
        return a->position < b->position;
    if (a->position == ALLSTAR_TEAMS_PITCHER && a->role != b->role)
        return a->role < b->role;
    const int by_last = std::strcmp(a->get_last_name(), b->get_last_name());
    if (by_last != 0)
        return by_last < 0;
    return std::strcmp(a->get_first_name(), b->get_first_name()) < 0;
}

void announce_side(LEAGUE &league, int side, TEAM *team, DATABASE &database)
{
    const CALENDAR_DATE *today = database.world ? &database.world->current_date : nullptr;
    TXT_FILE_CACHE *files = app_state.txt_file_cache.get();
    VOND_STRING heading(team->name);
    heading.append(" All-Star Game Selections announced:");
    if (files)
        files->add_line_to_txt_file(heading.c_str(), TXT_FILE_LEAGUE_NEWS, league.league_id, today);
    VOND_STRING &selection = league.allstar_selection_texts[side];
    // Emptied first, so a new announcement replaces the league's stored text for this side.
    selection.clear();
    // Fills team->players from the roster just picked; the loop below reads that list.
    team->get_active_roster(false);
    std::vector<PLAYER *> roster;
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i))
            roster.push_back(player);
    std::stable_sort(roster.begin(), roster.end(), announced_before);
    // The award is booked under sub league 0 when there is just one, although both sides hold
    // players from it.
    const int32_t sub_league = league.sub_league_count() == 1 ? 0 : side;
    for (PLAYER *player : roster) {
        player->add_award(league.league_id, sub_league, ALLSTAR_AWARD, 0);
        const char *abbreviation = position_abbreviation(*player);
        VOND_STRING statistics;
        append_statistics(&statistics, *player, league.league_id);
        VOND_STRING tail(" (");
        tail.append(database.get_team_abbr(player->team_id));
        tail.append(") - ");
        tail.append(statistics);
        VOND_STRING line(abbreviation);
        line.append(" ");
        // Each player is written in two forms: a link tag for the text kept by the league, and an
        // HTML link for the news files.
        line.append(player->get_link_tag(true));
        line.append(tail);
        line.append("\n");
        selection.append(line);
        const VOND_STRING &html_link = get_person_html_link(*player);
        VOND_STRING news_line(abbreviation);
        news_line.append(" ");
        news_line.append(html_link);
        news_line.append(tail);
        if (files)
            files->add_line_to_txt_file(news_line.c_str(), TXT_FILE_LEAGUE_NEWS, league.league_id, today);
        // Players without a club have no team news to write to, but they still appear in the
        // league's.
        if (player->team_id != 0 && files) {
            VOND_STRING team_line(abbreviation);
            team_line.append(" ");
            team_line.append(html_link);
            team_line.append(" was selected to the ");
            team_line.append(league.name);
            team_line.append(" All-Star Game.");
            files->add_line_to_txt_file(team_line.c_str(), TXT_FILE_TEAM_NEWS, player->team_id, today);
        }
        // Cards are made for leagues without a parent league, so minor leagues below another get
        // none.
        if (league.parent_league_id == 0) {
            char caption[] = "All-Star";
            // A second, writable array, so that turning it into a file name leaves the caption on
            // the card alone.
            char file_caption[] = "All-Star";
            make_valid_file_name(file_caption, false);
            baseball_card_link.create_bb_card(today ? today->year : league.season_year, player, caption, file_caption,
                                              "all_star");
        }
    }
}

// The teams exist afterwards unless the league cannot hold the game.
bool ensure_teams(LEAGUE &league, DATABASE &database)
{
    if (switch_off_when_impossible(league))
        return false;
    if (!both_teams_exist(database, league))
        league.create_allstar_teams();
    // Tested again because creation does nothing while allstar_game is off. Callers may use both
    // teams without a null check once this is true.
    return both_teams_exist(database, league);
}

} // namespace

void LEAGUE::create_allstar_teams()
{
    DATABASE *database = app_state.database;
    // Past this point two new teams are made and both ids overwritten, without a look for existing
    // ones, so callers first check whether a team is missing.
    if (!database || switch_off_when_impossible(*this) || !allstar_game)
        return;
    static constexpr const char *COLOURS[2][2] = {{"TEAM_COLOR_RED_1", "TEAM_COLOR_BLACK"},
                                                  {"TEAM_COLOR_BLUE_1", "TEAM_COLOR_WHITE"}};
    for (int side = 0; side < 2; ++side) {
        auto created = std::make_unique<TEAM>("", "", "");
        // Taken before the move, after which created is empty. The team belongs to the database
        // from then on, and its team_id is read only after it was added.
        TEAM *team = created.get();
        database->add_team(std::move(created));
        team->league_id = league_id;
        if (sub_league_count() == 2)
            team->sub_league_id = side;
        (side == 0 ? allstar_team_id0 : allstar_team_id1) = team->team_id;
        team->allstar_team = 1;
        team->level = league_level;
        team->background_color_id = get_skin_colour(COLOURS[side][0]);
        team->text_color_id = get_skin_colour(COLOURS[side][1]);
        team->make_chosen_colors_opaque();
        name_team(*this, side, team);
        // Its logo now, as the next load would find or make it, so that a
        // save and load leaves the team as it was; the logo's draws are
        // its own and leave the game's random source where it stood.
        if (database->team_logos_folder) {
            const GAME_RANDOM_STATE_KEEPER random_state;
            team->create_logo(*database->team_logos_folder, database->logo_flag != 0);
        }
    }
}

void LEAGUE::schedule_allstar_game()
{
    DATABASE *database = app_state.database;
    WORLD *game_world = database ? database->world.get() : nullptr;
    if (!game_world)
        return;
    if (allstar_team_id0 == 0 || allstar_team_id1 == 0)
        create_allstar_teams();
    // Looked up before the new game is added, so that it can mean just the old one. It is needed
    // twice: to swap the sides and to be marked deleted.
    SCHEDULED_GAME *previous = game_world->find_league_game_of_type_4(league_id);
    if (has_one_sub_league_with_odd_divisions(*this)) {
        switch_off_when_impossible(*this);
        if (previous)
            previous->deleted = 1;
        return;
    }
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = league_id;
    // A replaced game swaps home and away. Without one the year decides: team 0 is at home in 2024
    // and team 1 in 2025.
    if (previous) {
        game->home_team = previous->away_team;
        game->away_team = previous->home_team;
    } else if (season_year % 2 == 0) {
        game->home_team = allstar_team_id0;
        game->away_team = allstar_team_id1;
    } else {
        game->home_team = allstar_team_id1;
        game->away_team = allstar_team_id0;
    }
    // The ballpark of a team of the home side's sub league.
    const int32_t park_sub_league = game->home_team == allstar_team_id1 && sub_league_count() == 2 ? 1 : 0;
    PTRARRAY candidates;
    get_sub_league_teams(&candidates, park_sub_league);
    const int32_t count = candidates.count();
    // Without a club to lend its ballpark nothing is scheduled, and a previous game stays as it
    // was.
    if (count == 0)
        return;
    const int32_t draw = game_rand();
    // Maps the draw to 1 up to count. With 15 clubs a draw at half of the range gives 7.5, cut to
    // 7, plus 1 is 8. The min catches a draw equal to GAME_RAND_MAX, which would give 16.
    const int32_t pick = std::min(count, static_cast<int32_t>(static_cast<double>(draw) / GAME_RAND_MAX * count) + 1);
    if (TEAM *home = allstar_team(*database, game->home_team))
        if (const TEAM *host = candidates.get_as<TEAM>(pick - 1))
            home->park_id = host->park_id;
    game->game_type = GT_ALLSTAR;
    game->day = static_cast<uint8_t>(allstar_date.day);
    game->month = static_cast<uint8_t>(allstar_date.month);
    game->year = static_cast<uint16_t>(allstar_date.year);
    game->time = ALLSTAR_GAME_TIME;
    game_world->add_scheduled_game(std::move(game));
    // Marked only now that its replacement is in place, so the early return above cannot cost the
    // league its game.
    if (previous)
        previous->deleted = 1;
}

void LEAGUE::select_allstar_teams(bool announce)
{
    DATABASE *database = app_state.database;
    if (!database || !ensure_teams(*this, *database))
        return;
    PTRARRAY teams;
    for (int side = 0; side < 2; ++side) {
        TEAM *allstars = allstar_team(*database, side == 0 ? allstar_team_id0 : allstar_team_id1);
        side_teams(*this, side, &teams);
        std::vector<std::pair<double, PLAYER *>> scored;
        for (int32_t t = 0; t < teams.count(); ++t) {
            TEAM *team = teams.get_as<TEAM>(t);
            if (!team)
                continue;
            // Fills the club's players list, which the next loop walks; only the active roster is
            // considered.
            team->get_active_roster(false);
            for (int32_t p = 0; p < team->players.count(); ++p) {
                PLAYER *player = team->players.get_as<PLAYER>(p);
                if (!player)
                    continue;
                // The picker goes by selection_position and not by position, so it must be set for
                // every candidate before pick runs.
                player->selection_position = player->position;
                player->sort_value = selection_score(*player, league_id);
                scored.emplace_back(player->sort_value, player);
            }
        }
        // Best score first. Only the scores are compared, and the stable sort keeps equal ones in
        // club and roster order, so the choice does not hinge on pointer values.
        std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        std::vector<PLAYER *> ranked;
        ranked.reserve(scored.size());
        for (const auto &entry : scored)
            ranked.push_back(entry.second);
        // Has to happen before picking: last year's ids beyond the new picks would otherwise
        // remain and be copied into the roster below.
        clear_lists(allstars);
        ROSTER_PICKER(allstars, ranked, strategy.strategy_rotation_size).pick();
        // Copies the picks slot by slot into the full roster and leaves empty slots alone.
        for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
            if (allstars->active_roster[slot] != 0)
                allstars->roster.set(slot, allstars->active_roster[slot]);
        if (announce)
            announce_side(*this, side, allstars, *database);
        // Loads the picked players also when nothing was announced, ahead of the lineups and the
        // pitching staff.
        allstars->get_active_roster(false);
        allstars->compute_best_lineups();
        allstars->build_lineups();
        allstars->set_auto_pitching_staff();
    }
}

int32_t LEAGUE::allstar_team_of_club(int32_t club_id) const
{
    PTRARRAY teams;
    for (int side = 0; side < 2; ++side) {
        // The same split that selection uses, so a club is matched to the team its players are
        // picked for. A club on neither side gives 0.
        side_teams(*this, side, &teams);
        for (int32_t t = 0; t < teams.count(); ++t)
            if (const TEAM *team = teams.get_as<TEAM>(t); team && team->team_id == club_id)
                return side == 0 ? allstar_team_id0 : allstar_team_id1;
    }
    return 0;
}

void LEAGUE::clear_allstar_rosters()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    for (int32_t team_id : {allstar_team_id0, allstar_team_id1}) {
        TEAM *team = allstar_team(*database, team_id);
        if (!team)
            continue;
        for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
            // The player is taken off the team's lists first, while his id is still at hand; then
            // the slot is zeroed in all three arrays. The teams and their ids stay with the
            // league.
            const int32_t player_id = team->roster[slot];
            if (player_id != 0)
                team->remove_player_from_lists(true, player_id, true);
            team->roster.set(slot, 0);
            team->active_roster[slot] = 0;
            team->roster_40_man[slot] = 0;
        }
    }
}
