// home_player_paragraphs.cpp - the home view's paragraphs about players and
// standing: the waiver wire and trading block players worth a look, the
// shortlist's form, the minor-league moves, the power ranking, the notes,
// the retirements and the coming 10/5 rights.
#include <string>
#include <vector>

#include "ai/roster/projection.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/manager_note.h"
#include "model/people/player.h"
#include "model/people/player_rating_comparisons.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/manager/manager_home_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "platform/ptr_array.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Upper limit on the names in a list paragraph. It cuts after sorting, so the order from
// sort_by_career_value decides who is named. The waiver wire list passes its own size instead and
// names everyone.
constexpr size_t NAMED_PLAYERS = 5;
constexpr uint8_t ON_TRADING_BLOCK = 2;
constexpr int YOUNG_PLAYER_AGE = 25;
// The season form the shortlist and the level moves name, either way.
constexpr double SHORTLIST_FORM = 5.0;
// Level moves ask for twice the form of the shortlist, on top of the suggested move itself.
constexpr double LEVEL_CHANGE_FORM = 10.0;

// "... :\n" and the list, or nothing when no player is left.
std::string titled_list(const char *title, const std::vector<PLAYER *> &players, size_t limit, bool with_teams)
{
    // An empty result means there is no paragraph; callers test for it or leave the test to the
    // add helper in add_player_paragraphs.
    if (players.empty())
        return {};
    return std::string(title) + (with_teams ? describe_player_list_with_teams(players, limit)
                                            : describe_player_list(players, limit))
           + ".";
}

// Serves as the bar a young player's talent must clear in is_interesting_player. An index outside
// the table gives 0, so any positive talent value then passes.
int league_average_value(const LEAGUE &league, const PLAYER &player)
{
    // Position 1 is looked up by role, the others by position: position 6 reads entry 6, while
    // position 1 with role 12 reads entry 12.
    const int index = player.position == 1 ? player.role : player.position;
    return index >= 0 && index < LEAGUE_VALUE_TABLE_SIZE ? league.position_overall_values[index] : 0;
}

}  // namespace

bool stats_value_reaches(double value, double bound)
{
    // The sign of the bound picks the direction, so one test serves both good and bad form. With
    // 5.0 a value of 5.0 or 7 passes; with -5.0 a value of -6 passes and -4.9 does not.
    return bound >= 0 ? value >= bound : value <= bound;
}

// Reorders the vector in place by way of a PTRARRAY, whose sort takes the comparison function. The
// pointers move, the players themselves are untouched.
void sort_by_career_value(std::vector<PLAYER *> *players)
{
    PTRARRAY list;
    for (PLAYER *player : *players)
        list.add(player);
    list.sort(compare_players_by_career_value, 0);
    for (int32_t i = 0; i < list.count(); ++i)
        (*players)[static_cast<size_t>(i)] = list.get_as<PLAYER>(i);
}

std::string describe_player_list_with_teams(const std::vector<PLAYER *> &players, size_t limit)
{
    const DATABASE *database = app_state.database;
    std::string text;
    for (size_t i = 0; i < players.size() && i < limit; ++i) {
        // Wrapping a single player lets describe_player_list write the entry, so both kinds of
        // list name players alike while the team is added after each one.
        std::vector<PLAYER *> one = {players[i]};
        text += (i ? ", " : "") + describe_player_list(one, 1);
        // Without a database or a matching team the player is still listed, just without the
        // bracketed team and level.
        const TEAM *team = database ? database->get_team(players[i]->team_id) : nullptr;
        if (team)
            text += std::string(" (") + database->get_team_name(team->team_id, true).c_str() + ", "
                    + get_league_level_name(team->level, false).c_str() + ")";
    }
    return text;
}

// The flag belongs to the caller, who sets it to false before a loop and passes the same one for
// each player. Resetting it inside the loop would ask for a roster rebuild per player.
bool is_interesting_player(TEAM *team, const LEAGUE &league, PLAYER *player, bool *organization_refreshed)
{
    // The organisation's rosters are rebuilt for the first judgement only.
    const bool refresh = !*organization_refreshed;
    *organization_refreshed = true;
    if (would_make_active_roster(team, player, refresh, false))
        return true;
    // Reached only when the player would not make the active roster. Age 25 still counts as young,
    // and talent must be strictly above the league average.
    return player->age <= YOUNG_PLAYER_AGE && player->values.talent_value > league_average_value(league, *player);
}

