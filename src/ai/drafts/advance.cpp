// advance.cpp - the next pick, and the end of a draft: the players nobody
// picked, the signing deadline, and the league set-up after an inaugural
// or expansion draft.
#include "ai/drafts/advance.h"

#include <vector>

#include "ai/drafts/draft_scope.h"
#include "ai/drafts/pool.h"
#include "ai/links/news.h"
#include "ai/players/extensions.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/links/faces.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_rating_scales.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Players left over after a first-year draft get five protected years when under this age and four
// from it on: an 18-year-old gets 5, a 19-year-old 4. The test in release_undrafted is a strict
// less-than.
constexpr int YOUNG_FREE_AGENT_AGE = 19;
constexpr int16_t YOUNG_PROTECTED_YEARS = 5;
constexpr int16_t OLDER_PROTECTED_YEARS = 4;
constexpr int SIGNING_PERIOD_DAYS = 60;
constexpr int NEWER_RULES_SIGNING_PERIOD_DAYS = 30;
// Passed as the first argument of manage_all_ai_rosters by the wrap-ups below.
// set_up_rosters_after_draft passes a literal 1, the same value.
constexpr int MANAGE_ONLY_WHEN_NEEDED = 1;

// Changes only the round, the pick and the supplemental fields; whether the draft is over is
// decided by advance_pick afterwards. It must therefore be able to step past the last round. Three
// paths are tried in order: the supplemental round, a reversed even round, and the normal forward
// step.
void move_to_next_pick(DRAFT *draft)
{
    // The supplemental round runs with current_round still at 1, so this flag alone tells it from
    // the regular first round. Both counters move together, and the round is over once no team
    // owns the new place. Regular play then resumes at round 2, pick 1.
    if (draft->in_supplemental_round) {
        ++draft->current_pick;
        ++draft->supplemental_pick;
        if (draft->get_current_team_id() == 0) {
            draft->current_round = 2;
            draft->in_supplemental_round = 0;
            draft->current_pick = 1;
        }
        return;
    }
    const bool serpentine = draft->draft_mode == DRAFT_MODE_SERPENTINE;
    // Even rounds of a serpentine draft count down. With 30 picks a round, round 2 runs 30, 29,
    // ... 1; the step from 1 gives 0, which becomes round 3, pick 1.
    if (serpentine && draft->current_round % 2 == 0) {
        if (--draft->current_pick == 0) {
            ++draft->current_round;
            draft->current_pick = 1;
        }
        return;
    }
    ++draft->current_pick;
    // The length of a round is not stored as a number here: the round is over when no pick exists
    // at the next place. At this point current_pick is one past the end, which the serpentine
    // branch below relies on.
    if (draft->find_pick(draft->current_round, draft->current_pick))
        return;
    ++draft->current_round;
    // Only a first-year draft that has supplemental picks goes this way, and only on leaving round
    // 1. The round was just raised to 2, so it is put back to 1 for as long as the supplemental
    // round lasts.
    if (draft->draft_type == DRAFT_TYPE_FIRST_YEAR && draft->current_round == 2 && draft->supplemental_picks.count() > 0) {
        draft->current_round = 1;
        draft->in_supplemental_round = 1;
        draft->current_pick = 1;
        draft->supplemental_pick = 1;
    } else if (serpentine && draft->current_round % 2 == 0) {
        --draft->current_pick;   // the last place of the round just run; the even round runs back from it
    } else {
        draft->current_pick = 1;
    }
}

// Copies the pointers out of the pool, so the wrap-up can release, sign and manage players without
// walking a list that may change under it. The players themselves are not owned.
std::vector<PLAYER *> pool_players(const DRAFT &draft)
{
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < draft.pool.count(); ++i)
        players.push_back(draft.pool.get_as<PLAYER>(i));
    return players;
}

// The part shared by the three draft types. It runs before the wrap-ups, so the draft already
// counts as finished when rosters are managed.
void end_common(DRAFT *draft, const DRAFT_SCOPE &scope)
{
    draft->finished = 1;
    for (LEAGUE *league : scope.leagues)
        league->show_draft_pool = 0;
    const bool first_year = draft->draft_type == DRAFT_TYPE_FIRST_YEAR;
    // The rules are read from the first league of the scope and applied to the teams of all of
    // them. Managers get the message only when both financials and advanced draftee signing are
    // on.
    const bool tells_managers = scope.first_league->rules_financials && scope.first_league->advanced_draftee_signing;
    for (TEAM *team : scope.teams()) {
        team->clear_draft_lists();
        if (!first_year)
            continue;
        if (tells_managers && team->human_team)
            ai_news_link.send_draft_concluded_message(team);
        // The mark is dropped once a first-year draft is over. wrap_up_expansion_draft sets it on
        // the new teams, so it lasts from the expansion draft to the end of the next first-year
        // draft.
        team->draft_as_worst = 0;
    }
}

