// nation_page_test.cpp - the nation page's city sorts and filters, its
// profile rows, flag, tables and tabs, the commissioner's state, city,
// language and nation editing, its page links and the city map command.
#include "pages/world_editors/nation_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/people/player.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "pages/page_factory.h"
#include "pages/world_editors/world_editor_pages.h"
#include "platform/input.h"
#include "panels/widgets/profile_grid.h"
#include "support/file_contents.h"
#include "support/report_templates.h"
#include "support/world_editor_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Builds a small nation with known states and cities, then drives a nation page through handle()
// and reads its tables, buttons, boxes and model objects. show() installs a page on a chosen tab,
// and rebuild() sends a command and redraws, so the widgets read afterwards reflect it. Editing
// goes through answer_dialog(), which opens an input dialog, types into it and sends the OK
// command to the page. The world owns the nations, states and cities; the fixture keeps plain
// pointers to them for comparisons.
class NationPageTest : public WorldEditorTest {
protected:
    // The base fixture has to come first, since it provides the world. The nation is made before
    // its states and cities because add_state and add_city attach them to usa.
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        usa = add_nation(1, "United States", "USA");
        // This mark makes it the nation a page falls back on when a link does not lead to an
        // existing one, as the page link test checks.
        usa->this_is_the_usa = 1;
        ohio = add_state("Ohio", -5);
        texas = add_state("Texas", -6);
        add_city("Dayton", ohio, 140000, 39.76, -84.19);
        // The small first letter is deliberate: a sort by plain character codes would put "austin"
        // after the capitalised names, so the name sort tests would notice it.
        add_city("austin", texas, 960000, 30.27, -97.74);
        add_city("Cleveland", ohio, 370000, 41.50, -81.69);
        add_city("Boston", nullptr, 100000, 42.36, -71.06);
    }
    // The plain pointer is taken before the move, because made is null afterwards. The object
    // itself stays where it is, so the pointer remains good as long as the world keeps the nation.
    // The caller picks the id and must choose a free one.
    NATION *add_nation(int32_t id, const char *name, const char *abbreviation)
    {
        auto made = std::make_unique<NATION>();
        made->id = id;
        made->name.set(name);
        made->abbreviation.set(abbreviation);
        NATION *kept = made.get();
        world().add_nation(std::move(made));
        return kept;
    }
    // States go to usa whatever nation a test shows. The time zone is in hours from UTC, fractions
    // allowed, and 99 stands for a state without a zone of its own.
    STATE *add_state(const char *name, float time_zone)
    {
        auto made = std::make_unique<STATE>();
        made->name.set(name);
        made->set_time_zone(time_zone);
        STATE *kept = made.get();
        world().add_state(std::move(made), usa);
        return kept;
    }
    // A city without a state joins the nation's list by hand, as a stored
    // one without its state does.
    CITY *add_city(const char *name, STATE *state, int32_t population, double latitude, double longitude)
    {
        auto made = std::make_unique<CITY>();
        made->name.set(name);
        made->population = population;
        made->latitude = latitude;
        made->longitude = longitude;
        CITY *kept = made.get();
        if (state) {
            world().add_city(std::move(made), usa, state);
        } else {
            // The id comes from the length of the nation's list, which grows with each city added,
            // so two cities made this way do not share one.
            made->id = 900 + static_cast<int32_t>(usa->cities.size());
            made->nation = usa;
            // The list gets the plain pointer and the world's array gets the ownership. Both name
            // the same object, and moving the unique_ptr does not change its address.
            usa->cities.push_back(kept);
            world().cities.add(std::move(made));
        }
        return kept;
    }
    NATION_PAGE *show(int32_t tab = NATION_TAB_PROFILE, int32_t nation_id = 1)
    {
        auto *page = new NATION_PAGE(manager, nation_id, tab);
        page->install_content_page(1);
        frames();
        return page;
    }
    // The names of the cities the table lists, in order.
    static std::vector<std::string> listed_cities(NATION_PAGE *page)
    {
        std::vector<std::string> names;
        // Row 0 holds the headers, so the cities start at 1.
        for (int row = 1; row < page->city_table->get_row_count(); ++row)
            names.push_back(page->city_table->get_cell_button(row, 0)->get_caption());
        return names;
    }
    // Gives the caption of a button cell and an empty string for a cell that is not a button, so
    // "" can mean a label as well as a button without text.
    static std::string cell(WM_GRID *grid, int row, int column)
    {
        WM_BUTTON *button = grid->get_cell_button(row, column);
        return button ? button->get_caption() : "";
    }
    static std::vector<std::string> holder_captions(NATION_PAGE *page)
    {
        std::vector<std::string> captions;
        for (WM_BUTTON *button : page->holder_buttons)
            captions.push_back(button->get_caption());
        return captions;
    }
    // Sends a command and then redraws whatever code came back, so it can be used for commands
    // whose code alone would not do so in a test. The code is still returned for checking.
    // Pointers to widgets taken before the call should be fetched again.
    int rebuild(NATION_PAGE *page, int32_t command, intptr_t extra = 0)
    {
        const int code = page->handle(nullptr, command, extra);
        page->mark_area_changed();
        frames();
        return code;
    }
    // Opens the dialog of command, fills its entries and presses OK.
    int answer_dialog(NATION_PAGE *page, int32_t open_command, int32_t ok_command,
                      const std::vector<std::string> &values)
    {
        page->handle(nullptr, open_command, 0);
        frames();
        auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(nation_page_input_dialog);
        // An ASSERT macro returns without a value and so cannot be used in a function returning
        // int. The check is reported here and -1 is returned by hand.
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return -1;
        // Values are matched to entries by position. Entries beyond the last value keep the text
        // the dialog opened with, and an entry without an edit is skipped.
        for (size_t i = 0; i < values.size(); ++i)
            if (WM_TEXT_EDIT *edit = dialog->entry(static_cast<int32_t>(i)).edit)
                edit->set_text(values[i].c_str());
        // Goes to the page and not to the dialog's button, so the dialog remains on screen; tests
        // that open another one close it first with close_top_dialog().
        return page->handle(nullptr, ok_command, 0);
    }

    NATION *usa = nullptr;
    STATE *ohio = nullptr, *texas = nullptr;
};

