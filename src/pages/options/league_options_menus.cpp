// league_options_menus.cpp - the rows of the league options page's holder
// menus and of its functions view.
#include "pages/options/league_options_menus.h"

#include <algorithm>

#include "model/leagues/league.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"

namespace {

// Builds the rows of the page's menus and of its three-column functions view as plain data: a
// caption, a command number, and whether the row is enabled. Nothing is executed here; the numbers
// come back to the page's handlers, so each must match a case there. The league tests decide which
// rows appear and which are only disabled, and both the menu and the view use them, so the two
// offer a command under the same conditions. Rows are built from the league's state at the time of
// the call and must be built again when it changes.
SETUP_MENU_ITEM item(std::string caption, int32_t command, bool separator = false, bool enabled = true)
{
    SETUP_MENU_ITEM made;
    made.caption = std::move(caption);
    made.command = command;
    made.separator = separator;
    made.enabled = enabled;
    return made;
}

// A league that is neither a minor league of a parent nor a feeder of another. These head the
// groups of the league selection menu.
bool is_top_league(const LEAGUE &league)
{
    return league.parent_league_id == 0 && league.fed_league_id == 0;
}

// Financial rows need a league without a parent that has its financial rules switched on. A minor
// league does not get them even if its own flag is set.
bool has_financial_functions(const LEAGUE &league)
{
    return league.parent_league_id == 0 && league.rules_financials != 0;
}

// Gives the level name in brackets with a leading space, ready to be appended directly to a league
// name.
std::string level_suffix(const LEAGUE &league)
{
    return std::string(" (") + get_league_level_name(league.league_level, false).c_str() + ")";
}

// "%n" in the text becomes the name.
std::string with_name(const char *text, const char *name)
{
    std::string result = text;
    // Only the first "%n" is replaced, and the 2 is its length. "Erase %n career stats" with the
    // name ABC becomes "Erase ABC career stats"; a text without the mark comes back unchanged.
    if (const size_t at = result.find("%n"); at != std::string::npos)
        result.replace(at, 2, name);
    return result;
}

}  // namespace

// Structure changes are open in preseason and offseason only. league_can_expand builds on this
// test, so a change here also moves the time when expansion is offered.
bool league_structure_editable(const LEAGUE &league)
{
    return league.league_state == LEAGUE_STATE_PRESEASON || league.league_state == LEAGUE_STATE_OFFSEASON;
}

bool league_can_expand(const LEAGUE &league)
{
    // Automatic expansion blocks the command only in combination with a historical league. A
    // historical league without it, or another league with the flag set, can still expand in the
    // permitted states.
    return league_structure_editable(league) && !(league.historical_league && league.auto_expand_league);
}

bool league_can_schedule_inaugural_draft(const LEAGUE &league)
{
    // Narrower than the structure test: the offseason is not enough for the inaugural draft.
    return league.league_state == LEAGUE_STATE_PRESEASON;
}