// Collects the teams of active college leagues that feed the first league of the scope. The result
// may be empty; release_undrafted then sends nobody to college.
std::vector<TEAM *> college_teams(const DRAFT_SCOPE &scope)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < scope.world->leagues.count(); ++i) {
        const LEAGUE *league = scope.world->leagues.get(i);
        if (!league || league->league_inactive || league->league_level != LEAGUE_LEVEL_COLLEGE
            || league->feeder_for_league_id != scope.first_league->league_id)
            continue;
        PTRARRAY list;
        league->get_teams(&list, true);
        for (int32_t t = 0; t < list.count(); ++t)
            teams.push_back(list.get_as<TEAM>(t));
    }
    return teams;
}

// Tells whether a league's rosters need refilling after the draft. In a shared draft both the
// covered leagues and their feeders count; in a single league's draft only its feeders do, not the
// league itself.
bool feeds_draft(const DRAFT_SCOPE &scope, const LEAGUE &league)
{
    if (league.league_inactive)
        return false;
    return scope.is_shared() ? scope.covers_league(league.league_id) || scope.covers_league(league.feeder_for_league_id)
                             : league.feeder_for_league_id == scope.league->league_id;
}

// Each player left takes one of two ways: a player not yet in college who has a team joins a
// random college, provided there is one; everybody else becomes a free agent with protected years.
void release_undrafted(const DRAFT_SCOPE &scope, const std::vector<PLAYER *> &left)
{
    const std::vector<TEAM *> colleges = college_teams(scope);
    for (PLAYER *player : left) {
        player->draft_eligible = 0;
        TEAM *team = player->team_id ? scope.database->get_team(player->team_id) : nullptr;
        if (!player->college && team && !colleges.empty()) {
            // The player leaves his old team and loses his open contract offers before the college
            // signs him, so he is never on two teams at once.
            team->release_player(player, true, false);
            player->withdraw_contract_offers();
            const int n = static_cast<int>(colleges.size());
            // The draw counts from 1, so one is taken off to index the vector. With 8 colleges a
            // draw of 8 gives index 7, and the min keeps a larger draw inside.
            TEAM *college = colleges[static_cast<size_t>(std::min(get_random_number(n), n) - 1)];
            college->sign_free_agent(player, nullptr, 0, false, false, true, true);
            VOND_STRING line("Went undrafted and joined the %n.");
            line.replace_all("%n", college->get_name(true).c_str());
            player->add_history_entry(line.c_str(), HISTORY_GENERAL);
            continue;
        }
        if (team)
            team->release_player(player, true, false);
        else
            player->free_agent = 1;
        player->years_protected_from_rule_5 = player->age < YOUNG_FREE_AGENT_AGE ? YOUNG_PROTECTED_YEARS : OLDER_PROTECTED_YEARS;
        player->add_history_entry("Went undrafted and became a free agent.", HISTORY_GENERAL);
    }
}

// Releases come first, as they take players off the feeder teams whose rosters are then filled up
// again.
void end_first_year_draft(DRAFT *draft, const DRAFT_SCOPE &scope, const std::vector<PLAYER *> &left)
{
    release_undrafted(scope, left);
    for (int32_t i = 0; i < scope.world->leagues.count(); ++i) {
        LEAGUE *league = scope.world->leagues.get(i);
        if (!league || !feeds_draft(scope, *league))
            continue;
        PTRARRAY teams;
        league->get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count(); ++t)
            teams.get_as<TEAM>(t)->fill_roster();
    }
    // Read before the supplemental picks are cleared below; afterwards the count would no longer
    // tell whether the round was held.
    const uint8_t had_supplemental = draft->supplemental_picks.count() > 0 ? 1 : 0;
    for (LEAGUE *league : scope.leagues)
        league->had_supplemental_round = had_supplemental;
    draft->clear_supplemental_picks();
    draft->clear_compensation_picks();
    for (LEAGUE *league : scope.leagues) {
        // A fresh copy of today's date for each league, since add_days changes it in place and the
        // leagues of one draft may follow different rules. The period is 30 days under
        // cba_2012_rules and 60 otherwise.
        CALENDAR_DATE deadline = scope.world->current_date;
        deadline.add_days(league->cba_2012_rules ? NEWER_RULES_SIGNING_PERIOD_DAYS : SIGNING_PERIOD_DAYS);
        scope.world->add_league_event(deadline, LE_DRAFT_SIGNING_DEADLINE, league->league_id,
                                      "Draft Pick Signing Deadline");
        league->draft_signing_flag = 1;
    }
}

