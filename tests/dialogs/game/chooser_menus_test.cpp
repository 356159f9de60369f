// chooser_menus_test.cpp - the city search and the nation list of the
// editors' menus over a small world.
#include "dialogs/game/chooser_menus.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Caption and value of one menu entry. The defaulted comparison covers both members, so comparing
// two vectors of these checks text, value, count and order in one expectation.
struct ITEM {
    std::string caption;
    intptr_t value;
    bool operator==(const ITEM &) const = default;
};
// Lets gtest print an entry readably when a comparison fails. gtest finds it by argument lookup,
// so no call appears here, hence maybe_unused.
[[maybe_unused]] std::ostream &operator<<(std::ostream &out, const ITEM &item)
{
    return out << '"' << item.caption << "\" " << item.value;
}

// Owns the database, the list box and the search field that the fill functions get as raw
// pointers. Each test adds cities or nations, fills the menu and reads it back through items().
// Nation 10 and state 1 exist from the start, and nation 10 shows up in the nation lists too.
class ChooserMenusTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        // The world is built on the database pointer, so the database comes first. app_state only
        // borrows the pointer.
        database = std::make_unique<DATABASE>("Choose.lg");
        database->world = std::make_unique<WORLD>(database.get());
        app_state.database = database.get();
        nation = add_nation(10, "Korvenia", "Korvenish", 3);
        state = add_state(nation, 1, "North");
        menu = std::make_unique<WM_LIST_BOX>(nullptr, nullptr, nullptr, 0, 0, 199, 19, nullptr, 0, 0);
        field = std::make_unique<WM_TEXT_EDIT>(0, nullptr, nullptr, 0, 0, 100, 50, "", 0);
    }
    void TearDown() override
    {
        // Cleared before the database is freed, so the global does not keep a dangling pointer
        // into the next test.
        app_state.database = nullptr;
        menu.reset();
        field.reset();
        database.reset();
        WIDGET_TEST::TearDown();
    }
    NATION *add_nation(int32_t id, const char *name, const char *demonym, int32_t quality)
    {
        auto made = std::make_unique<NATION>();
        made->id = id;
        made->name.set(name);
        made->short_name.set(name);
        made->demonym.set(demonym);
        made->set_baseball_quality(quality);
        // Taken before the move, which leaves made null. The world holds the nation from then on,
        // so the returned pointer is good until the database goes.
        NATION *added = made.get();
        database->world->add_nation(std::move(made));
        return added;
    }
    STATE *add_state(NATION *owner, int32_t id, const char *name)
    {
        auto made = std::make_unique<STATE>();
        made->id = id;
        made->name.set(name);
        STATE *added = made.get();
        database->world->add_state(std::move(made), owner);
        return added;
    }
    // The world wants a state for every city; one without keeps none after.
    CITY *add_city(int32_t id, const char *name, STATE *in_state = nullptr)
    {
        auto made = std::make_unique<CITY>();
        made->id = id;
        made->name.set(name);
        CITY *added = made.get();
        EXPECT_TRUE(database->world->add_city(std::move(made), nation, state));
        // A city added with the default null state is listed as "Lakeside, " with nothing after
        // the comma.
        added->state = in_state;
        return added;
    }
    // Reads the entries from the list box's popup. A menu without a popup gives an empty vector,
    // just like one without entries, so an empty result means "nothing to choose" in either case.
    std::vector<ITEM> items() const
    {
        std::vector<ITEM> shown;
        WM_FLOATING_MENU *popup = menu->get_popup();
        for (int i = 0; popup && i < menu->item_count(); ++i)
            if (const WM_BUTTON *item = popup->get_item(i))
                shown.push_back({item->get_caption(), item->extra});
        return shown;
    }
    // Needs a menu whose popup exists, so call it after a fill that put entries in. A selection
    // without an entry gives the empty string.
    std::string selected_caption() const
    {
        const WM_BUTTON *item = menu->get_popup()->get_item(menu->get_selected_index());
        return item ? item->get_caption() : "";
    }
    void search(const char *text, PERSON *person, TEAM *team = nullptr)
    {
        // Set afresh on each call, because a search with a single match empties this string.
        searched.set(text);
        fill_city_chooser_menu(&searched, person, team, nation, menu.get(), field.get());
    }

    std::unique_ptr<DATABASE> database;
    NATION *nation = nullptr;
    STATE *state = nullptr;
    std::unique_ptr<WM_LIST_BOX> menu;
    std::unique_ptr<WM_TEXT_EDIT> field;
    VOND_STRING searched;
};

TEST_F(ChooserMenusTest, EmptySearchShowsTheKnownCityOnly)
{
    add_city(5, "Harbour", state);
    PERSON person;
    person.city_of_birth_id = 5;
    search("", &person);
    EXPECT_EQ(items(), (std::vector<ITEM>{{"(Clear)", 0}, {"Harbour, North", 5}}));
    EXPECT_EQ(selected_caption(), "Harbour, North");
    EXPECT_EQ(person.city_of_birth_id, 5);

    // Id 0 and the unused id 77 both find no city. The menu still holds two entries from the
    // search above, so an empty one also shows that a fill drops the old entries. The id itself
    // stays as it was.
    for (int32_t unknown : {0, 77}) {
        SCOPED_TRACE(unknown);
        person.city_of_birth_id = unknown;
        search("", &person);
        EXPECT_TRUE(items().empty());
        EXPECT_EQ(person.city_of_birth_id, unknown);
    }
}

