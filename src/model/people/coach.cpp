// coach.cpp - the coach's stored record, his team-file block, his derived
// ratings and the value of his job offers.
#include "model/people/coach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "app/app_state.h"
#include "model/links/id_change_table.h"
#include "model/people/coach_task.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "model/people/person_ids.h"
#include "model/world/record_versions.h"
#include "model/people/stored_lists.h"
#include "model/world/stored_fields.h"
#include "utilities/game_random.h"

namespace {

// The skills, tendencies and preferences in stored order.
constexpr int16_t COACH::*const STORED_SKILLS[] = {
    &COACH::handle_players,  &COACH::handle_rookies,      &COACH::handle_veterans,
    &COACH::heal_arms,       &COACH::heal_back,           &COACH::heal_legs,
    &COACH::heal_other,      &COACH::heal_rest,           &COACH::scout_amateur_preference,
    &COACH::scout_major,     &COACH::scout_minor,         &COACH::scout_amateur,
    &COACH::scout_international, &COACH::strategy_knowledge, &COACH::teach_fielding,
    &COACH::teach_hitting,   &COACH::teach_pitching,      &COACH::skill_spare_1,
    &COACH::skill_spare_2,
};
// The place in the table is the place in the record. The count catches an entry lost or added, but
// not two that changed places, which would load one skill into another.
static_assert(std::size(STORED_SKILLS) == 19);

constexpr int32_t COACH::*const STORED_TENDENCIES[] = {
    &COACH::bunt,         &COACH::bunt_hit,       &COACH::closer,        &COACH::corners_in,
    &COACH::guard_lines,  &COACH::hit_run,        &COACH::run_hit,       &COACH::hold_runner,
    &COACH::hook_relief,  &COACH::hook_start,     &COACH::infield_in,    &COACH::intentional_walk,
    &COACH::lr_matchup,   &COACH::outfield_in,    &COACH::pinchhit_pitch, &COACH::pinchhit_pos,
    &COACH::pinchrun,     &COACH::pitch_around,   &COACH::running,       &COACH::shift_if,
    &COACH::shift_of,     &COACH::squeeze,        &COACH::stealing,
    // the roster-building preferences
    &COACH::favor_avg_to_obp, &COACH::favor_defense_to_offense, &COACH::favor_speed_to_power,
    &COACH::favor_veterans_to_prospects, &COACH::favor_pitching_to_hitting,
};
static_assert(std::size(STORED_TENDENCIES) == 23 + 5);

constexpr uint8_t COACH::*const STORED_VALUES[] = {
    &COACH::num_hitters,         &COACH::num_pitchers, &COACH::doctor_value, &COACH::hitting_coach_value,
    &COACH::manager_value,       &COACH::pitching_coach_value, &COACH::scout_value,
};

// These makers are handed to move_owned_list, one for each kind of list the coach owns. The
// element comes in a unique_ptr, so the vector that holds it also frees it.
std::unique_ptr<COACH_TASK> make_task() { return std::make_unique<COACH_TASK>(); }
std::unique_ptr<TEAM_HISTORY> coach_make_history_row() { return std::make_unique<TEAM_HISTORY>(0); }
std::unique_ptr<COACH_CONTRACT> make_offer() { return std::make_unique<COACH_CONTRACT>(); }

// The task's five fields stand inline in the coach's forms.
template <typename MOVE> bool move_task(MOVE &move, COACH_TASK &task)
{
    return move(task.busy) && move(task.flag) && move(task.type) && move(task.data) && move(task.days_left);
}

} // namespace

COACH::COACH()
{
    person_type = PERSON_TYPE_COACH;
}

COACH::~COACH() = default;

// The two gates at the end skip fields by version: a version 2 record has neither group, so in a
// new coach both flags keep their 1 and historical_id stays empty; a version 3 record has the
// flags alone. A further field belongs after these, behind a version of its own, or older records
// would be read out of step.
template <typename MOVE> bool COACH::move_coach_fields(MOVE &move, DATA_DEVICE *device, int version)
{
    return move(contract_salary)
        && move(contract_years)
        && move(contract_extension_salary)
        && move(contract_extension_years)
        && move_each_field(*this, STORED_SKILLS, move)
        && move_each_field(*this, STORED_TENDENCIES, move)
        && move_each_field(*this, STORED_VALUES, move)
        && move_task(move, current_task)
        && move(position)
        && move(experience)
        && move(occupation)
        && move(seed_1)
        && move(seed_2)
        && move(quick_left)
        && move(former_player_id)
        && move_owned_list(move, device, tasks, make_task)
        && move_task(move, standing_task)
        && move(repeat_tasks)
        && move(current_task_index)
        && move_owned_list(move, device, history, coach_make_history_row)
        && move_owned_list(move, device, offers, make_offer)
        && move.reserved(COACH_RESERVED_BYTES)
        && (version < COACH_VERSION_OPPONENT_FLAGS || (move(auto_scout_opponent) && move(send_opponent_report)))
        && (version < COACH_VERSION_HISTORICAL_ID || move(historical_id));
}

