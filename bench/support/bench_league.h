// bench_league.h - the benches' league: one sub-league, one park of
// neutral factors and two teams of average players (average fielders and
// starters who last a game) meeting in one scheduled game. The game is
// replayed on its one date, so a bench starts each replay through
// start_replay(), which keeps it from counting for fatigue.
#pragma once

#include <memory>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/league.h"
#include "model/leagues/league_default_totals.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"

namespace {

constexpr int32_t SEASON = 2026;
constexpr int ROSTER = 26;
constexpr int PITCHERS = 13;
// An average major leaguer on the ratings' scale, where 100 is about the
// league's rate (contact .265, babip .300, 50 walks and 100 strikeouts per
// 550 at-bats) and hit by pitch, balks and wild pitches are counts per 550
// at-bats: these reproduce the default major-league totals.
constexpr BATTING_RATING_SET AVERAGE_BATTING{.contact = 100, .gap = 122, .eye = 105, .strikeouts = 95,
                                             .hp = 5, .babip = 102, .power = 107};
// Movement makes up for the fly-ball lean of GROUND_BALL_PERCENT in the
// home runs allowed.
constexpr PITCHING_RATING_SET AVERAGE_PITCHING{.stuff = 107, .control = 95, .movement = 120, .balk = 3, .hp = 5,
                                               .wild_pitch = 3};
constexpr uint8_t AVERAGE_RUNNING = 100;
constexpr uint8_t AVERAGE_VELOCITY = 10;
constexpr uint8_t AVERAGE_PITCH = 100;
constexpr uint8_t FIELDING = 100;
constexpr uint8_t STAMINA = 200;
constexpr uint8_t GROUND_BALL_PERCENT = 45;

struct BENCH_LEAGUE {
    BENCH_LEAGUE()
    {
        database.world = std::make_unique<WORLD>(&database);
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->season_year = SEASON;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->stats_detail = 1;   // plate appearances are not kept
        league->rules_active_roster_limit = ROSTER;
        // The league's own rates are the third party of every plate
        // appearance; without totals the pitcher would count for nothing.
        const LEAGUE_DEFAULT_TOTALS &totals = default_league_totals(LEAGUE_LEVEL_MAJOR);
        league->league_totals_ab = totals.at_bats;
        league->league_totals_h = totals.hits;
        league->league_totals_d = totals.doubles;
        league->league_totals_t = totals.triples;
        league->league_totals_hr = totals.home_runs;
        league->league_totals_bb = totals.walks;
        league->league_totals_hp = totals.hit_by_pitch;
        league->league_totals_k = totals.strikeouts;
        league->league_totals_pa = totals.plate_appearances();
        league->league_totals_babip = totals.babip();
        league->sub_leagues.add(std::make_unique<SUB_LEAGUE>());
        database.world->leagues.add(std::move(league));
        database.world->save_game_logs_from = 5;
        database.world->save_replays_from = 5;
        auto park = std::make_unique<PARK>();
        for (double *factor : {&park->avg, &park->avg_l, &park->avg_r, &park->d, &park->t, &park->hr, &park->hr_l,
                               &park->hr_r})
            *factor = 1.0;
        database.add_park(std::move(park));
        for (int t = 0; t < 2; ++t) {
            auto team = std::make_unique<TEAM>("Bench", "BEN", "Club");
            team->league_id = 1;
            team->park_id = 1;
            TEAM *kept = team.get();
            database.add_team(std::move(team));
            fill(kept);
        }
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 2;
        game->day = 15;
        game->month = 6;
        game->year = SEASON;
        game->time = 1905;
        scheduled = database.world->add_scheduled_game(std::move(game));
        app_state.database = &database;
    }
    ~BENCH_LEAGUE() { app_state.database = nullptr; }

    // One replay of the scheduled game. Every replay falls on the same
    // date and no day step runs between them, so each outing would pile
    // onto "today" of the fatigue window: from the sixth game each starter
    // came round with no rest and an allowance near 0. A replay therefore
    // gives the fatigue window back when it ends.
    std::unique_ptr<GAME> start_replay(GAME_OPTIONS *options)
    {
        scheduled->clear_result();
        auto game = std::make_unique<GAME>(scheduled, options);
        game->restore_fatigue = 1;
        return game;
    }

    // One replay prepared, started and played to its end.
    std::unique_ptr<GAME> play_replay(GAME_OPTIONS *options)
    {
        auto game = start_replay(options);
        prepare_game(game.get());
        start_game(game.get());
        play_to_the_end(game.get());
        return game;
    }

    void fill(TEAM *team)
    {
        for (int slot = 0; slot < ROSTER; ++slot) {
            auto player = std::make_unique<PLAYER>();
            player->team_id = team->team_id;
            player->league_id = 1;
            player->position = static_cast<uint8_t>(slot < PITCHERS ? 1 : 2 + (slot - PITCHERS) % 8);
            player->throws = 1;
            player->bats = 1;
            player->true_batting_ratings.overall = player->true_batting_ratings.vsl =
                player->true_batting_ratings.vsr = AVERAGE_BATTING;
            player->true_pitching_ratings.overall = player->true_pitching_ratings.vsl =
                player->true_pitching_ratings.vsr = AVERAGE_PITCHING;
            if (slot < PITCHERS) {
                // Three sound pitches at a middling velocity: a starter's
                // usual repertoire, without which he pitches as one who
                // cannot start.
                player->true_pitching_ratings.misc.velocity = AVERAGE_VELOCITY;
                for (PITCH pitch : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CHANGEUP})
                    player->true_pitching_ratings.pitches[pitch] = AVERAGE_PITCH;
            }
            player->running_ratings = RUNNING_RATING_SET{AVERAGE_RUNNING, AVERAGE_RUNNING, AVERAGE_RUNNING};
            // Average fielders, and starters who last a game.
            player->true_fielding_ratings = FIELDING_RATING_SET{FIELDING, FIELDING, FIELDING, FIELDING, FIELDING,
                                                                FIELDING, FIELDING, FIELDING, FIELDING};
            for (uint8_t &experience : player->fielding_experience)
                experience = FIELDING;
            player->true_pitching_ratings.misc.stamina = STAMINA;
            player->true_pitching_ratings.misc.ground_fly = GROUND_BALL_PERCENT;
            PLAYER *kept = player.get();
            database.add_player(std::move(player));
            team->roster.set(slot, kept->player_id);
            team->active_roster[slot] = kept->player_id;
            if (slot < 5)
                team->pitching_staff.rotation[slot] = kept->player_id;
            const int order = slot - PITCHERS;
            if (order >= 0 && order < 8)
                team->lineups[0][order] = LINEUP_SPOT{kept->player_id, static_cast<uint8_t>(2 + order)};
        }
        team->lineups[0][8] = LINEUP_SPOT{0, 1};
        team->pitching_staff.rotation_size = 5;
        team->pitching_staff.next_starter = 1;
    }

    DATABASE database{"Bench.lg"};
    SCHEDULED_GAME *scheduled = nullptr;
};

}   // namespace
