// association_playoff_dialog.cpp - the association's qualifying mode, the
// slots of its playoffs and what "Confirm" and "Reset & Cancel" store.
#include "dialogs/league_setup/association_playoff_dialog.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/world/world.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

// Lets the user pick who qualifies for an association's playoffs and pairs the qualifiers into a
// first round. The working state is slots, holding qualifiers and byes, and order, which lists
// indexes into slots in bracket order. A new mode rebuilds slots from the member leagues and a
// place box adds or removes one slot; both then run build_first_round, which renews the byes,
// sorts slots and fills order. Confirm copies the slots to the association in that order. The
// qualifying mode and max_round are written to the association at once, ahead of Confirm.
constexpr int QUALIFIER_COLUMNS = 6, MODE_ROWS = 1, ASSOCIATION_PLAYOFF_ROW_HEIGHT = 20;
// These values have to stay below ASSOCIATION_PLACE_BOX, because handle_callback takes any value
// from there up as a place box.
constexpr PLAYOFF_FORMAT_IDS ASSOCIATION_IDS{ASSOCIATION_FIRST_ROUND_MODE, ASSOCIATION_LATER_ROUNDS,
                                             ASSOCIATION_WILD_CARDS_LOWEST, ASSOCIATION_ROUND_NAME,
                                             ASSOCIATION_SERIES, ASSOCIATION_PATTERN, ASSOCIATION_POSITION};

}  // namespace

// The base receives the parameter because the member association is not initialised until the base
// is built. setup_qualifiers has to come before setup_playoff_format: it fills slots and order,
// which the bracket is made from.
ASSOCIATION_PLAYOFF_DIALOG::ASSOCIATION_PLAYOFF_DIALOG(ASSOCIATION *edited)
    : PLAYOFF_BRACKET_DIALOG("Customize Association Playoffs", edited, ASSOCIATION_IDS, handle_callback,
                             ASSOCIATION_PLAYOFF_DIALOG_ID),
      association(edited)
{
    if (!setup_qualifiers()) {
        error_msgbox("ASSOCIATION_PLAYOFF_DIALOG::ASSOCIATION_PLAYOFF_DIALOG - unable to setup");
        return;
    }
    setup_playoff_format();
}

ASSOCIATION_PLAYOFF_DIALOG::~ASSOCIATION_PLAYOFF_DIALOG() = default;

// The position in this list is the league index inside a place box's id. setup_qualifiers encodes
// it and change_place decodes it, so both must use this same order or a tick would land on another
// league.
std::vector<LEAGUE *> ASSOCIATION_PLAYOFF_DIALOG::leagues_by_id() const
{
    std::vector<LEAGUE *> leagues;
    association->get_leagues(&leagues);
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const LEAGUE *a, const LEAGUE *b) { return a->league_id < b->league_id; });
    return leagues;
}

// Byes are left out, so the result gives the next free seed and the number from which rounds and
// byes are worked out.
int32_t ASSOCIATION_PLAYOFF_DIALOG::count_qualifiers() const
{
    return static_cast<int32_t>(std::count_if(slots.begin(), slots.end(), [](const PLAYOFF_SLOT &slot) { return !slot.bye; }));
}

// Place counts from 1 here, while the place in a box's id counts from 0. Setup uses this to decide
// which boxes start ticked.
bool ASSOCIATION_PLAYOFF_DIALOG::has_association_slot(int32_t league_id, int sub_league, int division, int place,
                                                      int wild_card) const
{
    return std::any_of(slots.begin(), slots.end(), [&](const PLAYOFF_SLOT &slot) {
        // A bye carries the first league's id and a sub league, so it is ruled out before the
        // places are compared.
        if (slot.bye || slot.league_ref != league_id || slot.sub_league != sub_league)
            return false;
        if (wild_card > 0)
            return slot.wild_card == wild_card;
        return slot.wild_card == 0 && slot.division == division && slot.position == place;
    });
}

// Appends without looking for a duplicate or a limit; change_place checks the number of qualifiers
// beforehand.
void ASSOCIATION_PLAYOFF_DIALOG::add_association_slot(int32_t league_id, int sub_league, int division, int place,
                                                      int wild_card, bool bye)
{
    PLAYOFF_SLOT slot;
    slot.league_ref = league_id;
    slot.sub_league = static_cast<uint8_t>(sub_league);
    slot.division = static_cast<uint8_t>(division);
    slot.position = static_cast<uint8_t>(wild_card > 0 || bye ? PLAYOFF_WILD_CARD_POSITION : place);
    slot.wild_card = static_cast<uint8_t>(wild_card);
    slot.bye = bye ? 1 : 0;
    // Counted before the slot is appended: with three qualifiers present the new one gets seed 4.
    // Byes share one fixed seed and use up no number.
    slot.seed = bye ? PLAYOFF_BYE_SEED : static_cast<int16_t>(count_qualifiers() + 1);
    slots.push_back(slot);
}

