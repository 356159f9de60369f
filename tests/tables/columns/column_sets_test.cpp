// column_sets_test.cpp - the built-in column sets, read from their CSV:
// each ends at its mark with unique ids, and the sets hold the columns,
// widths and keys their tables are built from.
#include "tables/columns/column_sets_csv.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tables/columns/coach_columns.h"
#include "tables/columns/message_columns.h"
#include "tables/columns/player_columns.h"
#include "tables/records/table_view.h"

namespace {

// Turns the CSV text of the column sets into one ordered list of entries per set name and checks
// those lists, then builds table views to check what the sets lead to. The first two tests go
// through sets_from_csv(), which splits each line with csv_fields(); the entries of a set stay in
// the order of their rows, so the last one can be tested as the end mark. The third test asks the
// column-set functions instead and looks at the sort keys, categories and widths of the resulting
// views.
struct CSV_ENTRY {
    int entry = 0;
    int id = 0;
    std::string name;
    int width = 0;
    int shown = 0;
};

// Splits a line on commas outside quotes; quotes are dropped.
std::vector<std::string> csv_fields(const std::string &line)
{
    // Starting with one empty field keeps fields.back() valid from the first character on. Each
    // comma outside quotes opens another field, so the line a,"b,c", gives three: a, then b,c,
    // then an empty one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quote inside quotes stands for one quote character, and ++i takes the second
        // of the pair. This has to come before the plain quote test, which would close and reopen
        // the quoted part and lose the character.
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::map<std::string, std::vector<CSV_ENTRY>> sets_from_csv()
{
    std::map<std::string, std::vector<CSV_ENTRY>> sets;
    std::istringstream csv(column_sets_csv());
    std::string line;
    std::getline(csv, line);
    while (std::getline(csv, line)) {
        const std::vector<std::string> fields = csv_fields(line);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. The size
        // test after it then keeps a short line away from the indexes used below.
        EXPECT_EQ(fields.size(), 13u) << line;
        if (fields.size() != 13u)
            continue;
        // The set is created in the map by its first row. std::stoi throws on a blank or
        // non-numeric field, so a bad number is not taken for 0.
        sets[fields[0]].push_back({std::stoi(fields[1]), std::stoi(fields[2]), fields[3], std::stoi(fields[7]),
                                   std::stoi(fields[9])});
    }
    return sets;
}

// Sets named here are held to the coach id range. A name that is not listed and does not start
// with "messages" is checked against the player blocks, so a new coach set has to be added here.
const std::set<std::string> COACH_SETS = {"coaches", "team_coaches", "scout_ratings", "coach_ratings",
                                          "trainer_ratings"};
// Both ends of a block are inclusive and the gaps between blocks count: 40 and 101 pass, 41 to 100
// do not.
const std::pair<int, int> PLAYER_BLOCKS[] = {{1, 40},    {101, 120}, {201, 241}, {301, 319}, {401, 403},
                                             {501, 538}, {601, 670}, {701, 720}, {801, 814}};

// Writes each shown entry as name, space, width and "; ", the last one included. Because every
// part ends the same way, the lengths of two such texts can be added.
std::string shown_with_widths(const std::vector<CSV_ENTRY> &set)
{
    std::string shown;
    for (const CSV_ENTRY &entry : set) {
        if (entry.shown)
            shown += entry.name + " " + std::to_string(entry.width) + "; ";
    }
    return shown;
}

}   // namespace

TEST(ColumnSets, EachEndsAtItsMarkWithUniqueIdsInTheirBlocks)
{
    const auto sets = sets_from_csv();
    const std::map<std::string, size_t> entries = {
        {"team_players_3", 255}, {"team_players_9", 256}, {"all_players", 256}, {"potential_ratings", 256},
        {"coaches", 34},         {"team_coaches", 34},    {"messages_3", 3},    {"messages_2", 2},
    };
    EXPECT_EQ(sets.size(), static_cast<size_t>(PLAYER_COLUMN_SET_COUNT + COACH_COLUMN_SET_COUNT
                                                + MESSAGE_COLUMN_SET_COUNT));
    for (const auto &[name, set] : sets) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(set.empty());
        EXPECT_TRUE(set.back().name.empty());
        EXPECT_EQ(set.back().id, 0);
        std::set<int> ids;
        // Stops before the last entry, the end mark, whose empty name would fail the checks in the
        // loop.
        for (size_t i = 0; i + 1 < set.size(); ++i) {
            EXPECT_FALSE(set[i].name.empty()) << "entry " << i;
            EXPECT_NE(set[i].width, 0) << set[i].name;
            EXPECT_TRUE(ids.insert(set[i].id).second) << "id " << set[i].id;
            const int id = set[i].id;
            bool in_block = false;
            // rfind with position 0 is a starts-with test. Message ids begin at 0, the id the mark
            // also carries, so in these sets the empty name is what tells the mark from a column.
            if (name.rfind("messages", 0) == 0)
                in_block = id >= 0 && id <= 2;
            else if (COACH_SETS.count(name))
                in_block = id >= 1001 && id <= 1405;
            else {
                for (const auto &[first, last] : PLAYER_BLOCKS)
                    in_block = in_block || (id >= first && id <= last);
            }
            EXPECT_TRUE(in_block) << "id " << id;
        }
        const auto expected = entries.find(name);
        if (expected != entries.end()) {
            // The expected counts leave out the mark: 255 columns for team_players_3 mean 256 rows
            // in the CSV.
            EXPECT_EQ(set.size() - 1, expected->second);
        }
    }
}

