// kml_export_test.cpp - each selection writes its named file, which xmllint
// and GDAL read as one layer of exactly the placed teams or players; icons,
// coordinates and the comment framing.
#include "export/kml_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/world/city.h"
#include "model/world/park.h"
#include "platform/vond_string.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"
#include "support/run_program.h"
#include "tool_output.h"

namespace fs = std::filesystem;

namespace {

// What GDAL sees: the number of layers, and the name of each feature.
struct GDAL_VIEW {
    int layers = 0;
    std::vector<std::string> names;
};

// Asks GDAL twice: ogrinfo lists the layers, one line with ": " for each, and ogr2ogr turns the
// features into CSV rows whose first column is the name. The single quotes keep a path with
// blanks, such as "Teams in FL.kml", as one argument.
GDAL_VIEW read_with_gdal(const std::string &path)
{
    GDAL_VIEW view;
    for (const std::string &line : lines_of(command_output("ogrinfo -ro -q '" + path + "'")))
        if (line.find(": ") != std::string::npos)
            ++view.layers;
    // With no output at all the loop below does not run and names stays empty, which is what the
    // empty roster expects.
    const std::vector<std::string> rows = lines_of(command_output("ogr2ogr -f CSV /vsistdout/ '" + path + "'"));
    for (size_t i = 1; i < rows.size(); ++i)   // the header row first
        view.names.push_back(rows[i].substr(0, rows[i].find(',')));
    // A name is cut at its first comma, so this reading suits titles without commas.
    return view;
}

// xmllint checks the syntax and reports through its exit status; --noout keeps it from printing
// the document.
bool xml_is_well_formed(const std::string &path) { return run_program({"xmllint", "--noout", path}) == 0; }

// Places teams and players in two cities and adds four leagues of one team each around the fixture
// league, so that every selection has records to take and records to leave out. SetUp also points
// $HTML at a folder of the test home, and the exports are looked for in its kml subfolder.
class KmlExportTest : public LeagueFixture {
protected:
    void SetUp() override
    {
        report_templates::install_shipped_templates();
        html = home.path() + "/league html";   // a blank, for the icon addresses
        // The folder has to be on disk before set_from_existing_path can take it.
        fs::create_directories(html);
        FOLDER root;
        ASSERT_TRUE(root.set_from_existing_path(html.c_str()));
        set_custom_folder_root("$HTML", root);
        harbour = add_city(1, -70.1234, 41.5);
        add_city(2, 10.25, -33.75);
        for (int32_t id = 1; id <= 3; ++id)
            league.get_team(id)->city_id = id == 2 ? 2 : 1;   // team 4 has no city
        // These teams follow the fixture's four, so Alder, Birch, Dover and Cedar get the ids 5 to
        // 8. A1 and A2 have league 1 as their parent, GONE is deleted, and FEED has no parent but
        // feeds league 1.
        add_league(2, "A1", 1, 0, false, "Alder", "Ants");
        add_league(3, "A2", 1, 0, false, "Birch", "Bees");
        add_league(4, "GONE", 0, 0, true, "Dover", "Dogs");
        add_league(5, "FEED", 0, 1, false, "Cedar", "Cats");
        // The players given a birthplace; the expected lists are drawn from these. Numbers 4 and 5
        // are then hidden and deleted, so they must stay out although they have a city.
        for (int32_t id : {1, 2, 3, 4, 5, 14, 20, 55})
            league.get_player(id)->city_of_birth_id = 1;
        league.get_player(4)->hidden = 1;
        league.get_player(5)->deleted = 1;
        league.get_player(20)->nation_id = 2;
        // Runs after the hidden and deleted flags are set, so the list of active players is built
        // from their final state.
        league.rebuild_active_players();
    }
    CITY *add_city(int32_t id, double longitude, double latitude)
    {
        auto city = std::make_unique<CITY>();
        city->id = id;
        city->name.set("Town");
        city->longitude = longitude;
        city->latitude = latitude;
        // The plain pointer is taken before the move, which leaves the unique_ptr empty.
        CITY *kept = city.get();
        league.world->cities.add(std::move(city));
        return kept;
    }
    // A league of one team, in a city.
    void add_league(int32_t id, const char *abbr, int32_t parent, int16_t feeding, bool deleted, const char *name,
                    const char *nickname)
    {
        auto made = std::make_unique<LEAGUE>();
        made->league_id = id;
        made->world = league.world.get();
        made->abbr.set(abbr);
        made->name.set((std::string(abbr) + " League").c_str());
        made->parent_league_id = parent;
        made->feeder_for_league_id = feeding;
        made->league_inactive = deleted ? 1 : 0;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        // The league needs one division, because the team is entered into division 0 of sub-league
        // 0 at the end.
        sub_league->divisions.add(std::make_unique<DIVISION>());
        made->sub_leagues.add(std::move(sub_league));
        LEAGUE *kept = made.get();
        league.world->leagues.add(std::move(made));
        auto team = std::make_unique<TEAM>(name, abbr, nickname);
        team->league_id = id;
        team->city_id = 1;
        TEAM *added = team.get();
        league.add_team(std::move(team));
        // Read after add_team, once the team has its id.
        kept->get_division(0, 0)->add_team_id(added->team_id);
    }
    // The copy of the name is a temporary; the returned std::string takes over its text before it
    // goes away.
    std::string team_title(int32_t id) const { return league.get_team(id)->get_name_copy(true).c_str(); }
    std::string player_title(int32_t id) const { return league.get_player(id)->get_full_name(false).c_str(); }

