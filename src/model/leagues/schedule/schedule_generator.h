// schedule_generator.h - SCHEDULE_GENERATOR2, which builds one league's
// schedule of one game type straight into the world's list of games: every
// team meets every other team of its sub league in series, in a fixed
// rotation, on consecutive days with off days and the All-Star break, and
// the home and away games are then evened out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/data_device.h"
#include "utilities/calendar_date.h"

class ARRAY_2D_CBOOL;
class ARRAY_2D_LONG;
class ARRAY_2D_SHORT;
class ARRAY_3D_SHORT;
class LEAGUE;
class SCHEDULED_GAME;
class WORLD;

// The circle-method pairings of a sub league of team_count teams over
// block_count blocks: [block 1..games][pair 1..(n+1)/2][side 1 home, 2 away]
// holds 1-based team positions, 0 for no pair and -1 on the away side for
// the team that rests. The home side of the first block is a coin flip.
std::unique_ptr<ARRAY_3D_SHORT> make_schedule_pairings(int team_count, int32_t games_per_team,
                                                       int32_t block_count);
// The games of blocks 1..games_per_team (entry 0 unused) for series of
// typical length.
std::vector<int32_t> make_series_lengths(int32_t games_per_team, int32_t typical_series);

// Lives for one call of WORLD::generate_schedule. Nothing is stored: both
// stream slots succeed without moving a byte.
class SCHEDULE_GENERATOR2 : public DATA_DEVICE_CLIENT {
public:
    // The league comes from the world (null: the loaded league's); a
    // missing one shows a message and leaves a generator that generates
    // nothing. An odd games-per-team value is raised by 1.
    SCHEDULE_GENERATOR2(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE &start_date,
                        int32_t typical_series, int16_t game_type, WORLD *in_world = nullptr);
    ~SCHEDULE_GENERATOR2() override;
    SCHEDULE_GENERATOR2(const SCHEDULE_GENERATOR2 &) = delete;
    SCHEDULE_GENERATOR2 &operator=(const SCHEDULE_GENERATOR2 &) = delete;

    bool get_from_data_device(DATA_DEVICE *) override { return true; }
    bool put_to_data_device(DATA_DEVICE *) override { return true; }

    // Schedules every sub league in turn; true also when there was nothing
    // to schedule, false only for a league that was not found. Games of an
    // earlier sub league stay when a later one fails.
    bool generate();

private:
    struct TEAM_ENTRY {
        int32_t team_id = 0;
        int32_t division_index = 0;
        int32_t sub_league_id = 0;
    };

    void log(const char *text) const;
    bool schedule_sub_league(int32_t sub_league_index);
    void order_teams(int32_t sub_league_index);
    bool fill_series(const ARRAY_3D_SHORT &pairings, const std::vector<int32_t> &lengths);
    void count_home_games();
    void balance_series();
    void write_games();
    void balance_games();
    void exchange_same_day_games();
    void free_arrays();
    void pair_resting_teams();

    int32_t home_games(int position) const;
    void move_home_game(int32_t to_position, int32_t from_position);
    int32_t position_of(int32_t team_id) const;
    bool is_open_game(const SCHEDULED_GAME *game) const;
    SCHEDULED_GAME *add_game(int32_t home, int32_t away, const CALENDAR_DATE &date);

    LEAGUE *league = nullptr;
    WORLD *world = nullptr;
    int32_t games_per_team = 0;
    int32_t typical_series = 0;
    int32_t game_type = 0;
    CALENDAR_DATE start_date;
    int16_t team_count = 0;
    std::unique_ptr<ARRAY_2D_LONG> team_table;
    std::unique_ptr<ARRAY_2D_SHORT> series;
    std::unique_ptr<ARRAY_2D_SHORT> series_length;
    std::unique_ptr<ARRAY_2D_CBOOL> series_home;
    std::vector<TEAM_ENTRY> team_entries;
    // A block in which a team of a sub league with an odd team count rests:
    // another sub league's resting team of the same block meets it there;
    // the rests nobody meets are made up after the last block, within the
    // sub league.
    struct RESTING_SERIES {
        int32_t block = 0;
        int32_t team_id = 0;
        int32_t sub_league = 0;
        CALENDAR_DATE first_day;
        int32_t length = 0;
    };
    std::vector<RESTING_SERIES> resting_series;
    void make_up_rests(const std::vector<RESTING_SERIES> &rests, std::map<int32_t, int32_t> *home_balance);
    // The league's open games of the generator's type, by slot in the
    // world's list, gathered once the sub league's games are written.
    std::vector<int32_t> open_games;
    // Where the world's list has no deleted game's slot left before: the
    // games of one write or one pairing of rests are added with no game
    // deleted between them.
    int32_t free_slots_from = 0;
};
