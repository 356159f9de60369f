// person_names_test.cpp - a person's names, link tags, page names, file
// names and pictures as the league's texts and website use them.
#include "model/people/person.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/links/faces.h"
#include "model/people/person_league.h"
#include "model/people/person_links.h"
#include "model/people/person_name.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"
#include "utilities/number_text.h"

namespace {

// Names with ids of their own, so a test can tell which entry a person holds.
struct NAMES {
    // The three entries live in this struct and persons made from it point at them, so it must
    // outlive those persons.
    PERSON_NAME first;
    PERSON_NAME last;
    PERSON_NAME nick;

    // The nickname defaults to an empty text but still gets its id, so a person without one holds
    // an empty entry rather than a missing one. The tests treat those two cases differently.
    NAMES(const char *first_text, const char *last_text, const char *nick_text = "")
    {
        first.set_text(first_text);
        first.name_id = 5;
        last.set_text(last_text);
        last.name_id = 6;
        nick.set_text(nick_text);
        nick.name_id = 7;
    }
};

// Hands the person the addresses of the entries, so a later set_text on the same NAMES shows in
// the person without another setter call. The anchor tests rely on that.
std::unique_ptr<PERSON> named_person(NAMES &names, uint8_t person_type = PERSON_TYPE_PLAYER)
{
    auto person = std::make_unique<PERSON>();
    person->set_first_name_entry(&names.first);
    person->set_last_name_entry(&names.last);
    person->set_nick_name_entry(&names.nick);
    // The expected tags, page names and picture names below are spelled out with this number.
    person->player_id = 1234;
    person->person_type = person_type;
    return person;
}

} // namespace

TEST(PersonNames, FullAndShortNames)
{
    NAMES plain("Abe", "Cole");
    NAMES nicknamed("Abe", "Cole", "Bud");
    auto person = named_person(plain);
    auto bud = named_person(nicknamed);
    EXPECT_STREQ(person->get_full_name().c_str(), "Abe Cole");
    EXPECT_STREQ(person->get_full_name(true).c_str(), "Abe Cole");   // the nickname is empty
    EXPECT_STREQ(bud->get_full_name(true).c_str(), "Abe 'Bud' Cole");
    EXPECT_STREQ(bud->get_full_name(false).c_str(), "Abe Cole");
    // The flag decides whether a space follows the initial's dot: false gives "A.Cole", true gives
    // "A. Cole".
    EXPECT_STREQ(person->get_initial_and_last_name(false).c_str(), "A.Cole");
    EXPECT_STREQ(person->get_initial_and_last_name(true).c_str(), "A. Cole");

    // The write forms put their text into shared_url_buffer, and the next one overwrites it, so
    // the buffer is checked before the next call.
    person->write_full_name();
    EXPECT_STREQ(shared_url_buffer, "Abe Cole");
    person->write_initial_and_last_name();
    EXPECT_STREQ(shared_url_buffer, "A. Cole");

    // Without either entry every name is empty.
    person->set_last_name_entry(nullptr);
    // Clearing an entry also zeroes its id, so the pointer and the id cannot disagree.
    EXPECT_EQ(person->last_name_id, 0);
    EXPECT_STREQ(person->get_last_name(), "");
    // The first name is still "Abe" here. A missing entry blanks the whole name and not just its
    // own half.
    EXPECT_STREQ(person->get_full_name(true).c_str(), "");
    EXPECT_STREQ(person->get_initial_and_last_name(true).c_str(), "");
    // The buffer still held "A. Cole" from the call above, so this shows that an empty name is
    // written over the old text and not skipped.
    person->write_full_name();
    EXPECT_STREQ(shared_url_buffer, "");
}

TEST(PersonNames, TheEntrySettersKeepTheIds)
{
    NAMES names("Abe", "Cole", "Bud");
    auto person = named_person(names);
    EXPECT_EQ(person->first_name_id, 5);
    EXPECT_EQ(person->last_name_id, 6);
    EXPECT_EQ(person->nick_name_id, 7);
    EXPECT_STREQ(person->get_nick_name(), "Bud");
    // Taking the nickname away must reset both the id and the text. get_nick_name answers with an
    // empty string and not with null.
    person->set_nick_name_entry(nullptr);
    EXPECT_EQ(person->nick_name_id, 0);
    EXPECT_STREQ(person->get_nick_name(), "");
}

