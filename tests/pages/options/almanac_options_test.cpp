// almanac_options_test.cpp - the "Almanac Options" tab: its rows, the
// switches stored without a rebuild, the standard almanac selections, the
// almanac's settings dialog and the dump profiles behind the commissioner
// gate.
#include "league_options_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dialogs/online/almanac_profiles.h"
#include "dialogs/online/edit_profile_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "pages/options/almanac_options.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"

namespace {

namespace fs = std::filesystem;

// The monthly CSV profile's editor, known by its title: its header's
// option item type shares a name with the option rows'.
bool is_profile_editor(WM_SCREEN_OBJECT *object)
{
    // The cast gives null for anything that is not a dialog, and for null itself, so both answer
    // false. The title carries the profile's name, so the editor of another profile does not match
    // either.
    auto *dialog = dynamic_cast<DIALOG_BASE *>(object);
    return dialog && std::string(dialog->get_title()) == "Edit Profile 'db_monthly_dump_csv'";
}

// Adds real league folders to the base fixture, plus two ways of looking at results: the check box
// carrying a given command id, and a snapshot of the almanac set's files that can be compared as
// one string.
class AlmanacOptionsTest : public LeagueOptionsPageTest {
protected:
    // The league's folders, where the report set and the profiles live.
    void SetUp() override
    {
        // The base set-up comes first, as it provides the database used here; the folder name must
        // be set before the folders are made from it.
        LeagueOptionsPageTest::SetUp();
        database->folder_name.set("Almanac.lg");
        ASSERT_TRUE(database->set_up_league_folders());
    }
    // Looks through the page's current grid on each call and keeps nothing, so getting the same
    // pointer twice shows that the box was not replaced. Returns null when there is no grid or no
    // box has the id.
    WM_CHECK_BOX *box_of(int32_t id)
    {
        const WM_GRID *grid = page()->option_grid;
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                if (auto *box = dynamic_cast<WM_CHECK_BOX *>(grid->get_cell_object(row, column));
                    box && box->extra == id)
                    return box;
        return nullptr;
    }
    std::string settings_path() const { return database->settings_folder->native_path(); }
    // The almanac report set's files, their bytes together.
    std::string almanac_set_bytes() const
    {
        std::string bytes;
        // Searching backwards from position 0 can match only at the start, so this keeps the files
        // whose names begin with the set's name. Names go into the snapshot with the bytes, so a
        // renamed file counts as a change too.
        for (const fs::directory_entry &entry : fs::directory_iterator(settings_path()))
            if (entry.path().filename().string().rfind(ALMANAC_REPORT_SET, 0) == 0) {
                std::ifstream file(entry.path(), std::ios::binary);
                std::ostringstream read;
                read << file.rdbuf();
                bytes += entry.path().filename().string() + ":" + read.str();
            }
        return bytes;
    }
};

TEST_F(AlmanacOptionsTest, EachSwitchStoresItsFlagWithoutRebuildingThePage)
{
    open(major_id, SETUP_TAB_ALMANAC);
    ASSERT_NE(page()->option_grid, nullptr);
    const struct {
        int32_t id;
        // A pointer to member lets one loop check seven different fields: for id 4027,
        // world().*one.flag reads db_monthly_dump_csv.
        uint8_t WORLD::*flag;
    } switches[] = {
        {ALMANAC_ARCHIVE_SWITCH, &WORLD::archive_html_reports}, {4027, &WORLD::db_monthly_dump_csv},
        {4030, &WORLD::db_monthly_dump_access},                 {4033, &WORLD::db_monthly_dump_mysql},
        {4036, &WORLD::db_yearly_dump_csv},                     {4039, &WORLD::db_yearly_dump_access},
        {4042, &WORLD::db_yearly_dump_mysql},
    };
    for (const auto &one : switches) {
        SCOPED_TRACE(one.id);
        WM_CHECK_BOX *box = box_of(one.id);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->is_checked()) << "all off in a new world";
        // On and then off shows that the flag follows the box both ways, and leaves it off again
        // at the end.
        for (const bool on : {true, false}) {
            box->set_checked(on);
            EXPECT_EQ(fire(box, one.id), PMC_NOTHING);
            EXPECT_EQ(world().*one.flag, on ? 1 : 0);
            EXPECT_EQ(box_of(one.id), box) << "the page was not built again";
        }
    }
    // The other direction: a flag changed in the world must show in the box once the page is
    // opened anew.
    world().db_yearly_dump_mysql = 1;
    open(major_id, SETUP_TAB_ALMANAC);
    EXPECT_TRUE(box_of(4042)->is_checked());
}

