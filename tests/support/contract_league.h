// contract_league.h - a loaded major league for the contract and market
// tests: one team with an affiliate, and a 28-year-old shortstop on it with
// every rating at 100, graded by class averages (no distribution).
#pragma once

#include <memory>

#include "support/loaded_league.h"

// Builds a world dated 10 June 2020, in mid-season, with one player whose contract a test can work
// on at once. The constructor makes leagues and teams first, because the farm club and the player
// are tied to them by id. Tests then adjust the objects through the protected pointers and add
// statistics with add_line. The player's values are computed last, so a test that changes a rating
// should call compute_values again before it relies on them.
class ContractFixture : public LoadedLeagueFixture {
protected:
    ContractFixture()
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2020), CALENDAR_DAY(10));
        loaded.world->start_year = 2015;
        loaded.world->use_scouts = 0;
        league = add_league();
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->season_year = 2020;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_minimum_salary = 500000;
        league->salary_step = 100;
        league->rules_schedule_games_per_team = 162;
        add_sub_league(league, "A", "A", {"East"});
        team = add_team(league, 0, 0, "Home");
        other_team = add_team(league, 0, 0, "Away");
        farm_league = add_league();
        farm_league->parent_league_id = league->league_id;
        farm_league->league_level = LEAGUE_LEVEL_TRIPLE_A;
        add_sub_league(farm_league, "F", "F", {"North"});
        farm = add_team(farm_league, 0, 0, "Farm");
        // The tie is kept on both sides, as the farm club's parent id and in the parent's
        // affiliate list, so a change to one needs the other.
        farm->parent_team_id = team->team_id;
        team->affiliate_team_ids[0] = farm->team_id;

        player = add_player("Ruiz", 6);
        player->age = 28;
        player->set_team(team->team_id, team->team_id, league->league_id);
        player->personality_loyalty = 100;
        player->personality_greed = 100;
        player->personality_play_for_winner = 100;
        player->hidden_number_1 = 1;
        player->hidden_number_2 = 1;
        // The plain and the true ratings get the same numbers in all four sets, so a result does
        // not depend on which one is read.
        for (BATTING_RATINGS *ratings : {&player->batting_ratings, &player->true_batting_ratings})
            for (BATTING_RATING_SET *set : {&ratings->overall, &ratings->vsr, &ratings->vsl, &ratings->talent})
                *set = {100, 100, 100, 100, 50, 100, 100};
        for (FIELDING_RATING_SET *set : {&player->fielding_ratings, &player->true_fielding_ratings})
            *set = {100, 100, 100, 100, 100, 100, 100, 100, 100};
        player->running_ratings = {100, 100, 100};
        player->compute_values();
    }

    // A regular-season line of his in the league.
    template <typename LINE> LINE *add_line(OWNED_PTRARRAY<LINE> &lines, int16_t year, int32_t team_id = 0)
    {
        // Team 0 stands for the home club: add_line(lines, 2019) makes a 2019 line for team.
        auto line = std::make_unique<LINE>();
        line->year = year;
        line->league_id = league->league_id;
        line->team_id = team_id ? team_id : team->team_id;
        line->split_id = 1;
        // Taken before the move, which leaves line empty; the array owns the object afterwards.
        LINE *added = line.get();
        lines.add(std::move(line));
        return added;
    }

    LEAGUE *league = nullptr;
    LEAGUE *farm_league = nullptr;
    TEAM *team = nullptr;
    TEAM *other_team = nullptr;
    TEAM *farm = nullptr;
    PLAYER *player = nullptr;
};