// get_full_name returns a reference into a ring of five strings shared by all persons. A caller
// may hold up to five results at once; the sixth call overwrites the oldest.
TEST(PersonNames, SixthResultReusesTheFirstString)
{
    NAMES first_names("Abe", "Cole");
    NAMES other_names("Ben", "Dale");
    auto first = named_person(first_names);
    auto other = named_person(other_names);
    // This is call 1. Keeping the address, and not a copy, lets the test see when the string
    // behind it is used again.
    const VOND_STRING *kept = &first->get_full_name();
    for (int call = 2; call <= 5; ++call)
        EXPECT_NE(&other->get_full_name(), kept) << call;
    // Five calls have been made by now and the first text is intact. The next line is call 6,
    // which comes back to the same string and leaves "Ben Dale" in it.
    EXPECT_STREQ(kept->c_str(), "Abe Cole");
    EXPECT_EQ(&other->get_full_name(), kept);
    EXPECT_STREQ(kept->c_str(), "Ben Dale");
}

TEST(PersonNames, LinkTagsAndPageNamesByPersonType)
{
    struct CASE {
        uint8_t person_type;
        const char *short_tag;
        const char *full_tag;
        const char *page_name;
        const char *anchor;
        const char *picture;
    };
    // Type 2 is tagged as a manager and has a manager picture, but its page is a coach page in the
    // coaches folder. Type 7 stands for an unknown type: its tag falls back to manager, its page
    // and picture names lose their prefix, and its link goes to the players folder.
    const CASE cases[] = {
        {0, "<A. Cole:player#1234>", "<Abe Cole:player#1234>", "player_1234.html",
         "<a href=\"../players/player_1234.html\">Abe Cole</a>", "player_1234.png"},
        {1, "<A. Cole:coach#1234>", "<Abe Cole:coach#1234>", "coach_1234.html",
         "<a href=\"../coaches/coach_1234.html\">Abe Cole</a>", "coach_1234.png"},
        {2, "<A. Cole:manager#1234>", "<Abe Cole:manager#1234>", "coach_1234.html",
         "<a href=\"../coaches/coach_1234.html\">Abe Cole</a>", "manager_1234.png"},
        {7, "<A. Cole:manager#1234>", "<Abe Cole:manager#1234>", "1234.html",
         "<a href=\"../players/1234.html\">Abe Cole</a>", "1234.png"},
    };
    // The nickname is set so that the expected texts prove it stays out of tags and anchors.
    NAMES names("Abe", "Cole", "Bud");
    for (const CASE &test : cases) {
        SCOPED_TRACE(static_cast<int>(test.person_type));
        auto person = named_person(names, test.person_type);
        EXPECT_STREQ(person->get_link_tag(false).c_str(), test.short_tag);
        EXPECT_STREQ(person->get_link_tag(true).c_str(), test.full_tag);
        person->make_html_file_name();
        EXPECT_STREQ(shared_url_buffer, test.page_name);
        // The returned pointer is the end of the text just written, so a caller can go on writing
        // there without measuring the string again.
        char *end = person->write_html_link();
        EXPECT_STREQ(shared_url_buffer, test.anchor);
        EXPECT_EQ(end, shared_url_buffer + std::strlen(test.anchor));
        EXPECT_STREQ(person->get_html_link().c_str(), test.anchor);
        // The flag adds the ".png" ending; the last check of this test asks without it and gets
        // the bare "player_1234".
        EXPECT_STREQ(person->get_picture_file_name(true).c_str(), test.picture);
    }
    auto player = named_person(names);
    EXPECT_STREQ(player->get_last_name_link_tag().c_str(), "<Cole:player#1234>");
    EXPECT_STREQ(player->get_first_name_link_tag().c_str(), "<Abe:player#1234>");
    EXPECT_STREQ(player->get_picture_file_name(false).c_str(), "player_1234");
}

// Names are league data anyone may edit, and anchors reach the league's
// public pages.
TEST(PersonNames, AnchorsEscapeTheName)
{
    // Between them the two names hold "<", ">", the apostrophe and "&". The anchor turns each into
    // an entity, while the tag changes just the angle brackets, to round ones, and leaves "'" and
    // "&" as they are.
    NAMES names("<b>", "O'Neil & Co");
    auto person = named_person(names);
    EXPECT_STREQ(person->get_html_link().c_str(),
                 "<a href=\"../players/player_1234.html\">&lt;b&gt; O&#39;Neil &amp; Co</a>");
    // The tag's label cannot hold the markup's own characters, or the link
    // would split where the name has "<" or ">".
    EXPECT_STREQ(person->get_link_tag(true).c_str(), "<(b) O'Neil & Co:player#1234>");
}

