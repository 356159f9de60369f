// database_names_test.cpp - the names database: finding and adding entries,
// random names and nicknames, linking persons and the ethnicity draw.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/people/person_links.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/world/nation.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/source_data.h"
#include "support/stored_bytes.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

// Gives the tests control over set, kind and weight, which add_first_name and its siblings do not
// take. The entry belongs to the database, and the returned pointer is for comparing draws and
// lookups with it.
PERSON_NAME *add_entry(DATABASE &database, const char *text, int32_t set, bool first_name, int16_t weight = 1)
{
    auto entry = std::make_unique<PERSON_NAME>();
    entry->set_text(text);
    entry->name_set = set;
    entry->is_first_name = first_name ? 1 : 0;
    entry->weight = weight;
    // Besides numbering the entry, this has to put it on its set's list at once, because some
    // tests draw names straight afterwards without a rebuild.
    return database.add_person_name(std::move(entry));
}

TEST(DatabaseNames, FindPersonNameFollowsTheListOrder)
{
    DATABASE database("Names.lg");
    PERSON_NAME *first = add_entry(database, "Carter", 3, false);
    PERSON_NAME *second = add_entry(database, "CARTER", 5, false);
    PERSON_NAME *third = add_entry(database, "carter", 3, true);
    struct CASE {
        const char *text;
        bool from_end;
        int32_t set;
        PERSON_NAME *expected;
    };
    // A set of -1 matches any set. The third and fourth rows show the filter at work: set 5 skips
    // the first entry, and set 3 read from the end finds the third entry before the first. A mere
    // beginning such as "Cart" does not match.
    const CASE cases[] = {
        {"Carter", false, -1, first}, {"cArTeR", true, -1, third}, {"carter", false, 5, second},
        {"carter", true, 3, third},   {"Carter", false, 7, nullptr}, {"Cart", false, -1, nullptr},
        {nullptr, false, -1, nullptr},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(none)") + (c.from_end ? " from the end" : ""));
        EXPECT_EQ(database.find_person_name(c.text, c.from_end, c.set), c.expected);
    }
    EXPECT_EQ(first->name_id, 1);
    EXPECT_EQ(third->name_id, 3);
    // Renaming through the database must keep the search right both ways: the old text now leads
    // to the next entry that has it, and the new text leads to the renamed one.
    database.set_person_name_text(first, "Baker");
    EXPECT_EQ(database.find_person_name("carter", false, -1), second);
    EXPECT_EQ(database.find_person_name("BAKER", false, -1), first);
}

TEST(DatabaseNames, AddedNamesJoinSetZeroOfTheirKind)
{
    DATABASE database("Names.lg");
    EXPECT_EQ(database.add_first_name(nullptr), nullptr);
    PERSON_NAME *first = database.add_first_name("Jim");
    PERSON_NAME *last = database.add_last_name("Unknown");
    PERSON_NAME *nick = database.add_nick_name("Ace");
    EXPECT_EQ(first->is_first_name, 1);
    EXPECT_EQ(nick->is_nick_name, 1);
    // The refused null name took no id, so the three real names are numbered 1 to 3.
    EXPECT_EQ(nick->name_id, 3);
    ASSERT_EQ(database.first_names_by_set[0].size(), 1u);
    ASSERT_EQ(database.last_names_by_set[0].size(), 1u);
    EXPECT_EQ(database.last_names_by_set[0][0], last);
    // The sum of 1 shows the weight that a name added by text alone receives.
    EXPECT_EQ(database.first_name_weight_sums[0], 1);
    EXPECT_EQ(database.last_name_weight_sums[0], 1);
}

}  // namespace

namespace {

// A league database over the scratch home, its league folder made, and
// name text files written to "$MYCUSTDATA/database".
class NamesFiles : public TestHomeFixture {
protected:
    NamesFiles()
    {
        database.league_folder = std::make_unique<FOLDER>("$SAVEDGAMES/Names.lg", true);
        database.world = std::make_unique<WORLD>(&database);
        // Some of the tested calls are given no database, such as pick_random_ethnicity and
        // set_last_name with a null one. They have to find this league through the global state.
        app_state.database = &database;
    }
    // The database member dies right after this body, so the global pointer must be cleared first
    // or it would dangle into the next test.
    ~NamesFiles() override { app_state.database = nullptr; }

