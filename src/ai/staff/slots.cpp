// slots.cpp - the staff slots: who may hold them, signing into and firing
// from them, moves between slots and teams, and the owner's succession.
#include "ai/staff/slots.h"

#include <cstring>
#include <string>

#include "ai/links/news.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/ratings/coach_creation.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/teams/team_strategy.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

using TYPE = STORYLINE_DATA_OBJECT_TYPE;

// Pointers from here are borrowed from app_state and may be null before a database is loaded,
// which is why the helpers below test for it.
DATABASE *slots_database() { return app_state.database; }

// Returns a plain pointer that the database still owns; null when there is no database or it has
// no world.
const WORLD *world_of(const DATABASE *loaded) { return loaded ? loaded->world.get() : nullptr; }

// False also when no world is loaded, so every slot rule that depends on coaches answers no in
// that state instead of failing.
bool slots_coaches_on()
{
    const WORLD *world = world_of(slots_database());
    return world && world->use_coaches;
}

bool slots_scouting_on()
{
    const WORLD *world = world_of(slots_database());
    return world && world->use_scouts;
}

// Ids of zero or less mean nobody, so callers may pass a raw slot value: an empty slot holds 0 and
// comes back as null without a lookup.
COACH *slots_coach_of(int32_t id)
{
    DATABASE *loaded = slots_database();
    return loaded && id > 0 ? loaded->get_coach(id) : nullptr;
}

LEAGUE *slots_league_of(const TEAM &team)
{
    DATABASE *loaded = slots_database();
    return loaded ? loaded->get_league(team.league_id) : nullptr;
}

// A top-level team has parent_team_id 0 and is its own organisation. For example, team 40 with
// parent 12 gives 12, while team 12 with parent 0 gives 12 as well.
int32_t slots_organization_of(const TEAM &team)
{
    return team.parent_team_id != 0 ? team.parent_team_id : team.team_id;
}

// Sets team, organisation and league together, so a person moved to an affiliate is still filed
// under the parent. It touches no slot field; callers keep those in step.
void move_to_team(COACH *coach, const TEAM &team)
{
    coach->set_team(team.team_id, slots_organization_of(team), team.league_id);
}

// The array is positional: its 23 values must stay in the order in which the strategy entries are
// read. Every entry of player_strategy gets the same copy, so any differences between entries are
// overwritten.
void copy_values_into_strategy(TEAM *team, const COACH &coach)
{
    const int32_t values[STRATEGY_ENTRY_VALUES] = {
        coach.stealing,     coach.running,          coach.pinchrun,    coach.pinchhit_pos, coach.pinchhit_pitch,
        coach.hook_start,   coach.hook_relief,      coach.closer,      coach.lr_matchup,   coach.bunt_hit,
        coach.bunt,         coach.hit_run,          coach.run_hit,     coach.squeeze,      coach.pitch_around,
        coach.intentional_walk, coach.hold_runner,  coach.guard_lines, coach.infield_in,   coach.outfield_in,
        coach.corners_in,   coach.shift_if,         coach.shift_of,
    };
    for (auto &entry : team->player_strategy)
        std::memcpy(entry, values, sizeof values);
}

// The five tendencies go into strategy_values by position, and the roster split goes into the
// first two flags, pitchers before hitters. fire_staff_member zeroes both arrays again when the
// general manager leaves.
void copy_general_manager_settings(TEAM *team, const COACH &coach)
{
    const int32_t values[STRATEGY_VALUE_COUNT] = {
        coach.favor_speed_to_power, coach.favor_avg_to_obp, coach.favor_defense_to_offense,
        coach.favor_pitching_to_hitting, coach.favor_veterans_to_prospects,
    };
    std::memcpy(team->strategy_values, values, sizeof values);
    team->strategy_flags[0] = coach.num_pitchers;
    team->strategy_flags[1] = coach.num_hitters;
}

const char *signed_words(int slot)
{
    switch (slot) {
    case STAFF_GENERAL_MANAGER: return "Signed general manager ";
    case STAFF_MANAGER: return "Signed manager ";
    case STAFF_BENCH_COACH: return "Signed bench coach ";
    case STAFF_PITCHING_COACH: return "Signed pitching coach ";
    case STAFF_HITTING_COACH: return "Signed hitting coach ";
    case STAFF_SCOUTING_DIRECTOR: return "Signed scouting director ";
    case STAFF_TEAM_DOCTOR: return "Signed team doctor ";
    // The scout slots share this wording. The owner never gets here, because hire_staff_member
    // returns before it builds the text.
    default: return "Signed scout ";
    }
}

