// expansion_dialog.cpp - the expansion page, its checks and the expansion
// itself.
#include "dialogs/league_setup/expansion_dialog.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "platform/ptr_array.h"
#include "ui/game/message_box.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

// Collects the new teams and the draft rules on one page, checks that the resulting alignment is
// even, and then expands the league. The team count, team entries and draft switch stay in the
// dialog until the expand press, while the three draft rules go into the league as soon as they
// are picked. setup() draws the page from this state, and handle_callback() writes the user's
// changes back to it. A change that affects the layout or the hint raises rebuild, and the next
// monitor() call runs setup() again. The expand press goes through validation_error() first and
// reaches expand_league() only when that returns null.
constexpr int EXPANSION_WIDTH = 600, EXPANSION_HEIGHT = 660;
constexpr int INSET = 6, GAP = 6, EXPANSION_FIELD_LENGTH = 20;
// Each limit is used twice, as the last item of its list in setup() and as the upper bound in
// handle_callback(). The chosen values are stored as uint8_t, so a limit must not exceed 255.
constexpr int MAX_PROTECTED = 60, MAX_AUTO_PROTECT_YEARS = 6, MAX_PICK_LIMIT = 25;

using ITEMS = std::vector<std::pair<std::string, intptr_t>>;

// Item values equal the number they stand for. The text in many starts with its own space: "
// Players" with last 60 gives "2 Players" up to "60 Players", 61 items with the entries for 0 and
// 1.
ITEMS counted(const char *none, const char *one, const char *many, int last)
{
    ITEMS items = {{none, 0}, {one, 1}};
    for (int n = 2; n <= last; ++n)
        items.emplace_back(std::to_string(n) + many, n);
    return items;
}

}  // namespace

EXPANSION_DIALOG::EXPANSION_DIALOG(int32_t id) : DIALOG_BASE(EXPANSION_WIDTH, EXPANSION_HEIGHT, "League Expansion Wizard"), league_id(id)
{
    // The buttons are made once and are not put in page, so clear_page() leaves them in place
    // through every rebuild.
    const BOTTOM_BUTTONS buttons = add_bottom_buttons(content(), reinterpret_cast<intptr_t>(this), handle_callback,
                                                      INSET, "Cancel", EXPANSION_CANCEL, "Expand League",
                                                      EXPANSION_EXPAND);
    cancel_button = buttons.left;
    expand_button = buttons.right;
    set_usage_id(EXPANSION_DIALOG_ID);
    // A league that starts with a draft is offered one for its new teams too.
    if (const LEAGUE *expanded = league())
        schedule_draft = expanded->start_fantasy_draft ? 1 : 0;
    // setup() fails only when the league cannot be found.
    if (!setup())
        error_msgbox("EXPANSION_DIALOG::EXPANSION_DIALOG - unable to setup");
}

EXPANSION_DIALOG::~EXPANSION_DIALOG() = default;

// The league is looked up by id at each use instead of being held as a pointer. Callers must
// handle null, which comes back without a database or world.
LEAGUE *EXPANSION_DIALOG::league() const
{
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// Removes what setup() placed. The list is emptied as well, so find_control() cannot hand out a
// control that has left the page.
void EXPANSION_DIALOG::clear_page()
{
    for (WM_SCREEN_OBJECT *object : page)
        content()->remove_child(object, true, false);
    page.clear();
}

// Adds a paragraph across the page and returns the top for whatever comes next. The height is
// passed as 0 and read back after the text is set: a paragraph 40 high at 6 returns 52.
int EXPANSION_DIALOG::place_text(const char *style_name, const char *text, int top)
{
    auto *paragraph = new HYPER_TEXT(style_name, content()->width - 2 * INSET, 0);
    paragraph->set_text(text);
    paragraph->move_to(INSET, top);
    content()->add_child(paragraph, true);
    page.push_back(paragraph);
    return top + paragraph->height + GAP;
}

// List boxes carry their id in list_extra, check boxes and text fields in extra, so the two are
// tested apart. Labels and paragraphs are passed over, and an id that is not on the page gives
// null.
WM_SCREEN_OBJECT *EXPANSION_DIALOG::find_control(intptr_t id) const
{
    for (WM_SCREEN_OBJECT *object : page) {
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(object)) {
            if (list->list_extra == id)
                return object;
        } else if ((dynamic_cast<WM_CHECK_BOX *>(object) || dynamic_cast<WM_TEXT_EDIT *>(object))
                   && object->extra == id) {
            return object;
        }
    }
    return nullptr;
}

