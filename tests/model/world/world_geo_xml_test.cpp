// world_geo_xml_test.cpp - the geography reader on small documents and on
// the shipped file, the export and its round trip, reload and update of an
// existing world, and the automatic regions.
#include "model/world/world_geo_xml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "support/headless_platform.h"
#include "support/source_data.h"
#include "support/test_home.h"

namespace {

// One minimum city population per baseball quality, indexed by the quality. With all of them zero,
// no city is dropped for its size.
const int32_t NO_MINIMUMS[BASEBALL_QUALITY_COUNT] = {};

// Wraps the body in a WORLD element and imports it into a new world that belongs to no database.
// The world is returned even when parsing fails, so a test can look at what was kept; pass parsed
// to learn the result.
std::unique_ptr<WORLD> read_world(const std::string &body,
                                  const int32_t (&minimums)[BASEBALL_QUALITY_COUNT] = NO_MINIMUMS,
                                  bool *parsed = nullptr)
{
    auto world = std::make_unique<WORLD>(nullptr);
    // Empties the region list first, so that the region counts in the tests cover only what the
    // document brings.
    world->regions.clear_elements();
    const std::string text = "<WORLD>" + body + "</WORLD>";
    const bool ok = import_from_xml_text(world.get(), text.data(), static_cast<int32_t>(text.size()), minimums);
    if (parsed)
        *parsed = ok;
    return world;
}

// One nation of quality q with one state and one city of the population.
std::string nation_text(int id, const char *name, int quality, int city_population, const char *extra = "")
{
    std::ostringstream out;
    // The ids follow from the nation's: nation 2 gets state 20 and city 200, with names such as
    // "Beta State" and "Beta City". The extra text lands inside the NATION tag, so it has to begin
    // with a space.
    out << "<NATION id=\"" << id << "\" name=\"" << name << "\" bbqual=\"" << quality << "\"" << extra << ">"
        << "<STATE id=\"" << id * 10 << "\" name=\"" << name << " State\">"
        << "<CITY id=\"" << id * 100 << "\" name=\"" << name << " City\" pop=\"" << city_population
        << "\" lat=\"10.5\" long=\"-20.25\" />"
        << "</STATE></NATION>";
    return out.str();
}

TEST(WorldGeoXmlReader, DropsAndCompletesRecordsAsTheTagsCome)
{
    struct CASE {
        const char *what;
        std::string body;
        int32_t min_quality_2;
        int nations, states, cities;
    };
    const CASE cases[] = {
        {"quality 6 drops the nation with its states and cities", nation_text(1, "Six", 6, 5000), 0, 0, 0, 0},
        {"quality -1 likewise", nation_text(1, "Minus", -1, 5000), 0, 0, 0, 0},
        {"a negative population drops the nation", nation_text(1, "Neg", 1, 5000, " pop=\"-5\""), 0, 0, 0, 0},
        {"a city below the minimum drops, and its nation at the end tag, with its state",
         nation_text(1, "Small", 2, 40000), 50000, 0, 0, 0},
        {"a city at the minimum stays", nation_text(1, "Big", 2, 50000), 50000, 1, 1, 1},
        {"a state without nation is dropped",
         "<STATE id=\"5\" name=\"Lost\" />" + nation_text(1, "Kept", 1, 5000), 0, 1, 1, 1},
    };
    for (const CASE &c : cases) {
        int32_t minimums[BASEBALL_QUALITY_COUNT] = {};
        // Only quality 2 gets a minimum. A quality-2 city of 40000 is under 50000 and drops, which
        // leaves its state and nation empty and takes them along; one of exactly 50000 stays.
        minimums[2] = c.min_quality_2;
        std::unique_ptr<WORLD> world = read_world(c.body, minimums);
        EXPECT_EQ(world->nations.count(), c.nations) << c.what;
        EXPECT_EQ(world->states.count(), c.states) << c.what;
        EXPECT_EQ(world->cities.count(), c.cities) << c.what;
        // Each state left must point at the nation that the world finds under that id, so no state
        // may still refer to a dropped nation.
        for (int32_t i = 0; i < world->states.count(); ++i)
            EXPECT_EQ(world->get_nation(world->states.get(i)->nation->id), world->states.get(i)->nation) << c.what;
    }
}

TEST(WorldGeoXmlReader, PopulationsLanguagesAndShortNames)
{
    // Covers several rules in one document: a nation of quality 9 that is dropped between two
    // continent shares, attribute names in mixed case, a main language not listed among the
    // shares, a city under the least population and a time zone out of range.
    std::unique_ptr<WORLD> world = read_world(
        "<CONTINENT id=\"3\" name=\"Somewhere\"><ETHNICITY lid=\"7\" pct=\"40\" />"
        "<NATION id=\"2\" name=\"Nowhere\" bbqual=\"9\" /><ETHNICITY lid=\"8\" pct=\"60\" />"
        "<NATION ID=\"1\" Name=\"Testland\" lid=\"12\" bbqual=\"3\">"
        "<ETHNICITY lid=\"3\" pct=\"50\" /><ETHNICITY lid=\"5\" pct=\"50\" /><CAPITAL id=\"100\" />"
        "<STATE id=\"10\" name=\"Alpha\"><CITY id=\"100\" name=\"Tiny\" pop=\"200\" time_zone=\"30\" />"
        "<CITY id=\"101\" name=\"Other\" pop=\"3000\" altitude=\"12\" /></STATE>"
        "</NATION></CONTINENT>");
    ASSERT_EQ(world->nations.count(), 1);
    const NATION *nation = world->nations.get(0);
    // No short name or abbreviation is given: the short name falls back to the name, and the
    // abbreviation to its first three letters in capitals.
    EXPECT_STREQ(nation->short_name.c_str(), "Testland");
    EXPECT_STREQ(nation->abbreviation.c_str(), "TES");
    EXPECT_EQ(nation->capital, 100);
    EXPECT_EQ(nation->own_main_language(), 12);
    // Language 12 comes only from the nation's lid attribute, yet it must be among its languages
    // beside the listed 3 and 5.
    EXPECT_TRUE(nation->has_language(12) && nation->has_language(3) && nation->has_language(5));
    ASSERT_NE(nation->continent, nullptr);
    // The shares after the dropped nation went to the open continent.
    EXPECT_TRUE(nation->continent->has_language(7));
    EXPECT_TRUE(nation->continent->has_language(8));
    const CITY *tiny = world->get_city(100);
    ASSERT_NE(tiny, nullptr);
    // The stored 200 is raised to 1000, which is why the cities below add up to 4000 and not 3200.
    EXPECT_EQ(tiny->population, 1000);
    // An offset of 30 is no valid time zone, so the city ends up without one, though the city
    // itself is kept.
    EXPECT_FALSE(tiny->has_valid_time_zone());
    EXPECT_EQ(world->get_city(101)->altitude, 12);
    EXPECT_EQ(world->get_state(10)->population, 5200);   // 1.3 x 4000
    EXPECT_EQ(nation->city_population_total, 4000);
    EXPECT_EQ(nation->population, 5200);
}

TEST(WorldGeoXmlReader, CoordinatesAreTheirLeadingNumbersAsStrtodReadsThem)
{
    // Each text's expected value is strtod's of its leading decimal number,
    // bit for bit (the sign of a zero too); anything else reads as 0.
    struct CASE {
        const char *text;
        const char *number;   // the part strtod reads, or "" for 0
    };
    const CASE cases[] = {
        {"-8.8368200", "-8.8368200"},
        {"13.2343200", "13.2343200"},
        {"+2.5", "+2.5"},
        {" \t7.25x", "7.25"},
        {".5", ".5"},
        {"-.5", "-.5"},
        {"5.", "5."},
        {"1.e3", "1.e3"},
        {"12e", "12"},
        {"12e+", "12"},
        {"-3E-2z", "-3E-2"},
        {"3.14159265358979323846264338327950288419716939937510", "3.14159265358979323846264338327950288419716939937510"},
        {"0.1000000000000000055511151231257827021181583404541015625", "0.1000000000000000055511151231257827021181583404541015625"},
        {"4.9406564584124654e-324", "4.9406564584124654e-324"},   // the least subnormal
        {"2.2250738585072011e-308", "2.2250738585072011e-308"},   // just below the least normal
        {"-1e-400", "-1e-400"},                                   // underflows to -0
        {"1e-400", "1e-400"},
        {"1e400", ""},   // not finite
        {"0x1A", "0"},   // no hexadecimal
        {"inf", ""},
        {"nan", ""},
        {".", ""},
        {"-", ""},
        {"+-1", ""},
        {"", ""},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        // Latitude is written as LaT, so case must not matter. The longitude and lat2 attributes,
        // both 9, are decoys: a reader matching only the start of a name would let them overwrite
        // the real values.
        std::unique_ptr<WORLD> world = read_world(
            std::string("<NATION id=\"1\" name=\"N\" bbqual=\"3\"><STATE id=\"10\" name=\"S\">"
                        "<CITY id=\"100\" name=\"C\" pop=\"5000\" LaT=\"") + c.text + "\" long=\"" + c.text
            + "\" longitude=\"9\" lat2=\"9\" /></STATE></NATION>");
        const CITY *city = world->get_city(100);
        ASSERT_NE(city, nullptr);
        const double expected = *c.number ? std::strtod(c.number, nullptr) : 0.0;
        // Compared byte by byte because == treats -0 and 0 as equal and would miss a lost sign, as
        // for "-1e-400".
        EXPECT_EQ(std::memcmp(&city->latitude, &expected, sizeof expected), 0) << city->latitude;
        EXPECT_EQ(std::memcmp(&city->longitude, &expected, sizeof expected), 0) << city->longitude;
    }
}

TEST(WorldGeoXmlReader, RegionsKeptWithMembersOrAutoInTheName)
{
    // Region 1 names one known state, one known nation and the unknown nation 99. Region 3 has
    // neither members nor the words auto-region in its name, so it is the one dropped; region 2 is
    // just as empty but has them in the middle of its name.
    std::unique_ptr<WORLD> world = read_world(
        nation_text(1, "Alpha", 3, 5000) + nation_text(2, "Beta", 1, 5000) +
        "<REGION id=\"1\" name=\"Zeta\" sort_order=\"2\"><REGION_STATE id=\"10\" /><REGION_NATION id=\"2\" />"
        "<REGION_NATION id=\"99\" /></REGION>"
        "<REGION id=\"2\" name=\"My auto-region test\" sort_order=\"2\" />"
        "<REGION id=\"3\" name=\"Empty\" />"
        "<REGION id=\"4\" name=\"auto-region: baseball quality 3+ nations\" sort_order=\"1\" />"
        "<REGION id=\"5\" name=\"AUTO-REGION: Baseball Quality 5+ Nations\" sort_order=\"1\" />");
    ASSERT_EQ(world->regions.count(), 4);
    // Regions 4 and 5 share sort order 1 and differ in case. Compared by letter code, the capitals
    // of region 5 would come first; region 4 leads because case is ignored and 3+ sorts before 5+.
    EXPECT_EQ(world->regions.get(0)->id, 4);   // sort order, then name
    // The automatic region for quality 3+ is filled from the nations: Alpha has quality 3 and
    // joins, Beta has 1 and does not. Nobody reaches 5, so region 5 stays empty but is kept.
    EXPECT_EQ(world->regions.get(0)->nations.size(), 1u);
    EXPECT_EQ(world->regions.get(1)->id, 5);
    EXPECT_TRUE(world->regions.get(1)->nations.empty());
    EXPECT_EQ(world->regions.get(2)->id, 2);
    const REGION *zeta = world->get_region(1);
    EXPECT_EQ(zeta->states.size(), 1u);
    // Nation 99 does not exist in this world and is left out, with no effect on the rest of the
    // region.
    EXPECT_EQ(zeta->nations.size(), 1u);
    // Each city of 5000 makes its state and nation 1.3 x 5000 = 6500. State 10 and nation 2
    // together are 13000, and the region's own factor makes that 16900.
    EXPECT_EQ(zeta->population, 16900);   // 1.3 x the state's and the nation's
    // Nations come in short-name order.
    EXPECT_STREQ(world->nations.get(0)->name.c_str(), "Alpha");
}

TEST(WorldGeoXmlReader, ParseErrorKeepsWhatWasRead)
{
    // The headless platform records message boxes instead of showing them, so the error report can
    // be checked.
    HEADLESS_BACKEND *backend = install_headless_platform();
    // Starts as true so that the false expected below can only have come from the reader.
    bool parsed = true;
    std::unique_ptr<WORLD> world =
        read_world(nation_text(1, "Alpha", 3, 5000) + "<NATION id=\"2\" name=\"Open\"><STATE id=\"20\">"
                                                      "<CITY id=\"200\" pop=\"5000\" /></STATE><<",
                   NO_MINIMUMS, &parsed);
    EXPECT_FALSE(parsed);
    // A parse error is reported to the user exactly once, not for each tag that follows.
    ASSERT_EQ(backend->message_boxes().size(), 1u);
    EXPECT_EQ(backend->message_boxes()[0].title_utf8, "XML parsing error");
    // Alpha was complete before the error and stays. Nation 2 never reached its end tag and goes,
    // although its state had already been closed.
    EXPECT_EQ(world->nations.count(), 1);
    // The nation left open took its state and city along.
    EXPECT_EQ(world->states.count(), 1);
    EXPECT_EQ(world->cities.count(), 1);
}

// For the tests that work with files on disk, each in its own test home.
class WorldGeoXmlFiles : public TestHomeFixture {
protected:
    // Makes the application data root the source tree's data folder, where import_from_xml looks
    // for the shipped geography. Call it before the import.
    void use_shipped_data()
    {
        FOLDER installed;
        ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
    }
};

TEST_F(WorldGeoXmlFiles, ShippedFileImports)
{
    use_shipped_data();
    WORLD world(nullptr);
    // Emptied as in read_world, so the automatic regions counted at the end are those of the
    // shipped file.
    world.regions.clear_elements();
    ASSERT_TRUE(import_from_xml(&world));
    EXPECT_GT(world.nations.count(), 100);
    const NATION *usa = world.get_nation(world.get_usa_nation_id());
    ASSERT_NE(usa, nullptr);
    EXPECT_TRUE(usa->this_is_the_usa);
    // The nations a player's nationality is drawn among.
    for (const char *name : {"Dominican Republic", "Venezuela", "Puerto Rico", "Mexico", "Canada", "Cuba",
                             "Japan", "Panama", "Australia", "South Korea", "Germany", "Aruba", "England",
                             "The Netherlands", "Italy", "Spain", "Taiwan"})
        EXPECT_GT(world.get_nation_id_by_name(name), 0) << name;
    // Every preset city is found by name in its nation; the nation ids are
    // the positions of the generator's key list.
    const std::string scripts = source_data_folder() + "/../scripts/world_data/";
    std::ifstream generator(scripts + "generate.js");
    const std::string code((std::istreambuf_iterator<char>(generator)), std::istreambuf_iterator<char>());
    const size_t keys_at = code.find("const NATION_KEYS = `");
    ASSERT_NE(keys_at, std::string::npos);
    // The key list is a template string in the script: this takes the text between its opening and
    // closing backquote, and the loop below splits it at white space.
    const size_t keys_from = code.find('`', keys_at) + 1;
    std::istringstream keys(code.substr(keys_from, code.find('`', keys_from) - keys_from));
    std::map<std::string, int32_t> nation_ids;
    // The first key gets id 1, the next 2 and so on, as the size is taken before the key goes in.
    // This relies on distinct keys: a repeated one is not inserted and would leave all later ids
    // one too low.
    for (std::string key; keys >> key;)
        nation_ids.emplace(key, static_cast<int32_t>(nation_ids.size()) + 1);
    std::ifstream presets(scripts + "preset_cities.txt");
    std::string line;
    int checked = 0;
    while (std::getline(presets, line)) {
        // Empty lines and lines starting with # carry no city.
        if (line.empty() || line[0] == '#')
            continue;
        const size_t bar = line.find('|');
        const std::string key = line.substr(0, bar);
        // The city is the field between the first and the second bar. If there is no second bar,
        // the length comes out too large and substr simply stops at the end of the line.
        const std::string city = line.substr(bar + 1, line.find('|', bar + 1) - bar - 1);
        // Checked before the [] below, which would otherwise add an unknown key with id 0.
        ASSERT_EQ(nation_ids.count(key), 1u) << line;
        NATION *nation = world.get_nation(nation_ids[key]);
        ASSERT_NE(nation, nullptr) << line;
        EXPECT_GT(nation->get_city_id_by_name(city.c_str()), 0) << line;
        ++checked;
    }
    // A preset file that could not be opened would give no lines and so no failures; this count
    // keeps the loop from passing without having checked anything.
    EXPECT_GT(checked, 200);
    // A quality-3 nation sits in the 1+, 2+, 3+ and 3 regions only.
    const NATION *third = nullptr;
    // Takes the first nation of quality 3 in the list; the loop stops as soon as one is found.
    for (int32_t i = 0; i < world.nations.count() && !third; ++i)
        if (world.nations.get(i)->baseball_quality == 3)
            third = world.nations.get(i);
    ASSERT_NE(third, nullptr);
    int found = 0;
    for (int32_t i = 0; i < world.regions.count(); ++i) {
        const REGION *region = world.regions.get(i);
        if (region->name.find_text("AUTO-REGION") < 0 || !region->has_nation(third))
            continue;
        ++found;
        const std::string name = region->name.c_str();
        // The blanks around the numbers matter: " 3 " matches only the region for exactly 3, and "
        // 3+ " only the one for 3 and above.
        EXPECT_TRUE(name.find(" 1+ ") != std::string::npos || name.find(" 2+ ") != std::string::npos ||
                    name.find(" 3+ ") != std::string::npos || name.find(" 3 ") != std::string::npos)
            << name;
    }
    // Together with the names checked above, four matches mean that the nation is in the regions
    // 1+, 2+, 3+ and 3, once each.
    EXPECT_EQ(found, 4);
}

TEST_F(WorldGeoXmlFiles, ExportReadsBackIdentically)
{
    // The document is UTF-8, with two bytes for each accented letter. It also holds an escaped
    // ampersand, an invalid time zone of 99 and a city of 5000, which makes the state and the
    // nation 6500 in the text expected below.
    std::unique_ptr<WORLD> world = read_world(
        "<CONTINENT id=\"1\" name=\"Europe\" pop=\"700\" dem=\"European\">"
        "<NATION id=\"4\" name=\"C\xc3\xb4te &amp; Co\" short=\"C\xc3\xb4te\" bbqual=\"2\" lid=\"8\" "
        "time_zone=\"1\" observes_dst=\"1\" this_is_the_usa=\"1\"><CAPITAL id=\"40\" />"
        "<STATE id=\"7\" name=\"Z\xc3\xbcrich\" time_zone=\"99\"><CITY id=\"40\" name=\"Gen\xc3\xa8ve\" pop=\"5000\" "
        "lat=\"0.5\" long=\"-0.5\" altitude=\"3\" /></STATE></NATION></CONTINENT>"
        "<REGION id=\"2\" name=\"Alps\"><REGION_STATE id=\"7\" /></REGION>");
    // The text made in memory has one byte for each accented letter, such as \xf4 where the input
    // had \xc3\xb4. The date is passed in, so the result does not depend on the clock.
    const VOND_STRING first = make_world_xml_text(world.get(), "DATE");
    const std::string golden =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
        "<WORLD id=\"1\" name=\"default\" fileversion=\"KVRN Dozeraduzodo DATE\">\n"
        "\t<LANGUAGES>\n";
    // Only the start is compared here, since the list of languages follows it; the second
    // comparison takes up again at the continents and runs to the end.
    ASSERT_EQ(std::string(first.c_str()).substr(0, golden.size()), golden);
    // Several values here were not in the input: the abbreviations made from the names, capitals
    // for accented letters included, the single share of 100 for the main language, and the
    // derived populations. The state's invalid time zone is not written, and a positive value
    // below 1 has no leading zero while a negative one has.
    const std::string tail =
        "\t<CONTINENTS>\n"
        "\t<CONTINENT id=\"1\" name=\"Europe\" population=\"700\" pop=\"700\" abbr=\"EUR\" dem=\"European\">\n"
        "\t\t<NATIONS>\n"
        "\t\t<NATION id=\"4\" name=\"C\xf4te &amp; Co\" short=\"C\xf4te\" pop=\"6500\" lid=\"8\" gender=\"0\" "
        "bbqual=\"2\" abbr=\"C\xd4T\" dem=\"\" time_zone=\"1.00\" observes_dst=\"1\" this_is_the_usa=\"1\">\n"
        "\t\t\t<CAPITAL id=\"40\" />\n"
        "\t\t\t<ETHNICITIES>\n"
        "\t\t\t<ETHNICITY lid=\"8\" pct=\"100\" />\n"
        "\t\t\t</ETHNICITIES>\n"
        "\t\t\t<STATES>\n"
        "\t\t\t<STATE id=\"7\" name=\"Z\xfcrich\" pop=\"6500\" abbr=\"Z\xdcR\">\n"
        "\t\t\t\t<CITIES>\n"
        "\t\t\t\t<CITY id=\"40\" name=\"Gen\xe8ve\" pop=\"5000\" lat=\".5000000\" long=\"-0.5000000\" "
        "abbr=\"GEN\" altitude=\"3\" />\n"
        "\t\t\t\t</CITIES>\n"
        "\t\t\t</STATE>\n"
        "\t\t\t</STATES>\n"
        "\t\t</NATION>\n"
        "\t\t</NATIONS>\n"
        "\t</CONTINENT>\n"
        "\t</CONTINENTS>\n"
        "\t<REGIONS>\n"
        "\t<REGION id=\"2\" name=\"Alps\">\n"
        "\t\t<REGION_STATES>\n"
        "\t\t<REGION_STATE id=\"7\" />\n"
        "\t\t</REGION_STATES>\n"
        "\t</REGION>\n"
        "\t</REGIONS>\n"
        "</WORLD>\n";
    const std::string all = first.c_str();
    // Keeps the subtraction below from wrapping round if the text is shorter than expected.
    ASSERT_GE(all.size(), tail.size());
    EXPECT_EQ(all.substr(all.size() - tail.size()), tail);

    // The written file is UTF-8 that xmllint accepts, and reads back to the same text.
    FOLDER folder = home.folder();
    VOND_STRING error;
    ASSERT_TRUE(export_world_data_to_xml(world.get(), folder, "world.xml", &error)) << error.c_str();
    const std::string path = folder.native_path("world.xml");
    // The check with xmllint is made only where the tool is installed; its absence is no failure.
    if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);
    }
    // Opened in binary so that the reader gets the exact bytes that were written.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto again = std::make_unique<WORLD>(nullptr);
    again->regions.clear_elements();
    ASSERT_TRUE(import_from_xml_text(again.get(), bytes.data(), static_cast<int32_t>(bytes.size()), NO_MINIMUMS));
    // The written file is read into a new world and turned into text again. Equal texts show that
    // the change to UTF-8 and back loses nothing, and that derived values such as 6500 are not
    // scaled a second time.
    EXPECT_STREQ(make_world_xml_text(again.get(), "DATE").c_str(), first.c_str());
    ASSERT_NE(again->get_nation(4), nullptr);
    EXPECT_TRUE(again->get_nation(4)->this_is_the_usa);

    // A file name must be a plain name inside the folder: empty names, names with a slash and the
    // parent folder are refused with an error text.
    for (const char *bad : {"", "../x.xml", "a/b.xml", ".."}) {
        EXPECT_FALSE(export_world_data_to_xml(world.get(), folder, bad, &error)) << bad;
        EXPECT_FALSE(error.is_empty()) << bad;
    }

    // A disk that is full is a failure, not an export.
    world->world_data_exported = 0;
    // /dev/full is a Linux device that opens normally but fails writes as a full disk does.
    // Buffered output may not reach it until the file is flushed or closed, so an error at that
    // point has to count too.
    std::filesystem::create_symlink("/dev/full", folder.native_path("full.xml"));
    EXPECT_FALSE(export_world_data_to_xml(world.get(), folder, "full.xml", &error));
    EXPECT_STREQ(error.c_str(), "Could not write file full.xml");
    EXPECT_EQ(world->world_data_exported, 0);
}

