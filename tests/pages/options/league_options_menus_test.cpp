// league_options_menus_test.cpp - the league options page's menus and
// functions view as rows: the Selected League order, the items' enabling
// by season state, rights and league kind, and the view's columns.
#include "pages/options/league_options_menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Builds small worlds of leagues by hand and checks the rows that the menu and functions view
// builders return, with no page or screen. A test sets a few league fields and a
// SETUP_MENU_CONTEXT, calls a builder and compares the rows. The helpers reduce those rows to
// texts, to one item or to command ids, so that order, enabling and separators can be checked
// apart. The league functions tests send many of the same ids to the page.
struct MENU_WORLD {
    // The world is given the address of the database member beside it, so a MENU_WORLD has to stay
    // where it was made and not be copied or moved.
    MENU_WORLD() : database("Menus.lg") { database.world = std::make_unique<WORLD>(&database); }
    // A minor league names its top league in parent and a feeder league in fed. The name also
    // serves as abbreviation, so a caption reads the same whichever of the two it uses. The world
    // owns the league; the returned pointer is for changing further fields.
    LEAGUE *add(int32_t id, const char *name, uint8_t level, int32_t rating, int32_t parent = 0, int16_t fed = 0)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->name.set(name);
        league->abbr.set(name);
        league->league_level = level;
        league->avg_rating_overall = rating;
        league->parent_league_id = parent;
        league->fed_league_id = fed;
        LEAGUE *added = league.get();
        database.world->leagues.add(std::move(league));
        return added;
    }
    DATABASE database;
};

// Puts a row's state into its text: "-- " in front for a separator and " [off]" behind when
// disabled. In "--     Alpha College (COL)" the spaces after the first one are the caption's own
// indent.
std::vector<std::string> lines(const std::vector<SETUP_MENU_ITEM> &items)
{
    std::vector<std::string> shown;
    for (const SETUP_MENU_ITEM &item : items)
        shown.push_back((item.separator ? "-- " : "") + item.caption + (item.enabled ? "" : " [off]"));
    return shown;
}

// Returns the first item with the command, or null when there is none. The pointer goes into the
// caller's vector, so it is good only as long as that vector is.
const SETUP_MENU_ITEM *find(const std::vector<SETUP_MENU_ITEM> &items, int32_t command)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const SETUP_MENU_ITEM &i) { return i.command == command; });
    return found == items.end() ? nullptr : &*found;
}

TEST(SelectedLeagueMenu, TopLeaguesLeadTheirMinorThenFeederLeagues)
{
    MENU_WORLD made;
    // Listed out of order: the menu sorts by level, then by rating.
    made.add(9, "Gamma League", 1, 40);
    // Its parent, league 5, is added only later: the leagues are tied by id, so the order of
    // adding does not matter.
    made.add(6, "Alpha AA", 3, 20, 5);
    // Has no parent and is placed under league 5 by its fed id alone.
    made.add(7, "Alpha College", 9, 10, 0, 5);
    made.add(5, "Alpha League", 1, 60);
    made.add(8, "Beta League", 1, 50);
    made.add(10, "Orphan AAA", 2, 30, 99);   // names no listed league: not shown
    // With a rating of 70 it would lead the list if inactive leagues were shown.
    made.add(11, "Gone League", 1, 70)->league_inactive = 1;
    const std::vector<SETUP_MENU_ITEM> items = selected_league_menu_items(*made.database.world);
    // The separator marks the change from minor to feeder leagues. Beta League has none after a
    // feeder league, while the next test shows that a top league gets one straight after a minor
    // league.
    EXPECT_EQ(lines(items), (std::vector<std::string>{"Alpha League (ML)", "    Alpha AA (AA)",
                                                      "--     Alpha College (COL)", "Beta League (ML)",
                                                      "Gamma League (ML)"}));
    // All items share one command, and the value tells which league is meant, such as 6 for Alpha
    // AA.
    for (const SETUP_MENU_ITEM &item : items)
        EXPECT_EQ(item.command, SETUP_SELECT_LEAGUE_COMMAND);
    EXPECT_EQ(items[1].value, 6);
}

TEST(SelectedLeagueMenu, ATopLeagueAfterAMinorOneHasASeparator)
{
    MENU_WORLD made;
    made.add(5, "Alpha League", 1, 60);
    made.add(6, "Alpha AAA", 2, 20, 5);
    made.add(8, "Beta League", 1, 50);
    EXPECT_EQ(lines(selected_league_menu_items(*made.database.world)),
              (std::vector<std::string>{"Alpha League (ML)", "    Alpha AAA (AAA)", "-- Beta League (ML)"}));
}