const char *fired_words(int slot)
{
    switch (slot) {
    case STAFF_GENERAL_MANAGER: return "Fired general manager ";
    case STAFF_MANAGER: return "Fired manager ";
    case STAFF_BENCH_COACH: return "Fired bench coach ";
    case STAFF_PITCHING_COACH: return "Fired Pitching coach ";
    case STAFF_HITTING_COACH: return "Fired hitting coach ";
    case STAFF_SCOUTING_DIRECTOR: return "Fired scouting director ";
    case STAFF_TEAM_DOCTOR: return "Fired team doctor ";
    default: return "Fired ";
    }
}

// The storyline code of a fired person's job; NONE when no story follows.
TYPE fired_subject_type(int slot)
{
    switch (slot) {
    case STAFF_MANAGER: return TYPE::MANAGER;
    case STAFF_BENCH_COACH: return TYPE::BENCH_COACH;
    case STAFF_PITCHING_COACH: return TYPE::PITCHING_COACH;
    case STAFF_HITTING_COACH: return TYPE::HITTING_COACH;
    case STAFF_SCOUTING_DIRECTOR: return TYPE::HEAD_SCOUT;
    case STAFF_TEAM_DOCTOR: return TYPE::DOCTOR;
    // A general manager lands here too, so his firing is logged and messaged but starts no
    // storyline.
    default: return TYPE::NONE;
    }
}

// Wraps the person and the team as storyline subjects; type tells the storyline which job the
// person is involved through.
void trigger(STORYLINE_TRIGGER_EVENT event, const LEAGUE *league, const COACH *coach, TYPE type, const TEAM *team)
{
    storyline_trigger_link.trigger_storyline_event(event, slots_database(), league, storyline_subject(coach, type),
                                                   storyline_subject(team, TYPE::TEAM), {});
}

// The slot's own effects of a signing, before the person moves.
void take_up_slot(TEAM *team, COACH *coach, int slot)
{
    const LEAGUE *league = slots_league_of(*team);
    switch (slot) {
    case STAFF_GENERAL_MANAGER: copy_general_manager_settings(team, *coach); break;
    case STAFF_MANAGER:
        // In a historical league, or with coaches switched off, the team keeps the strategy it
        // already has; the position and the storyline below still apply.
        if (slots_coaches_on() && league && !league->historical_league)
            copy_values_into_strategy(team, *coach);
        coach->position = COACH_MANAGER;
        trigger(STORYLINE_TRIGGER_EVENT::MANAGER_HIRED, league, coach, TYPE::MANAGER, team);
        break;
    case STAFF_PITCHING_COACH:
        trigger(STORYLINE_TRIGGER_EVENT::COACH_HIRED, league, coach, TYPE::PITCHING_COACH, team);
        break;
    case STAFF_HITTING_COACH:
        trigger(STORYLINE_TRIGGER_EVENT::COACH_HIRED, league, coach, TYPE::HITTING_COACH, team);
        break;
    case STAFF_SCOUTING_DIRECTOR:
        // A new director knows the players half as well as the old one:
        // each report's count of looks is halved, toward zero.
        for (int32_t i = 0; i < team->scouting_reports.count(); ++i)
            if (SCOUTING_REPORT *report = team->scouting_reports.get(i))
                report->times_scouted /= 2;
        break;
    default: break;
    }
}

// The person now in the slot, or 0.
int32_t holder_of(const TEAM &team, int slot)
{
    // An unknown slot number reads as empty rather than failing.
    int32_t TEAM::*field = staff_slot_field(slot);
    return field ? team.*field : 0;
}

} // namespace

