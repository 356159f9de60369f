// engine_league.h - the engine's fixture league: one level-1 league at the
// default totals, a neutral park, two to four teams of 26 average major
// leaguers (13 pitchers, a rotation of five, and a position player at every
// position with lineups set directly), and one scheduled regular-season
// game between the first two teams.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_default_totals.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "support/test_home.h"

// Builds in memory a league small and even enough that a simulated game depends on the engine
// rather than on the players. The constructor makes the world, the league with its one division,
// the park, the teams with their rosters and lineups, and last the game, then publishes the
// database through app_state for code that looks it up there. Objects refer to each other by id
// and count on the database numbering teams and parks from 1 in the order they are added. The same
// rating constants feed the players and the league averages, so the two stay in step.
class EngineLeagueFixture : public TestHomeFixture {
protected:
    static constexpr int32_t LEAGUE_ID = 1;
    static constexpr int32_t SEASON = 2026;
    // These are the ids of the first and second team added, so a fixture needs at least two teams.
    static constexpr int32_t AWAY_TEAM = 1;
    static constexpr int32_t HOME_TEAM = 2;
    static constexpr int PITCHERS = 13;
    // An average major leaguer on the ratings' scale, where 100 is about the
    // league's rate and hit by pitch, balks and wild pitches are counts per
    // 550 at-bats: these reproduce the default major-league totals (the
    // benches' league plays the same players).
    static constexpr BATTING_RATING_SET AVERAGE_BATTING{.contact = 100, .gap = 122, .eye = 105, .strikeouts = 95,
                                                        .hp = 5, .babip = 102, .power = 107};
    static constexpr PITCHING_RATING_SET AVERAGE_PITCHING{.stuff = 107, .control = 95, .movement = 120, .balk = 3,
                                                          .hp = 5, .wild_pitch = 3};
    static constexpr uint8_t AVERAGE_RUNNING = 100;
    static constexpr uint8_t AVERAGE_VELOCITY = 10;
    static constexpr uint8_t AVERAGE_PITCH = 100;
    static constexpr uint8_t STARTER_STAMINA = 200;
    static constexpr uint8_t GROUND_BALL_PERCENT = 45;

    explicit EngineLeagueFixture(int team_count = 2)
    {
        // The database member is already constructed here, since members are initialised before
        // the constructor's body runs.
        database.world = std::make_unique<WORLD>(&database);
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(15));
        auto added = std::make_unique<LEAGUE>();
        added->league_id = LEAGUE_ID;
        added->world = &world();
        added->name.set("Engine League");
        added->abbr.set("EL");
        added->season_year = SEASON;
        added->league_level = LEAGUE_LEVEL_MAJOR;
        added->league_state = LEAGUE_STATE_REGULAR_SEASON;
        added->rules_schedule_games_per_team = 162;
        added->rules_active_roster_limit = 26;   // the 26 players of each team
        set_default_totals(added.get());
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        auto division = std::make_unique<DIVISION>();
        // The division lists ids 1 to team_count before the teams exist; the loop further down
        // adds them in the same order to match.
        for (int t = 1; t <= team_count; ++t)
            division->add_team_id(t);
        sub_league->divisions.add(std::move(division));
        added->sub_leagues.add(std::move(sub_league));
        // The pointer is taken before the move; the world owns the league afterwards.
        league = added.get();
        world().leagues.add(std::move(added));