    static void write_data(const char *name, const std::string &text)
    {
        // The second argument has the folder made when it is not there yet, so a test may write
        // any of the files first.
        FOLDER folder("$MYCUSTDATA/database", true);
        write_file_text(folder.native_path(name), text);
    }
    static void write_name_files(const std::string &first, const std::string &last, const std::string &nick)
    {
        write_data("first_names.txt", first);
        write_data("names.txt", last);
        write_data("nick_names.txt", nick);
        // The comment line and the blank line have to be skipped, which leaves one ethnicity per
        // load: id 7 with the shares 100, 200, 300, 400 and 0.
        write_data("ethnicities.txt", "/ comment\n\n7,Seven,100,200,300,400,0\n");
    }
    std::string names_file() const { return database.league_folder->native_path("names.dat"); }

    // Members are destroyed in reverse order, so this outlives the database declared below it.
    SCOPED_RECORD_VERSIONS versions;
    DATABASE database{"Names.lg"};
};

TEST_F(NamesFiles, TextLinesGiveEntries)
{
    write_name_files("Aaron,5,2\n123\n\nBen,0,1\nCal,20000,1\n",
                     "Carter,40,3\n,Carter,40,3\nCarter,40\nX\n", "Ace\n\nBear\n");
    ASSERT_TRUE(database.load_names_from_text_files());
    struct CASE {
        int32_t id;
        const char *text;
        int16_t weight;
        int32_t set;
        uint8_t first_name;
    };
    // The line "123" reads as a number and becomes Jim with weight 1 in set 0. One leading comma
    // is passed over, so ids 5 and 6 are equal, and a line without a third field falls into set 0,
    // as id 7 shows. Weights are taken as written here, even 0 and 20000.
    const CASE cases[] = {
        {1, "Aaron", 5, 2, 1}, {2, "Jim", 1, 0, 1},  {3, "Ben", 0, 1, 1},     {4, "Cal", 20000, 1, 1},
        {5, "Carter", 40, 3, 0}, {6, "Carter", 40, 3, 0}, {7, "Carter", 40, 0, 0},
    };
    ASSERT_EQ(database.person_names.count(), 9);   // "X" is too short for a last name
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.id);
        const PERSON_NAME *entry = database.person_names.get(c.id - 1);
        EXPECT_STREQ(entry->get_text(), c.text);
        EXPECT_EQ(entry->name_id, c.id);
        EXPECT_EQ(entry->weight, c.weight);
        EXPECT_EQ(entry->name_set, c.set);
        EXPECT_EQ(entry->is_first_name, c.first_name);
    }
    EXPECT_EQ(database.person_names.get(8)->is_nick_name, 1);
    // Both Carters of set 3 count, 40 + 40, while the one in set 0 does not.
    EXPECT_EQ(database.last_name_weight_sums[3], 80);
    EXPECT_EQ(database.first_names_by_set[1].size(), 2u);
    ASSERT_EQ(database.world->ethnicities.count(), 1);
    EXPECT_EQ(database.world->ethnicities.get(0)->ethnicity_id, 7);
    EXPECT_EQ(database.world->ethnicities.get(0)->group_shares[3], 400);

    // The import clamps the weights, keeps matched entries and marks the
    // names no longer listed stale.
    write_name_files("Ben,0,1\nCal,20000,1\nDan,3,1\nEd\n", "Carter,40,3\n", "Bear\n");
    ASSERT_TRUE(database.import_names_from_text_files());
    // The text load kept 0 and 20000 as they were, whereas the import brings the same two entries
    // into the range 1 to 10000.
    EXPECT_EQ(database.person_names.get(2)->weight, 1);
    EXPECT_EQ(database.person_names.get(3)->weight, 10000);
    EXPECT_EQ(database.person_names.get(0)->stale, 1);   // Aaron is gone
    // A line in the second half of its file is looked up from the end.
    EXPECT_EQ(database.person_names.get(4)->stale, 1);
    EXPECT_EQ(database.person_names.get(5)->stale, 0);
    EXPECT_EQ(database.person_names.get(6)->stale, 1);   // the set-0 Carter
    EXPECT_EQ(database.person_names.get(7)->stale, 1);   // Ace
    EXPECT_EQ(database.person_names.get(8)->stale, 0);   // Bear
    // Nine entries plus Dan. Nothing is removed, names no longer listed only become stale, so the
    // ids of the older entries stay valid for the persons that refer to them.
    ASSERT_EQ(database.person_names.count(), 10);
    EXPECT_STREQ(database.person_names.get(9)->get_text(), "Dan");
    EXPECT_EQ(database.person_names.get(9)->name_id, 10);
    EXPECT_EQ(database.first_names_by_set[1].size(), 3u);
    // Ben, Cal and Dan add up to 1 + 10000 + 3. The sum must be taken after the clamping, as the
    // written weights would give 20003.
    EXPECT_EQ(database.first_name_weight_sums[1], 10004);
    EXPECT_TRUE(database.first_names_by_set[2].empty());
    EXPECT_EQ(database.world->ethnicities.count(), 2);   // a second load appends
}

