// create_player_dialog_test.cpp - the players one press makes on the engine's
// fixture league, the text that tells of them, their scouting reports, and
// the number field's rules.
#include "dialogs/league_setup/create_player_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ratings/scouting_report.h"
#include "model/world/sim_interrupt.h"
#include "support/dialog_league_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/game_random.h"

namespace {

// Both tests' dialogs work on the database the base fixture sets up. press() runs the create
// action through the dialog's static handler and finds the result by comparing the player count
// before and after, while entry() builds the text expected for one of those players. SetUp and
// TearDown bracket each test with a fixed seed and a lowered interrupt.
class CreatePlayerDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        // Set after the base set-up, so numbers drawn while the league is built do not shift the
        // sequence the test starts from.
        set_game_random_seed(4242);
    }
    void TearDown() override
    {
        // The interrupt is reached through free functions, not through the fixture. Lowering it
        // here keeps a test that stopped at a failed ASSERT from leaving it raised for the next
        // one.
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
        DialogLeagueTest::TearDown();
    }
    // What a press of "Create Player(s)" made: the new players, in order.
    std::vector<PLAYER *> press(CREATE_PLAYER_DIALOG *dialog, int *code)
    {
        // New players are taken to be appended to the index, so those from the old count up to the
        // new one are what the press made. With 40 before and 43 after, they are 40, 41 and 42.
        const int32_t before = database.players_by_id.count();
        *code = CREATE_PLAYER_DIALOG::handle_callback(dialog->create_control(),
                                                      reinterpret_cast<intptr_t>(dialog), CREATE_PLAYER_CREATE);
        std::vector<PLAYER *> made;
        for (int32_t i = before; i < database.players_by_id.count(); ++i)
            made.push_back(database.players_by_id.get(i));
        return made;
    }
    // One item of the created text: the short position or role name, a space, then the full name.
    static std::string entry(const PLAYER &player, const char *short_name)
    {
        return std::string(short_name) + " " + player.get_full_name().c_str();
    }
};

