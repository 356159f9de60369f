// shipped_data_test.cpp - the data files shipped in data/database and the compiled nation
// table: present, with well-formed lines, within the limits their readers take. The readers'
// own tests check what the program makes of them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_data.h"

namespace {

// The shipped data is checked for consistency with itself, without the program's readers. The
// compiled nation table is expanded into two arrays, and its set of nation ids is the reference
// for the weather lines and the nations in the XML. Text files are read into lines, stripped of
// comments and split at commas. Each test asserts the number of fields before it indexes one, so a
// short line stops the test with its text in the message.
struct SHARE_ROW { int nation, language, percent; };
struct NATION_ROW { int nation; long long population; int quality, continent, language, capital; };

// The same include file fills both arrays. Only the macro defined just before the include produces
// rows, and both names are undefined afterwards so that the second include does not expand the
// share rows again.
const SHARE_ROW share_rows[] = {
#define KVRN_BUILTIN_LANGUAGE_SHARE(nation, language, percent) {nation, language, percent},
#include "model/world/builtin_nation_table.inc"
#undef KVRN_BUILTIN_LANGUAGE_SHARE
#undef KVRN_BUILTIN_NATION_DATA
};

const NATION_ROW nation_rows[] = {
#define KVRN_BUILTIN_NATION_DATA(nation, population, quality, continent, language, capital) \
    {nation, population, quality, continent, language, capital},
#include "model/world/builtin_nation_table.inc"
#undef KVRN_BUILTIN_LANGUAGE_SHARE
#undef KVRN_BUILTIN_NATION_DATA
};

std::string database_file(const std::string &name)
{
    return source_data_folder() + "/database/" + name;
}

// An empty field in the middle counts, but one after a final comma does not: "a,,b" gives three
// fields and "a,b," gives two. The field counts expected below depend on this.
std::vector<std::string> split(const std::string &line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

// The lines of a shipped text file, without comment lines (first field empty or "/...").
std::vector<std::string> data_lines(const std::string &name, bool skip_header = false)
{
    std::ifstream in(database_file(name));
    // ASSERT_TRUE cannot be used in a function that returns a value. An unreadable file therefore
    // gives no lines, and this recorded failure is what reports it, since a loop over no lines
    // checks nothing.
    EXPECT_TRUE(in.is_open()) << name;
    std::vector<std::string> lines;
    std::string line;
    // The header is the first physical line, dropped before any filtering, because it would
    // otherwise pass as data.
    if (skip_header)
        std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '/' || line[0] == ',')
            continue;
        lines.push_back(line);
    }
    return lines;
}

std::set<int> shipped_data_table_nations()
{
    std::set<int> ids;
    for (const NATION_ROW &row : nation_rows)
        ids.insert(row.nation);
    return ids;
}

TEST(ShippedData, BuiltinNationTableKeepsItsLimitsAndShares)
{
    EXPECT_LE(std::size(share_rows), 340u);
    EXPECT_LE(std::size(nation_rows), 260u);
    const std::set<int> nations = shipped_data_table_nations();
    EXPECT_EQ(nations.size(), std::size(nation_rows)) << "a nation id repeats";
    std::map<int, int> percent_by_nation;
    for (const SHARE_ROW &row : share_rows) {
        EXPECT_TRUE(nations.count(row.nation)) << row.nation;
        // Shares are summed by nation, so rows of 60 and 40 for one nation meet the 100 required
        // below.
        percent_by_nation[row.nation] += row.percent;
    }
    for (const NATION_ROW &row : nation_rows) {
        EXPECT_GT(row.nation, 0);
        // The row holds the population as a long long, so a number beyond the 32-bit limit reaches
        // this check intact.
        EXPECT_LE(row.population, 2147483647LL) << row.nation;
        EXPECT_TRUE(row.quality >= 0 && row.quality <= 5) << row.nation;
        EXPECT_TRUE(row.continent >= 1 && row.continent <= 6) << row.nation;
        // A nation without any share row gets 0 from the map's operator[] and fails here instead
        // of being passed over.
        EXPECT_EQ(percent_by_nation[row.nation], 100) << row.nation;
    }
}

