// player_page_actions_test.cpp - what the player page's commands do: the
// statistics selections, the scouting report, shortlist, browsing,
// position, uniform, history and name; and the picture menu and actions the
// player page shares with the coach page, imports through the file chooser
// included.
#include "pages/player/player_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "dialogs/game/bb_cards_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "faces/face_system.h"
#include "model/people/coach.h"
#include "model/people/person_face.h"
#include "pages/coach/coach_page.h"
#include "pages/live_game/player_views.h"
#include "pages/manager/news_page.h"
#include "pages/manager/player_search_page.h"
#include "model/leagues/league.h"
#include "model/ratings/split_ratios.h"
#include "pages/page_factory.h"
#include "pages/people/person_picture_actions.h"
#include "panels/player_list/player_list_settings.h"
#include "platform/image.h"
#include "platform/input.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/shipped_face_kit.h"
#include "support/world_editor_fixture.h"
#include "ui/game/page_flags.h"
#include "ui/game/skin_loader.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/date_text.h"
#include "utilities/player_history.h"
#include "utilities/txt_file_cache.h"

namespace {

// The provider below hands out this folder. It sits at file scope because that function keeps no
// state of its own; SetUp points it into the test's home folder before the provider is installed.
FOLDER actions_history_folder;

// Ignores which text folder is asked for and answers with the same one each time, so the history
// file written by PP_SAVE_HISTORY lands where the test can read it back.
bool actions_history_provider(TXT_FILE_FOLDER, FOLDER *folder)
{
    *folder = actions_history_folder;
    return true;
}

// Fixture for the command tests. It puts the user in charge of team 1 with a batter and a pitcher
// there, and a third player on team 2 for the refusals. Tests call handle_page directly and check
// the returned code as well as the changed field, because a refused command and an accepted one
// often both return PMC_NOTHING.
class PlayerPageActionsTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first: the database, the home folder and the page manager
        // used below come from it. The page, view and list settings reset next are globals, and a
        // value left by an earlier test would change what a page shows or where browsing starts.
        WorldEditorTest::SetUp();
        top = database->get_team(1);
        APP_FRAMEWORK::clear_recent_page_links();
        player_page_settings = PLAYER_PAGE_SETTINGS();
        player_view_settings() = PLAYER_VIEW_SETTINGS();
        player_list_settings.listed_players.clear_elements();
        install_player_pages();
        user = add_manager(false);
        // Being manager of this team is what lets the position and uniform commands act on the
        // batter and the pitcher. The player on team 2 falls outside it.
        user->team_id = top->team_id;
        batter = add_roster_player(*database, top, "Abel", "Batter", 6);
        pitcher = add_roster_player(*database, top, "Carl", "Pitcher", 1);
        other = add_roster_player(*database, database->get_team(2), "Ed", "Other", 4);
        world().use_scouts = 0;
        // Each picture folder is built as a local FOLDER, entered one level down from home, and
        // then copied into the object the database owns. Photo imports, picture lookups and
        // deletions therefore stay inside the test's own home folder.
        for (const auto &[name, folder] : {std::pair{"person_pictures", &database->person_pictures_folder},
                                           std::pair{"profile_pictures", &database->profile_pictures_folder}}) {
            FOLDER made{home.folder()};
            made.enter_subfolder(name, true);
            *folder = std::make_unique<FOLDER>(made);
        }
        actions_history_folder = home.folder();
        actions_history_folder.enter_subfolder("players", true);
        install_txt_file_folder_provider({actions_history_provider});
        // The files to be imported are placed here by copy_sample and by the tests themselves, and
        // the file chooser's list is expected to show them under the same names.
        custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true);
    }
    void TearDown() override
    {
        // Undoes the process-wide hooks before the base fixture goes down: the history provider,
        // the page link, the page constructor and the colour flag. A test that installs another
        // hook, such as the browser or coach link, has to reset that one itself.
        install_txt_file_folder_provider({});
        player_list_settings.listed_players.clear_elements();
        global_command_link.open_player_page = nullptr;
        register_page_constructor(PLAYER_PAGE_ID, nullptr);
        team_colours_changed = false;
        WorldEditorTest::TearDown();
    }
    PLAYER_PAGE *show_player(PLAYER *player, int32_t tab)
    {
        // The page is created with a plain new and not deleted here, as the page manager takes it
        // over. The frames() call lets the installed page build itself. Once a command has caused
        // a rebuild, tests fetch the page again through shown_page() and do not keep using this
        // pointer.
        auto *page = new PLAYER_PAGE(manager, player->player_id, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return page;
    }
    // The cast gives null when the content area holds another kind of page.
    PLAYER_PAGE *shown_page() { return dynamic_cast<PLAYER_PAGE *>(area_page(manager, AREA_CONTENT)); }
    static std::vector<std::string> items(const WM_MENU *menu)
    {
        // Item and sub-menu rows alike; separators have no button.
        std::vector<std::string> captions;
        // Captions come back in row order from column 0, so a caller can compare the whole vector
        // and catch a missing, an extra or a misplaced item at once.
        const WM_FLOATING_MENU *popup = menu->get_popup();
        for (int row = 0; row < popup->get_row_count(); ++row)
            if (const auto *item = dynamic_cast<const WM_BUTTON *>(popup->get_grid()->get_cell_object(row, 0)))
                captions.push_back(item->get_caption());
        return captions;
    }
    // The open chooser's row of that caption clicked, then "Load".
    void choose_file(const char *caption)
    {
        // The assertions here leave just this helper, not the calling test, which goes on with its
        // own checks. A chooser that did not open therefore also shows up in the expectations that
        // follow the call.
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(top_dialog());
        ASSERT_NE(chooser, nullptr);
        WM_BUTTON *row = nullptr;
        // The loop ends at the first row whose caption matches. The null test on the cell comes
        // before the caption is read, so a row without a button is passed over.
        for (int i = 0; i < chooser->list_grid()->get_row_count() && !row; ++i)
            if (WM_BUTTON *cell = chooser->list_grid()->get_cell_button(i, 0); cell && caption == std::string(cell->get_caption()))
                row = cell;
        ASSERT_NE(row, nullptr) << caption;
        click(row);
        click(chooser->button_of_kind(DIALOG_BUTTON_POSITIVE));
    }
    void copy_sample(const char *name, const char *as)
    {
        // Overwriting is allowed because copy_file would otherwise throw when a file of that name
        // is already there. The second name lets one sample serve under another, as photo.png does
        // for coach.png.
        std::filesystem::copy_file(std::string(KVRN_TEST_DATA_DIR) + "/pages/player/data/" + name,
                                   custom.native_path(as), std::filesystem::copy_options::overwrite_existing);
    }
    static std::string picture_name(const PERSON &person) { return person.get_picture_file_name().c_str(); }

    TEAM *top = nullptr;
    HUMAN_MANAGER *user = nullptr;
    PLAYER *batter = nullptr, *pitcher = nullptr, *other = nullptr;
    FOLDER custom;
};