std::string describe_waiver_players(TEAM *team, const LEAGUE &league)
{
    PTRARRAY wire;
    league.get_waiver_wire(&wire);
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < wire.count(); ++i)
        players.push_back(wire.get_as<PLAYER>(i));
    // Sorting before the filter is enough, because the filter keeps the order of those it lets
    // through.
    sort_by_career_value(&players);
    std::vector<PLAYER *> kept;
    bool refreshed = false;
    // Leaves out players this team has already claimed and those who belong to its own
    // organization.
    for (PLAYER *player : players)
        if (player->claimed_team_id != team->team_id && player->organization_id != team->team_id
            && is_interesting_player(team, league, player, &refreshed))
            kept.push_back(player);
    return titled_list("There are the following interesting players on the <waiver wire:page#16> :\n", kept,
                       kept.size(), false);
}

// Walks all active players rather than a ready list. It needs app_state.database to be set, which
// create_home_view has checked before it gets here.
std::string describe_trading_block_players(TEAM *team, const LEAGUE &league)
{
    const DATABASE &database = *app_state.database;
    std::vector<PLAYER *> kept;
    bool refreshed = false;
    for (PLAYER *player : database.active_players) {
        if (player->retired || player->deleted || player->hidden || player->league_id == 0
            || player->organization_id == team->team_id || player->trade_status != ON_TRADING_BLOCK)
            continue;
        // The parent lookup is done only for players outside this league; nullptr for a player
        // inside it is harmless because the next test checks the league first.
        const LEAGUE *parent = player->league_id == league.league_id ? nullptr
                                                                     : database.get_parent_league(player->league_id);
        // Keeps players of this league and of leagues that have it as parent; a league with no
        // parent found is dropped.
        if (player->league_id != league.league_id && (!parent || parent->league_id != league.league_id))
            continue;
        // The roster judgement comes after the plain field tests, so no rebuild is requested if
        // nobody on the block passes them.
        if (is_interesting_player(team, league, player, &refreshed))
            kept.push_back(player);
    }
    sort_by_career_value(&kept);
    return titled_list("There are the following interesting players on the <trading block:page#14> :\n", kept,
                       NAMED_PLAYERS, false);
}

std::vector<std::string> describe_shortlist(const HUMAN_MANAGER &manager, const LEAGUE &league)
{
    const DATABASE &database = *app_state.database;
    std::vector<PLAYER *> good, bad;
    for (int32_t id : manager.player_shortlist) {
        PLAYER *player = database.get_player(id);
        // Ids on the shortlist that no longer lead to a player are skipped.
        if (!player)
            continue;
        const double value = player->compute_stats_value(league.season_year, 0);
        // Form between the two bounds puts a player in neither list: 6 is good, -5 is bad, 2 is
        // left out.
        if (stats_value_reaches(value, SHORTLIST_FORM))
            good.push_back(player);
        else if (stats_value_reaches(value, -SHORTLIST_FORM))
            bad.push_back(player);
    }
    sort_by_career_value(&good);
    sort_by_career_value(&bad);
    std::vector<std::string> paragraphs;
    for (const std::string &text : {titled_list("Shortlisted players performing well:\n", good, NAMED_PLAYERS, false),
                                    titled_list("Shortlisted players struggling:\n", bad, NAMED_PLAYERS, false)})
        if (!text.empty())
            paragraphs.push_back(text);
    return paragraphs;
}

std::vector<std::string> describe_minor_league_moves(TEAM *team, const LEAGUE &league)
{
    // The affiliates' players arrive in team->players, the same array get_roster is used to fill
    // elsewhere. Whoever needs the team's own roster afterwards must load it again, as
    // describe_retirements does.
    team->get_affiliates_roster();
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < team->players.count(); ++i)
        players.push_back(team->players.get_as<PLAYER>(i));
    std::vector<PLAYER *> up, down;
    for (PLAYER *player : players) {
        const int change = suggest_roster_level_change(player);
        if (change == 0)
            continue;
        const double value = player->compute_stats_value(league.season_year, 0);
        // The suggested direction and the form must agree. A suggestion of 1 with form 12 is
        // named, with form 4 it is not; -1 needs -10 or lower.
        if (change == 1 && stats_value_reaches(value, LEVEL_CHANGE_FORM))
            up.push_back(player);
        else if (change == -1 && stats_value_reaches(value, -LEVEL_CHANGE_FORM))
            down.push_back(player);
    }
    sort_by_career_value(&up);
    sort_by_career_value(&down);
    std::vector<std::string> paragraphs;
    for (const std::string &text :
         {titled_list("Minor league players who probably deserve to be promoted:\n", up, NAMED_PLAYERS, true),
          titled_list("Minor league players who probably need to be demoted:\n", down, NAMED_PLAYERS, true)})
        if (!text.empty())
            paragraphs.push_back(text);
    return paragraphs;
}