TEST(ShippedData, GeographyHasOneUsaAndAFlagPerNation)
{
    std::ifstream in(database_file("world_default.xml"));
    ASSERT_TRUE(in.is_open());
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t usa = 0;
    for (size_t at = xml.find("this_is_the_usa=\"1\""); at != std::string::npos;
         at = xml.find("this_is_the_usa=\"1\"", at + 1))
        ++usa;
    EXPECT_EQ(usa, 1u);

    // [^>]* keeps the match inside one tag, and id must come before abbr. A nation whose tag does
    // not fit is skipped by the loop, but its id is then absent from the comparison at the end.
    const std::regex nation_tag("<NATION id=\"(\\d+)\"[^>]* abbr=\"([A-Z]{3})\"");
    std::set<int> ids;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), nation_tag); it != std::sregex_iterator(); ++it) {
        ids.insert(std::stoi((*it)[1]));
        std::string file = (*it)[2];
        // The pattern admits only A to Z, so this plain shift is enough: USA becomes usa.png.
        for (char &c : file)
            c = static_cast<char>(c - 'A' + 'a');
        EXPECT_TRUE(std::filesystem::exists(database_file("nation_flags/" + file + ".png"))) << file;
    }
    // Equality works both ways: a nation only in the XML fails as much as one only in the table.
    EXPECT_EQ(ids, shipped_data_table_nations());
}

TEST(ShippedData, WeatherAndNameLinesHaveTheirFields)
{
    const std::set<int> nations = shipped_data_table_nations();
    for (const std::string &line : data_lines("weather.txt")) {
        const std::vector<std::string> fields = split(line);
        ASSERT_EQ(fields.size(), 28u) << line;
        EXPECT_TRUE(nations.count(std::stoi(fields[0]))) << line;
    }
    for (const char *file : {"first_names.txt", "names.txt"}) {
        std::map<int, int> per_set;
        for (const std::string &line : data_lines(file)) {
            const std::vector<std::string> fields = split(line);
            ASSERT_EQ(fields.size(), 3u) << file << ": " << line;
            // The cast matters for names that begin with a non-ASCII byte, since isdigit is
            // undefined for negative values.
            EXPECT_FALSE(fields[0].empty() || std::isdigit(static_cast<unsigned char>(fields[0][0]))) << line;
            const int set = std::stoi(fields[2]);
            EXPECT_TRUE(set >= 0 && set <= 39 && set != 33) << line;
            ++per_set[set];
        }
        // The counts start anew for each file, so both files need 300 names in set 0 and 300 in
        // set 1.
        EXPECT_GE(per_set[0], 300) << file;
        EXPECT_GE(per_set[1], 300) << file;
    }
    for (const std::string &line : data_lines("ethnicities.txt")) {
        const std::vector<std::string> fields = split(line);
        ASSERT_EQ(fields.size(), 7u) << line;
        int sum = 0;
        // The five fields from index 2 on are shares in thousandths, which must add up to exactly
        // 1000.
        for (size_t i = 2; i < fields.size(); ++i)
            sum += std::stoi(fields[i]);
        EXPECT_EQ(sum, 1000) << line;
    }
}

TEST(ShippedData, InjuryFilesHaveTheirColumns)
{
    const std::vector<std::string> injuries = data_lines("injuries.txt", true);
    EXPECT_GE(injuries.size(), 120u);
    bool undisclosed = false;
    for (const std::string &line : injuries) {
        const std::vector<std::string> fields = split(line);
        ASSERT_EQ(fields.size(), 13u) << line;
        // One line with exactly this text in its eleventh field is enough, and the flag keeps it
        // once found.
        undisclosed = undisclosed || fields[10] == "undisclosed injury";
    }
    EXPECT_TRUE(undisclosed);
    const std::vector<std::string> incidents = data_lines("off_field_injuries.txt");
    EXPECT_GE(incidents.size(), 40u);
    for (const std::string &line : incidents) {
        const std::vector<std::string> fields = split(line);
        ASSERT_EQ(fields.size(), 4u) << line;
        const int kind = std::stoi(fields[0]);
        EXPECT_TRUE(kind >= 1 && kind <= 6) << line;
    }
}

} // namespace
