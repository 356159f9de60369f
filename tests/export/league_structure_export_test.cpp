// league_structure_export_test.cpp - league_structure.xml reads back whole
// in xmllint and Python with every attribute, names with "&" or quotes
// included; the colours file's lines compile as the colour table's source.
#include "export/maintenance/league_structure_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/run_program.h"
#include "tool_output.h"

namespace fs = std::filesystem;

namespace {

// Every element below GAME as "TAG attr=value ...", one a line, in order.
constexpr const char *XML_SUMMARY = R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print('GAME', root.get('name'))
for element in root.iter():
    if element.tag in ('LEAGUE', 'SUB_LEAGUE', 'DIVISION', 'TEAM'):
        print(element.tag, ' '.join(k + '=' + v for k, v in element.attrib.items()))
)";

// Prepares a league whose texts and colours are awkward to write out, with a deleted team and a
// deleted league beside it. The export functions take no arguments, so the tests change the
// fixture's league first, call them, and then read the files back with outside tools.
class LeagueStructureExportTest : public LeagueFixture {
protected:
    void SetUp() override
    {
        exports = home.path() + "/exports";
        // Has to come before set_from_existing_path, which takes a folder that is already there.
        fs::create_directories(exports);
        league.import_export_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(league.import_export_folder->set_from_existing_path(exports.c_str()));
        LEAGUE *fixture = league.world->leagues.get(0);
        // The top byte is not written: 0xFF123456 appears in the file as #123456.
        fixture->league_value_v16_a = 0xFF123456;
        fixture->league_value_v16_b = 0xFFABCDEF;
        TEAM *smith = league.get_team(1);
        smith->name.set("Smith & Sons");
        smith->affiliate_team_ids[0] = 12;
        smith->affiliate_team_ids[1] = 31;
        smith->background_color_id = 0xFF102030;
        smith->text_color_id = 0xFFFFFFFF;
        // Left at 0 so that the export has to find a colour for the visor itself.
        smith->ballcaps_visor_color_id = 0;
        league.get_team(3)->deleted = 1;
        auto gone = std::make_unique<LEAGUE>();
        gone->league_id = 2;
        gone->name.set("Gone League");
        gone->league_inactive = 1;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        // Shares the word "Gone" with its league, so a single search shows that neither was
        // written.
        sub_league->name.set("Gone Sub");
        gone->sub_leagues.add(std::move(sub_league));
        league.world->leagues.add(std::move(gone));
    }
    std::string exports;
};

TEST_F(LeagueStructureExportTest, EveryLevelReadsBackWithItsAttributesAndDeletedOnesLeftOut)
{
    ASSERT_TRUE(export_league_structure());
    const std::string path = exports + "/league_structure.xml";
    const std::string text = file_text(path);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<GAME name=\"", 0), 0u);
    // The raw text is checked as well as the parsed one, as a parser would hide both the
    // indentation and the "&amp;".
    EXPECT_NE(text.find("\n\t\t\t\t\t\t\t\t<TEAM name=\"Smith &amp; Sons\" nick_name=\"Gulls\""), std::string::npos);
    // Stands after the checks on the plain text, so those run even where the tools are missing.
    if (!program_exists("xmllint") || !program_exists("python3"))
        GTEST_SKIP() << "xmllint or python3 missing";
    EXPECT_EQ(run_program({"xmllint", "--noout", path}), 0);
    const std::string script = home.path() + "/summary.py";
    write_file_text(script, XML_SUMMARY);
    const std::string summary = command_output("python3 '" + script + "' '" + path + "'");
    VOND_STRING game_name;
    league.get_saved_game_name(&game_name);
    TEAM *smith = league.get_team(1);
    // Read after the export, which stores the colour it picked in the team. The mask drops the top
    // byte and %06X keeps leading zeros, so 0xFF102030 gives "#102030".
    const std::string visor = [&] {
        char colour[16];
        std::snprintf(colour, sizeof colour, "#%06X", smith->ballcaps_visor_color_id & 0xFFFFFF);
        return std::string(colour);
    }();
    EXPECT_TRUE(visor == "#102030" || visor == "#FFFFFF");   // filled in and stored by the export
    // Covers the summary from the game down to the first team, with the attributes in the order
    // they are written. The cap and jersey colours that were not set in SetUp are expected to
    // repeat the team's background or text colour.
    const std::string expected =
        "GAME " + std::string(game_name.c_str()) + "\n"
        "LEAGUE name=Fixture League abbr=FL id=1 parent_league_id=0 feeding_league_id=0 level_id=1 level=ML "
        "bg_color=#123456 text_color=#ABCDEF logo_file_name=fixture_league.png\n"
        "SUB_LEAGUE name=Only abbr=ON id=0\n"
        "DIVISION name=Central id=0\n"
        "TEAM name=Smith & Sons nick_name=Gulls abbr=HAR id=1 parent_team_id=0 affiliated_team_ids=12,31 "
        "bg_color=#102030 text_color=#FFFFFF ballcaps_main_color=#102030 ballcaps_visor_color=" + visor +
        " jersey_main_color=#102030 jersey_secondary_color=#FFFFFF jersey_pin_stripes_color=#FFFFFF";
    // Stops with the whole summary printed when it is too short to hold the expected part.
    ASSERT_GE(summary.size(), expected.size()) << summary;
    EXPECT_EQ(summary.substr(0, expected.size()), expected);
    // The blank after the name ends the match at the whole name, as the attributes are joined with
    // blanks.
    EXPECT_NE(summary.find("TEAM name=Easton "), std::string::npos);
    EXPECT_NE(summary.find("TEAM name=Stonefield "), std::string::npos);
    EXPECT_EQ(summary.find("TEAM name=Millbrook "), std::string::npos);   // deleted
    EXPECT_EQ(summary.find("Gone"), std::string::npos);
}

