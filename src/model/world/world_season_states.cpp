// world_season_states.cpp - the season's states day by day: the end of the
// regular season, the playoffs of leagues and associations, and the daily
// steps of the playoffs and of the regular season.
#include "model/world/world.h"

#include <string>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

bool world_season_states_is_top_level(const LEAGUE &league) { return league.parent_league_id == 0; }

// The season's statistics end with the leaders of a top league.
void close_season_statistics(LEAGUE *league)
{
    if (world_season_states_is_top_level(*league))
        league->record_season_leaders();
}

void enter_playoffs(LEAGUE *league)
{
    league->run_team_roster_ai(true);
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->run_team_roster_ai(true);
    league->compute_average_ratings();
}

void begin_playoffs(WORLD &world, LEAGUE *league)
{
    news_day_link.send_league_event_message(LE_SEASON_ENDS, league);
    world.delete_league_events(league->league_id, LE_PLAYOFFS);
    const std::string name = std::to_string(league->season_year) + " PLAYOFFS BEGIN";
    world.add_league_event(world.current_date, LE_PLAYOFFS, league->league_id, name.c_str());
    enter_playoffs(league);
    news_day_link.send_league_event_message(LE_PLAYOFFS, league);
    close_season_statistics(league);
}

ASSOCIATION *world_season_states_association_of(const WORLD &world, const LEAGUE &league)
{
    if (league.association_id <= 0 || !world.database)
        return nullptr;
    ASSOCIATION *association = world.database->get_association(league.association_id);
    return association && !association->deleted ? association : nullptr;
}

// This season's association playoffs are running or have crowned their
// champion (the final's record holds the season year as its winner).
bool association_is_done(const ASSOCIATION &association, int32_t season_year)
{
    if (association.playoffs_active)
        return true;
    for (int32_t i = 0; i < association.history_fixtures.count(); ++i)
        if (association.history_fixtures.get(i)->winner == season_year)
            return true;
    return false;
}

bool offseason_is_near(const WORLD &world, int32_t league_id)
{
    return world.has_pending_league_event(LE_OFFSEASON, league_id, 0)
           || world.has_league_event_today(false, LE_OFFSEASON, league_id);
}

// Every member is past its regular season, with a champion of its own.
bool members_are_through(const WORLD &world, const std::vector<LEAGUE *> &members)
{
    for (const LEAGUE *member : members) {
        if (!member || member->league_inactive)
            continue;
        if (member->league_state < LEAGUE_STATE_REGULAR_SEASON || !world.is_regular_season_over(member->league_id)
            || member->winner == 0)
            return false;
    }
    return true;
}

void end_in_association(WORLD &world, LEAGUE *league, ASSOCIATION *association)
{
    if (association->disable_playoffs) {
        create_offseason_events(league);
        close_season_statistics(league);
        return;
    }
    if (association->member_leagues.empty() || association->member_leagues.front() != league->league_id
        || association_is_done(*association, league->season_year) || offseason_is_near(world, league->league_id))
        return;
    std::vector<LEAGUE *> members;
    association->get_leagues(&members);
    if (!members_are_through(world, members))
        return;
    if (association->start_playoffs()) {
        for (LEAGUE *member : members)
            if (member && !member->league_inactive)
                enter_playoffs(member);
    } else {
        for (LEAGUE *member : members)
            if (member && !member->league_inactive)
                create_offseason_events(member);
    }
}

void end_regular_season(WORLD &world, LEAGUE *league)
{
    if (league->run_playoff_round()) {
        begin_playoffs(world, league);
        return;
    }
    // Tiebreakers first: the playoffs wait for them.
    if (!league->disable_playoffs)
        return;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    teams.sort(compare_teams_by_record, 0);
    if (teams.count() > 0)
        league->winner = teams.get_as<TEAM>(0)->team_id;
    if (ASSOCIATION *association = world_season_states_association_of(world, *league)) {
        end_in_association(world, league, association);
        return;
    }
    create_offseason_events(league);
    close_season_statistics(league);
}

// With the regular season over, what its games kept only to be quicker
// goes: the record books' kept lists and the players' kept conversions
// (about 7 MB in a league with its minor leagues). A playoff game keeps
// again what it asks for.
void release_regular_season_caches(const WORLD &world, LEAGUE *league)
{
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        teams.get_as<TEAM>(i)->record_book.release_kept_lists();
    for (RECORD_BOOK &book : league->record_books)
        book.release_kept_lists();
    if (!world.database)
        return;
    const OWNED_PTRARRAY<PLAYER> &players = world.database->players_by_id;
    for (int32_t i = 0; i < players.count(); ++i)
        if (PLAYER *player = players.get(i); player && player->league_id == league->league_id) {
            player->kept_batting_conversions.reset();
            player->kept_pitching_conversions.reset();
        }
}

void run_playoff_day(const WORLD &world, LEAGUE *league)
{
    league->advance_playoffs();
    ASSOCIATION *association = world_season_states_association_of(world, *league);
    if (association && association->playoffs_active && !association->member_leagues.empty()
        && association->member_leagues.front() == league->league_id)
        association->advance_playoffs();
}

} // namespace

void WORLD::update_season_states()
{
    // One walk of the schedule answers for every league in its regular
    // season. A league's pass adds or drops games of its own league only, so
    // a later league's answer stands; a league that came into its regular
    // season during the pass is asked alone.
    std::vector<int32_t> regular_ids;
    for (int32_t i = 0; i < leagues.count(); ++i)
        if (const LEAGUE *league = leagues.get(i);
            league && !league->league_inactive && league->league_state == LEAGUE_STATE_REGULAR_SEASON)
            regular_ids.push_back(league->league_id);
    const std::vector<bool> open = regular_seasons_open(regular_ids);
    size_t next_regular = 0;
    for (int32_t i = 0; i < leagues.count(); ++i) {
        LEAGUE *league = leagues.get(i);
        if (!league || league->league_inactive)
            continue;
        const bool asked = next_regular < regular_ids.size() && regular_ids[next_regular] == league->league_id;
        const bool still_open = asked && open[next_regular];
        if (asked)
            ++next_regular;
        league->draw_hidden_random_values();
        if (league->league_state == LEAGUE_STATE_REGULAR_SEASON
            && (asked ? !still_open : is_regular_season_over(league->league_id))) {
            end_regular_season(*this, league);
            if (league->league_state != LEAGUE_STATE_REGULAR_SEASON)
                release_regular_season_caches(*this, league);
        }
        if (league->league_state == LEAGUE_STATE_PLAYOFFS)
            run_playoff_day(*this, league);
        else if (league->league_state == LEAGUE_STATE_REGULAR_SEASON)
            league->update_fan_interest();
    }
}
