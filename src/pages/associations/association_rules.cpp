// association_rules.cpp - the association's shared rules: the form of its
// basics, roster, service-time, draft and playoff rules, each change
// written into every member league at once.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/association_playoff_dialog.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/associations/association_page.h"
#include "pages/options/option_grid.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/game/date_selector.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"

namespace {

constexpr int16_t RULE_COLUMNS[] = {1, 1};
constexpr int NOTE_WIDTH = 500;
// handle_rule cuts typed text to these lengths before it stores it, so a name of 60 characters
// keeps its first 50.
constexpr size_t NAME_LENGTH = 50, ABBREVIATION_LENGTH = 10;

// A number as the edits take it: the leading decimal digits, 0 without.
int leading_number(const std::string &text)
{
    // atoi stops at the first character that is not a digit: "23 years" gives 23, while "" and
    // "abc" give 0, which the two age rules show as "None".
    return std::atoi(text.c_str());
}

OPTION_ITEM_LIST players(int first, int last)
{
    OPTION_ITEM_LIST list;
    list.add_counts(first, last, " Players");
    return list;
}

// Zero stands for no limit. The single player is added by hand because add_counts puts the plural
// suffix behind its numbers, so the counted part starts at 2. With last = 3 the items are No
// Limit, 1 Player, 2 Players and 3 Players.
OPTION_ITEM_LIST limit_list(int last)
{
    OPTION_ITEM_LIST list;
    list.add("No Limit", 0);
    if (last >= 1)
        list.add("1 Player", 1);
    list.add_counts(2, last, " Players");
    return list;
}

// The caller words the zero item, since 0 switches a different rule off in each list that uses
// this.
OPTION_ITEM_LIST years_list(const char *none, int last)
{
    OPTION_ITEM_LIST list;
    list.add(none, 0);
    list.add("1 Year", 1);
    list.add_counts(2, last, " Years");
    return list;
}

// The rich-text note, 500 pixels wide, its row as high as the text.
void add_note(OPTION_GRID &rows, const char *text)
{
    set_text_block_cell(rows.grid(), rows.take_row(1), text, NOTE_WIDTH, OPTION_GRID_ROW_HEIGHT);
}

// Adds the rows from top to bottom, and several depend on values the association holds at this
// moment, so the set of rows can differ from one build to the next. The AP_ id given to a row is
// the command under which handle_rule stores its value; a new row needs a case there too.
void left_half(OPTION_GRID &rows, ASSOCIATION &a)
{
    rows.header("Association Basics");
    rows.number_edit("Association Name", AP_NAME, a.name.c_str());
    rows.number_edit("Association Abbreviation", AP_ABBREVIATION, a.abbr.c_str());
    rows.header("Association Roster Rules");
    add_note(rows,
             "Changing any of the following rules/settings will automatically sync all the rules of the associated "
             "leagues. You may change individual league rules in the league setup after you have set the association "
             "rules.");
    // The temporary list lives until the whole call has ended, so its view stays valid while
    // drop_down reads it.
    rows.drop_down("Active Roster Size", AP_ACTIVE_ROSTER, players(15, 50).view(), a.rules_active_roster_limit);
    rows.number_edit("Active Roster Age Minimum (0 = None)", AP_AGE_MINIMUM, std::to_string(a.age_minimum).c_str());
    rows.number_edit("Active Roster Age Maximum (0 = None)", AP_AGE_MAXIMUM, std::to_string(a.age_maximum).c_str());
    OPTION_ITEM_LIST foreigners;
    // One field carries three meanings: 0 is no limit, -1 bars foreigners altogether and a
    // positive number is the count allowed. Code that reads it has to test for 0 and for the sign,
    // as the two conditions below do.
    foreigners.add("No Limit", 0);
    foreigners.add("No Foreigners allowed", -1);
    foreigners.add("1 Player", 1);
    foreigners.add_counts(2, 10, " Players");
    rows.drop_down("Foreign Players on Active Roster Limit", AP_FOREIGNER_LIMIT, foreigners.view(),
                   a.rules_foreigner_limit);
    // The basis matters for -1 as well as for a count, because both need to know who is a
    // foreigner. It has no use when there is no limit.
    if (a.rules_foreigner_limit != 0) {
        OPTION_ITEM_LIST basis;
        basis.add("League Nationality", 0);
        basis.add("Team Nationality", 1);
        rows.drop_down("Base Limit on", AP_FOREIGNER_BASIS, basis.view(), a.foreigner_limit_by_team_nation);
    }
    // Separate pitcher and hitter limits make sense only below a positive total, and neither list
    // goes beyond that total: with a limit of 3 each offers No Limit and 1 to 3.
    if (a.rules_foreigner_limit > 0) {
        rows.drop_down("Foreign Pitcher Limit", AP_FOREIGN_PITCHERS, limit_list(a.rules_foreigner_limit).view(),
                       a.rules_foreigner_pitcher_limit);
        rows.drop_down("Foreign Hitter Limit", AP_FOREIGN_HITTERS, limit_list(a.rules_foreigner_limit).view(),
                       a.rules_foreigner_hitter_limit);
    }
    OPTION_ITEM_LIST reserve_items;
    reserve_items.add("No Limit", 0);
    reserve_items.add_counts(15, 50, " Players");
    rows.drop_down("Reserve Roster Size (Leagues w/o Minors)", AP_RESERVE_ROSTER, reserve_items.view(),
                   a.rules_reserve_roster_limit);
    const int active = a.rules_active_roster_limit;
    // The expanded list starts at the active size, so a smaller stored value would match no item.
    // With 26 stored and the active size raised to 28, the stored value is lifted to 28 while the
    // form is being built. Zero means disabled and is left alone.
    if (active != 0) {
        // Stored without a sync: the members follow at the next change.
        if (a.rules_expanded_roster_limit != 0 && a.rules_expanded_roster_limit < active)
            a.rules_expanded_roster_limit = static_cast<uint16_t>(active);
        OPTION_ITEM_LIST expanded;
        expanded.add("Rule Disabled", 0);
        expanded.add_counts(active, 70, " Players");
        rows.drop_down("Expanded Roster Size", AP_EXPANDED_ROSTER, expanded.view(), a.rules_expanded_roster_limit);
    }
    // Tested after the adjustment above, which never turns a zero into a size, so a disabled
    // expanded roster keeps this row hidden.
    if (a.rules_expanded_roster_limit != 0) {
        OPTION_ITEM_LIST post;
        post.add("Disabled", 0);
        post.add("Enabled", 1);
        rows.drop_down("Post-Season Roster Rules", AP_POSTSEASON_ROSTERS, post.view(), a.postseason_roster_rules ? 1 : 0);
    }
    if (active != 0) {
        OPTION_ITEM_LIST secondary;
        secondary.add("Rule Disabled", 0);
        // The list begins at the active size but not below 15: an active size of 26 starts it at
        // 26, one of 12 would start it at 15.
        secondary.add_counts(std::max(15, active), 70, " Players");
        rows.drop_down("40-Man Roster Size (Leagues w/ Minors)", AP_SECONDARY_ROSTER, secondary.view(),
                       a.rules_secondary_roster_limit);
    }
    // Waivers, DFA, option years and the right of refusal are offered only while the secondary
    // roster is enabled. The DFA list has no zero item, so unlike the waiver rule it cannot be
    // disabled here.
    if (a.rules_secondary_roster_limit != 0) {
        OPTION_ITEM_LIST waiver;
        waiver.add("Waiver Rule Disabled", 0);
        waiver.add_counts(1, 50, " Days");
        rows.drop_down("Waiver Period Length", AP_WAIVER_PERIOD, waiver.view(), a.rules_waiver_period_length);
        OPTION_ITEM_LIST dfa;
        dfa.add_counts(2, 50, " Days");
        rows.drop_down("DFA Period Length", AP_DFA_PERIOD, dfa.view(), a.rules_dfa_period_length);
        rows.check_box("Enable Minor League Option Years", AP_OPTION_YEARS, a.rules_minor_league_options != 0);
        rows.check_box("Disable Right to refuse Minor League Assignment", AP_NO_REFUSAL,
                       a.no_refuse_minor_assignment != 0);
    }
    OPTION_ITEM_LIST disabled_list;
    disabled_list.add_counts(1, 30, " Days");
    rows.drop_down("Disabled List Length", AP_DISABLED_LIST, disabled_list.view(), a.rules_disabled_list_length);
    rows.header("SERVICE TIME SETTINGS");
    rows.drop_down("Minimum Service Years for Free Agency", AP_FREE_AGENCY_YEARS,
                   years_list("No Free Agency", 25).view(), a.rules_fa_minimum_years);
    OPTION_ITEM_LIST arbitration;
    arbitration.add("No Arbitration", 0);
    arbitration.add("1 Year", 1);
    // Arbitration has to come before free agency, so the list ends one year short of it: with free
    // agency after 6 years it runs up to 5 Years.
    arbitration.add_counts(2, a.rules_fa_minimum_years - 1, " Years");
    rows.drop_down("Service Years Required for Arbitration", AP_ARBITRATION_YEARS, arbitration.view(),
                   a.rules_salary_arbitration_minimum_years);
    rows.drop_down("Minimum Service Yrs for Minor League FA", AP_MINOR_FREE_AGENCY_YEARS,
                   years_list("No Minor League Free Agency", 12).view(), a.rules_minor_league_fa_minimum_years);
}

// The amateur draft's details appear only while the shared draft is on, whereas the Rule 5 date is
// shown whether or not its box is ticked.
void right_half(OPTION_GRID &rows, ASSOCIATION &a)
{
    rows.header("DRAFT SETTINGS");
    rows.labeled_check_box("Drafts", AP_SHARED_DRAFT, "Enable Shared Amateur & Inaugural Draft",
                           a.rules_amateur_draft != 0);
    if (a.rules_amateur_draft) {
        // The second argument is the selector's slot. It comes back to handle_rule as extra with
        // AP_DATE_CHOSEN, where 1 means the Rule 5 date, so the slots here and the test there must
        // agree.
        rows.date_row("Amateur Draft Date", 0, a.draft_date);
        OPTION_ITEM_LIST rounds;
        rounds.add_counts(1, 100, "");
        rows.drop_down("Amateur Draft Number of Rounds", AP_DRAFT_ROUNDS, rounds.view(), a.rules_amateur_draft_rounds);
        OPTION_ITEM_LIST pool;
        pool.add_counts(0, 150, "");
        rows.drop_down("Generate Players for X Rounds", AP_POOL_ROUNDS, pool.view(), a.draft_generate_rounds);
        OPTION_ITEM_LIST reveal;
        // The last argument is the step: 5, 10, 15 and so on up to 75 days.
        reveal.add_counts(5, 75, " Days prior to Draft", 5);
        rows.drop_down("Amateur Draft Pool Reveal Date", AP_POOL_REVEAL, reveal.view(), a.draft_pool_reveal_days);
    }
    rows.labeled_check_box("Rule 5 Draft", AP_SHARED_RULE_5, "Enable Shared Rule 5 Draft", a.rules_rule_5 != 0);
    rows.date_row("Rule 5 Draft Date", 1, a.rule_5_draft_date);
    rows.header("PLAY-OFF SETTINGS");
    // During active playoffs a plain text replaces the check box, because unticking the box makes
    // handle_rule clear the playoff slots and fixtures.
    if (a.playoffs_active == 0)
        rows.labeled_check_box("Play-Offs", AP_PLAYOFFS, "Enable Play-Offs between associated Leagues",
                               a.disable_playoffs == 0);
    else
        rows.value_row("Play-Offs", "Currently active!");
    if (a.disable_playoffs == 0)
        rows.command_button("Set up Playoffs", AP_SET_UP_PLAYOFFS);
}

// The field's type is deduced from the pointer, so one call form serves rule fields of different
// widths and the narrowing is written in one place.
template <typename FIELD>
void store(FIELD *field, int32_t value)
{
    *field = static_cast<FIELD>(value);
}

}  // namespace