TEST_F(LeagueStructureExportTest, WithoutAnExportFolderTheExportFailsWithItsMessage)
{
    // Leaves the league with a null folder; the export has to return false and must not fall back
    // to the former path.
    league.import_export_folder.reset();
    EXPECT_FALSE(export_league_structure());
    EXPECT_FALSE(fs::exists(exports + "/league_structure.xml"));
}

TEST_F(LeagueStructureExportTest, ColourLinesLeaveOutAllStarTeamsAndCompileWithAQuotedName)
{
    // With team 2 an all-star team and team 3 deleted in SetUp, lines for teams 1 and 4 remain.
    league.get_team(2)->allstar_team = 1;
    TEAM *quoted = league.get_team(4);
    // Quotes and a backslash have to be escaped in the file, or the line would not compile as a
    // C++ string.
    quoted->name.set("Say \"Hi\" \\o/");
    quoted->text_color_id = 0xFF010203;
    quoted->background_color_id = 0xFF040506;
    quoted->third_color_id = 0xFF070809;
    write_default_team_colors_file();
    FOLDER database_folder("$MYCUSTDATA");
    ASSERT_TRUE(database_folder.enter_subfolder("database"));
    const std::string text = file_text(database_folder.native_path("default_team_colors.txt"));
    // The text colour comes first and the background second, the reverse of their order in the XML
    // file.
    EXPECT_EQ(text.rfind("if (team->get_name(TRUE) == \"Smith & Sons Gulls\") string = \"#FFFFFF,#102030,", 0), 0u);
    EXPECT_EQ(text.find("Easton"), std::string::npos);      // an all-star team
    EXPECT_EQ(text.find("Millbrook"), std::string::npos);   // deleted
    size_t lines = 0;
    // Every line ends in "; else", so counting that ending counts the teams.
    for (size_t at = text.find("; else \n"); at != std::string::npos; at = text.find("; else \n", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u);
    if (!program_exists("c++"))
        GTEST_SKIP() << "no C++ compiler";
    const std::string source = home.path() + "/colours.cpp";
    // Wraps the lines in a small program where NAMED plays the team. The raw string holds the name
    // as it is, so the comparison succeeds only if the file escaped it correctly. The text ends in
    // an open "else", which the added statement completes. The program returns 0 when team 4's
    // text, background and third colours were chosen in that order.
    write_file_text(source, "#include <string>\n#define TRUE true\n"
                            "struct NAMED { std::string text; std::string get_name(bool) const { return text; } };\n"
                            "int main() {\n const NAMED named{R\"(Say \"Hi\" \\o/ Rams)\"};\n"
                            " const NAMED *team = &named;\n std::string string;\n" + text +
                            " string += \"\";\n return string.rfind(\"#010203,#040506,#070809,\", 0) == 0 ? 0 : 1;\n}\n");
    const std::string program = home.path() + "/colours";
    // Fatal, because there is nothing to run if the build fails; the generated lines are printed
    // to show why.
    ASSERT_EQ(run_program({"c++", "-std=c++20", "-o", program, source}), 0) << text;
    EXPECT_EQ(run_program({program}), 0);
}

}  // namespace
