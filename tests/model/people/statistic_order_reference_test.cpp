// statistic_order_reference_test.cpp - a generated league's players, sorted
// by every statistic code in both directions, come out in the order an
// independent script gives from a dump of the same players.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/people/player_comparisons.h"
#include "model/people/statistic_codes.h"
#include "support/run_program.h"
#include "support/sorting_league.h"
#include "support/test_home.h"

namespace {

// Chooses the totals record by the code's range; a code that is neither batting nor pitching is
// read from the fielding totals. The value starts at 0, so a getter that writes nothing leaves a
// defined number for the dump.
double statistic(const PLAYER &player, int code)
{
    double value = 0;
    if (is_batting_code(code))
        get_batting_statistic(player.batting_totals, code, &value);
    else if (is_pitching_code(code))
        get_pitching_statistic(player.pitching_totals, code, &value);
    else
        get_fielding_statistic(player.fielding_totals, code, &value);
    return value;
}

// Keeps the codes that have a comparator, in ascending order. The dump's header, its rows and the
// final count all call this, which keeps the columns in line with their headings.
std::vector<int> sorted_codes()
{
    std::vector<int> codes;
    for (int code = FIRST_BATTING_CODE; code <= LAST_FIELDING_CODE; ++code)
        if (get_player_statistic_comparator(code))
            codes.push_back(code);
    return codes;
}

void write_dump(const SORTING_LEAGUE &league, const std::filesystem::path &path)
{
    std::ofstream out(path, std::ios::binary);
    out << "id,first,last";
    for (int code : sorted_codes()) {
        out << ',' << code;
        // The two innings codes take a second column. The row loop below must add its ipf field
        // for the same codes, or every later column shifts.
        if (code == INNINGS_PITCHED_CODE || code == INNINGS_PLAYED_CODE)
            out << ',' << code << "_outs";
    }
    out << '\n';
    char number[40];
    for (const auto &player : league.players) {
        out << player->player_id << ",\"" << player->get_first_name() << "\",\"" << player->get_last_name() << '"';
        for (int code : sorted_codes()) {
            // Seventeen significant digits bring a double back exactly, so the script sees the
            // same ties and the same tiny differences as the comparators.
            std::snprintf(number, sizeof number, "%.17g", statistic(*player, code));
            out << ',' << number;
            if (code == INNINGS_PITCHED_CODE)
                out << ',' << player->pitching_totals.ipf;
            if (code == INNINGS_PLAYED_CODE)
                out << ',' << player->fielding_totals.ipf;
        }
        out << '\n';
    }
}

TEST(StatisticOrderReference, EveryCodeBothWaysMatchesTheScript)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 runs the reference";
    SORTING_LEAGUE league(1500);
    TEST_HOME scratch;   // the dump and the script's orders go with it, also when a check stops the test
    const std::filesystem::path folder = scratch.path();
    write_dump(league, folder / "players.csv");
    const std::string script =
        (std::filesystem::path(KVRN_TEST_DATA_DIR) / "tools" / "order_players_reference.py").string();
    ASSERT_EQ(run_program({"python3", script, (folder / "players.csv").string(), (folder / "orders.txt").string()}), 0);

    std::ifstream orders(folder / "orders.txt");
    std::string line;
    int checked = 0;
    // Each line holds a code, a sort flag and then the player ids in the expected order; reading
    // ids ends when the line runs out.
    while (std::getline(orders, line)) {
        std::istringstream fields(line);
        int code = 0;
        intptr_t flag = 0;
        fields >> code >> flag;
        std::vector<int32_t> expected;
        for (int32_t id = 0; fields >> id;)
            expected.push_back(id);
        // The one list is sorted again for each line, starting from the order the previous sort
        // left. A tie left open by a comparator could therefore come out differently from the
        // script's order.
        league.list.sort(get_player_statistic_comparator(code), flag);
        std::vector<int32_t> ours;
        for (int32_t i = 0; i < league.list.count(); ++i)
            ours.push_back(league.list.get_as<PLAYER>(i)->player_id);
        EXPECT_EQ(ours, expected) << "code " << code << " flag " << flag;
        ++checked;
    }
    // Two directions for each code. Without this count an empty or shortened orders file would
    // pass, as the loop would simply compare less.
    EXPECT_EQ(checked, 2 * static_cast<int>(sorted_codes().size()));
}

}   // namespace