// Spreads the picks open to all existing teams over the new ones, rounded down: 30 teams with a
// limit of 3 and 4 new teams give 90 / 4 = 22. A limit of 0 means no limit and gives no hint; the
// test on new_team_count also prevents a division by zero.
std::string EXPANSION_DIALOG::pick_limit_hint() const
{
    const LEAGUE *expanded = league();
    if (!expanded || expanded->expansion_pick_limit_per_team == 0 || new_team_count <= 0)
        return "";
    const int32_t picks = expanded->count_teams(-1) * expanded->expansion_pick_limit_per_team / new_team_count;
    return "This limit results in " + std::to_string(picks) + " maximum picks per expansion team.";
}

// Draws the page from top to bottom, with top carrying the position of the next element.
// Everything added is also recorded in page, or the next rebuild would leave it behind under the
// new controls.
bool EXPANSION_DIALOG::setup()
{
    clear_page();
    LEAGUE *expanded = league();
    if (!expanded)
        return false;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int height = control_row_height();
    // Right and bottom edges are inclusive, hence the - 1: a list at left 6 with width 200 ends at
    // 205.
    auto add_list = [&](int left, int top, int width, intptr_t id, const ITEMS &items, intptr_t selected) {
        auto *list = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                     dialog_style("DIALOG_LIST_BOX_READOUT"), left, top, left + width - 1,
                                     top + height - 1, handle_callback, self, id,
                                     dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                     dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                     dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
        for (const auto &[caption, value] : items)
            list->append_item(caption.c_str(), value);
        // A stored value that is not among the items shows the first item instead.
        if (!list->select_item_by_value(selected, true))
            list->select_index(0, true);
        content()->add_child(list, true);
        page.push_back(list);
        return list;
    };
    auto add_label = [&](int left, int top, int width, const char *text) {
        auto *label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), left, top, left + width - 1, top + height - 1, text);
        content()->add_child(label, true);
        page.push_back(label);
    };

    std::string intro = "You are about to expand your league %n. Please select the number of expansion teams below.";
    // The literal above contains "%n", so find() succeeds. If the sentence is reworded without it,
    // replace() would throw.
    intro.replace(intro.find("%n"), 2, expanded->name.c_str());
    int top = place_text("BLACK", intro.c_str(), INSET);
    ITEMS counts;
    // Only even counts are offered, starting at 2.
    for (int n = 2; n <= EXPANSION_MAX_TEAMS; n += 2)
        counts.emplace_back(std::to_string(n) + " Teams", n);
    add_list(INSET, top, 200, EXPANSION_TEAM_COUNT, counts, new_team_count);
    top += height + GAP;

    top = place_text("BLACK",
                     "Now please enter the most vital data of the new teams. You also have to select a destination "
                     "Division. The resulting alignment must have an even number of teams in each sub-league.",
                     top);
    // The row is cut into sevenths: two each for name, nickname and division, one for the
    // abbreviation. With a content width of 600 a column is 84, the fields start at 6, 174, 342
    // and 426, and the last ends at the right inset.
    const int column = (content()->width - 2 * INSET) / 7;
    const int lefts[] = {INSET, INSET + 2 * column, INSET + 4 * column, INSET + 5 * column};
    const int widths[] = {2 * column - GAP, 2 * column - GAP, column - GAP, 2 * column};
    const char *const headings[] = {"Team Name", "Nickname", "Abbr", "Target Division"};
    for (int c = 0; c < 4; ++c)
        add_label(lefts[c], top, widths[c], headings[c]);
    top += height;
    // The entry without a target comes first, so it is also what a list falls back to when its
    // stored target is not found.
    ITEMS targets = {{"No Target Selected!", EXPANSION_NO_TARGET_DIVISION}};
    // A target packs sub-league and division into one number, 100 * s + d: division 2 of
    // sub-league 1 is 102. validation_error() divides by 100 to get the sub-league back, which
    // holds only while d stays below 100.
    for (int32_t s = 0; s < expanded->sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = expanded->get_sub_league(s);
        for (int32_t d = 0; d < sub_league->division_count(); ++d)
            targets.emplace_back(std::string(sub_league->abbr.c_str()) + " " + sub_league->get_division(d)->name.c_str(),
                                 100 * s + d);
    }
    // Only the first new_team_count entries get a row. Lowering the count hides later rows without
    // clearing their entries, so the text is there again when the count goes back up.
    for (int i = 0; i < new_team_count; ++i) {
        const EXPANSION_TEAM_ENTRY &entry = entries[i];
        const char *texts[] = {entry.name.c_str(), entry.nickname.c_str(), entry.abbr.c_str()};
        const intptr_t ids[] = {EXPANSION_NAME, EXPANSION_NICKNAME, EXPANSION_ABBR};
        for (int c = 0; c < 3; ++c) {
            // The id is the column's base plus 1 plus the row, so the first name field is
            // EXPANSION_NAME + 1. handle_callback() subtracts the same amount to find the entry.
            auto *field = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), lefts[c], top,
                                           widths[c], EXPANSION_FIELD_LENGTH, texts[c], ids[c] + 1 + i);
            // Text must reach the entry as it is typed, because a rebuild discards the field and
            // fills the new one from the entry.
            field->notify_on_change = true;
            content()->add_child(field, true);
            page.push_back(field);
        }
        add_list(lefts[3], top, widths[3], EXPANSION_TARGET + 1 + i, targets, entry.target_division);
        top += height + 2;
    }
    top += GAP;

    top = place_text("BLACK",
                     "The next step is to specify whether you want to hold an expansion draft, and if that is the "
                     "case, set the rules.",
                     top);
    auto *draft = new WM_CHECK_BOX(self, handle_callback, INSET, top, dialog_style("DIALOG_CHECK_BOX"),
                                   "Schedule Expansion Draft", EXPANSION_SCHEDULE_DRAFT);
    draft->set_checked(schedule_draft != 0);
    content()->add_child(draft, true);
    page.push_back(draft);
    top += height + GAP;
    // The list takes what the label leaves: with a content width of 600 that is 600 - 12 - 360 =
    // 228.
    const int label_width = 360, list_width = content()->width - 2 * INSET - label_width;
    struct RULE_ROW {
        const char *caption;
        intptr_t id;
        ITEMS items;
        int32_t shown;
    };
    // The shown values come from the league, not from dialog fields, so the page opens with the
    // rules the league already has.
    const RULE_ROW rows[] = {
        {"Number of protected Players", EXPANSION_PROTECTED, counted("No Players", "1 Player", " Players", MAX_PROTECTED),
         expanded->expansion_protected_players},
        {"Auto-protect Players with less than X Pro Service Years", EXPANSION_AUTO_PROTECT,
         counted("No Auto-Protect", "1 Year", " Years", MAX_AUTO_PROTECT_YEARS), expanded->expansion_auto_protect_years},
        {"Limit of Picks from a single Team", EXPANSION_PICK_LIMIT, counted("No Limit", "1 Pick", " Picks", MAX_PICK_LIMIT),
         expanded->expansion_pick_limit_per_team},
    };
    for (const RULE_ROW &row : rows) {
        add_label(INSET, top, label_width, row.caption);
        WM_LIST_BOX *list = add_list(INSET + label_width, top, list_width, row.id, row.items, row.shown);
        // Without a draft the rules stay visible but cannot be changed. Toggling the check box
        // rebuilds the page, which is how this state follows it.
        list->set_enabled(schedule_draft != 0);
        top += height + GAP;
    }
    // An empty hint takes no line, so the closing text moves up.
    if (const std::string hint = pick_limit_hint(); !hint.empty()) {
        add_label(INSET, top, content()->width - 2 * INSET, hint.c_str());
        top += height + GAP;
    }
    place_text("BLACK",
               "If you have entered the complete info, hit the 'Expand League' button now. KVRN will then expand the "
               "league and if desired schedule the expansion draft. The protection lists have to be submitted "
               "tomorrow, the draft is the day after tomorrow.",
               top);
    return true;
}