TEST_F(NamesFiles, EachFieldIsReadUpToItsComma)
{
    // A trailing comma opens no field; fields past the third are ignored;
    // a number is its leading digits; a text that reads as a number is not a name.
    write_name_files("Dee,7,\nEve,8,4,9\nFay,12kg,2x,\nGus,,3\n7up,2,1\n,,5,1\n", "Carter,40,3\n", "Ace\n");
    ASSERT_TRUE(database.load_names_from_text_files());
    struct CASE {
        const char *text;
        int16_t weight;
        int32_t set;
    };
    // In "Gus,,3" the empty field keeps its place, so the weight is 0 and the set still 3. In
    // ",,5,1" the first comma is passed over, the name is then empty, and Jim takes its place with
    // weight 5 and set 1.
    const CASE cases[] = {{"Dee", 7, 0}, {"Eve", 8, 4}, {"Fay", 12, 2}, {"Gus", 0, 3}, {"Jim", 2, 1}, {"Jim", 5, 1}};
    ASSERT_EQ(database.person_names.count(), 8);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const PERSON_NAME *entry = database.person_names.get(static_cast<int32_t>(i));
        EXPECT_STREQ(entry->get_text(), cases[i].text);
        EXPECT_EQ(entry->weight, cases[i].weight);
        EXPECT_EQ(entry->name_set, cases[i].set);
    }
}

TEST_F(NamesFiles, MissingFilesFail)
{
    // An empty folder stands in for the installed data, so that the loads cannot find the shipped
    // name files there and succeed after all.
    FOLDER installed("$MYCUSTDATA/installed", true);
    set_custom_folder_root("$MYAPPDATA", installed);
    EXPECT_FALSE(database.load_names_from_text_files());
    write_data("first_names.txt", "Aaron,5,2\n");
    EXPECT_FALSE(database.load_names_from_text_files());
    write_data("names.txt", "Baker,5,2\n");
    EXPECT_TRUE(database.load_names_from_text_files());   // nicknames are optional here
    EXPECT_FALSE(database.import_names_from_text_files());   // but not for an import
}