// Fills the page's frame with two grids side by side, left_half in grid and right_half in
// right_grid. The button for a new association is added before the early return, so it is there
// even when no association is shown; the delete button needs one and comes last.
void ASSOCIATION_PAGE::build_rules_form()
{
    add_holder_button("Create new Association", AP_NEW_ASSOCIATION);
    ASSOCIATION *association = shown_association();
    if (!association)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    // Leaves a narrow gap between the halves: a width of 803 gives a split of 400, so the left
    // grid spans 0 to 400 and the right one 402 to 802.
    const int split = (width - 3) / 2;
    // At least one row, even when the content is lower than a single row.
    const int rows_per_view = std::max(1, height / OPTION_GRID_ROW_HEIGHT);
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    const int year = world ? world->current_date.year : 2012;
    grid = option_sized_grid(0, 0, split, height - 1, 2, RULE_COLUMNS, rows_per_view);
    right_grid = option_sized_grid(split + 2, 0, width - 1, height - 1, 2, RULE_COLUMNS, rows_per_view);
    for (WM_GRID *half : {grid, right_grid}) {
        // The OPTION_GRID is a helper that lives for one pass, while the grid it fills stays in
        // the content. The page's address is handed on as callback data, so the page must outlive
        // the widgets.
        OPTION_GRID rows(half, OPTION_PAGE_KIND::SETUP, handle_callback, reinterpret_cast<intptr_t>(this), year,
                         year + 1);
        // Set before the halves are filled, because right_half adds the date rows that use this
        // route and the two selector slots.
        rows.set_date_route(page_owner_callback, AP_DATE_CHOSEN, date_selectors, 2);
        if (half == grid)
            left_half(rows, *association);
        else
            right_half(rows, *association);
        content->add_child(half, true);
    }
    add_holder_button("Delete this Association", AP_DELETE);
}

