// league_evolution.cpp - the kinds of change of an evolving league, each
// with its phase, gap, chance and limits, and the 2013 realignment.
#include "setup/historical/league_evolution.h"

#include <cstdint>

#include "ai/money/fans.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/schedule_file.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/links/news.h"
#include "model/links/news_owner.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/storyline_events.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "setup/world/team_colors.h"
#include "setup/world/team_names.h"
#include "utilities/game_random.h"

namespace {

// Rolls small random changes to a top league as its years go by. run_league_evolution picks the
// kinds that fit the current phase and passes them, in the order of this enum, to
// EVOLUTION::apply, which sends each to its handler. A handler tests the league's limits, the gap
// since the last change and a random chance; on success it alters the league, sends news and
// stores the year. The values index evolution_flags and evolution_values, so a new order would
// pair the stored years with other kinds.
enum KIND : int {
    KIND_EXPANSION = 0,
    KIND_RELOCATION,
    KIND_NICKNAME,
    KIND_SCHEDULE_LENGTH,
    KIND_ACTIVE_ROSTER,
    KIND_EXPANDED_ROSTER,
    KIND_SECONDARY_ROSTER,
    KIND_DISABLED_LIST,
    KIND_DESIGNATED_HITTER,
    KIND_DEMOTION_RIGHT,
    KIND_OPTIONS,
    KIND_DFA_PERIOD,
    KIND_WAIVER_PERIOD,
    KIND_FREE_AGENCY,
    KIND_ARBITRATION,
    KIND_MORE_OFFENSE,
    KIND_MORE_PITCHING,
    KINDS_WITH_EFFECT,
};

// Lies outside the enum, so the news can tell the realignment from a kind. It must not reach
// record, where it would index before the array.
constexpr int REALIGNMENT_NEWS = -1;
constexpr int32_t REALIGNMENT_YEAR = 2013;
constexpr int32_t REALIGNMENT_TEAM_COUNT = 30;
constexpr int ROSTER_PASS_MODE = 1;

// The preseason kinds; the others belong to the offseason.
bool is_preseason_kind(int kind)
{
    switch (kind) {
    case KIND_RELOCATION:
    case KIND_NICKNAME:
    case KIND_DEMOTION_RIGHT:
    case KIND_OPTIONS:
    case KIND_DFA_PERIOD:
    case KIND_WAIVER_PERIOD:
    case KIND_FREE_AGENCY:
    case KIND_ARBITRATION:
    case KIND_MORE_PITCHING: return true;
    default: return false;
    }
}

// NO_CHANGE and CHANGED both let the walk go on, so several rules can change in one step;
// STOP_STEP ends it for the phase.
enum OUTCOME { NO_CHANGE, CHANGED, STOP_STEP };

// Lives for one step and keeps a reference, so the league must outlive it. The constructor
// dereferences its pointer, which is why run_league_evolution tests for null first.
class EVOLUTION {
public:
    explicit EVOLUTION(LEAGUE *league) : league(*league), year(league->season_year) {}

    OUTCOME apply(int kind);

private:
    // A change stored in 2005 with a gap of 15 is due again from 2020, not yet in 2019.
    bool due(int kind, int32_t gap) const { return year - league.evolution_values[kind] >= gap; }
    void record(int kind) { league.evolution_values[kind] = year; }
    void news(int kind, bool flag, int value) { news_owner_link.send_league_structure_news(kind, &league, flag, value); }
    // Has to run after the new rule is written, so that the AI teams are managed under it.
    void rosters()
    {
        if (league.world)
            league.world->manage_all_ai_rosters(ROSTER_PASS_MODE, 0);
    }
    void storyline(STORYLINE_TRIGGER_EVENT event, const TEAM *team)
    {
        using TYPE = STORYLINE_DATA_OBJECT_TYPE;
        storyline_trigger_link.trigger_storyline_event(event, database(), &league,
                                                       storyline_subject(&league, TYPE::LEAGUE),
                                                       storyline_subject(team, TYPE::TEAM), {});
    }
    DATABASE *database() const { return league.world ? league.world->database : nullptr; }

    // A step of 2 on a coin flip, else 1; negative on another.
    static int small_step()
    {
        int step = coin_flip() ? 2 : 1;
        if (coin_flip())
            step = -step;
        return step;
    }
    // +1 or -1 for the service-time rules: -1 on a coin flip.
    static int unit_step() { return coin_flip() ? -1 : 1; }

    OUTCOME expansion();
    OUTCOME relocation();
    OUTCOME nickname_change();
    OUTCOME schedule_length();
    OUTCOME roster_limits(int kind);
    OUTCOME disabled_list();
    OUTCOME designated_hitter();
    OUTCOME minor_league_rules(int kind);
    OUTCOME service_time(int kind);
    OUTCOME run_environment(int kind);

