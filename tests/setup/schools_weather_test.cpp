// schools_weather_test.cpp - the schools list and the weather table read
// from their text files: ids by line, skipped and short lines, reloads.
#include "setup/world/schools_weather.h"

#include <gtest/gtest.h>

#include <string>

#include "model/people/school.h"
#include "model/world/weather.h"
#include "support/file_contents.h"
#include "support/loaded_league.h"
#include "support/source_data.h"

namespace {

// Writes small comma-separated files, runs the loaders on them and checks the records that appear
// in the loaded league. Schools go into the world's list and weather into the league data's own
// list, so a test has to write its file before it calls the loader. The last test writes no file
// and points $MYAPPDATA at the source data folder instead. The two loaders number records
// differently: a skipped school line still uses up an id, a skipped weather line does not.
class SchoolsWeather : public LoadedLeagueFixture {
protected:
    static void write_data_file(const char *name, const std::string &text)
    {
        FOLDER folder("$MYCUSTDATA/database", true);
        write_file_text(folder.native_path(name), text);
    }

    // Builds 28 fields: four leading ones, twelve temperatures and twelve rain values. With a
    // first temperature of 20 the temperatures run from 20 to 31 and the rain from 42 to 53, so a
    // shifted or swapped column shows up.
    static std::string weather_line(const std::string &nation, const std::string &city, int first_temperature)
    {
        std::string line = nation + "," + city + ",State,7";
        for (int month = 0; month < 24; ++month)
            line += "," + std::to_string(month < 12 ? first_temperature + month : 30 + month);
        return line + "\n";
    }
};

TEST_F(SchoolsWeather, SchoolIdsFollowTheirLines)
{
    write_data_file("schools.txt",
                    "heading\n"
                    "1,Riverton College,Riverton,Ohio,228,40.5,-82.25,4,9,A,B,C\n"
                    "0,Short High School,Nowhere,Ohio,228,40,-82,3,1,A,B\n"
                    "2,Lakeside High School,Lakeside,Ohio,\"228\",41.5,-81.5,5,12,AL,High School,USA\n");
    ASSERT_TRUE(load_schools(&loaded));
    ASSERT_EQ(2, loaded.world->schools.count());
    const SCHOOL *college = loaded.world->schools.get(0);
    const SCHOOL *high_school = loaded.world->schools.get(1);
    EXPECT_EQ(1, college->school_id);
    EXPECT_EQ(1, college->is_college);
    EXPECT_STREQ("Riverton College", college->name.c_str());
    EXPECT_DOUBLE_EQ(-82.25, college->longitude);
    EXPECT_EQ(4, college->school_level);
    EXPECT_EQ(9, college->weight);
    EXPECT_STREQ("C", college->extra_text.c_str());
    EXPECT_EQ(3, high_school->school_id);
    EXPECT_EQ(0, high_school->is_college);   // a first field of 2 is no college
    EXPECT_EQ(228, high_school->nation_id);  // quotes are dropped
    EXPECT_STREQ("High School", high_school->text_b.c_str());
}

TEST_F(SchoolsWeather, MissingSchoolsFileAddsNothing)
{
    // The install folder is pointed at the bare test home, so no schools file is found there
    // either.
    FOLDER empty_install;
    ASSERT_TRUE(empty_install.set_from_existing_path(home.path().c_str()));
    set_custom_folder_root("$MYAPPDATA", empty_install);
    EXPECT_FALSE(load_schools(&loaded));
    EXPECT_EQ(0, loaded.world->schools.count());
}

TEST_F(SchoolsWeather, WeatherLinesSkipCommentsAndShortLines)
{
    std::string short_line = weather_line("5", "Short", 1);
    // Cutting at the last comma also removes the newline, so it is put back; otherwise the
    // Lakeside line would run on into this one.
    short_line.erase(short_line.rfind(','), std::string::npos).append("\n");   // 27 fields
    write_data_file("weather.txt", "/ a comment\n" + weather_line("", "No Nation", 1) + weather_line("\"228\"", "Riverton", 20) +
                                       short_line + weather_line("228", "\tLakeside", 40));
    load_weather_table(&loaded);
    ASSERT_EQ(2, loaded.weather.count());
    const WEATHER *riverton = loaded.weather.get(0);
    EXPECT_EQ(1, riverton->id);
    EXPECT_EQ(228, riverton->nation_id);
    EXPECT_STREQ("Riverton", riverton->city_name.c_str());
    EXPECT_EQ(7, riverton->wind);
    EXPECT_EQ(20, riverton->temperature[0]);
    EXPECT_EQ(31, riverton->temperature[11]);
    EXPECT_EQ(42, riverton->rain[0]);
    EXPECT_EQ(53, riverton->rain[11]);
    EXPECT_STREQ("Lakeside", loaded.weather.get(1)->city_name.c_str());   // its tab dropped
    // Three lines were skipped, but the ids still follow the records kept, 1 and 2.
    EXPECT_EQ(2, loaded.weather.get(1)->id);
}

TEST_F(SchoolsWeather, ReloadFillsSlotsInFileOrderAndLeavesTheRestDeleted)
{
    std::string ten, eight;
    for (int i = 0; i < 10; ++i)
        ten += weather_line("1", "Old " + std::to_string(i), i);
    for (int i = 0; i < 8; ++i)
        eight += weather_line("2", "New " + std::to_string(i), i);
    write_data_file("weather.txt", ten);
    load_weather_table(&loaded);
    ASSERT_EQ(10, loaded.weather.count());
    write_data_file("weather.txt", eight);
    load_weather_table(&loaded);
    // The second load reuses the slots and doesn't shrink the list: eight new lines overwrite
    // slots 0 to 7, while 8 and 9 stay, marked deleted. A count of the list is therefore no count
    // of live records.
    ASSERT_EQ(10, loaded.weather.count());
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        const WEATHER *record = loaded.weather.get(slot);
        EXPECT_EQ(slot + 1, record->id);
        EXPECT_EQ(slot < 8 ? 0 : 1, record->deleted);
        if (slot < 8) {
            EXPECT_EQ("New " + std::to_string(slot), record->city_name.c_str());
        }
    }
}

TEST_F(SchoolsWeather, ShippedFilesLoadEveryDataLine)
{
    FOLDER installed;
    ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
    set_custom_folder_root("$MYAPPDATA", installed);
    const std::string schools = file_text(source_data_folder() + "/database/schools.txt");
    const std::string weather = file_text(source_data_folder() + "/database/weather.txt");
    // Starting at -1 takes the heading off the number of newlines.
    int school_lines = -1, weather_lines = 0;
    for (char c : schools)
        school_lines += c == '\n';
    size_t start = 0;
    while (start < weather.size()) {
        const size_t end = weather.find('\n', start);
        // On a last line without a newline, end is npos and the length becomes huge; substr then
        // stops at the end of the text, so the line is still counted.
        const std::string line = weather.substr(start, end - start);
        weather_lines += !line.empty() && line[0] != '/';
        start = end == std::string::npos ? weather.size() : end + 1;
    }
    ASSERT_TRUE(load_schools(&loaded));
    EXPECT_EQ(school_lines, loaded.world->schools.count());
    load_weather_table(&loaded);
    EXPECT_EQ(weather_lines, loaded.weather.count());
}

}   // namespace
