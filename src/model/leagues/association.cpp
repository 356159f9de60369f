// association.cpp - an association's members, the rules it writes into
// them with their draft events, and its playoff lists.
#include "model/leagues/association.h"

#include <algorithm>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/world/league_event.h"
#include "model/world/world.h"

namespace {

// Keeps an association's member list and pushes its shared rules into the member leagues. Members
// are held as ids and looked up through the world on each use, so without a world the league
// lookups find nothing. In sync_leagues the rules are copied first, and the roster and draft steps
// then work from the values just written. add_league and remove_league keep the id list in step
// with the association ids inside the league and its three drafts. The remaining methods clear or
// search the playoff fixtures and slots.
void set_association_of(LEAGUE *league, int32_t association_id)
{
    league->association_id = association_id;
    league->first_year_player_draft.association_id = association_id;
    league->inaugural_draft.association_id = association_id;
    league->rule_5_draft.association_id = association_id;
}

// Drops the time of day so that two dates compare by calendar day alone.
CALENDAR_DATE association_day_of(const CALENDAR_DATE &date)
{
    CALENDAR_DATE day = date;
    day.hour = day.minute = day.second = 0;
    return day;
}

// The league's newest event of the type that is neither deleted nor over.
LEAGUE_EVENT *open_event(const WORLD &world, int32_t league_id, int32_t type)
{
    // Walks from the end of the list, so the first match is the newest; null entries are stepped
    // over.
    for (int32_t i = world.league_events.count() - 1; i >= 0; --i) {
        LEAGUE_EVENT *event = world.league_events.get(i);
        if (event && !event->deleted && !event->event_over && event->type == type && event->league_id == league_id)
            return event;
    }
    return nullptr;
}

// An open event of the type after today.
LEAGUE_EVENT *pending_event(const WORLD &world, int32_t league_id, int32_t type)
{
    LEAGUE_EVENT *event = open_event(world, league_id, type);
    // Both sides lose their time of day first: an event at 19:00 today, seen at 08:00 today, is
    // not pending, while one at 00:00 tomorrow is.
    return event && association_day_of(event->start_date).is_after(association_day_of(world.current_date)) ? event : nullptr;
}

// Accepts a null event, so callers can pass a lookup's result straight in. The name is rebuilt
// from scratch and not extended, which keeps repeated syncs from stacking prefixes: "ABC" gives
// "ABC Rule-5 Draft" each time, and an empty prefix gives the bare name without a leading space.
void rename_event(LEAGUE_EVENT *event, const VOND_STRING &prefix, const char *name)
{
    if (!event)
        return;
    std::string text = prefix.c_str() ? prefix.c_str() : "";
    if (!text.empty())
        text += ' ';
    text += name;
    event->name.set(text.c_str());
}

// Overwrites the league's own values one way, from association to league. It has to run before the
// draft steps, because sync_amateur_draft takes draft_date and draft_pool_reveal_days from the
// league and not from the association.
void copy_rules(const ASSOCIATION &association, LEAGUE &league, bool has_children)
{
    league.rules_active_roster_limit = association.rules_active_roster_limit;
    league.rules_expanded_roster_limit = association.rules_expanded_roster_limit;
    league.foreigner_limit_by_team_nation = association.foreigner_limit_by_team_nation;
    league.rules_foreigner_limit = association.rules_foreigner_limit;
    league.rules_foreigner_hitter_limit = association.rules_foreigner_hitter_limit;
    league.rules_foreigner_pitcher_limit = association.rules_foreigner_pitcher_limit;
    // A league with child leagues keeps its own reserve limit.
    if (!has_children)
        league.rules_reserve_roster_limit = association.rules_reserve_roster_limit;
    league.no_refuse_minor_assignment = association.no_refuse_minor_assignment;
    league.rules_fa_compensation = association.rules_fa_compensation;
    league.rules_minor_league_options = association.rules_minor_league_options;
    league.rules_secondary_roster_limit = association.rules_secondary_roster_limit;
    league.rules_waiver_period_length = association.rules_waiver_period_length;
    league.rules_dfa_period_length = association.rules_dfa_period_length;
    league.rules_fa_minimum_years = association.rules_fa_minimum_years;
    league.rules_minor_league_fa_minimum_years = association.rules_minor_league_fa_minimum_years;
    league.rules_salary_arbitration_minimum_years = association.rules_salary_arbitration_minimum_years;
    league.draft_date = association.draft_date;
    league.rules_amateur_draft_rounds = association.rules_amateur_draft_rounds;
    league.draft_generate_rounds = association.draft_generate_rounds;
    league.draft_pool_reveal_days = association.draft_pool_reveal_days;
}

// Opening day plus four fifths of the days to the season's last game, and
// its event, unless one is already pending.
void sync_roster_expansion(WORLD &world, LEAGUE &league)
{
    // A limit of 0 means there is no expansion. Clearing postseason_roster_rules also makes the
    // playoff start skip this league when it fills playoff rosters.
    if (league.rules_expanded_roster_limit == 0) {
        league.postseason_roster_rules = 0;
        return;
    }
    // Returning here leaves roster_expand_date as it is too, so the stored date and the pending
    // event are not pulled apart.
    if (world.has_pending_league_event(LE_ROSTER_EXPANSION, league.league_id, 0))
        return;
    const CALENDAR_DATE season_end = league.get_season_end_date();
    const int days = season_end.days_between(league.start_date);
    league.roster_expand_date = league.start_date;
    // The fifth is rounded down before it is subtracted: for 183 days, 183 / 5 is 36, and the
    // rosters expand 147 days after opening day.
    league.roster_expand_date.add_days(days - days / 5);
    std::string name = league.abbr.c_str() ? league.abbr.c_str() : "";
    name += " Roster Expansion";
    world.add_league_event(league.roster_expand_date, LE_ROSTER_EXPANSION, league.league_id, name.c_str());
}

// Ties the league's first-year and inaugural drafts to the association, or releases them when the
// association shares no amateur draft. It relies on copy_rules having run for the same league.
void sync_amateur_draft(const ASSOCIATION &association, WORLD &world, LEAGUE &league)
{
    const VOND_STRING plain;
    // On release the ids become 0 before the orders are rebuilt, so both rebuilds see drafts that
    // belong to no association. The events lose their prefix but keep their dates.
    if (!association.rules_amateur_draft) {
        league.first_year_player_draft.association_id = 0;
        league.inaugural_draft.association_id = 0;
        league.inaugural_draft.make_random_draft_order();
        league.first_year_player_draft.make_draft_order();
        rename_event(open_event(world, league.league_id, LE_FIRST_YEAR_DRAFT), plain, "First-Year Player Draft");
        rename_event(open_event(world, league.league_id, LE_DRAFT_POOL_PUBLISHED), plain,
                     "First-Year Player Draft Pool Is Published");
        rename_event(open_event(world, league.league_id, LE_INAUGURAL_DRAFT), plain, "Inaugural Draft");
        return;
    }
    league.rules_amateur_draft = 1;
    league.first_year_player_draft.association_id = association.association_id;
    // A draft due today or earlier is not pending, so it keeps both its date and its name.
    if (LEAGUE_EVENT *draft = pending_event(world, league.league_id, LE_FIRST_YEAR_DRAFT)) {
        draft->start_date = league.draft_date;
        rename_event(draft, association.abbr, "First-Year Player Draft");
    }
    if (LEAGUE_EVENT *pool = open_event(world, league.league_id, LE_DRAFT_POOL_PUBLISHED)) {
        rename_event(pool, association.abbr, "First-Year Player Draft Pool Is Published");
        // Counted back from the draft date set above: a draft on 10 June with 14 reveal days
        // publishes its pool on 27 May. The cast comes before the minus sign so that the negation
        // is done on a signed int.
        pool->start_date = league.draft_date;
        pool->start_date.add_days(-static_cast<int>(league.draft_pool_reveal_days));
        // Only a day already gone by counts here; a pool due today is left to its event.
        if (association_day_of(world.current_date).is_after(association_day_of(pool->start_date))) {
            league.first_year_player_draft.make_player_pool();
            // The pool is published the day after today instead of never.
            if (!league.show_draft_pool) {
                pool->start_date = world.current_date;
                pool->start_date.add_days(1);
            }
        }
    }
    rename_event(open_event(world, league.league_id, LE_INAUGURAL_DRAFT), association.abbr, "Inaugural Draft");
}

// The date is taken over whether or not the draft is shared; sharing decides the draft's
// association id, the name prefix and whether the order is rebuilt here.
void sync_rule_5_draft(const ASSOCIATION &association, WORLD &world, LEAGUE &league)
{
    league.rule_5_draft_date = association.rule_5_draft_date;
    // Looked up before either branch writes start_date, so the test for a future date uses the
    // event's old date.
    LEAGUE_EVENT *draft = pending_event(world, league.league_id, LE_RULE5_DRAFT);
    if (association.rules_rule_5) {
        league.rules_rule_5 = 1;
        league.rule_5_draft.association_id = association.association_id;
        if (draft) {
            draft->start_date = league.rule_5_draft_date;
            rename_event(draft, association.abbr, "Rule-5 Draft");
        }
        return;
    }
    // The id is cleared before the order is rebuilt, as with the amateur drafts above.
    league.rule_5_draft.association_id = 0;
    league.rule_5_draft.make_draft_order();
    if (draft) {
        draft->start_date = league.rule_5_draft_date;
        rename_event(draft, VOND_STRING(), "Rule-5 Draft");
    }
}

} // namespace

