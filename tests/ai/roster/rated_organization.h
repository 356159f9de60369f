// rated_organization.h - the roster tests' organisation (a top team, its
// farm team and rivals) with players whose values follow one rating level,
// valued by their ratings alone.
#pragma once

#include "ai/front_office.h"
#include "support/organization_league.h"

class RatedOrganization : public OrganizationFixture {
protected:
    RatedOrganization()
    {
        install_front_office();
        major->season_year = 2025;
        // A season length, so that players without statistics are valued by
        // their ratings alone.
        major->rules_schedule_games_per_team = 162;
    }

    // Ratings that make a player worth more the higher the level; drafted
    // long ago, so that no keep bonus applies.
    static void rate(PLAYER *player, uint8_t level)
    {
        for (BATTING_RATING_SET *set : {&player->true_batting_ratings.overall, &player->true_batting_ratings.vsl,
                                        &player->true_batting_ratings.vsr, &player->true_batting_ratings.talent})
            *set = BATTING_RATING_SET{.contact = 100, .gap = 100, .eye = 100, .strikeouts = 100, .hp = 5,
                                      .babip = 100, .power = level};
        for (PITCHING_RATING_SET *set : {&player->true_pitching_ratings.overall, &player->true_pitching_ratings.vsl,
                                         &player->true_pitching_ratings.vsr, &player->true_pitching_ratings.talent})
            *set = PITCHING_RATING_SET{.stuff = level, .control = level, .movement = level, .balk = 3, .hp = 5,
                                       .wild_pitch = 3};
        player->running_ratings = RUNNING_RATING_SET{100, 100, 100};
        player->draft_year = 2015;
        player->age = 30;
    }
    // On the team's roster (and its active roster when asked), or a free
    // agent without a team.
    PLAYER *rated(TEAM *team, uint8_t level, uint8_t position, bool active = true)
    {
        PLAYER *player = add_player("Rated", position);
        rate(player, level);
        if (team) {
            put(team->roster.edit(), player->player_id);
            if (active)
                put(team->active_roster, player->player_id);
            player->set_team(team->team_id, top->team_id, team->league_id);
        } else {
            player->free_agent = 1;
        }
        return player;
    }
    static PLAYER_VALUES fresh_values(PLAYER *player, const COACH *evaluator = nullptr)
    {
        PLAYER_VALUES block;
        player->compute_values(evaluator, &block);
        return block;
    }
};
