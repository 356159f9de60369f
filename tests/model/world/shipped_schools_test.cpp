// shipped_schools_test.cpp - the shipped schools file agrees with the
// shipped world file: a heading and 12 fields a line, nation ids the world
// knows, coordinates among the nation's cities, both kinds for the USA,
// levels 1..5 and weights of at least 1.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/source_data.h"

namespace {

// Reads the world file once into a map from nation id to its cities' coordinates, with the USA's
// id beside it, then checks each school line against that map. Both files are handled as plain
// text from the database folder. Ids and coordinates are compared as strings, so "40.5" and
// "40.50" would count as different places.
std::string shipped_schools_database_file(const std::string &name)
{
    return source_data_folder() + "/database/" + name;
}

std::vector<std::string> shipped_schools_split(const std::string &line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    // An empty field between commas is kept, but one after a trailing comma is not: "a,,b" gives 3
    // fields, "a," gives 1 and an empty line none.
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

struct WORLD_FILE {
    std::map<std::string, std::set<std::pair<std::string, std::string>>> city_places;   // by nation id
    std::string usa_id;
};

WORLD_FILE read_world_file()
{
    WORLD_FILE world;
    std::ifstream in(shipped_schools_database_file("world_default.xml"));
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(in.is_open());
    const std::regex nation_tag("<NATION id=\"(\\d+)\"");
    const std::regex city_tag("<CITY id=\"\\d+\"[^>]* lat=\"([^\"]*)\" long=\"([^\"]*)\"");
    std::string nation;
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        // A city belongs to the last nation tag seen above it, so the order of the lines matters,
        // and a line holding a nation tag is not searched for a city.
        if (std::regex_search(line, match, nation_tag)) {
            nation = match[1];
            // Makes the entry even when no city follows, so a nation without cities is still a
            // known id.
            world.city_places[nation];
            if (line.find("this_is_the_usa=\"1\"") != std::string::npos)
                world.usa_id = nation;
        } else if (std::regex_search(line, match, city_tag)) {
            world.city_places[nation].insert({match[1], match[2]});
        }
    }
    return world;
}

} // namespace

TEST(ShippedSchools, LinesAgreeWithTheWorldFile)
{
    const WORLD_FILE world = read_world_file();
    ASSERT_FALSE(world.usa_id.empty());
    std::ifstream in(shipped_schools_database_file("schools.txt"));
    ASSERT_TRUE(in.is_open());
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(shipped_schools_split(line).at(0), "is_college");
    std::map<std::string, std::set<std::string>> kinds_by_nation;
    std::set<std::string> usa_states;
    int count = 0;
    while (std::getline(in, line)) {
        ++count;
        const std::vector<std::string> fields = shipped_schools_split(line);
        // Must stop the test on a mismatch: the checks below index up to fields[8].
        ASSERT_EQ(fields.size(), 12u) << line;
        EXPECT_TRUE(fields[0] == "0" || fields[0] == "1") << line;
        EXPECT_FALSE(fields[1].empty()) << line;
        // The split knows nothing of quoting, so a comma inside a quoted name would shift the
        // fields after it.
        EXPECT_EQ(line.find('"'), std::string::npos) << line;
        const auto nation = world.city_places.find(fields[4]);
        ASSERT_NE(nation, world.city_places.end()) << line;
        EXPECT_TRUE(nation->second.count({fields[5], fields[6]})) << line;
        const int level = std::stoi(fields[7]);
        EXPECT_TRUE(level >= 1 && level <= 5) << line;
        EXPECT_GE(std::stoi(fields[8]), 1) << line;
        kinds_by_nation[fields[4]].insert(fields[0]);
        if (fields[4] == world.usa_id)
            usa_states.insert(fields[3]);
    }
    EXPECT_GT(count, 1500);
    EXPECT_EQ(kinds_by_nation[world.usa_id], (std::set<std::string>{"0", "1"}));
    EXPECT_GE(usa_states.size(), 50u);
}