TEST_F(NationPageTest, CitySortsShareOneDirection)
{
    NATION_PAGE *page = show();   // the most populous first
    EXPECT_EQ(listed_cities(page), (std::vector<std::string>{"austin", "Cleveland", "Dayton", "Boston"}));
    // Sorting by the key already in use flips the direction: from 960,000 down to 100,000 it
    // becomes 100,000 up to 960,000.
    rebuild(page, NP_SORT_BY_POPULATION);
    EXPECT_EQ(listed_cities(page), (std::vector<std::string>{"Boston", "Dayton", "Cleveland", "austin"}));
    // Changing to another key keeps the direction. Letter case is ignored, so "austin" comes
    // before "Boston".
    rebuild(page, NP_SORT_BY_NAME);   // the direction stays ascending
    EXPECT_EQ(listed_cities(page), (std::vector<std::string>{"austin", "Boston", "Cleveland", "Dayton"}));
    rebuild(page, NP_SORT_BY_STATE);   // no state first while ascending, then A to Z within a state
    EXPECT_EQ(listed_cities(page), (std::vector<std::string>{"Boston", "Cleveland", "Dayton", "austin"}));
}

TEST_F(NationPageTest, ANewPageSortsCitiesByNameFromZToA)
{
    NATION_PAGE *page = show();
    // Here no population sort came first, so the page is still in its initial descending order and
    // the first sort by name runs from Z to A.
    rebuild(page, NP_SORT_BY_NAME);
    EXPECT_EQ(listed_cities(page), (std::vector<std::string>{"Dayton", "Cleveland", "Boston", "austin"}));
}