TEST_F(PlayerPageActionsTest, TheStatisticsCallbackStoresEachSelection)
{
    // The rows below run against one page and shared settings, so each row expects what the rows
    // before it left behind. Moving or removing a row changes the expectations of the later ones.
    PLAYER_PAGE *page = show_player(batter, 1);
    // In the first rows, 1003 stores view 3, then 10007 stores opposing team 7. Next, 2002 stores
    // scope 2 and puts the team back to 0, while 10003 later stores team 3 and puts the scope back
    // to 0. The last two values, 3100 and 999, select nothing and must leave all five fields
    // alone.
    const struct {
        intptr_t value;
        int code;
        int32_t view, scope, split, double_split, versus;
    } cases[] = {
        {1003, PMC_REBUILD_PAGE, 3, 0, 1, 1, 0},
        {10007, PMC_REBUILD_PAGE, 3, 0, 1, 1, 7},
        // A level scope and an opposing team exclude each other.
        {2002, PMC_REBUILD_PAGE, 3, 2, 1, 1, 0},
        {3005, PMC_REBUILD_PAGE, 3, 2, 5, 1, 0},
        {4004, PMC_REBUILD_PAGE, 3, 2, 5, 4, 0},
        {10003, PMC_REBUILD_PAGE, 3, 0, 5, 4, 3},
        {3100, PMC_NOTHING, 3, 0, 5, 4, 3},
        {999, PMC_NOTHING, 3, 0, 5, 4, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        // The page travels as an integer in the callback's object argument, which is how
        // handle_callback finds its object without a global.
        EXPECT_EQ(PLAYER_PAGE::handle_callback(page->frame, reinterpret_cast<intptr_t>(page), c.value), c.code);
        EXPECT_EQ(player_view_settings().stats_view, c.view);
        EXPECT_EQ(player_view_settings().league_scope, c.scope);
        EXPECT_EQ(player_view_settings().split, c.split);
        EXPECT_EQ(player_page_settings.double_split, c.double_split);
        EXPECT_EQ(player_page_settings.versus_team, c.versus);
    }
    // An object of 0 is reported in a message box and nothing is stored. The value 1001 would have
    // selected view 1, so a view still at 3 afterwards shows that the check came before the
    // change.
    EXPECT_EQ(PLAYER_PAGE::handle_callback(nullptr, 0, 1001), PMC_NOTHING);
    ASSERT_FALSE(world_editor_record().boxes.empty());
    EXPECT_EQ(world_editor_record().boxes.back(), "PLAYER_PAGE::handle_callback - invalid object");
    EXPECT_EQ(player_view_settings().stats_view, 3);

    // Edited team colours rebuild the page once.
    team_colours_changed = true;
    // The call to monitor() clears the flag itself, which is why the second call must return
    // something other than a rebuild. If the flag stayed set, the page would be rebuilt over and
    // over.
    EXPECT_EQ(page->monitor(), PMC_REBUILD_PAGE);
    EXPECT_FALSE(team_colours_changed);
    EXPECT_NE(page->monitor(), PMC_REBUILD_PAGE);
}

TEST_F(PlayerPageActionsTest, HolderCommandsChangeWhatTheyNameAndOnlyForThoseWithTheRight)
{
    // The order matters for the browsing checks further down: the pitcher is at index 0 and the
    // batter at index 1.
    for (PLAYER *listed : {pitcher, batter})
        player_list_settings.listed_players.add(listed);
    PLAYER_PAGE *page = show_player(batter, 1);
    // The agency command stores -1 as the chosen scout, while a scout of the list is sent as
    // PP_SCOUT_FIRST plus an id. So PP_SCOUT_FIRST + 44 has to store 44.
    EXPECT_EQ(page->handle_page(nullptr, PP_SCOUT_AGENCY, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(app_state.local_user.ratings_scout, -1);
    EXPECT_EQ(page->handle_page(nullptr, PP_SCOUT_FIRST + 44, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(app_state.local_user.ratings_scout, 44);
    EXPECT_EQ(page->handle_page(nullptr, PP_SHORTLIST, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(user->is_on_shortlist(batter->player_id));
    EXPECT_EQ(page->handle_page(nullptr, PP_UNSHORTLIST, 0), PMC_REBUILD_PAGE);
    EXPECT_FALSE(user->is_on_shortlist(batter->player_id));

    // Position and uniform, for a player of the user's team.
    EXPECT_EQ(page->handle_page(nullptr, PP_SET_POSITION, 11), PMC_NOTHING);
    // One command covers both positions and pitcher roles. The value 11 is stored as role 11 under
    // position 1, while 5 goes into the position directly.
    EXPECT_EQ(batter->position, 1);
    EXPECT_EQ(batter->role, 11);
    EXPECT_EQ(page->handle_page(nullptr, PP_SET_POSITION, 5), PMC_NOTHING);
    EXPECT_EQ(batter->position, 5);
    // The value 14 is not accepted, but the returned code is the same as for a valid one. That the
    // position still reads 5 is the evidence.
    EXPECT_EQ(page->handle_page(nullptr, PP_SET_POSITION, 14), PMC_NOTHING);
    EXPECT_EQ(batter->position, 5);
    EXPECT_EQ(page->handle_page(nullptr, PP_SET_UNIFORM, 42), PMC_NOTHING);
    EXPECT_EQ(batter->uniform_number, 42);

    // Browsing: the list holds the pitcher, then the batter; both ways wrap.
    page->face_player_id = batter->player_id;
    // From the batter at index 1 the next player lies past the end, so browsing wraps to index 0,
    // the pitcher. Going back from index 0 wraps the other way to the batter.
    EXPECT_EQ(page->handle_page(nullptr, PP_NEXT_PLAYER, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->player_id, pitcher->player_id);
    EXPECT_EQ(page->browse_position, 0);
    // The id was set to the batter's just before, as if his picture were loaded. Browsing has to
    // reset it to -1, or the page would take the old picture for the new player's.
    EXPECT_EQ(page->face_player_id, -1);
    EXPECT_EQ(page->handle_page(nullptr, PP_PREVIOUS_PLAYER, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->player_id, batter->player_id);

    // A game log row opens its box score in the browser; the history tabs
    // pick their section.
    static std::string opened;
    // The lambda captures nothing and can still write to opened because that string is static.
    global_command_link.open_browser_page = [](const FOLDER &, const char *file_name) {
        opened = file_name;
        return PMC_INSTALL_PAGES;
    };
    // The order of these two calls is deliberate: the base state has no box score folder, and the
    // command then opens nothing. With the folder set, the number after PP_BOX_SCORE_FIRST goes
    // into the file name, so 4711 opens game_box_4711.html.
    EXPECT_EQ(page->handle_page(nullptr, PP_BOX_SCORE_FIRST + 4711, 0), PMC_NOTHING);   // no box score folder
    database->box_scores_folder = std::make_unique<FOLDER>(home.folder());
    EXPECT_EQ(page->handle_page(nullptr, PP_BOX_SCORE_FIRST + 4711, 0), PMC_INSTALL_PAGES);
    EXPECT_EQ(opened, "game_box_4711.html");
    global_command_link.open_browser_page = nullptr;
    EXPECT_EQ(page->handle_page(nullptr, PP_HISTORY_TAB, 3), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->history_section, 3);

    // Another team's player: the menus were not shown, their commands do nothing.
    PLAYER_PAGE *foreign = show_player(other, 1);
    // The values are copied before the commands are sent, since the checks compare the player with
    // his own earlier state and not with fixed numbers.
    const uint8_t position = other->position, number = other->uniform_number;
    foreign->handle_page(nullptr, PP_SET_POSITION, 2);
    foreign->handle_page(nullptr, PP_SET_UNIFORM, 77);
    EXPECT_EQ(other->position, position);
    EXPECT_EQ(other->uniform_number, number);
}

TEST_F(PlayerPageActionsTest, HistoryEditAndANewNameInTheEditor)
{
    PLAYER_PAGE *page = show_player(batter, 1);
    // The same command switches the history editor on and off, so the field goes from 0 to 1 and
    // back to 0.
    EXPECT_EQ(page->handle_page(nullptr, PP_EDIT_HISTORY, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->history_edit, 1);
    EXPECT_EQ(page->handle_page(nullptr, PP_EDIT_HISTORY, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->history_edit, 0);
    // The text box lives on the stack and is passed as the sender, because the save command takes
    // the typed text from the control that sent it and not from the value argument.
    WM_TEXT_EDIT box(PP_SAVE_HISTORY, page_owner_callback, get_style_set(nullptr, "DIALOG_TEXT_EDIT"), 0, 0, 200, 200,
                     "Signed as a boy.");
    EXPECT_EQ(page->handle_page(&box, PP_SAVE_HISTORY, 0), PMC_NOTHING);
    EXPECT_EQ(page->history_text, "Signed as a boy.");
    // Reading the file back from disk shows that the text was written out and not just kept in
    // history_text. The check searches for the sentence, so other content around it in the file
    // does not matter.
    std::ifstream written(actions_history_folder.native_path(
        ("player_" + std::to_string(batter->player_id) + "_history.txt").c_str()));
    std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Signed as a boy."), std::string::npos) << text;

    // "Regenerate Name" is the editor's: refused on another view and
    // without the rights to every team.
    const std::string name = batter->get_full_name(false).c_str();
    // The first refusal happens on view 1, where the user is on the wrong view for this command.
    // The second, below, has the right view but no longer the rights, so the two conditions are
    // tested apart.
    EXPECT_EQ(page->handle_page(nullptr, PP_REGENERATE_NAME, 0), PMC_NOTHING);
    EXPECT_EQ(batter->get_full_name(false).c_str(), name);
    user->set_rights_code(true);
    PLAYER_PAGE *editor = show_player(batter, PLAYER_VIEW_EDITOR);
    // Without the rights the page falls back to another view. Asserting the tab here makes sure
    // the next refusal comes from the rights taken away afterwards and not from a page that never
    // was the editor.
    ASSERT_EQ(editor->tab_id, PLAYER_VIEW_EDITOR);
    user->set_rights_code(false);
    EXPECT_EQ(editor->handle_page(nullptr, PP_REGENERATE_NAME, 0), PMC_NOTHING);
    EXPECT_EQ(batter->get_full_name(false).c_str(), name);
}

TEST_F(PlayerPageActionsTest, ThePictureMenuFollowsTheRightsAndTheCards)
{
    // The count shows up in the caption of the last item as "(2)". The coach test has no cards and
    // expects the same caption without a number.
    batter->bb_card_count = 2;
    // Offline, or online as commissioner, the import and reload items are there and the cards item
    // is enabled. An online manager without the rights keeps just the cards item, and that one is
    // enabled when a picture already exists, as the last two rows show.
    const struct {
        bool online, commissioner;
        int32_t picture_state;
        std::vector<std::string> items;
        bool cards_enabled;
    } cases[] = {
        {false, false, 0, {"Import photo file", "Auto-reload picture", "Baseball Cards (2)"}, true},
        {true, true, 0, {"Import photo file", "Auto-reload picture", "Baseball Cards (2)"}, true},
        {true, false, 0, {"Baseball Cards (2)"}, false},
        {true, false, 2, {"Baseball Cards (2)"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.online) + std::to_string(c.commissioner) + std::to_string(c.picture_state));
        world().online_league = c.online ? 1 : 0;
        user->set_rights_code(c.commissioner);
        // The page looks the picture up: a state of 2 needs the file.
        const std::string file = picture_name(*batter);
        // A file left by an earlier case would be found by the page's lookup and give a picture
        // where the case expects none, so it is deleted first.
        database->person_pictures_folder->delete_file(file.c_str());
        if (c.picture_state == 2) {
            std::filesystem::copy_file(std::string(KVRN_TEST_DATA_DIR) + "/pages/player/data/photo.png",
                                       database->person_pictures_folder->native_path(file.c_str()));
            // Setting the state to 0 makes the page search for the file again. The expected 2 must
            // then come from the lookup and not from a value the test wrote.
            batter->picture_state = 0;
        }
        PLAYER_PAGE *page = show_player(batter, 1);
        ASSERT_NE(page->picture_menu, nullptr);
        EXPECT_EQ(items(page->picture_menu), c.items);
        // The cards item is taken by position, as the last row of the popup, because the rows
        // above it vary with the rights.
        WM_BUTTON *cards = page->picture_menu->get_popup()->get_item(page->picture_menu->get_popup()->get_row_count() - 1);
        // Both sides are reduced to "is it 2", since a picture that was not found may be recorded
        // with another value than the 0 in the table.
        EXPECT_EQ(batter->picture_state == 2, c.picture_state == 2);
        EXPECT_EQ(cards->is_enabled(), c.cards_enabled);
    }
    database->person_pictures_folder->delete_file(picture_name(*batter).c_str());
    // Refused when the right is gone by the time the item arrives.
    PLAYER_PAGE *page = shown_page();
    // The league is still online and the rights are still off from the last case above, and the
    // two refusals below depend on that. The lock is set to 1 so that a reload carried out by
    // mistake would be seen clearing it.
    batter->picture_fixed = 1;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_RELOAD, 0), PMC_NOTHING);
    EXPECT_EQ(batter->picture_fixed, 1);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_IMPORT_PHOTO, 0), PMC_NOTHING);
    EXPECT_EQ(top_dialog(), nullptr);

    // No beard, hair or facial type change without the face pictures.
    world().online_league = 0;
    // A face is supplied so that the refusals below cannot be explained by the player having none.
    // What is lacking is the face system, which this fixture does not start.
    batter->face = std::make_unique<PERSON_FACE>();
    batter->face->beard_style = 0;
    batter->facial_type = 4;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_FACIAL_TYPE, 2), PMC_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_HAIR, 3), PMC_NOTHING);
    EXPECT_EQ(batter->facial_type, 4);
    EXPECT_NE(batter->face->hair_colour, 3);

    // "Auto-reload picture" drops only the profile picture and the lock.
    const std::string name = picture_name(*batter);
    // Both files hold a single letter, as the reload is judged by which file exists and not by its
    // content. The profile picture has to go and the person picture has to stay.
    std::ofstream(database->profile_pictures_folder->native_path(name.c_str())) << "x";
    std::ofstream(database->person_pictures_folder->native_path(name.c_str())) << "x";
    page->face_player_id = batter->player_id;
    // State 2 and the loaded id are written first so that the resets to 0 and -1 can be seen.
    batter->picture_state = 2;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_RELOAD, 0), PMC_NOTHING);
    EXPECT_FALSE(database->profile_pictures_folder->file_exists(name.c_str()));
    EXPECT_TRUE(database->person_pictures_folder->file_exists(name.c_str()));
    EXPECT_EQ(batter->picture_state, 0);
    EXPECT_EQ(batter->picture_fixed, 0);
    EXPECT_EQ(page->face_player_id, -1);

    // The cards dialog opens on the player; its close rebuilds and closes.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_CARDS, 0), PMC_NOTHING);
    EXPECT_NE(dynamic_cast<BB_CARDS_DIALOG *>(top_dialog()), nullptr);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_CARDS_CLOSE, 0), PMC_REBUILD_PAGE_DELETE_DIALOGS);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_PHOTO_HELP, 0), PMC_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_CARDS_HELP, 0), PMC_NOTHING);
    // The two help commands return the same code, so the recorded topics, in the order of the
    // calls, show that each opened its own page.
    EXPECT_EQ(world_editor_record().help_topics, (std::vector<int32_t>{1026, 1036}));
}