TEST_F(NamesFiles, RandomNamesFallBackAndNicknamesNeedEleven)
{
    // With a fixed seed the draws come out the same on every run, so the loops below that wait for
    // a certain name either always pass or always fail.
    set_game_random_seed(7);
    PERSON_NAME *weighted = add_entry(database, "Heavy", 4, true, 1000);
    add_entry(database, "Light", 4, true, 0);
    PERSON_NAME *other = add_entry(database, "Other", 9, true);
    PERSON_NAME *last = add_entry(database, "Stone", 4, false);
    PLAYER player;
    for (int i = 0; i < 20; ++i) {
        // The first number is the set of the first name and the last number that of the last name.
        // Light is in set 4 as well, but its weight of 0 means that all twenty draws must give
        // Heavy.
        database.assign_random_name(4, &player, 4);
        EXPECT_EQ(player.first_name_entry, weighted);
        EXPECT_EQ(player.last_name_entry, last);
    }
    // Set 5 has no first names: a uniform draw over all usable ones.
    bool saw_other = false;
    for (int i = 0; i < 60; ++i) {
        database.assign_random_name(5, &player, 4);
        saw_other = saw_other || player.first_name_entry == other;
    }
    EXPECT_TRUE(saw_other);
    // The draw has to set the id together with the entry pointer, because linking rebuilds the
    // pointer from the id.
    EXPECT_EQ(player.first_name_id, player.first_name_entry->name_id);
    // That draw follows the names list: a name added later joins it, one
    // stale after the lists' rebuild leaves it.
    PERSON_NAME *late = add_entry(database, "Late", 9, true);
    bool saw_late = false;
    for (int i = 0; i < 60; ++i) {
        database.assign_random_name(5, &player, 4);
        saw_late = saw_late || player.first_name_entry == late;
    }
    EXPECT_TRUE(saw_late);
    // The flag is written directly, so no list hears of it. The rebuild that follows is what takes
    // the entry out of the draw.
    other->stale = 1;
    database.rebuild_name_set_lists();
    for (int i = 0; i < 60; ++i) {
        database.assign_random_name(5, &player, 4);
        EXPECT_NE(player.first_name_entry, other);
    }

    for (int i = 0; i < 10; ++i)
        database.add_nick_name(("Nick" + std::to_string(i)).c_str());
    EXPECT_EQ(database.pick_random_nick_name(), nullptr);
    database.add_nick_name("Ace");
    EXPECT_NE(database.pick_random_nick_name(), nullptr);
}

// The weighted draw over a set's list, as the list walk gives it: r in
// 1..sum, the first entry whose running sum reaches r (a zero weight is
// never drawn). Drawn again after an import changes the weights and the
// lists, the draws follow the new lists.
TEST_F(NamesFiles, WeightedDrawsFollowTheRunningSumsAcrossAnImport)
{
    // With the weights 3, 0, 1 and 5 of the first file the sum is 9: targets 1 to 3 give Abe, 4
    // gives Cy and 5 to 9 give Dee. Bo's range runs from 3 to 3 and holds no target.
    const auto expected_draw = [](const std::vector<PERSON_NAME *> &list, int32_t target) -> PERSON_NAME * {
        int64_t running = 0;
        for (PERSON_NAME *entry : list) {
            if (running < target && target <= running + entry->weight)
                return entry;
            running += entry->weight;
        }
        return nullptr;
    };
    // Draws 200 names, then replays the same random numbers from the same seed against the walk
    // above. This holds only while assign_random_name uses exactly two numbers per call, the first
    // name's before the last name's. One more draw inside it would shift every later comparison.
    const auto check_draws = [&](uint32_t seed) {
        set_game_random_seed(seed);
        std::vector<std::pair<PERSON_NAME *, PERSON_NAME *>> drawn;
        PLAYER player;
        for (int i = 0; i < 200; ++i) {
            database.assign_random_name(2, &player, 3);
            drawn.emplace_back(player.first_name_entry, player.last_name_entry);
        }
        set_game_random_seed(seed);
        for (const auto &[first, last] : drawn) {
            EXPECT_EQ(first, expected_draw(database.first_names_by_set[2],
                                           get_random_number(database.first_name_weight_sums[2])));
            EXPECT_EQ(last, expected_draw(database.last_names_by_set[3],
                                          get_random_number(database.last_name_weight_sums[3])));
        }
    };
    write_name_files("Abe,3,2\nBo,0,2\nCy,1,2\nDee,5,2\n", "Ames,2,3\nBell,7,3\n", "Ace\n");
    ASSERT_TRUE(database.load_names_from_text_files());
    check_draws(11);
    write_name_files("Abe,1,2\nCy,9,2\nDee,5,2\nEli,4,2\n", "Bell,1,3\nCole,6,3\n", "Ace\n");
    ASSERT_TRUE(database.import_names_from_text_files());
    // Bo has gone stale and Eli is new, so the list still has four names but not the same ones.
    // Draws that used sums kept from before the import would go wrong in the check below.
    ASSERT_EQ(database.first_names_by_set[2].size(), 4u);
    check_draws(12);
}

