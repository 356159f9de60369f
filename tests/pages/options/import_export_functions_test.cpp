// import_export_functions_test.cpp - the league options page's import and
// export commands: the commissioner gate in its cases, the dump profile
// made once, the roster file name proposed for the run and refused when it
// leaves the folder, the world data written over an older file, and a
// template never saved twice.
#include "pages/options/import_export_functions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogs/online/edit_profile_dialog.h"
#include "league_options_fixture.h"
#include "model/world/world.h"
#include "support/file_contents.h"
#include "ui/game/enter_text_dialog.h"

namespace {

namespace fs = std::filesystem;

// Gives the test league real folders on disk, since the commands under test read and write files
// there. The tests look at the import_export folder through the exchange path.
class ImportExportFunctionsTest : public LeagueOptionsPageTest {
protected:
    void SetUp() override
    {
        LeagueOptionsPageTest::SetUp();
        // The proposed name is remembered beyond a single page, so one left by an earlier test
        // would be offered here.
        forget_proposed_roster_file_name();
        if (database->folder_name.is_empty())
            database->folder_name.set("Options.lg");
        FOLDER saved;
        ASSERT_TRUE(saved.set_path("$SAVEDGAMES", true));
        // The saved-games path and the league's subfolder come first, because
        // set_up_league_folders() and open_league_folder() below work on that league's folder.
        ASSERT_TRUE(saved.enter_subfolder(database->folder_name.c_str(), true));
        ASSERT_TRUE(database->set_up_league_folders());
        database->initialized = 1;   // a loaded league: the dumps run
        FOLDER folder;
        ASSERT_TRUE(database->open_league_folder(&folder));
        league_path = folder.native_path("");
        exchange = league_path + "/import_export";
        fs::create_directories(exchange);
    }
    size_t files_ending(const std::string &ending) const
    {
        size_t count = 0;
        // Looks at the folder's direct entries only. Each comparison adds 0 or 1 to the count.
        for (const auto &entry : fs::directory_iterator(exchange))
            count += entry.path().string().ends_with(ending);
        return count;
    }
    void clear_exchange()
    {
        for (const auto &entry : fs::directory_iterator(exchange))
            fs::remove_all(entry.path());
    }
    // Null when no dialog is open or the top one is of another kind, so the tests can use it to
    // show that nothing was asked.
    ENTER_TEXT_DIALOG *text_dialog() { return dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog()); }
    std::string league_path, exchange;
};

TEST_F(ImportExportFunctionsTest, TheCommissionerGateAsksOnlyOnlineWithAPasswordAndOnceUntilReloaded)
{
    struct CASE {
        const char *name;
        bool online;
        const char *password;   // null: none set
        const char *typed;      // null: no prompt expected
        bool dumped;
    };
    // The right password has to stay the last case: the check after the loop relies on the
    // acceptance it leaves behind.
    const CASE cases[] = {
        {"offline with a password", false, "pennant", nullptr, true},
        {"online without a password", true, nullptr, nullptr, true},
        {"online, wrong password", true, "pennant", "wrong", false},
        {"online, right password", true, "pennant", "pennant", true},
    };
    open(major_id, 6);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        clear_exchange();
        world().online_league = c.online ? 1 : 0;
        // Cleared for each case, or the password set by the case before would still be in force.
        world().commish_pass.set("");
        if (c.password) {
            ASSERT_TRUE(world().set_password(c.password));
        }
        world().pass_accepted = false;   // as after a load
        // Writes the CSV dump if the gate lets it through. The folder was emptied above, so any
        // .csv file comes from this case.
        command(5042);
        if (c.typed) {
            ENTER_TEXT_DIALOG *prompt = text_dialog();
            ASSERT_NE(prompt, nullptr);
            EXPECT_STREQ(prompt->get_title(), "Enter Commish Password");
            EXPECT_EQ(files_ending(".csv"), 0u) << "nothing before the password";
            prompt->set_text(c.typed);
            // Sends the typed password. Only a match lets the dump that was held back go ahead.
            command(5045);
            if (!c.dumped) {
                EXPECT_EQ(box_text(), "Wrong commish password entered!");
            }
        } else {
            EXPECT_EQ(text_dialog(), nullptr) << "no prompt";
        }
        EXPECT_EQ(files_ending(".csv") > 0, c.dumped);
        close_dialogs();
    }
    // Once right, a second command passes without asking.
    clear_exchange();
    // This is the SQL dump, a different command from the one the password was typed for, so the
    // acceptance covers more than the command that asked.
    command(5041);
    EXPECT_EQ(text_dialog(), nullptr);
    EXPECT_GT(files_ending(".sql"), 0u);
    // The configure commands spell the refusal their own way.
    world().pass_accepted = false;
    command(5050);
    ASSERT_NE(text_dialog(), nullptr);
    text_dialog()->set_text("wrong");
    command(5051);
    EXPECT_EQ(box_text(), "Wrong Commish Password entered!");
    close_dialogs();
}