// Stores one changed value in the association and then lets three flags decide what follows: sync
// copies the rules to the leagues, rosters has the AI teams adjust, rebuild redraws the form.
// Cases that return early skip all three. The association is looked up anew, so a command for a
// deleted one does nothing.
int ASSOCIATION_PAGE::handle_rule(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    ASSOCIATION *a = shown_association();
    if (!a)
        return PMC_NOTHING;
    // Lists are read through item, edits through text and check boxes through checked; a case must
    // use the part that fits its widget.
    const NEW_GAME_VALUE value = option_widget_value(source);
    bool sync = true, rosters = false, rebuild = false;
    switch (command) {
    case AP_NAME: {
        std::string text = value.text.substr(0, NAME_LENGTH);
        a->name.set(text.c_str());
        break;
    }
    case AP_ABBREVIATION: {
        std::string text = value.text.substr(0, ABBREVIATION_LENGTH);
        a->abbr.set(text.c_str());
        break;
    }
    // Limits on size or foreigners set rosters, since a roster that was legal before may not be so
    // under the new value.
    case AP_ACTIVE_ROSTER: store(&a->rules_active_roster_limit, value.item); rosters = true; break;
    case AP_AGE_MINIMUM: store(&a->age_minimum, leading_number(value.text)); break;
    case AP_AGE_MAXIMUM: store(&a->age_maximum, leading_number(value.text)); break;
    case AP_FOREIGNER_LIMIT: store(&a->rules_foreigner_limit, value.item); rosters = true; break;
    case AP_FOREIGNER_BASIS: store(&a->foreigner_limit_by_team_nation, value.item); rosters = true; break;
    case AP_FOREIGN_PITCHERS: store(&a->rules_foreigner_pitcher_limit, value.item); rosters = true; break;
    case AP_FOREIGN_HITTERS: store(&a->rules_foreigner_hitter_limit, value.item); rosters = true; break;
    case AP_RESERVE_ROSTER: store(&a->rules_reserve_roster_limit, value.item); rosters = true; break;
    // The post-season row exists only while this value is not zero, so the form has to be built
    // again.
    case AP_EXPANDED_ROSTER:
        store(&a->rules_expanded_roster_limit, value.item);
        rosters = rebuild = true;
        break;
    case AP_POSTSEASON_ROSTERS: a->postseason_roster_rules = value.item == 1 ? 1 : 0; break;
    case AP_SECONDARY_ROSTER: store(&a->rules_secondary_roster_limit, value.item); rosters = true; break;
    case AP_WAIVER_PERIOD: store(&a->rules_waiver_period_length, value.item); break;
    case AP_DFA_PERIOD: store(&a->rules_dfa_period_length, value.item); break;
    case AP_OPTION_YEARS: a->rules_minor_league_options = value.checked ? 1 : 0; break;
    case AP_NO_REFUSAL: a->no_refuse_minor_assignment = value.checked ? 1 : 0; break;
    case AP_DISABLED_LIST: store(&a->rules_disabled_list_length, value.item); break;
    case AP_FREE_AGENCY_YEARS: store(&a->rules_fa_minimum_years, value.item); break;
    case AP_ARBITRATION_YEARS: store(&a->rules_salary_arbitration_minimum_years, value.item); break;
    case AP_MINOR_FREE_AGENCY_YEARS: store(&a->rules_minor_league_fa_minimum_years, value.item); break;
    case AP_SHARED_DRAFT: a->rules_amateur_draft = value.checked ? 1 : 0; break;
    case AP_DRAFT_ROUNDS: store(&a->rules_amateur_draft_rounds, value.item); break;
    case AP_POOL_ROUNDS: store(&a->draft_generate_rounds, value.item); break;
    case AP_POOL_REVEAL: store(&a->draft_pool_reveal_days, value.item); break;
    case AP_SHARED_RULE_5: a->rules_rule_5 = value.checked ? 1 : 0; break;
    case AP_DATE_CHOSEN: {
        const auto *selector = dynamic_cast<const DATE_SELECTOR *>(source);
        if (!selector)
            return PMC_NOTHING;
        CALENDAR_DATE date = selector->get_date();
        // Slot 1 takes the Rule 5 date in any month. The March rule below applies to the amateur
        // draft alone.
        if (extra == 1) {
            a->rule_5_draft_date = date;
            break;
        }
        // A date in January or February moves to March with its year and day kept: 15 January
        // becomes 15 March. A day outside March's range becomes the 1st, so the stored date is a
        // real one.
        if (date.month == 1 || date.month == 2) {
            const int year = std::max(0, static_cast<int>(date.year));
            const int day = date.day < 1 || date.day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(3))
                                ? 1
                                : date.day;
            date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(year), CALENDAR_DAY(day));
            a->draft_date = date;
            show_help_box(0, 2, "Information", "The draft is only possible in March or later!");
        } else {
            a->draft_date = date;
        }
        break;
    }
    // Playoff settings are kept in the association, so no sync follows. Switching them on clears
    // the disabling flag before the dialog opens; switching them off also drops slots and
    // fixtures, so the old pairings are gone when playoffs are enabled again.
    case AP_PLAYOFFS:
        sync = false;
        if (value.checked) {
            a->disable_playoffs = 0;
            auto *dialog = new ASSOCIATION_PLAYOFF_DIALOG(a);
            open_dialog(dialog, false);
            dialog->show(true);
        } else {
            a->disable_playoffs = 1;
            a->clear_playoff_slots();
            a->clear_playoff_fixtures();
        }
        break;
    // Nothing has been changed at this point, the dialog does the work, so the steps after the
    // switch are skipped.
    case AP_SET_UP_PLAYOFFS: {
        auto *dialog = new ASSOCIATION_PLAYOFF_DIALOG(a);
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    default:
        return PMC_NOTHING;
    }
    // The sync must come before the roster pass: it brings the new limits into the member leagues,
    // and the AI rosters should be managed under those and not under the old ones.
    if (sync)
        a->sync_leagues();
    if (rosters && app_state.database && app_state.database->world)
        app_state.database->world->manage_all_ai_rosters(1, 1);
    if (rebuild)
        mark_area_changed();
    return PMC_NOTHING;
}