TEST_F(NamesFiles, NoNamesAtAllGiveJimUnknown)
{
    PLAYER player;
    // Set 0 is empty and so is the whole names list, so neither the weighted draw nor the draw
    // over all names has anything to offer, and the default name steps in.
    database.assign_random_name(0, &player, 0);
    EXPECT_STREQ(player.get_first_name(), "Jim");
    EXPECT_STREQ(player.get_last_name(), "Unknown");
    PLAYER second;
    database.set_default_name(&second);
    EXPECT_STREQ(second.get_first_name(), "Jim");
    EXPECT_STREQ(second.get_last_name(), "Unknown");
    EXPECT_EQ(database.default_first_name_id, second.first_name_id);
}

TEST_F(NamesFiles, LinkingFixesMissingNamesAndDropsNullNicknames)
{
    // The texts "NULL" and "" are the two special cases of linking: the first takes the nickname
    // away from the person, the second gets a real last name written into the entry.
    PERSON_NAME *null_nick = database.add_nick_name("NULL");
    PERSON_NAME *empty_last = database.add_last_name("");
    auto player = std::make_unique<PLAYER>();
    player->nick_name_id = null_nick->name_id;
    player->last_name_id = empty_last->name_id;
    player->first_name_id = 99;   // out of range
    database.add_player(std::move(player));
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->first_name_id = 77;
    database.add_human_manager(std::move(manager));
    // Both persons have to be in the database by now, since linking works from the ids they carry
    // and goes over the database's own persons.
    database.link_person_names();
    const PLAYER *linked = database.get_player(1);
    EXPECT_EQ(linked->nick_name_entry, nullptr);
    EXPECT_EQ(linked->nick_name_id, 0);
    EXPECT_STREQ(linked->get_first_name(), "Jim");
    EXPECT_STREQ(linked->get_last_name(), "Smith");
    // The empty entry itself received the text "Smith". The player keeps his entry, so anyone else
    // who shares it gets the same name.
    EXPECT_EQ(database.find_person_name("smith", false, -1), empty_last);
    const HUMAN_MANAGER *owner = database.get_human_manager(1);
    ASSERT_NE(owner->first_name_entry, nullptr);
    EXPECT_EQ(database.manager_only_names.count(), 2);
    // The default's id counts from 1 and the table from 0, hence the subtraction.
    EXPECT_STREQ(database.person_names.get(database.default_last_name_id - 1)->get_text(), "Unknown");
}

TEST_F(NamesFiles, PersonTextSettersReuseOrAddEntries)
{
    PERSON_NAME *carter = database.add_last_name("Carter");
    PLAYER player;
    // Without a database the global one is searched. Case is ignored and the existing entry is
    // reused, so the player is named "Carter" as stored and not as passed.
    player.set_last_name(nullptr, "CARTER");
    EXPECT_EQ(player.last_name_entry, carter);
    player.set_first_name(&database, "Zed");
    EXPECT_EQ(player.first_name_entry->is_first_name, 1);
    // The new entry went to the end of the list, so its id equals the count.
    EXPECT_EQ(player.first_name_id, database.person_names.count());
    player.set_nick_name("Ace");
    EXPECT_EQ(player.nick_name_entry->is_nick_name, 1);
    // An empty text does not add an entry but unlinks the nickname, and the id has to go with the
    // pointer or the next linking would bring it back.
    player.set_nick_name("");
    EXPECT_EQ(player.nick_name_entry, nullptr);
    EXPECT_EQ(player.nick_name_id, 0);
}