// Uses the same matching rule as has_association_slot; the two must change together, or a box
// could show a place that unticking does not remove. Byes stay in the list until build_first_round
// replaces them.
void ASSOCIATION_PLAYOFF_DIALOG::remove_association_slot(int32_t league_id, int sub_league, int division, int place,
                                                         int wild_card)
{
    std::erase_if(slots, [&](const PLAYOFF_SLOT &slot) {
        if (slot.bye || slot.league_ref != league_id || slot.sub_league != sub_league)
            return false;
        if (wild_card > 0)
            return slot.wild_card == wild_card;
        return slot.wild_card == 0 && slot.division == division && slot.position == place;
    });
    // The seeds close up in the order the slots were added, which the
    // seeds themselves keep while the list is sorted for the bracket.
    std::vector<PLAYOFF_SLOT *> qualifiers;
    // The pointers go into slots itself, so nothing may be added to or erased from slots until the
    // seeds are written.
    for (PLAYOFF_SLOT &slot : slots)
        if (!slot.bye)
            qualifiers.push_back(&slot);
    std::stable_sort(qualifiers.begin(), qualifiers.end(),
                     [](const PLAYOFF_SLOT *a, const PLAYOFF_SLOT *b) { return a->seed < b->seed; });
    // With seeds 1, 2, 3 and 4, removing seed 2 leaves 1, 3 and 4, which become 1, 2 and 3. The
    // next slot added then gets 4 and no seed occurs twice.
    int16_t seed = 0;
    for (PLAYOFF_SLOT *slot : qualifiers)
        slot->seed = ++seed;
}

// Without place boxes the bracket part moves up to just below the mode row: 1 * 20 + 8 = 28. With
// them the base's own top is kept, and the qualifier grid ends 4 above it.
int ASSOCIATION_PLAYOFF_DIALOG::format_area_top()
{
    if (association->qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION)
        return PLAYOFF_BRACKET_DIALOG::format_area_top();
    return MODE_ROWS * ASSOCIATION_PLAYOFF_ROW_HEIGHT + 8;
}

// Can run again on a dialog already set up: the old grid and free controls are removed before new
// ones are made, and slots that are not empty are kept, so a redraw does not lose the choices made
// so far.
bool ASSOCIATION_PLAYOFF_DIALOG::setup_qualifiers()
{
    if (slots.empty()) {
        if (association->playoff_slots.count() > 0) {
            // The cap keeps i inside order, which is indexed by bracket position.
            for (int32_t i = 0; i < association->playoff_slots.count() && i < PLAYOFF_MAX_POSITIONS; ++i) {
                const ASSOCIATION_SLOT &stored = *association->playoff_slots.get(i);
                PLAYOFF_SLOT slot;
                slot.seed = stored.seed;
                slot.sub_league = stored.sub_league;
                slot.division = stored.division;
                slot.position = stored.position;
                slot.wild_card = stored.wild_card;
                slot.league_ref = stored.league_id;
                slot.bye = stored.empty;
                // apply_first_round stores slots in bracket order, so position i simply shows slot
                // i after loading.
                order[i] = static_cast<int16_t>(i);
                slots.push_back(slot);
            }
        } else {
            build_slots_for_mode();
        }
    }
    remove_grid(&qualifier_grid);
    clear_free(&qualifier_free);
    constexpr int MODE_LABEL_WIDTH = 250, MODE_LIST_WIDTH = 380;
    add_free_label(&qualifier_free, 0, 0, MODE_LABEL_WIDTH, "Please select the qualifying mode:");
    add_free_list(&qualifier_free, MODE_LABEL_WIDTH, 0, MODE_LIST_WIDTH, ASSOCIATION_QUALIFYING_MODE,
                  {{"Champions of each league qualify", ASSOCIATION_QUALIFY_CHAMPIONS},
                   {"The two playoff finalists of each league qualify", ASSOCIATION_QUALIFY_FINALISTS},
                   {"Select qualifying teams individually by position", ASSOCIATION_QUALIFY_BY_POSITION}},
                  association->qualifying_mode);
    // The two other modes take their qualifiers from build_slots_for_mode and need no boxes.
    if (association->qualifying_mode != ASSOCIATION_QUALIFY_BY_POSITION)
        return true;
    add_free_label(&qualifier_free, 0, ASSOCIATION_PLAYOFF_ROW_HEIGHT, content()->width - 2,
                   "Please select the teams which qualify for the playoffs:");
    // The grid starts at 40, leaving one row of 20 for the mode list and one for the label above
    // it.
    qualifier_grid = make_grid(2 * ASSOCIATION_PLAYOFF_ROW_HEIGHT, format_area_top() - 4, QUALIFIER_COLUMNS);
    int row = 0;
    const std::vector<LEAGUE *> leagues = leagues_by_id();
    for (size_t index = 0; index < leagues.size(); ++index) {
        const LEAGUE *member = leagues[index];
        qualifier_grid->set_cell_text(0, row, member->name.c_str(), dialog_style("PANEL_PROFILE_TITLE"));
        // The first id of a league holds just its index: 1000000 for index 0, 2000000 for index 1.
        // Sub league, row and place are the lower digits.
        row = add_place_boxes(*member, row + 1, association_place_box_id(static_cast<int>(index), 0, 0, 0),
                              [this, member](int s, int division_row, int place) {
                                  const SUB_LEAGUE *sub_league = member->get_sub_league(s);
                                  // The row after the last division is the wild-card row: with
                                  // three divisions, rows 0 to 2 are divisions and row 3 holds
                                  // wild cards.
                                  const bool wild = sub_league && division_row == sub_league->division_count();
                                  return has_association_slot(member->league_id, s, division_row, place + 1,
                                                              wild ? place + 1 : 0);
                              });
    }
    return true;
}