// A log builds the anchor into its line: it must read as the shared one,
// follow a name changed since, and stay empty of a name the person lacks.
TEST(PersonNames, AppendedAnchorsReadAsTheSharedOnes)
{
    NAMES names("<b>", "O'Neil & Co");
    NAMES renamed("Abe", "Cole");
    for (const uint8_t person_type : {PERSON_TYPE_PLAYER, PERSON_TYPE_COACH, PERSON_TYPE_MANAGER, uint8_t{7}}) {
        SCOPED_TRACE(static_cast<int>(person_type));
        auto person = named_person(names, person_type);
        // The line starts with text so that a call which replaced the string, and did not append
        // to it, would fail.
        std::string line = "Batting: ";
        append_person_html_link(&line, *person);
        EXPECT_EQ(line, std::string("Batting: ") + person->get_html_link().c_str());
        // Swaps the last name alone; the first name stays "<b>". The same person is asked twice,
        // so an anchor kept from the first round would show the old last name.
        person->set_last_name_entry(&renamed.last);
        line.clear();
        append_person_html_link(&line, *person);
        EXPECT_EQ(line, person->get_html_link().c_str());
        // The comparison above would also hold if both forms were stale in the same way, so the
        // new name is looked for by its text.
        EXPECT_NE(line.find("&lt;b&gt; Cole</a>"), std::string::npos);
    }
    auto unnamed = named_person(names);
    // The first name is still there, but without a last name entry the link text is empty. The
    // link itself stays, since it needs just the type and the id.
    unnamed->set_last_name_entry(nullptr);
    std::string line;
    append_person_html_link(&line, *unnamed);
    EXPECT_EQ(line, "<a href=\"../players/player_1234.html\"></a>");
    EXPECT_EQ(line, unnamed->get_html_link().c_str());
}

// Anchors are kept between calls: each change of what one is made of must
// give the anchor made afresh. The second person shares the first's kept
// slot (ids 2048 apart), the third has the first's id by another name.
TEST(PersonNames, AKeptAnchorFollowsEachChangeOfWhatItIsMadeOf)
{
    NAMES names("Abe", "Cole");
    NAMES other("Bo", "Dunn");
    // Just its last entry is used, in the step that gives the person an empty last name.
    NAMES empty_last("Abe", "");
    auto person = named_person(names);
    auto slot_sharer = named_person(other);
    // 1234 + 2048 = 3282, the number in this person's expected page name.
    slot_sharer->player_id = 1234 + 2048;
    auto namesake = named_person(other);
    // Starts from "x" and cuts it off again, so every check also covers appending to a line that
    // already has text.
    const auto anchor = [](const PERSON &asked) {
        std::string line = "x";
        append_person_html_link(&line, asked);
        return line.substr(1);
    };
    // The order matters: the first person's anchor is kept, then the namesake and the slot sharer
    // compete for the same slot. The first step below changes nothing and asks for the first
    // person again, who must not get either of their anchors.
    EXPECT_EQ(anchor(*person), "<a href=\"../players/player_1234.html\">Abe Cole</a>");
    EXPECT_EQ(anchor(*namesake), "<a href=\"../players/player_1234.html\">Bo Dunn</a>");
    EXPECT_EQ(anchor(*slot_sharer), "<a href=\"../players/player_3282.html\">Bo Dunn</a>");
    // A step gets the person, the entries it was built with and the entries with the empty last
    // name. The functions capture nothing, so plain function pointers can hold them.
    struct STEP {
        const char *change;
        void (*apply)(PERSON &, NAMES &, NAMES &);
        const char *anchor;
    };
    // The steps build on one another and cannot be reordered: the person renumbered to 9001 is the
    // one later made a coach. Editing an entry changes the text behind an unchanged pointer and
    // id, so a kept anchor has to be checked against the text itself. An empty last name still
    // leaves "Zoe " with its space, while a missing one leaves no text at all.
    const STEP steps[] = {
        {"nothing", [](PERSON &, NAMES &, NAMES &) {}, "<a href=\"../players/player_1234.html\">Abe Cole</a>"},
        {"first name's entry edited", [](PERSON &, NAMES &n, NAMES &) { n.first.set_text("Zoe"); },
         "<a href=\"../players/player_1234.html\">Zoe Cole</a>"},
        // The kept name a start of the new one, then the new one of the kept.
        {"first name lengthened", [](PERSON &, NAMES &n, NAMES &) { n.first.set_text("Zoey"); },
         "<a href=\"../players/player_1234.html\">Zoey Cole</a>"},
        {"first name shortened", [](PERSON &, NAMES &n, NAMES &) { n.first.set_text("Zo"); },
         "<a href=\"../players/player_1234.html\">Zo Cole</a>"},
        {"first name back", [](PERSON &, NAMES &n, NAMES &) { n.first.set_text("Zoe"); },
         "<a href=\"../players/player_1234.html\">Zoe Cole</a>"},
        {"last name's entry edited", [](PERSON &, NAMES &n, NAMES &) { n.last.set_text("O'Dell"); },
         "<a href=\"../players/player_1234.html\">Zoe O&#39;Dell</a>"},
        {"renumbered", [](PERSON &p, NAMES &, NAMES &) { p.player_id = 9001; },
         "<a href=\"../players/player_9001.html\">Zoe O&#39;Dell</a>"},
        {"made a coach", [](PERSON &p, NAMES &, NAMES &) { p.person_type = PERSON_TYPE_COACH; },
         "<a href=\"../coaches/coach_9001.html\">Zoe O&#39;Dell</a>"},
        {"an empty last name", [](PERSON &p, NAMES &, NAMES &e) { p.set_last_name_entry(&e.last); },
         "<a href=\"../coaches/coach_9001.html\">Zoe </a>"},
        {"no last name", [](PERSON &p, NAMES &, NAMES &) { p.set_last_name_entry(nullptr); },
         "<a href=\"../coaches/coach_9001.html\"></a>"},
    };
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.change);
        step.apply(*person, names, empty_last);
        EXPECT_EQ(anchor(*person), step.anchor);
        // The shared form must agree after each step too, whichever way the anchor was first made.
        EXPECT_EQ(person->get_html_link().c_str(), std::string(step.anchor));
    }
}

