// playoff_dialog.cpp - the league's qualifier places, its default bracket,
// and what "Confirm" and "Reset & Cancel" write into the league.
#include "dialogs/league_setup/playoff_dialog.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

// Lets the user tick which division and wild card places qualify and turns them into the
// first-round bracket. A tick is written straight into the league's qualifier flags; the slot list
// and the bracket order are then built again from those flags, and the format area is redrawn on
// the next frame. The slots hold the entries, and the order says which slot stands at each bracket
// position, so moving a team changes only the order. Confirm writes the slots into the league's
// pairings by way of the order, while a reset empties the flags and pairings and lets the league
// set its rounds up again.
constexpr int PLAYOFF_QUALIFIER_COLUMNS = 6;
constexpr int32_t EVENT_PLAYOFFS_BEGIN = 15;
// Filled by position, so the sequence has to match the members of PLAYOFF_FORMAT_IDS.
constexpr PLAYOFF_FORMAT_IDS LEAGUE_IDS{PLAYOFF_FIRST_ROUND_MODE, PLAYOFF_LATER_ROUNDS, PLAYOFF_WILD_CARDS_LOWEST,
                                        PLAYOFF_ROUND_NAME, PLAYOFF_SERIES, PLAYOFF_PATTERN, PLAYOFF_POSITION};

// Inverse of dialog_form(): the seed is kept as value and the bye flag as empty_slot. The member
// league reference is not carried over. A field added to one conversion has to be added to the
// other, or it is lost when a confirmed bracket is opened again.
PLAYOFF_PAIRING_SLOT stored_form(const PLAYOFF_SLOT &slot)
{
    PLAYOFF_PAIRING_SLOT stored;
    stored.value = slot.seed;
    stored.sub_league = slot.sub_league;
    stored.division = slot.division;
    stored.position = slot.position;
    stored.wild_card = slot.wild_card;
    stored.empty_slot = slot.bye;
    return stored;
}

PLAYOFF_SLOT dialog_form(const PLAYOFF_PAIRING_SLOT &stored)
{
    PLAYOFF_SLOT slot;
    slot.seed = stored.value;
    slot.sub_league = stored.sub_league;
    slot.division = stored.division;
    slot.position = stored.position;
    slot.wild_card = stored.wild_card;
    slot.bye = stored.empty_slot;
    return slot;
}

// Position stays 0, so a bye is not taken for a wild card. In seeding mode the seed of 255 sorts
// it ahead of the real seeds of its sub league, which pairs it with the best one.
PLAYOFF_SLOT bye_slot(uint8_t sub_league)
{
    PLAYOFF_SLOT slot;
    slot.seed = PLAYOFF_BYE_SEED;
    slot.bye = 1;
    slot.sub_league = sub_league;
    return slot;
}

}  // namespace

// The areas are built here and not by the base constructor, because the virtual functions reach
// this class only once the base part is complete.
PLAYOFF_DIALOG::PLAYOFF_DIALOG(LEAGUE *edited, DATABASE *owner)
    : PLAYOFF_BRACKET_DIALOG("Customize Playoffs", edited, LEAGUE_IDS, handle_callback, PLAYOFF_DIALOG_ID),
      league(edited), database(owner)
{
    if (!setup_team_selection()) {
        error_msgbox("PLAYOFF_DIALOG::PLAYOFF_DIALOG - unable to setup");
        return;
    }
    setup_playoff_format();
}

PLAYOFF_DIALOG::~PLAYOFF_DIALOG() = default;

// -1 counts over the whole league; build_first_round() passes 0 or 1 to count a single sub league.
int32_t PLAYOFF_DIALOG::count_qualifiers() const
{
    return league->count_playoff_qualifiers(-1);
}

bool PLAYOFF_DIALOG::setup_team_selection()
{
    // The old grid and label go first, so the area can be built again at any time. The boxes take
    // their state from the league's flags, not from what was shown before.
    remove_grid(&qualifier_grid);
    clear_free(&qualifier_free);
    add_free_label(&qualifier_free, 0, 0, content()->width - 2, "Please select the teams which qualify for the playoffs:");
    qualifier_grid = make_grid(control_row_height(), format_area_top() - 4, PLAYOFF_QUALIFIER_COLUMNS);
    add_place_boxes(*league, 0, PLAYOFF_PLACE_BOX, [this](int s, int row, int place) {
        return league->playoff_qualifiers[s][row][place] != 0;
    });
    return true;
}