TEST_F(PlayerPageActionsTest, APhotoImportedThroughTheChooserBecomesThePicture)
{
    copy_sample("photo.jpg", "photo.jpg");
    copy_sample("photo.png", "photo.png");
    copy_sample("photo.pcx", "photo.pcx");
    {
        // The stream sits in its own block so that it is closed, and the data written, before the
        // chooser opens the file. The file starts with the PNG signature, so it passes for a PNG
        // by its first bytes, but zeros follow where the header chunk belongs and decoding must
        // fail.
        std::ofstream damaged(custom.native_path("damaged.png"), std::ios::binary);
        damaged << "\x89PNG\r\n\x1a\n" << std::string(40, '\0');
    }
    const FOLDER &person_folder = *database->person_pictures_folder;
    const FOLDER &profile_folder = *database->profile_pictures_folder;
    const std::string name = picture_name(*batter);
    // The stored name ends in .png whatever format was imported. The JPEG and PCX samples below
    // are therefore looked up under this same name.
    EXPECT_EQ(name, "player_" + std::to_string(batter->player_id) + ".png");

    // A damaged file changes nothing.
    PLAYER_PAGE *page = show_player(batter, 1);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_IMPORT_PHOTO, 0), PMC_NOTHING);
    ASSERT_NE(dynamic_cast<SELECT_FILE_DIALOG *>(top_dialog()), nullptr);
    EXPECT_STREQ(top_dialog()->get_title(), "Locate photo file");
    choose_file("damaged.png");
    // The chooser closes even though the import fails, so a closed dialog is no sign of success.
    // The missing picture file and the unchanged type are what tell.
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_FALSE(person_folder.file_exists(name.c_str()));
    EXPECT_EQ(batter->picture_type, 0);

    for (const char *file : {"photo.jpg", "photo.png", "photo.pcx"}) {
        SCOPED_TRACE(file);
        // Stands in for an older profile picture. The import has to delete it, or the page would
        // go on showing the old large picture beside the new photo.
        std::ofstream(profile_folder.native_path(name.c_str())) << "large";
        batter->face = std::make_unique<PERSON_FACE>();
        batter->picture_state = 0;
        batter->picture_type = 0;
        // Each round sets the picture fields back by hand and fetches the page anew, because the
        // import of the round before may have replaced it.
        page = shown_page();
        ASSERT_NE(page, nullptr);
        page->handle_page(nullptr, PICTURE_IMPORT_PHOTO, 0);
        choose_file(file);
        EXPECT_EQ(top_dialog(), nullptr);
        IMAGE saved;
        // Loading the result as an image shows that a readable picture was written. The check is
        // an assertion since the width and height below mean nothing without one.
        ASSERT_TRUE(saved.load_file(person_folder, name.c_str()));
        EXPECT_EQ(saved.width, 12);
        EXPECT_EQ(saved.height, 18);
        // After an import the state is 2 for a picture present, the type is 3 for a photo, and the
        // lock is 1 to protect it from being searched for again. The face is dropped because the
        // photo no longer matches it.
        EXPECT_EQ(batter->picture_state, 2);
        EXPECT_EQ(batter->picture_type, 3);
        EXPECT_EQ(batter->picture_fixed, 1);
        EXPECT_EQ(batter->face, nullptr);
        EXPECT_FALSE(profile_folder.file_exists(name.c_str()));
    }
    // The rebuilt page shows the photo.
    page = shown_page();
    // The id is no longer -1, so the rebuilt page has loaded the picture itself, and the pixel
    // check confirms that the load gave an image.
    EXPECT_EQ(page->face_player_id, batter->player_id);
    EXPECT_TRUE(page->picture.has_pixels());
}