TEST_F(NationPageTest, FiltersByStateAndByName)
{
    NATION_PAGE *page = show();
    // Without a selected state the command leaves the filter off, so the button's caption and the
    // four cities stay as they are.
    rebuild(page, NP_FILTER_BY_STATE);   // no state selected: stays off
    EXPECT_EQ(holder_captions(page).back(), "FILTER CITIES BY STATE");
    EXPECT_EQ(listed_cities(page).size(), 4u);

    // The state is passed as a pointer packed into extra, not as an id.
    rebuild(page, NP_SELECT_STATE, reinterpret_cast<intptr_t>(ohio));
    rebuild(page, NP_FILTER_BY_STATE);
    EXPECT_EQ(listed_cities(page), (std::vector<std::string>{"Cleveland", "Dayton"}));
    EXPECT_EQ(holder_captions(page).back(), "SHOW ALL CITIES");
    // Switches the state filter off again, so that the name filter below is tested against the
    // four cities and not just Ohio's two.
    rebuild(page, NP_FILTER_BY_STATE);

    page->handle(nullptr, NP_NAME_FILTER, 0);
    frames();
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(nation_page_name_filter_dialog);
    ASSERT_NE(prompt, nullptr);
    // The blanks are trimmed and case is ignored, so this finds the "ton" in Dayton and Boston.
    // Dayton comes first because the list is still sorted by population, 140,000 before 100,000.
    prompt->set_text(" TON ");
    EXPECT_EQ(page->handle(nullptr, NP_NAME_FILTER_OK, 0), PMC_REBUILD_ALL_DELETE_DIALOGS);
    page->mark_area_changed();
    frames();
    EXPECT_EQ(listed_cities(page), (std::vector<std::string>{"Dayton", "Boston"}));
    // Empties the filter in the page directly, without the prompt; an empty filter lets the four
    // cities through.
    page->city_name_filter.clear();
    page->mark_area_changed();
    frames();
    EXPECT_EQ(listed_cities(page).size(), 4u);
}

TEST_F(NationPageTest, TablesShowStatesCitiesAndTheirZonesAndHeights)
{
    // A half hour zone checks the two forms of the text: 5.5 shows as "UTC+5.50", while Ohio's
    // whole -5 shows without decimals. Kerala also sorts before Ohio and Texas and so takes row 1.
    add_state("Kerala", 5.5f);
    CITY *high = add_city("Aspen", texas, 7000, 39.19, -106.82);
    // Altitude is kept in coarse steps and not in metres: 3 is shown as "~1500 m", which makes 500
    // m a step. City editing accepts -128 to 127 for it.
    high->altitude = 3;
    NATION_PAGE *page = show();
    EXPECT_EQ(cell(page->state_table, 0, 0), "");   // headers are labels
    EXPECT_EQ(cell(page->state_table, 1, 0), "Kerala");
    EXPECT_EQ(cell(page->state_table, 1, 1), "UTC+5.50");
    EXPECT_EQ(cell(page->state_table, 2, 1), "UTC-5");
    std::vector<std::string> headers;
    for (int column = 0; column < 7; ++column)
        headers.push_back(cell(page->city_table, 0, column));
    EXPECT_EQ(headers, (std::vector<std::string>{"Cities", "State", "Population", "Long.", "Lat.", "Alt.", "Time"}));
    // The default order puts the most populous city first, so Aspen with 7,000 is in the last row.
    const int aspen = page->city_table->get_row_count() - 1;   // the smallest
    EXPECT_EQ(cell(page->city_table, aspen, 0), "Aspen");
    EXPECT_EQ(cell(page->city_table, aspen, 2), "7,000");
    EXPECT_EQ(cell(page->city_table, aspen, 3), "-106.82");
    EXPECT_EQ(cell(page->city_table, aspen, 4), "39.19");
    EXPECT_EQ(cell(page->city_table, aspen, 5), "~1500 m");
    EXPECT_EQ(cell(page->city_table, aspen, 6), "UTC-6");
}

TEST_F(NationPageTest, AtMostTheFirst1024CitiesShow)
{
    // Together with the four cities of the fixture this makes 1504, well over the limit, so the
    // table has to cut the list. The extra row in the check is the header.
    for (int i = 0; i < 1500; ++i)
        add_city(("Town " + std::to_string(i)).c_str(), ohio, 100 + i, 0, 0);
    NATION_PAGE *page = show();
    EXPECT_EQ(page->city_table->get_row_count(), 1 + NATION_TABLE_ROW_LIMIT);
}

