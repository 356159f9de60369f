// injury_news_rules_test.cpp - which injuries, diagnoses and setbacks are
// news, by tier, days and kind.
#include "model/ratings/injury_news_rules.h"

#include <gtest/gtest.h>

namespace {

// Checks four rules that decide whether an injury event makes the news, from a table of cases and
// from a count of how often the tier is needed. is_news picks the rule for a case and hands it the
// tier as a callback, so a rule that settles the matter from the injury alone need not ask for it.
enum class WHERE { IN_GAME, OFF_FIELD, DIAGNOSIS, SETBACK };

struct RULE_CASE {
    WHERE where;
    int tier;
    int days;
    bool day_to_day;
    bool career_ending;
    // Read for OFF_FIELD cases and ignored by the other three.
    bool has_description;
    bool news;
};

bool is_news(const RULE_CASE &c, int *tier_asked)
{
    // The order here is career-ending, day-to-day, days, which differs from the order in
    // RULE_CASE.
    const INJURY_FACTS injury = {c.career_ending, c.day_to_day, c.days};
    auto tier = [&] {
        ++*tier_asked;
        return c.tier;
    };
    switch (c.where) {
    case WHERE::IN_GAME: return in_game_injury_is_news(injury, tier);
    case WHERE::OFF_FIELD: return off_field_injury_is_news(injury, c.has_description, tier);
    case WHERE::DIAGNOSIS: return diagnosis_is_news(injury, tier);
    // A setback depends on the career flag and the tier alone, so the days in its rows have no
    // effect.
    case WHERE::SETBACK: return setback_is_news(c.career_ending, tier);
    }
    return false;
}

}  // namespace

TEST(InjuryNewsRules, TierDaysAndKindDecide)
{
    // Neighbouring rows straddle the limits: in a game, tier 6 needs 21 days and tier 7 needs 7,
    // while 120 days or a career end is enough at tier 1. A day-to-day injury off the field needs
    // a higher tier than a longer-lasting one: tier 4 fails at 30 days but passes at 3 without the
    // flag.
    const RULE_CASE cases[] = {
        {WHERE::IN_GAME, 6, 20, false, false, false, false},
        {WHERE::IN_GAME, 6, 21, false, false, false, true},
        {WHERE::IN_GAME, 7, 7, false, false, false, true},
        {WHERE::IN_GAME, 7, 6, false, false, false, false},
        {WHERE::IN_GAME, 1, 120, false, false, false, true},
        {WHERE::IN_GAME, 1, 1, false, true, false, true},
        {WHERE::OFF_FIELD, 4, 5, true, false, true, false},
        {WHERE::OFF_FIELD, 4, 30, true, false, true, false},
        {WHERE::OFF_FIELD, 6, 7, true, false, true, true},
        {WHERE::OFF_FIELD, 6, 6, true, false, true, false},
        {WHERE::OFF_FIELD, 4, 3, false, false, true, true},
        {WHERE::OFF_FIELD, 3, 90, false, false, true, false},
        {WHERE::OFF_FIELD, 1, 2, false, true, true, true},
        // Without a description nothing is news, however serious.
        {WHERE::OFF_FIELD, 7, 300, false, true, false, false},
        {WHERE::OFF_FIELD, 7, 30, false, false, false, false},
        {WHERE::DIAGNOSIS, 7, 30, true, false, false, false},
        {WHERE::DIAGNOSIS, 7, 300, true, true, false, false},
        {WHERE::DIAGNOSIS, 6, 21, false, false, false, true},
        {WHERE::DIAGNOSIS, 6, 20, false, false, false, false},
        {WHERE::SETBACK, 1, 10, false, true, false, true},
        {WHERE::SETBACK, 4, 10, false, false, false, true},
        {WHERE::SETBACK, 3, 10, false, false, false, false},
    };
    for (const RULE_CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.where) << " tier " << c.tier << ", " << c.days
                                        << " days" << (c.day_to_day ? ", day-to-day" : "")
                                        << (c.career_ending ? ", career-ending" : ""));
        int asked = 0;
        EXPECT_EQ(is_news(c, &asked), c.news);
    }
}

TEST(InjuryNewsRules, TheTierIsAskedOnlyWhenTheInjuryLeavesItOpen)
{
    // One counter runs through the four calls, so a single tier lookup in one of them fails the
    // final check. They cover both ways to settle early: certain news, and certainly none.
    int asked = 0;
    EXPECT_TRUE(is_news({WHERE::IN_GAME, 1, 5, false, true, false, true}, &asked));
    EXPECT_TRUE(is_news({WHERE::IN_GAME, 1, 150, false, false, false, true}, &asked));
    EXPECT_FALSE(is_news({WHERE::IN_GAME, 7, 6, false, false, false, false}, &asked));
    EXPECT_FALSE(is_news({WHERE::OFF_FIELD, 7, 60, false, false, false, false}, &asked));
    EXPECT_EQ(asked, 0);
}
