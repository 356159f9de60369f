// world_retirements.cpp - the yearly retirements of players: who is a
// candidate, who retires, the Hall of Fame at retirement, the retirement
// texts, and every roster cleared of the retirees.
#include "model/world/world.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/links/news_waivers.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Tested both when candidates are picked and when the decision is made, so a hidden player of 18
// stays even if another rule made him a candidate.
constexpr int HIDDEN_RETIREMENT_AGE = 19;
constexpr int HISTORY_SWITCH_LAST_CANDIDATE_YEAR = 2011;   // a season before 2012
constexpr int HISTORY_SWITCH_LAST_DECISION_YEAR = 2010;    // a season before 2011
// Stands for no known level. It lies outside the levels 2 to 6 that the level rules test, so none
// of them applies.
constexpr int NO_LEVEL = 10;
constexpr uint8_t TRANSACTION_RETIRED = 6;

// The league's batting average and earned run average of the season, from
// its teams' season totals. A league whose teams hold no totals (a new
// season has cleared them) has no rate to compare with: an average of 0
// would mark every veteran pitcher.
struct WORLD_RETIREMENTS_LEAGUE_RATES {
    // Tells a real average from one that has no at bats or innings behind it. Comparisons with avg
    // or era have to test their flag first.
    bool has_avg = false;
    double avg = 0;
    bool has_era = false;
    double era = 0;
};

// Carries one run of retirements. run() takes a fixed list of players and passes each through
// get_candidacy and decide; those who go are handed to retire or remove_hidden, which mark them in
// is_gone. The rosters are cleared from those marks at the end. A league id of 0 is the run for
// free agents and hidden players, and lg is then null.
class PLAYER_RETIREMENTS {
public:
    PLAYER_RETIREMENTS(WORLD &world, DATABASE &database, int32_t league_id)
        : world(world), database(database), league_id(league_id),
          lg(league_id ? database.get_league(league_id) : nullptr),
          year(world.current_date.year), is_gone(static_cast<size_t>(database.players_by_id.count()) + 1, 0)
    {
    }

    void run();

private:
    enum class CANDIDACY { NONE, CANDIDATE, PASSED_OVER };

    CANDIDACY get_candidacy(PLAYER &player) const;
    bool decide(PLAYER &player);
    bool decide_in_organization(PLAYER &player, LEAGUE &ol, int last_year);
    void retire(PLAYER &player);
    void induct_at_retirement(PLAYER &player);
    void write_team_texts(PLAYER &player);
    void remove_hidden(PLAYER &player);
    void clear_condition(PLAYER &player) const;
    void send_mail() const;

    LEAGUE *organization_league(const PLAYER &player) const;
    // A null league gives false, so callers may follow the league pointer once this has returned
    // true. With a last year of 2010, a season of 2010 passes and 2011 does not.
    bool history_switch(const LEAGUE *league, int last_year) const
    {
        return league && league->retire_per_history && league->historical_league && league->season_year <= last_year;
    }
    const WORLD_RETIREMENTS_LEAGUE_RATES &rates_of(const LEAGUE &league);
    int position_average(const LEAGUE &league, const PLAYER &player) const;

    WORLD &world;
    DATABASE &database;
    int32_t league_id;
    LEAGUE *lg;
    int32_t year;
    // Sized to the id table's count plus 1 so that a player id can be the index directly. run()
    // leaves out ids beyond it, because retire and remove_hidden write here without a check.
    std::vector<uint8_t> is_gone;   // by player id: left every roster this run
    // Filled on demand by rates_of, so a league's teams are summed once in a run however many of
    // its players are compared.
    std::unordered_map<int32_t, WORLD_RETIREMENTS_LEAGUE_RATES> league_rates;
};

// The current organization comes first, then the last one, so a free agent is still measured
// against the league he came from. Null when neither leads to a team.
LEAGUE *PLAYER_RETIREMENTS::organization_league(const PLAYER &player) const
{
    const int32_t organization_id = player.organization_id > 0 ? player.organization_id : player.last_organization_id;
    const TEAM *organization = organization_id > 0 ? database.get_team(organization_id) : nullptr;
    return organization ? database.get_league(organization->league_id) : nullptr;
}