// Recomputes the averages of every league in the world, not just those drafting, and sets the
// leagues directly under the scope's league to expect a first-year draft next.
void compute_every_league_average(const DRAFT_SCOPE &scope)
{
    for (int32_t i = 0; i < scope.world->leagues.count(); ++i) {
        LEAGUE *league = scope.world->leagues.get(i);
        if (!league)
            continue;
        league->compute_average_ratings();
        if (league->parent_league_id == scope.league->league_id)
            league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
    }
}

// The order matters: contracts exist in all the leagues before the first budget is computed, and
// the rating scales are refreshed before each pass of roster management. The mass update flag
// stays up until the second pass is done and is then set to 0, whatever it was before.
void wrap_up_inaugural_draft(const DRAFT_SCOPE &scope)
{
    compute_every_league_average(scope);
    DATABASE &database = *scope.database;
    database.mass_update_in_progress = 1;
    for (LEAGUE *league : scope.leagues)
        league->create_initial_contracts(nullptr, league->inaugural_draft_salaries != 0);
    for (LEAGUE *league : scope.leagues)
        league->compute_team_budgets(nullptr, league->inaugural_draft_salaries != 0, false);
    recalc_league_rating_scales(scope.world);
    scope.world->manage_all_ai_rosters(MANAGE_ONLY_WHEN_NEEDED, 0);
    for (LEAGUE *league : scope.leagues) {
        scope.world->finish_league_events_today(LE_INAUGURAL_DRAFT, league->league_id);
        league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
        league->start_fantasy_draft = 0;
        league->update_team_budgets();
    }
    recalc_league_rating_scales(scope.world);
    scope.world->manage_all_ai_rosters(MANAGE_ONLY_WHEN_NEEDED, 0);
    database.mass_update_in_progress = 0;
    for (LEAGUE *league : scope.leagues)
        league->name_top_prospects();
    faces_fictional_pictures_link.generate_fictional_pictures(scope.world);
}

// Works on the teams' expansion_team flag, so the waiver clearing and the contract extensions must
// both come before the loop that resets it.
void wrap_up_expansion_draft(const DRAFT_SCOPE &scope)
{
    compute_every_league_average(scope);
    scope.world->manage_all_ai_rosters(MANAGE_ONLY_WHEN_NEEDED, 0);
    DATABASE &database = *scope.database;
    const int32_t league_id = scope.league->league_id;
    for (PLAYER *player : database.active_players) {
        // Only players held by an expansion team are taken off waivers; those of the older teams
        // stay on them.
        const TEAM *team = player->team_id ? database.get_team(player->team_id) : nullptr;
        if (player->league_id == league_id && player->is_on_waivers && team && team->expansion_team) {
            player->is_on_waivers = 0;
            player->days_on_waivers_left = 0;
            player->irrevocable_waivers = 0;
        }
    }
    scope.world->manage_all_ai_rosters(MANAGE_ONLY_WHEN_NEEDED, 0);
    scope.world->finish_league_events_today(LE_EXPANSION_DRAFT, league_id);
    scope.league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
    // Asked once before the team loop. Extensions are offered only while a free agency filing date
    // still lies ahead for this league.
    const bool free_agency_ahead = scope.world->has_pending_league_event(LE_FREE_AGENCY_FILING, league_id, 0);
    for (TEAM *team : scope.teams()) {
        team->protection_list_submitted = 0;
        team->expansion_players_lost = 0;
        if (!team->expansion_team)
            continue;
        if (free_agency_ahead)
            offer_contract_extensions(team, true, false);
        team->expansion_team = 0;
        team->draft_as_worst = 1;
    }
    // Protection is lifted for players of the league itself and for those playing elsewhere whose
    // organization belongs to it, such as farmhands in an affiliate's league.
    for (PLAYER *player : database.active_players) {
        const TEAM *organization = player->organization_id ? database.get_team(player->organization_id) : nullptr;
        if (player->league_id == league_id || (organization && organization->league_id == league_id))
            player->draft_protected = 0;
    }
}

