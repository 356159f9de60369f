// manager_picture_test.cpp - the manager's own "Picture" menu on his options
// view with the face pictures drawn: the items for his picture source, the
// overwrite question, the beard his team forbids, the face file chooser,
// the reload and the baseball cards with their count.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/game/bb_cards_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "faces/face_system.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/teams/team.h"
#include "pages/manager/manager_home_page.h"
#include "pages/people/person_picture_actions.h"
#include "platform/folder.h"
#include "support/shipped_face_kit.h"
#include "support/world_editor_fixture.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Each test opens the manager's options view on a world with picture folders, a running face
// system and one human manager on team 1. The menu is checked by reading captions out of its popup
// grid, and the actions by passing picture codes straight to handle_page and then looking at the
// manager, the folders, the open dialog and the recorded boxes. SetUp must start the face system
// before a page is shown, and the tests are skipped where it cannot start.
class ManagerPictureTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        for (const auto &[name, folder] : {std::pair{"person_pictures", &database->person_pictures_folder},
                                           std::pair{"profile_pictures", &database->profile_pictures_folder}}) {
            // Each pass starts again from the home folder, so the two picture folders end up side
            // by side and not one inside the other.
            FOLDER made{home.folder()};
            made.enter_subfolder(name, true);
            *folder = std::make_unique<FOLDER>(made);
        }
        // A skip in SetUp keeps the test body from running, but TearDown still runs. That is why
        // TearDown tests face_system before stopping it, and why the initialized flag is set only
        // after this check.
        kit = start_shipped_face_system();
        if (!face_system)
            GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
        database->initialized = 1;
        // Boxes are answered at once with the default for their kind, so no test waits for a
        // person. Each is kept as "title: text", the form the beard check compares against.
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
            world_editor_record().boxes.push_back(std::string(request.title) + ": " + request.text);
            return msgbox_default_answer(request.kind);
        });
        user = add_manager(false);
        // The link is set on both sides: the manager names team 1 and the team names him. The
        // beard check later changes team 1's rule and expects it to bind him.
        user->team_id = 1;
        database->get_team(1)->human_id = user->player_id;
    }
    void TearDown() override
    {
        set_msgbox_presenter(nullptr);
        if (face_system) {
            database->initialized = 0;
            stop_face_system();
        }
        // The menu test switches the developer tools on. Resetting the switch here covers a test
        // that stops early at a failed ASSERT.
        app_state.config.set_for_run("enable_developer_tools", 0);
        WorldEditorTest::TearDown();
    }
    // Returns the page found in the content area after the frames have run, not the pointer
    // created here, so callers hold the page that is really on show. The result is null if the
    // area holds a page of another type.
    MANAGER_HOME_PAGE *show()
    {
        auto *page = new MANAGER_HOME_PAGE(manager, MANAGER_VIEW_OPTIONS);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    MANAGER_HOME_PAGE *shown() { return dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Reads column 0 of the popup from top to bottom and skips rows that hold no button. A null
    // menu or one without a popup gives an empty list, so a missing submenu shows up as a failed
    // comparison and not as a crash.
    static std::vector<std::string> items(const WM_MENU *menu)
    {
        std::vector<std::string> captions;
        const WM_FLOATING_MENU *popup = menu ? menu->get_popup() : nullptr;
        for (int row = 0; popup && row < popup->get_row_count(); ++row)
            if (const auto *item = dynamic_cast<const WM_BUTTON *>(popup->get_grid()->get_cell_object(row, 0)))
                captions.push_back(item->get_caption());
        return captions;
    }
    // Looks only at entries that are menus themselves, so a plain button with the same caption is
    // not found. The menu passed in must not be null; the result is null when no caption matches.
    static const WM_MENU *submenu(const WM_MENU *menu, const char *caption)
    {
        const WM_FLOATING_MENU *popup = menu->get_popup();
        for (int row = 0; popup && row < popup->get_row_count(); ++row)
            if (const auto *item = dynamic_cast<const WM_MENU *>(popup->get_grid()->get_cell_object(row, 0));
                item && caption == std::string(item->get_caption()))
                return item;
        return nullptr;
    }
    // The file name is the same in both picture folders, so the folder passed in decides which
    // picture is looked for.
    bool has_file(const std::unique_ptr<FOLDER> &folder) const
    {
        return folder->file_exists(user->get_picture_file_name().c_str());
    }

    HUMAN_MANAGER *user = nullptr;
    std::string kit;
};

TEST_F(ManagerPictureTest, TheMenuFollowsThePictureSourceAndTheDeveloperTools)
{
    MANAGER_HOME_PAGE *page = show();
    ASSERT_NE(page->picture_menu, nullptr);
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"Same picture", "New fictional picture", "Import PhotoFit (FaceGen) file",
                                        "Import photo file", "Auto-reload picture", "Change beard",
                                        "Change hair color", "Set facial type", "Baseball Cards"}));
    const WM_MENU *beards = submenu(page->picture_menu, "Change beard");
    ASSERT_NE(beards, nullptr);
    // The names a person reads, not the kit's file keys.
    EXPECT_EQ(items(beards),
              (std::vector<std::string>{"No beard", "Stubble", "Moustache", "Goatee", "Full", "Chin strap"}));
    EXPECT_EQ(items(submenu(page->picture_menu, "Change hair color")),
              (std::vector<std::string>{"Black", "Brown", "Red", "Blond", "Grey"}));
    EXPECT_EQ(items(submenu(page->picture_menu, "Set facial type")).size(), 5u);

    // A photo of him: no face items; the developer tools add the report.
    user->picture_type = 3;
    app_state.config.set_for_run("enable_developer_tools", 1);
    // A new page is opened because the menu read above was built while he still had a face
    // picture.
    page = show();
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"New fictional picture", "Import PhotoFit (FaceGen) file", "Import photo file",
                                        "Auto-reload picture", "Show info", "Baseball Cards"}));
    // Leaving the item out of the menu is not enough: the hair code itself must do nothing for a
    // photo. With a face picture the same code asks for a rebuild, as the next test shows.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_HAIR, 2), PMC_NOTHING);
}

