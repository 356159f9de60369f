// player_list_reference_test.cpp - the rows a player list fills, after its
// position filter, its table filter and its sort, come out as an
// independent script lists them from a dump of the raw fields.
#include "player_list_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_program.h"
#include "tables/columns/player_columns.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_filter_condition.h"
#include "tables/records/table_view.h"
#include "ui/toolkit/grid_settings.h"

namespace {

// The one operator these cases use, and it is applied to the contact column, 101.
constexpr uint8_t AT_LEAST = 11;

// One line of cases.txt, and also the first four numbers of each line in orders.txt. The script
// and the reading loop rely on this field order, so a change here has to be made in all three
// places.
struct CASE {
    int16_t column;
    // Goes into the column's sort_direction as it is.
    uint8_t byte;
    int32_t position_filter;
    int32_t contact_at_least;   // -1: no condition
};

}   // namespace

// Adds a scratch folder and a fixed rating scale to the player list fixture. googletest runs
// TearDown even after a skip in SetUp, so TearDown must cope with a folder and a scale that were
// not set.
class PlayerListReference : public PlayerListTest {
protected:
    void SetUp() override
    {
        PlayerListTest::SetUp();
        if (!program_exists("python3"))
            GTEST_SKIP() << "python3 runs the reference";
        // The process id keeps test programs running at the same time out of each other's files.
        folder = std::filesystem::temp_directory_path() / ("kvrn_list_reference_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // Saved before the change below, so that TearDown can restore it.
        saved_scale = rating_scales.actual;
        rating_scales.actual = RATING_SCALE::TWENTY_TO_EIGHTY;
        // The scale is kept both in the program's settings and in the world, and the two are set
        // alike.
        database->world->player_ratings_scale = static_cast<uint8_t>(RATING_SCALE::TWENTY_TO_EIGHTY);
    }
    void TearDown() override
    {
        rating_scales.actual = saved_scale;
        std::filesystem::remove_all(folder);
        PlayerListTest::TearDown();
    }

    std::filesystem::path folder;
    // Has a default because TearDown assigns it even when the test was skipped before the scale
    // was saved.
    RATING_SCALE saved_scale = RATING_SCALE::ONE_TO_TWENTY;
};

// Writes the raw fields and the cases to files, lets the script work out the rows for each case,
// then fills the same panel case by case and compares player ids in order.
TEST_F(PlayerListReference, FilteredAndSortedRowsMatchTheScript)
{
    // Few names, averages and ratings, so ties decide much of the order.
    static const char *const FIRST[] = {"Al", "Bo", "\xC9mile", "al"};
    // Names that differ only in case, and names that start with a byte above 0x7F, make the order
    // depend on how letters are compared.
    static const char *const LAST[] = {"Ortiz", "Baker", "\xD6lund", "ortiz", "Nash"};
    static const double AVERAGES[] = {0.250, 0.300, 0.275, 0.250, 0.312};
    // First and last names repeat together every 20 players, so each full name occurs three times.
    // Positions run from 1 to 10 and the role changes every ten players, so the six pitchers cover
    // roles 11, 12 and 13 twice.
    for (int i = 0; i < 60; ++i) {
        PLAYER &made = player(FIRST[i % 4], LAST[(i * 3) % 5], static_cast<uint8_t>(1 + i % 10));
        made.role = static_cast<uint8_t>(11 + (i / 10) % 3);
    }
    PLAYER_LIST_PANEL *list = panel(PLAYER_LIST_ALL_PLAYERS);
    // After the panel's own refresh, which reloads the scouted ratings.
    std::ofstream dump(folder / "rows.csv", std::ios::binary);
    dump << "id,first,last,position,role,avg,contact\n";
    for (int32_t i = 0; i < players.count(); ++i) {
        auto *each = players.get_as<PLAYER>(i);
        each->batting_totals.avg = AVERAGES[(i * 7) % 5];
        // The raw values run from 40 to at most 189, which fits the byte, and no two of the 60 are
        // equal. Player 5, for instance, gets 40 + 185 % 150 = 75.
        each->batting_ratings.overall.contact = static_cast<uint8_t>(40 + (i * 37) % 150);
        dump << each->player_id << "," << each->get_first_name() << "," << each->get_last_name() << ","
             << int(each->position) << "," << int(each->role) << "," << each->batting_totals.avg << ","
             << int(each->batting_ratings.overall.contact) << "\n";
    }
    // Closed here so that the rows are on disk before the script reads them; cases.txt gets the
    // same from the end of its block.
    dump.close();

    // 3 columns x 2 directions x 6 position filters x 2 contact settings make 72 cases.
    std::vector<CASE> cases;
    for (int16_t column : {526, 101, 2})
        for (uint8_t byte : {0, 1})
            for (int32_t position : {0, 14, 17, 18, 19, 12})
                for (int32_t at_least : {-1, 60})
                    cases.push_back({column, byte, position, at_least});
    {
        std::ofstream listed(folder / "cases.txt");
        for (const CASE &c : cases)
            listed << c.column << " " << int(c.byte) << " " << c.position_filter << " " << c.contact_at_least << "\n";
    }
    const std::string script =
        (std::filesystem::path(KVRN_TEST_DATA_DIR) / "tools" / "filter_player_list_reference.py").string();
    // An ASSERT, because without the script's output there is nothing to compare.
    ASSERT_EQ(run_program({"python3", script, (folder / "rows.csv").string(), (folder / "cases.txt").string(),
                           (folder / "orders.txt").string()}),
              0);

    std::ifstream orders(folder / "orders.txt");
    std::string line;
    size_t checked = 0;
    while (std::getline(orders, line)) {
        std::istringstream fields(line);
        CASE c{};
        // Read as an int, since reading into a uint8_t would take the character '0' or '1' and not
        // the number.
        int byte = 0;
        fields >> c.column >> byte >> c.position_filter >> c.contact_at_least;
        std::vector<int32_t> expected;
        // Ids follow until the line runs out; a case that matches nobody leaves the list empty.
        for (int32_t id = 0; fields >> id;)
            expected.push_back(id);

        TABLE_VIEW view("Reference", player_column_set(PLAYER_COLUMN_SET::TEAM_PLAYERS), player_view_categories());
        for (int32_t i = 0; i < view.columns.count(); ++i) {
            TABLE_VIEW_COLUMN *column = view.columns.get(i);
            column->shown = column->id == 2 || column->id == 101 || column->id == 526;
            // Priority 0 makes this the one sort column, and -1 keeps the others out of the sort.
            column->sort_priority = column->id == c.column ? 0 : -1;
            column->sort_direction = static_cast<uint8_t>(byte);
        }
        // Display order and sort keys are derived from the column fields set above, so both are
        // built after the loop and before the table receives the view.
        view.build_display_order();
        view.build_sort_keys();
        list->table->set_view(view);
        TABLE_FILTER filter;
        // For -1 the filter stays empty, leaving the position filter to decide alone.
        if (c.contact_at_least >= 0) {
            TABLE_FILTER_CONDITION condition;
            condition.id = 101;
            condition.type = AT_LEAST;
            condition.value = c.contact_at_least;
            condition.secondary_value = -1;
            condition.enabled = 1;
            set_condition_text("", &condition);
            filter.add_condition(condition);
        }
        list->table->set_filter(filter);
        player_list_settings.position_filter = c.position_filter;
        list->needs_stats = 0;   // the averages stand as set
        list->create_player_list(list->table, 0, 0);

        std::vector<int32_t> ours;
        // The filled rows are read from the shared settings, in the order in which they were
        // listed.
        const PTRARRAY &listed = player_list_settings.listed_players;
        for (int32_t i = 0; i < listed.count(); ++i)
            ours.push_back(listed.get_as<PLAYER>(i)->player_id);
        // On failure the message shows the first three fields of the line: column, direction and
        // position filter.
        EXPECT_EQ(ours, expected) << line.substr(0, line.find(' ', line.find(' ', line.find(' ') + 1) + 1));
        ++checked;
    }
    // Without this, an empty or shortened orders.txt would pass, since the loop checks just the
    // lines it finds.
    EXPECT_EQ(checked, cases.size());
}