TEST_F(PlayerPageActionsTest, TheCoachPageSharesTheMenuAndItsPopupOpensOverTheHolderRow)
{
    auto made = std::make_unique<COACH>();
    // The plain pointer is taken before the move. The database owns the coach from the next line
    // on, and made is empty after that.
    COACH *coach = made.get();
    database->add_coach(std::move(made));
    coach->set_first_name(database.get(), "Earl");
    coach->set_last_name(database.get(), "Weaver");
    coach->occupation = 2;
    coach->set_team(top->team_id, top->team_id, top->league_id);
    install_coach_pages();
    auto *page = new COACH_PAGE(manager, coach->player_id, COACH_TAB_PROFILE);
    page->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    ASSERT_NE(page->picture_menu, nullptr);
    // The holder row runs along the page's foot: the popup opens above its
    // button, whole on the screen.
    WM_MENU::open_callback(page->picture_menu, reinterpret_cast<intptr_t>(page->picture_menu), 0);
    frames();
    const WM_SCREEN_OBJECT *popup = page->picture_menu->get_popup();
    // The popup's lower edge must lie between eight units above the button's top and the top
    // itself. A popup that covers the button, floats too far away or leaves the screen at the top
    // fails one of the checks that follow.
    EXPECT_EQ(page->picture_menu->direction_mode, MENU_ABOVE);
    EXPECT_GE(popup->y, 0);
    EXPECT_LE(popup->y + popup->height, page->picture_menu->y);
    EXPECT_GE(popup->y + popup->height, page->picture_menu->y - 8);
    page->picture_menu->close_popup(true);
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"Import photo file", "Auto-reload picture", "Baseball Cards"}));
    // The copy gets its own name in the chooser, while the stored picture is named from the
    // coach's id with the prefix coach_. The import goes through the coach page's own command
    // number and ends in the same type and state as for a player.
    copy_sample("photo.png", "coach.png");
    EXPECT_EQ(page->handle_page(nullptr, CP_IMPORT_PHOTO, 0), PMC_NOTHING);
    choose_file("coach.png");
    IMAGE saved;
    EXPECT_TRUE(saved.load_file(*database->person_pictures_folder, ("coach_" + std::to_string(coach->player_id) + ".png").c_str()));
    EXPECT_EQ(coach->picture_type, 3);
    EXPECT_EQ(coach->picture_state, 2);
    // The fixture's TearDown resets the player page's hooks but not the coach page's, so they are
    // taken back here.
    global_command_link.open_coach_page = nullptr;
    register_page_constructor(COACH_PAGE_ID, nullptr);
}

// The same with the face pictures, where the machine can draw them.
class PlayerPageFacesTest : public PlayerPageActionsTest {
protected:
    // Skipping inside SetUp ends SetUp at that point and leaves out the test body, but TearDown
    // still runs. That is why the database flag is set after the check, and why TearDown looks at
    // face_system before it stops anything.
    void SetUp() override
    {
        PlayerPageActionsTest::SetUp();
        kit = start_shipped_face_system();
        if (!face_system)
            GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
        database->initialized = 1;
        // Message boxes are recorded as "title: text" and answered at once with the default for
        // their kind. No test can hang on an open box, and the texts can be compared later.
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
            world_editor_record().boxes.push_back(std::string(request.title) + ": " + request.text);
            return msgbox_default_answer(request.kind);
        });
    }
    void TearDown() override
    {
        set_msgbox_presenter(nullptr);
        if (face_system) {
            // The flag goes back to 0 and the face system stops before the base fixture takes the
            // database down.
            database->initialized = 0;
            stop_face_system();
        }
        PlayerPageActionsTest::TearDown();
    }
    bool has_person_picture(const PERSON &person) const
    {
        return database->person_pictures_folder->file_exists(picture_name(person).c_str());
    }
    std::string kit;
};

TEST_F(PlayerPageFacesTest, FaceActionsMakeAskImportAndRestyleThePicture)
{
    PLAYER_PAGE *page = show_player(batter, 1);
    ASSERT_NE(page->picture_menu, nullptr);
    // With a face system running, the menu gains the items that work on a face. The same fixture
    // without one expects just the photo import, the reload and the cards.
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"Same picture", "New fictional picture", "Import PhotoFit (FaceGen) file",
                                        "Import photo file", "Auto-reload picture", "Change beard",
                                        "Change hair color", "Set facial type", "Baseball Cards"}));

    // A new picture without one is made at once and kept from the search.
    batter->picture_state = 0;
    // With state 0 there is nothing to lose, so the command does its work directly and returns a
    // rebuild. With state 2 it returns PMC_NOTHING, because the work waits for the dialog's
    // answer.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_NEW, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(has_person_picture(*batter));
    EXPECT_EQ(batter->picture_fixed, 1);
    ASSERT_NE(batter->face, nullptr);
    // With one, it asks; "No" keeps it and "Yes" makes another.
    page = shown_page();
    // The state is set by hand so that the question is asked whatever the lookup found on the
    // rebuilt page.
    batter->picture_state = 2;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_NEW, 0), PMC_NOTHING);
    ASSERT_NE(top_dialog(), nullptr);
    EXPECT_STREQ(top_dialog()->get_title(), "New picture");
    click(top_dialog()->button_of_kind(DIALOG_BUTTON_NEGATIVE));
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(batter->picture_state, 2);
    EXPECT_TRUE(has_person_picture(*batter));
    // The "Yes" branch needs a second dialog, since the first closed with "No". The page is
    // fetched again for the same reason as after any rebuild.
    page = shown_page();
    page->handle_page(nullptr, PICTURE_NEW, 0);
    click(top_dialog()->button_of_kind(DIALOG_BUTTON_POSITIVE));
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_TRUE(has_person_picture(*batter));
    EXPECT_EQ(batter->picture_fixed, 1);

    // "Same picture" remakes both sizes from the kept face.
    page = shown_page();
    // The face made by the earlier step is the source here, so this step depends on the ones
    // above. It also brings a profile picture, which is checked through its file.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_SAME_PLAYER, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(database->profile_pictures_folder->file_exists(picture_name(*batter).c_str()));

    // Beard: refused while the world or the team forbids beards.
    world().beards_enabled = 0;
    // A refused beard change returns a rebuild just like an accepted one. The two recorded message
    // boxes below are what show the refusals, one for each setting, and each setting is put back
    // before the next step.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_BEARD, 0), PMC_REBUILD_PAGE);
    world().beards_enabled = 1;
    top->beards_allowed = 0;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_BEARD, 0), PMC_REBUILD_PAGE);
    top->beards_allowed = 1;
    EXPECT_EQ(world_editor_record().boxes,
              (std::vector<std::string>{
                  "Change Beard: Cannot change beard because beards are disabled in Game Setup/Picture Options",
                  "Change Beard: Cannot change beard because beards are not allowed for this team, see Team Colors "
                  "dialog"}));
    // The face starts with beard style 5, so the command takes the beard off and leaves 0.
    batter->face->beard_style = 5;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_BEARD, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(batter->face->beard_style, 0);
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_HAIR, 4), PMC_REBUILD_PAGE);
    EXPECT_EQ(batter->face->hair_colour, 4);
    // A facial type makes the picture anew.
    batter->facial_type = 4;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_FACIAL_TYPE, 2), PMC_REBUILD_PAGE);
    EXPECT_EQ(batter->facial_type, 2);
    EXPECT_TRUE(has_person_picture(*batter));

    // A face file of our own form, chosen in the chooser.
    std::filesystem::copy_file(kit + "/faces/little_endian/face0.kff", custom.native_path("_ray.fg"));
    page = shown_page();
    // The lock is opened first so that the 1 expected after the import is known to come from the
    // import.
    batter->picture_fixed = 0;
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_IMPORT_FACE, 0), PMC_NOTHING);
    ASSERT_NE(top_dialog(), nullptr);
    EXPECT_STREQ(top_dialog()->get_title(), "Locate PhotoFit (FaceGen) file");
    choose_file("_ray.fg");
    EXPECT_EQ(top_dialog(), nullptr);
    // A face file gives picture type 2, where a photo gives 3. The menu below depends on this
    // difference: after the photo, the items that need a face disappear, while making a new
    // picture stays possible.
    EXPECT_EQ(batter->picture_type, 2);
    EXPECT_EQ(batter->picture_fixed, 1);

    // After a photo import the face items are gone.
    copy_sample("photo.png", "photo.png");
    page = shown_page();
    page->handle_page(nullptr, PICTURE_IMPORT_PHOTO, 0);
    choose_file("photo.png");
    page = shown_page();
    EXPECT_EQ(items(page->picture_menu),
              (std::vector<std::string>{"New fictional picture", "Import PhotoFit (FaceGen) file", "Import photo file",
                                        "Auto-reload picture", "Baseball Cards"}));
    // The hair command is sent although its item is gone from the menu. The handler has to check
    // for itself, as it did for the missing rights.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_HAIR, 1), PMC_NOTHING);

    // The picture report is a developer's item.
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_INFO, 0), PMC_NOTHING);
    // The count is taken after the call without developer tools, so the increase by one belongs to
    // the second call alone.
    const size_t boxes = world_editor_record().boxes.size();
    app_state.config.set_for_run("enable_developer_tools", 1);
    page = show_player(batter, 1);
    // Index -2 from the end is the item just before the last one, so the report item joins the
    // menu without displacing the last row.
    EXPECT_EQ(items(page->picture_menu).end()[-2], "Show info");
    EXPECT_EQ(page->handle_page(nullptr, PICTURE_INFO, 0), PMC_NOTHING);
    app_state.config.set_for_run("enable_developer_tools", 0);
    ASSERT_EQ(world_editor_record().boxes.size(), boxes + 1);
    // Searching backwards from position 0 can match just at the start, which makes this a test for
    // the prefix "Info: ".
    EXPECT_EQ(world_editor_record().boxes.back().rfind("Info: ", 0), 0u) << world_editor_record().boxes.back();
}