TEST(ColumnSets, DefaultSetsShowTheirColumnsAtTheirWidths)
{
    const auto sets = sets_from_csv();
    EXPECT_EQ(shown_with_widths(sets.at("coaches")),
              "Position (Short) -28; Name -150; Team (Short) -40; League (Short) -60; League Level (Short) -40; "
              "Date of Birth 4; Age -40; Nationality 4; Experience 3; ");
    EXPECT_EQ(shown_with_widths(sets.at("team_coaches")),
              "Position (Short) -40; Name -150; Date of Birth 4; Age -40; Nationality -80; Experience -40; ");
    EXPECT_EQ(shown_with_widths(sets.at("messages_2")), "Subject 10; Date 2; ");
    EXPECT_EQ(shown_with_widths(sets.at("team_ml_players")),
              "Tag Controls -18; Position -36; Name (Short) -110; Team (Short) -40; League Level (Short) -40; "
              "Age -36; Overall Rating 3; Potential Rating 3; Contact 3; Power 3; Eye 3; Stuff 3; Movement 3; "
              "Control 3; ");
    // Compares lengths, not texts: the five scouting columns may stand anywhere among those that
    // the coaches set shows.
    EXPECT_EQ(shown_with_widths(sets.at("scout_ratings")).size(),
              shown_with_widths(sets.at("coaches")).size() + std::string("Scout Majors 4; Scout Minors 4; "
                                                                         "Scout International 4; Scout Amateurs 4; "
                                                                         "Amateur Preference 6; ")
                                                                 .size());
}

TEST(ColumnSets, ViewsFromTheSetsSortAsTheirTablesExpect)
{
    const TABLE_VIEW players("Default", player_column_set(PLAYER_COLUMN_SET::ALL_PLAYERS), player_view_categories());
    EXPECT_EQ(players.categories.count(), 8);
    EXPECT_EQ(players.count_in_category(6), 19);
    // Stops the test here if there are fewer than three sort keys, since the lines below follow
    // the pointers for keys 0 to 2.
    ASSERT_NE(players.get_sort_column(2), nullptr);
    EXPECT_STREQ(players.get_sort_column(0)->name, "Position");
    EXPECT_EQ(players.get_sort_column(0)->sort_direction, 1);
    EXPECT_STREQ(players.get_sort_column(1)->name, "Uniform Number");
    EXPECT_STREQ(players.get_sort_column(2)->name, "Name (Short)");

    // A preset view brought onto a team_ml table keeps that table's widths;
    // the tag column never takes a key.
    TABLE_VIEW preset("Potential Ratings", player_column_set(PLAYER_COLUMN_SET::POTENTIAL_RATINGS), nullptr);
    preset.toggle_sort(0, false);
    const TABLE_VIEW team_ml("Default", player_column_set(PLAYER_COLUMN_SET::TEAM_ML_PLAYERS), nullptr);
    preset.restore_columns(team_ml);
    // Index 5 is the sixth shown column. Its width of -36 is one that the team_ml_players text in
    // the test above lists, for Position and for Age.
    EXPECT_EQ(preset.get_shown_column(5)->id, 7);
    EXPECT_EQ(preset.get_shown_column(5)->width, -36);
    EXPECT_STREQ(preset.get_sort_column(0)->name, "Position");

    const TABLE_VIEW coaches("Default", coach_column_set(COACH_COLUMN_SET::COACHES), coach_view_categories());
    EXPECT_STREQ(coaches.get_sort_column(0)->name, "Name (Short)");
    // Asking for a key past the last one gives null, so this line says that the coaches set sorts
    // by a single column.
    EXPECT_EQ(coaches.get_sort_column(1), nullptr);
    EXPECT_EQ(coaches.categories.count(), 4);

    const TABLE_VIEW messages("Default", message_column_set(MESSAGE_COLUMN_SET::ALL_COLUMNS), message_view_categories());
    EXPECT_EQ(messages.columns.count(), 3);
    EXPECT_EQ(messages.sort_keys.count(), 3);

    int offered_to_kind_12 = 0;
    for (const PLAYER_PRESET_VIEW &view : player_preset_views)
        offered_to_kind_12 += player_preset_view_offered(view, 12) ? 1 : 0;
    EXPECT_EQ(offered_to_kind_12, 1);
    EXPECT_EQ(player_default_column_set(9), PLAYER_COLUMN_SET::TEAM_PLAYERS_CONTRACTS);
}
