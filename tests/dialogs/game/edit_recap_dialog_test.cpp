// edit_recap_dialog_test.cpp - the recap editor on a game of the fixture
// league with a small box score page: what it opens with, what saving puts
// into the page, the schedule and the news, and its keys.
#include "dialogs/game/edit_recap_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/people/player.h"
#include "model/world/mail_message.h"
#include "platform/vond_string.h"
#include "reports/engine/box_score_recap.h"
#include "support/dialog_league_fixture.h"
#include "support/file_contents.h"
#include "support/report_templates.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/text_edit.h"

namespace {

// The help hook installed in SetUp appends to this list and the F1 test reads it. A function-local
// static outlives a single test, so SetUp empties it before each one.
std::vector<std::string> &help_pages()
{
    static std::vector<std::string> pages;
    return pages;
}

class EditRecapDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the lines below already use the database and the
        // game it holds.
        DialogLeagueTest::SetUp();
        // page_path goes through the box score folder, so the folders must be there before a test
        // writes a page. If this fails, SetUp returns at once and the test body does not run.
        ASSERT_TRUE(database.set_up_league_folders());
        report_templates::install_shipped_templates();
        UI_GAME_HOOKS hooks;
        hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t, int32_t, int32_t, const char *name,
                                  uint8_t) { help_pages().push_back(name ? name : ""); };
        install_ui_game_hooks(hooks);
        help_pages().clear();
        game->played = 1;
    }

    // The name is built from the game id: game 12 gives game_box_12.html in the box score folder.
    // write_page and the file comparisons all use this one path.
    std::string page_path() const
    {
        return database.box_scores_folder->native_path(("game_box_" + std::to_string(game->game_id) + ".html").c_str());
    }
    // A box score page of the markers alone, with the recap given.
    void write_page(const std::string &subject, const std::string &text)
    {
        // Opening for writing truncates an earlier page, so a test can call this again for each
        // case. Binary mode keeps the bytes exactly as given.
        FILE *file = std::fopen(page_path().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // The subject and text markers are nested inside the outer recap pair. The two paragraphs
        // outside that pair are there so a test can check that saving leaves the rest of the page
        // alone.
        const std::string page = "<html><body><p>Box</p><!--RECAP_START--><!--RECAP_SUBJECT_START-->" + subject
                                 + "<!--RECAP_SUBJECT_END--><!--RECAP_TEXT_START-->" + text
                                 + "<!--RECAP_TEXT_END--><!--RECAP_END--><p>Lines</p></body></html>";
        std::fwrite(page.data(), 1, page.size(), file);
        std::fclose(file);
    }
    // Calls the static handler directly, with the dialog's address as the integer parameter. That
    // gives the test the handler's return code, which a simulated click would not hand back.
    int act(EDIT_RECAP_DIALOG *dialog, WM_SCREEN_OBJECT *source, intptr_t action)
    {
        return EDIT_RECAP_DIALOG::handle_callback(source, reinterpret_cast<intptr_t>(dialog), action);
    }
    // Fills both fields as a user would. Each text is set first and then the field's own action is
    // sent, so the handler has been called for both edits before a test saves or cancels.
    void type(EDIT_RECAP_DIALOG *dialog, const char *headline, const char *text)
    {
        dialog->headline_field()->set_text(headline);
        act(dialog, dialog->headline_field(), EDIT_RECAP_HEADLINE);
        dialog->text_box()->set_text(text);
        act(dialog, dialog->text_box(), EDIT_RECAP_TEXT);
    }
    // Tests call this even after a save or a cancel: act only returns the handler's code, and the
    // test itself takes the dialog off the screen. The frames afterwards let the page work through
    // the removal.
    void close(DIALOG_BASE *dialog)
    {
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
    }
    // Counts the news among all messages and skips empty slots in the list. Tests compare against
    // a count taken beforehand, so messages the fixture already holds do not matter.
    int news_count() const
    {
        int count = 0;
        for (int32_t i = 0; i < database.messages.count(); ++i)
            if (database.messages.get(i) && database.messages.get(i)->is_news())
                ++count;
        return count;
    }
};

} // namespace

// The tick depends on the stored headline: with none, or with the single letter "W", news starts
// ticked, while the eleven characters of "Hal wins it" start it unticked. The line break tag of
// the page must come back as a newline in the text box.
TEST_F(EditRecapDialogTest, OpensWithTheStoredRecapAndItsLimits)
{
    struct CASE {
        const char *headline;
        bool news_ticked;
    } cases[] = {{"", true}, {"W", true}, {"Hal wins it", false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.headline);
        write_page(c.headline, "First line<br>second line");
        auto *dialog = open(new EDIT_RECAP_DIALOG(game->game_id));
        EXPECT_EQ(dialog->news_box()->is_checked(), c.news_ticked);
        EXPECT_EQ(dialog->send_as_news, c.news_ticked);
        EXPECT_STREQ(dialog->headline_field()->get_text(), c.headline);
        EXPECT_STREQ(dialog->text_box()->get_text(), "First line\nsecond line");
        EXPECT_EQ(dialog->headline_field()->maximum_length, EDIT_RECAP_HEADLINE_LENGTH);
        EXPECT_EQ(dialog->text_box()->get_maximum_length(), EDIT_RECAP_TEXT_LENGTH);
        EXPECT_EQ(dialog->dialog_id, EDIT_RECAP_DIALOG_ID);
        // The dialog goes away before the next case rewrites the page, so each one opens on its
        // own recap.
        close(dialog);
    }
}