// Gives texts such as "NL Seed #3", "NL WC #1" or, for second place in the North East, "NL NE #2".
// A sub league or division that is not found leaves its part of the text empty.
std::string PLAYOFF_DIALOG::slot_caption(const PLAYOFF_SLOT &slot) const
{
    if (slot.bye)
        return "Bye";
    const SUB_LEAGUE *sub_league = league->get_sub_league(slot.sub_league);
    std::string caption = sub_league ? sub_league->abbr.c_str() : "";
    // Asked before the place, since slots built in seeding mode carry no division or position.
    if (seeding_mode())
        return caption + " Seed #" + std::to_string(slot.seed);
    // Has to come before the division lookup: a wild card's division field holds the division
    // count, which is not the index of a division.
    if (slot.is_wild_card())
        return caption + " WC #" + std::to_string(slot.wild_card);
    const DIVISION *division = sub_league ? sub_league->get_division(slot.division) : nullptr;
    return caption + " " + division_initials(division ? division->name.c_str() : "") + " #" + std::to_string(slot.position);
}

// Shows the bracket stored in the league when no slots have been built yet. A bracket of 8 reads
// pairs 0 to 3, two sides each.
void PLAYOFF_DIALOG::fill_empty_slot_list(int32_t bracket_size)
{
    for (int32_t pair = 0; pair < std::min(bracket_size / 2, LEAGUE_PAIRING_PAIRS); ++pair) {
        for (int side = 0; side < 2; ++side) {
            const PLAYOFF_PAIRING_SLOT &stored = league->playoff_pairing(pair, 0, side);
            // Sub league and division are left out of the test because 0 is a real value for both.
            if (stored.value == 0 && stored.position == 0 && stored.wild_card == 0 && stored.empty_slot == 0)
                continue;
            // Taken before the push, so the size is the index the new slot is about to get.
            order[slots.size()] = static_cast<int16_t>(slots.size());
            slots.push_back(dialog_form(stored));
        }
    }
}

