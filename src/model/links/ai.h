// ai.h - what the model calls of the front-office AI and drafts. The AI
// installs its functions at start-up; until then every call is a no-op.
#pragma once

#include <cstdint>

class DRAFT;
class PLAYER;
class RULE5_DRAFT;

// The drafts' pool, order and picks. Defaults: the pool stays empty, the
// order is left as it is, no pick is held, nobody is drafted and the draft
// stands still.
struct AI_DRAFT_LINK {
    void (*make_player_pool)(DRAFT *draft);
    void (*make_draft_order)(DRAFT *draft);
    void (*make_random_draft_order)(DRAFT *draft);
    void (*make_rule5_player_pool)(RULE5_DRAFT *draft);
    void (*make_rule5_draft_order)(RULE5_DRAFT *draft);
    void (*make_rule5_random_draft_order)(RULE5_DRAFT *draft);
    void (*order_supplemental_round)(DRAFT *draft);
    void (*apply_traded_picks)(DRAFT *draft, bool clear);
    int32_t (*picks_held_in_round)(DRAFT *draft, int32_t team_id, int16_t round);
    bool (*draft_player)(DRAFT *draft, int32_t player_id);
    void (*make_pick)(DRAFT *draft, PLAYER *player);
    void (*advance_pick)(DRAFT *draft);
    // The computer makes every pick left of a first-year, inaugural or
    // expansion draft. By default no pick is made.
    void (*auto_complete_draft)(DRAFT *draft);
    // The day step, when the "Rule 5 Draft" event completes: the computer
    // makes every pick left.
    void (*auto_complete_rule5_draft)(RULE5_DRAFT *draft);
};

extern AI_DRAFT_LINK ai_draft_link;

// The AI's functions; null puts the defaults back. A null member of an
// installed link keeps its default.
void install_ai_draft_link(const AI_DRAFT_LINK *link);
void reset_ai_draft_link();

// ---- The organisation's scouting director, until the AI answers it:
// the team's head scout, the parent team's for an affiliate (0 when that
// parent is missing).
class TEAM;

int32_t get_scouting_director_id(const TEAM &team);

// ---- The organization's affiliates by league level.
class PTRARRAY;
class TEAM;

// Default: the team's affiliates that name a team, in a stable order of
// their league's level, the bottom level last.
// has_affiliates default: a slot holds an id above 0.
struct AI_TEAM_LINK {
    void (*get_affiliates_by_level)(const TEAM *team, PTRARRAY *list);
    bool (*has_affiliates)(const TEAM *team);
};

extern AI_TEAM_LINK ai_team_link;

// Null, or a null member, puts the default back.
void install_ai_team_link(const AI_TEAM_LINK *link);
// ---- end of the affiliates' block

// ---- What the day gates leave to the computer for its teams. Defaults do
// nothing: the protection list stays as it is and the expired DFA stays.
struct AI_DAY_GATES_LINK {
    void (*make_expansion_protection_list)(TEAM *team);
    void (*resolve_expired_dfa_players)(TEAM *team);
};

extern AI_DAY_GATES_LINK ai_day_gates_link;

// Null, or a null member, puts the default back.
void install_ai_day_gates_link(const AI_DAY_GATES_LINK *link);
// ---- end of the day gates' block

// ---- Playoff morale and playoff rosters.
// Morale events the playoffs apply to a team's roster.
enum PLAYOFF_MORALE_EVENT : int {
    MORALE_MISSED_PLAYOFFS = 7,
    MORALE_QUALIFIED_FOR_PLAYOFFS = 8,   // also a bye
    MORALE_REACHED_NEW_ROUND = 9,
    MORALE_LOST_SERIES = 10,
    MORALE_WON_CHAMPIONSHIP = 11,
};

// Defaults: a morale event changes nothing, and filling a playoff roster
// fails (false), leaving the roster as it is.
struct AI_PLAYOFF_LINK {
    void (*apply_morale_event_to_roster)(TEAM *team, int event_kind);
    bool (*fill_playoff_roster)(TEAM *team);
};

extern AI_PLAYOFF_LINK ai_playoff_link;