// The steps run in order on one manager, and later ones build on what earlier ones left, such as
// the face made by the first picture code.
TEST_F(ManagerPictureTest, PictureCodesAskRestyleReloadAndCountTheCards)
{
    MANAGER_HOME_PAGE *page = show();
    // A fictional picture is made at once, locked, and read again.
    page->shown_picture_id = user->player_id;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_NEW, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(has_file(database->person_pictures_folder));
    EXPECT_EQ(user->picture_fixed, 1);
    // The id was set to his own just before the call, so -1 shows that the page dropped the
    // picture it held and has to fetch it again.
    EXPECT_EQ(page->shown_picture_id, -1);
    ASSERT_NE(user->face, nullptr);
    // "Same picture" remakes both sizes.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_SAME_COACH, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(has_file(database->profile_pictures_folder));

    // An imported photo is overwritten only after "Yes".
    user->picture_state = 2;
    // The lock is cleared because the first picture set it. Only then does a lock of 0 after "No"
    // and 1 after "Yes" show which answer made a picture.
    user->picture_fixed = 0;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_NEW, 0), PMC_NOTHING);
    ASSERT_NE(top_dialog(), nullptr);
    EXPECT_STREQ(top_dialog()->get_title(), "New picture");
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_NEW_NO, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(user->picture_fixed, 0);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_NEW_YES, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(user->picture_fixed, 1);
    EXPECT_TRUE(has_file(database->person_pictures_folder));
    // The beard check compares the whole list of boxes, so anything recorded earlier would make it
    // fail.
    clear_boxes();

    // His team forbids beards: the message, and the beard stays.
    page = shown();
    user->face->beard_style = 0;
    database->get_team(1)->beards_allowed = 0;
    // The refused change still asks for a rebuild, so the return code does not tell refusal from
    // success; the box and the unchanged style 0 do.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_BEARD, 5), PMC_REBUILD_PAGE);
    EXPECT_EQ(world_editor_record().boxes,
              (std::vector<std::string>{"Change Beard: Cannot change beard because beards are not allowed for this "
                                        "team, see Team Colors dialog"}));
    EXPECT_EQ(user->face->beard_style, 0);
    database->get_team(1)->beards_allowed = 1;
    // The third argument is the chosen entry and is stored as given: 5 goes in and hair_colour
    // becomes 5.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_HAIR, 5), PMC_REBUILD_PAGE);
    EXPECT_EQ(user->face->hair_colour, 5);

    // The face file chooser carries the manager's title; Cancel closes it.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_IMPORT_FACE, 0), PMC_NOTHING);
    ASSERT_NE(dynamic_cast<SELECT_FILE_DIALOG *>(top_dialog()), nullptr);
    EXPECT_STREQ(top_dialog()->get_title(), "Locate face data file");
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_FACE_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // handle_page has only returned the code that asks for the dialog's removal, so the test
    // closes it by hand before the next step.
    close_top_dialog();

    // Reload: status and lock cleared, the profile picture gone.
    std::ofstream(database->profile_pictures_folder->native_path(user->get_picture_file_name().c_str())) << "x";
    // State and lock are both nonzero before the reload, the lock since the "Yes" above, so the
    // zeros afterwards come from the reload. The file just written holds no real picture; only its
    // disappearance matters.
    user->picture_state = 2;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_RELOAD, 0), PMC_NOTHING);
    EXPECT_EQ(user->picture_state, 0);
    EXPECT_EQ(user->picture_fixed, 0);
    EXPECT_FALSE(has_file(database->profile_pictures_folder));

    // The cards dialog; its close rebuilds the menu with the count.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_CARDS, 0), PMC_NOTHING);
    EXPECT_NE(dynamic_cast<BB_CARDS_DIALOG *>(top_dialog()), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_CARDS_CLOSE, 0), PMC_REBUILD_PAGE_DELETE_DIALOGS);
    close_top_dialog();
    // Two cards made in the dialog: the rebuild its close asks for counts them.
    user->bb_card_count = 2;
    // The close code was only returned, not carried out, so the rebuild is asked for here. The
    // menu is then read through shown() because the rebuild may put another page in the area.
    page->mark_area_changed();
    frames();
    // With 2 cards the caption ends in "(2)"; with none, as in the first test, it has no brackets
    // at all.
    EXPECT_EQ(items(shown()->picture_menu).back(), "Baseball Cards (2)");
}

}  // namespace