// Fixture for the editor view. The send_ helpers build a control on the stack, hand it to
// handle_page and return the code, so they test the handler without layout or input. Tests that
// need the real path scroll to the control, click it and type through the input queue.
class PlayerEditorTest : public PlayerPageActionsTest {
protected:
    void SetUp() override
    {
        PlayerPageActionsTest::SetUp();
        // The carry is a global that takes scroll positions from one page to the page rebuilt
        // after it. It is reset before and after each test, or one test's position would appear in
        // the next one's editor.
        player_editor_carry = PLAYER_EDITOR_CARRY{};
    }
    void TearDown() override
    {
        player_editor_carry = PLAYER_EDITOR_CARRY{};
        PlayerPageActionsTest::TearDown();
    }
    PLAYER_PAGE *show_editor()
    {
        // The rights come first, since the page decides on its view while it is being opened and
        // would otherwise show the profile. The check below is an EXPECT because a fatal assertion
        // cannot be used in a function that returns a value.
        user->set_rights_code(true);
        PLAYER_PAGE *page = show_player(batter, PLAYER_VIEW_EDITOR);
        EXPECT_EQ(page->tab_id, PLAYER_VIEW_EDITOR);
        return page;
    }
    int send_text(PLAYER_PAGE *page, int32_t command, const char *text)
    {
        WM_TEXT_EDIT edit(command, nullptr, nullptr, 0, 0, 100, 50, text);
        return page->handle_page(&edit, command, 0);
    }
    int send_value(PLAYER_PAGE *page, int32_t command, intptr_t value)
    {
        WM_LIST_BOX list(nullptr, nullptr, nullptr, 0, 0, 199, 18, nullptr, command, 0, nullptr, nullptr, nullptr);
        // A first item with another value is added so that the wanted value is at the second row.
        // A handler that read the row number instead of the item's value would then store the
        // wrong thing.
        list.append_item("first", -99);
        list.append_item("chosen", value);
        list.select_item_by_value(value, true);
        return page->handle_page(&list, command, 0);
    }
    int send_check(PLAYER_PAGE *page, int32_t command, bool checked)
    {
        WM_CHECK_BOX box(command, nullptr, 0, 0, get_style_set(nullptr, "DIALOG_CHECK_BOX"), "box", 0);
        box.set_checked(checked);
        return page->handle_page(&box, command, 0);
    }
    // Middling ratings in every batting group, the split ratios 1.
    static void give_ratings(PLAYER &player)
    {
        // Setting the overall, both split and the talent ratings to the same 80 gives a flat
        // start, from which a typed change to one of them stands out. The second copy of the
        // talent is kept equal to the first.
        BATTING_RATINGS &batting = player.true_batting_ratings;
        for (BATTING_RATING_SET *set : {&batting.overall, &batting.vsr, &batting.vsl, &batting.talent})
            *set = BATTING_RATING_SET{80, 80, 80, 80, 80, 80, 80};
        player.second_batting_talent = batting.talent;
        // The loop runs over the ratio constants from contact to control, both included, and so
        // depends on their being numbered without gaps.
        for (int ratio = SPLIT_RATIO_CONTACT; ratio <= SPLIT_RATIO_CONTROL; ++ratio)
            player.rating_factors[ratio] = 1;
    }
    // Scrolls the grid so the row holding that label or control shows.
    void scroll_to(WM_GRID *grid, const char *text, int32_t command = 0)
    {
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column) {
                    const WM_SCREEN_OBJECT *cell = cells->cell(column);
                    const auto *label = dynamic_cast<const WM_SCRIPT *>(cell);
                    if ((text && label && label->get_text() && std::string(label->get_text()) == text)
                        || (command && cell && cell->user_data == command)) {
                        // A cell matches by its label text or, when a command is given, by the
                        // command it carries. The frames after the scroll let the grid lay itself
                        // out, so that a click made next lands on the control.
                        grid->scroll_to_row(row);
                        frames();
                        return;
                    }
                }
        // Reached when no cell matched, which includes a null grid. The failure names the text, or
        // the command number when no text was given.
        ADD_FAILURE() << "no row shows " << (text ? text : std::to_string(command));
    }
    // The editor's text field of that command, in either grid.
    static WM_TEXT_EDIT *editor_edit(const WM_GRID *grid, int32_t command)
    {
        // A null grid or an absent field gives null, and the contract test uses that to show that
        // a section is not there. The const_cast is needed because the grid hands out const cells
        // while callers have to click the field.
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column)
                    if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(const_cast<WM_SCREEN_OBJECT *>(cells->cell(column)));
                        edit && edit->user_data == command)
                        return edit;
        return nullptr;
    }
};

TEST_F(PlayerEditorTest, TheEditorIsTheCommissionersAndShowsItsSections)
{
    // Without the rights to every team view 26 shows view 1.
    PLAYER_PAGE *page = show_player(batter, PLAYER_VIEW_EDITOR);
    // The request for the editor is not refused with an error: the page opens on the profile, and
    // the editor's grids stay null. Code using those grids has to allow for that.
    EXPECT_EQ(page->tab_id, PLAYER_VIEW_PROFILE);
    EXPECT_EQ(page->editor_basic_grid, nullptr);
    page = show_editor();
    ASSERT_NE(page->editor_basic_grid, nullptr);
    ASSERT_NE(page->editor_ratings_grid, nullptr);
    std::string shown = screen_tree_lines("editor", page->frame);
    for (const char *text : {"BASIC INFORMATION (HIT ENTER AFTER EDITING!)", "Regenerate Name", "Lahman ID",
                             "OFFENSIVE RATINGS", "Eye/Patience"})
        EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    // The helper reports a failure when no row has the label, so these two calls check the rows as
    // well. The screen is then dumped again because the grids have moved.
    scroll_to(page->editor_basic_grid, "MORALE (RANGE -500 ... +500)");
    scroll_to(page->editor_ratings_grid, "Shortstop");
    shown = screen_tree_lines("editor", page->frame);
    for (const char *text : {"MORALE (RANGE -500 ... +500)", "DEFENSIVE RATINGS (RANGE 1 - 250)", "Shortstop"})
        EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    // The personality rows follow the world's setting.
    EXPECT_NE(shown.find("PERSONALITY (RANGE 1 - 200)"), std::string::npos);
    // The setting is read when the editor is built, so a new page is opened after the change.
    world().personality_ratings = 0;
    page = show_player(batter, PLAYER_VIEW_EDITOR);
    EXPECT_EQ(screen_tree_lines("editor", page->frame).find("PERSONALITY"), std::string::npos);
}