TEST_F(NationPageTest, ProfileRowsAndTheCapitalRow)
{
    usa->population = 331000000;
    usa->baseball_quality = 5;
    NATION_PAGE *page = show();
    ASSERT_NE(page->profile, nullptr);
    // Goes through page->profile on each call, so it reads the present grid even after a rebuild.
    // Cells that are not text give an empty string.
    auto label = [&](int row) {
        WM_SCREEN_OBJECT *value = page->profile->grid->get_cell_object(row, 0);
        auto *script = dynamic_cast<WM_SCRIPT *>(value);
        return script && script->get_text() ? std::string(script->get_text()) : std::string();
    };
    EXPECT_EQ(label(3), "331,000,000");
    EXPECT_EQ(label(4), "4");   // cities above 1000 inhabitants
    EXPECT_EQ(label(5), "Excellent");   // no capital row

    // The capital is stored as a city id. Setting it adds a row at 5 and pushes the quality from
    // row 5 to 6, so code that reads profile rows by number must allow for this.
    usa->capital = usa->cities[0]->id;
    page->mark_area_changed();
    frames();
    auto *capital = dynamic_cast<WM_BUTTON *>(page->profile->grid->get_cell_object(5, 0));
    ASSERT_NE(capital, nullptr);
    // The capital's name is a button that opens the city map, unlike the plain text rows around
    // it.
    EXPECT_EQ(capital->user_data, COMMAND_OPEN_CITY_MAP);
    EXPECT_EQ(label(6), "Excellent");
}

TEST_F(NationPageTest, FlagIsCentredAndAMissingOneShowsUnknown)
{
    FOLDER flags("$MYCUSTDATA");
    ASSERT_TRUE(flags.enter_subfolder("database", true));
    ASSERT_TRUE(flags.enter_subfolder("nation_flags_large", true));
    // Narrower than the 150 pixel picture, so that the margins can be checked: (150 - 100) / 2 =
    // 25, which puts the flag in columns 25 to 124 and leaves 24 and 125 empty.
    IMAGE flag(100, 60);
    flag.fill(0xFFFF0000, true);
    ASSERT_TRUE(flag.save_png_file(flags, "usa.png"));
    IMAGE unknown(150, 100);
    unknown.fill(0xFF00FF00, true);
    ASSERT_TRUE(unknown.save_png_file(flags, "unknown.png"));
    NATION_PAGE *page = show();
    IMAGE picture;
    // Called directly on an image of the test, so the result can be read pixel by pixel. The file
    // name comes from the nation's abbreviation, "USA" giving usa.png.
    page->load_flag(&picture);
    EXPECT_EQ(picture.width, 150);
    EXPECT_EQ(*picture.pixel_address(24, 75), 0u);
    EXPECT_EQ(*picture.pixel_address(25, 75), 0xFFFF0000u);
    EXPECT_EQ(*picture.pixel_address(124, 75), 0xFFFF0000u);
    EXPECT_EQ(*picture.pixel_address(125, 75), 0u);
    // No zzz.png exists, so unknown.png must be loaded in its place. The same picture is reused,
    // which also shows that the earlier flag is replaced.
    usa->abbreviation.set("ZZZ");
    page->load_flag(&picture);
    EXPECT_EQ(*picture.pixel_address(75, 75), 0xFF00FF00u);
}

TEST_F(NationPageTest, TabsAndEditingButtonsNeedCommissionerRights)
{
    NATION_PAGE *page = show();
    EXPECT_EQ(page->tab_count, 3);
    EXPECT_EQ(holder_captions(page),
              (std::vector<std::string>{"SHOW CITY ON MAP", "FILTER CITIES BY NAME", "FILTER CITIES BY STATE"}));
    // Gives the commissioner's rights while the page is already open. The fourth tab and the four
    // further buttons are checked only after the page is rebuilt.
    add_manager(true);
    page->mark_area_changed();
    frames();
    EXPECT_EQ(page->tab_count, 4);
    EXPECT_EQ(holder_captions(page).size(), 7u);
    EXPECT_FALSE(page->holder_buttons[1]->is_enabled());   // Edit state without a state
    // Asking for the editor tab returns the code for installing pages, not the one for a simple
    // rebuild.
    EXPECT_EQ(page->handle(page->frame, NATION_TAB_COMMAND, NATION_TAB_EDITOR), PMC_INSTALL_PAGES);
}

