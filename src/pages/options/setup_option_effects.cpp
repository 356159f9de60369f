// setup_option_effects.cpp - the league options page's effect tables.
#include "pages/options/setup_option_effects.h"

#include <algorithm>
#include <array>
#include <vector>

#include "setup/new_game/new_game_options.h"

namespace {

// Keeps two tables for the league options page, effects by id range and date effects by slot, in
// function-local statics that start empty. Registration fills them, and the find functions answer
// null where nothing is held.
constexpr int DATE_SLOTS = 5;

std::vector<SETUP_OPTION_EFFECT> &effect_rows()
{
    static std::vector<SETUP_OPTION_EFFECT> rows;
    return rows;
}

std::array<SETUP_DATE_EFFECT, DATE_SLOTS> &date_effects()
{
    static std::array<SETUP_DATE_EFFECT, DATE_SLOTS> effects = {};
    return effects;
}

}  // namespace

void run_shared_option_change(const SETUP_OPTION_CONTEXT &context)
{
    // A row kept in the world gets a null league. The last argument is the offset inside the row,
    // so id 3021 in a row starting at 3020 gives 1.
    const NEW_GAME_OPTION_ROW *row = context.stored ? find_new_game_option_row(context.id) : nullptr;
    if (row && row->after && context.value)
        row->after(NEW_GAME_OPTION_CONTEXT{context.database, row->world_row ? nullptr : context.league, context.world,
                                           context.value, context.id - row->first_id});
}

void register_setup_option_effects(std::span<const SETUP_OPTION_EFFECT> effects)
{
    std::vector<SETUP_OPTION_EFFECT> &rows = effect_rows();
    for (const SETUP_OPTION_EFFECT &effect : effects) {
        // An overlap drops the whole held row: registering 3020 alone over 3020 to 3021 leaves
        // 3021 without an effect.
        std::erase_if(rows, [&](const SETUP_OPTION_EFFECT &row) {
            return row.first_id <= effect.last_id && effect.first_id <= row.last_id;
        });
        rows.push_back(effect);
    }
}

const SETUP_OPTION_EFFECT *find_setup_option_effect(int32_t id)
{
    // The pointer answered leads into the vector, so a later registration or clear can invalidate
    // it.
    for (const SETUP_OPTION_EFFECT &row : effect_rows())
        if (id >= row.first_id && id <= row.last_id)
            return &row;
    return nullptr;
}

void clear_setup_option_effects()
{
    effect_rows().clear();
    date_effects().fill(nullptr);
}

void register_setup_date_effect(int slot, SETUP_DATE_EFFECT effect)
{
    if (slot >= 0 && slot < DATE_SLOTS)
        date_effects()[static_cast<size_t>(slot)] = effect;
}

SETUP_DATE_EFFECT find_setup_date_effect(int slot)
{
    return slot >= 0 && slot < DATE_SLOTS ? date_effects()[static_cast<size_t>(slot)] : nullptr;
}