    void realign_2013();
    TEAM *pick_candidate(double below_pct, int max_interest) const;

    LEAGUE &league;
    const int32_t year;
};

OUTCOME EVOLUTION::apply(int kind)
{
    switch (kind) {
    case KIND_EXPANSION: return expansion();
    case KIND_RELOCATION: return relocation();
    case KIND_NICKNAME: return nickname_change();
    case KIND_SCHEDULE_LENGTH: return schedule_length();
    case KIND_ACTIVE_ROSTER:
    case KIND_EXPANDED_ROSTER:
    case KIND_SECONDARY_ROSTER: return roster_limits(kind);
    case KIND_DISABLED_LIST: return disabled_list();
    case KIND_DESIGNATED_HITTER: return designated_hitter();
    case KIND_DEMOTION_RIGHT:
    case KIND_OPTIONS:
    case KIND_DFA_PERIOD:
    case KIND_WAIVER_PERIOD: return minor_league_rules(kind);
    case KIND_FREE_AGENCY:
    case KIND_ARBITRATION: return service_time(kind);
    case KIND_MORE_OFFENSE:
    case KIND_MORE_PITCHING: return run_environment(kind);
    default: return NO_CHANGE;
    }
}

// expand_by_two_teams does the work inside the condition and must stay last there: it runs only
// once gap and chance have passed. When it fails, no news goes out and no year is stored, so the
// next offseason can roll again.
OUTCOME EVOLUTION::expansion()
{
    if (!due(KIND_EXPANSION, 10) || !one_in(22) || !league.expand_by_two_teams())
        return NO_CHANGE;
    news(KIND_EXPANSION, true, 0);
    record(KIND_EXPANSION);
    storyline(STORYLINE_TRIGGER_EVENT::LEAGUE_ANNOUNCES_EXPANSION, nullptr);
    return STOP_STEP;
}

// Draws one team at random among weak teams in markets of 5 or less, or gives null when none
// qualifies. The percentage limit is strict and the interest limit inclusive: with 0.46 and 49, a
// team at .455 with interest 49 qualifies, one at .460 does not.
TEAM *EVOLUTION::pick_candidate(double below_pct, int max_interest) const
{
    PTRARRAY teams(50, 0);
    league.get_teams(&teams, true);
    PTRARRAY candidates(50, 0);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (team->pct < below_pct && team->finances.market <= 5 && get_effective_fan_interest(*team) <= max_interest)
            candidates.add(team);
    }
    if (candidates.count() == 0)
        return nullptr;
    return candidates.get_as<TEAM>(get_random_number(candidates.count()) - 1);
}

OUTCOME EVOLUTION::relocation()
{
    // Comes before gap and chance, so a failed roll cannot hold back the realignment. It still
    // depends on the relocation flag, because the walk calls this handler only for enabled kinds.
    realign_2013();
    if (!due(KIND_RELOCATION, 5) || !one_in(20))
        return NO_CHANGE;
    TEAM *team = pick_candidate(0.46, 49);
    if (!team || !fill_random_team(&league, team))
        return NO_CHANGE;
    news(KIND_RELOCATION, true, team->team_id);
    storyline(STORYLINE_TRIGGER_EVENT::TEAM_RELOCATES, team);
    record(KIND_RELOCATION);
    return STOP_STEP;
}

OUTCOME EVOLUTION::nickname_change()
{
    if (year == REALIGNMENT_YEAR || !due(KIND_NICKNAME, 3) || !one_in(20))
        return NO_CHANGE;
    TEAM *team = pick_candidate(0.48, 39);
    if (!team)
        return NO_CHANGE;
    DATABASE *db = database();
    // A copy, because the next call overwrites the nickname and the park's name is still searched
    // for the old one.
    const VOND_STRING old_nickname(team->nickname.c_str());
    get_random_team_nickname(db, &league, &team->nickname);
    set_team_colors_from_nickname(team, db);
    team->finances.fan_interest = static_cast<int16_t>(team->finances.fan_interest + 10);
    // The uniforms change, so every rostered player's pictures are drawn again.
    team->get_roster();
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i); player && player->face) {
            player->face->person_picture_outdated = 1;
            player->face->profile_picture_outdated = 1;
        }
    if (PARK *park = team->park_id > 0 && db ? db->get_park(team->park_id) : nullptr) {
        int32_t position = 0;
        park->name.replace_next_string(old_nickname, team->nickname, &position);
    }
    news(KIND_NICKNAME, true, team->team_id);
    record(KIND_NICKNAME);
    storyline(STORYLINE_TRIGGER_EVENT::TEAM_CHANGES_NAME, team);
    return STOP_STEP;
}