// The returned reference stays valid while other leagues are added, since an unordered_map does
// not move its elements when it grows.
const WORLD_RETIREMENTS_LEAGUE_RATES &PLAYER_RETIREMENTS::rates_of(const LEAGUE &league)
{
    const auto found = league_rates.find(league.league_id);
    if (found != league_rates.end())
        return found->second;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *team = database.teams.get(i);
        // All-star teams are left out, as are deleted teams and those of other leagues.
        if (!team || team->deleted || team->allstar_team || team->league_id != league.league_id)
            continue;
        batting.add_stats(team->season_stats.batting);
        pitching.add_stats(team->season_stats.pitching);
    }
    // Innings may consist of a fraction alone, so either part being above zero is enough for an
    // earned run average.
    return league_rates[league.league_id] = WORLD_RETIREMENTS_LEAGUE_RATES {
               batting.ab > 0, batting.avg, pitching.ip > 0 || pitching.ipf > 0, pitching.era};
}

// The league's average overall value at his position, by his role for a
// pitcher.
int PLAYER_RETIREMENTS::position_average(const LEAGUE &league, const PLAYER &player) const
{
    const int index = player.position == POSITION_PITCHER ? player.role : player.position;
    // An index outside the table gives 0. The tests for a share of the average then compare with
    // 0, which no overall value of zero or more falls below.
    return index >= 0 && index < LEAGUE_VALUE_TABLE_SIZE ? league.value_grade_table[index] : 0;
}

// The rules run in order and a later one overrides an earlier one. A draft-eligible player is
// dropped even with a career-ending injury, but the history switch below makes him a candidate
// again.
PLAYER_RETIREMENTS::CANDIDACY PLAYER_RETIREMENTS::get_candidacy(PLAYER &player) const
{
    const bool career_ending = player.injury_career_ending != 0;
    bool candidate = career_ending;
    if (!candidate && league_id == 0) {
        // Draft eligibility and the contract and experience rules below can still take back this
        // first choice.
        candidate = player.free_agent || (player.hidden && player.age >= HIDDEN_RETIREMENT_AGE);
    } else if (!candidate) {
        const LEAGUE *own = player.league_id ? database.get_league(player.league_id) : nullptr;
        // A league's run also covers the leagues directly under it, through their parent id.
        candidate = player.league_id == league_id || (own && own->parent_league_id == league_id);
    }
    if (player.draft_eligible)
        candidate = false;
    // Holds back a player with a signed major extension until he is 45, unless an injury ends his
    // career.
    if (player.contract_extension.is_major && player.contract_extension.years > 0 && player.age < 45 && !career_ending)
        candidate = false;
    // Newcomers with under two years of experience stay until 40; hidden players and career-ending
    // injuries are exempt.
    if (player.experience < 2 && !player.hidden && !career_ending && player.age < 40)
        candidate = false;
    // Under this switch everyone is a candidate, and the choice is left to decide().
    if (history_switch(lg, HISTORY_SWITCH_LAST_CANDIDATE_YEAR))
        candidate = true;
    if (lg && (player.league_id == league_id || player.last_league_id == league_id) && !player.hidden) {
        // The season compared is that of the parent league. A null parent is caught by
        // history_switch before top is followed.
        const LEAGUE *top = database.get_parent_league(league_id);
        // The real player's career goes on: his season is yet to come.
        if (history_switch(top, HISTORY_SWITCH_LAST_DECISION_YEAR) && player.has_real_line_after(top->season_year))
            return CANDIDACY::PASSED_OVER;
    }
    return candidate ? CANDIDACY::CANDIDATE : CANDIDACY::NONE;
}

