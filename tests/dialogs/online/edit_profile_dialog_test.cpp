// edit_profile_dialog_test.cpp - the profile dialog: a new file with every
// known option, unknown options kept as they were, "Deactivate all", the
// prefix row of the dump kinds, "Cancel" and the help.
#include "dialogs/online/edit_profile_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "export/dump/dump_options.h"
#include "platform/input.h"
#include "report_dialogs_fixture.h"
#include "reports/engine/option_list.h"
#include "reports/engine/report_keys.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace {

using report_dialogs_fixture::ReportDialogsTest;

// Stands in for the dialog's opener: saving is the owner's work, done before the dialog is given
// up. Any other code, such as cancel, closes without writing.
int saving_owner(WM_SCREEN_OBJECT *, intptr_t dialog, intptr_t code)
{
    if (code == EDIT_PROFILE_SAVE)
        EDIT_PROFILE_DIALOG::save_profile(reinterpret_cast<EDIT_PROFILE_DIALOG *>(dialog));
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

class EditProfileDialogTest : public ReportDialogsTest {
protected:
    // The name comes without its extension; the file is name.cfg in the settings folder. Mode and
    // kind together choose which known options the dialog lists.
    EDIT_PROFILE_DIALOG *make(const char *name, int32_t mode, int32_t kind)
    {
        auto *dialog = new EDIT_PROFILE_DIALOG(name, saving_owner, mode, EDIT_PROFILE_SAVE, 0, EDIT_PROFILE_CANCEL,
                                               0, kind);
        // The openers' buttons carry the dialog, as the upload dialog's do.
        return open(dialog);
    }
    // Save and cancel are codes the opener handed in, so they go to the owner's callback; the rest
    // belong to the dialog's own handler. Both are called directly, so the returned code does not
    // take the dialog off the stack.
    int press(EDIT_PROFILE_DIALOG *dialog, intptr_t code)
    {
        if (code == EDIT_PROFILE_SAVE || code == EDIT_PROFILE_CANCEL)
            return saving_owner(dialog, reinterpret_cast<intptr_t>(dialog), code);
        return EDIT_PROFILE_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), code);
    }
    // The tests count on a missing file reading as an empty string.
    std::string profile_text(const char *name) const
    {
        return file_text(settings_path((std::string(name) + ".cfg").c_str()));
    }
};

// The expected boxes come from add_report_keys(), the same list of known options, so a newly added
// key needs no change here.
TEST_F(EditProfileDialogTest, AMissingFileShowsEveryKnownOptionAndSaveCreatesIt)
{
    EDIT_PROFILE_DIALOG *dialog = make("web_set", EDIT_PROFILE_MODE_REPORT_SET, EDIT_PROFILE_KIND_REPORT_SET);
    OPTION_LIST known;
    ASSERT_TRUE(add_report_keys(&known, false));
    ASSERT_EQ(dialog->boxes().size(), size_t(known.options.count()));
    for (int32_t i = 0; i < known.options.count(); ++i) {
        const OPTION_ITEM *option = known.options.get(i);
        // Option 0 must be on whatever value the key list gives it; the others follow their listed
        // value.
        const bool expected = option->id == 0 ? true : option->value != 0;   // retired players: on
        EXPECT_EQ(dialog->boxes()[size_t(i)]->is_checked(), expected) << option->id;
    }
    EXPECT_EQ(dialog->prefix_field(), nullptr);
    // Opening the dialog writes nothing; the file first appears with the save.
    EXPECT_TRUE(profile_text("web_set").empty());
    press(dialog, EDIT_PROFILE_SAVE);
    OPTION_LIST saved;
    ASSERT_TRUE(saved.set_file(*database.settings_folder, "web_set.cfg"));
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.options.count(), known.options.count());
    EXPECT_EQ(saved.get_value(0), 1);
}