TEST(PersonNames, FileNamesStayInsideTheirFolder)
{
    struct CASE {
        const char *first;
        const char *last;
        const char *file_name;
        const char *underscored;
    };
    // Names are lowered, dots dropped, and slashes, backslashes, apostrophes and colons become
    // underscores. Spaces vanish in the file name but turn into underscores in the other form. For
    // ".." and "\..\x" the first name comes out empty, one underscore joins the names and two
    // replace the backslashes, which gives "___x" with no way up a folder.
    const CASE cases[] = {
        {"Abe", "Van Der Berg Jr.", "abe_vanderbergjr", "abe_van_der_berg_jr"},
        {"A/B", "Cole", "a_b_cole", "a_b_cole"},
        {"..", "\\..\\x", "___x", "___x"},
        {"Zoe", "D'Arcy:Smith", "zoe_d_arcy_smith", "zoe_d_arcy_smith"},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.file_name);
        NAMES names(test.first, test.last);
        auto person = named_person(names);
        VOND_STRING file_name;
        person->get_name_for_file_name(&file_name);
        EXPECT_STREQ(file_name.c_str(), test.file_name);
        EXPECT_STREQ(person->get_underscored_name().c_str(), test.underscored);
    }
}

TEST(PersonNames, BirthCityOfAnUnknownCity)
{
    // A person just made has no known birth city, so even with the state asked for the answer is
    // the single word and no comma.
    PERSON person;
    EXPECT_STREQ(person.get_birth_city_name(true).c_str(), "Unknown");
}

