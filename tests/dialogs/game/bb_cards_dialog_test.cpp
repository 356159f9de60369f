// bb_cards_dialog_test.cpp - the card browser on a small card folder: the
// names it lists, browsing with buttons and arrows, and deleting.
#include "dialogs/game/bb_cards_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "model/people/player.h"
#include "platform/image.h"
#include "support/dialog_league_fixture.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"

namespace {

class BbCardsDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        ASSERT_TRUE(database.set_up_league_folders());
        ASSERT_TRUE(database.bb_cards_folder);
        hal = database.get_player(team(HOME_TEAM).roster[0]);
        hal->set_first_name(&database, "Hal");
        hal->set_last_name(&database, "Arm");
        other = database.get_player(team(HOME_TEAM).roster[1]);
        other->set_first_name(&database, "Ozzie");
        other->set_last_name(&database, "Other");
        game_year = 2013;
    }
    void TearDown() override
    {
        if (dialog)
            remove_dialog_from_screen(page->area_root(), dialog, true);
        DialogLeagueTest::TearDown();
    }
    // A card file: a real picture, or bytes that are none.
    void add_card(const std::string &name, bool picture = true)
    {
        if (picture) {
            IMAGE card;
            card.create(40, 60);
            ASSERT_TRUE(card.save_png_file(*database.bb_cards_folder, name.c_str()));
        } else {
            std::ofstream(database.bb_cards_folder->native_path(name.c_str())) << "no picture";
        }
    }
    std::set<std::string> files() const
    {
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(database.bb_cards_folder->native_path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    BB_CARDS_DIALOG *open_for(PLAYER *person)
    {
        dialog = open(new BB_CARDS_DIALOG(30000001, BB_CARDS_SUBJECT_PLAYER, person->player_id, game_year, 7));
        return dialog;
    }
    int act(intptr_t action)
    {
        const int code = BB_CARDS_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), action);
        frames();
        return code;
    }
    static std::string text(WM_SCRIPT *line) { return line->get_text() ? line->get_text() : ""; }

    PLAYER *hal = nullptr, *other = nullptr;
    int32_t game_year = 0;
    BB_CARDS_DIALOG *dialog = nullptr;
};

} // namespace

TEST_F(BbCardsDialogTest, CardNamesGiveYearAndTitle)
{
    struct CASE {
        const char *name;
        bool listed;
        int year;
        const char *title;
    } cases[] = {
        {"hal_arm_2012_all_star_game.png", true, 2012, "All Star Game"},
        {"hal_arm_2010.png", true, 2010, ""},
        {"hal_arm_2014.png", false, 0, ""},     // after the latest year
        {"hal_arm_0_rookie.png", false, 0, ""}, // no year
        {"hal_arm_x.png", false, 0, ""},
        {"ozzie_other_2010.png", false, 0, ""}, // another person
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        BB_CARD_ENTRY card;
        ASSERT_EQ(read_bb_card_name(c.name, "hal_arm_", 2013, &card), c.listed);
        if (c.listed) {
            EXPECT_EQ(card.year, c.year);
            EXPECT_EQ(card.title, c.title);
        }
    }
}

TEST_F(BbCardsDialogTest, APersonWithoutCardsSeesTheHints)
{
    add_card("ozzie_other_2010.png");
    open_for(hal);
    EXPECT_TRUE(dialog->cards.empty());
    EXPECT_EQ(text(dialog->line(0)), "No baseball card found");
    EXPECT_EQ(text(dialog->line(1)), "Click on 'New' to create one");
    EXPECT_EQ(text(dialog->line(2)), "Click on 'Import' to load an image file");
    EXPECT_FALSE(dialog->delete_button()->is_enabled());
    EXPECT_FALSE(dialog->open_button()->is_enabled());
    EXPECT_FALSE(dialog->next_button()->is_enabled());
    act(BB_CARDS_NEW);
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Function not available");
}

TEST_F(BbCardsDialogTest, BrowsesTheListedCardsWithButtonsAndArrows)
{
    VOND_STRING prefix;
    hal->get_name_for_file_name(&prefix);
    ASSERT_STREQ(prefix.c_str(), "hal_arm");
    add_card("hal_arm_2012_all_star_game.png");
    add_card("hal_arm_2010.png");
    add_card("hal_arm_2014.png");
    open_for(hal);
    ASSERT_EQ(dialog->cards.size(), 2u);
    EXPECT_EQ(text(dialog->line(0)), "Hal Arm");
    EXPECT_EQ(text(dialog->line(1)), "2010");
    EXPECT_EQ(text(dialog->line(2)), "");
    EXPECT_TRUE(dialog->picture()->image.has_pixels());
    EXPECT_FALSE(dialog->previous_button()->is_enabled());
    EXPECT_TRUE(dialog->next_button()->is_enabled());
    press_key(VK_RIGHT);
    EXPECT_EQ(text(dialog->line(1)), "2012");
    EXPECT_EQ(text(dialog->line(2)), "All Star Game");
    EXPECT_TRUE(dialog->previous_button()->is_enabled());
    EXPECT_FALSE(dialog->next_button()->is_enabled());
    press_key(VK_DOWN);   // the last stays
    EXPECT_EQ(dialog->current, 1);
    press_key(VK_UP);
    EXPECT_EQ(dialog->current, 0);
}

TEST_F(BbCardsDialogTest, OneCardDisablesPreviousAndNextAndAnUnreadablePictureShowsNothing)
{
    add_card("hal_arm_2011.png", false);
    open_for(hal);
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_FALSE(dialog->previous_button()->is_enabled());
    EXPECT_FALSE(dialog->next_button()->is_enabled());
    EXPECT_TRUE(dialog->delete_button()->is_enabled());
    EXPECT_FALSE(dialog->picture()->image.has_pixels());
}

TEST_F(BbCardsDialogTest, DeletingRemovesOnlyTheCurrentCardAfterTheQuestion)
{
    add_card("hal_arm_2010.png");
    add_card("hal_arm_2011.png");
    add_card("ozzie_other_2010.png");
    add_card("notes.txt", false);
    open_for(hal);
    act(BB_CARDS_DELETE);
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Question");
    EXPECT_EQ(files().size(), 4u);   // nothing before the answer
    EXPECT_EQ(BB_CARDS_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), BB_CARDS_DELETE_YES),
              PMC_REMOVE_FROM_DIALOG_STACK);
    remove_dialog_from_screen(page->area_root(), box, true);
    frames();
    EXPECT_EQ(files(), (std::set<std::string>{"hal_arm_2011.png", "ozzie_other_2010.png", "notes.txt"}));
    ASSERT_EQ(dialog->cards.size(), 1u);
    EXPECT_EQ(text(dialog->line(1)), "2011");
}
