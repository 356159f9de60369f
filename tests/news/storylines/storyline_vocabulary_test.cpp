// storyline_vocabulary_test.cpp - the trigger-event and condition names:
// lookups in any case and with blanks, the round trip of every name, the
// families of the codes and the contexts that accept them.
#include "news/storylines/storyline_vocabulary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "news/storylines/storyline_condition_tests.h"

namespace {

using C = STORYLINE_CONDITION_CONTEXT;
using F = STORYLINE_CONDITION_FAMILY;

// The lookup by code returns this text, not null, for a code without a name, so callers have to
// compare the text.
constexpr const char *UNKNOWN_TRIGGER = "#unknown trigger ID";

// Blanks are removed only at the ends, so "player traded" with a blank for the underscore is
// unknown. Missing, empty and unknown names all give 0, the same as not_set, and cannot be told
// apart by the result.
TEST(StorylineTriggerNames, LookupsTrimAndIgnoreCase)
{
    const struct {
        const char *text;
        int32_t code;
    } cases[] = {
        {"  Player_Traded ", 46}, {"season_start", 30},  {"\tTEAM_CLINCHES_DIVISION_TITLE\n", 93},
        {"not_set", 0},           {"NOT_SET", 0},        {"", 0},
        {"   ", 0},               {nullptr, 0},          {"player traded", 0},
        {"allstar_announcement", 1},
    };
    for (const auto &each : cases)
        EXPECT_EQ(storyline_trigger_event_from_name(each.text), each.code) << (each.text ? each.text : "(null)");
}

// Goes from code to name and back. Two codes sharing a name would fail here, since the name can
// lead to only one of them.
TEST(StorylineTriggerNames, EveryNamedCodeRoundTrips)
{
    int named = 0;
    for (int32_t code = 1; code <= STORYLINE_TRIGGER_EVENT_MAX; ++code) {
        const char *name = storyline_trigger_event_name(code);
        if (std::strcmp(name, UNKNOWN_TRIGGER) == 0)
            continue;
        ++named;
        EXPECT_EQ(storyline_trigger_event_from_name(name), code) << name;
    }
    // The loop skips codes without a name, so a name lost from the table would go unnoticed
    // without this total. It has to change whenever an event is added.
    EXPECT_EQ(named, 82);
    EXPECT_STREQ(storyline_trigger_event_name(0), "NOT_SET");
    EXPECT_STREQ(storyline_trigger_event_name(46), "PLAYER_TRADED");
    // Covers gaps between the named codes as well as values outside them, such as -1.
    for (const int32_t unnamed : {48, 52, 53, 54, 77, 81, 86, -1, 94, 119})
        EXPECT_STREQ(storyline_trigger_event_name(unnamed), UNKNOWN_TRIGGER) << unnamed;
}

// The families as the storyline conditions list them, by code range.
F expected_family(int32_t code)
{
    // The order of the tests matters: the later ones rely on earlier codes having returned. Code
    // 10 passes this line and becomes WORLD at the next; the codes up to 6 would do so too if that
    // test came first.
    if (code <= 6 || code == 16 || code == 17 || (code >= 91 && code <= 97) || code >= 188)
        return F::LEAGUE;
    if (code <= 15 || code == 81)
        return F::WORLD;
    if ((code >= 18 && code <= 23) || (code >= 82 && code <= 88))
        return F::PERSON;
    if ((code >= 24 && code <= 60) || (code >= 98 && code <= 141))
        return F::PLAYER;
    if (code >= 61 && code <= 68)
        return F::COACH;
    if ((code >= 69 && code <= 74) || (code >= 157 && code <= 187))
        return F::TEAM;
    if (code >= 75 && code <= 78)
        return F::OWNER;
    if (code == 79)
        return F::STORYLINE_ONCE;
    if (code == 80)
        return F::USAGE_INTERVAL;
    if (code >= 142 && code <= 156)
        return F::PERSONNEL;
    // From 1 upward only 89 and 90 get here, the two rows without a name.
    return F::NONE;
}

// The name's prefix tells the family, as the storyline files' contexts
// are stated.
bool prefix_fits(const std::string &name, F family)
{
    // Searching backwards from position 0 can match only at the start of the name. The underscore
    // in each prefix keeps "personnel_" names from passing as "person_" ones.
    const auto starts = [&name](const char *prefix) { return name.rfind(prefix, 0) == 0; };
    switch (family) {
    // The only family with several prefixes; is_minor_league fits none of them and is compared as
    // a whole.
    case F::LEAGUE: return starts("only_in_") || starts("not_in_") || starts("league_") || name == "is_minor_league";
    case F::WORLD: return starts("world_");
    case F::PERSON: return starts("person_");
    case F::PLAYER: return starts("player_");
    case F::COACH: return starts("coach_");
    case F::OWNER: return starts("owner_");
    case F::PERSONNEL: return starts("personnel_");
    case F::TEAM: return starts("team_");
    case F::STORYLINE_ONCE: return name == "storyline_happens_only_once";
    case F::USAGE_INTERVAL: return name == "min_usage_interval_days";
    case F::NONE: break;
    }
    return false;
}

// Checks the table against a family list written out separately and against the names, so a row in
// the wrong place is caught from two sides.
TEST(StorylineConditionTable, EveryCodeHasItsRowFamilyAndTest)
{
    int named = 0;
    for (int32_t code = 1; code <= STORYLINE_CONDITION_CODE_MAX; ++code) {
        SCOPED_TRACE(code);
        const STORYLINE_CONDITION_ROW *row = find_storyline_condition_row(code);
        // Must stop the test, because the lines below read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->code, code);
        EXPECT_EQ(row->family, expected_family(code));
        // Unnamed rows still exist, so that each code has a row, but they have no name or test to
        // check.
        if (!row->name) {
            EXPECT_TRUE(code == 89 || code == 90);
            continue;
        }
        ++named;
        EXPECT_TRUE(prefix_fits(row->name, row->family)) << row->name;
        // These two conditions are handled outside the table and have no test function. The
        // comparison works both ways: any other named row must have one.
        const bool own_code = row->family == F::STORYLINE_ONCE || row->family == F::USAGE_INTERVAL;
        EXPECT_EQ(row->test == nullptr, own_code) << row->name;
    }
    // Codes 1 to 190 less the two unnamed ones, 89 and 90.
    EXPECT_EQ(named, 188);
    EXPECT_EQ(find_storyline_condition_row(0), nullptr);
    EXPECT_EQ(find_storyline_condition_row(191), nullptr);
    // The family of an unknown code is NONE, so callers can ask for it without looking for the row
    // first.
    EXPECT_EQ(get_storyline_condition_family(191), F::NONE);
    EXPECT_EQ(storyline_condition_name(90), nullptr);
}

// The article context accepts all named conditions but one, so it serves for the whole round trip.
TEST(StorylineConditionNames, EveryNameRoundTripsWhereItIsAllowed)
{
    for (int32_t code = 1; code <= STORYLINE_CONDITION_CODE_MAX; ++code) {
        const char *name = storyline_condition_name(code);
        if (!name)
            continue;
        // Code 79 is the exception: it applies to a storyline as a whole and is refused for an
        // article.
        const C context = code == 79 ? C::STORYLINE : C::ARTICLE;
        EXPECT_EQ(storyline_condition_from_name(name, context), code) << name;
        std::string shouted = std::string(" ") + name + "\t";
        for (char &letter : shouted)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        EXPECT_EQ(storyline_condition_from_name(shouted.c_str(), context), code) << shouted;
    }
}

// A condition is accepted only where its subject exists. The pairs show the same name on both
// sides of the limit: person_age_min gives 18 for a player or an owner, but 0 for a team or a
// storyline.
TEST(StorylineConditionNames, ANameOutsideItsContextGivesNothing)
{
    const struct {
        const char *name;
        C context;
        // The expected code, with 0 for a name that is unknown or not allowed in the context. The
        // result does not tell these two apart.
        int32_t code;
    } cases[] = {
        {"person_age_min", C::TEAM, 0},
        {"person_age_min", C::PLAYER, 18},
        {"person_age_min", C::OWNER, 18},
        {"person_age_min", C::STORYLINE, 0},
        {"player_fa", C::OWNER, 0},
        {"player_fa", C::PLAYER, 39},
        {"storyline_happens_only_once", C::STORYLINE, 79},
        {"storyline_happens_only_once", C::ARTICLE, 0},
        {"min_usage_interval_days", C::ARTICLE, 80},
        {"min_usage_interval_days", C::LEAGUE, 0},
        {"world_year", C::STORYLINE, 9},
        {"world_year", C::LEAGUE, 0},
        {"is_minor_league", C::LEAGUE, 16},
        {"not_in_spring", C::STORYLINE, 189},
        {"league_level", C::TEAM, 0},
        {"team_record_min", C::TEAM, 69},
        {"team_record_min", C::STORYLINE, 0},
        {"coach_handle_rookies_min", C::MANAGER, 63},
        {"coach_handle_rookies_min", C::OWNER, 0},
        {"owner_patience_min", C::OWNER, 75},
        {"owner_patience_min", C::COACH, 0},
        {"personnel_fa", C::MANAGER, 146},
        {"personnel_fa", C::PLAYER, 0},
        {"  Team_Focus ", C::TEAM, 160},
        {"team_focus_changes", C::ARTICLE, 0},
        {"", C::ARTICLE, 0},
        {nullptr, C::ARTICLE, 0},
    };
    // The near miss team_focus_changes shows that the whole name must match: team_focus alone is
    // known, but a longer name beginning with it gives 0.
    for (const auto &each : cases)
        EXPECT_EQ(storyline_condition_from_name(each.name, each.context), each.code)
            << (each.name ? each.name : "(null)") << " in context " << static_cast<int>(each.context);
}

}  // namespace