// The page holds the recap in another form than the user typed: the player's name becomes a link
// and typed markup becomes plain text. Reading the recap back must undo both, which the checks on
// subject, text and the reopened editor prove.
TEST_F(EditRecapDialogTest, SavingLinksThePlayerInThePageAndKeepsTypedMarkupAsText)
{
    write_page("", "");
    // A player from the home roster gets a known name before the dialog opens, so that "Hal Arm"
    // in the typed text can be matched to his id.
    PLAYER *hal = database.get_player(team(HOME_TEAM).roster[0]);
    hal->set_first_name(&database, "Hal");
    hal->set_last_name(&database, "Arm");
    auto *dialog = open(new EDIT_RECAP_DIALOG(game->game_id));
    type(dialog, "Arm & the <b> team", "Hal Arm threw <b>nine</b>.\nThe end.");
    EXPECT_EQ(act(dialog, dialog->save_button(), EDIT_RECAP_SAVE), PMC_REMOVE_FROM_DIALOG_STACK);
    const std::string page = file_text(page_path());
    EXPECT_NE(page.find("player_" + std::to_string(hal->player_id) + ".html\">Hal Arm</a>"), std::string::npos);
    // The raw tag must not reach the page, or the browser would show bold text instead of the
    // characters typed.
    EXPECT_EQ(page.find("<b>nine"), std::string::npos);
    EXPECT_NE(page.find("<p>Box</p>"), std::string::npos);
    EXPECT_NE(page.find("<p>Lines</p>"), std::string::npos);
    // The game keeps only the headline, and keeps it as typed rather than in the page's form.
    EXPECT_STREQ(game->recap.c_str(), "Arm & the <b> team");
    VOND_STRING subject, text;
    ASSERT_TRUE(read_recap_from_box_score(game->game_id, &subject, &text));
    EXPECT_STREQ(subject.c_str(), "Arm & the <b> team");
    EXPECT_STREQ(text.c_str(), "Hal Arm threw <b>nine</b>.\nThe end.");
    close(dialog);

    // Reopened, the editor shows the text as typed.
    auto *again = open(new EDIT_RECAP_DIALOG(game->game_id));
    EXPECT_STREQ(again->text_box()->get_text(), "Hal Arm threw <b>nine</b>.\nThe end.");
    // The stored headline now has 18 characters, so the news box opens unticked, as for the long
    // headline in the first test.
    EXPECT_FALSE(again->news_box()->is_checked());
    close(again);
}

TEST_F(EditRecapDialogTest, EachTickedSavePostsNewsAndAnUntickedOneDoesNot)
{
    const int before = news_count();
    // Neither pass touches the news box, so both rely on it opening ticked. Saving the same
    // headline twice must give two messages, not one replaced.
    for (int i = 0; i < 2; ++i) {
        auto *dialog = open(new EDIT_RECAP_DIALOG(game->game_id));
        type(dialog, "X", "Recap.");
        act(dialog, dialog->save_button(), EDIT_RECAP_SAVE);
        close(dialog);
    }
    EXPECT_EQ(news_count(), before + 2);
    // New messages go to the end of the list, so the last index holds the second save's news.
    MAIL_MESSAGE *last = database.messages.get(database.messages.count() - 1);
    EXPECT_EQ(last->news_type, 3);
    EXPECT_TRUE(last->names_league(game->league_id));
    VOND_STRING subject;
    last->get_subject(&subject);
    EXPECT_STREQ(subject.c_str(), "X");

    auto *dialog = open(new EDIT_RECAP_DIALOG(game->game_id));
    // Changing the box is followed by its action, so that the handler is called for the change
    // before the save.
    dialog->news_box()->set_checked(false);
    act(dialog, dialog->news_box(), EDIT_RECAP_NEWS);
    type(dialog, "Y", "More.");
    act(dialog, dialog->save_button(), EDIT_RECAP_SAVE);
    close(dialog);
    EXPECT_EQ(news_count(), before + 2);
    // No page: the headline is still kept with the game.
    EXPECT_STREQ(game->recap.c_str(), "Y");
}

// Two ways to leave the page untouched: cancelling after typing, and saving for an id that matches
// no game. Both still return the code that closes the dialog, and the page must equal its earlier
// bytes.
TEST_F(EditRecapDialogTest, CancelAndAMissingGameChangeNothing)
{
    write_page("Old", "Old text");
    const std::string before = file_text(page_path());
    auto *dialog = open(new EDIT_RECAP_DIALOG(game->game_id));
    type(dialog, "New", "New text");
    EXPECT_EQ(act(dialog, dialog->cancel_button(), EDIT_RECAP_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
    close(dialog);
    auto *stray = open(new EDIT_RECAP_DIALOG(99999));
    type(stray, "New", "New text");
    EXPECT_EQ(act(stray, stray->save_button(), EDIT_RECAP_SAVE), PMC_REMOVE_FROM_DIALOG_STACK);
    close(stray);
    EXPECT_EQ(file_text(page_path()), before);
    // The null dialog reaches the handler as parameter 0. It has to return without using it, even
    // for the save action.
    EXPECT_EQ(act(nullptr, nullptr, EDIT_RECAP_SAVE), PMC_NOTHING);
}

TEST_F(EditRecapDialogTest, F1AsksForItsHelpPageAndEscapeDoesNothing)
{
    auto *dialog = open(new EDIT_RECAP_DIALOG(game->game_id));
    press_key(VK_F1);
    // A fatal check, since the next line reads the first entry and an empty list would have none.
    ASSERT_EQ(help_pages().size(), 1u);
    EXPECT_EQ(help_pages()[0], "edit_recap_dialog");
    press_key(VK_ESCAPE);
    // Escape leaves the dialog on top, so the test has to close it itself.
    EXPECT_EQ(top_dialog(), dialog);
    close(dialog);
}