// Lists the leagues in groups, each top league followed by the leagues that depend on it. Sorting
// comes first, so that the groups and the rows inside them both follow the same order.
std::vector<SETUP_MENU_ITEM> selected_league_menu_items(const WORLD &world)
{
    std::vector<const LEAGUE *> sorted;
    // Empty slots and inactive leagues are dropped here, so the passes below need no further
    // check.
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (const LEAGUE *league = world.leagues.get(i); league && !league->league_inactive)
            sorted.push_back(league);
    // Lower level numbers come first, and within a level the higher average rating. Leagues equal
    // in both keep their order in the world's list, because the sort is stable, so the menu does
    // not shuffle between calls. Levels 2, 1 and 1 with ratings 70, 80 and 90 come out as 90, 80,
    // 70.
    std::stable_sort(sorted.begin(), sorted.end(), [](const LEAGUE *a, const LEAGUE *b) {
        if (a->league_level != b->league_level)
            return a->league_level < b->league_level;
        return a->avg_rating_overall > b->avg_rating_overall;
    });
    std::vector<SETUP_MENU_ITEM> items;
    const LEAGUE *previous = nullptr;
    auto add = [&](const LEAGUE &league) {
        // A dependent league is indented by four spaces, which is all that shows the grouping in
        // the flat list.
        const bool dependent = league.parent_league_id != 0 || league.fed_league_id != 0;
        SETUP_MENU_ITEM entry = item((dependent ? "    " : "") + std::string(league.name.c_str()) + level_suffix(league),
                                     SETUP_SELECT_LEAGUE_COMMAND);
        // The entries share one command, so the league id travels in value; handle_page reads the
        // league to select from its extra argument.
        entry.value = league.league_id;
        // A line is drawn where a league without a parent follows one that has a parent, which is
        // where a run of minor leagues ends. Two top leagues in a row with no minor leagues
        // between them get no line, and neither does the first entry.
        entry.separator = league.parent_league_id == 0 && previous && previous->parent_league_id != 0;
        items.push_back(std::move(entry));
        // Points at the world's league, not at the menu entry, so it stays valid when items grows.
        previous = &league;
    };
    for (const LEAGUE *top : sorted) {
        if (!is_top_league(*top))
            continue;
        add(*top);
        // Goes through the whole sorted list for each top league, so dependents keep the level and
        // rating order. A league appears only under a listed top league it names directly: a
        // dependent of an inactive league, or of another minor league, is left out.
        for (const LEAGUE *other : sorted)
            if (other != top && (other->parent_league_id == top->league_id || other->fed_league_id == top->league_id))
                add(*other);
    }
    return items;
}

std::vector<SETUP_MENU_ITEM> import_export_menu_items()
{
    // The separators set off two blocks: creating the dumps begins at 5040, and configuring them
    // at 5046.
    return {item("Import Rosters", 4017),
            item("Export Rosters", 4020),
            item("Import Stats", 4022),
            item("Export Stats", 4024),
            item("Export League Structure", 4026),
            item("Export World Data", 559),
            item("Create SQL dump for MS Access", 5040, true),
            item("Create SQL dump for MySQL", 5041),
            item("Export data to CSV files", 5042),
            item("Configure SQL dump for MS Access", 5046, true),
            item("Configure SQL dump for MySQL", 5048),
            item("Configure data export to CSV files", 5050)};
}

std::vector<SETUP_MENU_ITEM> colors_menu_items(const LEAGUE &league)
{
    const std::string abbr = league.abbr.c_str();
    SETUP_MENU_ITEM colours = item("Edit League Colors & Logo for " + abbr, SETUP_LEAGUE_COLORS_ID);
    // Sends this one item to the widget callback, where the colour dialog is opened. The picture
    // items keep the default and go through handle_page to the picture functions. The flag is set
    // before the return because the list takes a copy of the item.
    colours.to_callback = true;
    return {colours,
            item("Update Player Pictures for " + abbr, 5079, true),
            item("Force Update Player Pictures for " + abbr, 5086),
            item("Generate New Player Pictures for " + abbr, 5078),
            item("Update Coach Pictures for " + abbr, 5076, true),
            item("Force Update Coach Pictures for " + abbr, 5088),
            item("Generate New Coach Pictures for " + abbr, 5074),
            item("Update Human Manager Pictures for " + abbr, 5077, true),
            item("Force Update Human Manager Pictures for " + abbr, 5090),
            item("Generate New Human Manager Pictures for " + abbr, 5075)};
}