TEST_F(CreatePlayerDialogTest, TheTextNamesNinePlayersAtMostEachByHisPositionOrRole)
{
    // The listed column is the count held between 0 and 9, so 12 gives 9 and -2 gives 0. A null
    // short name makes the loop look up each player's own position or role, needed where position
    // 0 is asked for and the players may differ.
    const struct {
        const char *name;
        int32_t position, count;
        const char *short_name;   // of every player; null: his own
        int listed;
    } cases[] = {
        {"three catchers", 2, 3, "C", 3},
        {"relievers by their role", 12, 2, "MR", 2},
        {"twelve players", 0, 12, nullptr, 9},
        {"none", 0, 0, nullptr, 0},
        {"a negative count", 0, -2, nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto *dialog = open(new CREATE_PLAYER_DIALOG);
        dialog->position = c.position;
        dialog->number_of_players = c.count;
        int code = 0;
        const std::vector<PLAYER *> made = press(dialog, &code);
        EXPECT_EQ(code, PMC_REBUILD_ALL_DELETE_DIALOGS);
        // A negative count must make nobody, hence the max: -2 expects 0. This has to be an
        // ASSERT, because the loop below indexes the vector up to the listed number.
        ASSERT_EQ(static_cast<int>(made.size()), std::max(c.count, 0));
        std::string expected = "Created: ";
        for (int i = 0; i < c.listed; ++i) {
            const PLAYER &player = *made[static_cast<size_t>(i)];
            expected += (i > 0 ? ", " : "")
                        + entry(player, c.short_name ? c.short_name
                                                     : get_position_name(player.get_position_or_role(), false,
                                                                         false).c_str());
        }
        // Twelve players leave three untold, so the text ends in "..." and then the closing
        // period, four dots in a row. With a count of 0 or -2 neither a name nor the dots are
        // added, and the text is "Created: ." in full.
        if (c.count > c.listed)
            expected += "...";
        expected += ".";
        EXPECT_EQ(dialog->created_text(), expected);
        EXPECT_TRUE(is_sim_interrupt_raised());
        EXPECT_STREQ(get_sim_interrupt().message.c_str(), expected.c_str());
        for (const PLAYER *player : made) {
            // The dialog's eligibility was left as it opened, so no player made here may be draft
            // eligible.
            EXPECT_EQ(player->draft_eligible, 0);
            // The agency's report on each, filed and filled.
            const SCOUTING_REPORT *report = database.find_scouting_report(-1, player->player_id);
            ASSERT_NE(report, nullptr);
            EXPECT_TRUE(report->scouting_date.same_day(world().current_date));
        }
        // Lowered so that the next case's check for a raised interrupt proves that case's own
        // press.
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
        // press() calls the handler directly and nothing acts on the code it returns, so the
        // dialog is still on the screen and is removed by hand before the next case opens another.
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
    }
}

TEST_F(CreatePlayerDialogTest, TheListsSetTheChoicesAndTheNumberFieldKeepsItsLastNumber)
{
    auto *dialog = open(new CREATE_PLAYER_DIALOG);
    EXPECT_STREQ(dialog->get_title(), "Create Fictional Player(s)");
    EXPECT_EQ(dialog->width, 600);
    EXPECT_EQ(dialog->height, 240);
    EXPECT_EQ(dialog->dialog_id, CREATE_PLAYER_DIALOG_ID);
    EXPECT_STREQ(dialog->list(CREATE_PLAYER_POSITION)->get_caption(), "Random");
    EXPECT_EQ(dialog->list(CREATE_PLAYER_POSITION)->item_count(), 13);
    EXPECT_STREQ(dialog->list(CREATE_PLAYER_TYPE)->get_caption(), "Established");
    EXPECT_STREQ(dialog->list(CREATE_PLAYER_ELIGIBILITY)->get_caption(), "Not eligible");
    EXPECT_STREQ(dialog->list(CREATE_PLAYER_LEAGUE)->get_caption(), "Engine League (ML)");

    // No handler is called by hand for these three lists. The frames after each choice let it
    // reach the dialog's fields, which are checked together below.
    dialog->list(CREATE_PLAYER_POSITION)->select_item_by_value(13, false);
    frames(3);
    dialog->list(CREATE_PLAYER_TYPE)->select_item_by_value(0, false);
    frames(3);
    dialog->list(CREATE_PLAYER_ELIGIBILITY)->select_item_by_value(1, false);
    frames(3);
    EXPECT_EQ(dialog->position, 13);
    EXPECT_EQ(dialog->player_type, 0);
    EXPECT_EQ(dialog->draft_eligibility, 1);

    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    WM_TEXT_EDIT *number = dialog->number_control();
    // The order matters, since an empty field keeps the number of the row before it: "4" then ""
    // stays 4, "2x" reads its leading digit, and "abc" reads as 0. The last two rows leave 3
    // behind an empty field, and the creation below counts on that.
    const struct {
        const char *typed;
        int32_t number;
    } typings[] = {{"4", 4}, {"", 4}, {"2x", 2}, {"", 2}, {"abc", 0}, {"3", 3}, {"", 3}};
    for (const auto &t : typings) {
        SCOPED_TRACE(t.typed);
        number->set_text(t.typed);
        CREATE_PLAYER_DIALOG::handle_callback(number, self, CREATE_PLAYER_NUMBER);
        EXPECT_EQ(dialog->number_of_players, t.number);
    }
    // A cleared field creates as many as before it was cleared.
    const int32_t before = database.players_by_id.count();
    click(dialog->create_control());
    EXPECT_EQ(top_dialog(), nullptr);
    ASSERT_EQ(database.players_by_id.count(), before + 3);
    // The eligibility chosen from the list above must arrive in each player made.
    for (int32_t i = before; i < database.players_by_id.count(); ++i)
        EXPECT_EQ(database.players_by_id.get(i)->draft_eligible, 1);
}

TEST_F(CreatePlayerDialogTest, ThePressClosesEveryDialogAndCancelOnlyItself)
{
    // Two dialogs are stacked so that closing one can be told from closing all of them.
    auto *below = open(new CREATE_PLAYER_DIALOG);
    auto *dialog = open(new CREATE_PLAYER_DIALOG);
    click(dialog->cancel_control());
    EXPECT_EQ(top_dialog(), below);
    // With the upper dialog cancelled, the key goes to the one below. The record must hold exactly
    // one topic.
    press_key(VK_F1);
    EXPECT_EQ(dialog_league_record().help_topics, (std::vector<int32_t>{CREATE_PLAYER_DIALOG_ID}));
    // A second dialog goes on top of the remaining one again, so an empty stack after the press
    // shows that both were closed.
    open(new CREATE_PLAYER_DIALOG);
    click(dynamic_cast<CREATE_PLAYER_DIALOG *>(top_dialog())->create_control());
    EXPECT_EQ(top_dialog(), nullptr);
}

}  // namespace