TEST(FunctionsMenu, ItemsFollowTheSeasonStateAndRights)
{
    // The first three fields are the input. The last four say whether these are enabled: 5020 for
    // structure, 5039 for expand, 5028 for inaugural, and 5030 with 5032 for control.
    struct CASE {
        uint8_t state;
        bool historical_auto_expand;
        bool commissioner;
        bool structure, expand, inaugural, control;
    };
    // Structure is open in preseason and offseason, and expansion too unless a historical league
    // expands by itself. The inaugural draft is open in preseason only. Control follows the
    // commissioner's rights whatever the state, as spring training shows.
    const CASE cases[] = {
        {LEAGUE_STATE_PRESEASON, false, false, true, true, true, false},
        {LEAGUE_STATE_SPRING_TRAINING, false, true, false, false, false, true},
        {LEAGUE_STATE_REGULAR_SEASON, false, false, false, false, false, false},
        {LEAGUE_STATE_PLAYOFFS, false, false, false, false, false, false},
        {LEAGUE_STATE_OFFSEASON, false, true, true, true, false, true},
        {LEAGUE_STATE_OFFSEASON, true, false, true, false, false, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.historical_auto_expand ? " historical" : ""));
        MENU_WORLD made;
        LEAGUE *league = made.add(5, "Alpha League", 1, 60);
        league->league_state = c.state;
        // One flag sets both fields, so the last case stands for a league that is historical and
        // expands automatically.
        league->historical_league = league->auto_expand_league = c.historical_auto_expand ? 1 : 0;
        SETUP_MENU_CONTEXT context;
        context.manager_name = "Pat Doe";
        context.is_commissioner = c.commissioner;
        const std::vector<SETUP_MENU_ITEM> items = functions_menu_items(*league, context);
        const SETUP_MENU_ITEM *structure = find(items, 5020);
        ASSERT_NE(structure, nullptr);
        EXPECT_EQ(structure->enabled, c.structure);
        // A disabled item stays in the menu and gives the reason in its caption.
        EXPECT_EQ(structure->caption, c.structure ? "Edit League Structure"
                                                  : "Edit League Structure (only available during preseason or "
                                                    "offseason)");
        EXPECT_EQ(find(items, 5039)->enabled, c.expand);
        EXPECT_EQ(find(items, 5028)->enabled, c.inaugural);
        EXPECT_EQ(find(items, 5030)->enabled, c.control);
        EXPECT_EQ(find(items, 5032)->enabled, c.control);
        EXPECT_EQ(find(items, 5030)->caption, "Set all teams to being controlled by Pat Doe");
    }
}

TEST(FunctionsMenu, AMinorLeagueLacksTheTopLeagueItems)
{
    MENU_WORLD made;
    LEAGUE *top = made.add(5, "Alpha League", 1, 60);
    LEAGUE *minor = made.add(6, "Alpha AA", 3, 20, 5);
    // Both leagues have financials on, so an item missing from the minor league's menu is missing
    // because of its level and not because of this setting.
    top->rules_financials = minor->rules_financials = 1;
    const std::vector<SETUP_MENU_ITEM> top_items = functions_menu_items(*top, {});
    const std::vector<SETUP_MENU_ITEM> minor_items = functions_menu_items(*minor, {});
    for (int32_t command : {5003, 5005, 5007, 5039, 5028}) {
        SCOPED_TRACE(command);
        EXPECT_NE(find(top_items, command), nullptr);
        EXPECT_EQ(find(minor_items, command), nullptr);
    }
    EXPECT_EQ(find(top_items, 5033)->caption, "Erase Alpha League career stats of all players");
    // Separators stand where the groups change.
    EXPECT_TRUE(find(top_items, 5003)->separator);
    // 5124 opens a group and 5125 follows within it, so only the first carries the separator.
    EXPECT_TRUE(find(top_items, 5124)->separator);
    EXPECT_FALSE(find(top_items, 5125)->separator);
    top->rules_financials = 0;
    // The list is a temporary that lives to the end of this statement, so the result may be
    // compared with null here but not kept.
    EXPECT_EQ(find(functions_menu_items(*top, {}), 5003), nullptr);
}