TEST_F(PlayerEditorTest, TypedFieldsWriteThePlayerAndRefuseWhatTheyCannotHold)
{
    // These starting values are the "before" figures of the table's first row for each field.
    batter->prone_overall = 100;
    batter->fielding_experience[6] = 50;
    batter->morale_player_role = 0;
    batter->uniform_number = 12;
    batter->injury_left = 0;
    PLAYER_PAGE *page = show_editor();
    // Rows run in order and build on each other: 328 takes 200 and then must keep it against 201,
    // -1 and an empty text. Limits are tried from both sides, as with 461, which takes -5000 and
    // refuses -5001. For 306, the value 256 is refused and not cut down to a smaller number. The
    // two height entries are read when the table is built, before anything is typed.
    const struct {
        int32_t command;
        const char *text;
        int before, after;
        int (*read)(const PLAYER &);
    } cases[] = {
        {328, "200", 100, 200, [](const PLAYER &p) { return int{p.prone_overall}; }},
        {328, "201", 200, 200, [](const PLAYER &p) { return int{p.prone_overall}; }},
        {328, "-1", 200, 200, [](const PLAYER &p) { return int{p.prone_overall}; }},
        {328, "", 200, 200, [](const PLAYER &p) { return int{p.prone_overall}; }},
        {343, "199", 50, 199, [](const PLAYER &p) { return int{p.fielding_experience[6]}; }},
        {306, "256", 12, 12, [](const PLAYER &p) { return int{p.uniform_number}; }},
        {306, "7", 12, 7, [](const PLAYER &p) { return int{p.uniform_number}; }},
        {461, "-5000", 0, -5000, [](const PLAYER &p) { return int{p.morale_player_role}; }},
        {461, "-5001", -5000, -5000, [](const PLAYER &p) { return int{p.morale_player_role}; }},
        {320, "-3", 0, 0, [](const PLAYER &p) { return int{p.injury_left}; }},
        {320, "40000", 0, 0, [](const PLAYER &p) { return int{p.injury_left}; }},
        {464, "3", 0, 3, [](const PLAYER &p) { return int{p.suspension_games}; }},
        {312, "0", batter->height, batter->height, [](const PLAYER &p) { return int{p.height}; }},
        {312, "188", batter->height, 188, [](const PLAYER &p) { return int{p.height}; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " \"" + c.text + "\"");
        // Checking the value before the text is sent catches a row that changed a field belonging
        // to another row.
        EXPECT_EQ(c.read(*batter), c.before);
        EXPECT_EQ(send_text(page, c.command, c.text), PMC_NOTHING);
        EXPECT_EQ(c.read(*batter), c.after);
    }
    // The games typed in the table's row for 464 also set the suspension flag, which follows the
    // number of games. It goes back to 0 with a typed 0.
    EXPECT_EQ(batter->is_suspended, 1);
    send_text(page, 464, "");
    EXPECT_EQ(batter->is_suspended, 1);   // an empty text keeps the games, and so the flag
    send_text(page, 464, "0");
    EXPECT_EQ(batter->is_suspended, 0);
    ASSERT_NE(page->editor_height_result, nullptr);
    EXPECT_NE(std::string(page->editor_height_result->get_text()).find(" => "), std::string::npos);

    // Injury days start an injury; none ends it. A career-ending box on a
    // healthy player gives him 999 days.
    send_text(page, 320, "15");
    // Typed days also fill the injury's full length and set the injured flag, so the three fields
    // agree.
    EXPECT_EQ(batter->injury_is_injured, 1);
    EXPECT_EQ(batter->injury_length, 15);
    send_text(page, 320, "0");
    EXPECT_EQ(batter->injury_is_injured, 0);
    // The player was healed just above, so the box has to create an injury as well as mark it: it
    // sets the flag and gives 999 days.
    send_check(page, 323, true);
    EXPECT_EQ(batter->injury_career_ending, 1);
    EXPECT_EQ(batter->injury_is_injured, 1);
    EXPECT_EQ(batter->injury_left, 999);

    // Lists: position and role, hands, facial type kept or changed.
    send_value(page, 316, 12);
    // The list works like the position command on the page: 12 becomes role 12 under position 1.
    // Choosing 4 afterwards has to clear the role to 0, or a fielder would keep a pitcher's role.
    EXPECT_EQ(batter->position, 1);
    EXPECT_EQ(batter->role, 12);
    send_value(page, 316, 4);
    EXPECT_EQ(batter->position, 4);
    EXPECT_EQ(batter->role, 0);
    send_value(page, 315, 3);
    EXPECT_EQ(batter->bats, 3);
    batter->facial_type = 2;
    // Marks the picture as loaded. Choosing the type he already has, 2, keeps the mark, while 5 is
    // a real change and resets it to -1 so that the picture is looked up again.
    page->face_player_id = batter->player_id;
    send_value(page, 309, 2);
    EXPECT_EQ(page->face_player_id, batter->player_id);
    send_value(page, 309, 5);
    EXPECT_EQ(batter->facial_type, 5);
    EXPECT_EQ(page->face_player_id, -1);

    // Refused once the rights are gone.
    user->set_rights_code(false);
    // The text "50" is within the accepted range and the editor is still open, so the rights are
    // the one thing left that can refuse it.
    send_text(page, 328, "50");
    EXPECT_EQ(batter->prone_overall, 200);
}

// The draft list box and the injury date, through the input queue: the box
// is the player's mark; days typed or the career-ending box date the injury
// today, and the profile shows that date.
TEST_F(PlayerEditorTest, TheDraftListBoxAndTheInjuryDate)
{
    batter->injury_left = 0;
    batter->injury_is_injured = 0;
    // A date far from the world's, so that a matching day later on can only have been written by
    // the injury.
    batter->dl_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(1800), CALENDAR_DAY(1));
    world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
    PLAYER_PAGE *page = show_editor();
    // The grid is fetched through shown_page() at each call and not through page, as a click may
    // have replaced the page in the meantime.
    auto box_of = [&](int32_t command) -> WM_CHECK_BOX * {
        const WM_GRID *grid = shown_page()->editor_basic_grid;
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column)
                    if (auto *box = dynamic_cast<WM_CHECK_BOX *>(const_cast<WM_SCREEN_OBJECT *>(cells->cell(column)));
                        box && box->user_data == command)
                        return box;
        return nullptr;
    };
    scroll_to(page->editor_basic_grid, "DRAFT LIST STATUS");
    const std::string shown = screen_tree_lines("editor", page->frame);
    EXPECT_NE(shown.find(" Unavailable for draft lists\n"), std::string::npos) << shown;
    ASSERT_NE(box_of(465), nullptr);
    EXPECT_FALSE(box_of(465)->is_checked());
    click(box_of(465));
    EXPECT_EQ(batter->unavailable_for_draft_lists, 1);
    // Opening the editor again builds the box from the player, which shows that the mark was
    // stored and not just drawn by the click.
    page = show_editor();
    ASSERT_NE(box_of(465), nullptr);
    EXPECT_TRUE(box_of(465)->is_checked());
    scroll_to(page->editor_basic_grid, "DRAFT LIST STATUS");
    click(box_of(465));
    EXPECT_EQ(batter->unavailable_for_draft_lists, 0);

    // Days typed into 320 start the injury today.
    WM_TEXT_EDIT *days = editor_edit(page->editor_basic_grid, 320);
    ASSERT_NE(days, nullptr);
    scroll_to(page->editor_basic_grid, nullptr, 320);
    click(days);
    // End moves the cursor behind the text and one Backspace removes the last character, the 0 of
    // a healthy player. Each key is pumped and drawn before the next, so they are handled in
    // order.
    for (int key : {VK_END, VK_BACK}) {
        headless->inject_key(key);
        pump_messages();
        frames(1);
    }
    headless->inject_text("15");
    pump_messages();
    frames(3);
    EXPECT_EQ(batter->injury_left, 15);
    EXPECT_EQ(batter->injury_is_injured, 1);
    EXPECT_TRUE(batter->dl_date.same_day(world().current_date));
    // The profile dates the injury.
    const std::string today = format_date(world().current_date, 2, nullptr);
    std::string profile = screen_tree_lines("profile", show_player(batter, PLAYER_VIEW_PROFILE)->frame);
    EXPECT_NE(profile.find(" Date of Injury\n"), std::string::npos) << profile;
    EXPECT_NE(profile.find(" " + today + "\n"), std::string::npos) << today << "\n" << profile;

    // The career-ending box dates it too, on a later day; healing keeps the date.
    page = show_editor();
    // Nine days after 10 June is 19 June, so the new stamp can be told apart from the first one.
    // Taking the box off and typing 0 days ends the injury without touching that date.
    CALENDAR_DATE later = world().current_date;
    later.add_days(9);
    world().current_date = later;
    send_check(page, 323, true);
    EXPECT_TRUE(batter->dl_date.same_day(later));
    send_check(page, 323, false);
    send_text(page, 320, "0");
    EXPECT_EQ(batter->injury_is_injured, 0);
    EXPECT_TRUE(batter->dl_date.same_day(later));
}

TEST_F(PlayerEditorTest, ATypedExperienceChangesThePositionRatingShown)
{
    // The fielding ratings are good while the experience is 0, so a rise in experience has
    // something to bring out in the position rating.
    batter->true_fielding_ratings.infield_range = 120;
    batter->true_fielding_ratings.infield_arm = 120;
    batter->true_fielding_ratings.infield_error = 120;
    batter->true_fielding_ratings.turn_doubleplay = 120;
    batter->fielding_experience[6] = 0;
    PLAYER_PAGE *page = show_editor();
    // The labels are indexed from 0 and the positions from 1, so shortstop, position 6, has index
    // 5.
    WM_SCRIPT *shortstop = page->editor_position_ratings[5];
    ASSERT_NE(shortstop, nullptr);
    // The text is copied into a string because the label itself is about to change.
    const std::string before = shortstop->get_text();
    EXPECT_EQ(before, player_editor_position_rating_text(batter->get_defensive_rating(false, true, 6)));
    // Typed through the input queue into the shortstop's experience field.
    WM_TEXT_EDIT *experience = editor_edit(page->editor_ratings_grid, 343);
    ASSERT_NE(experience, nullptr);
    scroll_to(page->editor_ratings_grid, nullptr, 343);
    click(experience);
    type_key(VK_END);
    // Four presses are more than a value of up to three digits needs, so the field is empty before
    // 200 is typed.
    for (int i = 0; i < 4; ++i)
        type_key(VK_BACK);
    headless->inject_text("200");
    pump_messages();
    frames(3);
    EXPECT_EQ(batter->fielding_experience[6], 200);
    // The label fetched at the start is read again, so the change reaches it in place without the
    // editor being built anew.
    EXPECT_EQ(std::string(shortstop->get_text()),
              player_editor_position_rating_text(batter->get_defensive_rating(false, true, 6)));
    EXPECT_NE(std::string(shortstop->get_text()), before);
    // A rating of 0 is shown as dashes and not as a number.
    EXPECT_EQ(player_editor_position_rating_text(0), "---");
}

TEST_F(PlayerEditorTest, TheTeamListMovesThePlayerOrFreesHim)
{
    PLAYER_PAGE *page = show_editor();
    // No league chosen: the team list offers only "None (Free Agent)".
    EXPECT_NE(screen_tree_lines("editor", page->frame).find("None (Free Agent)"), std::string::npos);
    TEAM *affiliate = database->get_team(3);
    ASSERT_NE(affiliate, nullptr);
    affiliate->parent_team_id = top->team_id;
    // The league has to be chosen first, since the team list is filled from it. Choosing a league
    // stores it on the page and does not move the player.
    send_value(page, 305, affiliate->league_id);
    EXPECT_EQ(page->editor_team_league, affiliate->league_id);
    // The same team changes nothing.
    send_value(page, 304, top->team_id);
    EXPECT_EQ(batter->team_id, top->team_id);
    // Both fields are set to 1 so that the move can be seen clearing them. Going to a team with a
    // parent ends the major league contract status, and joining any team ends free agency.
    batter->contract.is_major = 1;
    batter->free_agent = 1;
    send_value(page, 304, affiliate->team_id);
    EXPECT_EQ(batter->team_id, affiliate->team_id);
    EXPECT_EQ(batter->contract.is_major, 0);
    EXPECT_EQ(batter->free_agent, 0);
    // The value 0 is the free agent entry, and the player is left with team 0.
    send_value(page, 304, 0);
    EXPECT_EQ(batter->team_id, 0);
}