// The version is looked up first, since move_coach_fields needs it for its last fields. The
// person's part must be read in full before the coach's, because the two follow each other on the
// device. The derived ratings arrive as stored; calc_derived_ratings is not called here.
bool COACH::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::COACH, device, &version))
        return false;
    if (!PERSON::get_from_data_device(device))
        return false;
    STORED_FIELD_READER read(device);
    return move_coach_fields(read, device, version);
}

bool COACH::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return PERSON::put_to_data_device(device)
        && move_coach_fields(write, device, current_record_version(RECORD_KIND::COACH));
}

// A layout separate from the one in move_coach_fields: the ids lead, the extension stands before
// the contract, and no version is passed, so there is no gate for fields added later. Skills,
// ratings, history and offers are not in the block and keep their values when it is read.
template <typename MOVE> bool COACH::move_team_file_fields(MOVE &move, DATA_DEVICE *device)
{
    return move(team_id)
        && move(last_team_id)
        && move(organization_id)
        && move(last_organization_id)
        && move(league_id)
        && move(last_league_id)
        && move_counted_flag(move, free_agent)
        && move(contract_extension_salary)
        && move(contract_extension_years)
        && move(contract_salary)
        && move(contract_years)
        && move_task(move, current_task)
        && move(position)
        && move(occupation)
        && move(repeat_tasks)
        && move_owned_list(move, device, tasks, make_task)
        && move_task(move, standing_task)
        && move(current_task_index)
        && move(auto_scout_opponent)
        && move(send_opponent_report)
        && move.reserved(COACH_TEAM_FILE_RESERVED_BYTES)
        && move(changed);
}

bool COACH::read_team_file_block(DATA_DEVICE *device)
{
    // The queue goes before the first field is read, so a read that fails partway leaves the coach
    // without the tasks he had.
    clear_tasks();
    STORED_FIELD_READER read(device);
    return move_team_file_fields(read, device);
}

bool COACH::write_team_file_block(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_team_file_fields(write, device);
}

void COACH::clear_tasks()
{
    // The vector owns the tasks, so a pointer kept to one of them dangles after this. The index
    // must go back as well, or it could point past the end of the list.
    tasks.clear();
    current_task_index = 0;
}

void COACH::clear_history()
{
    history.clear();
}

void COACH::clear_offers()
{
    offers.clear();
}

void COACH::calc_derived_ratings()
{
    // Four skills are summed but divided by 6, so four skills of 120 give 80. Each point of career
    // rating then adds 10: a rating of 5 makes that 130. The result is capped at 250, not at the
    // 255 a byte could hold.
    const int base = round_to_int((teach_hitting + teach_pitching + teach_fielding + handle_players) / 6.0);
    const int manager = std::clamp(base + 10 * calc_career_rating(), 0, static_cast<int>(MAX_MANAGER_VALUE));
    manager_value = static_cast<uint8_t>(manager);
    // The clamp has to come before the cast: 256 put straight into a uint8_t would become 0.
    const auto rating = [](double value) { return static_cast<uint8_t>(std::clamp(round_to_int(value), 0, 255)); };
    // The skill taught counts three times and the handling of players once: handle_players 100 and
    // teach_pitching 140 give (100 + 420) / 4 = 130.
    pitching_coach_value = rating((handle_players + 3.0 * teach_pitching) / 4);
    hitting_coach_value = rating((handle_players + 3.0 * teach_hitting) / 4);
    // The weights 3, 3, 2 and 1 add up to the divisor 9: amateur 100, major 110, minor 60 and
    // international 60 give (630 + 120 + 60) / 9 = 90.
    scout_value = rating((3.0 * (scout_amateur + scout_major) + 2.0 * scout_minor + scout_international) / 9);
    doctor_value = rating((heal_legs + heal_arms + heal_back + heal_other + heal_rest) / 5.0);
}

