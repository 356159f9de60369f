// coach.h - COACH, every member of a team's staff and of the staff pool:
// skills, strategy tendencies, contract, scouting tasks, job offers,
// season history and the ratings derived from the skills.
#pragma once

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "model/people/coach_contract.h"
#include "model/people/coach_task.h"
#include "model/people/person.h"
#include "model/people/person_history.h"
#include "model/teams/team_history.h"
#include "platform/vond_string.h"

class ID_CHANGE_TABLE;
class SQLDB_TABLE_OBJECT;
class TEAM;

// Coach record versions (the coaches.dat header).
constexpr int COACH_VERSION_OPPONENT_FLAGS = 3;   // auto_scout_opponent, send_opponent_report
constexpr int COACH_VERSION_HISTORICAL_ID = 4;

// The coach's kind (position), as the coach-type texts number them.
enum COACH_POSITION : uint8_t {
    COACH_MANAGER = 1,
    COACH_BENCH_COACH = 2,
    COACH_GENERAL_MANAGER = 3,
    COACH_PITCHING_COACH = 4,
    COACH_HITTING_COACH = 5,
    COACH_SCOUTING_DIRECTOR = 6,
    COACH_SCOUT = 7,
    COACH_TEAM_TRAINER = 8,
    COACH_OWNER = 9,
};

constexpr uint8_t MAX_MANAGER_VALUE = 250;
constexpr int COACH_RESERVED_BYTES = 71;
constexpr int COACH_TEAM_FILE_RESERVED_BYTES = 18;

// Stored form (coaches.dat): the person, then the coach's part in the order
// of put_to_data_device; the version of the file header decides which of
// the last fields exist. The derived ratings are stored, not recomputed.
class COACH : public PERSON {
public:
    COACH();
    ~COACH() override;
    COACH(const COACH &) = delete;
    COACH &operator=(const COACH &) = delete;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The coach's block of a single-team file; reading it replaces the queue.
    bool read_team_file_block(DATA_DEVICE *device);
    bool write_team_file_block(DATA_DEVICE *device);

    void clear_tasks();     // also puts current_task_index back to 0
    void clear_history();
    void clear_offers();

    // The sentence that tells what he is busy with and for how many more
    // days ("Joe Brown is scouting the ABL, 12 day(s) left."); empty when
    // he is not busy. The targets are named from the current database.
    std::string get_task_text() const;

    void calc_derived_ratings();
    int calc_career_rating() const;   // 0..10

    // The row of that season and team, searched from the newest; when
    // missing and create is set, a new row appended (the first row of a
    // season raises experience).
    TEAM_HISTORY *get_history_entry(int32_t year, int32_t team_id, bool create);
    // Rows of one league (0: all); major_only keeps major-league seasons.
    void sum_history(HISTORY_TOTALS *totals, bool major_only, int32_t league_id) const;
    bool has_major_history(int32_t league_id) const;
    int32_t first_year_in_league(int32_t league_id) const;   // 0 when none
    int32_t last_year_in_league(int32_t league_id) const;
    int32_t count_seasons_in_league(int32_t league_id) const;
    int32_t count_seasons_with_team(int32_t team_id) const;

    // The offer's rank among the coach's offers, also kept in offer->value.
    int32_t calc_offer_value(COACH_CONTRACT *offer) const;
    // ---- The day's work (coach_daily.cpp): age and ratings, quick looks,
    // the scouting tasks, skill growth, then the job offers.
    void daily_update();
    // Continues after the current task in the queue, else starts the queue
    // over (repeat_tasks) or takes up the standing task, else goes idle.
    void select_next_task();
    // One day off every queued task on the current task's type and target.
    void count_down_queued_tasks();
    // A look at his own team, queued; the new task.
    COACH_TASK *add_team_task();
    // The queue position of the look at the player (the queue size when he
    // looks at him now); an idle coach starts a new one at once.
    int add_player_task(int32_t player_id);
    // A single blank when idle, else who he is scouting and for how long.
    VOND_STRING get_status_text() const;
    // ---- end of the day's work

    // ---- The job market (coach_market.cpp).
    // How much he would like to work for the team, 0..100 (0 without it).
    int32_t calc_interest_in_team(int32_t team_id) const;
    bool would_consider_team(int32_t team_id) const;
    // The salary per year and the years he asks of the job team; both 0
    // without the team or its league, or when the league has no financials.
    void calc_contract_demand(int32_t team_id, bool extension, int32_t *salary, uint8_t *years) const;
    // The answered standing offer of the highest value (and, when asked, the
    // unanswered ones); the first listed wins a tie. Null when none.
    COACH_CONTRACT *get_best_offer(bool include_unanswered) const;
    COACH_CONTRACT *find_offer_by_team(int32_t team_id) const;
    // The day's answers to his offers, and his signing when his day has come.
    void process_job_offers();
    // ---- end of the job market