    REPORT_TEMPLATES_SCOPE templates;
    std::string html;
    CITY *harbour = nullptr;
};

TEST_F(KmlExportTest, EachSelectionWritesItsFileWithOneLayerOfThePlacedRecords)
{
    if (!program_exists("xmllint") || !program_exists("ogr2ogr"))
        GTEST_SKIP() << "xmllint or ogr2ogr missing";
    // Team 4 is missing because it has no city, though it belongs to the same league.
    const std::vector<std::string> major = {team_title(1), team_title(2), team_title(3)};
    std::vector<std::string> system = major;
    // The league system adds the teams of the two child leagues, but not Cedar, whose league is
    // tied to league 1 as a feeder and not by its parent.
    system.insert(system.end(), {team_title(5), team_title(6)});
    std::vector<std::string> all = system;
    // Cedar comes in when all teams are asked for; Dover, team 7, stays out with its deleted
    // league.
    all.push_back(team_title(8));
    const std::vector<std::string> roster = {player_title(1), player_title(2), player_title(3)};
    const std::vector<std::string> in_league = {player_title(1), player_title(2), player_title(3), player_title(14),
                                                player_title(20)};
    const std::vector<std::string> in_game = {player_title(1),  player_title(2),  player_title(3),
                                              player_title(14), player_title(20), player_title(55)};
    // Player 20 was moved to nation 2 and drops out, while 55, who is not in the league's list,
    // counts here.
    const std::vector<std::string> in_nation = {player_title(1), player_title(2), player_title(3), player_title(14),
                                                player_title(55)};
    const struct {
        int kind;
        int32_t id;
        const char *file_name;
        std::vector<std::string> names;
    } cases[] = {
        {KML_KIND_LEAGUE_TEAMS, 1, "Teams in FL.kml", major},
        {KML_KIND_MAJOR_LEAGUE_TEAMS, 0, "All Major League Teams.kml", major},
        {KML_KIND_LEAGUE_SYSTEM_TEAMS, 1, "All Teams in FL.kml", system},
        {KML_KIND_ALL_TEAMS, 0, "All Teams.kml", all},
        {KML_KIND_ROSTER_PLAYERS, 1, "Players of Harbourton.kml", roster},
        {KML_KIND_ORGANIZATION_PLAYERS, 1, "Players of Harbourton Organization.kml", roster},
        {KML_KIND_LEAGUE_PLAYERS, 1, "Players of FL.kml", in_league},
        {KML_KIND_GAME_PLAYERS, 0, "Players of Game.kml", in_game},
        {KML_KIND_NATION_PLAYERS, 1, "Players of United States.kml", in_nation},
        {KML_KIND_LEAGUE_TEAMS, 2, "Teams in A1.kml", {team_title(5)}},
        {KML_KIND_ROSTER_PLAYERS, 5, "Players of Alder.kml", {}},   // a list that turns out empty
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.file_name);
        FOLDER folder;
        VOND_STRING name;
        // Fatal on failure, since without a file there is no path to read.
        ASSERT_TRUE(export_kml(entry.kind, nullptr, &folder, &name, entry.id));
        EXPECT_EQ(std::string(name.c_str()), entry.file_name);
        const std::string path = folder.native_path(name.c_str());
        EXPECT_EQ(path, html + "/kml/" + entry.file_name);
        EXPECT_TRUE(xml_is_well_formed(path));
        const GDAL_VIEW view = read_with_gdal(path);
        // An empty selection still has to give a well-formed file, but how many layers GDAL sees
        // in it is left open.
        if (!entry.names.empty()) {
            EXPECT_EQ(view.layers, 1);
        }
        // Compares whole vectors, so the order of the placemarks counts as well as their names.
        EXPECT_EQ(view.names, entry.names);
    }
}