std::string describe_power_ranking(int place, int team_count)
{
    std::string text = "Your team ranked %p out of %n in the latest power rankings.";
    fill_placeholder(&text, "%p", get_ordinal_text(place).c_str());
    fill_placeholder(&text, "%n", std::to_string(team_count));
    return text;
}

std::string describe_note(const MANAGER_NOTE &note)
{
    std::string text = std::string(format_date(note.note_date, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, nullptr)) + " "
                       + note.title.c_str() + "\n\n" + note.text.c_str();
    // The interval is mentioned only for repeating notes.
    if (note.repeat)
        text += "\n(recurring reminder, every " + std::to_string(note.interval) + " days)";
    return text;
}

std::string describe_retirements(TEAM *team)
{
    // Reloads the roster, since describe_minor_league_moves may have left the affiliates' players
    // in the array.
    team->get_roster();
    std::vector<PLAYER *> leaving;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (player->retirement_announced)
            leaving.push_back(player);
    }
    sort_by_career_value(&leaving);
    return titled_list("The following players have announced their retirement after the season ends:\n", leaving,
                       NAMED_PLAYERS, true);
}

std::string describe_ten_five_players(TEAM *team)
{
    team->get_roster();
    std::vector<PLAYER *> soon;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        // Players whose contract already carries a no-trade clause are left out.
        if (player->will_have_ten_five_rights_soon() && !player->contract.no_trade)
            soon.push_back(player);
    }
    sort_by_career_value(&soon);
    return titled_list("The following player(s) will reach 10/5 status (right to veto any trade) soon:\n", soon,
                       NAMED_PLAYERS, false);
}

// Adds the paragraphs from top to bottom, moving the caller's row on with each. left_grid must
// exist already, and team may be null, in which case only the shortlist and the notes can appear.
void MANAGER_HOME_PAGE::add_player_paragraphs(int *row, HUMAN_MANAGER &manager, TEAM *team, LEAGUE &league)
{
    // Drops empty texts in one place, so the describe functions can return nothing freely.
    const auto add = [&](const std::string &text) {
        if (!text.empty())
            add_paragraph_row(left_grid, row, "MANAGER_HOME_PI", 424, text);
    };
    // False without a team, so the blocks that test it can use team directly.
    const bool major = team && team->parent_team_id == 0;
    if (major && league.rules_waiver_period_length > 0)
        add(describe_waiver_players(team, league));
    if (major && league.rules_trading)
        add(describe_trading_block_players(team, league));
    for (const std::string &text : describe_shortlist(manager, league))
        add(text);
    if (team) {
        // An affiliate id of 0 is an empty slot; one other id is enough.
        bool affiliated = false;
        for (int32_t id : team->affiliate_team_ids)
            affiliated = affiliated || id != 0;
        if (affiliated)
            for (const std::string &text : describe_minor_league_moves(team, league))
                add(text);
    }
    // Relies on the order of the league state values: states after the playoffs show no owner
    // mood.
    if (team && major && team->owner != 0 && league.league_state <= LEAGUE_STATE_PLAYOFFS) {
        // Only a low score is reported: 39 brings the paragraph, 40 does not.
        const int32_t score = team->get_season_score();
        if (score < 40)
            add(describe_owner_mood(score, team->finances.owner_expectation));
    }
    // Needs at least five decided games, so 3-2 qualifies and 2-2 does not. A ranking of 0 counts
    // as not ranked.
    if (team && league.league_state == LEAGUE_STATE_REGULAR_SEASON && team->w + team->l > 4
        && team->power_ranking_last_week != 0)
        add(describe_power_ranking(team->power_ranking_last_week, league.count_teams(-1)));
    // Goes backwards, so the note added last to the list is shown first.
    for (auto note = manager.notes.rbegin(); note != manager.notes.rend(); ++note)
        if (*note)
            add(describe_note(**note));
    if (team)
        add(describe_retirements(team));
    if (team && league.rules_trading && league.ten_five_rule)
        add(describe_ten_five_players(team));
}
