// human_manager.h - HUMAN_MANAGER, a person played by a human: a general
// manager or the league's commissioner, with his login, settings,
// shortlists, season history, notes, transaction log and team marks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/leagues/league_trans.h"
#include "model/people/manager_note.h"
#include "model/people/person.h"
#include "model/people/person_history.h"
#include "model/teams/team_history.h"
#include "platform/scrambled_forms.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class CONFIG_FILE;
class DATABASE;
class ID_CHANGE_TABLE;
class WORLD;

// Human manager record versions (the human_managers.dat header).
constexpr int MANAGER_VERSION_CONTROLS_6 = 3;          // team and vacation control 6
constexpr int MANAGER_VERSION_ENCIPHERED_KEY = 4;      // the manager key enciphered
constexpr int MANAGER_VERSION_VALUE_B = 5;
constexpr int MANAGER_VERSION_EMAIL = 6;
constexpr int MANAGER_VERSION_NEWS_SUBSCRIPTIONS = 7;
constexpr int MANAGER_VERSION_NOTES = 8;
constexpr int MANAGER_VERSION_RECENT_PLAYERS = 9;
constexpr int MANAGER_VERSION_ONLINE_USER_NAME = 10;
constexpr int MANAGER_VERSION_ONLINE_USER_ID = 11;     // a plain int32
constexpr int MANAGER_VERSION_SCRAMBLED_ONLINE_USER = 12;   // name and id text scrambled
constexpr int MANAGER_VERSION_TRANSACTIONS = 13;
constexpr int MANAGER_VERSION_TIME_ZONE = 14;          // an int32
constexpr int MANAGER_VERSION_FLOAT_TIME_ZONE = 15;
constexpr int MANAGER_VERSION_MINOR_INJURIES = 16;
constexpr int MANAGER_VERSION_ACT_AS_GM_ONLY = 17;
constexpr int MANAGER_VERSION_JOB_FLAGS = 18;           // has-job, active-manager and the two exemptions

constexpr int MANAGER_CONTROL_COUNT = 7;        // decision kinds of TEAM::computer_handles
constexpr int MANAGER_NEWS_SUBSCRIPTIONS = 9;
constexpr int MANAGER_RECENT_PLAYERS = 10;
constexpr int MANAGER_RESERVED_BYTES = 10;
constexpr int MANAGER_TEAM_FILE_RESERVED_BYTES = 11;
constexpr uint8_t MANAGER_SHOPS_PER_DAY = 3;

// The last date on which a team offered the manager a job.
struct TEAM_MARK {
    CALENDAR_DATE date;
    int32_t team_id = 0;
};

// Which ids name a player or a coach of the league being loaded, so that
// shortlists and recent players hold only those. The league's record tables
// install it; until they do, every id above 0 resolves.
struct PERSON_ID_LOOKUP {
    bool (*is_player)(int32_t player_id) = nullptr;
    bool (*is_coach)(int32_t coach_id) = nullptr;
};
void set_person_id_lookup(const PERSON_ID_LOOKUP &lookup);
const PERSON_ID_LOOKUP &person_id_lookup();
bool player_id_resolves(int32_t player_id);
bool coach_id_resolves(int32_t coach_id);

// What the rights code is checked against: the league's settings file,
// which holds the commissioner key, and the world's id. The loaded league's
// is the one of app_state's database; its world comes with the league's
// record tables, and until then the world id is empty.
struct RIGHTS_CONTEXT {
    CONFIG_FILE *settings = nullptr;
    const char *world_id = "";
    const DATABASE *database = nullptr;   // where teams are looked up
};
RIGHTS_CONTEXT loaded_rights_context();
// As the loaded league turns online, its local manager becomes commissioner
// where nobody is: only under a commissioner key the league already holds,
// or one made now in a league that is no downloaded copy. A general
// manager's copy has no key, so switching the mode off and on gives him
// nothing. True when the local manager holds the rights afterwards.
bool hand_online_commissioner_rights(DATABASE &database);
// The loaded league's world; null until the database holds one.
const WORLD *loaded_world();

// Stored form (human_managers.dat): the person, then the manager's part in
// the order of put_to_data_device; the file header's version decides which
// fields exist. The manager key is stored enciphered with the setting
// "manager_data_key"; the password is kept and stored as a salted one-way
// hash, never enciphered.
class SQLDB_TABLE_OBJECT;

class HUMAN_MANAGER : public PERSON {
public:
    HUMAN_MANAGER();
    ~HUMAN_MANAGER() override;
    HUMAN_MANAGER(const HUMAN_MANAGER &) = delete;
    HUMAN_MANAGER &operator=(const HUMAN_MANAGER &) = delete;

    // The database dump's seven manager tables (human_manager_sql.cpp): the
    // columns of one type (0 the managers, 1 to 6 their seasons) and a row;
    // types 1 to 6 take the season from the manager's history.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type);
    bool sqldb_copy_values_into_table_object(const TEAM_HISTORY *season, int32_t table_type,
                                             SQLDB_TABLE_OBJECT *table) const;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;
    // His block of a single-team file. His mail recipient entries travel
    // with it: written from mail's recipient table (none without one), and
    // read into it, each replacing his entry for the same message or
    // dropped when he has none; without mail they are read and dropped, as
    // a check of the file does.
    bool read_team_file_block(DATA_DEVICE *device, DATABASE *mail = nullptr);
    bool write_team_file_block(DATA_DEVICE *device, DATABASE *mail = nullptr);

    // Login. False when the hash could not be made (the password is then
    // empty, which asks for none).
    bool set_password(const char *text);
    // True without a password to ask; else the text must match his password
    // or, failing that, the commissioner's password of the world.
    bool verify_login(const char *text);
    bool verify_login(const char *text, const WORLD *world);
    void new_key();