TEST_F(EditProfileDialogTest, UnknownOptionsStayAsTheyWereWhileShownOnesSave)
{
    // Three lines starting with "-" come first, then one option a line as id, value and caption
    // with tabs between. Id 9999 is not among the known options.
    write_file_text(settings_path("web_set.cfg"), "-\n-\n-\n9999\t7\tan option of a later version\n");
    EDIT_PROFILE_DIALOG *dialog = make("web_set", EDIT_PROFILE_MODE_REPORT_SET, EDIT_PROFILE_KIND_REPORT_SET);
    for (const WM_CHECK_BOX *box : dialog->boxes())
        EXPECT_STRNE(box->caption_button()->get_caption(), "an option of a later version");
    press(dialog, EDIT_PROFILE_DEACTIVATE_ALL);
    press(dialog, EDIT_PROFILE_SAVE);
    const std::string text = profile_text("web_set");
    EXPECT_NE(text.find("9999\t7\tan option of a later version"), std::string::npos);
    OPTION_LIST saved;
    ASSERT_TRUE(saved.set_file(*database.settings_folder, "web_set.cfg"));
    ASSERT_TRUE(saved.load());
    // Counts the options at 0 apart from 9999. All but one must be 0, and the one left over is
    // 9999, which keeps its 7 although "Deactivate all" was pressed.
    int32_t zeros = 0;
    for (int32_t i = 0; i < saved.options.count(); ++i)
        zeros += saved.options.get(i)->id != 9999 && saved.options.get(i)->value == 0;
    EXPECT_EQ(zeros, saved.options.count() - 1);
    EXPECT_EQ(saved.get_value(9999), 7);
}

// The kind is cast to DB_DUMP_FORMAT for the expected options, so the numbers in the table must
// agree with that enum.
TEST_F(EditProfileDialogTest, OnlyAccessAndMysqlProfilesHaveAPrefixRow)
{
    struct CASE {
        const char *name;
        int32_t kind;
        bool has_prefix;
    };
    for (const CASE &one : {CASE{"db_dump_standard_access", 0, true}, CASE{"db_dump_standard_mysql", 1, true},
                            CASE{"db_dump_standard_csv", 2, false}}) {
        SCOPED_TRACE(one.name);
        EDIT_PROFILE_DIALOG *dialog = make(one.name, EDIT_PROFILE_MODE_DUMP, one.kind);
        EXPECT_EQ(dialog->prefix_field() != nullptr, one.has_prefix);
        OPTION_LIST known;
        ASSERT_TRUE(fill_dump_options_list(&known, DB_DUMP_FORMAT(one.kind)));
        EXPECT_EQ(dialog->boxes().size(), size_t(known.options.count()));
        if (one.has_prefix) {
            // The text is set first and then reported with the field's own code, as an edit would
            // do it; the save follows.
            dialog->prefix_field()->set_text("kv_");
            press(dialog, EDIT_PROFILE_PREFIX);
            press(dialog, EDIT_PROFILE_SAVE);
            // rfind with position 0 matches at the start alone, so the file has to begin with
            // "-kv_": the prefix sits on the first line behind its dash.
            EXPECT_EQ(profile_text(one.name).rfind("-kv_", 0), 0u);
        }
        // Each pass opens a dialog of its own, so the last one is taken away before the next.
        remove_dialog_from_screen(page->area_root(), dialog, true);
    }
}

// "Activate all" changes the boxes and not the file. Option 1 is stored as 0 here, so a write
// would show up in the comparison.
TEST_F(EditProfileDialogTest, CancelAfterActivateAllLeavesTheFileAndF1OpensTheHelp)
{
    write_file_text(settings_path("web_set.cfg"), "-\n-\n-\n1\t0\tcoaches\n");
    const std::string before = profile_text("web_set");
    EDIT_PROFILE_DIALOG *dialog = make("web_set", EDIT_PROFILE_MODE_REPORT_SET, EDIT_PROFILE_KIND_REPORT_SET);
    press(dialog, EDIT_PROFILE_ACTIVATE_ALL);
    for (const WM_CHECK_BOX *box : dialog->boxes())
        EXPECT_TRUE(box->is_checked());
    EXPECT_EQ(press(dialog, EDIT_PROFILE_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(profile_text("web_set"), before);
    // The cancel above only returned its code, so the dialog is still on the stack to receive the
    // key.
    press_key(VK_F1);
    EXPECT_EQ(dialog_league_record().help_topics, (std::vector<int32_t>{EDIT_PROFILE_DIALOG_ID}));
}

} // namespace