// A kept anchor is checked by revisions, not by its texts: every writer of
// a person's name entries, and of an entry's text, must make the next
// anchor a fresh one. Each step changes the names through one writer.
TEST_F(NamesFiles, KeptAnchorsFollowEveryWriterOfTheNames)
{
    PERSON_NAME *cole = database.add_last_name("Cole");
    PERSON_NAME *dunn = database.add_last_name("Dunn");
    PERSON_NAME *bo = database.add_first_name("Bo");
    database.add_player(std::make_unique<PLAYER>());
    PLAYER *player = database.get_player(1);
    player->set_first_name(&database, "Abe");
    player->set_last_name_entry(cole);
    auto added = std::make_unique<HUMAN_MANAGER>();
    added->set_first_name_entry(bo);
    added->set_last_name_entry(dunn);
    database.add_human_manager(std::move(added));
    HUMAN_MANAGER *manager = database.get_human_manager(1);
    // The anchor as built from the names read now (none of them needs
    // escaping).
    const auto expect_fresh_anchor = [](const PERSON &person) {
        std::string kept;
        append_person_html_link(&kept, person);
        // A person who lacks either name gets an anchor with nothing between the tags, so the
        // expected text must not touch the names in that case.
        const bool named = person.first_name_entry && person.last_name_entry;
        EXPECT_EQ(kept, std::string("<a href=\"")
                            + (person.person_type == PERSON_TYPE_PLAYER ? "../players/player_" : "../coaches/coach_")
                            + std::to_string(person.player_id) + ".html\">"
                            + (named ? std::string(person.get_first_name()) + " " + person.get_last_name() : "")
                            + "</a>");
    };
    struct STEP {
        const char *writer;
        // Plain function pointers, so the steps cannot capture anything and get all they need as
        // arguments. Each returns the person whose anchor is to be checked, which is not always
        // the player.
        PERSON *(*apply)(DATABASE &, PLAYER *, HUMAN_MANAGER *);
    };
    // The steps run in this order on the same player and manager, each starting from the names the
    // one before left behind.
    const STEP steps[] = {
        {"first name's entry", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             p->set_first_name_entry(d.find_person_name("Bo", false, -1));
             return p;
         }},
        {"last name's entry", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             p->set_last_name_entry(d.find_person_name("Dunn", false, -1));
             return p;
         }},
        {"nickname's entry", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             // The nickname is not part of the anchor, so this step must leave the text as it was.
             // It checks that the anchor made after such a change still carries the right names.
             p->set_nick_name_entry(d.add_nick_name("Ace"));
             return p;
         }},
        {"first name by text", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             p->set_first_name(&d, "Cy");
             return p;
         }},
        {"last name by text", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             p->set_last_name(&d, "Eads");
             return p;
         }},
        {"nickname by text", [](DATABASE &, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             p->set_nick_name("Deuce");
             return p;
         }},
        {"first name's text", [](DATABASE &, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             // The player's pointer and id do not change here, only the text inside the entry he
             // refers to. A check that looked at the person alone would miss it.
             p->first_name_entry->set_text("Di");
             return p;
         }},
        {"last name's text by the database", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             d.set_person_name_text(p->last_name_entry, "Fry");
             return p;
         }},
        {"last name's entry read again", [](DATABASE &, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             STORED_BYTES stored;
             // Reads a record back over the entry with the same id but the text "Gale", so again
             // nothing on the person changes and only the entry can tell that its text is new.
             stored.text("Gale").i32(p->last_name_entry->name_id).i32(0).i16(1).u8(0).u8(0).u8(0);
             EXPECT_TRUE(load_from_bytes(*p->last_name_entry, stored.bytes()));
             return p;
         }},
        {"an empty text given its default", [](DATABASE &, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             // Saving an entry whose text is empty fills in a default text, which makes writing a
             // record one of the ways a name can change. The bytes themselves are not needed.
             p->last_name_entry->set_text("");
             (void)saved_bytes(*p->last_name_entry);
             return p;
         }},
        {"the default name", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             d.set_default_name(p);
             return p;
         }},
        {"a drawn name", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             // The step before left the default name in place, which a draw from set 0 might give
             // again. A different last name beforehand gives the draw something to replace.
             p->set_last_name(&d, "Hale");
             d.assign_random_name(0, p, 0);
             return p;
         }},
        {"linking by ids", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             // Changing the ids leaves the entry pointers at the old names. They move only when
             // link_person_names runs, so that call is the writer under test.
             p->first_name_id = d.find_person_name("Abe", false, -1)->name_id;
             p->last_name_id = d.find_person_name("Cole", false, -1)->name_id;
             d.link_person_names();
             return p;
         }},
        {"a manager's names linked by ids", [](DATABASE &d, PLAYER *, HUMAN_MANAGER *m) -> PERSON * {
             // Once first, so the second linking adds no entry of a text.
             d.link_person_names();
             std::string line;
             // Makes the manager's anchor for his present names, so that there is a kept one which
             // the second linking can render out of date.
             append_person_html_link(&line, *m);
             m->first_name_id = d.find_person_name("Cy", false, -1)->name_id;
             m->last_name_id = 0;   // a name of his own
             d.link_person_names();
             return m;
         }},
        {"a clone in a deleted clone's place", [](DATABASE &d, PLAYER *p, HUMAN_MANAGER *) -> PERSON * {
             PLAYER *first = DATABASE::clone_player(*p);
             std::string line;
             // The clone needs a kept anchor before it is deleted. The next clone may get the same
             // memory, and an anchor recognized by address alone would then show the old names,
             // Abe Cole, in place of Bo Dunn.
             append_person_html_link(&line, *first);
             DATABASE::delete_player(first);
             PLAYER other;
             other.set_first_name_entry(d.find_person_name("Bo", false, -1));
             other.set_last_name_entry(d.find_person_name("Dunn", false, -1));
             return DATABASE::clone_player(other);
         }},
    };
    // Makes the first anchors of both persons, so that already the first step has a kept one to
    // outdate.
    expect_fresh_anchor(*player);
    expect_fresh_anchor(*manager);
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.writer);
        expect_fresh_anchor(*step.apply(database, player, manager));
    }
}