// Sums of money are taken in 64 bits and held to the 32-bit range, so a
// damaged offer ranks high instead of overflowing.
int32_t COACH::calc_offer_value(COACH_CONTRACT *offer) const
{
    const int64_t salary = offer->salary;
    // Each contract year adds a tenth of the salary: 1,000,000 over 3 years brings 300,000. Each
    // point of interest then adds 0.2 percent of the two together, so an interest of 50 brings
    // another 130,000 and the sum before the multiplier is 1,430,000.
    const int64_t bonus = std::llround(offer->years * 0.1 * static_cast<double>(salary));
    const int64_t interest =
        std::llround(calc_interest_in_team(offer->offering_team_id) * 0.002 * static_cast<double>(salary + bonus));
    const int64_t value = (salary + bonus + interest) * staff_slot_offer_multiplier(offer->staff_slot);
    // The method is const for the coach alone; the offer passed in is changed, and must not be
    // null.
    offer->value = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    return offer->value;
}

// current_task and standing_task are members of their own and not entries of the queue, so the
// loop over tasks does not reach them. An id added to the coach needs its step here too, or it
// would keep the old number when the others change.
void COACH::remap_ids(const ID_CHANGE_TABLE *table)
{
    remap_person_ids(this, table);
    change_id(&former_player_id, ID_KIND::PLAYER, table);
    current_task.remap_ids(table);
    standing_task.remap_ids(table);
    for (std::unique_ptr<COACH_TASK> &task : tasks)
        task->remap_ids(table);
    for (std::unique_ptr<TEAM_HISTORY> &row : history)
        remap_history_row_ids(row.get(), table);
    for (std::unique_ptr<COACH_CONTRACT> &offer : offers)
        offer->remap_ids(table);
}

std::string COACH::get_task_text() const
{
    if (!current_task.busy)
        return std::string();
    const DATABASE *database = app_state.database;
    const int32_t id = current_task.data;
    // The text is copied while the string passed in is still alive; a bare c_str() of a temporary
    // would dangle after the statement.
    auto text_of = [](const VOND_STRING &text) { return std::string(text.c_str()); };
    // The target's name, with what stands before and after it.
    std::string name, before, after;
    bool quick = false;
    switch (current_task.type) {
    // The quick kinds only set the flag and fall into the ordinary case, which names the target
    // for both.
    case TASK_QUICK_SCOUT_PLAYER: quick = true; [[fallthrough]];
    // Without a database the name stays empty, and the unnamed test below still makes a whole
    // sentence of it.
    case TASK_SCOUT_PLAYER: name = database ? text_of(database->get_player_name(id, false)) : ""; break;
    case TASK_QUICK_SCOUT_TEAM: quick = true; [[fallthrough]];
    case TASK_SCOUT_TEAM:
        before = "the ";
        name = database ? text_of(database->get_team_name(id, true)) : "";
        break;
    case TASK_QUICK_SCOUT_ORGANIZATION: quick = true; [[fallthrough]];
    case TASK_SCOUT_ORGANIZATION:
        before = "the ";
        name = database ? text_of(database->get_team_name(id, true)) : "";
        after = " organization";
        break;
    case TASK_QUICK_SCOUT_LEAGUE: quick = true; [[fallthrough]];
    case TASK_SCOUT_LEAGUE:
        before = "the ";
        name = database ? text_of(database->get_league_abbr(id)) : "";
        break;
    case TASK_SCOUT_DRAFT_POOL:
        before = "the ";
        name = database ? text_of(database->get_league_abbr(id)) : "";
        after = " draft pool";
        break;
    case TASK_SCOUT_NATION: {
        const char *nation = database && database->world ? database->world->get_nation_name(id) : nullptr;
        name = nation ? nation : "";
        break;
    }
    case TASK_SCOUT_NEXT_OPPONENT: name = "the next opponent"; break;
    default: name = "players"; break;
    }
    // An empty name and one of blanks alone both count as unnamed. The words before and after are
    // then dropped as well, so an organization without a name reads "an unknown target" and not
    // "the  organization".
    const bool unnamed = name.find_first_not_of(' ') == std::string::npos;
    const std::string target = unnamed ? std::string("an unknown target") : before + name + after;
    return text_of(get_full_name(false)) + " is " + (quick ? "quick-scouting " : "scouting ") + target + ", "
           + std::to_string(current_task.days_left) + " day(s) left.";
}
