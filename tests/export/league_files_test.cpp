// league_files_test.cpp - names fixed from namefixes.txt, pictures and logos
// moved into their folders, and the report style installed from the
// templates.
#include "export/maintenance/league_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/people/person_name.h"
#include "support/file_contents.h"
#include "support/saved_league.h"
#include "ui/game/ui_game_hooks.h"

namespace {

namespace fs = std::filesystem;

// Works on a saved league with real folders: the tests write small text files into them, call one
// maintenance function and look at what was renamed, moved or installed.
class LeagueFilesTest : public SavedLeagueFixture {
protected:
    static std::string in(const std::unique_ptr<FOLDER> &folder, const char *name) { return folder->native_path(name); }
    // Opens the images subfolder and returns its parent, because the style test writes into both.
    // The check is an EXPECT since ASSERT cannot be used in a function that returns a value.
    std::string templates() const
    {
        FOLDER folder;
        EXPECT_TRUE(folder.set_path("$MYCUSTDATA/templates/images", true));
        return fs::path(folder.native_path()).parent_path().string();
    }
};

TEST_F(LeagueFilesTest, NameFixesRenameTheFirstMatchingEntryOnly)
{
    // The last names "Marsh" of the fixture; a second entry differing in
    // case comes after it and stays.
    PERSON_NAME *first = league.find_person_name("Marsh", false, -1);
    ASSERT_NE(first, nullptr);
    // The entry is in capitals and the file says "Garcai", so the match has to ignore case.
    league.set_person_name_text(first, "GARCAI");
    PERSON_NAME *later = league.add_last_name("garcai");
    // Three of the six lines count: the one without a tab, the one with nothing after its tab and
    // the blank one are dropped. The line with an empty old name counts but replaces nothing, and
    // "Nobody" finds no entry, which leaves one replacement.
    write_file_text(in(league.import_export_folder, "namefixes.txt"),
                    "Garcai\tGarcia\nno tab here\nTrailing\t\n\n\tOnlyNew\nNobody\tSomebody\n");
    std::string result;
    ASSERT_TRUE(replace_names(&league, &result));
    EXPECT_STREQ(first->get_text(), "Garcia");
    EXPECT_STREQ(later->get_text(), "garcai");
    // Reading the name through a coach shows that people refer to the shared entry, so one change
    // reaches everyone who has it.
    EXPECT_STREQ(league.get_coach(1)->get_last_name(), "Garcia");   // every coach is a Marsh
    EXPECT_EQ(result, "Success! Found 3 lines in the text file and " + std::to_string(league.person_names.count())
                          + " names in the database. Replaced 1 names in the database.");

    write_file_text(in(league.import_export_folder, "namefixes.txt"), "no tab\nTrailing\t\n");
    // A file without a valid line still returns true and tells so in the message; a missing file,
    // below, returns false.
    ASSERT_TRUE(replace_names(&league, &result));
    EXPECT_EQ(result, "The text file did not contain any valid lines. Could not replace any names.");

    fs::remove(in(league.import_export_folder, "namefixes.txt"));
    EXPECT_FALSE(replace_names(&league, &result));
    EXPECT_EQ(result, "Could not find the text file /import_export/namefixes.txt.");
}

TEST_F(LeagueFilesTest, PicturesAndLogosMoveIntoTheirFolders)
{
    LEAGUE *fixture_league = league.world->leagues.get(0);
    fixture_league->name.set("St. Louis League");
    // Lower case, with the dot dropped and blanks turned into underscores.
    EXPECT_EQ(league_logo_prefix("St. Louis League"), "st_louis_league");
    VOND_STRING team_logo;
    league.get_team(1)->make_logo_file_name(&team_logo, false);
    const std::string team_logo_file = std::string(team_logo.c_str()) + "_small.png";
    // The capital "JPG" is to be accepted, while the gif and the name with no known prefix have to
    // stay where they are.
    for (const std::string &name : {std::string("player_12.JPG"), std::string("player_12.gif"),
                                    std::string("coach_3.png"), std::string("manager_1.jpg"), team_logo_file,
                                    std::string("st_louis_league_50.png"), std::string("unrelated.png")})
        write_file_text(in(league.images_folder, name.c_str()), name);

    // One call handles the pictures of people as well as the team and league logos.
    EXPECT_TRUE(copy_person_pictures(&league));
    for (const char *moved : {"player_12.JPG", "coach_3.png", "manager_1.jpg"}) {
        EXPECT_TRUE(fs::exists(in(league.person_pictures_folder, moved))) << moved;
        // The file must be gone from the images folder, so it was moved and not copied.
        EXPECT_FALSE(fs::exists(in(league.images_folder, moved))) << moved;
    }
    EXPECT_TRUE(fs::exists(in(league.team_logos_folder, team_logo_file.c_str())));
    EXPECT_TRUE(fs::exists(in(league.league_logos_folder, "st_louis_league_50.png")));
    EXPECT_TRUE(fs::exists(in(league.images_folder, "player_12.gif")));
    EXPECT_TRUE(fs::exists(in(league.images_folder, "unrelated.png")));
}

// Set from the hook, a lambda without captures, which can reach a variable of the namespace but
// not a local one.
bool web_cache_cleared = false;

TEST_F(LeagueFilesTest, ReportStylesInstallTheSheetAndBackground)
{
    UI_GAME_HOOKS hooks = ui_game_hooks();
    // Kept to be put back at the end, since installed hooks outlast this test. The checks in
    // between are EXPECTs, so a failing one does not skip that step.
    const UI_GAME_HOOKS saved = hooks;
    hooks.clear_web_image_cache = [] { web_cache_cleared = true; };
    install_ui_game_hooks(hooks);
    const std::string folder = templates();
    write_file_text(folder + "/styles_classic.css", "classic sheet");
    write_file_text(folder + "/images/ruv_bg_classic.jpg", "classic background");
    write_file_text(folder + "/styles_plain.css", "plain sheet");   // no background

    EXPECT_TRUE(install_report_styles(&league, "classic"));
    EXPECT_TRUE(web_cache_cleared);
    EXPECT_EQ(file_text(in(league.html_folder, "styles.css")), "classic sheet");
    EXPECT_EQ(file_text(in(league.images_folder, "ruv_bg.jpg")), "classic background");

    // False because the style has no background, yet its sheet is installed and the former
    // background stays in place.
    EXPECT_FALSE(install_report_styles(&league, "plain"));
    EXPECT_EQ(file_text(in(league.html_folder, "styles.css")), "plain sheet");
    EXPECT_EQ(file_text(in(league.images_folder, "ruv_bg.jpg")), "classic background");

    // A style name is one plain part of a file name.
    for (const char *unsafe : {"../classic", "a/b", "", ".."})
        EXPECT_FALSE(install_report_styles(&league, unsafe)) << unsafe;
    EXPECT_FALSE(install_report_styles(&league, nullptr));
    // None of the refused names touched the installed sheet.
    EXPECT_EQ(file_text(in(league.html_folder, "styles.css")), "plain sheet");
    install_ui_game_hooks(saved);
}

}   // namespace