void wrap_up_first_year_draft(const DRAFT_SCOPE &scope)
{
    for (int32_t i = 0; i < scope.world->leagues.count(); ++i)
        if (LEAGUE *league = scope.world->leagues.get(i))
            league->compute_average_ratings();
    scope.world->manage_all_ai_rosters(MANAGE_ONLY_WHEN_NEEDED, 0);
    for (LEAGUE *league : scope.leagues)
        scope.world->finish_league_events_today(LE_FIRST_YEAR_DRAFT, league->league_id);
    // An expansion draft still on the calendar takes precedence as the next draft. Otherwise
    // next_draft_type is left as it stands.
    if (scope.world->has_pending_league_event(LE_EXPANSION_DRAFT, scope.league->league_id, 0))
        scope.league->next_draft_type = DRAFT_TYPE_EXPANSION;
}

// Runs the shared ending, then the one for the draft type. The leftover players are copied before
// any wrap-up touches rosters. A first-year draft returns from the switch, so the scouting of all
// players at the bottom follows only inaugural and expansion drafts.
void end_draft(DRAFT *draft, const DRAFT_SCOPE &scope)
{
    end_common(draft, scope);
    const std::vector<PLAYER *> left = pool_players(*draft);
    switch (draft->draft_type) {
    case DRAFT_TYPE_INAUGURAL:
        for (PLAYER *player : left) {
            player->draft_eligible = 0;
            player->free_agent = 1;
        }
        wrap_up_inaugural_draft(scope);
        break;
    case DRAFT_TYPE_EXPANSION:
        wrap_up_expansion_draft(scope);
        break;
    default:
        end_first_year_draft(draft, scope, left);
        wrap_up_first_year_draft(scope);
        return;
    }
    for (LEAGUE *league : scope.leagues)
        league->scout_all_players();
}

// The pool is gathered once when the draft starts (or was never gathered
// for this record); after that only the pick's player can have changed.
void bring_pool_up_to_date(DRAFT *draft)
{
    if (!draft->started || !draft->pool_made) {
        make_player_pool(draft);
        return;
    }
    // Without a database, or when no player was drafted last, a null player is passed on.
    DATABASE *database = get_draft_scope(*draft).database;
    PLAYER *drafted = database && draft->last_drafted_player_id ? database->get_player(draft->last_drafted_player_id)
                                                                : nullptr;
    update_player_pool_after_pick(draft, drafted);
}

} // namespace

// The pool is updated first, because bring_pool_up_to_date reads the started flag to tell a new
// draft from a running one; setting the flag earlier would hide the first call. After the step,
// the draft goes on only while the round is within the limit and the pool still has players.
void advance_pick(DRAFT *draft)
{
    bring_pool_up_to_date(draft);
    draft->started = 1;
    move_to_next_pick(draft);
    if (draft->current_round <= draft->rounds && draft->pool.count() > 0)
        return;
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    end_draft(draft, scope);
}

void set_up_rosters_after_draft(const DRAFT_SCOPE &scope)
{
    if (!scope.database || !scope.world)
        return;
    DATABASE &database = *scope.database;
    // Puts each waived player of the draft's leagues at the end of his waiver time, with no days
    // left and no claim, so that the next management pass can deal with him.
    auto settle_waivers = [&] {
        for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
            PLAYER *player = database.players_by_id.get(i);
            if (!player || !player->is_on_waivers || !scope.covers_league(player->league_id))
                continue;
            player->days_on_waivers_left = 0;
            player->days_on_waivers = 2;
            player->claimed_team_id = 0;
        }
    };
    // The computer's own pass leaves a human-run team alone; asked to set it
    // up, it works as if the manager had handed it his roster.
    auto set_up_human_teams = [&] {
        for (TEAM *team : scope.teams())
            if (team && team->human_team && team->parent_team_id == 0 && !team->deleted)
                ai_roster_moves_link.manage_roster(team, false, 0, 1);
    };
    // The previous value is kept and restored, so a caller already inside a bulk operation stays
    // in it.
    const uint8_t was_bulk = database.bulk_operation;
    database.bulk_operation = 1;
    // Three passes with waivers settled before the second and third: players put on waivers by one
    // pass are resolved in the next. Human-run teams go first in each pass, then the computer's
    // own.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass > 0)
            settle_waivers();
        set_up_human_teams();
        scope.world->manage_all_ai_rosters(1, 0);
    }
    database.bulk_operation = was_bulk;
}