    // Commissioner rights (model/people/manager_rights.h), in the loaded
    // league or in the one given. Marking a commissioner makes the league's
    // key when it has none; false when there is no key to be had.
    bool set_rights_code(bool commissioner);
    bool set_rights_code(bool commissioner, const RIGHTS_CONTEXT &context);
    bool is_commissioner() const;
    bool is_commissioner(const RIGHTS_CONTEXT &context) const;
    // A commissioner controls every team; another manager his own and its
    // affiliates (the teams whose parent team is his).
    bool can_control_team(int32_t team_id) const;
    bool can_control_team(int32_t team_id, const RIGHTS_CONTEXT &context) const;

    bool is_on_shortlist(int32_t player_id) const;
    void add_to_shortlist(int32_t player_id);
    void remove_from_shortlist(int32_t player_id);
    bool is_on_coach_shortlist(int32_t coach_id) const;
    void add_to_coach_shortlist(int32_t coach_id);
    void remove_from_coach_shortlist(int32_t coach_id);
    // Moves or adds the id to the end, keeping the newest ten.
    void add_recent_player(int32_t player_id);

    // Team marks, dated with the world's current date.
    void mark_team(int32_t team_id);
    bool was_marked_within_90_days(int32_t team_id) const;
    bool has_mark_before_today(int32_t team_id) const;

    // A line of his transaction log dated with the world's current date.
    void add_transaction(int32_t player_id, int32_t team_id, int32_t other_team_id, uint8_t trans_type,
                         const char *text, uint8_t other_side);

    // His age on the game's date, and the day's shops back to their full
    // count; daily_update also clears the day's flag.
    void refresh_age_and_status();
    void daily_update();
    // One day of every reminder; the first that fires becomes the pending
    // notice when none is pending. The text of that first one ("Reminder: "
    // and its title), empty when none fired.
    VOND_STRING send_reminders();
    void clear_notes();

    TEAM_HISTORY *get_history_entry(int32_t team_id, int32_t year, bool create);
    void sum_history(HISTORY_TOTALS *totals, int32_t league_id) const;
    bool has_history_in_league(int32_t league_id) const;
    int32_t first_year_in_league(int32_t league_id) const;
    int32_t last_year_in_league(int32_t league_id) const;
    int32_t count_team_changes(int32_t league_id) const;
    int calc_career_rating() const;

    void remap_ids(const ID_CHANGE_TABLE *table);

    std::vector<std::unique_ptr<TEAM_HISTORY>> history;
    std::vector<std::unique_ptr<MANAGER_NOTE>> notes;
    std::vector<int32_t> recent_players;     // newest last
    VOND_STRING manager_key;                 // 21..30 random letters
    VOND_STRING email_address;
    VOND_STRING online_user_name;
    int32_t online_user_id = 0;
    SCRAMBLED_FORMS scrambled_forms;   // of the online user's name and id as read; not stored
    int32_t value_a = 0;                     // stored for the manager pages
    uint8_t flag_a = 0;
    // Seasons as a manager. Stored in the manager's part; it hides the
    // person's experience, which the person's part stores on its own.
    uint8_t experience = 0;
    uint8_t shops_left_today = MANAGER_SHOPS_PER_DAY;
    int32_t value_b = 0;
    uint8_t on_vacation = 0;
    uint8_t team_controls[MANAGER_CONTROL_COUNT] = {};       // on: the computer decides
    uint8_t vacation_controls[MANAGER_CONTROL_COUNT] = {};   // on: the computer decides on vacation, off: team_controls hold
    uint8_t stop_on_dtd_injury = 0;
    uint8_t stop_on_injury = 1;
    uint8_t stop_on_personal_message = 1;
    uint8_t stop_on_trade_proposal = 1;
    uint8_t stop_on_dl_eligible = 1;
    uint8_t stop_on_minor_injuries = 0;
    int32_t injury_threshold = 3;   // "Out for at least 1 week"
    int32_t dtd_threshold = 20;     // percent of performance
    VOND_STRING password;           // Argon2id hash; empty = none
    uint8_t use_password = 0;
    uint8_t flag_b = 0;
    uint8_t needs_setup = 0;        // the start pages ask for the manager's setup
    uint8_t cannot_be_fired = 0;
    int32_t rights_code = 20;
    float time_zone = -5.0f;        // hours from UTC
    int32_t news_scope = 3;         // "News from your league"
    uint8_t news_shortlisted = 1;
    uint8_t daily_flag = 0;         // memory only
    uint8_t flag_f = 1;
    uint8_t news_subscriptions[MANAGER_NEWS_SUBSCRIPTIONS] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t act_as_gm_only = 0;
    // Set when he takes over a team. A manager stored without them has both
    // when he was linked to a team.
    uint8_t has_job = 0;
    uint8_t active_manager = 0;
    // Two more settings that keep him from being fired; both must be off
    // for his owner to fire him.
    uint8_t firing_exemptions[2] = {};
    int32_t seed_1 = 0;             // 1..60000, drawn by the constructor
    int32_t seed_2 = 0;
    int16_t expectation_score = 0;  // the staff review's running score
    std::vector<int32_t> player_shortlist;   // ids; the players are the league's
    std::vector<int32_t> coach_shortlist;
    std::vector<TEAM_MARK> team_marks;
    std::vector<std::unique_ptr<LEAGUE_TRANS>> transactions;

private:
    template <typename MOVE> bool move_manager_fields(MOVE &move, DATA_DEVICE *device, int version);
    template <typename MOVE> bool move_job_flags(MOVE &move, int version);
    template <typename MOVE> bool move_team_file_fields(MOVE &move, DATA_DEVICE *device, DATABASE *mail);
};