// True when he retires. The steps run in a fixed order because each draw
// of the game's generator is made only where its step is reached.
bool PLAYER_RETIREMENTS::decide(PLAYER &player)
{
    if (player.hidden)
        return player.age >= HIDDEN_RETIREMENT_AGE && chance_in_100(50);
    // Candidates are widened through 2011 but history decides only through 2010. In a 2011 season
    // everyone reaches decide(), and the rule for leagues that retire per history then keeps most
    // players under 50.
    const bool history_decides = history_switch(lg, HISTORY_SWITCH_LAST_DECISION_YEAR);
    // For players of this league the real record settles it alone, even over a career-ending
    // injury or an announced retirement.
    if (history_decides && player.league_id == league_id)
        return !player.has_real_line_after(lg->season_year);
    if (player.injury_career_ending)
        return true;
    // Reached by players outside this league, such as those in a league below it. A later real
    // season keeps them active until 50.
    if (history_decides && player.age < 50 && player.has_real_line_after(lg->season_year))
        return false;
    if (player.retirement_announced)
        return true;
    // Past the switch year, a historical league that retires per history lets a player under 50 go
    // only for the two reasons tested above, injury or announcement.
    if (lg && lg->retire_per_history && lg->historical_league && player.age < 50)
        return false;
    const int last_year = player.get_last_year_played();
    const bool injured = player.injury_is_injured != 0;
    const bool historical = lg && lg->historical_league;
    if (player.free_agent && !injured && !historical) {
        // A full year out is needed: in 2024, a last season of 2022 retires him and one of 2023
        // does not.
        if (last_year > 0 && last_year + 1 < year)
            return true;
        // For free agents with no year played at all, who go only when experienced, at least 30
        // and in a low ability tier.
        if (last_year == 0 && player.experience >= 10 && player.age >= 30 && player.get_ability_tier() <= 2)
            return true;
    }
    if (LEAGUE *ol = organization_league(player))
        return decide_in_organization(player, *ol, last_year);
    // From here on he has no organization to be measured against. At 27 and 28 one draw is made
    // and from 29 on two, either of which can end his career. Past 30 he goes whatever they say,
    // yet the draws still advance the generator.
    bool marked = last_year > 0 && last_year + 1 < year && !injured;
    if (player.age > 26 && coin_flip())
        marked = true;
    if (player.age > 28 && coin_flip())
        marked = true;
    return marked || player.age > 30;
}