TEST(PersonNames, BirthCityNamesInAWorld)
{
    WORLD world(nullptr);
    auto nation = std::make_unique<NATION>();
    // The world takes over the nation in the next call, so a plain pointer is kept for the calls
    // that need it afterwards. The same goes for the state.
    NATION *usa = nation.get();
    ASSERT_TRUE(world.add_nation(std::move(nation)));
    auto state = std::make_unique<STATE>();
    state->name.set("Oregon");
    STATE *oregon = state.get();
    ASSERT_TRUE(world.add_state(std::move(state), usa));
    ASSERT_TRUE(world.add_state(std::make_unique<STATE>(), usa));   // no name
    // Cities are numbered from 1 in the order they are added: Salem in Oregon becomes city 1, Bend
    // in the nameless state 2 becomes city 2.
    for (STATE *city_state : {oregon, world.get_state(2)}) {
        auto city = std::make_unique<CITY>();
        city->name.set(city_state == oregon ? "Salem" : "Bend");
        ASSERT_TRUE(world.add_city(std::move(city), usa, city_state));
    }

    struct CASE {
        int32_t nation_id;
        int32_t city_id;
        bool with_state;
        const char *name;
    };
    // Bend is asked for with its state, but that state has no name, so no ", " is added. Nation 2
    // and city 3 do not exist; a null name in the table means the call must return false.
    for (const CASE test : {CASE{1, 1, true, "Salem, Oregon"}, CASE{1, 1, false, "Salem"},
                            CASE{1, 2, true, "Bend"}, CASE{2, 1, true, nullptr}, CASE{1, 3, false, nullptr}}) {
        SCOPED_TRACE(testing::Message() << test.nation_id << "/" << test.city_id);
        VOND_STRING name;
        EXPECT_EQ(get_city_name_in_world(&world, test.nation_id, test.city_id, test.with_state, &name),
                  test.name != nullptr);
        if (test.name) {
            EXPECT_STREQ(name.c_str(), test.name);
        }
    }
    VOND_STRING name;
    // Without a world the call reports failure and does not touch the pointer.
    EXPECT_FALSE(get_city_name_in_world(nullptr, 1, 1, true, &name));
}

namespace {

// A face whose person picture matches a 28-year-old of team 11 at 200 lb.
std::unique_ptr<PERSON> pictured_person()
{
    auto person = std::make_unique<PERSON>();
    person->player_id = 1234;
    person->age = 28;
    person->team_id = 11;
    person->weight = 200;
    person->face = std::make_unique<PERSON_FACE>(1234, 0);
    PERSON_FACE &face = *person->face;
    // Both marks are cleared, so that afterwards just the recorded age, team, weight and looks
    // decide whether a picture is out of date.
    face.person_picture_outdated = 0;
    face.profile_picture_outdated = 0;
    face.person_picture_age = face.profile_picture_age = 28;
    face.person_picture_team_id = face.profile_picture_team_id = 11;
    face.person_picture_weight = face.profile_picture_weight = 200;
    return person;
}

} // namespace

TEST(PersonPictures, OutdatedWhenThePersonNoLongerLooksTheSame)
{
    struct CASE {
        const char *name;
        void (*change)(PERSON &);
        bool outdated;
        bool profile_outdated;
    };
    // The weight may move by about a tenth: 90% of the new weight must not exceed the recorded
    // 200, and 110% of it must not fall below. Two years of age are allowed, three in either
    // direction are not. Retired persons keep their pictures whatever changes, but a mark still
    // counts, and just for the picture that carries it.
    const CASE cases[] = {
        {"all matching", [](PERSON &) {}, false, false},
        {"weight 222: 199.8 is within", [](PERSON &p) { p.weight = 222; }, false, false},
        {"weight 223: 200.7 is above", [](PERSON &p) { p.weight = 223; }, true, true},
        {"weight 181: 199.1 is below", [](PERSON &p) { p.weight = 181; }, true, true},
        {"two years older", [](PERSON &p) { p.age = 30; }, false, false},
        {"three years older", [](PERSON &p) { p.age = 31; }, true, true},
        {"three years younger", [](PERSON &p) { p.age = 25; }, true, true},
        {"another team", [](PERSON &p) { p.team_id = 12; }, true, true},
        {"another beard", [](PERSON &p) { p.face->beard_style = 2; }, true, true},
        {"marked", [](PERSON &p) { p.face->mark_pictures_outdated(); }, true, true},
        {"no face", [](PERSON &p) { p.face.reset(); }, true, true},
        {"retired and changed", [](PERSON &p) { p.retired = 1; p.team_id = 12; }, false, false},
        {"retired and marked", [](PERSON &p) { p.retired = 1; p.face->person_picture_outdated = 1; }, true, false},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh person for each case keeps one change from leaking into the next. No league is
        // loaded here, so the picture files are not looked for.
        auto person = pictured_person();
        test.change(*person);
        EXPECT_EQ(person->person_picture_is_outdated(), test.outdated);
        EXPECT_EQ(person->profile_picture_is_outdated(), test.profile_outdated);
    }
}