TEST(HolderMenus, MinorLeagueAndColourItemsGoToTheWidgetCallback)
{
    const std::vector<SETUP_MENU_ITEM> minors = minor_league_menu_items();
    EXPECT_EQ(lines(minors), (std::vector<std::string>{"All Levels", "-- Triple A", "Double A", "Single A",
                                                       "Short Season A", "Rookie League", "-- College Feeder League",
                                                       "High School Feeder League"}));
    std::vector<int32_t> ids;
    for (const SETUP_MENU_ITEM &item : minors) {
        // These items go to the widget callback, not the page's command handler, so their small
        // ids are read there.
        EXPECT_TRUE(item.to_callback);
        ids.push_back(item.command);
    }
    // Same order as the captions above: 10 is All Levels, 13 Triple A and 20 the College Feeder
    // League.
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 13, 14, 15, 16, 17, 20, 21}));
    MENU_WORLD made;
    const std::vector<SETUP_MENU_ITEM> colours = colors_menu_items(*made.add(5, "ALP", 1, 60));
    EXPECT_EQ(colours[0].caption, "Edit League Colors & Logo for ALP");
    EXPECT_TRUE(colours[0].to_callback);
    // One menu can mix both routes, so the flag is set item by item.
    EXPECT_FALSE(colours[1].to_callback);
    EXPECT_EQ(import_export_menu_items().size(), 12u);
}

// Collects the commands in row order and leaves out rows of other kinds. With enabled_only, greyed
// buttons are left out as well.
std::vector<int32_t> buttons(const std::vector<FUNCTION_ROW> &rows, bool enabled_only = false)
{
    std::vector<int32_t> commands;
    for (const FUNCTION_ROW &row : rows)
        if (row.kind == FUNCTION_ROW_KIND::BUTTON && (!enabled_only || row.enabled))
            commands.push_back(row.command);
    return commands;
}

TEST(FunctionsView, ColumnsFollowTheLeagueKindStateAndSettings)
{
    MENU_WORLD made;
    LEAGUE *top = made.add(5, "Alpha League", 1, 60);
    LEAGUE *minor = made.add(6, "Alpha AA", 3, 20, 5);
    top->rules_financials = 1;
    SETUP_MENU_CONTEXT context;
    auto top_columns = functions_view_columns(*top, context);
    // Expansion leads the first column of a top league. A minor league has no such button, so its
    // column starts with 5 instead.
    EXPECT_EQ(buttons(top_columns[0]).front(), 5039);
    EXPECT_EQ(buttons(top_columns[2]).front(), 5003);
    const auto minor_columns = functions_view_columns(*minor, context);
    EXPECT_EQ(buttons(minor_columns[0]).front(), 5);
    for (int32_t absent : {5039, 5028, 5003, 5005, 5007}) {
        const std::vector<int32_t> all = buttons(minor_columns[0]);
        const std::vector<int32_t> right = buttons(minor_columns[2]);
        // Adds the finds from the first and third columns; a sum of 0 means the button is in
        // neither.
        EXPECT_EQ(std::count(all.begin(), all.end(), absent) + std::count(right.begin(), right.end(), absent), 0)
            << absent;
    }

    // Lists the commands expected to be greyed in each state, over all columns.
    struct CASE {
        uint8_t state;
        std::vector<int32_t> greyed;
    };
    const CASE cases[] = {{LEAGUE_STATE_PRESEASON, {}},
                          {LEAGUE_STATE_REGULAR_SEASON, {5039, 5028, 5020}},
                          {LEAGUE_STATE_OFFSEASON, {5028}}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.state);
        top->league_state = c.state;
        // Rights and schedule editor are both granted, so what is still greyed is greyed by the
        // season state alone.
        context.is_commissioner = true;
        context.schedule_editor = true;
        std::vector<int32_t> greyed;
        for (const auto &column : functions_view_columns(*top, context))
            for (const FUNCTION_ROW &row : column)
                if (row.kind == FUNCTION_ROW_KIND::BUTTON && !row.enabled)
                    greyed.push_back(row.command);
        // Both lists are sorted, so the check does not depend on which column a button stands in.
        std::sort(greyed.begin(), greyed.end());
        std::vector<int32_t> expected = c.greyed;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(greyed, expected);
    }
    context.developer_tools = true;
    top_columns = functions_view_columns(*top, context);
    // With the developer tools on, their two buttons take the first places, where 5039 stood
    // before.
    EXPECT_EQ(buttons(top_columns[0])[0], 5111);
    EXPECT_EQ(buttons(top_columns[0])[1], 5113);
    // Without the schedule editor its button stays greyed.
    context.schedule_editor = false;
    const std::vector<int32_t> middle = buttons(functions_view_columns(*top, context)[1], true);
    EXPECT_EQ(std::count(middle.begin(), middle.end(), 5000), 0);
}

}  // namespace