// Turns a slot number into the TEAM member that stores its holder, so the rest of the code can
// read and write any slot the same way. The table is indexed by slot number, so its order must
// match the STAFF_ constants; a new slot needs a change in both. Numbers outside the range give
// null, which callers must test before use.
int32_t TEAM::*staff_slot_field(int slot)
{
    static constexpr int32_t TEAM::*FIELDS[] = {
        nullptr,          &TEAM::general_manager, &TEAM::manager, &TEAM::bench_coach, &TEAM::pitching_coach,
        &TEAM::hitting_coach, &TEAM::head_scout,  &TEAM::scouts0, &TEAM::scouts1,     &TEAM::scouts2,
        &TEAM::scouts3,   &TEAM::scouts4,         &TEAM::doctor,  &TEAM::owner,
    };
    return slot >= STAFF_GENERAL_MANAGER && slot <= STAFF_OWNER ? FIELDS[slot] : nullptr;
}

// The manager's tendencies fill every strategy entry, in the coach's order.
void copy_manager_strategy(TEAM *team, const COACH &coach)
{
    copy_values_into_strategy(team, coach);
}

// Decides whether the slot exists for this team at all, filled or not. Scout and owner slots fall
// to the default and answer no, so needs_staff_member never asks for them.
bool has_staff_slot(const TEAM &team, int slot)
{
    const bool top_level = team.parent_team_id == 0;
    const bool human_run = team.human_team != 0;
    switch (slot) {
    case STAFF_GENERAL_MANAGER: return slots_coaches_on() && top_level && !human_run;
    // Only a human-run affiliate lacks this slot. A human team with parent 0 has it, a computer
    // team with parent 12 has it, and a human team with parent 12 does not.
    case STAFF_MANAGER: return slots_coaches_on() && !(human_run && !top_level);
    case STAFF_BENCH_COACH:
    case STAFF_TEAM_DOCTOR: return slots_coaches_on() && top_level;
    case STAFF_PITCHING_COACH:
    case STAFF_HITTING_COACH: return slots_coaches_on();
    case STAFF_SCOUTING_DIRECTOR: return slots_scouting_on() && top_level;
    default: return false;
    }
}

// Walks every coach in the database and every offer he holds, so it is costly compared with the
// other slot tests. needs_staff_member therefore calls it last, after the cheap checks have
// passed.
bool has_open_offer_today(const TEAM &team, int slot)
{
    const DATABASE *loaded = slots_database();
    const WORLD *world = world_of(loaded);
    if (!world)
        return false;
    for (int32_t i = 0; i < loaded->coaches.count(); ++i) {
        const COACH *coach = loaded->coaches.get(i);
        if (!coach)
            continue;
        // All four conditions must hold: same team, same slot, unanswered, and made on the current
        // date. An unanswered offer from yesterday no longer blocks a new one.
        for (const auto &offer : coach->offers)
            if (offer->job_team_id == team.team_id && offer->staff_slot == slot && !offer->answered
                && offer->offer_date.same_day(world->current_date))
                return true;
    }
    return false;
}

bool needs_staff_member(const TEAM &team, int slot)
{
    // has_staff_slot already holds each slot's own conditions.
    return has_staff_slot(team, slot) && holder_of(team, slot) == 0 && !has_open_offer_today(team, slot);
}

int32_t get_staff_id(const TEAM &team, int slot)
{
    switch (slot) {
    case STAFF_GENERAL_MANAGER:
    case STAFF_BENCH_COACH:
    case STAFF_PITCHING_COACH:
    case STAFF_HITTING_COACH:
    case STAFF_SCOUTING_DIRECTOR:
    case STAFF_TEAM_DOCTOR: return holder_of(team, slot);
    default: return 0;
    }
}

// Returns the first slot that holds the person, or 0 for none. The early exit matters: an empty
// slot also stores 0, so looking for id 0 would match the first vacancy. Scout slots are not
// searched, so a scout gives 0.
int get_staff_position(const TEAM &team, int32_t person_id)
{
    if (person_id <= 0)
        return 0;
    static constexpr int SEARCHED[] = {STAFF_GENERAL_MANAGER,  STAFF_MANAGER,      STAFF_BENCH_COACH,
                                       STAFF_PITCHING_COACH,   STAFF_HITTING_COACH, STAFF_SCOUTING_DIRECTOR,
                                       STAFF_TEAM_DOCTOR,      STAFF_OWNER};
    for (int slot : SEARCHED)
        if (holder_of(team, slot) == person_id)
            return slot;
    return 0;
}