TEST_F(PlayerEditorTest, RatingFieldsKeepTheirRangesAndBothPotentialCopies)
{
    give_ratings(*batter);
    PLAYER_PAGE *page = show_editor();
    // These values are written after the editor was built. That works because the checks read the
    // player directly and not the fields on the screen.
    batter->true_pitching_ratings.misc.hold = 50;
    batter->true_pitching_ratings.misc.ground_fly = 50;
    batter->true_batting_ratings.vsr.babip = 80;
    batter->true_batting_ratings.overall.hp = 40;
    using READ = double (*)(const PLAYER &);
    // A "before" of -1 means that the old value is not checked. Most refused texts leave the field
    // alone, but 535 treats its two ends differently: 0.9 is stored as 0.75, while -0.2 is
    // ignored. For 374, 5 is refused and 4.99 is taken.
    const struct {
        int32_t command;
        const char *text;
        double before, after;
        READ read;
    } cases[] = {
        {382, "0", 50, 50, [](const PLAYER &p) { return double(p.true_pitching_ratings.misc.hold); }},
        {382, "1", 50, 1, [](const PLAYER &p) { return double(p.true_pitching_ratings.misc.hold); }},
        {383, "0", 50, 50, [](const PLAYER &p) { return double(p.true_pitching_ratings.misc.ground_fly); }},
        {383, "101", 50, 50, [](const PLAYER &p) { return double(p.true_pitching_ratings.misc.ground_fly); }},
        {383, "1", 50, 1, [](const PLAYER &p) { return double(p.true_pitching_ratings.misc.ground_fly); }},
        {374, "5", 1, 1, [](const PLAYER &p) { return p.rating_factors[SPLIT_RATIO_STUFF]; }},
        {374, "4.99", -1, 4.99, [](const PLAYER &p) { return p.rating_factors[SPLIT_RATIO_STUFF]; }},
        {535, "0.9", -1, 0.75, [](const PLAYER &p) { return p.rating_factors[TRIPLES_RATIO]; }},
        {535, "-0.2", 0.75, 0.75, [](const PLAYER &p) { return p.rating_factors[TRIPLES_RATIO]; }},
        {535, "0.3", 0.75, 0.3, [](const PLAYER &p) { return p.rating_factors[TRIPLES_RATIO]; }},
        {349, "256", 80, 80, [](const PLAYER &p) { return double(p.true_batting_ratings.vsr.babip); }},
        {349, "-1", 80, 80, [](const PLAYER &p) { return double(p.true_batting_ratings.vsr.babip); }},
        {364, "300", 40, 40, [](const PLAYER &p) { return double(p.true_batting_ratings.overall.hp); }},
        {364, "55", 40, 55, [](const PLAYER &p) { return double(p.true_batting_ratings.overall.hp); }},
        {360, "77", -1, 77, [](const PLAYER &p) { return double(p.true_batting_ratings.talent.gap); }},
        {360, "", 77, 77, [](const PLAYER &p) { return double(p.second_batting_talent.gap); }},
        {378, "66", -1, 66, [](const PLAYER &p) { return double(p.second_pitching_talent.control); }},
        {485, "90", -1, 90, [](const PLAYER &p) { return double(p.second_pitches_talent[PITCH::SINKER]); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " \"" + c.text + "\"");
        if (c.before >= 0) {
            EXPECT_DOUBLE_EQ(c.read(*batter), c.before);
        }
        send_text(page, c.command, c.text);
        EXPECT_DOUBLE_EQ(c.read(*batter), c.after);
    }
    // Potentials are written into both copies.
    EXPECT_EQ(batter->second_batting_talent.gap, 77);
    // The table read one copy of each potential, so the other copy is checked here. If the two
    // drifted apart, code reading one would disagree with code reading the other.
    EXPECT_EQ(batter->true_pitching_ratings.talent.control, 66);
    EXPECT_EQ(batter->true_pitching_ratings.pitches_talent[PITCH::SINKER], 90);
}

TEST_F(PlayerEditorTest, TypedRatingsRecomputeTheDerivedLabels)
{
    give_ratings(*batter);
    PLAYER_PAGE *page = show_editor();
    ASSERT_NE(page->editor_slots.batting_overall[0], nullptr);
    // The label is compared with the player's own rating first, so that the later difference is
    // known to come from the typing.
    const std::string babip = page->editor_slots.batting_overall[0]->get_text();
    EXPECT_EQ(babip, std::to_string(batter->true_batting_ratings.overall.babip));
    // A much better BABIP against right-handers lifts the overall one and
    // the projected line.
    const int32_t hits = page->editor_batting_line.h;
    send_text(page, 349, "250");
    send_text(page, 354, "250");
    EXPECT_NE(std::string(page->editor_slots.batting_overall[0]->get_text()), babip);
    EXPECT_EQ(std::string(page->editor_slots.batting_overall[0]->get_text()),
              std::to_string(batter->true_batting_ratings.overall.babip));
    EXPECT_GT(page->editor_batting_line.h, hits);
    // The hits are shown from the projected line, so the label and the line must still agree after
    // the recalculation.
    EXPECT_EQ(std::string(page->editor_slots.batting_counts[1]->get_text()), std::to_string(page->editor_batting_line.h));
    // A pitch makes the stuff.
    batter->throws = 1;
    // All pitches are cleared so that the one typed next is the whole repertoire, and both the
    // stuff and the platoon factor come from it alone.
    batter->true_pitching_ratings.pitches = PITCH_SET{};
    send_text(page, 467, "150");
    EXPECT_GT(batter->true_pitching_ratings.overall.stuff, 1);
    EXPECT_EQ(std::string(page->editor_slots.stuff_overall->get_text()),
              std::to_string(batter->true_pitching_ratings.overall.stuff));
    // A right-hander with a fastball alone has its platoon factor.
    EXPECT_STREQ(page->editor_slots.platoon_split->get_text(), "1.075");
    EXPECT_NE(std::string(page->role_label->get_text()).find("   "), std::string::npos);
}

TEST_F(PlayerEditorTest, TypedStatisticsLinesAndTheRatingsMadeFromThem)
{
    // A pitcher of the estimate's plain average on balls in play.
    batter->height = 183;
    // Together with the height, the throwing hand and the absent knuckleball, this fixes the
    // average on balls in play at the 0.298 checked below.
    batter->true_pitching_ratings.misc.ground_fly = 54;
    batter->throws = 1;
    batter->true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] = 0;
    PLAYER_PAGE *page = show_editor();
    // The batting line's figures follow each typed count.
    for (const auto &[command, text] : {std::pair{491, "400"}, std::pair{492, "120"}, std::pair{493, "20"},
                                        std::pair{494, "2"}, std::pair{495, "18"}, std::pair{496, "40"},
                                        std::pair{497, "5"}, std::pair{498, "80"}})
        send_text(page, command, text);
    // Plate appearances are the sum of 400, 40 and 5, and the average is 120 hits in 400 at-bats,
    // hence .300.
    EXPECT_EQ(page->editor_batting_line.pa, 445);
    EXPECT_EQ(std::string(page->editor_slots.batting_figures[0]->get_text()), "445");
    EXPECT_EQ(std::string(page->editor_slots.batting_figures[1]->get_text()), ".300");
    // Innings typed: 6.3 reads as 7 innings, so it gives 7.0's at-bats.
    for (const auto &[command, text] : {std::pair{503, "100"}, std::pair{504, "0"}, std::pair{505, "10"},
                                        std::pair{506, "0"}, std::pair{507, "0"}})
        send_text(page, command, text);
    const double b = page->editor_bip_average;
    EXPECT_DOUBLE_EQ(b, 0.298);
    send_text(page, 508, "6.3");
    // Seven innings are 21 outs. With b at 0.298 the hits come to 21 * 0.298 / 0.702 / 1.048,
    // about 8.51, rounded to 9. Then 30 / 1.0298 is about 29.13, so 29 at-bats are expected.
    const int32_t at_bats = page->editor_pitching_line.ab;
    const int expected_hits = static_cast<int>(std::lround(21 * b / (1 - b) / 1.048));
    EXPECT_EQ(at_bats, static_cast<int>(std::lround((expected_hits + 21) / 1.0298)));
    EXPECT_EQ(std::string(page->editor_slots.pitching_counts[0]->get_text()), std::to_string(at_bats));
    send_text(page, 508, "7.0");
    EXPECT_EQ(page->editor_pitching_line.ab, at_bats);

    // Ratings from a typed line with no at-bats: nothing happens.
    const BATTING_RATING_SET held = batter->true_batting_ratings.overall;
    // With no at-bats there is no line to work from. The ratings stay equal to the held copy, and
    // the carry still at -1 shows that no rebuild was prepared.
    send_text(page, 491, "0");
    page->handle_page(nullptr, 509, 0);
    EXPECT_EQ(batter->true_batting_ratings.overall, held);
    EXPECT_EQ(player_editor_carry.ratings_scroll, -1);
    // With at-bats the ratings change, the editor is built again and the
    // typed line stays as typed.
    send_text(page, 491, "400");
    page->handle_page(nullptr, 509, 0);
    EXPECT_NE(batter->true_batting_ratings.overall, held);
    // The rebuild happens during the frames, so the page has to be fetched again before its line
    // and labels are read. The new page has used up the carried scroll position, which is why that
    // is back at -1.
    frames();
    page = shown_page();
    EXPECT_EQ(player_editor_carry.ratings_scroll, -1);
    EXPECT_EQ(page->editor_batting_line.ab, 400);
    EXPECT_EQ(page->editor_batting_line.h, 120);
    ASSERT_NE(page->editor_slots.batting_counts[0], nullptr);
    EXPECT_STREQ(page->editor_slots.batting_counts[0]->get_text(), "400");
    // Potential pitching ratings from the typed line land in both copies.
    send_text(page, 503, "500");
    send_text(page, 507, "120");
    page->handle_page(nullptr, 512, 0);
    EXPECT_EQ(batter->second_pitching_talent, batter->true_pitching_ratings.talent);
    EXPECT_EQ(batter->second_pitches_talent, batter->true_pitching_ratings.pitches_talent);
}