// Discards the present slots and starts from the mode alone. Selection by position begins with no
// qualifiers, since there each one comes from a ticked box.
void ASSOCIATION_PLAYOFF_DIALOG::build_slots_for_mode()
{
    slots.clear();
    reset_order();
    if (association->qualifying_mode != ASSOCIATION_QUALIFY_BY_POSITION) {
        std::vector<LEAGUE *> leagues;
        association->get_leagues(&leagues);
        // Seeds follow the order get_leagues gives, not the league ids. With three leagues and
        // finalists, the first league gets seeds 1 and 2, the second 3 and 4, the third 5 and 6.
        for (const LEAGUE *member : leagues) {
            add_association_slot(member->league_id, 0, 0, 1, 0, false);
            if (association->qualifying_mode == ASSOCIATION_QUALIFY_FINALISTS)
                add_association_slot(member->league_id, 0, 0, 2, 0, false);
        }
    }
    association->max_round = static_cast<uint16_t>(count_playoff_rounds(count_qualifiers()));
    build_first_round();
}

// Rebuilds byes, slot order and pairings from the qualifiers now in slots. It has to run after a
// slot is added or removed, since order holds indexes that go stale when slots changes.
void ASSOCIATION_PLAYOFF_DIALOG::build_first_round()
{
    const int32_t qualifiers = count_qualifiers();
    // One qualifier or none makes no series, so the association is left with zero rounds.
    if (qualifiers < 2) {
        association->max_round = 0;
        return;
    }
    // The byes of the previous build go first; otherwise each call would add its own on top of
    // them.
    std::erase_if(slots, [](const PLAYOFF_SLOT &slot) { return slot.bye != 0; });
    association->max_round = static_cast<uint16_t>(count_playoff_rounds(qualifiers));
    reset_order();
    const LEAGUE *first = association->get_first_league();
    const int32_t first_id = first ? first->league_id : 0;
    // Held to 1 or 2, so the remainder below never divides by zero, even when there is no league
    // or it has no sub leagues.
    const int sub_leagues = first ? std::max(1, std::min<int32_t>(first->sub_league_count(), 2)) : 1;
    const bool by_position = association->qualifying_mode == ASSOCIATION_QUALIFY_BY_POSITION;
    // When selecting by position the byes take turns between the first league's sub leagues: three
    // byes with two sub leagues go to 0, 1 and 0. In the other modes they go to sub league 0.
    for (int32_t b = 0; b < count_playoff_byes(qualifiers); ++b)
        add_association_slot(first_id, by_position ? b % sub_leagues : 0, 0, 0, 0, true);

    // The weakest come first: the highest seed number when seeding, otherwise wild cards by
    // falling number and then places by falling position. The pairing below depends on this
    // direction.
    const bool seeding = seeding_mode();
    // Stable: slots of equal keys keep the order they were added in.
    std::stable_sort(slots.begin(), slots.end(), [seeding](const PLAYOFF_SLOT &a, const PLAYOFF_SLOT &b) {
        if (seeding)
            return a.seed > b.seed;
        if (a.is_wild_card() != b.is_wild_card())
            return a.is_wild_card();
        if (a.is_wild_card())
            return a.wild_card > b.wild_card;
        return a.position > b.position;
    });
    const size_t positions = std::min<size_t>(slots.size(), PLAYOFF_MAX_POSITIONS);
    if (qualifiers == 2) {
        order[0] = 0;
        order[1] = 1;
        return;
    }
    // Pairs the list from both ends inwards. Four slots give the order 0, 3, 1, 2; sorted by seed
    // as 4, 3, 2, 1 that is 4 against 1 and 3 against 2, so the best seed meets the weakest.
    for (size_t j = 0; j < positions / 2; ++j) {
        order[2 * j] = static_cast<int16_t>(j);
        order[2 * j + 1] = static_cast<int16_t>(slots.size() - 1 - j);
    }
}