// Writes the slot, the occupation and, when needed, the person's team. It does not empty the slot
// he held before or look after the previous holder; move_staff_member and swap_staff_with_team do
// that around the call. Owners are refused here.
void set_staff_id(TEAM *team, int32_t person_id, int slot)
{
    int32_t TEAM::*field = staff_slot_field(slot);
    COACH *coach = slots_coach_of(person_id);
    if (!team || !coach || !field || slot == STAFF_OWNER)
        return;
    team->*field = person_id;
    coach->occupation = static_cast<uint8_t>(slot);
    if (coach->team_id != team->team_id)
        move_to_team(coach, *team);
}

// Fills a vacant slot and returns false, changing nothing, if the slot is unknown or already
// taken. A holder must therefore be fired or moved first.
bool hire_staff_member(TEAM *team, COACH *coach, int slot, int32_t salary, int years)
{
    int32_t TEAM::*field = staff_slot_field(slot);
    if (!team || !coach || !field || team->*field != 0)
        return false;
    coach->clear_offers();
    team->*field = coach->player_id;
    // An owner gets no contract, slot effects or transaction line.
    if (slot == STAFF_OWNER) {
        move_to_team(coach, *team);
        coach->occupation = STAFF_OWNER;
        return true;
    }
    take_up_slot(team, coach, slot);
    move_to_team(coach, *team);
    coach->contract_salary = salary;
    coach->contract_years = static_cast<uint8_t>(years);
    coach->occupation = static_cast<uint8_t>(slot);
    if (slot == STAFF_SCOUTING_DIRECTOR && team->human_team)
        team->scout_all_players();

    std::string text = signed_words(slot);
    text += coach->get_html_link().c_str();
    // The terms are printed when financial rules are on or no league is found. A three-year deal
    // reads "to a 3-year, (salary) per year contract."; with financials off the sentence ends
    // after the name.
    const LEAGUE *league = slots_league_of(*team);
    if (!league || league->rules_financials) {
        text += " to a " + std::to_string(years) + "-year, ";
        text += slots_database()->format_money(salary).c_str();
        text += " per year contract.";
    } else {
        text += ".";
    }
    team->add_transaction_line(text.c_str(), true, true);
    return true;
}

void fire_staff_member(TEAM *team, int32_t person_id, bool announce)
{
    COACH *coach = slots_coach_of(person_id);
    if (!team || !coach)
        return;
    // The slot must be read before release_coach at the end, since the resets, wording and
    // storyline all depend on it. A person in no searched slot gives 0: he skips the slot resets
    // but is still counted and released.
    const int slot = get_staff_position(*team, person_id);
    switch (slot) {
    case STAFF_GENERAL_MANAGER:
        team->general_manager_fired = 1;
        std::memset(team->strategy_values, 0, sizeof team->strategy_values);
        std::memset(team->strategy_flags, 0, sizeof team->strategy_flags);
        break;
    case STAFF_MANAGER:
        team->manager_fired = 1;
        std::memset(team->player_strategy, 0, sizeof team->player_strategy);
        break;
    case STAFF_PITCHING_COACH: team->pitching_coach_fired = 1; break;
    case STAFF_HITTING_COACH: team->hitting_coach_fired = 1; break;
    default: break;
    }
    DATABASE::SEASON_LOG_COUNTERS &counters = slots_database()->season_log_counters;
    // Any team with a parent counts as minor, and a top-level team as major.
    ++(team->parent_team_id != 0 ? counters.fired_minor : counters.fired_major);
    const LEAGUE *league = slots_league_of(*team);
    // The season's history row may not exist; then there is nothing to mark.
    if (league)
        if (TEAM_HISTORY *row = coach->get_history_entry(league->season_year, team->team_id, false))
            row->fired = 1;
    if (announce) {
        const std::string text = std::string(fired_words(slot)) + coach->get_html_link().c_str() + ".";
        team->add_transaction_line(text.c_str(), true, true);
        if (slot == STAFF_GENERAL_MANAGER || slot == STAFF_MANAGER)
            ai_news_link.send_staff_fired_message(team, coach, slot == STAFF_GENERAL_MANAGER);
    }
    if (league && fired_subject_type(slot) != TYPE::NONE)
        trigger(STORYLINE_TRIGGER_EVENT::COACH_FIRED, league, coach, fired_subject_type(slot), team);
    // A fired person always leaves as a free agent, announced or not.
    team->release_coach(coach, true);
}