        auto park = std::make_unique<PARK>();
        // A factor of 1.0 leaves a rate unchanged, so the park favours neither side nor any kind
        // of hit.
        for (double *factor : {&park->avg, &park->avg_l, &park->avg_r, &park->d, &park->t, &park->hr, &park->hr_l,
                               &park->hr_r})
            *factor = 1.0;
        database.add_park(std::move(park));
        for (int t = 1; t <= team_count; ++t) {
            // Four names are given, so team_count may be at most 4.
            const char *abbrs[] = {"AWY", "HOM", "THR", "FOU"};
            auto team = std::make_unique<TEAM>(abbrs[t - 1], abbrs[t - 1], "Club");
            team->league_id = LEAGUE_ID;
            team->park_id = 1;
            TEAM *kept = team.get();
            database.add_team(std::move(team));
            // Filled only after the add, because add_player copies the team's id into each player.
            fill_team(kept);
        }
        // 15 June is also the world's current date, so the game is due on the day the test starts.
        game = &add_game(GT_REGULAR, 6, 15);
        app_state.database = &database;
    }
    // Clears the global pointer before the database member is destroyed, so later code does not
    // find a dead database.
    ~EngineLeagueFixture() override { app_state.database = nullptr; }

    WORLD &world() { return *database.world; }

    // Works on whatever league it is given and needs no fixture object, so a test can give a
    // second league the same totals.
    static void set_default_totals(LEAGUE *to_league)
    {
        const LEAGUE_DEFAULT_TOTALS &totals = default_league_totals(LEAGUE_LEVEL_MAJOR);
        to_league->league_totals_ab = totals.at_bats;
        to_league->league_totals_h = totals.hits;
        to_league->league_totals_d = totals.doubles;
        to_league->league_totals_t = totals.triples;
        to_league->league_totals_hr = totals.home_runs;
        to_league->league_totals_bb = totals.walks;
        to_league->league_totals_hp = totals.hit_by_pitch;
        to_league->league_totals_k = totals.strikeouts;
        // Plate appearances and babip are worked out from the totals rather than stored, so they
        // agree with the counts copied above.
        to_league->league_totals_pa = totals.plate_appearances();
        to_league->league_totals_babip = totals.babip();
        // The league's averages are its players' ratings.
        to_league->avg_rating_contact = AVERAGE_BATTING.contact;
        to_league->avg_rating_gap = AVERAGE_BATTING.gap;
        to_league->avg_rating_power = AVERAGE_BATTING.power;
        to_league->avg_rating_eye = AVERAGE_BATTING.eye;
        to_league->avg_rating_strikeouts = AVERAGE_BATTING.strikeouts;
        to_league->avg_rating_stuff = AVERAGE_PITCHING.stuff;
        to_league->avg_rating_movement = AVERAGE_PITCHING.movement;
        to_league->avg_rating_control = AVERAGE_PITCHING.control;
        to_league->avg_rating_babip = AVERAGE_BATTING.babip;
        // Both come from the hit-by-pitch ratings, the first from the batters' and the second from
        // the pitchers', each 5 here.
        to_league->league_average_a = AVERAGE_BATTING.hp;
        to_league->league_average_b = AVERAGE_PITCHING.hp;
    }
    // The result is dereferenced unchecked, so the id must belong to a team that was added.
    TEAM &team(int32_t team_id) { return *database.get_team(team_id); }

    SCHEDULED_GAME &add_game(int16_t game_type, int month, int day)
    {
        // Teams, season and time are the same for each game added; only type and date vary. The
        // world owns the game, and the reference returned is to its copy of the pointer's object.
        auto added = std::make_unique<SCHEDULED_GAME>();
        added->league_id = LEAGUE_ID;
        added->home_team = HOME_TEAM;
        added->away_team = AWAY_TEAM;
        added->day = static_cast<uint8_t>(day);
        added->month = static_cast<uint8_t>(month);
        added->year = SEASON;
        added->time = 1905;
        added->game_type = game_type;
        return *world().add_scheduled_game(std::move(added));
    }

    PLAYER &add_player(TEAM *to_team, uint8_t position, int slot)
    {
        auto player = std::make_unique<PLAYER>();
        player->team_id = to_team->team_id;
        player->league_id = LEAGUE_ID;
        player->position = position;
        // The hands follow from the slot, which gives a mixed roster without random numbers. Slot
        // 0 gets 2 for both, slot 3 throws 2 and bats 1, slot 4 throws 1 and bats 2, and slot 12
        // again gets 2 for both.
        player->throws = slot % 3 == 0 ? 2 : 1;
        player->bats = slot % 4 == 0 ? 2 : 1;
        player->age = 27;
        // Only the true batting and pitching sets are filled here; the plain ones keep what PLAYER
        // starts with. Fielding, below, gets both.
        player->true_batting_ratings.overall = AVERAGE_BATTING;
        player->true_batting_ratings.vsl = AVERAGE_BATTING;
        player->true_batting_ratings.vsr = AVERAGE_BATTING;
        player->true_pitching_ratings.overall = AVERAGE_PITCHING;
        player->true_pitching_ratings.vsl = AVERAGE_PITCHING;
        player->true_pitching_ratings.vsr = AVERAGE_PITCHING;
        player->running_ratings = RUNNING_RATING_SET{AVERAGE_RUNNING, AVERAGE_RUNNING, AVERAGE_RUNNING};
        // Full marks at each position, so a man is not held back by where a lineup puts him.
        for (uint8_t &experience : player->fielding_experience)
            experience = 100;
        // Fielders of average quality on the defence's 0..200 scale.
        constexpr uint8_t FIELDING = 100;
        player->fielding_ratings = player->true_fielding_ratings =
            FIELDING_RATING_SET{FIELDING, FIELDING, FIELDING, FIELDING, FIELDING, FIELDING, FIELDING, FIELDING, FIELDING};
        PLAYER *kept = player.get();
        database.add_player(std::move(player));
        // The id is read after the add and written to both rosters at the same index. Each slot
        // must be used once per team, or the later player replaces the earlier one.
        to_team->roster.set(slot, kept->player_id);
        to_team->active_roster[slot] = kept->player_id;
        return *kept;
    }

    // 13 pitchers in slots 0..12 (the first five the rotation), then one
    // player at each position 2..9, a designated hitter and four reserves.
    void fill_team(TEAM *to_team)
    {
        // One counter runs through all three groups: pitchers take 0 to 12, the lineup players 13
        // to 21 and the reserves 22 to 25, which makes 26.
        int slot = 0;
        for (; slot < PITCHERS; ++slot) {
            PLAYER &pitcher = add_player(to_team, 1, slot);
            // A starter lasts a game's normal length; balls in play are
            // ground balls at the usual share.
            pitcher.true_pitching_ratings.misc.stamina = STARTER_STAMINA;
            pitcher.true_pitching_ratings.misc.ground_fly = GROUND_BALL_PERCENT;
            // Three sound pitches at a middling velocity: a starter's usual
            // repertoire.
            pitcher.true_pitching_ratings.misc.velocity = AVERAGE_VELOCITY;
            // The other pitches keep their starting value, so the repertoire is these three.
            for (PITCH pitch : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CHANGEUP})
                pitcher.true_pitching_ratings.pitches[pitch] = AVERAGE_PITCH;
            // The rotation holds player ids, not roster slots, and its length must agree with the
            // rotation_size set below.
            if (slot < 5)
                to_team->pitching_staff.rotation[slot] = pitcher.player_id;
        }
        to_team->pitching_staff.rotation_size = 5;
        to_team->pitching_staff.next_starter = 1;
        // Position 10 is the designated hitter. He is made as a player of position 3, but his
        // lineup spot says 10.
        for (int position = 2; position <= 10; ++position) {
            PLAYER &player = add_player(to_team, static_cast<uint8_t>(position == 10 ? 3 : position), slot++);
            // The batting place is the position less 2, so position 2 bats first and 9 eighth. The
            // hitter's place, index 8, is filled only in kinds 2 and up, which play with a
            // designated hitter.
            for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
                const bool with_dh = kind >= 2;
                if (position == 10 && !with_dh)
                    continue;
                to_team->lineups[kind][position - 2] = LINEUP_SPOT{player.player_id, static_cast<uint8_t>(position)};
            }
        }
        // Fills the place the loop left open in the two kinds without a designated hitter. Player
        // id 0 with position 1 names no particular pitcher, so the lineup holds for any starter.
        for (int kind = 0; kind < 2; ++kind)
            to_team->lineups[kind][8] = LINEUP_SPOT{0, 1};   // the pitcher bats ninth
        // The remaining positions follow from the slot: 22 to 25 give 8, 9, 2 and 3.
        for (; slot < 26; ++slot)
            add_player(to_team, static_cast<uint8_t>(2 + slot % 8), slot);
    }

    DATABASE database{"Engine.lg"};
    // The two pointers below the database own nothing; they point into its world and are good only
    // as long as it lives.
    LEAGUE *league = nullptr;
    SCHEDULED_GAME *game = nullptr;
};