TEST(WorldGeoXmlReload, MatchesAddsAndKeepsShares)
{
    // The file matches the worlds below in different ways: nation 1 by id, and Ontario by name in
    // the first block but also by id in the second.
    const std::string file = "<NATION id=\"1\" name=\"Canada\" bbqual=\"3\" time_zone=\"-5\">"
                             "<STATE id=\"50\" name=\"ONTARIO\" abbr=\"ON\" pop=\"900000\">"
                             "<CITY id=\"500\" name=\"Toronto\" pop=\"800000\" altitude=\"9\" /></STATE></NATION>" +
                             nation_text(2, "Germany", 2, 9000) +
                             "<REGION id=\"1\" name=\"North\" sort_order=\"4\"><REGION_STATE id=\"50\" /></REGION>";
    {
        std::unique_ptr<WORLD> world = read_world(nation_text(1, "Old Canada", 3, 5000));
        // The state has id 10 here and 50 in the file, and the names differ in case, so only a
        // name match that ignores case can bring the abbreviation ON to it.
        world->get_state(10)->name.set("Ontario");
        world->get_nation(1)->set_ethnicity_share(3, 250);
        std::unique_ptr<WORLD> scratch = read_world(file);
        // With false, records already here are updated and no nations, states or cities are added:
        // Germany and Toronto stay out and the counts stay at 1.
        reload_world_from(world.get(), scratch.get(), false);
        EXPECT_EQ(world->nations.count(), 1);
        EXPECT_EQ(world->states.count(), 1);
        EXPECT_EQ(world->cities.count(), 1);
        EXPECT_STREQ(world->get_nation(1)->name.c_str(), "Canada");
        EXPECT_STREQ(world->get_state(10)->abbreviation.c_str(), "ON");
        // The share set by hand outlives the reload, although the nation's name is taken from the
        // file.
        EXPECT_EQ(world->get_nation(1)->get_ethnicity_share(3), 250);
        ASSERT_NE(world->find_region_by_name("north"), nullptr);
        // Regions are added even in this mode, but the file's sort order of 4 is not taken over.
        EXPECT_EQ(world->find_region_by_name("north")->sort_order, 0);
        EXPECT_EQ(world->find_region_by_name("north")->states.size(), 0u);   // state 50 is not here
    }
    {
        std::unique_ptr<WORLD> world = read_world("<NATION id=\"1\" name=\"Old\" bbqual=\"3\">"
                                                  "<STATE id=\"50\" name=\"Ontario\"><CITY id=\"501\" "
                                                  "name=\"Ottawa\" pop=\"5000\" /></STATE></NATION>");
        std::unique_ptr<WORLD> scratch = read_world(file);
        // With true, unknown records are added: Germany with its state, and Toronto, whose state
        // has id 50 in both worlds and can therefore be found.
        reload_world_from(world.get(), scratch.get(), true);
        EXPECT_EQ(world->nations.count(), 2);
        EXPECT_EQ(world->states.count(), 2);
        ASSERT_NE(world->get_city(500), nullptr);
        EXPECT_EQ(world->get_city(500)->altitude, 9);
        EXPECT_EQ(world->get_city(500)->state, world->get_state(50));
        // The added state took a new id, so its city has no state here.
        EXPECT_EQ(world->get_city(200), nullptr);
        // State 50 exists in this world, so this time the region's member is resolved.
        EXPECT_EQ(world->find_region_by_name("North")->states.size(), 1u);
    }
}