TEST_F(ChooserMenusTest, OneMatchIsStoredAtOnceAndEmptiesTheSearch)
{
    add_city(5, "Harbour", state);
    add_city(6, "Lakeside");
    TEAM team;
    team.city_id = 5;
    field->set_text("lakes");
    // Accents and case are ignored on both sides.
    search("L\xC1KES", nullptr, &team);
    // The lone match replaces city 5 by 6 without a click. For a team the first entry reads
    // "Clear", for a person "(Clear)".
    EXPECT_EQ(items(), (std::vector<ITEM>{{"Clear", 0}, {"Lakeside, ", 6}}));
    EXPECT_EQ(selected_caption(), "Lakeside, ");
    EXPECT_EQ(team.city_id, 6);
    EXPECT_STREQ(field->get_text(), "");
    EXPECT_TRUE(searched.is_empty());
}

TEST_F(ChooserMenusTest, ManyMatchesAreSortedAndCutAfterOneHundredAndOne)
{
    // Two of one name: the higher id first.
    add_city(3, "Bay");
    add_city(9, "Bay");
    add_city(4, "Abbey");
    PERSON person;
    person.city_of_birth_id = 4;
    search("b", &person);
    // "b" also matches inside a name, as in Abbey. With several matches the heading is selected
    // and the person keeps city 4 until one is chosen.
    EXPECT_EQ(items(), (std::vector<ITEM>{{"(Select city)", 0}, {"Abbey", 4}, {"Bay", 9}, {"Bay", 3}}));
    EXPECT_EQ(selected_caption(), "(Select city)");
    EXPECT_EQ(person.city_of_birth_id, 4);

    search("zz", &person);
    EXPECT_EQ(items(), (std::vector<ITEM>{{"No matching city found!", 0}}));
    EXPECT_EQ(person.city_of_birth_id, 4);

    // 97 towns and the three cities above make 100 matches. With the heading that is 101 entries,
    // and no closing line is added.
    for (int i = 0; i < 97; ++i)
        add_city(100 + i, ("Burg " + std::to_string(i)).c_str());
    search("", &person);
    search("b", &person);   // Abbey, two Bays and 97 towns: exactly 100
    ASSERT_EQ(items().size(), 101u);
    EXPECT_EQ(items().back().caption, "Burg 96");
    // 23 more towns make 123 matches. The menu shows the heading, 101 cities and the closing line,
    // 103 entries, which leaves 123 - 101 = 22 for the count in that line.
    for (int i = 97; i < 120; ++i)
        add_city(100 + i, ("Burg " + std::to_string(i)).c_str());
    search("b", &person);
    const std::vector<ITEM> cut = items();
    // Fatal on purpose: back() on an empty vector would be undefined.
    ASSERT_EQ(cut.size(), 103u);
    EXPECT_EQ(cut.back(), (ITEM{"(...and 22 other cities)", 0}));
}

TEST_F(ChooserMenusTest, MissingPartsLeaveAnEmptyMenuAndWriteNothing)
{
    add_city(5, "Harbour", state);
    PERSON person;
    person.city_of_birth_id = 5;
    // "Har" would find Harbour if all parts were there. The calls below leave out the field, then
    // both person and team, then the database.
    searched.set("Har");
    fill_city_chooser_menu(&searched, &person, nullptr, nation, menu.get(), nullptr);
    EXPECT_TRUE(items().empty());
    fill_city_chooser_menu(&searched, nullptr, nullptr, nation, menu.get(), field.get());
    EXPECT_TRUE(items().empty());
    app_state.database = nullptr;
    fill_city_chooser_menu(&searched, &person, nullptr, nation, menu.get(), field.get());
    fill_nation_chooser_menu(menu.get(), 10, true);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(person.city_of_birth_id, 5);
}

TEST_F(ChooserMenusTest, NationsListTheStrongOnesFirstThenAll)
{
    add_nation(20, "Aldoria", "", 5);
    add_nation(30, "Borsk", "Borskian", 5);
    add_nation(40, "Ceyla", "Ceylan", 1);
    // The true asks for names, the false further down for demonyms. Quality 5 puts Aldoria and
    // Borsk in the top group, while Korvenia with 3 and Ceyla with 1 appear just in the full list
    // below it.
    fill_nation_chooser_menu(menu.get(), 30, true);
    EXPECT_EQ(items(), (std::vector<ITEM>{{"(Unknown)", -1}, {"Aldoria", 20}, {"Borsk", 30},
                                          {"Aldoria", 20}, {"Borsk", 30}, {"Ceyla", 40},
                                          {"Korvenia", 10}}));
    // The first occurrence, in the top group, is chosen.
    EXPECT_EQ(menu->get_selected_index(), 2);
    // The list runs by name, which puts id 10 last, so the world must not go on claiming that its
    // nations are in id order.
    EXPECT_FALSE(database->world->nations_sorted_by_id);

    // Demonyms in byte order; a nation without one has no item.
    fill_nation_chooser_menu(menu.get(), -1, false);
    // Aldoria has an empty demonym and is missing from both groups, which leaves Borskian alone in
    // the top one. The value -1 selects "(Unknown)".
    EXPECT_EQ(items(), (std::vector<ITEM>{{"(Unknown)", -1}, {"Borskian", 30}, {"Borskian", 30},
                                          {"Ceylan", 40}, {"Korvenish", 10}}));
    EXPECT_EQ(selected_caption(), "(Unknown)");
}

} // namespace