    void remap_ids(const ID_CHANGE_TABLE *table);

    // The dump's coaches table (coach_sql.cpp): its columns, and this
    // coach's row; the age in the row is taken on the world's date.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const;

    int32_t contract_salary = 0;
    uint8_t contract_years = 0;
    int32_t contract_extension_salary = 0;   // a signed extension, from when the contract ends
    uint8_t contract_extension_years = 0;

    int16_t scout_amateur = 0;
    int16_t scout_major = 0;
    int16_t scout_minor = 0;
    int16_t scout_international = 0;
    int16_t scout_amateur_preference = 0;
    int16_t teach_hitting = 0;
    int16_t teach_pitching = 0;
    int16_t teach_fielding = 0;
    int16_t handle_veterans = 0;
    int16_t handle_rookies = 0;
    int16_t handle_players = 0;   // derived from the other two by the rating code
    int16_t strategy_knowledge = 0;
    int16_t heal_legs = 0;
    int16_t heal_arms = 0;
    int16_t heal_back = 0;
    int16_t heal_other = 0;
    int16_t heal_rest = 0;
    int16_t skill_spare_1 = 0;   // stored; read by no code of the people records
    int16_t skill_spare_2 = 0;

    // In-game strategy tendencies.
    int32_t stealing = 0;
    int32_t running = 0;
    int32_t pinchrun = 0;
    int32_t pinchhit_pos = 0;
    int32_t pinchhit_pitch = 0;
    int32_t hook_start = 0;
    int32_t hook_relief = 0;
    int32_t closer = 0;
    int32_t lr_matchup = 0;
    int32_t bunt_hit = 0;
    int32_t bunt = 0;
    int32_t hit_run = 0;
    int32_t run_hit = 0;
    int32_t squeeze = 0;
    int32_t pitch_around = 0;
    int32_t intentional_walk = 0;
    int32_t hold_runner = 0;
    int32_t guard_lines = 0;
    int32_t infield_in = 0;
    int32_t outfield_in = 0;
    int32_t corners_in = 0;
    int32_t shift_if = 0;
    int32_t shift_of = 0;

    uint8_t num_pitchers = 0;   // preferred on the roster
    uint8_t num_hitters = 0;
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;

    // Derived ratings (calc_derived_ratings).
    uint8_t manager_value = 0;
    uint8_t pitching_coach_value = 0;
    uint8_t hitting_coach_value = 0;
    uint8_t scout_value = 0;
    uint8_t doctor_value = 0;

    COACH_TASK current_task;
    COACH_TASK standing_task;      // becomes current when the queue is exhausted
    uint8_t auto_scout_opponent = 1;    // a scouting director scouts the next opponent
    uint8_t send_opponent_report = 1;   // and the report is mailed
    uint8_t repeat_tasks = 1;           // the queue starts over when exhausted
    int16_t current_task_index = 0;
    std::vector<std::unique_ptr<COACH_TASK>> tasks;
    std::vector<std::unique_ptr<TEAM_HISTORY>> history;   // one row per season and team
    std::vector<std::unique_ptr<COACH_CONTRACT>> offers;  // open job offers

    uint8_t position = 0;     // COACH_POSITION
    // Seasons in the business. Stored in the coach's part; it hides the
    // person's experience, which the person's part stores on its own.
    uint8_t experience = 0;
    uint8_t occupation = 0;   // the staff slot he holds, 0 = none
    int32_t seed_1 = 0;       // 1..65535, drawn at creation; vary his choices without draws
    int32_t seed_2 = 0;
    int32_t former_player_id = 0;   // 0 = never a player
    uint16_t quick_left = 0;        // quick scouting tasks left today
    VOND_STRING historical_id;      // in the historical database; empty for fictional coaches

private:
    template <typename MOVE> bool move_coach_fields(MOVE &move, DATA_DEVICE *device, int version);
    template <typename MOVE> bool move_team_file_fields(MOVE &move, DATA_DEVICE *device);
};

// The quick scouting looks a coach of that scouting value has each day.
uint16_t daily_quick_looks(int scout_value);
