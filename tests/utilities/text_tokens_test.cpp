// text_tokens_test.cpp - tokens are found, dispatched and filled as the text
// file expects, and no value can make the replacement loop.
#include "utilities/text_tokens.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/vond_string.h"
#include "utilities/text_category.h"

namespace {

// Checks token replacement at three levels: whole texts, the sorting of a token name into a family
// and an index, and the lookup of an argument by kind and rank. A request ties a category to an
// argument list of its own, so a test puts objects into slots and then fills text after text
// against them. Handlers are set outside the request and outlive it, so the test that adds them
// has to take them out again.
struct REQUEST {
    TEXT_CATEGORY category;
    text_argument_list list;
    VOND_STRING strings[3];
    int team = 0;

    // The category points at the list inside this same object, so a copied request would still
    // read the list of the one it came from. Clearing lets a test fill just the slots it needs.
    REQUEST()
    {
        clear_text_arguments(&list);
        category.arguments = &list;
    }
    // The slot keeps the bare pointer, so the object has to stay alive for every later fill.
    void put(int slot, void *object, intptr_t kind)
    {
        list.objects[slot] = object;
        list.kinds[slot] = kind;
    }
    // Replacement works in place on a local string, so one request can serve many texts.
    std::string fill(const char *text)
    {
        VOND_STRING result(text);
        replace_text_tokens(&category, &result);
        return result.c_str();
    }
};

// Shows both that the handler ran and the exact name it was given.
void echo_with_marks(TEXT_CATEGORY *, const char *name, VOND_STRING *out)
{
    out->set("<");
    out->append(name);
    out->append(">");
}

}  // namespace

TEST(TextTokens, TemplatesAreFilled)
{
    REQUEST request;
    request.strings[0].set("World");
    // Were inserted text scanned again, [%string2] would end as World instead of [%string1].
    request.strings[1].set("[%string1]");   // a value that looks like a token
    // This value never closes its bracket: a second scan would run on to the closing bracket of
    // the token after it.
    request.strings[2].set("[%string3");
    request.put(0, &request.strings[0], TEXT_ARGUMENT_STRING);
    request.put(1, &request.strings[1], TEXT_ARGUMENT_STRING);
    request.put(2, &request.strings[2], TEXT_ARGUMENT_STRING);
    // Names are lowercased before they are echoed, so [%Some Name] gives some name. A token
    // without its closing bracket stays as it is, while those before it are still filled.
    const struct {
        const char *text;
        const char *filled;
    } cases[] = {
        {"Hello [%string]!", "Hello World!"},
        {"[%STRING#1], [%string1] and [%String1]", "World, World and World"},
        {"no tokens", "no tokens"},
        {"[%string2]", "[%string1]"},           // inserted text is not scanned again
        {"[%string2][%string2]", "[%string1][%string1]"},
        {"<[%string3]> [%string]", "<[%string3> World"},
        {"[%string4]", " "},                    // a missing argument gives a blank
        {"[%xyz] and [%Some Name]", "xyz and some name"},
        {"[%]", " "},
        {"unclosed [%string", "unclosed [%string"},
        {"[%string] then [%string", "World then [%string"},
        {"[%help=12=Click Here]", "<click here:help#12>"},
        {"[%help=12]", " "},
        {"[%help]", " "},
        {"[%manageraward], [%batteraward], [%rookieaward], [%defenseaward]",
         "Manager of the Year Award, MVP Award, Rookie of the Year Award, Gold Glove Award"},
        {"[%pitcheraward]", "Pitcher of the Year Award"},
        // The object families without their object.
        {"[%personname] [%teamname#2] [%leaguename] [%subleaguename] [%coachname] [%injury]", "           "},
        {"[%game score][%batting avg][%player bats][%teamplayer]", "    "},
        {"[%ballpark][%velocity][%pitcher role][%contract years]", "    "},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.text);
        // Each missing object gives one blank: six tokens with five spaces between them make
        // eleven.
        EXPECT_EQ(request.fill(entry.text), entry.filled);
    }
}