// Moves a person into a slot of the team and hands the slot he left to the displaced holder. If A
// is bench coach and B is manager, moving A to manager makes B bench coach. If the target was
// empty, A's old slot stays empty.
void move_staff_member(TEAM *team, int slot, int32_t person_id)
{
    COACH *coach = slots_coach_of(person_id);
    int32_t TEAM::*field = staff_slot_field(slot);
    if (!team || !coach || !field || slot == STAFF_OWNER)
        return;
    // Both the holder and the old slot must be read before any write, because set_staff_id
    // overwrites the target field.
    const int32_t holder = team->*field;
    const int from_slot = get_staff_position(*team, person_id);
    if (int32_t TEAM::*from_field = staff_slot_field(from_slot))
        team->*from_field = 0;
    set_staff_id(team, person_id, slot);
    // Moving a person to the slot he already holds makes holder equal person_id, so no exchange
    // follows.
    if (holder > 0 && holder != person_id && from_slot != 0)
        set_staff_id(team, holder, from_slot);
    coach->clear_tasks();
}

bool plays_as_commissioner()
{
    const DATABASE *loaded = slots_database();
    return loaded && loaded->active_human_manager && loaded->active_human_manager->is_commissioner();
}

// Trades a staff member for whoever holds the given slot on another team; that slot may be empty,
// and then he simply moves. Returns false with nothing changed when a check fails.
bool swap_staff_with_team(TEAM *team, int32_t other_team_id, int32_t person_id, int slot)
{
    DATABASE *loaded = slots_database();
    TEAM *other = loaded && other_team_id > 0 ? loaded->get_team(other_team_id) : nullptr;
    int32_t TEAM::*field = staff_slot_field(slot);
    if (!team || !other || !field || slot == STAFF_OWNER)
        return false;
    COACH *coach = slots_coach_of(person_id);
    // He must hold a slot here for the other's holder to take.
    const int from_slot = get_staff_position(*team, person_id);
    int32_t TEAM::*from_field = staff_slot_field(from_slot);
    if (!coach || !from_field || from_slot == STAFF_OWNER)
        return false;
    // Refused only when all three hold: the user is no commissioner, the person is not interested,
    // and this team's level number is below the other's. Going from level 1 to 2 needs his
    // interest; going from 2 to 1 does not.
    if (!plays_as_commissioner() && !is_interested_in_team(*coach, *other) && team->level < other->level)
        return false;
    coach->clear_tasks();
    // The other holder is saved before both slots are emptied, or his id would be lost.
    // set_staff_id then moves each person to his new team.
    const int32_t incoming = other->*field;
    team->*from_field = 0;
    other->*field = 0;
    set_staff_id(other, person_id, slot);
    if (incoming > 0)
        set_staff_id(team, incoming, from_slot);
    return true;
}

bool swap_staff_with_affiliate(TEAM *team, int affiliate_index, int32_t person_id, int slot)
{
    if (!team || affiliate_index < 0 || affiliate_index >= TEAM_AFFILIATE_SLOTS)
        return false;
    // An unused affiliate entry with id 0 is turned away by the team lookup in
    // swap_staff_with_team.
    return swap_staff_with_team(team, team->affiliate_team_ids[affiliate_index], person_id, slot);
}

// The successor is created first, so a failed creation leaves the present owner in place.
void replace_owner(TEAM *team)
{
    DATABASE *loaded = slots_database();
    if (!team || !loaded)
        return;
    std::unique_ptr<COACH> created = create_coach(loaded, COACH_OWNER, slots_league_of(*team), false, false, nullptr);
    if (!created)
        return;
    // The raw pointer is taken before the move, since created is empty once the database owns the
    // heir.
    COACH *heir = created.get();
    loaded->add_coach(std::move(created));
    // The old owner must be looked up before the next line overwrites his id.
    COACH *old_owner = slots_coach_of(team->owner);
    team->owner = heir->player_id;
    heir->set_team(team->team_id, team->team_id, team->league_id);
    heir->occupation = STAFF_OWNER;
    if (!old_owner)
        return;
    // The old owner is only marked as retired and deleted and released from the team; his record
    // is not erased here.
    old_owner->retired = 1;
    old_owner->deleted = 1;
    old_owner->free_picture();
    old_owner->occupation = 0;
    old_owner->make_free_agent();
}