TEST_F(PlayerEditorTest, ContractRowsFollowTheLeagueAndTheOptionBoxes)
{
    // The contract sections depend on this league and its rules, so financials are switched on and
    // the length of a service year is set before the editor is built.
    LEAGUE *league = database->get_parent_league(batter->league_id);
    ASSERT_NE(league, nullptr);
    league->rules_financials = 1;
    league->rules_min_service_days = 172;
    PLAYER_CONTRACT &contract = batter->contract;
    contract.is_major = 1;
    // With three years, option slot 1 belongs to the last year and slot 0 to the one before it.
    contract.years = 3;
    contract.current_year = 0;
    contract.option_type[0] = contract.option_type[1] = 0;
    PLAYER_PAGE *page = show_editor();
    // The lambda captures page by reference, so it looks at the current page after check_slot has
    // replaced it.
    auto has_option_box = [&](intptr_t slot) {
        for (int row = 0; row < page->editor_basic_grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = page->editor_basic_grid->get_row(row))
                for (int column = 0; column < static_cast<int>(cells->cells.size()); ++column)
                    if (const WM_SCREEN_OBJECT *cell = cells->cell(column);
                        cell && cell->user_data == 526 && cell->extra == slot)
                        return true;
        return false;
    };
    // The last year's box alone until its option is set.
    EXPECT_TRUE(has_option_box(1));
    EXPECT_FALSE(has_option_box(0));
    auto check_slot = [&](intptr_t slot, bool checked) {
        // The slot is given both to the box, as its extra value, and to the handler as the
        // argument. The frames that follow carry out the rebuild that adds or removes the
        // neighbouring box.
        WM_CHECK_BOX box(526, nullptr, 0, 0, get_style_set(nullptr, "DIALOG_CHECK_BOX"), "box", slot);
        box.set_checked(checked);
        page->handle_page(&box, 526, slot);
        frames();
        page = shown_page();
    };
    check_slot(1, true);
    // Ticking the box stores option type 2, and this is what makes the box for the year before
    // appear. The list further down can then turn the option into type 3, a vesting one.
    EXPECT_EQ(contract.option_type[1], 2);
    EXPECT_TRUE(has_option_box(0));
    check_slot(0, true);
    EXPECT_EQ(contract.option_type[0], 2);
    // A vesting option's measure is preset by his role.
    WM_LIST_BOX kind(nullptr, nullptr, nullptr, 0, 0, 199, 18, nullptr, 527, 1, nullptr, nullptr, nullptr);
    kind.append_item("Vesting Option", 3);
    kind.select_item_by_value(3, true);
    page->handle_page(&kind, 527, 1);
    EXPECT_EQ(contract.option_type[1], 3);
    EXPECT_EQ(contract.vesting_stat[1], 0);
    // Clearing the last year's option clears the one before.
    frames();
    page = shown_page();
    // An earlier year's option may stand just while the later one has its own, so clearing slot 1
    // has to clear slot 0 as well and hide its box.
    check_slot(1, false);
    EXPECT_EQ(contract.option_type[1], 0);
    EXPECT_EQ(contract.option_type[0], 0);
    EXPECT_FALSE(has_option_box(0));

    // Service days and their years; a negative amount of money is refused.
    send_text(page, 399, "400");
    // With 172 days to a year, 400 days hold two full years, 344 days, and leave 56. The stored
    // year count, however, is 2 on its own, and the label gives the rest.
    EXPECT_EQ(batter->mlb_service_days, 400);
    EXPECT_EQ(batter->mlb_service_years, 2);
    ASSERT_NE(page->editor_slots.service_result[0], nullptr);
    EXPECT_STREQ(page->editor_slots.service_result[0]->get_text(), " => 2 Years, 56 Days");
    contract.salary[1] = 1000;
    send_text(page, 404, "-5");
    EXPECT_EQ(contract.salary[1], 1000);
    // The comma is accepted as a thousands separator, so the text is read as 2500 and not cut off
    // at 2.
    send_text(page, 404, "2,500");
    EXPECT_EQ(contract.salary[1], 2500);
    send_text(page, 530, "-100");
    EXPECT_EQ(contract.option_buyout[0], 0);
    // The extension box makes or empties the extension.
    send_check(page, 430, true);
    EXPECT_EQ(batter->contract_extension.years, 1);
    send_text(page, 413, "900");
    EXPECT_EQ(batter->contract_extension.salary[0], 900);
    // Emptying the extension also has to wipe the salary typed a moment ago, or it would return
    // with the next extension.
    send_check(page, 430, false);
    EXPECT_EQ(batter->contract_extension.years, 0);
    EXPECT_EQ(batter->contract_extension.salary[0], 0);

    // Without a league none of the three sections shows.
    batter->league_id = batter->last_league_id = 0;
    // Both league ids were set to 0, the current and the last one. The rights are still on from
    // show_editor, so this is the editor without those sections and not the profile.
    page = show_player(batter, PLAYER_VIEW_EDITOR);
    EXPECT_EQ(editor_edit(page->editor_basic_grid, 399), nullptr);
    EXPECT_EQ(editor_edit(page->editor_basic_grid, 403), nullptr);
}

TEST_F(PlayerEditorTest, CompareAndNoteOpenTheirPages)
{
    PLAYER_PAGE *page = show_player(batter, PLAYER_VIEW_PROFILE);
    EXPECT_EQ(page->handle_page(nullptr, PP_COMPARE, 0), PMC_INSTALL_PAGES);
    // The command prepares the new page and returns PMC_INSTALL_PAGES. As the test calls the
    // handler itself, it also has to do the installing.
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *search = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->tab_item_id, PLAYER_SEARCH_TAB_COMPARISON);
    EXPECT_EQ(search->player_1_id, batter->player_id);

    // No note about him: nothing opens. His note at index 1 opens there.
    page = show_player(batter, PLAYER_VIEW_PROFILE);
    // A note about another player goes in first. It shows that a note alone is not enough to open
    // the page, and it moves the batter's note to index 1, so that the index counts all of the
    // manager's notes.
    user->notes.push_back(std::make_unique<MANAGER_NOTE>());
    user->notes.back()->player_id = other->player_id;
    EXPECT_EQ(page->handle_page(nullptr, PP_VIEW_NOTE, 0), PMC_NOTHING);
    user->notes.push_back(std::make_unique<MANAGER_NOTE>());
    user->notes.back()->player_id = batter->player_id;
    EXPECT_EQ(page->handle_page(nullptr, PP_VIEW_NOTE, 0), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *notes = dynamic_cast<MANAGER_NEWS_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->view_id, MANAGER_NOTES_VIEW);
    EXPECT_EQ(notes->selected_note_index, 1);
}

TEST_F(PlayerEditorTest, ARebuildKeepsTheLeftGridWhereItWas)
{
    PLAYER_PAGE *page = show_editor();
    scroll_to(page->editor_basic_grid, "INJURY DATA");
    const int32_t offset = page->editor_basic_grid->top_offset();
    // An offset of 0 would make the check after the rebuild pass even if nothing had been kept, so
    // the test stops here in that case.
    ASSERT_GT(offset, 0);
    // A change that builds the editor again.
    send_check(page, 323, true);
    frames();
    page = shown_page();
    ASSERT_NE(page->editor_basic_grid, nullptr);
    EXPECT_EQ(page->editor_basic_grid->top_offset(), offset);
    // The carried position is used once and then set back to -1. That is why the page opened next,
    // which is not a rebuild, starts at offset 0.
    EXPECT_EQ(player_editor_carry.basic_scroll, -1);
    // The next page opened starts at the top.
    page = show_player(batter, PLAYER_VIEW_EDITOR);
    EXPECT_EQ(page->editor_basic_grid->top_offset(), 0);
}

}  // namespace