// Judges a player by the league of his organization. The early returns come before the milestone
// reprieve, so players decided there do not get it.
bool PLAYER_RETIREMENTS::decide_in_organization(PLAYER &player, LEAGUE &ol, int last_year)
{
    const int32_t own_league_id = player.league_id ? player.league_id : player.last_league_id;
    const LEAGUE *pl = own_league_id ? database.get_league(own_league_id) : nullptr;
    const int32_t level_team_id = player.team_id ? player.team_id : player.last_team_id;
    const TEAM *level_team = level_team_id ? database.get_team(level_team_id) : nullptr;
    int level = NO_LEVEL;
    // The level counts only if the team is in the league being run or he played for it. Otherwise
    // it stays at NO_LEVEL and the two level rules are passed over.
    if (level_team && (level_team->league_id == league_id || player.played_for_team_in_year(0, level_team_id)))
        if (const LEAGUE *team_league = database.get_league(level_team->league_id))
            level = team_league->league_level;
    const bool injured = player.injury_is_injured != 0;
    const int age = player.age;
    const int overall = player.values.overall_value;
    const int average = position_average(ol, player);

    bool marked = pl && player.free_agent && last_year > 0 && last_year < pl->season_year && !injured
                  && !pl->historical_league;
    const int value = static_cast<int>(player.compute_stats_value(ol.season_year, 0));
    // Weak seasons end careers early at the low levels, for some.
    const bool too_old_for_level =
        (level == 6 && age > 25) || (level == 5 && age > 26) || (level == 4 && age > 28) || (level == 3 && age > 30);
    // The oddness of a number stored with the player picks who is affected, so this rule makes no
    // random draw. Testing against 0 also catches negative odd numbers, whose remainder is -1.
    if (value <= 0 && player.hidden_number_3 % 2 != 0 && too_old_for_level)
        marked = true;
    // Aimed at long-serving veterans without a salary below the top. With an average of 50, the
    // overall value has to be under 40.
    if (level >= 2 && level <= 6 && age > 32 && player.mlb_service_years >= 10
        && player.contract.current_salary() == 0 && overall < round_to_int(0.8 * average))
        marked = true;
    if (marked)
        return true;
    // The final word for an older free agent: with an average of 50 he goes when his overall value
    // is under 35, or at 45 in any case.
    if (player.free_agent && age > 34)
        return overall < round_to_int(0.7 * average) || age >= 45;

    const bool pitcher = player.position == POSITION_PITCHER;
    const WORLD_RETIREMENTS_LEAGUE_RATES &rates = rates_of(ol);
    // Fills only the totals that fit his position, and only where a comparison needs them. The two
    // references below are bound to those totals and show the new figures after the call.
    const auto season_totals = [&] {
        if (pitcher)
            player.calc_season_pitching_stats(ol.league_id, 0, 0, 1, -1);
        else
            player.calc_season_batting_stats(ol.league_id, 0, 0, 1, -1);
    };
    const PITCHING_STATS &pitching = player.pitching_totals;
    const BATTING_STATS &batting = player.batting_totals;
    if (age >= 35 && overall < round_to_int(0.8 * average)) {
        // A declining player who is already worthy of the Hall of Fame goes without a look at his
        // season.
        if (ol.is_hall_of_fame_worthy(&player)) {
            marked = true;
        } else {
            season_totals();
            // Five games or fewer are enough to mark him. Otherwise the gap decides: with a league
            // ERA of 4.00 his has to be above 6.00, and with a league average of .260 his has to
            // be below .205.
            marked = pitcher ? pitching.g <= 5 || (rates.has_era && pitching.era - 2.0 > rates.era)
                             : batting.g <= 5 || (rates.has_avg && batting.avg + 0.055 < rates.avg);
        }
    } else if (age >= 40) {
        season_totals();
        // Players whose overall value has held up need a minimum of games before the rates count,
        // so a handful of appearances does not end a career here. The ERA gap is 1.5, so 4.00 in
        // the league means above 5.50 for him.
        marked = pitcher ? pitching.g > 1 && rates.has_era && pitching.era - 1.5 > rates.era
                         : batting.g >= 10 && rates.has_avg && batting.avg + 0.055 < rates.avg;
    }
    if (value <= 0) {
        if (age >= 38 && get_random_number(4) == 1)
            marked = true;
        // A separate draw from the one above, so at 42 and over both can be made.
        if (age >= 42 && coin_flip())
            marked = true;
    }
    // One more season for a milestone within reach.
    if (marked) {
        if (pitcher) {
            // Overwrites the same totals that held the season, so it has to stay below the season
            // comparisons.
            player.calc_career_pitching_stats(ol.league_id, 1, 0, 0);
            const int wins = player.pitching_totals.w;
            // A pitcher with 290 wins who was marked at 44 plays on; at 45 the last line retires
            // him regardless.
            if (wins >= 285 && wins <= 299)
                marked = false;
        } else {
            player.calc_career_batting_stats(ol.league_id, 1, 0, 0, 0);
            const int hits = player.batting_totals.h;
            const int home_runs = player.batting_totals.hr;
            if ((hits >= 2850 && hits <= 2999) || (home_runs >= 470 && home_runs <= 499))
                marked = false;
        }
    }
    return marked || age >= 45;
}

// The run's own league comes first and ends the search if it inducts him. Otherwise each active
// league of the world is asked. Only leagues without a waiting period act here.
void PLAYER_RETIREMENTS::induct_at_retirement(PLAYER &player)
{
    const auto induct = [&](LEAGUE *league) {
        news_awards_link.send_hall_of_fame_message(&player, league);
        player.induct_into_hall_of_fame(static_cast<int16_t>(year));
        player.add_history_entry("Was inducted to the Hall of Fame!", HISTORY_GENERAL);
    };
    if (lg && lg->hof_waiting_years == 0 && lg->is_hall_of_fame_worthy(&player)) {
        induct(lg);
        return;
    }
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (league && !league->league_inactive && league->hof_waiting_years == 0
            && league->is_hall_of_fame_worthy(&player))
            induct(league);
    }
}