// The order of the pushes is the order of the menu, and the separator flag on a row starts a new
// block. Rows that make no sense for the league are left out, while those closed for the moment
// stay in the list, disabled.
std::vector<SETUP_MENU_ITEM> functions_menu_items(const LEAGUE &league, const SETUP_MENU_CONTEXT &context)
{
    const bool top = league.parent_league_id == 0;
    const bool editable = league_structure_editable(league);
    std::vector<SETUP_MENU_ITEM> items = {item("Delete this League", 5)};
    // The three financial rows are left out entirely when they do not apply. The separator sits on
    // the first of them, so it disappears with them.
    if (has_financial_functions(league)) {
        items.push_back(item("Assign fictional Financials to Teams", 5003, true));
        items.push_back(item("Make fictional Player Contracts", 5005));
        items.push_back(item("Make fictional Personnel Contracts", 5007));
    }
    items.push_back(item("Randomize Cities", 505, true));
    items.push_back(item("Randomize Team Nicknames", 506));
    items.push_back(item("Randomize Player Names", 5015));
    items.push_back(item("Run KSA & Human Teams Rescout", 5009, true));
    items.push_back(item("Edit Park", 5014, true));
    // Enabled by the context, not by the league's state; open_editor does its own check that the
    // schedule page can be made.
    items.push_back(item("Edit Schedule", 5000, false, context.schedule_editor));
    // The caption itself carries the reason when the row is disabled, as a menu row has no note
    // beside it like the functions view has.
    items.push_back(item(editable ? "Edit League Structure"
                                  : "Edit League Structure (only available during preseason or offseason)",
                         5020, false, editable));
    // Expansion and the inaugural draft are offered only to a league without a parent. Within
    // that, the season state decides whether they are enabled: in the offseason a league may be
    // able to expand while the draft row stays disabled.
    if (top) {
        items.push_back(item("Expand League & Expansion Draft", 5039, true, league_can_expand(league)));
        items.push_back(item("Release all players & schedule inaugural draft", 5028, true,
                             league_can_schedule_inaugural_draft(league)));
    }
    items.push_back(item("Reset all Injuries & DL status", 5124, true));
    items.push_back(item("Reset Fatigue of all Players", 5125));
    items.push_back(item("Reset Morale of all Players", 5126));
    items.push_back(item("Reset Compensation Type of all Free Agents", 5127));
    items.push_back(item("Erase the service time of all players", 5018, true));
    // Uses the full league name; the functions view puts the abbreviation in the same text.
    items.push_back(item(with_name("Erase %n career stats of all players", league.name.c_str()), 5033));
    items.push_back(item("Erase all career stats of all players", 5035));
    items.push_back(item("Erase the entire league history", 5037));
    items.push_back(item("Fill teams with fictional players", 5016, true));
    items.push_back(item("Release all Players / Clear Rosters", 5001));
    items.push_back(item("Run computer manager on all teams", 5021, true));
    items.push_back(item("Set all teams to NOT allow AI roster changes", 5022, true));
    items.push_back(item("Set all computer-controlled teams to allow AI roster changes", 5023));
    // Both control rows follow the commissioner flag. run_league_function tests the rights again,
    // so the disabled state here is not the only check.
    items.push_back(item("Set all teams to being controlled by " + context.manager_name, 5030, true,
                         context.is_commissioner));
    items.push_back(item("Fire all human managers, set all teams to computer", 5032, false, context.is_commissioner));
    return items;
}

std::vector<SETUP_MENU_ITEM> minor_league_menu_items()
{
    std::vector<SETUP_MENU_ITEM> items = {item("All Levels", 10)};
    // The command is the level plus 11, the reverse of the subtraction in create_minor_leagues:
    // level 4 is sent as 15 and turned back into 4 there. Both sides and is_minor_league_command
    // must change together. Only level 2 gets a separator, to part the single levels from "All
    // Levels".
    for (int level = 2; level <= 6; ++level)
        items.push_back(item(get_league_level_name(level, true).c_str(), level + 11, level == 2));
    items.push_back(item("College Feeder League", 20, true));
    items.push_back(item("High School Feeder League", 21));
    // Done last so that it reaches every entry. Minor league ids are recognised only in the widget
    // callback; handle_page has no test for them.
    for (SETUP_MENU_ITEM &entry : items)
        entry.to_callback = true;
    return items;
}

