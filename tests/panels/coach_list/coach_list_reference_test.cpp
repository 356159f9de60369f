// coach_list_reference_test.cpp - a generated staff, filtered by the
// occupation and a rating condition and sorted by every sortable column
// both ways through the panel, comes out as an independent script orders
// the same filter from a dump of the raw fields.
#include "coach_list_fixture.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "support/run_program.h"

namespace {

// The header has 23 names: the id, the two names and 20 numbers. write_dump() writes its values in
// this same order, so a field added or moved here has to be added or moved there too, or the
// numbers end up under the wrong headings.
const char *const FIELDS =
    "id,first,last,position,age,city,experience,scout_major,scout_minor,scout_international,scout_amateur,"
    "scout_amateur_preference,teach_hitting,teach_pitching,teach_fielding,handle_veterans,handle_rookies,"
    "handle_players,heal_legs,heal_arms,heal_back,heal_other,heal_rest";

void write_dump(const PTRARRAY &coaches, const std::filesystem::path &file)
{
    // Binary mode keeps the line ends as a bare newline on each platform and passes the bytes of
    // the accented names through unchanged.
    std::ofstream out(file, std::ios::binary);
    out << FIELDS << "\n";
    for (int32_t i = 0; i < coaches.count(); ++i) {
        const auto *coach = coaches.get_as<COACH>(i);
        // The names go in quotes, so a comma inside one would not start a new field.
        out << coach->player_id << ",\"" << coach->get_first_name() << "\",\"" << coach->get_last_name() << '"';
        // The casts give the braced list one element type, and they make a byte-sized field print
        // as a number, where a stream would write it as a character.
        for (int value : {int(coach->position), int(coach->age), int(coach->city_of_birth_id), int(coach->experience),
                          int(coach->scout_major), int(coach->scout_minor), int(coach->scout_international),
                          int(coach->scout_amateur), int(coach->scout_amateur_preference), int(coach->teach_hitting),
                          int(coach->teach_pitching), int(coach->teach_fielding), int(coach->handle_veterans),
                          int(coach->handle_rookies), int(coach->handle_players), int(coach->heal_legs),
                          int(coach->heal_arms), int(coach->heal_back), int(coach->heal_other),
                          int(coach->heal_rest)})
            out << ',' << value;
        out << '\n';
    }
}

}   // namespace

TEST_F(CoachListTest, FilteredAndSortedRowsMatchTheScript)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 runs the reference";
    rating_scales.coach_scout = RATING_SCALE::ONE_TO_TWENTY;   // the script's 1 to 20
    // Pairs that differ just in case or in an accent, so the order depends on how the names are
    // compared. The accents are single bytes, and the letter after each escape is no hex digit,
    // which is what ends the escape.
    static const char *const first_names[] = {"Al", "al", "\xC9mile", "Emile", "Zoe", "ian"};
    static const char *const last_names[] = {"Baker", "baker", "M\xFCller", "Muller", "Pena", "Lee"};
    // A fixed seed, so a failing run can be repeated.
    std::mt19937 random(162);
    for (int i = 0; i < 600; ++i) {
        // 600 coaches share 36 pairs of names, five ages and four values of experience, so the
        // columns are full of ties and the order among equal rows is tested as well.
        COACH &made = coach(first_names[random() % 6], last_names[random() % 6],
                            static_cast<uint8_t>(1 + random() % 9), static_cast<int32_t>(random() % 2));
        made.age = static_cast<int16_t>(30 + random() % 5);
        made.experience = static_cast<int16_t>(random() % 4);
        // Each skill is one of the ten raw values 0, 20, 40 up to 180. The amateur preference is
        // not drawn here and keeps what coach() gave it.
        for (int16_t *skill : {&made.scout_major, &made.scout_minor, &made.scout_international, &made.scout_amateur,
                               &made.teach_hitting, &made.teach_pitching, &made.teach_fielding,
                               &made.handle_veterans, &made.handle_rookies, &made.handle_players, &made.heal_legs,
                               &made.heal_arms, &made.heal_back, &made.heal_other, &made.heal_rest})
            *skill = static_cast<int16_t>(random() % 10 * 20);
    }
    // In the test's home, which goes with the test even when a check stops it.
    const std::filesystem::path folder = home->path();
    write_dump(coaches, folder / "rows.csv");
    const std::string script =
        (std::filesystem::path(KVRN_TEST_DATA_DIR) / "tools" / "order_list_columns_reference.py").string();
    // Scouts whose "Scout Majors" shows 7 to 15, the bounds given high first.
    ASSERT_EQ(run_program({"python3", script, (folder / "rows.csv").string(), (folder / "orders.txt").string(),
                           "--coaches", "--position", "7", "--keep", "scout_major:15:7"}),
              0);

    preferred_coach_occupation = COACH_SCOUT;
    COACH_LIST_PANEL *made = panel(COACH_LIST_ALL_COACHES);
    TABLE_FILTER filter;
    // The same column and bounds as the script's scout_major:15:7. Changing one side alone would
    // make the two filters keep different coaches.
    filter.conditions.add(std::make_unique<TABLE_FILTER_CONDITION>(condition(1201, CONDITION_IS_BETWEEN, 15, 7)));
    std::ifstream orders(folder / "orders.txt");
    std::string line;
    int checked = 0;
    // A line holds a column, a direction and then the ids in the expected order: "3 1 12 40 7"
    // means column 3, byte 1 and the rows 12, 40, 7. Reading ids stops where the line ends, so a
    // line with two numbers expects an empty list.
    while (std::getline(orders, line)) {
        std::istringstream fields(line);
        int column = 0, direction = 0;
        fields >> column >> direction;
        std::vector<int32_t> expected;
        for (int32_t id = 0; fields >> id;)
            expected.push_back(id);
        made->filter_coaches(filter);   // the source order again, as the script's
        made->sort_coach_list(column, static_cast<uint8_t>(direction));
        std::vector<int32_t> ours;
        for (int32_t i = 0; i < made->listed_coaches.count(); ++i)
            ours.push_back(made->listed_coaches.get_as<COACH>(i)->player_id);
        // An expectation and not an assertion, so one wrong column does not hide the results of
        // those after it.
        EXPECT_EQ(ours, expected) << "column " << column << " byte " << direction;
        ++checked;
    }
    // With an empty or unreadable orders file the loop would compare nothing and pass. The count
    // of 50, which is 25 columns in two directions, rules that out.
    EXPECT_EQ(checked, 2 * (21 + 4));
    // Two empty lists would be equal as well, so the filter has to leave a fair number of rows.
    EXPECT_GT(made->listed_coaches.count(), 10);
}