void PLAYOFF_DIALOG::build_first_round()
{
    const int32_t qualifiers = count_qualifiers();
    // A single team has nobody to play, so there are no rounds.
    if (qualifiers < 2) {
        league->max_round = 0;
        return;
    }
    const int32_t byes = count_playoff_byes(qualifiers);
    // Six qualifiers get 2 byes, which makes a bracket of 8 with 4 in each half and 3 rounds.
    const size_t half_bracket = static_cast<size_t>((qualifiers + byes) / 2);
    league->max_round = static_cast<uint16_t>(count_playoff_rounds(qualifiers));
    league->clear_playoff_pairings();
    reset_order();
    slots.clear();

    const bool seeding = seeding_mode();
    int32_t byes_left = byes;
    for (int s = 0; s < LEAGUE_MAX_SUB_LEAGUES; ++s) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(s);
        const int32_t divisions = sub_league ? sub_league->division_count() : 0;
        // Seeds start again at 1 for each sub league and follow the rows, then the places within a
        // row.
        int16_t seed = 0;
        for (int row = 0; row < LEAGUE_QUALIFIER_ROWS; ++row) {
            for (int place = 0; place < LEAGUE_PLAYOFF_ROUNDS; ++place) {
                if (!league->playoff_qualifiers[s][row][place])
                    continue;
                PLAYOFF_SLOT slot;
                slot.sub_league = static_cast<uint8_t>(s);
                if (seeding) {
                    slot.seed = ++seed;
                } else if (row < divisions) {
                    slot.division = static_cast<uint8_t>(row);
                    slot.position = static_cast<uint8_t>(place + 1);
                } else {
                    // The row after the last division holds the wild cards. The slot stores the
                    // division count, whatever the row, as PLAYOFF_SLOT expects.
                    slot.division = static_cast<uint8_t>(divisions);
                    slot.position = PLAYOFF_WILD_CARD_POSITION;
                    slot.wild_card = static_cast<uint8_t>(place + 1);
                }
                slots.push_back(slot);
            }
        }
        // The first sub league's byes fill its half; the second takes the rest.
        while (byes_left > 0 && (s == 1 || slots.size() < half_bracket)) {
            // With 3 qualifiers in each sub league and 2 byes, the first takes one to reach 4 and
            // the second takes the other. If all qualifiers are in the first, they already fill
            // more than half, so every bye is added as sub league 1.
            slots.push_back(bye_slot(static_cast<uint8_t>(s)));
            --byes_left;
        }
    }

    // Stable: slots of equal keys keep the order they were added in.
    std::stable_sort(slots.begin(), slots.end(), [seeding](const PLAYOFF_SLOT &a, const PLAYOFF_SLOT &b) {
        // The second sub league comes first, and within each the weaker places precede the better
        // ones. The pairing below relies on this: it joins the front of a range with its end.
        if (a.sub_league != b.sub_league)
            return a.sub_league > b.sub_league;
        if (seeding)
            return a.seed > b.seed;
        if (a.is_wild_card() != b.is_wild_card())
            return a.is_wild_card();
        if (a.is_wild_card())
            return a.wild_card > b.wild_card;
        return a.position > b.position;
    });
    const size_t count = slots.size();
    const bool two_sub_leagues = league->sub_league_count() > 1;
    // With equal halves this puts the first sub league in front: slots 4 to 7 of 8 move to 0 to 3.
    if (two_sub_leagues && count > 2)
        std::rotate(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(count / 2), slots.end());

    const size_t positions = std::min<size_t>(count, PLAYOFF_MAX_POSITIONS);
    // Equal numbers give each sub league its own half, byes included, so first-round pairs stay
    // within a sub league.
    if (two_sub_leagues && qualifiers > 2 && league->count_playoff_qualifiers(0) == league->count_playoff_qualifiers(1)) {
        for (const auto &[low, high] : {std::pair<size_t, size_t>{0, positions / 2}, {positions / 2, positions}}) {
            size_t at = low;
            for (size_t j = 0; j < (high - low) / 2; ++j) {
                // For slots 0 to 3 the pairs are 0 with 3 and 1 with 2; in seeding mode that is
                // seed 4 against 1 and seed 3 against 2.
                order[at++] = static_cast<int16_t>(low + j);
                order[at++] = static_cast<int16_t>(high - 1 - j);
            }
            const size_t pairs = (high - low) / 2;
            // With eight seeds in a half, the pairs 8-1, 7-2, 6-3, 5-4 become 8-1, 5-4, 6-3, 7-2,
            // which sets the pairs of seeds 1 and 2 at opposite ends.
            if (pairs >= 4) {
                // The second pair and the last pair change places.
                std::swap(order[low + 2], order[low + 2 * (pairs - 1)]);
                std::swap(order[low + 3], order[low + 2 * (pairs - 1) + 1]);
            }
        }
    } else if (qualifiers == 2) {
        order[0] = 0;
        order[1] = 1;
    } else {
        // One list for the whole bracket, first against last: 8 slots give 0-7, 1-6, 2-5 and 3-4.
        for (size_t j = 0; j < positions / 2; ++j) {
            order[2 * j] = static_cast<int16_t>(j);
            order[2 * j + 1] = static_cast<int16_t>(count - 1 - j);
        }
    }
}

void PLAYOFF_DIALOG::change_place(intptr_t id, bool checked)
{
    // Undoes playoff_place_box_id(): 110210 leaves 10210, which is place 1, row 2, sub league 1.
    const intptr_t rest = id - PLAYOFF_PLACE_BOX;
    const int place = static_cast<int>(rest / 10000);
    const int row = static_cast<int>(rest % 10000 / 100);
    const int s = static_cast<int>(rest % 100 / 10);
    // The callback passes on a wide range of ids, and one that names no box would index outside
    // the flags.
    if (place >= LEAGUE_PLAYOFF_ROUNDS || row >= LEAGUE_QUALIFIER_ROWS || s >= LEAGUE_MAX_SUB_LEAGUES)
        return;
    // Only ticking is limited; a box can be cleared at any count.
    if (checked && count_qualifiers() >= league->count_teams(-1)) {
        // Every team qualifies already: the box shows its stored state again.
        rebuild_qualifiers = rebuild_format = true;
        return;
    }
    // Must precede build_first_round(), which counts and collects the qualifiers from these flags.
    league->playoff_qualifiers[s][row][place] = checked ? 1 : 0;
    build_first_round();
    rebuild_format = true;
}