TEST_F(ImportExportFunctionsTest, ConfiguringTheCsvExportMakesItsProfileOnceThenOpensTheEditor)
{
    open(major_id, 6);
    ASSERT_NE(database->settings_folder, nullptr);
    const std::string profile = database->settings_folder->native_path("db_dump_standard_csv.cfg");
    // Removing a file that is not there is no error, so the test starts without a profile in
    // either case.
    fs::remove(profile);
    command(5050);
    ASSERT_TRUE(fs::exists(profile));
    EXPECT_NE(dynamic_cast<EDIT_PROFILE_DIALOG *>(top_dialog()), nullptr);
    close_dialogs();
    // An added line marks the file. Had the second command written the profile anew, the line
    // would be lost and the comparison would fail.
    write_file_text(profile, file_text(profile) + "\n");   // marked, to see it is not made again
    const std::string kept = file_text(profile);
    command(5050);
    EXPECT_NE(dynamic_cast<EDIT_PROFILE_DIALOG *>(top_dialog()), nullptr);
    EXPECT_EQ(file_text(profile), kept);
    EXPECT_EQ(command(EDIT_PROFILE_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
}

TEST_F(ImportExportFunctionsTest, TheRosterFileNameIsProposedOnceARunAndMustStayInTheFolder)
{
    major()->abbr.set("ABL");
    const int32_t second = add_league(0, 1);
    league(second)->abbr.set("XYZ");
    // The order matters: the first league's ABL gives "abl_rosters.txt", and the second league
    // must be offered that same name and not one made from XYZ.
    for (const int32_t id : {major_id, second}) {
        SCOPED_TRACE(id);
        open(id, 6);
        command(4020);
        ASSERT_NE(text_dialog(), nullptr);
        EXPECT_STREQ(text_dialog()->get_title(), "Enter Text File Name");
        EXPECT_STREQ(text_dialog()->get_text(), "abl_rosters.txt");
        close_dialogs();
    }
    open(major_id, 6);
    // A step up, a subfolder and a bare ".." are each refused, and the message quotes the name as
    // it was typed.
    for (const char *typed : {"../escaped.txt", "sub/x.txt", ".."}) {
        SCOPED_TRACE(typed);
        command(4020);
        text_dialog()->set_text(typed);
        command(4021);
        EXPECT_NE(box_text().find(std::string("'") + typed + "'"), std::string::npos) << box_text();
        close_dialogs();
    }
    EXPECT_FALSE(fs::exists(league_path + "/escaped.txt"));
    EXPECT_EQ(files_ending(".txt"), 0u);
    // The proposal is accepted unchanged this time. The refused names have not replaced it, so the
    // file is written as abl_rosters.txt.
    command(4020);
    command(4021);
    EXPECT_TRUE(fs::exists(exchange + "/abl_rosters.txt"));
}

TEST_F(ImportExportFunctionsTest, TheWorldDataReplacesAnOlderFileAndParses)
{
    open(major_id, 6);
    // An older file under the same name must be replaced without a refusal, unlike a template.
    write_file_text(exchange + "/world.xml", "older");
    command(559);
    ASSERT_NE(text_dialog(), nullptr);
    EXPECT_STREQ(text_dialog()->get_title(), "Enter World Data File Name");
    // Typed without an ending; the command adds .xml, as the message and the file show.
    text_dialog()->set_text("world");
    command(560);
    EXPECT_EQ(box_text(), "Successfully exported the world data to world.xml. The file is saved in the "
                          "import_export folder of your league.");
    EXPECT_NE(file_text(exchange + "/world.xml"), "older");
    // Needs xmllint on the machine's path. It returns 0 only if the file is well-formed XML, and
    // --noout keeps the document off the output.
    const std::string check = "xmllint --noout '" + exchange + "/world.xml'";
    EXPECT_EQ(std::system(check.c_str()), 0);
    close_dialogs();
    command(559);
    // The ending is added before the name is refused, so the message quotes '../world.xml' and not
    // the text as typed.
    text_dialog()->set_text("../world");
    command(560);
    EXPECT_NE(box_text().find("'../world.xml'"), std::string::npos) << box_text();
    EXPECT_FALSE(fs::exists(league_path + "/world.xml"));
}

TEST_F(ImportExportFunctionsTest, ATemplateIsNeverSavedTwiceUnderOneName)
{
    open(major_id, 6);
    // The same name is entered in both rounds. The first round creates the file and the second
    // finds it there and must refuse.
    for (const char *expected : {"Saved template successfully!", "Could not save template! File already exists?"}) {
        SCOPED_TRACE(expected);
        command(5026);
        ASSERT_NE(text_dialog(), nullptr);
        text_dialog()->set_text("my_template");
        command(5027);
        EXPECT_EQ(box_text(), expected);
        close_dialogs();
    }
    FOLDER templates;
    ASSERT_TRUE(templates.set_path("$MYCUSTDATA/world_templates"));
    // The ending .wtp is added to the typed name, and the file of the first round is still in
    // place after the refusal.
    EXPECT_TRUE(templates.file_exists("my_template.wtp"));
}

}  // namespace