TEST(TextTokens, FamiliesAndIndexSuffixes)
{
    // Beginnings overlap, so the longer one has to win: teamplayerposition also begins with team
    // but must not land in TEAM.
    const struct {
        const char *name;
        TEXT_TOKEN_FAMILY family;
    } families[] = {
        {"player bats", TEXT_TOKEN_FAMILY::PLAYER},   {"teamplayerposition", TEXT_TOKEN_FAMILY::TEAMPLAYER},
        {"coachname", TEXT_TOKEN_FAMILY::PERSON},     {"human_manager name", TEXT_TOKEN_FAMILY::PERSON},
        {"personname", TEXT_TOKEN_FAMILY::PERSON},    {"teamname", TEXT_TOKEN_FAMILY::TEAM},
        {"leagueabbr", TEXT_TOKEN_FAMILY::LEAGUE},    {"subleaguename", TEXT_TOKEN_FAMILY::SUBLEAGUE},
        {"game score", TEXT_TOKEN_FAMILY::GAME},      {"batting avg", TEXT_TOKEN_FAMILY::BATTING},
        {"fielding pct", TEXT_TOKEN_FAMILY::FIELDING}, {"pitching era", TEXT_TOKEN_FAMILY::PITCHING},
        {"injurytime", TEXT_TOKEN_FAMILY::INJURY},    {"help=1=x", TEXT_TOKEN_FAMILY::HELP},
        {"string", TEXT_TOKEN_FAMILY::GENERAL},       {"month", TEXT_TOKEN_FAMILY::GENERAL},
    };
    for (const auto &entry : families) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(text_token_family(entry.name), entry.family);
    }
    // An index above the highest stays in the name and counts as 1, as in teamname#5 with 3. Only
    // one suffix is taken: a#3b#1 loses #1 and keeps #3.
    const struct {
        const char *name;
        int highest;
        const char *bare;
        int n;
    } suffixes[] = {
        {"teamname#2", 3, "teamname", 2}, {"team#2name", 3, "teamname", 2}, {"teamname", 3, "teamname", 1},
        {"personname#5", 5, "personname", 5}, {"teamname#5", 3, "teamname#5", 1}, {"#2x", 3, "#2x", 1},
        {"a#3b#1", 3, "a#3b", 1},
    };
    for (const auto &entry : suffixes) {
        SCOPED_TRACE(entry.name);
        // The call cuts the suffix out of the string it is given, so each row needs a fresh one.
        VOND_STRING name(entry.name);
        EXPECT_EQ(take_text_token_index(&name, entry.highest), entry.n);
        EXPECT_STREQ(name.c_str(), entry.bare);
    }
}

TEST(TextTokens, ObjectFamiliesFindTheirObjectAndHandlersCanBeAdded)
{
    REQUEST request;
    request.put(0, &request.team, TEXT_ARGUMENT_TEAM);
    // The coach answers for [%personname], because a coach can stand in for a person.
    request.put(1, &request.team, TEXT_ARGUMENT_COACH);
    // The team is there: until its handler comes, the name is echoed, and a
    // second team that is missing falls back to the first.
    EXPECT_EQ(request.fill("[%TeamName#2] / [%personname] / [%teamplayer]"), "teamname / personname /  ");

    set_text_token_handler(TEXT_TOKEN_FAMILY::TEAM, echo_with_marks);
    ASSERT_TRUE(set_general_token_handler("ballpark", echo_with_marks));
    EXPECT_EQ(request.fill("[%teamname nick] at [%Ballpark]"), "<teamname nick> at <ballpark>");
    // Null removes the handler; left in place, it would also answer in tests that run later in the
    // process.
    set_text_token_handler(TEXT_TOKEN_FAMILY::TEAM, nullptr);
    ASSERT_TRUE(set_general_token_handler("ballpark", nullptr));
    EXPECT_EQ(request.fill("[%teamname] at [%ballpark]"), "teamname at  ");
}

TEST(TextArguments, LookupsByKindAndRank)
{
    int objects[6];
    text_argument_list list;
    clear_text_arguments(&list);
    EXPECT_EQ(list.kinds[9], TEXT_ARGUMENT_NONE);
    EXPECT_EQ(list.extras[9], -1);
    EXPECT_EQ(list.objects[9], nullptr);
    // Two teams give the ranks something to tell apart, and no slot holds a person yet.
    const intptr_t kinds[] = {TEXT_ARGUMENT_TEAM, TEXT_ARGUMENT_COACH, TEXT_ARGUMENT_TEAM, TEXT_ARGUMENT_PLAYER,
                              TEXT_ARGUMENT_STRING, TEXT_ARGUMENT_NONE};
    for (int i = 0; i < 6; ++i) {
        list.objects[i] = &objects[i];
        list.kinds[i] = kinds[i];
    }
    // Ranks start at 1, so 0 finds nothing.
    const struct {
        intptr_t kind;
        int n;
        const void *found;
    } cases[] = {
        {TEXT_ARGUMENT_TEAM, 1, &objects[0]},   {TEXT_ARGUMENT_TEAM, 2, &objects[2]},
        {TEXT_ARGUMENT_TEAM, 3, nullptr},       {TEXT_ARGUMENT_TEAM, 0, nullptr},
        {TEXT_ARGUMENT_PERSON, 1, &objects[1]},   // no person: the coach stands in before the player
        {TEXT_ARGUMENT_PERSON, 2, &objects[3]}, {TEXT_ARGUMENT_PERSON, 3, nullptr},
        {TEXT_ARGUMENT_COACH, 1, &objects[1]},  {TEXT_ARGUMENT_LEAGUE, 1, nullptr},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.kind << "#" << entry.n);
        EXPECT_EQ(find_text_argument(&list, entry.kind, entry.n), entry.found);
    }
    // A real person is found before any stand-in.
    list.kinds[4] = TEXT_ARGUMENT_PERSON;
    EXPECT_EQ(find_text_argument(&list, TEXT_ARGUMENT_PERSON, 1), &objects[4]);
    EXPECT_EQ(find_text_argument(&list, TEXT_ARGUMENT_PERSON, 2), nullptr);
    EXPECT_EQ(find_text_argument(nullptr, TEXT_ARGUMENT_TEAM, 1), nullptr);
}