namespace {

FUNCTION_ROW header(const char *text)
{
    return {FUNCTION_ROW_KIND::HEADER, text, 0, true};
}

// The values are given in the order of the row's fields: kind, text, command and enabled. Headers
// and notes pass command 0, as they have nothing to run.
FUNCTION_ROW button(std::string text, int32_t command, bool enabled = true)
{
    return {FUNCTION_ROW_KIND::BUTTON, std::move(text), command, enabled};
}

FUNCTION_ROW note(const char *text)
{
    return {FUNCTION_ROW_KIND::NOTE, text, 0, true};
}

// Holds the popular and the reset functions. Its commands are those of the functions menu, apart
// from the two developer ones, but several captions differ, so a row is best matched by number.
std::vector<FUNCTION_ROW> left_column(const LEAGUE &league, const SETUP_MENU_CONTEXT &context)
{
    std::vector<FUNCTION_ROW> rows = {header("Popular Functions")};
    // These two rows have no counterpart in the functions menu and appear only when the context
    // allows developer tools.
    if (context.developer_tools) {
        rows.push_back(button("MLB Adj.", 5111));
        rows.push_back(button("Recalc all player ratings", 5113));
    }
    // Each button here is pushed together with its note, so a minor league's column loses the
    // explanations along with the buttons.
    if (league.parent_league_id == 0) {
        rows.push_back(button("Expand League & Expansion Draft", 5039, league_can_expand(league)));
        rows.push_back(note("Starts the league expansion wizard where you can add teams to the league and schedule an "
                            "expansion draft. Only available in preseason or offseason and if automatic expansion is "
                            "disabled."));
        // The same command and condition as the menu's "Release all players & schedule inaugural
        // draft", under a shorter caption.
        rows.push_back(button("Schedule Fantasy Draft", 5028, league_can_schedule_inaugural_draft(league)));
        rows.push_back(note("Releases all players and schedules a fantasy draft for the next day. Only available "
                            "during the preseason."));
    }
    rows.push_back(button("Delete this League", 5));
    rows.push_back(note("When deleting a league, all its teams get deleted and the players get dumped into the free "
                        "agent pool. A deleted league cannot be undeleted!"));
    rows.push_back(header("Reset Functions"));
    rows.push_back(button("Reset all Injuries & DL status", 5124));
    rows.push_back(button("Reset Fatigue of all Players", 5125));
    rows.push_back(button("Reset Morale of all Players", 5126));
    rows.push_back(button("Reset Compensation Type of all Free Agents", 5127));
    // An empty row, parting the resets of current player state from the functions that erase
    // records.
    rows.push_back({});
    rows.push_back(button("Erase the Service Time of all Players", 5018));
    rows.push_back(button(with_name("Erase %n career stats of all players", league.abbr.c_str()), 5033));
    rows.push_back(button("Erase all Career Stats of all players", 5035));
    rows.push_back(button("Erase the entire league history", 5037));
    return rows;
}

// Every row is present for every league, so the column keeps its length. The league and the
// context only decide whether the structure, schedule and two control buttons are enabled.
std::vector<FUNCTION_ROW> middle_column(const LEAGUE &league, const SETUP_MENU_CONTEXT &context)
{
    return {header("Editors"),
            button("Edit League Structure", 5020, league_structure_editable(league)),
            note("Add/Delete Teams, Divisions or Sub-Leagues. Moving teams to different divisions is an option as "
                 "well. You can also add historical teams! Only available in the offseason or preseason."),
            button("Edit League Schedule", 5000, context.schedule_editor),
            note("Lets you modify the league schedule, or generate a completely new fictional schedule. Scheduling "
                 "exhibition games is also possible."),
            button("Edit Ballparks", 5014),
            note("Opens the ballpark editor where you can add/delete/modify ballparks."),
            header("Roster Functions"),
            button("Run Computer Manager on all Teams", 5021),
            note("Have the AI set up all organizations of the league. Use this if you have modified AI team rosters "
                 "and want to revert the changes."),
            button("Clear Rosters", 5001),
            note("Clears all rosters in this league and dumps the players into the free agent pool."),
            button("Fill Teams with fictional Players", 5016),
            note("Fills up all teams with generated fictional players up to the roster limit."),
            button("Set all teams to NOT allow AI roster changes", 5022),
            note("Prevents all AI controlled teams to modify their rosters."),
            button("Set all computer teams to allow AI roster changes", 5023),
            note("This restores the ability of the AI to control non-human teams."),
            button("Set all teams to controlled by " + context.manager_name, 5030, context.is_commissioner),
            note("Puts you in charge of every team in this league. This is useful when you want no AI moves at all "
                 "and want the game act as if you were managing every single team."),
            button("Set all teams to AI-control, fire all human managers", 5032, context.is_commissioner),
            note("This sets all teams back to being AI-controlled and AI-owned.")};
}

// Only the financial block depends on the league. Without it, the import and export header becomes
// the first row of the column.
std::vector<FUNCTION_ROW> right_column(const LEAGUE &league)
{
    std::vector<FUNCTION_ROW> rows;
    if (has_financial_functions(league)) {
        rows.push_back(header("Financial Functions"));
        rows.push_back(button("Assign fictional Financials to Teams", 5003));
        rows.push_back(note("Recalculates team financial figures, i.e. budget, based on the team payroll."));
        rows.push_back(button("Make fictional Player Contracts", 5005));
        rows.push_back(note("Gives each player of the league a new fictional contract based on player value and "
                            "experience."));
        rows.push_back(button("Make fictional Personnel Contracts", 5007));
        rows.push_back(note("Gives each staff member of the league a new fictional contract."));
    }
    // Fixed rows, the same for every league, kept in a list of their own so that they can be
    // appended after the optional block.
    const std::vector<FUNCTION_ROW> rest = {
        header("Import / Export Functions"),
        button("Import Rosters", 4017),
        note("Imports all roster to a simple text file. Only use text files originally generated by the roster "
             "export below!"),
        button("Export Rosters", 4020),
        note("Exports all rosters to a text file. You can edit this text file and re-import it to easily perform "
             "transactions."),
        button("Import Stats", 4022),
        note("Imports all batting & pitching & fielding stats of all players to 3 text files. Only use text files "
             "originally generated by the stats export below!"),
        button("Export Stats", 4024),
        note("Exports all player batting & pitching & fielding stats to 3 text files. You can edit these text files "
             "and re-import them."),
        button("Export League Structure", 4026),
        note("Exports the league structure into an XML file which can be read and used by external tools."),
        button("Create SQL dump for MS Access", 5040),
        button("Configure SQL dump for MS Access", 5046),
        button("Create SQL dump for MySQL", 5041),
        button("Configure SQL dump for MySQL", 5048),
        button("Export data to CSV files", 5042),
        button("Configure data export to CSV files", 5050),
        note("The three functions above dump the entire database of the league (players, teams, stats, coaches "
             "etc.) into files of the desired format."),
        header("Other Functions"),
        button("Randomize Cities", 505),
        button("Randomize Team Nicknames", 506),
        button("Randomize Player Names", 5015),
        button("Run KSA & Human Scouts Rescout", 5009)};
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

}  // namespace

std::array<std::vector<FUNCTION_ROW>, 3> functions_view_columns(const LEAGUE &league,
                                                                const SETUP_MENU_CONTEXT &context)
{
    // The array's positions are the columns from left to right. Each call builds all three anew
    // and keeps nothing between calls.
    return {left_column(league, context), middle_column(league, context), right_column(league)};
}
