// table_filter_test.cpp - the filter rule over rows, text and number
// comparisons, list edits that keep the "Or" groups, and stored conditions.
#include "tables/records/table_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/memory_device.h"
#include "tables/records/table_view.h"

namespace {

// The type is fixed to CONDITION_IS because the callers that use this helper test how conditions
// are joined or edited, not how they compare. The flags are stored as 0 or 1, and logical_or joins
// the condition to the one before it in the list.
TABLE_FILTER_CONDITION table_filter_condition_on(int16_t id, bool logical_or, bool enabled = true)
{
    TABLE_FILTER_CONDITION condition;
    condition.id = id;
    condition.type = CONDITION_IS;
    condition.enabled = enabled ? 1 : 0;
    condition.logical_or = logical_or ? 1 : 0;
    return condition;
}

// A filter of conditions joined as given; each condition's id names the
// bit of the row that it tests.
std::unique_ptr<TABLE_FILTER> filter_of(const std::vector<TABLE_FILTER_CONDITION> &conditions)
{
    // Conditions go straight into the list instead of through add_condition, so the list holds
    // exactly the entries given, an id of -1 included. Each entry is a fresh copy, so one start
    // list can serve several cases.
    auto filter = std::make_unique<TABLE_FILTER>();
    for (const TABLE_FILTER_CONDITION &condition : conditions)
        filter->conditions.add(std::make_unique<TABLE_FILTER_CONDITION>(condition));
    return filter;
}

// Swaps the real cell comparison for a bit test, which leaves just the joining rule of
// apply_table_filter under test. Row 6, binary 0110, meets the conditions with ids 1 and 2 and no
// others.
bool row_passes(const TABLE_FILTER &filter, unsigned row_bits)
{
    return apply_table_filter(filter, [row_bits](const TABLE_FILTER_CONDITION &condition) {
        // The shift binds tighter than the &, so the wanted bit is moved down first and then
        // masked. The id must lie from 0 to below the width of unsigned, as a shift by -1 would be
        // undefined; callers pass ids 0 to 3.
        return (row_bits >> condition.id & 1u) != 0;
    });
}

// Writes each id followed by the join that condition has to the one before it, so "1&2&3|4&" reads
// as 1 and (2 or 3) and 4. The first sign has nothing to its left. Any logical_or other than 0
// prints as "|".
std::string joins_of(const TABLE_FILTER &filter)
{
    std::string joins;
    for (int32_t i = 0; i < filter.conditions.count(); ++i)
        joins += std::to_string(filter.conditions.get(i)->id) + (filter.conditions.get(i)->logical_or ? "|" : "&");
    return joins;
}

}   // namespace

TEST(TableFilterRule, OrRunsFormGroupsThatEveryRowMustMeet)
{
    // c1 or c2, and c3 or c4, over every row.
    const auto filter = filter_of({table_filter_condition_on(0, false), table_filter_condition_on(1, true),
                                   table_filter_condition_on(2, false), table_filter_condition_on(3, true)});
    // Sixteen rows cover every combination of four met or unmet conditions.
    for (unsigned row = 0; row < 16; ++row) {
        SCOPED_TRACE(row);
        // Row 5 (0101) passes, with one condition met in each group. Row 8 (1000) must fail, as
        // nothing in the first group is met; a plain left-to-right reading, ((c1 or c2) and c3) or
        // c4, would let it through.
        const bool expected = ((row & 1) || (row & 2)) && ((row & 4) || (row & 8));
        EXPECT_EQ(row_passes(*filter, row), expected);
    }
}