TEST_F(NationPageTest, StatesGetDefaultAbbreviationsAndZones)
{
    add_manager(true);
    NATION_PAGE *page = show();
    // Gives the nation a zone to fall back on. The 20 typed below is not a usable offset, so the
    // state stores 99 as its own zone and get_time_zone() answers with the nation's -7.
    usa->set_time_zone(-7);
    EXPECT_EQ(answer_dialog(page, NP_ADD_STATE, NP_ADD_STATE_OK, {"Ontario", "", "20"}), PMC_REMOVE_FROM_DIALOG_STACK);
    ASSERT_NE(page->selected_state, nullptr);
    // An empty abbreviation is filled from the first three letters in capitals, so Ontario gives
    // "ONT". "Yu" further down is too short for that and keeps an empty one.
    EXPECT_STREQ(page->selected_state->abbreviation.c_str(), "ONT");
    EXPECT_EQ(page->selected_state->time_zone, 99.0f);
    EXPECT_EQ(page->selected_state->get_time_zone(), -7.0f);
    close_top_dialog();
    answer_dialog(page, NP_ADD_STATE, NP_ADD_STATE_OK, {"Yu", "", "3"});
    EXPECT_STREQ(page->selected_state->abbreviation.c_str(), "");
    close_top_dialog();
    clear_boxes();
    // A name of blanks counts as no name. The code is PMC_NOTHING and not the one that removes the
    // dialog, so the input stays open for another try.
    EXPECT_EQ(answer_dialog(page, NP_ADD_STATE, NP_ADD_STATE_OK, {" ", "X", "3"}), PMC_NOTHING);
    EXPECT_EQ(last_box(), "Please enter a name for the state.");
}

