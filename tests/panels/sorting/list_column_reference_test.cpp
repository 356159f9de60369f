// list_column_reference_test.cpp - a generated league's players, sorted
// through the player table's dispatch by every rating, pitch, position,
// running, contract and name column with both direction bytes, come out in
// the order an independent script gives from a dump of the raw fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/sorting/list_sort_dispatch.h"
#include "support/rated_sorting_league.h"
#include "support/run_program.h"
#include "support/test_home.h"
#include "ui/toolkit/grid_settings.h"

namespace {

using FIELD = std::pair<std::string, std::function<int64_t(const PLAYER &)>>;

std::vector<FIELD> dump_fields()
{
    std::vector<FIELD> fields;
    const std::pair<const char *, BATTING_RATING_SET BATTING_RATINGS::*> batting[] = {
        {"overall", &BATTING_RATINGS::overall},
        {"vsl", &BATTING_RATINGS::vsl},
        {"vsr", &BATTING_RATINGS::vsr},
        {"talent", &BATTING_RATINGS::talent}};
    for (const auto &[split, set] : batting) {
        const std::string prefix = std::string("b_") + split + "_";
        fields.push_back({prefix + "contact", [set](const PLAYER &p) { return (p.batting_ratings.*set).contact; }});
        fields.push_back({prefix + "gap", [set](const PLAYER &p) { return (p.batting_ratings.*set).gap; }});
        fields.push_back({prefix + "power", [set](const PLAYER &p) { return (p.batting_ratings.*set).power; }});
        fields.push_back({prefix + "eye", [set](const PLAYER &p) { return (p.batting_ratings.*set).eye; }});
        fields.push_back({prefix + "ks", [set](const PLAYER &p) { return (p.batting_ratings.*set).strikeouts; }});
    }
    const std::pair<const char *, PITCHING_RATING_SET PITCHING_RATINGS::*> pitching[] = {
        {"overall", &PITCHING_RATINGS::overall},
        {"vsl", &PITCHING_RATINGS::vsl},
        {"vsr", &PITCHING_RATINGS::vsr},
        {"talent", &PITCHING_RATINGS::talent}};
    for (const auto &[split, set] : pitching) {
        const std::string prefix = std::string("p_") + split + "_";
        fields.push_back({prefix + "stuff", [set](const PLAYER &p) { return (p.pitching_ratings.*set).stuff; }});
        fields.push_back({prefix + "movement", [set](const PLAYER &p) { return (p.pitching_ratings.*set).movement; }});
        fields.push_back({prefix + "control", [set](const PLAYER &p) { return (p.pitching_ratings.*set).control; }});
    }
    fields.push_back({"velocity", [](const PLAYER &p) { return p.pitching_ratings.misc.velocity; }});
    fields.push_back({"stamina", [](const PLAYER &p) { return p.pitching_ratings.misc.stamina; }});
    fields.push_back({"ground_fly", [](const PLAYER &p) { return p.pitching_ratings.misc.ground_fly; }});
    fields.push_back({"hold", [](const PLAYER &p) { return p.pitching_ratings.misc.hold; }});
    for (int pitch = 0; pitch < PITCH_COUNT; ++pitch) {
        fields.push_back({"pitch_" + std::to_string(pitch),
                          [pitch](const PLAYER &p) { return p.pitching_ratings.pitches.rating[pitch]; }});
        fields.push_back({"pitch_talent_" + std::to_string(pitch),
                          [pitch](const PLAYER &p) { return p.pitching_ratings.pitches_talent.rating[pitch]; }});
    }
    const std::pair<const char *, uint8_t FIELDING_RATING_SET::*> fielding[] = {
        {"infield_range", &FIELDING_RATING_SET::infield_range},
        {"infield_arm", &FIELDING_RATING_SET::infield_arm},
        {"turn_dp", &FIELDING_RATING_SET::turn_doubleplay},
        {"infield_error", &FIELDING_RATING_SET::infield_error},
        {"outfield_range", &FIELDING_RATING_SET::outfield_range},
        {"outfield_arm", &FIELDING_RATING_SET::outfield_arm},
        {"outfield_error", &FIELDING_RATING_SET::outfield_error},
        {"catcher_arm", &FIELDING_RATING_SET::catcher_arm},
        {"catcher_ability", &FIELDING_RATING_SET::catcher_ability}};
    for (const auto &[field_name, member] : fielding)
        fields.push_back({std::string("f_") + field_name, [member](const PLAYER &p) { return p.fielding_ratings.*member; }});
    for (int position = 1; position <= 9; ++position)
        fields.push_back({"at_" + std::to_string(position),
                          [position](const PLAYER &p) { return p.get_position_rating(position, true); }});
    fields.push_back({"r_speed", [](const PLAYER &p) { return p.scouted_running_ratings.speed; }});
    fields.push_back({"r_stealing", [](const PLAYER &p) { return p.scouted_running_ratings.stealing; }});
    fields.push_back({"r_baserunning", [](const PLAYER &p) { return p.scouted_running_ratings.baserunning; }});
    fields.push_back({"position", [](const PLAYER &p) { return p.position; }});
    fields.push_back({"role", [](const PLAYER &p) { return p.role; }});
    fields.push_back({"uniform", [](const PLAYER &p) { return p.roster_uniform_number; }});
    fields.push_back({"is_major", [](const PLAYER &p) { return p.contract.is_major; }});
    fields.push_back({"current_year", [](const PLAYER &p) { return p.contract.current_year; }});
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        fields.push_back({"salary_" + std::to_string(year), [year](const PLAYER &p) { return p.contract.salary[year]; }});
    // The totals as the script adds them up: bonus and the contract years.
    auto total = [](const PLAYER_CONTRACT &contract) {
        int64_t sum = contract.signing_bonus;
        for (int year = 0; year < contract.years; ++year)
            sum += contract.salary[year];
        return sum;
    };
    fields.push_back({"contract_total", [total](const PLAYER &p) { return total(p.contract); }});
    fields.push_back({"contract_years", [](const PLAYER &p) { return p.contract.years; }});
    fields.push_back({"extension_total", [total](const PLAYER &p) { return total(p.contract_extension); }});
    fields.push_back({"extension_years", [](const PLAYER &p) { return p.contract_extension.years; }});
    fields.push_back({"ml_years", [](const PLAYER &p) { return p.mlb_service_years; }});
    fields.push_back({"ml_days", [](const PLAYER &p) { return p.mlb_service_days; }});
    fields.push_back({"sec_days", [](const PLAYER &p) { return p.secondary_service_days; }});
    fields.push_back({"sec_years", [](const PLAYER &p) { return p.secondary_service_years; }});
    fields.push_back({"pro_years", [](const PLAYER &p) { return p.pro_service_years; }});
    fields.push_back({"options", [](const PLAYER &p) { return p.options_used; }});
    fields.push_back({"demand", [](const PLAYER &p) { return p.draft_bonus_demand; }});
    fields.push_back({"fa_type", [](const PLAYER &p) { return p.free_agent_type; }});
    return fields;
}

void write_dump(const SORTING_LEAGUE &league, const std::filesystem::path &path)
{
    const std::vector<FIELD> fields = dump_fields();
    std::ofstream out(path, std::ios::binary);
    out << "id,first,last";
    for (const FIELD &field : fields)
        out << ',' << field.first;
    out << '\n';
    for (const auto &player : league.players) {
        out << player->player_id << ",\"" << player->get_first_name() << "\",\"" << player->get_last_name() << '"';
        for (const FIELD &field : fields)
            out << ',' << field.second(*player);
        out << '\n';
    }
}

TEST(ListColumnReference, EveryRatingContractAndNameColumnBothWaysMatchesTheScript)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 runs the reference";
    TEST_HOME home;
    DATABASE database("Columns.lg");
    database.world = std::make_unique<WORLD>(&database);
    database.world->player_ratings_scale = static_cast<uint8_t>(RATING_SCALE::TWENTY_TO_EIGHTY);
    database.world->potential_ratings_scale = static_cast<uint8_t>(RATING_SCALE::ONE_TO_TWENTY);
    database.world->other_ratings_scale = static_cast<uint8_t>(RATING_SCALE::TWO_TO_EIGHT);
    app_state.database = &database;