// Seeding hides who holds the slot, so it is tested before the mode. A league, sub league or
// division that cannot be found leaves its part of the caption empty.
std::string ASSOCIATION_PLAYOFF_DIALOG::slot_caption(const PLAYOFF_SLOT &slot) const
{
    if (slot.bye)
        return "Bye";
    if (seeding_mode())
        return " Seed #" + std::to_string(slot.seed);
    const LEAGUE *member = association->world ? association->world->get_league(slot.league_ref) : nullptr;
    const std::string abbr = member ? member->abbr.c_str() : "";
    switch (association->qualifying_mode) {
    case ASSOCIATION_QUALIFY_CHAMPIONS: return abbr + " Champion";
    case ASSOCIATION_QUALIFY_FINALISTS: return abbr + " #" + std::to_string(slot.position) + " Qualifier";
    default: break;
    }
    const SUB_LEAGUE *sub_league = member ? member->get_sub_league(slot.sub_league) : nullptr;
    std::string caption = abbr + " " + (sub_league ? sub_league->abbr.c_str() : "");
    if (slot.is_wild_card())
        return caption + " WC #" + std::to_string(slot.wild_card);
    const DIVISION *division = sub_league ? sub_league->get_division(slot.division) : nullptr;
    return caption + " " + division_initials(division ? division->name.c_str() : "") + " #" + std::to_string(slot.position);
}

// Applies one tick: decodes the box's id, changes slots, then rebuilds the first round. Id 2030210
// gives league index 1, place 3, row 2 and sub league 1; that place is stored as position 4, as
// slots count from 1.
void ASSOCIATION_PLAYOFF_DIALOG::change_place(intptr_t id, bool checked)
{
    const std::vector<LEAGUE *> leagues = leagues_by_id();
    const intptr_t index = id / ASSOCIATION_PLACE_BOX - 1;
    const intptr_t rest = id % ASSOCIATION_PLACE_BOX;
    const int place = static_cast<int>(rest / 10000);
    const int row = static_cast<int>(rest % 10000 / 100);
    const int s = static_cast<int>(rest % 100 / 10);
    // The decoded numbers index leagues and playoff_qualifiers below, so an id outside their sizes
    // is dropped here.
    if (index < 0 || static_cast<size_t>(index) >= leagues.size() || place >= LEAGUE_PLAYOFF_ROUNDS
        || row >= LEAGUE_QUALIFIER_ROWS || s >= LEAGUE_MAX_SUB_LEAGUES)
        return;
    LEAGUE *member = leagues[static_cast<size_t>(index)];
    const SUB_LEAGUE *sub_league = member->get_sub_league(s);
    const int wild_card = sub_league && row == sub_league->division_count() ? place + 1 : 0;
    if (checked) {
        // The association cannot have more qualifiers than teams. Rebuilding the boxes from slots
        // takes back the tick that was refused.
        if (count_qualifiers() >= association->count_teams()) {
            rebuild_qualifiers = rebuild_format = true;
            return;
        }
        add_association_slot(member->league_id, s, row, place + 1, wild_card, false);
    } else {
        remove_association_slot(member->league_id, s, row, place + 1, wild_card);
    }
    // A league without playoffs of its own keeps the association's places.
    if (member->disable_playoffs)
        member->playoff_qualifiers[s][row][place] = checked ? 1 : 0;
    build_first_round();
    rebuild_format = true;
}