TEST_F(NamesFiles, EthnicityDraws)
{
    set_game_random_seed(3);
    auto nation = std::make_unique<NATION>();
    nation->id = 5;
    // Taken before ownership moves into the world. The nation itself stays where it is, so the
    // pointer remains usable for changing its shares.
    NATION *held = nation.get();
    database.world->add_nation(std::move(nation));
    // With no share above zero the draw has nothing to choose from and settles on group 4, the
    // same answer that an unknown ethnicity or nation gives below.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pick_random_ethnicity(-1, 5), 4);   // shares of 0
    // The full 1000 on one share makes the outcome certain. Index 1 stands for group 2, since the
    // groups count from 1, just as index 0 gives group 1 for the ethnicity below.
    held->set_ethnicity_share(1, 1000);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pick_random_ethnicity(-1, 5), 2);
    auto ethnicity = std::make_unique<PERSON_ETHNICITY>();
    ethnicity->ethnicity_id = 3;
    ethnicity->group_shares[0] = 1000;
    database.world->add_ethnicity(std::move(ethnicity));
    EXPECT_EQ(pick_random_ethnicity(3, 0), 1);
    EXPECT_EQ(pick_random_ethnicity(8, 0), 4);
    EXPECT_EQ(pick_random_ethnicity(-1, 6), 4);
}