// Changes the season by an even number of games, about 2 percent or twice that. For 162 games,
// 3.24 rounds to 3, which becomes 4 when not doubled and 6 when doubled, so the new length is 156,
// 158, 166 or 168.
OUTCOME EVOLUTION::schedule_length()
{
    if (league.rules_schedule_games_per_team <= 40 || !due(KIND_SCHEDULE_LENGTH, 25) || !one_in(50))
        return NO_CHANGE;
    int n = round_to_int(league.rules_schedule_games_per_team * 0.02);
    if (n < 2)
        n = 2;
    if (coin_flip())
        n *= 2;
    if (n % 2 != 0)
        ++n;
    if (coin_flip())
        n = -n;
    if (n < 0)
        league.rules_average_ticket_price *= 1.1;
    league.rules_schedule_games_per_team = static_cast<uint16_t>(league.rules_schedule_games_per_team + n);
    league.needs_new_schedule = 1;
    news(KIND_SCHEDULE_LENGTH, n > 0, n);
    record(KIND_SCHEDULE_LENGTH);
    return CHANGED;
}

OUTCOME EVOLUTION::roster_limits(int kind)
{
    const int active = league.rules_active_roster_limit;
    int change = 0;
    if (kind == KIND_ACTIVE_ROSTER) {
        if (active < 21 || !due(kind, 15) || !one_in(30))
            return NO_CHANGE;
        change = coin_flip() ? -1 : 1;
        league.rules_active_roster_limit = static_cast<uint16_t>(active + change);
    } else if (kind == KIND_EXPANDED_ROSTER) {
        const int expanded = league.rules_expanded_roster_limit;
        // A league with a secondary limit is left to the next branch, which sets both limits. The
        // gap to the active roster must exceed 10: with 26 active, 36 is refused and 37 passes,
        // and a cut to 35 still leaves 9 between them.
        if (expanded <= 30 || league.rules_secondary_roster_limit != 0 || active + 10 >= expanded || !due(kind, 15)
            || !one_in(30))
            return NO_CHANGE;
        change = coin_flip() ? -2 : 2;
        league.rules_expanded_roster_limit = static_cast<uint16_t>(expanded + change);
    } else {
        const int secondary = league.rules_secondary_roster_limit;
        if (secondary <= 30 || active + 10 >= secondary || !due(kind, 15) || !one_in(30))
            return NO_CHANGE;
        change = coin_flip() ? -2 : 2;
        league.rules_secondary_roster_limit = static_cast<uint16_t>(secondary + change);
        league.rules_expanded_roster_limit = league.rules_secondary_roster_limit;
    }
    news(kind, change > 0, change);
    record(kind);
    rosters();
    return CHANGED;
}

OUTCOME EVOLUTION::disabled_list()
{
    if (league.rules_disabled_list_length <= 6 || !due(KIND_DISABLED_LIST, 5) || !one_in(15))
        return NO_CHANGE;
    int step = coin_flip() ? 4 : coin_flip() ? 7 : 2;
    if (coin_flip())
        step = -step;
    const int length = league.rules_disabled_list_length + step;
    // The new length must lie between 7 and 30. From 10, a step of -4 gives 6 and is dropped; no
    // year is stored, so the next offseason can roll again.
    if (length < 7 || length > 30)
        return NO_CHANGE;
    league.rules_disabled_list_length = static_cast<uint8_t>(length);
    // A league without a secondary roster keeps its expanded limit rather
    // than having it set to nothing.
    if (league.rules_secondary_roster_limit > 0)
        league.rules_expanded_roster_limit = league.rules_secondary_roster_limit;
    news(KIND_DISABLED_LIST, step > 0, step);
    record(KIND_DISABLED_LIST);
    rosters();
    return CHANGED;
}

// Flips the rule in one randomly picked sub-league, so two sub-leagues can come to differ. The
// news carries the new state as its flag and the sub-league's index as its value.
OUTCOME EVOLUTION::designated_hitter()
{
    if (league.sub_league_count() == 0 || !due(KIND_DESIGNATED_HITTER, 15) || !one_in(30))
        return NO_CHANGE;
    const int32_t index = get_random_number(league.sub_league_count()) - 1;
    SUB_LEAGUE *sub_league = league.get_sub_league(index);
    sub_league->designated_hitter = sub_league->designated_hitter ? 0 : 1;
    news(KIND_DESIGNATED_HITTER, sub_league->designated_hitter != 0, index);
    record(KIND_DESIGNATED_HITTER);
    rosters();
    return CHANGED;
}