void PLAYOFF_DIALOG::apply_first_round()
{
    // Cleared first, so positions skipped below stay blank in the league.
    league->clear_playoff_pairings();
    for (size_t n = 0; n < slots.size() && n < static_cast<size_t>(PLAYOFF_MAX_POSITIONS); ++n) {
        const int16_t index = order[n];
        if (index < 0 || static_cast<size_t>(index) >= slots.size() || n / 2 >= LEAGUE_PAIRING_PAIRS)
            continue;
        // Neighbouring positions form a pair: position 5 is side 1 of pair 2.
        league->playoff_pairing(static_cast<int>(n / 2), 0, static_cast<int>(n % 2))
            = stored_form(slots[static_cast<size_t>(index)]);
    }
    int32_t wild_cards = 0;
    for (int32_t s = 0; s < std::min<int32_t>(league->sub_league_count(), LEAGUE_MAX_SUB_LEAGUES); ++s) {
        // Wild card flags sit in the row after the last division, held to the last row there is.
        const int32_t row = std::min<int32_t>(league->get_sub_league(s)->division_count(), LEAGUE_QUALIFIER_ROWS - 1);
        for (uint8_t place : league->playoff_qualifiers[s][row])
            wild_cards += place != 0;
    }
    // Stored per sub league and rounded down: 3 and 2 wild cards make 2. The test also avoids
    // dividing by zero.
    if (league->sub_league_count() > 0)
        league->num_wild_cards = static_cast<uint16_t>(wild_cards / league->sub_league_count());
    // Comes last, so that a round run from here finds the new pairings already stored.
    restart_playoffs_begun_today();
}

// Only this league's own event counts: the world's lookups read league id 0
// as any league, which would let one league reset another's playoffs.
void PLAYOFF_DIALOG::restart_playoffs_begun_today()
{
    WORLD *world = database ? database->world.get() : nullptr;
    if (!world)
        return;
    const CALENDAR_DATE &today = world->current_date;
    for (int32_t i = 0; i < world->league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world->league_events.get(i);
        if (!event || event->deleted || event->event_over || event->type != EVENT_PLAYOFFS_BEGIN
            || event->league_id != league->league_id || event->start_date.day != today.day
            || event->start_date.month != today.month || event->start_date.year != today.year)
            continue;
        // Unplayed playoff games of this league are marked as played before the round is run
        // again, so they no longer count as open.
        for (int32_t g = 0; g < world->schedule.count(); ++g) {
            SCHEDULED_GAME *game = world->schedule.get(g);
            if (game && !game->deleted && !game->played && game->game_type == GT_PLAYOFF && league->owns_game(*game))
                game->played = 1;
        }
        league->run_playoff_round();
        // Leaving at the first match keeps a second such event from running the round twice.
        return;
    }
}

// Does not bring back the settings from before the dialog was opened, as ticks were written at
// once. The rounds are set up only after the custom flag, places and pairings are gone.
void PLAYOFF_DIALOG::reset_playoffs()
{
    league->custom_playoffs = 0;
    league->clear_playoff_qualifiers();
    league->clear_playoff_pairings();
    league->setup_playoff_rounds();
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
}

int PLAYOFF_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id)
{
    if (!check_callback_arguments("PLAYOFF_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<PLAYOFF_DIALOG *>(dialog);
    if (id == PLAYOFF_CONFIRM) {
        self->apply_first_round();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    if (id == PLAYOFF_RESET) {
        self->reset_playoffs();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    // Place boxes lie between 100000 and the first series id, 1000000; other ids are left to the
    // format area.
    if (id >= PLAYOFF_PLACE_BOX && id < PLAYOFF_SERIES) {
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        // A source that is not a check box counts as cleared.
        self->change_place(id, box && box->is_checked());
        return PMC_NOTHING;
    }
    self->handle_format_control(source, id);
    return PMC_NOTHING;
}