namespace {

// The recorder below is a plain function and cannot carry a counter of its own, so it counts here.
// A test has to set this to zero before it starts counting.
int picture_lookups = 0;

// Takes the place of the face system's lookup. Setting a picture state other than 0 is what tells
// get_picture_path that the lookup has been done, and the type shows that this function did it.
void record_picture_lookup(PERSON *person)
{
    ++picture_lookups;
    person->picture_state = 2;
    person->picture_type = 3;
}

// A league set up in a test home, loaded for the test's length.
class LoadedLeague : public TestHomeFixture {
protected:
    void SetUp() override
    {
        database = std::make_unique<DATABASE>("Picture League.lg");
        // If the folders cannot be made, the failure ends SetUp, the test body is not run and the
        // league is never put into app_state.
        ASSERT_TRUE(database->set_up_league_folders());
        app_state.database = database.get();
    }
    void TearDown() override
    {
        // app_state just borrows the league, which the fixture owns, so the pointer is cleared
        // before the league is destroyed.
        app_state.database = nullptr;
        // A test may have installed a recorder that lives on its own stack, so the link is reset
        // before another test can call through it.
        reset_faces_person_link();
    }
    void put_picture(const FOLDER &folder, const char *name) const
    {
        // The content is no real image; these tests depend on the file being there and not on what
        // is in it.
        write_file_text(folder.native_path(name), "png");
    }

    std::unique_ptr<DATABASE> database;
};

} // namespace

// With a league loaded, a matching face is not enough. Each of the two pictures also needs its
// file, in its own folder, so the first file clears one answer and leaves the other.
TEST_F(LoadedLeague, APictureFileMustExistToBeCurrent)
{
    auto person = pictured_person();
    EXPECT_TRUE(person->person_picture_is_outdated());
    EXPECT_TRUE(person->profile_picture_is_outdated());
    put_picture(*database->person_pictures_folder, "player_1234.png");
    EXPECT_FALSE(person->person_picture_is_outdated());
    EXPECT_TRUE(person->profile_picture_is_outdated());
    put_picture(*database->profile_pictures_folder, "player_1234.png");
    EXPECT_FALSE(person->profile_picture_is_outdated());
}

TEST_F(LoadedLeague, ThePicturePathComesFromTheFaceSystem)
{
    PERSON person;
    person.player_id = 1234;
    // No recorder is installed yet and the person has no picture, so the default photo is named.
    EXPECT_STREQ(person.get_picture_path().c_str(), "default_player_photo.png");
    EXPECT_NE(person.picture_state, 0);   // looked up once

    FACES_PERSON_LINK recorder = {};
    recorder.update_person_picture = record_picture_lookup;
    install_faces_person_link(&recorder);
    picture_lookups = 0;
    PERSON other;
    // Two calls but one lookup: the first finds state 0 and asks the recorder, which sets it to 2,
    // and the second sees that and does not ask again.
    other.get_picture_path();
    other.get_picture_path();
    EXPECT_EQ(picture_lookups, 1);
    EXPECT_EQ(other.picture_type, 3);

    // Without a loaded league there is no path to give, even though this person's lookup is
    // already done.
    app_state.database = nullptr;
    EXPECT_STREQ(other.get_picture_path().c_str(), "");
}

TEST_F(LoadedLeague, FreeingAPictureDeletesBothFiles)
{
    const FOLDER &person_folder = *database->person_pictures_folder;
    const FOLDER &profile_folder = *database->profile_pictures_folder;
    auto person = pictured_person();
    // Set to values other than 0, so that the zeros checked at the end must come from
    // free_picture.
    person->picture_state = 2;
    person->picture_type = 1;
    person->picture_fixed = 1;
    put_picture(person_folder, "player_1234.png");
    put_picture(profile_folder, "player_1234.png");
    // The file of a neighbouring id, which must still be there after the others are deleted.
    put_picture(person_folder, "player_1235.png");

    person->release_picture();   // the face only
    EXPECT_FALSE(person->has_face());
    EXPECT_TRUE(person_folder.file_exists("player_1234.png"));

    // release_picture has dropped the face, so a new one is needed to show that free_picture drops
    // it as well.
    person->face = std::make_unique<PERSON_FACE>(1234, 0);
    person->free_picture();
    EXPECT_FALSE(person->has_face());
    EXPECT_FALSE(person_folder.file_exists("player_1234.png"));
    EXPECT_FALSE(profile_folder.file_exists("player_1234.png"));
    EXPECT_TRUE(person_folder.file_exists("player_1235.png"));
    // Back at state 0, the person's next request for a picture path makes a new lookup.
    EXPECT_EQ(person->picture_state, 0);
    EXPECT_EQ(person->picture_type, 0);
    EXPECT_EQ(person->picture_fixed, 0);
}
