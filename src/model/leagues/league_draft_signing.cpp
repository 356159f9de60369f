// league_draft_signing.cpp - the league's days of draft-pick signing and its
// signing deadline: every pick still unsigned then fails to sign, goes to
// college, back to the draft or retires, and his team is compensated.
#include "model/leagues/league.h"

#include <vector>

#include "app/app_state.h"
#include "model/links/league_passes.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/people/school.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// Lets teams work on their draft picks day by day, then closes the signing period. At the close,
// each team's unsigned picks are recorded as failures, compensated for, stripped of their draft
// data and sent on, depending on age and on whether an active college league feeds this league.
// The order matters: texts and compensation read the round and pick number that the stripping sets
// to zero.
constexpr int LAST_COMPENSATED_ROUND = 3;
constexpr int OLDEST_RETURNING_DRAFTEE = 24;
constexpr int32_t SCHOOL_KIND_COLLEGE = 1;

// Fills %t, %p and %r where the pattern has them. A supplemental pick reads "supplemental 1st"
// whatever his draft_round holds.
VOND_STRING with_pick(const char *pattern, const TEAM &team, const PLAYER &pick)
{
    VOND_STRING text(pattern);
    text.replace_all("%t", team.get_html_link(true).c_str());
    text.replace_all("%p", pick.get_html_link().c_str());
    text.replace_all("%r", pick.draft_supplemental ? "supplemental 1st" : long_to_ordinal_text(pick.draft_round));
    return text;
}

// Leaves draft_eligible, draft_league_id and college alone; the caller sets those once it knows
// where the player goes.
void clear_draft_fields(PLAYER *pick)
{
    pick->draft_year = 0;
    pick->draft_round = 0;
    pick->draft_pick = 0;
    pick->draft_overall_pick = 0;
    pick->draft_team_id = 0;
    pick->draft_bonus_demand = 0;
    pick->clear_draft_negotiation();
    pick->failed_to_sign_draft = 1;
}

} // namespace

void LEAGUE::sign_team_draft_picks()
{
    if (!advanced_draftee_signing || !rules_financials)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        teams.get_as<TEAM>(i)->sign_draft_pick();
}

void LEAGUE::release_unsigned_draft_picks()
{
    DATABASE *database = app_state.database;
    WORLD *in_world = database ? database->world.get() : nullptr;
    if (!in_world)
        return;
    draft_signing_flag = 0;
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();

    // Gathered once for all teams. An empty list changes both the history text and the path of
    // every pick below.
    std::vector<TEAM *> colleges;
    for (int32_t i = 0; i < in_world->leagues.count(); ++i) {
        const LEAGUE *league = in_world->leagues.get(i);
        if (!league || league->league_inactive || league->feeder_for_league_id != league_id
            || league->league_level != LEAGUE_LEVEL_COLLEGE)
            continue;
        PTRARRAY teams;
        league->get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count(); ++t)
            colleges.push_back(teams.get_as<TEAM>(t));
    }

    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (team->human_team && !team->unsigned_draft_picks.empty())
            news_passes_link.send_compensation_picks_message(team);
        // Walks a copy, so a call in the loop that changes the team's own list cannot upset the
        // iteration.
        for (int32_t id : std::vector<int32_t>(team->unsigned_draft_picks)) {
            PLAYER *pick = database->get_player(id);
            if (!pick || pick->deleted)
                continue;
            pick->add_history_entry(
                with_pick(!colleges.empty() && !pick->college
                              ? "Failed to sign with the %t organization and will attend college."
                              : "Failed to sign with the %t organization and will return the next first-year "
                                "player draft.",
                          *team, *pick)
                    .c_str(),
                HISTORY_GENERAL);
            team->add_transaction_line(with_pick("Failed to sign %r round draft pick %p.", *team, *pick).c_str(), true,
                                       true);
            // A supplemental pick is compensated in kind. Otherwise pick 5 of round 2 passes 6 and
            // round 2, while a pick from round 4 or later brings the team nothing.
            if (pick->draft_supplemental)
                first_year_player_draft.add_supplemental_pick(team->team_id, 0);
            else if (pick->draft_round >= 1 && pick->draft_round <= LAST_COMPENSATED_ROUND)
                first_year_player_draft.add_compensation_pick(team->team_id, pick->draft_pick + 1, pick->draft_round);
            clear_draft_fields(pick);

            // With no college to join, he goes back into this league's draft whatever his age. One
            // not yet in college is marked as a college player even if no school is found; his
            // school_id then stays as it was.
            if (colleges.empty()) {
                pick->draft_league_id = league_id;
                pick->draft_eligible = 1;
                if (!pick->college) {
                    pick->college = 1;
                    if (const SCHOOL *school =
                            in_world->pick_school(pick->city_of_birth_id, SCHOOL_KIND_COLLEGE, league_id, pick->nation_id))
                        pick->school_id = school->school_id;
                }
                continue;
            }
            // The random number counts from 1, hence the minus 1 for the index.
            TEAM *college = colleges[static_cast<size_t>(get_random_number(static_cast<int>(colleges.size())) - 1)];
            // A college he last belonged to wins over the random one; a last_team_id of 0 means
            // there is none to look for.
            for (TEAM *candidate : colleges)
                if (pick->last_team_id != 0 && candidate->team_id == pick->last_team_id)
                    college = candidate;
            const LEAGUE *college_league = database->get_league(college->league_id);
            // With an age maximum of 22, a pick aged 22 joins the college, one of 23 or 24 returns
            // to the draft, and one of 25 retires. A maximum of 0 rules out joining, leaving only
            // the last two outcomes.
            if (college_league && college_league->age_maximum > 0 && pick->age <= college_league->age_maximum) {
                college->sign_free_agent(pick, nullptr, 0, false, false, false, false);
                pick->draft_eligible = 0;
                pick->college = 1;
            } else if (pick->age > OLDEST_RETURNING_DRAFTEE) {
                // Deleting him also drops his buffered history lines and file.
                pick->draft_eligible = 0;
                pick->retired = 1;
                DATABASE::delete_player(pick);
            } else {
                pick->draft_league_id = league_id;
                pick->draft_eligible = 1;
            }
        }
        // Emptied whatever became of the picks, so a second call would not compensate the team for
        // them again.
        team->unsigned_draft_picks.clear();
    }
}