TEST_F(KmlExportTest, UnknownLeaguesTeamsAndKindsWriteNothing)
{
    const struct {
        int kind;
        // Covers ids that match no league or team, ids of 0, and the ballpark kind called with a
        // null park.
        int32_t id;
    } cases[] = {{KML_KIND_LEAGUE_TEAMS, 99}, {KML_KIND_LEAGUE_SYSTEM_TEAMS, 0}, {KML_KIND_ROSTER_PLAYERS, 99},
                 {KML_KIND_ORGANIZATION_PLAYERS, 0}, {KML_KIND_PARK, 1}, {10, 1}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.kind);
        FOLDER folder;
        VOND_STRING name;
        // Filled beforehand, so that the check below shows a failed export emptying the name and
        // not just leaving it alone.
        name.set("old");
        EXPECT_FALSE(export_kml(entry.kind, nullptr, &folder, &name, entry.id));
        EXPECT_STREQ(name.c_str(), "");
    }
    // The kml folder may exist as long as it is empty. The order matters: is_empty throws on a
    // path that does not exist.
    EXPECT_FALSE(fs::exists(html + "/kml") && !fs::is_empty(html + "/kml"));
}

TEST_F(KmlExportTest, PlacemarksCarryEscapedTextCoordinatesAndIconsWithEncodedBlanks)
{
    if (!program_exists("xmllint"))
        GTEST_SKIP() << "xmllint missing";
    TEAM *team = league.get_team(1);
    team->name.set("Smith & Sons");
    // The blank in the file name joins the one in the html folder; both must be encoded in the
    // icon address.
    team->logo_file.set("smith sons.png");
    FOLDER folder;
    VOND_STRING name;
    ASSERT_TRUE(export_kml(KML_KIND_LEAGUE_TEAMS, nullptr, &folder, &name, 1));
    const std::string path = folder.native_path(name.c_str());
    ASSERT_TRUE(xml_is_well_formed(path));
    // The expression stands in double quotes for the shell, so the XPath texts use single ones.
    // Matching on local-name() passes over the KML namespace, under which a bare element name
    // would find nothing.
    const auto query = [&](const char *xpath) {
        std::string text = command_output("xmllint --xpath \"" + std::string(xpath) + "\" '" + path + "'");
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    };
    // string() returns the text with its entities resolved, so "&amp;" in the file reads as "&"
    // here. A raw "&" would already have failed the well-formed check.
    EXPECT_EQ(query("string((//*[local-name()='Placemark'])[1]/*[local-name()='name'])"), "Smith & Sons Gulls");
    EXPECT_EQ(query("string((//*[local-name()='Placemark'])[1]/*[local-name()='description'])"),
              "Fixture League");
    // Longitude first, then latitude, each with four decimals: 41.5 becomes 41.5000, followed by
    // an altitude of 0.
    EXPECT_EQ(query("string((//*[local-name()='Placemark'])[1]//*[local-name()='coordinates'])"),
              "-70.1234,41.5000,0");
    const std::string icon = query("string((//*[local-name()='Placemark'])[1]//*[local-name()='href'])");
    std::string expected = "file://" + html + "/images/team_logos/smith sons.png";
    // Each pass replaces the first blank left. The loop ends because "%20" holds no blank itself.
    for (size_t blank; (blank = expected.find(' ')) != std::string::npos;)
        expected.replace(blank, 1, "%20");
    EXPECT_EQ(icon, expected);
}

TEST_F(KmlExportTest, ABallparkIsOnePlacemarkInSixteenDecimals)
{
    if (!program_exists("xmllint"))
        GTEST_SKIP() << "xmllint missing";
    PARK *park = league.parks.get(0);
    park->longitude = -71.0972;
    park->latitude = 42.3467;
    FOLDER folder;
    VOND_STRING name;
    ASSERT_TRUE(export_kml(KML_KIND_PARK, park, &folder, &name));
    EXPECT_STREQ(name.c_str(), "Fixture Park 1.kml");
    const std::string path = folder.native_path(name.c_str());
    ASSERT_TRUE(xml_is_well_formed(path));
    char expected[128];
    // Sixteen decimals show the binary rounding of the doubles, so the expected text is made with
    // the same format instead of being typed in. The leading 1 is the number of placemarks, and
    // the line end stays because this output is not trimmed.
    std::snprintf(expected, sizeof expected, "1|%.16f,%.16f,0\n", -71.0972, 42.3467);
    EXPECT_EQ(command_output("xmllint --xpath \"concat(count(//*[local-name()='Placemark']),'|',"
                             "//*[local-name()='coordinates'])\" '" + path + "'"),
              expected);
}

TEST_F(KmlExportTest, FramingCommentsStayOutOfTheFileAndTheSettingComesBack)
{
    // Asks for the template comments, which would break into the file if the export did not turn
    // them off while it writes. Afterwards the setting must be true again.
    app_state.debug_report_templates = true;
    app_state.keep_report_templates = false;
    FOLDER folder;
    VOND_STRING name;
    ASSERT_TRUE(export_kml(KML_KIND_ALL_TEAMS, nullptr, &folder, &name));
    EXPECT_TRUE(app_state.debug_report_templates);
    EXPECT_EQ(cached_template_count(), 0);   // released with the cache off
    const std::string text = file_text(folder.native_path(name.c_str()));
    EXPECT_EQ(text.find("<!--"), std::string::npos);
    // rfind with position 0 tests the start of the text: the XML declaration has to come first,
    // with nothing before it.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
}

}  // namespace