TEST_F(AlmanacOptionsTest, TheStandardSelectionsRewriteTheAlmanacSetWithoutABox)
{
    open(major_id, SETUP_TAB_ALMANAC);
    // The headless list keeps growing, so an unchanged count at the end means that no message box
    // came up in between.
    const size_t boxes = headless->message_boxes().size();
    EXPECT_EQ(command(ALMANAC_LOAD_COMPLETE), PMC_NOTHING);
    const std::string complete = almanac_set_bytes();
    EXPECT_FALSE(complete.empty());
    EXPECT_EQ(command(ALMANAC_LOAD_BOX_SCORES), PMC_NOTHING);
    const std::string box_scores = almanac_set_bytes();
    EXPECT_NE(box_scores, complete);
    // Loading the complete selection a second time must give the first snapshot again, which shows
    // that nothing of the box score selection is left behind.
    EXPECT_EQ(command(ALMANAC_LOAD_COMPLETE), PMC_NOTHING);
    EXPECT_EQ(almanac_set_bytes(), complete);
    EXPECT_EQ(headless->message_boxes().size(), boxes);
    EXPECT_EQ(top_dialog(), nullptr);
}

TEST_F(AlmanacOptionsTest, TheAlmanacSettingsDialogSavesOrCancels)
{
    open(major_id, SETUP_TAB_ALMANAC);
    // Both ways out must close the dialog; the second round also shows that it can be opened again
    // after a cancel.
    for (const int32_t answer : {ALMANAC_PROFILE_CANCEL, ALMANAC_PROFILE_SAVE}) {
        SCOPED_TRACE(answer);
        command(ALMANAC_EDIT_PROFILE);
        auto *dialog = dynamic_cast<FTP_UPLOAD_DIALOG *>(top_dialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->get_title(), "Create Almanac Reports - Settings");
        EXPECT_EQ(command(answer), PMC_REMOVE_FROM_DIALOG_STACK);
        EXPECT_EQ(top_dialog(), nullptr);
    }
}

TEST_F(AlmanacOptionsTest, DumpProfilesAskForThePasswordOnlyOnlineAndOnceAndAreMadeOnFirstUse)
{
    open(major_id, SETUP_TAB_ALMANAC);
    const std::string profile = settings_path() + "/db_monthly_dump_csv.cfg";
    ASSERT_FALSE(fs::exists(profile));
    struct CASE {
        const char *name;
        bool is_online;
        const char *password;   // null: none stored
        const char *typed;      // null: no prompt expected
        bool opens;
    };
    // A prompt is expected only when the league is online and has a password. The third case types
    // "guess" against "secret", so the editor must stay closed; the fourth types the right word
    // and gets it.
    const CASE cases[] = {
        {"offline with a password", false, "secret", nullptr, true},
        {"online without a password", true, nullptr, nullptr, true},
        {"online, a wrong password", true, "secret", "guess", false},
        {"online, the right password", true, "secret", "secret", true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        world().online_league = c.is_online ? 1 : 0;
        world().set_password(c.password ? c.password : "");
        // An accepted password is remembered in the world, so it is withdrawn before each case;
        // otherwise an earlier success could hide a missing prompt.
        world().pass_accepted = false;
        // The monthly CSV row uses neighbouring ids: 4027 is its switch, 4028 asks for the profile
        // editor, and 4029 is what the password prompt sends back to the page.
        command(4028);
        if (c.typed) {
            auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
            ASSERT_NE(prompt, nullptr);
            EXPECT_STREQ(prompt->get_title(), "Enter Commish Password");
            prompt->set_text(c.typed);
            // The page manager closes the prompt, which sent the command.
            EXPECT_EQ(page()->handle(nullptr, 4029, 0), PMC_REMOVE_FROM_DIALOG_STACK);
            frames();
        }
        // The whole stack is searched, so the editor is found even if another dialog lies on top
        // of it.
        bool is_editor_open = false;
        for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
            is_editor_open = is_editor_open || is_profile_editor(dialog);
        EXPECT_EQ(is_editor_open, c.opens);
        if (!c.opens) {
            EXPECT_EQ(box_text(), "Wrong Commish Password entered!");
        }
        // Whatever the case left open is closed, so that the next one does not find an old editor
        // or prompt.
        close_dialogs();
    }
    EXPECT_TRUE(fs::exists(profile)) << "made at the first use";
    // After the right password the editor opens at once.
    command(4028);
    // The last case ended with the right password and nothing has withdrawn it since, so the
    // editor is on top without a prompt although the league is still online.
    ASSERT_TRUE(is_profile_editor(top_dialog()));
    EXPECT_EQ(command(EDIT_PROFILE_SAVE), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(top_dialog(), nullptr);
}

}  // namespace