TEST(TableFilterRule, DisabledConditionsArePassedOver)
{
    struct CASE {
        const char *what;
        std::vector<TABLE_FILTER_CONDITION> conditions;
        unsigned row;
        bool passes;
    };
    // Row 2 meets the condition with id 1 and not id 0; row 1 is the reverse. In the last case id
    // 1 is met but disabled, so the group rests on id 0, which row 2 does not meet, and the row
    // fails.
    const CASE cases[] = {
        {"all disabled passes every row",
         {table_filter_condition_on(0, false, false), table_filter_condition_on(1, false, false)},
         0,
         true},
        {"no condition passes every row", {}, 0, true},
        {"a disabled first then And tests the second",
         {table_filter_condition_on(0, false, false), table_filter_condition_on(1, false)},
         2,
         true},
        {"a disabled first then And, second not met",
         {table_filter_condition_on(0, false, false), table_filter_condition_on(1, false)},
         1,
         false},
        {"a disabled first then Or tests the second",
         {table_filter_condition_on(0, false, false), table_filter_condition_on(1, true)},
         2,
         true},
        {"a disabled group member does not rescue it",
         {table_filter_condition_on(0, false), table_filter_condition_on(1, true, false)},
         2,
         false},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(row_passes(*filter_of(test.conditions), test.row), test.passes);
    }
    // Index 2 is the case with a disabled condition followed by an enabled one, so one of its two
    // counts. Adding a case above it would shift this index.
    EXPECT_EQ(count_active_filter_conditions(*filter_of(cases[2].conditions)), 1);
}

TEST(TableFilterRule, TextComparisonsFoldCaseAndAccents)
{
    struct CASE {
        // A raw byte, so the table can also pass 0, which must meet nothing even when cell and
        // text are equal.
        uint8_t type;
        const char *cell;
        const char *text;
        bool met;
    };
    // The accented letters are single Latin-1 bytes. A hex escape runs on for as long as hex
    // digits follow, so a new entry with a letter from a to f right after an escape needs its
    // literal split in two.
    const CASE cases[] = {
        {CONDITION_ENDS_WITH, "Winters", "ers", true},
        {CONDITION_ENDS_WITH, "Banana", "na", true},   // "na" also occurs earlier
        {CONDITION_ENDS_WITH, "Banana", "an", false},
        {CONDITION_BEGINS_WITH, "\xC9migr\xE9", "emi", true},
        {CONDITION_CONTAINS, "Jos\xE9 Mart\xEDnez", "TIN", true},
        {CONDITION_CONTAINS, "Smith", "smyth", false},
        {CONDITION_IS, "M\xFCller", "muller", true},
        {CONDITION_IS_NOT, "Jones", "jones", false},
        {CONDITION_IS_NOT, "Jones", "Smith", true},
        {CONDITION_IS_NOT, "", "Smith", false},   // a cell without text meets nothing
        {CONDITION_IS_NOT, nullptr, "Smith", false},
        {CONDITION_CONTAINS, "Smith", "", false},   // nor does an empty condition text
        {CONDITION_ENDS_WITH, "na", "Banana", false},
        {CONDITION_IS_BETWEEN, "Smith", "Smith", false},
        {0, "Smith", "Smith", false},
    };
    for (const CASE &test : cases) {
        // Building a std::string from a null pointer is undefined, so the case without a cell is
        // named "(none)" in the trace.
        SCOPED_TRACE(std::string(test.cell ? test.cell : "(none)") + " / " + test.text);
        EXPECT_EQ(table_text_condition_met(test.type, test.cell, test.text), test.met);
    }
}

TEST(TableFilterRule, NumberComparisons)
{
    TABLE_FILTER_CONDITION between;
    between.type = CONDITION_IS_BETWEEN;
    // The bounds are given high first on purpose: 60 and then 40 must still mean the range from 40
    // to 60. Both ends belong to it, so 40.0 and 60.0 are met while 39.9 and 60.1 are not.
    between.value = 60;
    between.secondary_value = 40;
    for (double value : {39.9, 40.0, 50.0, 60.0, 60.1}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(table_number_condition_met(between, value), value >= 40 && value <= 60);
    }
    TABLE_FILTER_CONDITION condition;
    condition.value = 25;
    // The same value, 25 against 25, fixes the edge from both sides: "at least" includes it and
    // "below" does not. A text comparison such as CONDITION_CONTAINS is never met by a number.
    condition.type = CONDITION_IS_AT_LEAST;
    EXPECT_TRUE(table_number_condition_met(condition, 25));
    condition.type = CONDITION_IS_BELOW;
    EXPECT_FALSE(table_number_condition_met(condition, 25));
    condition.type = CONDITION_CONTAINS;
    EXPECT_FALSE(table_number_condition_met(condition, 25));
}