TEST_F(NamesFiles, NamesFileRoundTripsAndEveryCutFails)
{
    add_entry(database, "Aaron", 2, true, 5);
    add_entry(database, "Carter", 3, false, 40);
    database.add_nick_name("Ace");
    database.person_names.get(1)->stale = 1;
    ASSERT_TRUE(database.save_names());
    const std::vector<uint8_t> bytes = file_bytes(names_file());

    DATABASE reread("Names.lg");
    // Each database owns its folder object, so the reread one gets a copy that points at the same
    // place and reads the file just saved.
    reread.league_folder = std::make_unique<FOLDER>(*database.league_folder);
    ASSERT_TRUE(reread.load_names());
    ASSERT_EQ(reread.person_names.count(), 3);
    // A stale entry is still found by its text and only leaves the lists used for drawing, so
    // persons who bear the name do not lose it.
    EXPECT_EQ(reread.find_person_name("carter", false, 3), reread.person_names.get(1));
    EXPECT_TRUE(reread.last_names_by_set[3].empty());   // stale
    EXPECT_EQ(reread.first_name_weight_sums[2], 5);
    ASSERT_TRUE(reread.save_names());
    const std::vector<uint8_t> again = file_bytes(names_file());
    ASSERT_EQ(again.size(), bytes.size());
    // Only the time of writing (offsets 87..110) may differ.
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Saving the reread names must give the same bytes, so a field lost or changed in loading
        // shows up as a difference at its offset.
        if (i < 87 || i > 110) {
            EXPECT_EQ(again[i], bytes[i]) << "byte " << i;
        }
    }

    // Tries every shorter file, from no bytes at all up to all but the last one. A new database is
    // used each time, so nothing loaded by one attempt can help the next.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        write_file_bytes(names_file(), std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        DATABASE cut_database("Names.lg");
        cut_database.league_folder = std::make_unique<FOLDER>(*database.league_folder);
        EXPECT_FALSE(cut_database.load_names()) << "cut at " << cut;
    }
}

TEST_F(NamesFiles, OldLeaguesKeepABareCount)
{
    // Set before the entry is written as well as before the load, so both sides work under the
    // same record version.
    set_world_record_version(4);
    add_entry(database, "Aaron", 2, true, 5);
    PERSON_NAME entry;
    entry.set_text("Baker");
    MEMORY_DEVICE writer;
    ASSERT_TRUE(writer.put_int32(1));
    ASSERT_TRUE(entry.put_to_data_device(&writer));
    // The file is put together by hand: one zero byte, then the count as a plain 32-bit number,
    // then the entry itself.
    std::vector<uint8_t> bytes = {0};
    const std::vector<uint8_t> written = writer.contents();
    bytes.insert(bytes.end(), written.begin(), written.end());
    write_file_bytes(names_file(), bytes);
    DATABASE old("Names.lg");
    old.league_folder = std::make_unique<FOLDER>(*database.league_folder);
    ASSERT_TRUE(old.load_names());
    EXPECT_STREQ(old.person_names.get(0)->get_text(), "Baker");
}

TEST_F(NamesFiles, ShippedFilesGiveNamesForEveryLanguageOfTheWorld)
{
    FOLDER installed;
    ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
    set_custom_folder_root("$MYAPPDATA", installed);
    ASSERT_TRUE(database.load_names_from_text_files());
    // The counts are lower bounds, so the shipped files may gain or lose some names without
    // breaking the test.
    EXPECT_GT(database.person_names.count(), 30000);
    EXPECT_GT(database.world->ethnicities.count(), 10);
    EXPECT_NE(database.pick_random_nick_name(), nullptr);
    // The table file is included with both of its macros reduced to the language and a comma, so
    // each row turns into one array element. A language therefore appears as often as the table
    // names it, and a nation added there is covered without a change here.
    const int languages[] = {
#define KVRN_BUILTIN_LANGUAGE_SHARE(nation, language, percent) language,
#define KVRN_BUILTIN_NATION_DATA(nation, population, quality, continent, language, capital) language,
#include "model/world/builtin_nation_table.inc"
#undef KVRN_BUILTIN_LANGUAGE_SHARE
#undef KVRN_BUILTIN_NATION_DATA
    };
    for (int language : languages) {
        SCOPED_TRACE(language);
        // The language serves as an index below, so the range is asserted first and a bad value
        // ends the test instead of reading outside the arrays.
        ASSERT_GE(language, 0);
        ASSERT_LT(language, DATABASE::NAME_SET_COUNT);
        // An empty list would not fail at play time: the draw falls back to names of all sets, and
        // people of that language would quietly get foreign names.
        EXPECT_FALSE(database.first_names_by_set[language].empty());
        EXPECT_FALSE(database.last_names_by_set[language].empty());
    }
}

}  // namespace