// Also resets pending injuries and fatigue, so that nothing left over can act on a retired player.
void PLAYER_RETIREMENTS::clear_condition(PLAYER &player) const
{
    player.injury_is_injured = 0;
    player.injury_dtd_injury = 0;
    player.injury_career_ending = 0;
    player.injury_dl_left = 0;
    player.injury_left = 0;
    player.dtd_injury_effect = 0;
    player.pending_injury_left = 0;
    player.pending_injury_id = 0;
    player.pending_injury_career_ending = 0;
    player.pending_injury_dtd = 0;
    player.pending_dtd_injury_effect = 0;
    player.injury_length = 0;
    player.injury_setbacks = 0;
    player.injury_id = 0;
    player.injury_text.clear();
    player.prone_overall = 0;
    player.prone_leg = 0;
    player.prone_back = 0;
    player.prone_arm = 0;
    std::fill(std::begin(player.fatigue_pitches), std::end(player.fatigue_pitches), uint16_t{0});
    player.fatigue_points = 0;
    player.fatigue_played_today = 0;
    player.is_suspended = 0;
}

// Reports the retirement to his team and, for a farm club, to the parent team as well. It also
// takes him off his team, so whatever needs player.team_id has to be read before release_player.
void PLAYER_RETIREMENTS::write_team_texts(PLAYER &player)
{
    const VOND_STRING abbreviation(roster_position_abbreviation(player).c_str());
    VOND_STRING label(abbreviation.c_str());
    label.append(" ");
    label.append(player.get_html_link());
    VOND_STRING text(label.c_str());
    text.append(" retires.");
    TEAM *team = player.team_id ? database.get_team(player.team_id) : nullptr;
    // With no team there is nothing to release, so only his last league gets the line.
    if (!team) {
        if (LEAGUE *league = player.last_league_id ? database.get_league(player.last_league_id) : nullptr)
            league->add_all_transactions_txt_line(text.c_str());
        return;
    }
    VOND_STRING &list = team->retiring_players_text;
    list.append(abbreviation.c_str());
    list.append(" ");
    list.append(player.get_link_tag(true));
    if (player.hall_of_fame)
        list.append(" (Hall of Fame Inductee)");
    // Only a team without a parent gets the career summary under the name. The newline added after
    // this block then leaves a blank line between entries.
    if (team->parent_team_id == 0) {
        list.append("\n");
        const VOND_STRING summary =
            news_retirement_link.get_career_summary_text(&player, database.get_league(team->league_id));
        if (!summary.is_empty()) {
            list.append(summary.c_str());
            list.append("\n");
        }
    }
    list.append("\n");
    team->release_player(&player, true, false);
    team->add_transaction_line(text.c_str(), true, true);
    TEAM *parent = team->parent_team_id ? database.get_team(team->parent_team_id) : nullptr;
    if (!parent)
        return;
    parent->remove_player_from_lists(true, player.player_id, true);
    VOND_STRING parent_text(label.c_str());
    parent_text.append(" (");
    parent_text.append(get_league_level_name(team->level, false));
    parent_text.append(" ");
    parent_text.append(team->get_html_link(false));
    parent_text.append(") retires.");
    parent->add_transaction_line(parent_text.c_str(), false, true);
}

// The order of the steps carries meaning: induction comes before the team texts, which show the
// Hall of Fame mark, and deletion comes last because the texts and the transaction still use the
// player.
void PLAYER_RETIREMENTS::retire(PLAYER &player)
{
    player.add_history_entry("Retired from professional baseball.", HISTORY_GENERAL);
    player.retirement_year = static_cast<int16_t>(year);
    if (player.position == POSITION_PITCHER) {
        const LEAGUE *ol = organization_league(player);
        player.calc_career_pitching_stats(ol ? ol->league_id : 0, 1, 0, 0);
        // The halving drops the remainder: with 41 games, 20 starts make him a starter. The role
        // is not touched otherwise.
        if (player.pitching_totals.gs >= player.pitching_totals.g / 2)
            player.role = ROLE_STARTER;
    }
    induct_at_retirement(player);
    const int32_t own_league_id = player.league_id ? player.league_id : player.last_league_id;
    // Falls back to the run's league only if he has neither a current nor a last league.
    const LEAGUE *own_league = own_league_id ? database.get_league(own_league_id) : lg;
    storyline_trigger_link.trigger_storyline_event(STORYLINE_TRIGGER_EVENT::PLAYER_RETIRES, &database, own_league,
                                                   storyline_subject(&player, STORYLINE_DATA_OBJECT_TYPE::PLAYER), {},
                                                   {});
    player.prune_game_statistics(0);
    player.clear_events();
    player.withdraw_contract_offers();
    clear_condition(player);
    write_team_texts(player);
    // Adds the transaction only in a league's own run and only if he has statistics there. It goes
    // to the league of his last organization when that is known.
    if (league_id > 0 && player.has_stats_in_league(league_id)) {
        const int32_t organization_id = player.last_organization_id;
        const TEAM *organization = organization_id ? database.get_team(organization_id) : nullptr;
        LEAGUE *league = organization ? database.get_league(organization->league_id) : lg;
        if (league)
            league->add_transaction(player.player_id, 0, TRANSACTION_RETIRED, player.last_organization_id, "");
    }
    // With this setting, a player without a top-level line is deleted and not kept as a retiree.
    if (world.delete_never_majors && !player.has_top_level_line())
        DATABASE::delete_player(&player);
    is_gone[static_cast<size_t>(player.player_id)] = 1;
}