// Only the rules base gets special starting values; the association's own fields start from their
// initialisers in the class, so world is null until it is set from outside or by a read.
ASSOCIATION::ASSOCIATION() : LEAGUE_RULES(LEAGUE_RULES::association_defaults()) {}

// The owned lists delete the fixtures, slots and history copies.
ASSOCIATION::~ASSOCIATION() = default;

// Results follow the order of member_leagues and hold no null, which lets the loops over them skip
// that test. The leagues still belong to the world.
void ASSOCIATION::get_leagues(std::vector<LEAGUE *> *list) const
{
    list->clear();
    if (!world)
        return;
    for (int32_t league_id : member_leagues)
        if (LEAGUE *league = world->get_league(league_id))
            list->push_back(league);
}

// Looks at the front id alone and does not move on to the second member when the first cannot be
// found.
LEAGUE *ASSOCIATION::get_first_league() const
{
    return world && !member_leagues.empty() ? world->get_league(member_leagues.front()) : nullptr;
}

// Searches the ids only, so it works without a world and also finds an id whose league is gone.
// The index is left untouched when the answer is false.
bool ASSOCIATION::contains_league(int32_t league_id, int32_t *index) const
{
    const auto found = std::find(member_leagues.begin(), member_leagues.end(), league_id);
    if (found == member_leagues.end())
        return false;
    if (index)
        *index = static_cast<int32_t>(found - member_leagues.begin());
    return true;
}

