// list_column_reference_test.cpp - a generated league's players, sorted
// through the player table's dispatch by every rating, pitch, position,
// running, contract and name column with both direction bytes, come out in
// the order an independent script gives from a dump of the raw fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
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
#include "model/people/coach.h"
#include "model/people/person_name.h"
#include "ui/toolkit/grid_settings.h"

namespace {

using FIELD = std::pair<std::string, std::function<int64_t(const PLAYER &)>>;

// Each entry pairs a column label with a function that reads its value from a player. The vector's
// order is the column order, since write_dump walks it once for the header and again for each row.
// The readers return int64_t, so a one-byte field such as a fielding rating is printed as a number
// and not as a character.
std::vector<FIELD> dump_fields()
{
    std::vector<FIELD> fields;
    // Pointers to members let one loop cover the four rating sets: four sets of five ratings give
    // 20 columns, labelled like b_vsl_gap.
    const std::pair<const char *, BATTING_RATING_SET BATTING_RATINGS::*> batting[] = {
        {"overall", &BATTING_RATINGS::overall},
        {"vsl", &BATTING_RATINGS::vsl},
        {"vsr", &BATTING_RATINGS::vsr},
        {"talent", &BATTING_RATINGS::talent}};
    for (const auto &entry : batting) {
        const auto set = entry.second;   // a copy the readers can hold
        const std::string prefix = std::string("b_") + entry.first + "_";
        // The readers capture the member pointer by value because they run after this function has
        // returned, when the local table is gone. A reference capture would dangle.
        fields.push_back({prefix + "contact", [set](const PLAYER &p) { return (p.batting_ratings.*set).contact; }});
        fields.push_back({prefix + "gap", [set](const PLAYER &p) { return (p.batting_ratings.*set).gap; }});
        fields.push_back({prefix + "power", [set](const PLAYER &p) { return (p.batting_ratings.*set).power; }});
        fields.push_back({prefix + "eye", [set](const PLAYER &p) { return (p.batting_ratings.*set).eye; }});
        fields.push_back({prefix + "ks", [set](const PLAYER &p) { return (p.batting_ratings.*set).strikeouts; }});
    }
    // The same scheme as for batting, with three ratings to a set, so 12 columns such as
    // p_talent_control.
    const std::pair<const char *, PITCHING_RATING_SET PITCHING_RATINGS::*> pitching[] = {
        {"overall", &PITCHING_RATINGS::overall},
        {"vsl", &PITCHING_RATINGS::vsl},
        {"vsr", &PITCHING_RATINGS::vsr},
        {"talent", &PITCHING_RATINGS::talent}};
    for (const auto &entry : pitching) {
        const auto set = entry.second;
        const std::string prefix = std::string("p_") + entry.first + "_";
        fields.push_back({prefix + "stuff", [set](const PLAYER &p) { return (p.pitching_ratings.*set).stuff; }});
        fields.push_back({prefix + "movement", [set](const PLAYER &p) { return (p.pitching_ratings.*set).movement; }});
        fields.push_back({prefix + "control", [set](const PLAYER &p) { return (p.pitching_ratings.*set).control; }});
    }
    fields.push_back({"velocity", [](const PLAYER &p) { return p.pitching_ratings.misc.velocity; }});
    fields.push_back({"stamina", [](const PLAYER &p) { return p.pitching_ratings.misc.stamina; }});
    fields.push_back({"ground_fly", [](const PLAYER &p) { return p.pitching_ratings.misc.ground_fly; }});
    fields.push_back({"hold", [](const PLAYER &p) { return p.pitching_ratings.misc.hold; }});
    // Two columns per pitch, rating and talent side by side: pitch_0, pitch_talent_0, pitch_1 and
    // so on. The index is captured by value so that each reader keeps its own pitch.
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
    for (const auto &entry : fielding) {
        const auto member = entry.second;
        fields.push_back({std::string("f_") + entry.first, [member](const PLAYER &p) { return p.fielding_ratings.*member; }});
    }
    // Positions count from 1 to 9, unlike the pitches, which start at 0. These values come from a
    // method call on the player, so the script's input here depends on what get_position_rating
    // returns.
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
    // One column for each possible year, also beyond the years a contract runs, so that each row
    // has as many columns as the header.
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        fields.push_back({"salary_" + std::to_string(year), [year](const PLAYER &p) { return p.contract.salary[year]; }});
    // The totals as the script adds them up: bonus and the contract years.
    auto total = [](const PLAYER_CONTRACT &contract) {
        // The sum is 64-bit, so large salaries do not overflow while being added. A bonus of 100
        // with two years at 50 and 60 gives 210, and a contract of zero years gives the bonus
        // alone. The loop relies on years being no larger than the salary array.
        int64_t sum = contract.signing_bonus;
        for (int year = 0; year < contract.years; ++year)
            sum += contract.salary[year];
        return sum;
    };
    // The helper is copied into the reader, and the extension further down uses the same one, so
    // both totals follow one rule.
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

// Writes a header line and then one line per player, in the league's own order. The test later
// fills its row arrays in that same order, so both sides start from the same sequence.
void write_dump(const SORTING_LEAGUE &league, const std::filesystem::path &path)
{
    const std::vector<FIELD> fields = dump_fields();
    // Binary mode keeps line ends and name bytes exactly as written on every platform.
    std::ofstream out(path, std::ios::binary);
    out << "id,first,last";
    for (const FIELD &field : fields)
        out << ',' << field.first;
    out << '\n';
    for (const auto &player : league.players) {
        // The quotes keep a comma inside a name from splitting the field.
        out << player->player_id << ",\"" << player->get_first_name() << "\",\"" << player->get_last_name() << '"';
        for (const FIELD &field : fields)
            out << ',' << field.second(*player);
        out << '\n';
    }
}

// Runs the script over the dump and sorts rows built afresh for every line
// it gives; the number of lines checked.
int check_against_script(const std::filesystem::path &folder, bool coaches, const std::function<void(PTRARRAY *)> &fill,
                         const std::function<bool(PTRARRAY *, int, uint8_t)> &sort)
{
    const std::string script =
        (std::filesystem::path(KVRN_TEST_DATA_DIR) / "tools" / "order_list_columns_reference.py").string();
    // The script reads rows.csv and writes orders.txt in the same folder, so the caller must have
    // finished writing the dump before this point.
    std::vector<std::string> command{"python3", script, (folder / "rows.csv").string(), (folder / "orders.txt").string()};
    if (coaches)
        command.push_back("--coaches");
    // A failed run is recorded but does not stop the function. If no orders file appears, the loop
    // below reads nothing, the result is 0 and the caller's count check fails as well.
    EXPECT_EQ(run_program(command), 0);
    std::ifstream orders(folder / "orders.txt");
    std::string line;
    int checked = 0;
    // A line holds the column, the direction byte and then the ids in their expected order. For
    // example, "5 1 12 7 30" asks for column 5 with byte 1 and expects 12, 7, 30.
    while (std::getline(orders, line)) {
        std::istringstream fields(line);
        int column = 0;
        int direction = 0;
        fields >> column >> direction;
        std::vector<int32_t> expected;
        // Extraction fails at the end of the line, which ends the loop.
        for (int32_t id = 0; fields >> id;)
            expected.push_back(id);
        // Each sort starts from the rows' own order, as the script's.
        PTRARRAY rows;
        fill(&rows);
        EXPECT_TRUE(sort(&rows, column, static_cast<uint8_t>(direction))) << column;
        std::vector<int32_t> ours;
        // Rows are read as PERSON, which lets the same loop serve players and coaches.
        for (int32_t i = 0; i < rows.count(); ++i)
            ours.push_back(rows.get_as<PERSON>(i)->player_id);
        // Comparing whole vectors also catches a lost or repeated row, and ties must fall in the
        // same order as the script's.
        EXPECT_EQ(ours, expected) << "column " << column << " byte " << direction;
        ++checked;
    }
    return checked;
}

// Gives each test a database with a world, reachable through the global app_state, and a scratch
// folder for the dump and the script's answer.
class ListColumnReference : public TestHomeFixture {
protected:
    void SetUp() override
    {
        // Skipping here keeps the test body from running, but TearDown still runs; folder is then
        // an empty path and nothing is removed.
        if (!program_exists("python3"))
            GTEST_SKIP() << "python3 runs the reference";
        database.world = std::make_unique<WORLD>(&database);
        // The three settings get three different scales, so taking one for another is not hidden
        // by equal values.
        database.world->player_ratings_scale = static_cast<uint8_t>(RATING_SCALE::TWENTY_TO_EIGHTY);
        database.world->potential_ratings_scale = static_cast<uint8_t>(RATING_SCALE::ONE_TO_TWENTY);
        database.world->other_ratings_scale = static_cast<uint8_t>(RATING_SCALE::TWO_TO_EIGHT);
        app_state.database = &database;
        // The process id keeps test programs running at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("kvrn_column_reference_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // The database is a member of the fixture and dies with it, so the global pointer is
        // cleared first.
        app_state.database = nullptr;
        std::filesystem::remove_all(folder);
    }

    DATABASE database{"Columns.lg"};
    std::filesystem::path folder;
};

// The sum in the last check is 101 columns, so with two direction bytes the script must give 202
// lines. A column missing from the script's output fails the test even when the remaining orders
// agree.
TEST_F(ListColumnReference, EveryRatingContractAndNameColumnBothWaysMatchesTheScript)
{
    SORTING_LEAGUE league(1500);
    // Ratings must be filled before the dump is written: the script sees only the file, while the
    // sorts read the live players.
    fill_sort_ratings(&league);
    write_dump(league, folder / "rows.csv");
    // The script's column numbers start at 1 and the player dispatch takes them from 0, so column
    // 1 is passed as 0. The dispatch also takes the direction before the column.
    const int checked = check_against_script(
        folder, false,
        [&league](PTRARRAY *rows) {
            // The rows borrow the players; the league keeps ownership and outlives each array.
            for (const auto &player : league.players)
                rows->add(player.get());
        },
        [](PTRARRAY *rows, int column, uint8_t direction) { return sort_player_list(rows, direction, column - 1); });
    // 20 + 40 + 18 + 3 rating columns, 13 contract ones, 4 names, 3 others.
    EXPECT_EQ(checked, 2 * (20 + 40 + 18 + 3 + 13 + 4 + 3));
}

TEST_F(ListColumnReference, EveryCoachNameAndNumberColumnBothWaysMatchesTheScript)
{
    // The pools mix upper and lower case, single bytes above 127 and an empty last name, to
    // exercise the name comparison. A hex escape swallows following hex digits, so the letter
    // after one must not be a to f.
    static const char *const first_names[] = {"Al", "al", "\xC9mile", "Emile", "Zoe", "ian", "Ian"};
    static const char *const last_names[] = {"Baker", "baker", "M\xFCller", "Muller", "Pena", "lee", "Lee", ""};
    // Owns the name entries the coaches are given pointers to. It is declared before the coaches,
    // so it is destroyed after them.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    auto name = [&names](const char *text) {
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(text);
        return names.back().get();
    };
    // The fixed seed yields the same coaches on each run. Adding or reordering draws changes the
    // data that follows.
    std::mt19937 random(1005);
    // Gives a value from 0 to count - 1; few(5) yields 0 to 4.
    auto few = [&random](uint32_t count) { return static_cast<int16_t>(random() % count); };
    std::vector<std::unique_ptr<COACH>> coaches;
    // With 7 first and 8 last names there are only 56 pairs for 800 coaches, so ties are
    // plentiful. The ids run from 1 and are unique, which makes the order among tied rows visible.
    for (int i = 0; i < 800; ++i) {
        auto coach = std::make_unique<COACH>();
        coach->player_id = i + 1;
        coach->set_first_name_entry(name(first_names[random() % std::size(first_names)]));
        coach->set_last_name_entry(name(last_names[random() % std::size(last_names)]));
        coach->position = static_cast<uint8_t>(1 + few(6));
        coach->age = static_cast<int16_t>(30 + few(5));
        coach->city_of_birth_id = few(4);
        coach->experience = static_cast<uint8_t>(few(4));
        // Each skill becomes 0, 5, 10, 15 or 20, so these columns are full of ties too.
        for (int16_t *skill : {&coach->scout_major, &coach->scout_minor, &coach->scout_international,
                               &coach->scout_amateur, &coach->scout_amateur_preference, &coach->teach_hitting,
                               &coach->teach_pitching, &coach->teach_fielding, &coach->handle_veterans,
                               &coach->handle_rookies, &coach->handle_players, &coach->heal_legs, &coach->heal_arms,
                               &coach->heal_back, &coach->heal_other, &coach->heal_rest})
            *skill = static_cast<int16_t>(few(5) * 5);
        coaches.push_back(std::move(coach));
    }
    {
        // The enclosing block closes the stream, and so flushes it, before the script opens the
        // file.
        std::ofstream out(folder / "rows.csv", std::ios::binary);
        out << "id,first,last,position,age,city,experience,scout_major,scout_minor,scout_international,"
               "scout_amateur,scout_amateur_preference,teach_hitting,teach_pitching,teach_fielding,handle_veterans,"
               "handle_rookies,handle_players,heal_legs,heal_arms,heal_back,heal_other,heal_rest\n";
        for (const auto &coach : coaches) {
            out << coach->player_id << ",\"" << coach->get_first_name() << "\",\"" << coach->get_last_name() << '"';
            // The values must follow the header's order. Converting them to int gives the list one
            // type and prints the one-byte fields as numbers.
            for (int value : {int(coach->position), int(coach->age), int(coach->city_of_birth_id),
                              int(coach->experience), int(coach->scout_major), int(coach->scout_minor),
                              int(coach->scout_international), int(coach->scout_amateur),
                              int(coach->scout_amateur_preference), int(coach->teach_hitting),
                              int(coach->teach_pitching), int(coach->teach_fielding), int(coach->handle_veterans),
                              int(coach->handle_rookies), int(coach->handle_players), int(coach->heal_legs),
                              int(coach->heal_arms), int(coach->heal_back), int(coach->heal_other),
                              int(coach->heal_rest)})
                out << ',' << value;
            out << '\n';
        }
    }
    // The coach sort takes the script's column number unchanged, with the column before the
    // direction.
    const int checked = check_against_script(
        folder, true,
        [&coaches](PTRARRAY *rows) {
            for (const auto &coach : coaches)
                rows->add(coach.get());
        },
        [](PTRARRAY *rows, int column, uint8_t direction) { return sort_coach_list(rows, column, direction); });
    // 21 number columns and 4 name columns.
    EXPECT_EQ(checked, 2 * (21 + 4));
}

}   // namespace