TEST(WorldGeoXmlReload, OlderWorldTakesZonesByStatePrefix)
{
    std::unique_ptr<WORLD> world = read_world(nation_text(2, "Germany", 2, 9000));
    // The pointer is kept because the id is about to be set to 0, after which the state can no
    // longer be found under 20.
    STATE *baden = world->get_state(20);
    // The blanks must be ignored, and the rest is only the beginning of Baden-Wurttemberg; the
    // full names would never match.
    baden->name.set(" Baden ");
    baden->id = 0;
    // The update has to restore this link as well, as the last check shows. The city is matched by
    // its id 200, since its name differs from Stuttgart.
    world->get_city(200)->nation = nullptr;
    std::unique_ptr<WORLD> scratch = read_world(
        "<NATION id=\"2\" name=\"Germany\" bbqual=\"2\" time_zone=\"1\" observes_dst=\"1\">"
        "<STATE id=\"70\" name=\"Baden-Wurttemberg\" abbr=\"BW\" time_zone=\"1\" observes_dst=\"1\">"
        "<CITY id=\"200\" name=\"Stuttgart\" pop=\"9000\" altitude=\"5\" /></STATE></NATION>");
    update_previous_version_world_from(world.get(), scratch.get());
    // A state without an id is given a valid one by the update.
    EXPECT_GT(baden->id, 0);
    EXPECT_STREQ(baden->abbreviation.c_str(), "BW");
    EXPECT_TRUE(baden->observes_dst);
    EXPECT_EQ(world->get_nation(2)->time_zone, 1.0f);
    EXPECT_EQ(world->get_city(200)->altitude, 5);
    EXPECT_EQ(world->get_city(200)->nation, world->nations.get(0));
}

}   // namespace
