// slots.h - a team's thirteen staff slots: which exist, who holds them,
// signing a person into one, firing him from it, moving staff inside the
// organisation and replacing the owner.
#pragma once

#include <cstdint>

class COACH;
class TEAM;

// The slot numbers, kept in the person as his occupation.
enum STAFF_SLOT : int {
    STAFF_GENERAL_MANAGER = 1,
    STAFF_MANAGER = 2,
    STAFF_BENCH_COACH = 3,
    STAFF_PITCHING_COACH = 4,
    STAFF_HITTING_COACH = 5,
    STAFF_SCOUTING_DIRECTOR = 6,
    STAFF_FIRST_SCOUT = 7,
    STAFF_LAST_SCOUT = 11,
    STAFF_TEAM_DOCTOR = 12,
    STAFF_OWNER = 13,
};

// The team's field of the slot; null outside 1..13.
int32_t TEAM::*staff_slot_field(int slot);

// Whether the team has the slot under the world's coaching and scouting
// systems; scouts and the owner are never hiring slots.
bool has_staff_slot(const TEAM &team, int slot);
// The slot exists, is vacant and no offer for it made today is unanswered.
bool needs_staff_member(const TEAM &team, int slot);
// An offer of the team for the slot, dated today and not yet answered.
bool has_open_offer_today(const TEAM &team, int slot);
// The holder of slots 1, 3, 4, 5, 6 and 12; 0 for any other slot.
int32_t get_staff_id(const TEAM &team, int slot);
// His slot among 1..6, 12 and 13; 0 when he holds none (scouts are not
// searched).
int get_staff_position(const TEAM &team, int32_t person_id);
// Puts him into slot 1..12 and takes him to the team when he is elsewhere.
void set_staff_id(TEAM *team, int32_t person_id, int slot);

// False, changing nothing, when the slot is filled or not a slot.
bool hire_staff_member(TEAM *team, COACH *coach, int slot, int32_t salary, int years);
// An id that does not resolve is skipped without a text.
void fire_staff_member(TEAM *team, int32_t person_id, bool announce);

// Swaps him with the slot's holder inside the team.
void move_staff_member(TEAM *team, int slot, int32_t person_id);
// He goes to the other team's slot and its holder comes to his; false when
// the other team is missing or he would not go down to it.
bool swap_staff_with_team(TEAM *team, int32_t other_team_id, int32_t person_id, int slot);
bool swap_staff_with_affiliate(TEAM *team, int affiliate_index, int32_t person_id, int slot);

// A new owner in slot 13; the old one retires.
void replace_owner(TEAM *team);

// Whether he would consider working for the team (the job market's test).
bool is_interested_in_team(const COACH &coach, const TEAM &team);
// The current human manager plays in commissioner mode.
bool plays_as_commissioner();
// The manager's tendencies into every strategy entry of the team.
void copy_manager_strategy(TEAM *team, const COACH &coach);