// Returns the message to show, or null when the expansion may go ahead. Both sub-leagues must end
// up even: from 15 and 15, two teams sent to the same one give 17 and 15 and fail, while one to
// each gives 16 and 16 and passes.
const char *EXPANSION_DIALOG::validation_error() const
{
    const LEAGUE *expanded = league();
    if (!expanded)
        return EXPANSION_NO_TARGET_MESSAGE;
    int32_t counts[2] = {expanded->count_teams(0), expanded->count_teams(1)};
    for (int i = 0; i < new_team_count; ++i) {
        const int32_t target = entries[i].target_division;
        // Tested before the division, since integer division turns -1 / 100 into 0 and an unset
        // target would count for the first sub-league.
        if (target < 0)
            return EXPANSION_NO_TARGET_MESSAGE;
        // Keeps the index inside the two counters.
        if (target / 100 < 2)
            ++counts[target / 100];
    }
    return counts[0] % 2 != 0 || counts[1] % 2 != 0 ? EXPANSION_ODD_MESSAGE : nullptr;
}

// The order matters: the teams must exist before the schedules are made for them, and the draft
// branch works on those same teams. Nothing here checks the entries, so press_expand() validates
// first.
void EXPANSION_DIALOG::expand_league()
{
    LEAGUE *expanded = league();
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (!expanded || !world)
        return;
    std::vector<EXPANSION_TEAM_ENTRY> used;
    PTRARRAY new_teams;
    for (int i = 0; i < new_team_count; ++i) {
        // The entry is kept only when its team was made, so new_teams and used stay parallel:
        // index i in one belongs to index i in the other even after a failed creation.
        if (TEAM *team = expanded->create_expansion_team(entries[i])) {
            new_teams.add(team);
            used.push_back(entries[i]);
        }
    }
    expanded->regenerate_schedules(new_teams, used, true);
    world->generate_schedule(league_id, expanded->rules_schedule_games_per_team, expanded->start_date,
                             expanded->rules_schedule_typical_series, expanded->rules_schedule_balanced != 0,
                             expanded->rules_schedule_inter_league != 0, 0, false);
    // Without a draft the new teams lose their expansion_team mark right away.
    if (schedule_draft) {
        expanded->run_expansion_draft();
    } else {
        for (int32_t i = 0; i < new_teams.count(); ++i)
            new_teams.get_as<TEAM>(i)->expansion_team = 0;
    }
    // Open pages were built for the league before it grew, so all are marked to be made anew.
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
}