void ASSOCIATION::get_teams(PTRARRAY *list) const
{
    // Emptied once, before the loop, because the leagues add to the same list in turn.
    list->clear_elements();
    std::vector<LEAGUE *> leagues;
    get_leagues(&leagues);
    for (const LEAGUE *league : leagues)
        league->get_teams(list, false);
}

int32_t ASSOCIATION::count_teams() const
{
    std::vector<LEAGUE *> leagues;
    get_leagues(&leagues);
    int32_t count = 0;
    for (const LEAGUE *league : leagues)
        count += league->count_teams(-1);
    return count;
}

// association_id must already hold its final value, since it is copied into the league and its
// drafts and a later change is not passed on.
void ASSOCIATION::add_league(int32_t league_id)
{
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return;
    member_leagues.push_back(league->league_id);
    set_association_of(league, association_id);
}

void ASSOCIATION::remove_league(int32_t league_id)
{
    // Removes each entry equal to the id, so a repeated id leaves nothing behind. This and the
    // playoff clearing below also happen when the league itself cannot be found.
    member_leagues.erase(std::remove(member_leagues.begin(), member_leagues.end(), league_id), member_leagues.end());
    if (LEAGUE *league = world ? world->get_league(league_id) : nullptr) {
        set_association_of(league, 0);
        league->first_year_player_draft.make_draft_order();
        league->inaugural_draft.make_random_draft_order();
        league->rule_5_draft.make_draft_order();
    }
    clear_playoff_fixtures();
    // Runs after the id has left the list, so only the remaining members' disable_playoffs flags
    // decide whether the qualifier grid is cleared.
    clear_playoff_slots();
    reset_playoffs();
    // start_playoffs returns false for as long as this stays set.
    disable_playoffs = 1;
}

// The steps per league are ordered: rules first, then the events that depend on them.
// Dereferencing world is covered by get_leagues, which gives an empty list without one, so the
// loop body does not run.
void ASSOCIATION::sync_leagues()
{
    std::vector<LEAGUE *> leagues;
    get_leagues(&leagues);
    for (LEAGUE *league : leagues) {
        copy_rules(*this, *league, league->has_child_leagues());
        sync_roster_expansion(*world, *league);
        sync_amateur_draft(*this, *world, *league);
        sync_rule_5_draft(*this, *world, *league);
    }
}

void ASSOCIATION::clear_playoff_fixtures()
{
    playoff_fixtures.clear_elements();
}

void ASSOCIATION::reset_playoffs()
{
    clear_playoff_fixtures();
    winner = 0;
}

void ASSOCIATION::clear_playoff_slots()
{
    playoff_slots.clear_elements();
    std::vector<LEAGUE *> leagues;
    get_leagues(&leagues);
    for (const LEAGUE *league : leagues)
        if (league->disable_playoffs) {
            // One member without playoffs is enough, so the search ends at the first.
            clear_playoff_qualifiers();
            return;
        }
}

bool ASSOCIATION::is_team_in_playoffs(int32_t team_id, int32_t *index) const
{
    // Fixtures of earlier rounds stay in the list, so a team already knocked out still counts
    // until the list is cleared.
    for (int32_t i = 0; i < playoff_fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE *fixture = playoff_fixtures.get(i);
        if (fixture->team_id0 == team_id || fixture->team_id1 == team_id) {
            if (index)
                *index = i;
            return true;
        }
    }
    return false;
}

PLAYOFF_FIXTURE *ASSOCIATION::find_playoff_series(int32_t team_a, int32_t team_b) const
{
    for (int32_t i = 0; i < playoff_fixtures.count(); ++i) {
        PLAYOFF_FIXTURE *fixture = playoff_fixtures.get(i);
        if ((fixture->team_id0 == team_a && fixture->team_id1 == team_b)
            || (fixture->team_id0 == team_b && fixture->team_id1 == team_a))
            return fixture;
    }
    return nullptr;
}