    SORTING_LEAGUE league(1500);
    fill_sort_ratings(&league);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kvrn_column_reference_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    write_dump(league, folder / "players.csv");
    const std::string script =
        (std::filesystem::path(KVRN_TEST_DATA_DIR) / "tools" / "order_list_columns_reference.py").string();
    ASSERT_EQ(run_program({"python3", script, (folder / "players.csv").string(), (folder / "orders.txt").string()}), 0);

    std::ifstream orders(folder / "orders.txt");
    std::string line;
    int checked = 0;
    while (std::getline(orders, line)) {
        std::istringstream fields(line);
        int column = 0;
        int direction = 0;
        fields >> column >> direction;
        std::vector<int32_t> expected;
        for (int32_t id = 0; fields >> id;)
            expected.push_back(id);
        // Each sort starts from the players' own order, as the script's.
        PTRARRAY rows;
        for (const auto &player : league.players)
            rows.add(player.get());
        ASSERT_TRUE(sort_player_list(&rows, static_cast<uint8_t>(direction), column - 1)) << column;
        std::vector<int32_t> ours;
        for (int32_t i = 0; i < rows.count(); ++i)
            ours.push_back(rows.get_as<PLAYER>(i)->player_id);
        EXPECT_EQ(ours, expected) << "column " << column << " byte " << direction;
        ++checked;
    }
    // 20 + 40 + 18 + 3 rating columns, 13 contract ones, 4 names, 3 others.
    EXPECT_EQ(checked, 2 * (20 + 40 + 18 + 3 + 13 + 4 + 3));
    app_state.database = nullptr;
    std::filesystem::remove_all(folder);
}

}   // namespace