TEST_F(NationPageTest, CitiesNeedAStateOfTheNationAndAnAltitudeThatFits)
{
    add_manager(true);
    add_state("Ontario", 99);
    NATION_PAGE *page = show();
    const int32_t before = usa->city_population_total;
    clear_boxes();
    // The entries are name, state, population, latitude, longitude, altitude and time zone. The
    // empty state name is refused before a city is made.
    EXPECT_EQ(answer_dialog(page, NP_ADD_CITY, NP_ADD_CITY_OK, {"Kingston", "", "5000", "44.2", "-76.5", "0", "99"}),
              PMC_NOTHING);
    EXPECT_EQ(last_box(), "State not found! Please enter the name of an existing state or cancel.");
    auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(nation_page_input_dialog);
    ASSERT_NE(dialog, nullptr);   // still open
    // The refused dialog keeps what was typed, so only the faulty entries are corrected. The state
    // is found without regard to case.
    dialog->entry(1).edit->set_text("ontario");
    dialog->entry(5).edit->set_text("300");
    clear_boxes();
    // The state is accepted now, but 300 is outside the signed 8-bit range and would not survive
    // being stored, so the page refuses it.
    EXPECT_EQ(page->handle(nullptr, NP_ADD_CITY_OK, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "Please enter an altitude from -128 to 127.");
    dialog->entry(5).edit->set_text("3");
    EXPECT_EQ(page->handle(nullptr, NP_ADD_CITY_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    CITY *kingston = page->selected_city;
    ASSERT_NE(kingston, nullptr);
    EXPECT_STREQ(kingston->state->name.c_str(), "Ontario");
    EXPECT_EQ(kingston->altitude, 3);
    EXPECT_DOUBLE_EQ(kingston->latitude, 44.2);
    // The nation's total grows by the new city's 5,000, and only once in spite of the two refused
    // attempts.
    EXPECT_EQ(usa->city_population_total, before + 5000);
    close_top_dialog();

    // Works on selected_city, which adding the city has set to Kingston. Just three values are
    // typed, so the remaining entries go back as the dialog opened them.
    EXPECT_EQ(answer_dialog(page, NP_EDIT_CITY, NP_EDIT_CITY_OK, {"Kingston", "Ohio", "9000"}),
              PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(kingston->population, 9000);
    EXPECT_EQ(kingston->state, ohio);
    EXPECT_EQ(usa->city_population_total, before + 5000);
}

TEST_F(NationPageTest, EditCityWithoutASelectionShowsItsBox)
{
    add_manager(true);
    NATION_PAGE *page = show();
    clear_boxes();
    page->handle(nullptr, NP_EDIT_CITY, 0);
    EXPECT_EQ(last_box(), "Please select a city to edit.");
    // Checks that no dialog was opened besides the box. answer_dialog() cannot be used here,
    // because it expects one.
    EXPECT_EQ(nation_page_input_dialog, nullptr);
}

TEST_F(NationPageTest, NewNationsTakeTheFirstFreeIdAfterTheirOwn)
{
    struct CASE {
        std::vector<int32_t> added_ids;
        int32_t expected;
    };
    // First 1, 2 and 4; then 1 to 20, the first new nation holding 3.
    const CASE cases[] = {{{2, 4}, 3}, {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 22}};
    NATION_PAGE *page = show(NATION_TAB_PROFILE, 1);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.expected);
        for (int32_t id : c.added_ids)
            add_nation(id, "Other", "OTH");
        EXPECT_EQ(page->handle(nullptr, NP_ADD_NATION_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
        // The page moves on to the nation it has just made, so the second case starts from nation
        // 3 and not from 1.
        EXPECT_EQ(page->nation_id, c.expected);
        const NATION *added = world().get_nation(c.expected);
        ASSERT_NE(added, nullptr);
        EXPECT_STREQ(added->name.c_str(), "New Nation");
        EXPECT_STREQ(added->abbreviation.c_str(), "NN");
        EXPECT_STREQ(added->demonym.c_str(), "Nationals");
        EXPECT_EQ(added->get_ethnicity_share(4), 1000);
        EXPECT_TRUE(added->has_language(0));
    }
}

TEST_F(NationPageTest, LanguagesAreAddedAndReplacedOnlyWhenNew)
{
    add_manager(true);
    // Fills 0 to 32 so that the page has to look beyond them for a new language. It adds 34 and
    // passes over 33.
    for (int32_t id = 0; id <= 32; ++id)
        usa->set_language_share(id, 1);
    NATION_PAGE *page = show(NATION_TAB_EDITOR);
    EXPECT_EQ(page->handle(nullptr, NP_ADD_LANGUAGE, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(usa->has_language(34));
    EXPECT_FALSE(usa->has_language(33));

    // A list box that belongs to no screen and serves only as the sender. Its extra, 5, names the
    // language to be replaced, and its selected value names the new one.
    WM_LIST_BOX chooser(nullptr, nullptr, nullptr, 0, 0, 10, 10, nullptr, NP_LANGUAGE, 5);
    chooser.append_item("Two", 2);
    chooser.append_item("Thirty-six", 36);
    chooser.select_item_by_value(2, true);
    // Replacing 5 by 2 would list a language twice, so the choice is ignored and 5 stays. The
    // choice of 36 below is new and goes through.
    page->handle(&chooser, NP_LANGUAGE, 5);   // 2 is spoken already
    EXPECT_TRUE(usa->has_language(5));
    chooser.select_item_by_value(36, true);
    page->handle(&chooser, NP_LANGUAGE, 5);
    EXPECT_FALSE(usa->has_language(5));
    EXPECT_TRUE(usa->has_language(36));
}

TEST_F(NationPageTest, EditorFieldsChangeTheNationAtOnce)
{
    add_manager(true);
    NATION_PAGE *page = show(NATION_TAB_EDITOR);
    // Serves as the sender for two fields; the command decides which one its text is written to.
    // Of "12abc" the leading digits count, so the population becomes 12.
    WM_TEXT_EDIT edit(0, nullptr, nullptr, 0, 0, 50, 50, "12abc");
    EXPECT_EQ(page->handle(&edit, NP_POPULATION, 0), PMC_NOTHING);
    EXPECT_EQ(usa->population, 12);
    edit.set_text("Freedonia");
    page->handle(&edit, NP_NATION_NAME, 0);
    EXPECT_STREQ(usa->name.c_str(), "Freedonia");
}

TEST_F(NationPageTest, PageLinksRoundTripAndAFailedReadStillMakesThePage)
{
    register_world_editor_pages();
    NATION_PAGE written(manager, 1, NATION_TAB_COACHES);
    // An arbitrary value that shows the word is carried through the link unchanged. With the
    // nation and the tab it makes three 32-bit numbers, the 12 bytes checked below.
    written.link_word = 77;
    PAGE_LINK link;
    link.page_id = NATION_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    ASSERT_EQ(link.size(), 12);
    auto *read = dynamic_cast<NATION_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->link_word, 77);
    EXPECT_EQ(read->nation_id, 1);
    EXPECT_EQ(read->tab_id, NATION_TAB_COACHES);
    delete read;

    PAGE_LINK short_link;
    short_link.page_id = NATION_PAGE_ID;
    // One number where three are needed, so the read fails part of the way. The page is made all
    // the same and shows a box.
    short_link.put_int32(5);
    clear_boxes();
    read = dynamic_cast<NATION_PAGE *>(create_page_from_link(manager, short_link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(last_box(), "NATION_PAGE::NATION_PAGE - unable to read user id from page link");
    EXPECT_EQ(read->nation_id, 1);   // no such nation: the USA's
    delete read;
}

TEST_F(NationPageTest, GlobalCommandsOpenTheNationPageAndACityMap)
{
    register_world_editor_pages();
    install_world_editor_commands();
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_NATION_PAGE, 1), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);   // what the frame does with the code
    frames();
    auto *page = dynamic_cast<NATION_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_id, NATION_TAB_PROFILE);

    const CITY *dayton = world().get_city(world().get_city_id_by_name("Dayton", 1));
    ASSERT_NE(dayton, nullptr);
    // A city id of 0 opens no map. The single address counted below therefore belongs to the
    // second call, the one for Dayton.
    APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_CITY_MAP, 0);
    APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_CITY_MAP, dayton->id);
    ASSERT_EQ(headless->opened_addresses().size(), 1u);
    // Latitude comes before longitude, both with six decimals, so 39.76 is written as 39.760000.
    EXPECT_NE(headless->opened_addresses()[0].find("mlat=39.760000&mlon=-84.190000"), std::string::npos);
    // The global command link outlives the test, so it is reset for the ones that follow.
    reset_global_command_link();
}

// F1 goes through the page base to the help of the tab shown; not over a dialog.
TEST_F(NationPageTest, F1OpensTheHelpOfTheTabShown)
{
    NATION_PAGE *page = show(NATION_TAB_COACHES);
    ASSERT_EQ(page->tab_id, NATION_TAB_COACHES);
    auto *dialog = new DIALOG_BASE(100, 100, 200, 120, "Dialog");
    add_dialog_to_screen(dialog, nullptr, false);
    dialog->show(true);
    // The key is set only once. While the dialog is up monitor() must leave it alone, and the
    // second call, after the dialog is gone, handles the same key press and sets last_key to -1.
    last_key = VK_F1;
    page->monitor();
    EXPECT_TRUE(world_editor_record().help_topics.empty());
    remove_dialog_from_screen(nullptr, dialog, true);
    page->monitor();
    EXPECT_EQ(last_key, -1);
    EXPECT_EQ(world_editor_record().help_topics, std::vector<int32_t>{NATION_PAGE_ID});
    EXPECT_EQ(world_editor_record().help_sub_topics, std::vector<int32_t>{NATION_TAB_COACHES});
}

TEST_F(NationPageTest, ViewPlayersWritesTheNationsPlayersAndOpensTheFile)
{
    REPORT_TEMPLATES_SCOPE templates;
    report_templates::install_shipped_templates();
    const std::string html = home.path() + "/kml html";
    std::filesystem::create_directories(html);
    FOLDER html_root;
    ASSERT_TRUE(html_root.set_from_existing_path(html.c_str()));
    set_custom_folder_root("$HTML", html_root);
    const int32_t dayton = world().get_city_id_by_name("Dayton", 1);
    for (const char *last_name : {"Ames", "Birk", "Cole", "Dunn"}) {
        auto player = std::make_unique<PLAYER>();
        player->set_last_name(database.get(), last_name);
        // Dunn belongs to nation 2 but is born in Dayton like the others, so the file must choose
        // by the player's nation and not by the place of birth.
        player->nation_id = std::string(last_name) == "Dunn" ? 2 : 1;
        player->city_of_birth_id = dayton;
        database->add_player(std::move(player));
    }
    // Follows the adding of the players, so that the list of active players includes them before
    // the page is shown.
    database->rebuild_active_players();
    NATION_PAGE *page = show();
    ASSERT_EQ(page->handle(nullptr, PROFILE_BUTTON_COMMAND, 1), PMC_NOTHING);   // "View Players in Google Earth"
    ASSERT_EQ(headless->opened_addresses().size(), 1u);
    const std::string opened = headless->opened_addresses()[0];
    EXPECT_EQ(opened, html + "/kml/Players of United States.kml");
    const std::string text = file_text(opened);
    size_t placemarks = 0;
    // Searching on from at + 1 steps past the mark just found; starting at the same position would
    // find it forever.
    for (size_t at = text.find("<Placemark>"); at != std::string::npos; at = text.find("<Placemark>", at + 1))
        ++placemarks;
    EXPECT_EQ(placemarks, 3u);
    EXPECT_EQ(text.find("Dunn"), std::string::npos);
}

}  // namespace
