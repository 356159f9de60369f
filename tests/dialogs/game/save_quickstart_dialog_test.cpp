// save_quickstart_dialog_test.cpp - the fixture league saved as a
// quick-start game: the SAVE button's rule, names that are refused, and the
// folder it writes.
#include "dialogs/game/save_quickstart_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "support/file_contents.h"
#include "support/saved_league.h"
#include "ui/game/message_box.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Drives the quick-start save dialog without a user: the tests set the name or description, pass
// the matching callback to the dialog's static handler, and check the button, the returned code or
// the folder on disk. SetUp puts up a headless window and the fonts before the dialog is built,
// and TearDown deletes the dialog and leftover boxes before the platform state goes. The league to
// save comes from the base fixture.
class SaveQuickstartDialogTest : public SavedLeagueFixture {
protected:
    void SetUp() override
    {
        reset_platform_state();
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        SCREEN_MODE mode;
        mode.width = 1024;
        mode.height = 768;
        ASSERT_TRUE(create_main_window(mode));
        start_font_system();
        dialog = new SAVE_QUICKSTART_DIALOG;
    }
    void TearDown() override
    {
        delete dialog;
        // Refused saves leave message boxes on the stack. The loop walks a copy, so a destructor
        // that takes its box off the stack cannot upset the iteration.
        for (WM_SCREEN_OBJECT *box : std::vector<WM_SCREEN_OBJECT *>(wm_toolkit.dialog_stack))
            delete box;
        wm_toolkit.dialog_stack.clear();
        reset_platform_state();
    }
    int act(WM_SCREEN_OBJECT *source, intptr_t value)
    {
        return SAVE_QUICKSTART_DIALOG::handle_callback(source, reinterpret_cast<intptr_t>(dialog), value);
    }
    void name_it(const char *text)
    {
        dialog->name_field()->set_text(text);
        // The handler is told as it would be after typing, so the dialog takes the new text over
        // from the field.
        act(dialog->name_field(), SAVE_QUICKSTART_NAME);
    }
    static std::string quickstarts()
    {
        FOLDER custom;
        EXPECT_TRUE(custom.set_path("$MYCUSTDATA", true));
        return custom.native_path(QUICKSTART_FOLDER_NAME);
    }
    static std::string last_box_text()
    {
        auto *box = wm_toolkit.dialog_stack.empty() ? nullptr : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
        return box ? box->get_title() : "";
    }

    SAVE_QUICKSTART_DIALOG *dialog = nullptr;
};

TEST_F(SaveQuickstartDialogTest, SaveNeedsANameAndADescription)
{
    // Enabled before anything is typed: both texts start out filled, which is why each is emptied
    // in turn below.
    EXPECT_TRUE(dialog->save_button()->is_enabled());
    dialog->description_box()->set_text("");
    act(dialog->description_box(), 0);
    EXPECT_FALSE(dialog->save_button()->is_enabled());
    dialog->description_box()->set_text("Three teams.");
    act(dialog->description_box(), 0);
    EXPECT_TRUE(dialog->save_button()->is_enabled());
    name_it("");
    EXPECT_FALSE(dialog->save_button()->is_enabled());
}

TEST_F(SaveQuickstartDialogTest, TheLeagueIsCopiedWithItsDescription)
{
    namespace fs = std::filesystem;
    name_it("Fixture Start");
    dialog->description_box()->set_text("Three teams.\nOne season.");
    act(dialog->description_box(), 0);
    // Nothing acts on the returned code here, so the dialog stays alive and can try the same name
    // again below.
    EXPECT_EQ(act(dialog->save_button(), SAVE_QUICKSTART_SAVE), PMC_REMOVE_FROM_DIALOG_STACK);
    const std::string made = quickstarts() + "/Fixture Start.quick";
    EXPECT_TRUE(fs::exists(made + "/world.dat"));
    EXPECT_EQ(file_text(made + "/description.txt"), "Three teams.\nOne season.");

    // The same name again: refused each time, nothing new made.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(act(dialog->save_button(), SAVE_QUICKSTART_SAVE), PMC_NOTHING);
        EXPECT_EQ(last_box_text(), "Error!");
    }
    // One entry after three saves: the two refused ones left no second folder beside the first.
    EXPECT_EQ(std::distance(fs::directory_iterator(quickstarts()), fs::directory_iterator()), 1);
}

TEST_F(SaveQuickstartDialogTest, NamesThatLeaveTheFolderAreRefused)
{
    namespace fs = std::filesystem;
    for (const char *name : {"../x", "..", "a/b", "."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(is_plain_folder_name(name));
        dialog->name = name;   // as a paste that passed no filter would leave it
        EXPECT_EQ(act(dialog->save_button(), SAVE_QUICKSTART_SAVE), PMC_NOTHING);
    }
    EXPECT_TRUE(is_plain_folder_name("My Quickstart 2"));
    // With the suffix added, "../x" would have landed one level up, as x.quick beside the
    // quick-start folder.
    EXPECT_FALSE(fs::exists(quickstarts() + "/../x.quick"));
    // The folder need not exist at all, since no save in this test got through.
    EXPECT_TRUE(!fs::exists(quickstarts()) || fs::is_empty(quickstarts()));
}

} // namespace