int EXPANSION_DIALOG::press_expand()
{
    // On an error the wizard stays open with its entries. The box sends its buttons to this
    // class's handle_callback() with this dialog as the argument; OK reuses EXPANSION_CANCEL
    // because that code answers with PMC_REMOVE_FROM_DIALOG_STACK.
    if (const char *error = validation_error()) {
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        const DIALOG_BUTTON_SPEC specs[2] = {{"Help", self, EXPANSION_ERROR_HELP, DIALOG_BUTTON_HELP},
                                             {"OK", self, EXPANSION_CANCEL, DIALOG_BUTTON_POSITIVE}};
        auto *box = new MESSAGE_BOX("Error", error, nullptr, specs, 2, handle_callback);
        add_dialog_to_screen(box, this, false);
        box->show(true);
        return PMC_NOTHING;
    }
    expand_league();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int EXPANSION_DIALOG::monitor()
{
    // The rebuild waits until here because setup() removes the controls on the page, among them
    // the one whose callback asked for it. Doing it inside the callback would take that control
    // away during its own call.
    if (rebuild) {
        rebuild = false;
        setup();
    }
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, EXPANSION_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int EXPANSION_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id)
{
    if (!check_callback_arguments("EXPANSION_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<EXPANSION_DIALOG *>(dialog);
    // At most one of these two casts succeeds for the controls made here; buttons and the check
    // box leave both null, and chosen is then 0.
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source);
    const intptr_t chosen = list ? list->get_selected_value() : 0;
    LEAGUE *expanded = self->league();
    // Matches the row ids, which start one above the base: first + 1 is entry 0 and first +
    // EXPANSION_MAX_TEAMS is the last entry. The base itself is not a row.
    auto in = [id](intptr_t first) { return id > first && id <= first + EXPANSION_MAX_TEAMS; };
    if (id >= 20000000 && id <= 30000100) {   // the error box's help
        show_help_page(static_cast<int32_t>(id));
        return PMC_NOTHING;
    }
    switch (id) {
    case EXPANSION_EXPAND: return self->press_expand();
    case EXPANSION_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case EXPANSION_TEAM_COUNT:
        // The clamp keeps the row loops inside entries; a chosen value of 0 becomes 2.
        self->new_team_count = std::clamp<int32_t>(static_cast<int32_t>(chosen), 2, EXPANSION_MAX_TEAMS);
        self->rebuild = true;
        return PMC_NOTHING;
    case EXPANSION_SCHEDULE_DRAFT: {
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        self->schedule_draft = box && box->is_checked() ? 1 : 0;
        // The rule lists take their enabled state in setup(), so the page is drawn again.
        self->rebuild = true;
        return PMC_NOTHING;
    }
    // Nothing else on the page depends on this number, so no rebuild is needed.
    case EXPANSION_PROTECTED:
        if (expanded)
            expanded->expansion_protected_players = static_cast<uint8_t>(std::clamp<intptr_t>(chosen, 0, MAX_PROTECTED));
        return PMC_NOTHING;
    case EXPANSION_AUTO_PROTECT:
        if (expanded)
            expanded->expansion_auto_protect_years =
                static_cast<uint8_t>(std::clamp<intptr_t>(chosen, 0, MAX_AUTO_PROTECT_YEARS));
        return PMC_NOTHING;
    case EXPANSION_PICK_LIMIT:
        if (expanded)
            expanded->expansion_pick_limit_per_team =
                static_cast<uint8_t>(std::clamp<intptr_t>(chosen, 0, MAX_PICK_LIMIT));
        // The hint under the rules is computed from this limit and has to be drawn again.
        self->rebuild = true;
        return PMC_NOTHING;
    default: break;
    }
    // Row controls are told apart by both type and id range. Their edits go into the entry without
    // a rebuild, so the field being typed in stays in place.
    if (field && in(EXPANSION_NAME))
        self->entries[id - EXPANSION_NAME - 1].name.set(field->get_text());
    else if (field && in(EXPANSION_NICKNAME))
        self->entries[id - EXPANSION_NICKNAME - 1].nickname.set(field->get_text());
    else if (field && in(EXPANSION_ABBR))
        self->entries[id - EXPANSION_ABBR - 1].abbr.set(field->get_text());
    else if (list && in(EXPANSION_TARGET))
        self->entries[id - EXPANSION_TARGET - 1].target_division = static_cast<int32_t>(chosen);
    return PMC_NOTHING;
}