// Serves four kinds, for leagues with child leagues only. Both period rules keep the waiver period
// shorter than the DFA period by refusing a step that would break this, and a refused step stores
// no year.
OUTCOME EVOLUTION::minor_league_rules(int kind)
{
    if (!league.has_child_leagues())
        return NO_CHANGE;
    const int waiver = league.rules_waiver_period_length;
    const int dfa = league.rules_dfa_period_length;
    switch (kind) {
    case KIND_DEMOTION_RIGHT:
    case KIND_OPTIONS:
        if ((kind == KIND_OPTIONS && waiver == 0) || !due(kind, 15) || !one_in(30))
            return NO_CHANGE;
        if (kind == KIND_DEMOTION_RIGHT)
            league.no_refuse_minor_assignment = league.no_refuse_minor_assignment ? 0 : 1;
        else
            league.rules_minor_league_options = league.rules_minor_league_options ? 0 : 1;
        news(kind, true, 0);
        record(kind);
        rosters();
        return CHANGED;
    case KIND_DFA_PERIOD: {
        if (waiver >= dfa || !due(kind, 5) || !one_in(20))
            return NO_CHANGE;
        const int step = small_step();
        // With a waiver period of 3 and a DFA period of 5, a step of -2 gives 3 and is refused,
        // while -1 gives 4 and stands.
        if (waiver >= dfa + step)
            return NO_CHANGE;
        league.rules_dfa_period_length = static_cast<uint16_t>(dfa + step);
        news(kind, step > 0, step);
        record(kind);
        return CHANGED;
    }
    // The waiver period, which stays between 2 and one less than the DFA period. With 3 and 5,
    // steps of +1 and -1 pass, while +2 reaches 5, -2 reaches 1, and both are refused. Once at 2
    // it no longer moves.
    default: {
        if (waiver <= 2 || !due(kind, 5) || !one_in(20))
            return NO_CHANGE;
        const int step = small_step();
        const int length = waiver + step;
        if (length <= 1 || length >= dfa)
            return NO_CHANGE;
        league.rules_waiver_period_length = static_cast<uint16_t>(length);
        news(kind, step > 0, step);
        record(kind);
        return CHANGED;
    }
    }
}

// Moves the years needed for free agency or arbitration by one. Arbitration must stay below free
// agency, and free agency at 10 or less; with 3 and 4, free agency can go to 5 but not to 3.
OUTCOME EVOLUTION::service_time(int kind)
{
    if (!league.rules_financials)
        return NO_CHANGE;
    const int free_agency = league.rules_fa_minimum_years;
    const int arbitration = league.rules_salary_arbitration_minimum_years;
    if (kind == KIND_FREE_AGENCY) {
        if (free_agency <= 2 || !due(kind, 15) || !one_in(30))
            return NO_CHANGE;
        const int step = unit_step();
        if (free_agency + step <= arbitration || free_agency + step >= 11)
            return NO_CHANGE;
        league.rules_fa_minimum_years = static_cast<uint16_t>(free_agency + step);
        news(kind, step > 0, step);
    } else {
        // An arbitration minimum of 0 is left alone, and the test after the step keeps a positive
        // one from reaching 0.
        if (arbitration == 0 || !due(kind, 15) || !one_in(30))
            return NO_CHANGE;
        const int step = unit_step();
        if (arbitration + step <= 0 || arbitration + step >= free_agency)
            return NO_CHANGE;
        league.rules_salary_arbitration_minimum_years = static_cast<uint16_t>(arbitration + step);
        news(kind, step > 0, step);
    }
    record(kind);
    return CHANGED;
}

// The season's batting average and earned run average of the league.
double league_batting_average(const LEAGUE &league)
{
    const BATTING_STATS &batting = league.league_batting_stats[0];
    // No at-bats give 0, which would pass for a weak offense, so run_environment tests the at-bats
    // itself first.
    return batting.ab > 0 ? static_cast<double>(batting.h) / batting.ab : 0;
}

double league_earned_run_average(const LEAGUE &league)
{
    const PITCHING_STATS &pitching = league.league_pitching_stats;
    // ipf counts thirds of an inning: 10 innings with an ipf of 2 make 10.67.
    const double innings = pitching.ip + pitching.ipf / 3.0;
    return innings > 0 ? 9.0 * pitching.er / innings : 0;
}