TEST(TableFilterEdits, InsertAndRemoveKeepTheGroups)
{
    // 1 & (2 | 3) & 4
    const std::vector<TABLE_FILTER_CONDITION> start = {
        table_filter_condition_on(1, false), table_filter_condition_on(2, false), table_filter_condition_on(3, true),
        table_filter_condition_on(4, false)};
    struct INSERT_CASE {
        const char *what;
        int32_t index;
        const char *joins;
    };
    // At index 2 the new 9 lands between 2 and 3 and takes Or, so the group becomes 2, 9 or 3. At
    // index 3 it joins that group instead of standing on its own before 4. Index 4 equals the
    // count and is still a valid place.
    const INSERT_CASE inserts[] = {
        {"into the middle of an Or group", 2, "1&2&9|3|4&"},
        {"after the last member of an Or group", 3, "1&2&3|9|4&"},
        {"at 0 before a first condition joined with And", 0, "9&1&2&3|4&"},
        {"at count appends", 4, "1&2&3|4&9&"},
        {"at count + 1 does nothing", 5, "1&2&3|4&"},
        {"at -1 does nothing", -1, "1&2&3|4&"},
    };
    for (const INSERT_CASE &test : inserts) {
        SCOPED_TRACE(test.what);
        auto filter = filter_of(start);
        TABLE_FILTER_CONDITION added = table_filter_condition_on(9, false);
        // 7 would print as "|", so the "9&" results at 0 and at the end show that insert_condition
        // sets the join itself and does not keep the caller's value.
        added.logical_or = 7;   // what an ignored insert must leave
        filter->insert_condition(test.index, &added);
        EXPECT_EQ(joins_of(*filter), test.joins);
        if (test.index < 0 || test.index > 4) {
            EXPECT_EQ(added.logical_or, 7);
        }
    }
    struct REMOVE_CASE {
        const char *what;
        int32_t index;
        const char *joins;
    };
    // Removing 2, the head of its group, would leave 3 with Or and tie it to 1, giving 1 or 3;
    // handing over And keeps 1 required. Index 4 is the count, which an insert accepts but a
    // removal does not.
    const REMOVE_CASE removes[] = {
        {"the head of a group hands And to the next member", 1, "1&3&4&"},
        {"an Or member leaves the next one", 2, "1&2&4&"},
        {"out of range does nothing", 4, "1&2&3|4&"},
    };
    for (const REMOVE_CASE &test : removes) {
        SCOPED_TRACE(test.what);
        auto filter = filter_of(start);
        filter->remove_condition(test.index);
        EXPECT_EQ(joins_of(*filter), test.joins);
    }
}

TEST(TableFilterEdits, AddFillsABlankRowAndCopiesCompareConditionsOnly)
{
    TABLE_FILTER filter;
    filter.add_condition(table_filter_condition_on(5, false));
    // An id of -1 marks a row with no column chosen. The next add takes that place instead of
    // appending, so 6 ends up at index 1 and brings its own Or.
    filter.add_condition(table_filter_condition_on(-1, false));   // the dialog's blank row
    filter.add_condition(table_filter_condition_on(6, true));
    EXPECT_EQ(joins_of(filter), "5&6|");
    EXPECT_EQ(filter.find_condition_index(6), 1);
    EXPECT_EQ(filter.find_condition_index(7), -1);

    TABLE_FILTER copy;
    copy.copy_from(filter);
    // The names now differ while conditions_equal must still hold, so the comparison looks at
    // conditions alone.
    copy_table_text(copy.name, "Other name");
    EXPECT_TRUE(copy.conditions_equal(filter));
    // Had copy_from shared the condition objects, this change would show in both filters and they
    // would still compare equal. The result also shows that the enabled flag is part of the
    // comparison.
    copy.get_condition(1)->enabled = 0;
    EXPECT_FALSE(copy.conditions_equal(filter));
    TABLE_FILTER_CONDITION found;
    EXPECT_EQ(copy.find_condition(6, &found), 1);
    EXPECT_EQ(found.enabled, 0);
    EXPECT_EQ(get_table_saved_filter(0, nullptr), nullptr);
}