// A hidden player leaves no trace; his nation's pool keeps its size.
void PLAYER_RETIREMENTS::remove_hidden(PLAYER &player)
{
    DATABASE::delete_player(&player);
    is_gone[static_cast<size_t>(player.player_id)] = 1;
    if (NATION *nation = world.get_nation(player.nation_id))
        if (nation->remove_pool_player(player.player_id))
            nation->add_new_pool_player(&database);
}

// Mail goes out for a team run by a human and for a farm club whose parent is. It needs the texts
// gathered during the run, so it follows the player loop.
void PLAYER_RETIREMENTS::send_mail() const
{
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        TEAM *team = database.teams.get(i);
        if (!team || team->retiring_players_text.is_empty())
            continue;
        const TEAM *parent = team->parent_team_id ? database.get_team(team->parent_team_id) : nullptr;
        if (team->human_team || (parent && parent->human_team)) {
            const VOND_STRING text(team->retiring_players_text.c_str());
            news_retirement_link.send_players_retiring_message(text.c_str(), team);
        }
    }
}

// The texts are emptied first because write_team_texts appends to them, and last year's names
// would be mailed again.
void PLAYER_RETIREMENTS::run()
{
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i))
            team->retiring_players_text.clear();
    // The players of the table as the run begins: a new pool player may
    // take a freed slot, and his first year is not this one.
    std::vector<PLAYER *> players;
    players.reserve(static_cast<size_t>(database.players_by_id.count()));
    for (int32_t slot = 0; slot < database.players_by_id.count(); ++slot) {
        PLAYER *player = database.players_by_id.get(slot);
        if (player && !player->retired && !player->deleted && player->player_id > 0
            && static_cast<size_t>(player->player_id) < is_gone.size())
            players.push_back(player);
    }
    for (PLAYER *player : players) {
        if (get_candidacy(*player) != CANDIDACY::CANDIDATE)
            continue;
        if (!decide(*player))
            continue;
        // Set before the texts and lists are handled, and needed later when the active players are
        // filtered.
        player->retired = 1;
        if (player->hidden)
            remove_hidden(*player);
        else
            retire(*player);
    }
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i))
            team->remove_players(is_gone);
    // The id alone is not enough, as a new pool player may have taken over a freed one. Only a
    // player who is himself retired or deleted is dropped.
    std::erase_if(database.active_players, [this](const PLAYER *player) {
        return player->player_id > 0 && static_cast<size_t>(player->player_id) < is_gone.size()
               && is_gone[static_cast<size_t>(player->player_id)] && (player->retired || player->deleted);
    });
    send_mail();
    // Last of all, so the computer teams fill their rosters after the retirees are off them.
    world.manage_all_ai_rosters(1, 0);
}

} // namespace

// An id of 0 runs the free agents and hidden players; any other id runs that league and those
// directly below it.
void WORLD::retire_players(int32_t league_id)
{
    if (!database)
        return;
    PLAYER_RETIREMENTS(*this, *database, league_id).run();
}