// Shifts the strikeout, hit and home run modifiers when the league bats below .260 or its earned
// run average is above 4.50. Shifts add up over the years, since each starts from the current
// modifier.
OUTCOME EVOLUTION::run_environment(int kind)
{
    // The two kinds share their year, so the league does not swing back.
    if (kind == KIND_MORE_OFFENSE) {
        if (league.league_batting_stats[0].ab <= 0 || league_batting_average(league) >= 0.260 || !due(kind, 15)
            || !one_in(30))
            return NO_CHANGE;
        league.league_totals_mod_k -= 0.05;
        league.league_totals_mod_h += 0.02;
        league.league_totals_mod_hr += 0.05;
    } else {
        if (league_earned_run_average(league) <= 4.50 || !due(kind, 15) || !one_in(30))
            return NO_CHANGE;
        league.league_totals_mod_k += 0.1;
        league.league_totals_mod_h -= 0.05;
        league.league_totals_mod_hr -= 0.1;
    }
    news(kind, true, 0);
    // More offense in 2000 thus blocks more pitching until 2015 too, although the two kinds roll
    // in different phases.
    record(KIND_MORE_OFFENSE);
    record(KIND_MORE_PITCHING);
    return CHANGED;
}

// Writes the index only when the team is found, so callers may use it only after true.
bool division_lists(const DIVISION &division, int32_t team_id, int32_t *index)
{
    for (int32_t i = 0; i < division.team_count(); ++i)
        if (division.get_team_id(i) == team_id) {
            *index = i;
            return true;
        }
    return false;
}

bool sub_league_lists(const SUB_LEAGUE &sub_league, int32_t team_id)
{
    int32_t index = 0;
    for (int32_t d = 0; d < sub_league.division_count(); ++d)
        if (division_lists(*sub_league.get_division(d), team_id, &index))
            return true;
    return false;
}

// Moves one team from sub-league 1 to the third division of sub-league 0 and then replaces the
// schedule. The lookups and tests all finish before the first change, so a league built
// differently is left as it was and not half moved.
void EVOLUTION::realign_2013()
{
    if (year != REALIGNMENT_YEAR || league.count_teams(-1) != REALIGNMENT_TEAM_COUNT)
        return;
    DATABASE *db = database();
    TEAM *team = db ? db->find_houston_astros() : nullptr;
    SUB_LEAGUE *from = league.get_sub_league(1);
    SUB_LEAGUE *to = league.get_sub_league(0);
    if (!team || team->sub_league_id != 1 || !from || !to || !sub_league_lists(*from, team->team_id))
        return;
    DIVISION *old_division = from->get_division(1);
    DIVISION *new_division = to->division_count() > 2 ? to->get_division(2) : nullptr;
    int32_t index = 0;
    if (!old_division || !new_division || !division_lists(*old_division, team->team_id, &index))
        return;
    // These three writes belong together: a team's place is held in the division lists and again
    // in its own sub_league_id.
    old_division->team_ids.remove(index);
    new_division->add_team_id(team->team_id);
    team->sub_league_id = 0;

    SCHEDULE_IMPORTER importer(league.league_id, -1, FOLDER("$MYCUSTDATA/schedules"), REALIGNMENT_SCHEDULE_FILE,
                               league.world);
    if (importer.import()) {
        league.schedule_file_1.set(REALIGNMENT_SCHEDULE_FILE);
        league.schedule_file_2.set("");
        create_season_events(&league, true);
    } else if (league.world) {
        league.world->generate_schedule(league.league_id, league.rules_schedule_games_per_team, league.start_date,
                                        league.rules_schedule_typical_series, league.rules_schedule_balanced != 0,
                                        league.rules_schedule_inter_league != 0, GT_REGULAR, false);
    }
    // No year is recorded, so the gap for relocation does not start anew and relocation can still
    // roll in this same step.
    news(REALIGNMENT_NEWS, true, 0);
}

}   // namespace

void run_league_evolution(LEAGUE *league)
{
    if (!league || !league->evolution_enabled || league->parent_league_id != 0 || league->fed_league_id != 0
        || league->histories.count() == 0)
        return;
    const bool preseason = league->league_state == LEAGUE_STATE_PRESEASON;
    const bool offseason = league->league_state == LEAGUE_STATE_OFFSEASON;
    if (!preseason && !offseason)
        return;
    EVOLUTION evolution(league);
    for (int kind = 0; kind < LEAGUE_EVOLUTION_ITEMS; ++kind) {
        if (!league->evolution_flags[kind] || kind >= KINDS_WITH_EFFECT)
            continue;
        // The state test above leaves two phases, so not preseason means offseason here, and a
        // kind passes only in the phase it belongs to.
        if (is_preseason_kind(kind) != preseason)
            continue;
        if (evolution.apply(kind) == STOP_STEP)
            return;
    }
}