// Null, or a null member, puts the default back.
void install_ai_playoff_link(const AI_PLAYOFF_LINK *link);
// ---- end of the playoff block

// ---- Whether the computer makes a kind of decision for a team.
// TEAM::computer_handles asks this. Default: true for a team that no human
// runs, itself or through its parent; false otherwise, until the AI reads
// the manager's switches.
// The kinds, one per row of the manager's "Team Control Settings"; they
// index HUMAN_MANAGER::team_controls and vacation_controls.
enum class CONTROL_KIND : int {
    ROSTER_MOVES = 0,
    LINEUPS = 1,
    MINOR_LEAGUE_SIGNINGS = 2,
    TRANSACTIONS = 3,
    TRADES = 4,
    MINOR_LEAGUE_LINEUPS = 5,
    MINOR_LEAGUE_PROMOTIONS = 6,
};

struct AI_CONTROL_LINK {
    // (team, kind, ignore_historical_transactions): the flag lets TRANSACTIONS
    // and TRADES through in a league that replays its real transactions.
    bool (*computer_handles)(const TEAM &team, int kind, bool flag);
};

extern AI_CONTROL_LINK ai_control_link;

// Null, or a null member, puts the default back.
void install_ai_control_link(const AI_CONTROL_LINK *link);
// ---- end of the decision control block

// ---- Roster moves: what signing, releasing and filling ask of the
// computer manager and the drafts. Defaults: no reaction and no roster pass;
// clearing strategies clears the team's and its organization's players'
// strategy settings; every contract is affordable; no pick is owned, so
// none changes hands; a hire deletes the coach's offers and puts him into
// the slot on the contract given; a slot is needed while it is vacant.
class COACH;
class PLAYER;
class PLAYER_CONTRACT;

struct AI_ROSTER_MOVES_LINK {
    // extension: he stays, having signed an extension.
    void (*react_to_player_move)(TEAM *team, PLAYER *player, bool gained, bool extension);
    void (*manage_roster)(TEAM *team, bool respect_human_control, int b, int c);
    void (*clear_strategies)(TEAM *team);
    bool (*can_afford_contract)(const TEAM *team, const PLAYER_CONTRACT *contract);
    bool (*team_has_pick_in_round)(DRAFT *draft, int32_t team_id, int32_t round);
    void (*add_traded_pick)(DRAFT *draft, int32_t original_team_id, int32_t new_team_id, int32_t round, bool flag);
    // Slots: 1 general manager, 2 manager, 3 bench coach, 4 pitching coach,
    // 5 hitting coach, 6 scouting director, 7..11 scouts, 12 doctor, 13 owner.
    void (*hire_staff_member)(TEAM *team, COACH *coach, int slot, int32_t salary, int years);
    bool (*needs_staff_member)(const TEAM *team, int slot);
};

extern AI_ROSTER_MOVES_LINK ai_roster_moves_link;

// Null, or a null member, puts the default back.
void install_ai_roster_moves_link(const AI_ROSTER_MOVES_LINK *link);
// ---- end of the roster moves' block

// ---- A computer team's roster care at the season's end. Defaults change
// nothing: no position is converted and nobody is released.
struct AI_SEASON_END_LINK {
    void (*convert_positions)(TEAM *team);
    // Releases every rostered player the league would not let the team sign;
    // in a feeder league those at the age limit become draft eligible.
    void (*release_ineligible_players)(TEAM *team);
};

extern AI_SEASON_END_LINK ai_season_end_link;

// Null, or a null member, puts the default back.
void install_ai_season_end_link(const AI_SEASON_END_LINK *link);
// ---- end of the season-end roster care block

// ---- Firing a staff member of a team (the single-team file's import
// fires the coaches a remote manager let go). Default: the coach leaves the
// team's staff slots as a free agent, with no text.
struct AI_STAFF_LINK {
    void (*fire_staff_member)(TEAM *team, int32_t coach_id, bool with_texts);
};

extern AI_STAFF_LINK ai_staff_link;

// Null, or a null member, puts the default back.
void install_ai_staff_link(const AI_STAFF_LINK *link);
// ---- end of the staff block