// Stores the bracket on the association. The old fixtures and slots are cleared first, so
// confirming twice does not store the slots twice.
void ASSOCIATION_PLAYOFF_DIALOG::apply_first_round()
{
    association->clear_playoff_fixtures();
    association->playoff_slots.clear_elements();
    for (size_t n = 0; n < slots.size() && n < static_cast<size_t>(PLAYOFF_MAX_POSITIONS); ++n) {
        // Slots are written in bracket order, which setup_qualifiers relies on when it loads them.
        // An index can be out of range, for example when a removal left one qualifier and
        // build_first_round returned before renewing order; such a position is skipped.
        const int16_t index = order[n];
        if (index < 0 || static_cast<size_t>(index) >= slots.size())
            continue;
        const PLAYOFF_SLOT &slot = slots[static_cast<size_t>(index)];
        auto stored = std::make_unique<ASSOCIATION_SLOT>();
        stored->seed = slot.seed;
        stored->sub_league = slot.sub_league;
        stored->division = slot.division;
        stored->position = slot.position;
        stored->wild_card = slot.wild_card;
        stored->league_id = slot.league_ref;
        stored->empty = slot.bye;
        association->playoff_slots.add(std::move(stored));
    }
    association->playoffs_active = 1;
    if (association->qualifying_mode != ASSOCIATION_QUALIFY_BY_POSITION)
        return;
    std::vector<LEAGUE *> leagues;
    association->get_leagues(&leagues);
    for (LEAGUE *member : leagues) {
        // Leagues with playoffs of their own keep their settings. A league without sub leagues is
        // passed over too, as their number is the divisor below.
        if (!member->disable_playoffs || member->sub_league_count() == 0)
            continue;
        int32_t wild_cards = 0;
        for (int32_t s = 0; s < std::min<int32_t>(member->sub_league_count(), LEAGUE_MAX_SUB_LEAGUES); ++s) {
            // Picks the wild-card row, held to the last row of the array when a sub league has
            // more divisions than rows.
            const int32_t row = std::min<int32_t>(member->get_sub_league(s)->division_count(), LEAGUE_QUALIFIER_ROWS - 1);
            for (uint8_t place : member->playoff_qualifiers[s][row])
                wild_cards += place != 0;
        }
        // The league keeps one number per sub league, so the ticks are averaged and rounded down:
        // 3 wild cards over 2 sub leagues store 1.
        member->num_wild_cards = static_cast<uint16_t>(wild_cards / member->sub_league_count());
    }
}

// Drops the stored slots and fixtures and turns the playoffs off. The qualifying mode, and the
// places change_place wrote to the leagues, stay as they are.
void ASSOCIATION_PLAYOFF_DIALOG::reset_playoffs()
{
    association->playoff_slots.clear_elements();
    association->clear_playoff_fixtures();
    association->playoffs_active = 0;
}

// The dialog pointer travels as an integer and is checked before it is cast back. The order of the
// tests matters: the place boxes are an open range with no upper end, and what no test claims goes
// to the shared format controls.
int ASSOCIATION_PLAYOFF_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id)
{
    if (!check_callback_arguments("ASSOCIATION_PLAYOFF_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<ASSOCIATION_PLAYOFF_DIALOG *>(dialog);
    if (id == PLAYOFF_CONFIRM || id == PLAYOFF_RESET) {
        if (id == PLAYOFF_CONFIRM)
            self->apply_first_round();
        else
            self->reset_playoffs();
        if (app_state.page_manager)
            app_state.page_manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    if (id == ASSOCIATION_QUALIFYING_MODE) {
        // A source that is no list box leaves the mode unchanged, but the slots are still rebuilt
        // from it.
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source))
            self->association->qualifying_mode = static_cast<int32_t>(list->get_selected_value());
        self->build_slots_for_mode();
        self->rebuild_qualifiers = self->rebuild_format = true;
        return PMC_NOTHING;
    }
    if (id >= ASSOCIATION_PLACE_BOX) {
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        // A source that is no check box counts as unticked, so the place is removed.
        self->change_place(id, box && box->is_checked());
        return PMC_NOTHING;
    }
    self->handle_format_control(source, id);
    return PMC_NOTHING;
}
