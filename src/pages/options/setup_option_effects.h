// setup_option_effects.h - what the league options page does after an
// option row of the shared table has stored its value in the running game:
// the setup-effect table (id -> effect, rebuild, code) that the option
// catalogue's groups fill, and the effects of its date rows. An id with no
// effect only stores, so no row writes its field twice.
#pragma once

#include <cstdint>
#include <span>

#include "setup/new_game/new_game_state.h"

class DATABASE;
class GAME_SETUP_PAGE;
class LEAGUE;
class WORLD;

struct SETUP_OPTION_CONTEXT {
    GAME_SETUP_PAGE *page = nullptr;
    DATABASE *database = nullptr;
    LEAGUE *league = nullptr;   // the selected league; null when there is none
    WORLD *world = nullptr;
    const NEW_GAME_VALUE *value = nullptr;
    int32_t id = 0;
    intptr_t extra = 0;         // the command's extra word (a team, a topic)
    bool stored = false;        // the shared table stored a value for the id
};

struct SETUP_OPTION_EFFECT {
    int32_t first_id = 0;
    int32_t last_id = 0;   // the same as first_id for one id
    void (*effect)(const SETUP_OPTION_CONTEXT &context) = nullptr;
    bool rebuild = false;   // the page is built again
    int code = 0;           // the page-manager code answered
};

// An effect: the shared table's dependent change of the row just stored
// (the same on both pages), nothing when no value was stored.
void run_shared_option_change(const SETUP_OPTION_CONTEXT &context);

// Adds the rows; a row for an id already held replaces that one.
void register_setup_option_effects(std::span<const SETUP_OPTION_EFFECT> effects);
// The row holding id, or null.
const SETUP_OPTION_EFFECT *find_setup_option_effect(int32_t id);
void clear_setup_option_effects();

// After a date row (slot in the option rows' order: trade deadline, roster
// expansion, amateur draft, season start, all-star game) stored its date
// into the league: the league events that follow it made again.
using SETUP_DATE_EFFECT = void (*)(LEAGUE *league, WORLD *world);
void register_setup_date_effect(int slot, SETUP_DATE_EFFECT effect);
SETUP_DATE_EFFECT find_setup_date_effect(int slot);