TEST(TableFilterEdits, ConditionsOnColumnsAViewLacksAreDropped)
{
    // Room for two columns and a default one, whose empty name ends the set. Without it the view
    // would read past the array.
    TABLE_VIEW_COLUMN set[3];
    set[0].init("", "", "Kept", 5, 0, 3, 0, 1, -1, -1, 0);
    // This column is in the view but not shown. Its condition must survive, since belonging to the
    // view is what counts.
    set[1].init("", "", "Also kept", 7, 0, 3, 0, 0, -1, -1, 0);
    const TABLE_VIEW view("v", set, nullptr);
    // Both conditions on 9 go, as does the -1, which matches no column. What stays is 7 with And
    // and 5 with its Or, so the two now form one group.
    auto filter = filter_of({table_filter_condition_on(9, false), table_filter_condition_on(7, false),
                             table_filter_condition_on(9, true), table_filter_condition_on(5, true),
                             table_filter_condition_on(-1, false)});
    filter->remove_conditions_not_in_view(view);
    EXPECT_EQ(joins_of(*filter), "7&5|");
}

TEST(TableFilterIo, OldConditionsComeBackInTheCurrentForm)
{
    const std::string data = KVRN_TEST_DATA_DIR "/tables/data/";
    TABLE_FILTER_CONDITION condition;
    ASSERT_TRUE(load_from_bytes(condition, file_bytes(data + "condition_v1")));
    EXPECT_EQ(condition.id, 812);   // the low 16 bits of the wide id
    EXPECT_EQ(condition.type, CONDITION_IS_BETWEEN);
    EXPECT_STREQ(condition.text, "x");
    // The two numbers come back in their stored order, high first; loading does not sort them.
    EXPECT_EQ(condition.value, 60.0);
    EXPECT_EQ(condition.secondary_value, 40.0);
    EXPECT_EQ(condition.enabled, 1);
    EXPECT_EQ(condition.logical_or, 1);
    const std::vector<uint8_t> current = file_bytes(data + "condition_v2");
    // Loading the old form and saving again must give the current form byte for byte, which is two
    // bytes shorter than the old one.
    EXPECT_EQ(saved_bytes(condition), current);
    EXPECT_EQ(current.size() + 2, file_bytes(data + "condition_v1").size());

    std::vector<uint8_t> wrong = current;
    // The first byte tells the reader which form follows, and 3 is none it accepts.
    wrong[0] = 3;
    TABLE_FILTER_CONDITION refused;
    EXPECT_FALSE(load_from_bytes(refused, wrong));
}

TEST(TableFilterIo, FilterRoundTripAndDamage)
{
    auto filter = filter_of({table_filter_condition_on(3, false), table_filter_condition_on(4, true)});
    // A byte above 127 in the text must survive saving and loading unchanged.
    set_condition_text("Ba\xF1os", filter->get_condition(1));
    copy_table_text(filter->name, "Two");
    TABLE_FILTER back;
    ASSERT_TRUE(load_from_bytes(back, saved_bytes(*filter)));
    EXPECT_STREQ(back.name, "Two");
    EXPECT_TRUE(back.conditions_equal(*filter));

    TABLE_FILTER empty;
    const std::vector<uint8_t> empty_bytes = saved_bytes(empty);
    EXPECT_EQ(empty_bytes, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // back still holds the two conditions loaded above, so a count of 0 shows that loading
    // replaces the list and does not append to it.
    ASSERT_TRUE(load_from_bytes(back, empty_bytes));
    EXPECT_EQ(back.conditions.count(), 0);

    const std::vector<uint8_t> bytes = saved_bytes(*filter);
    // Every proper prefix must be refused, from no bytes at all to one byte short; the full length
    // is left out because it loads. A new filter for each cut keeps one failed read from affecting
    // the next.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), cut);
        TABLE_FILTER cut_filter;
        EXPECT_FALSE(cut_filter.get_from_data_device(&device)) << "cut at " << cut;
    }
}
