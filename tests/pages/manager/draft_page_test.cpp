// draft_page_test.cpp - the draft page's tabs, title and link, the board on
// draft day and off it, the drop and the picks by hand and by the computer.
#include "pages/manager/draft_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ai/drafts/draft_links.h"
#include "model/leagues/association.h"
#include "model/leagues/draft.h"
#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/people/player.h"
#include "model/world/league_event.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "platform/linked_list.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_random.h"

namespace {

// Each test starts in league 3 with a first year player draft already under way: two rounds, four
// teams, round 1 pick 1 due, and the human managing the team that is due. Tests move away from
// that state by changing the human's team, adding the day's event, or switching the league to
// another draft type.
class DraftPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        install_draft_links();
        install_draft_pages();
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2025), CALENDAR_DAY(10));
        league = world().get_league(3);
        // The draft date is today, yet this alone does not open the board. That takes the league
        // event added by draft_day(), and the test of the board off its day relies on the
        // difference.
        league->draft_date = world().current_date;
        // Tests about budgets, slots and bonus demands that need the financial rules set this back
        // to 1 themselves, before they build a page.
        league->rules_financials = 0;
        app_state.current_league_id = league->league_id;
        app_state.current_draft_league_id = league->league_id;
        for (int32_t id = 1; id <= 4; ++id)
            teams.push_back(database->get_team(id));
        DRAFT &draft = league->first_year_player_draft;
        draft.league_id = league->league_id;
        draft.owner = league;
        // Two rounds of four teams give eight picks. Team order is the same in both rounds, so
        // round 2 pick 1 belongs to the team that has round 1 pick 1. Places count from 0 in the
        // loop, but pick numbers start at 1.
        draft.rounds = 2;
        for (int32_t round = 1; round <= draft.rounds; ++round)
            for (size_t place = 0; place < teams.size(); ++place)
                draft.picks.add(std::make_unique<DRAFT_PICK>(
                    DRAFT_PICK{round, static_cast<int32_t>(place) + 1, teams[place]->team_id, 0}));
        draft.current_round = 1;
        draft.current_pick = 1;
        draft.started = 1;
        // Nine players for eight picks, so the pool does not run dry before the draft ends. The
        // board test counts on it: 9 in the pool at first, 8 after one pick.
        for (const char *name : {"Able", "Baker", "Carter", "Dunn", "Ellis", "Frost", "Grant", "Hale", "Irving"})
            amateurs.push_back(amateur(name));
        human = add_manager(false);
        // The human gets the team of round 1 pick 1, so a board shown without further changes is
        // on his own turn. The page takes its selected team from this manager, and only when his
        // league matches too.
        human->team_id = teams[0]->team_id;
        human->league_id = league->league_id;
    }
    void TearDown() override
    {
        // The hooks that SetUp put in place are undone in front of the base class, the reverse of
        // the order in which they were set. Clearing the constructor keeps later tests from
        // building draft pages through this registration.
        register_page_constructor(DRAFT_PAGE_ID, nullptr);
        reset_ai_draft_link();
        WorldEditorTest::TearDown();
    }
    PLAYER *amateur(const char *name)
    {
        // The database owns the player through the unique_ptr, and the raw pointer stays good for
        // as long as the database keeps him. He is added before he is named because both name
        // setters work with the database.
        auto *player = new PLAYER();
        database->add_player(std::unique_ptr<PLAYER>(player));
        player->set_last_name(database.get(), name);
        player->set_first_name(database.get(), "Kid");
        player->age = 21;
        // Born on 1 January 2004 and seen on 10 June 2025, he is 21, which agrees with the age set
        // above. Change the two together, or together with the world's date.
        player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2004), CALENDAR_DAY(1));
        player->draft_eligible = 1;
        player->free_agent = 1;
        player->college = 1;
        player->position = 6;
        return player;
    }
    // The event carries type 2 and today's date. Tests of an inaugural draft add their own event
    // with type 1 instead, so they do not call this.
    void draft_day() { world().add_league_event(world().current_date, 2, league->league_id, "Draft"); }
    DRAFT &draft() { return league->first_year_player_draft; }
    // Builds a page, makes it the content page and runs the frames that draw it. The result is
    // looked up again from the manager, so it is whatever page really ended up in the area.
    // Showing another page replaces this one, so callers take the new pointer and drop the old.
    DRAFT_PAGE *show(int32_t tab, int32_t player_id = 0)
    {
        auto *page = new DRAFT_PAGE(manager, tab, player_id);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    // The dynamic_cast gives null when the content area holds some other kind of page, such as the
    // home page after the set-up. Tests that may have left the draft page assert on the result
    // before using it.
    DRAFT_PAGE *shown() const { return dynamic_cast<DRAFT_PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT))); }
    // A missing page or frame yields an empty string, so a failing check still prints its message
    // without touching a null pointer.
    static std::string texts(const DRAFT_PAGE *page)
    {
        return page && page->frame ? screen_tree_lines("shot", page->frame) : "";
    }
    static bool shows(const DRAFT_PAGE *page, const std::string &text)
    {
        // The text must follow a space and end its line of the screen report. Looking for "8"
        // therefore finds a line ending in " 8" but not one ending in "18". A longer text that
        // ends in the same words matches as well.
        return texts(page).find(" " + text + "\n") != std::string::npos;
    }
    // Sends a command straight to the page, as if no widget had sent it and with no extra value.
    // The frames afterwards may put a new page in place, so callers read the outcome through
    // shown(), not through the pointer they passed in.
    int run(DRAFT_PAGE *page, int32_t command)
    {
        const int code = page->handle_page(nullptr, command, 0);
        frames();
        return code;
    }

    // These pointers only borrow: the world and the database own the objects. SetUp fills them
    // before a test body runs.
    LEAGUE *league = nullptr;
    std::vector<TEAM *> teams;
    std::vector<PLAYER *> amateurs;
    HUMAN_MANAGER *human = nullptr;
};

// Reduces the tab entries to their ids, so that one comparison checks both which tabs there are
// and their order.
std::vector<int32_t> tab_ids(bool expansion)
{
    std::vector<int32_t> ids;
    for (const DRAFT_TAB_ENTRY &tab : draft_tab_list(expansion))
        ids.push_back(tab.item_id);
    return ids;
}

TEST_F(DraftPageTest, AnExpansionDraftPutsTheProtectionListsFirst)
{
    EXPECT_EQ(tab_ids(false), (std::vector<int32_t>{1, 2, 5, 3}));
    EXPECT_EQ(tab_ids(true), (std::vector<int32_t>{4, 1, 2, 5, 3}));
    // The trailing space is part of the caption and tells the tab apart from other texts. The
    // click test looks for the tab by this exact string.
    EXPECT_STREQ(draft_tab_list(false)[1].caption, "Continue Draft ");
}

TEST_F(DraftPageTest, ASharedDraftShowsUnderTheAssociationOnlyWhenItCarriesTheId)
{
    auto made = std::make_unique<ASSOCIATION>();
    ASSOCIATION *association = made.get();
    association->association_id = 1;
    association->name.set("Grand Union");
    association->rules_amateur_draft = 1;
    // League 5 is a member besides league 3, the one the page is opened for. The first case
    // expects 5 as the league that holds the shared draft, so an answer that merely returned the
    // page's own league would fail.
    association->member_leagues = {5, 3};
    association->world = &world();
    world().associations.add(std::move(made));
    // The league belongs to the association in both cases below. Only the id stored in the draft
    // itself changes, which shows that membership alone does not move the draft or its title to
    // the association.
    league->association_id = 1;
    const struct {
        int32_t draft_association;
        const char *title;
        int32_t draft_league;
    } cases[] = {{1, "Grand Union Draft", 5}, {0, "Alpha League Draft", 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        draft().association_id = c.draft_association;
        EXPECT_EQ(draft_page_draft_league(*league)->league_id, c.draft_league);
        EXPECT_EQ(show(DRAFT_TAB_RULES)->main_title, c.title);
    }
    // An expansion draft stays with the league even though the first year draft still carries the
    // association's id. The fifth tab is the protection lists, on top of the usual four.
    league->next_draft_type = 2;
    draft().association_id = 1;
    EXPECT_EQ(show(DRAFT_TAB_RULES)->main_title, "Alpha League Expansion Draft");
    EXPECT_EQ(shown()->shown_tabs.size(), 5u);
}

TEST_F(DraftPageTest, TheLinkRoundTripsItsFiveFieldsAndMakesItsLeagueCurrent)
{
    DRAFT_PAGE written(manager, DRAFT_TAB_LOG, amateurs[2]->player_id);
    EXPECT_EQ(written.selected_team_id, teams[0]->team_id);
    written.list_position = 17;
    PAGE_LINK link;
    link.page_id = DRAFT_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // Five fields of four bytes each make 20 bytes. A field added to the link changes this size,
    // and the cut link below depends on it too.
    EXPECT_EQ(link.size(), 20);
    // Another league is made current first, so the 3 read back can only have come out of the link.
    app_state.current_draft_league_id = 5;
    auto *read = dynamic_cast<DRAFT_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->league_id, 3);
    EXPECT_EQ(read->selected_player_id, amateurs[2]->player_id);
    EXPECT_EQ(read->tab_item_id, DRAFT_TAB_LOG);
    EXPECT_EQ(read->selected_team_id, teams[0]->team_id);
    EXPECT_EQ(read->list_position, 17);
    EXPECT_EQ(app_state.current_draft_league_id, 3);
    // A page made from a link and not installed belongs to the caller, hence the delete here and
    // for the other links in this test.
    delete read;

    // A cut link keeps the current league.
    const std::string bytes(reinterpret_cast<const char *>(link.bytes()), static_cast<size_t>(link.size()));
    PAGE_LINK cut;
    cut.page_id = DRAFT_PAGE_ID;
    // Twelve of the twenty bytes hold three whole fields, the league among them, and the read
    // stops at the tab id. Since the current league must still be 5 afterwards, the constructor
    // may only take over the link's league once the whole link has been read.
    for (size_t i = 0; i < 12; ++i)
        cut.put_uint8(static_cast<uint8_t>(bytes[i]));
    app_state.current_draft_league_id = 5;
    clear_boxes();
    delete create_page_from_link(manager, cut);
    EXPECT_EQ(last_box(), "DRAFT_PAGE::DRAFT_PAGE - unable to read tab item id from page link");
    EXPECT_EQ(app_state.current_draft_league_id, 5);

    // A link to a deleted league keeps the current one, with a box.
    PAGE_LINK gone;
    gone.page_id = DRAFT_PAGE_ID;
    // The first value is the league id, and 99 names no league here. The other four fields are
    // complete, so this link reads to its end and fails only on the lookup of the league.
    for (int32_t value : {99, 0, 3, 0, 1})
        gone.put_int32(value);
    clear_boxes();
    auto *kept = dynamic_cast<DRAFT_PAGE *>(create_page_from_link(manager, gone));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->league_id, 5);
    EXPECT_EQ(app_state.current_draft_league_id, 5);
    EXPECT_EQ(last_box(), "DRAFT_PAGE::DRAFT_PAGE - the league of the page link no longer exists");
    delete kept;

    // A manager of another league has no team here.
    human->league_id = 5;
    // The manager keeps his team id, which still names a team of league 3. The mismatch of leagues
    // alone is what makes the selected team 0.
    app_state.current_draft_league_id = 3;
    EXPECT_EQ(DRAFT_PAGE(manager, DRAFT_TAB_RULES, 0).selected_team_id, 0);
}

TEST_F(DraftPageTest, OffItsDayTheBoardShowsNothingOrTheExpansionMessage)
{
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD);
    EXPECT_EQ(page->player_list, nullptr);
    EXPECT_FALSE(shows(page, "DRAG & DROP A PLAYER HERE"));
    // With no event today, a first year draft leaves the board bare, while an expansion draft
    // explains itself with a message. The same board is therefore shown twice with only the draft
    // type changed.
    league->next_draft_type = 2;
    page = show(DRAFT_TAB_BOARD);
    EXPECT_TRUE(shows(page, "The draft does not take place today!")) << texts(page);
    // Inaugural and expansion drafts share the league's inaugural_draft object, and draft_type
    // tells them apart. The test sets only next_draft_type, so the type checked on the next line
    // was filled in on the way to showing the page.
    EXPECT_EQ(page->draft, &league->inaugural_draft);
    EXPECT_EQ(league->inaugural_draft.draft_type, DRAFT_TYPE_EXPANSION);
}

TEST_F(DraftPageTest, TheBoardFollowsWhoseTurnItIs)
{
    draft_day();
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD);
    ASSERT_NE(page->player_list, nullptr);
    // SetUp adds nobody to the pool. Showing the board on draft day is what fills it, here with
    // all nine amateurs.
    EXPECT_EQ(draft().pool.count(), 9);
    const std::string own = texts(page);
    EXPECT_TRUE(shows(page, "DRAG & DROP A PLAYER HERE")) << own;
    EXPECT_TRUE(shows(page, "SCOUTING DIRECTOR RECOMMENDATION")) << own;
    EXPECT_TRUE(shows(page, "AUTO-DRAFT")) << own;
    EXPECT_TRUE(shows(page, "First Year Player Draft")) << own;
    // Current round 1 out of the draft's 2 rounds.
    EXPECT_TRUE(shows(page, "1 (2 Total)")) << own;
    EXPECT_FALSE(shows(page, "CONTINUE DRAFT"));

    human->team_id = teams[1]->team_id;
    page = show(DRAFT_TAB_BOARD);
    EXPECT_TRUE(shows(page, "Not your turn!")) << texts(page);
    EXPECT_TRUE(shows(page, "CONTINUE DRAFT"));
    EXPECT_FALSE(shows(page, "SCOUTING DIRECTOR RECOMMENDATION"));
    // Another team's turn: a drop is refused.
    page->handle_player_drop(nullptr, page->board_label, amateurs[0]->player_id, 0, 0, 0, 0);
    EXPECT_EQ(page->selected_player_id, 0);

    // "Continue Draft" lets the computer make that one pick.
    EXPECT_EQ(DRAFT_PAGE::handle_callback(page->frame, reinterpret_cast<intptr_t>(page), DRAFT_CALLBACK_CONTINUE),
              PMC_NOTHING);
    // Checked before any frame runs: the computer's pick is made within the callback itself, and
    // only the drawing comes later.
    EXPECT_EQ(draft().current_pick, 2);
    frames();
    page = shown();
    EXPECT_TRUE(shows(page, "Last Pick")) << texts(page);
    EXPECT_TRUE(shows(page, "Players left")) << texts(page);
    // Nine in the pool less the one just picked.
    EXPECT_TRUE(shows(page, "8")) << texts(page);
}

// The board's tab "Continue Draft ", clicked on its own board while another
// team is due, makes that team's pick as the button of the same name does;
// on the human's own turn it changes nothing.
TEST_F(DraftPageTest, TheContinueDraftTabClickedOnItsBoardActsAsItsButton)
{
    draft_day();
    human->team_id = teams[1]->team_id;
    const auto click_tab = [&] {
        WM_BUTTON *tab = nullptr;
        // The tab has no pointer in the page to reach it by, so the lambda walks the widget tree
        // from the frame with its own stack until a button has the right caption. It starts from
        // shown() each time because the board is rebuilt between the clicks.
        std::vector<WM_SCREEN_OBJECT *> open = {shown()->frame};
        while (!open.empty() && !tab) {
            WM_SCREEN_OBJECT *object = open.back();
            open.pop_back();
            if (auto *button = dynamic_cast<WM_BUTTON *>(object);
                button && std::string(button->get_caption()) == "Continue Draft ")
                tab = button;
            for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
                open.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        }
        // This assertion leaves only the lambda, not the test. The test goes on and then fails on
        // its own checks of the pick.
        ASSERT_NE(tab, nullptr);
        // A real press and release at the tab's centre, with a frame between them so that the
        // press is handled before the button comes up. Calling handle_page would skip the path
        // from mouse to tab that this test is about.
        press_at(tab->x + tab->width / 2, tab->y + tab->height / 2);
        frames();
        release_left();
        frames(3);
    };
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD);
    // The button exists only while another team is due. The second half of the test expects null
    // here, as the human is then on the clock himself.
    ASSERT_NE(page->continue_button, nullptr);
    click_tab();
    EXPECT_EQ(draft().current_pick, 2) << "the computer made the first team's pick";
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->tab_item_id, DRAFT_TAB_BOARD);
    EXPECT_TRUE(shows(shown(), "Last Pick")) << texts(shown());

    human->team_id = teams[1]->team_id;   // now due himself
    page = show(DRAFT_TAB_BOARD);
    EXPECT_EQ(page->continue_button, nullptr);
    click_tab();
    EXPECT_EQ(draft().current_pick, 2);
}

TEST_F(DraftPageTest, ADroppedPlayerIsDraftedAndAStaleOneRefused)
{
    draft_day();
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD);
    // The drop only selects the player, and the pick waits for the Draft Player command below.
    // That is why the selected id is checked first and the player's draft team only after the
    // command.
    page->handle_player_drop(nullptr, page->board_label, amateurs[3]->player_id, 0, 0, 0, 0);
    EXPECT_EQ(page->selected_player_id, amateurs[3]->player_id);
    frames();
    page = shown();
    EXPECT_TRUE(shows(page, "Draft Player")) << texts(page);
    EXPECT_TRUE(shows(page, "Highschool") || shows(page, "College")) << texts(page);
    EXPECT_FALSE(shows(page, "Draft & Offer Slot"));

    run(page, DPC_DRAFT_PLAYER);
    EXPECT_EQ(amateurs[3]->draft_team_id, teams[0]->team_id);
    // The selection is emptied after a pick, so the next command does not act on the same player
    // again.
    EXPECT_EQ(shown()->selected_player_id, 0);
    EXPECT_EQ(draft().current_pick, 2);

    // Commissioner rights let the drop through on another team's turn, but
    // a player already taken is no longer in the pool: the box, no pick.
    human->set_rights_code(true);
    // The taken player is handed to the page's constructor, not dropped, so he reaches the command
    // already selected. Pick 2 belongs to the second team, and without the rights the turn itself
    // could be the reason for a refusal.
    page = show(DRAFT_TAB_BOARD, amateurs[3]->player_id);
    clear_boxes();
    run(page, DPC_DRAFT_PLAYER);
    EXPECT_EQ(draft().current_pick, 2);
    EXPECT_NE(last_box().find("This player could not be drafted"), std::string::npos) << last_box();
    EXPECT_EQ(shown()->selected_player_id, 0);
}

TEST_F(DraftPageTest, DraftAndOfferSlotOffersOnlyToAPlayerTheTeamDrafted)
{
    draft_day();
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD, amateurs[4]->player_id);
    // The slot of the pick made, not of the next one.
    const int32_t slot = draft().get_current_slot_bonus();
    run(page, DPC_DRAFT_AND_OFFER_SLOT);
    EXPECT_EQ(amateurs[4]->draft_team_id, teams[0]->team_id);
    EXPECT_EQ(amateurs[4]->offer_bonus(), slot);
    EXPECT_GE(amateurs[4]->draft_offer_count(), 1);
    EXPECT_EQ(draft().current_pick, 2);

    // Drafted already, so outside the pool: no pick and no offer.
    human->set_rights_code(true);
    page = show(DRAFT_TAB_BOARD, amateurs[4]->player_id);
    const int16_t offers = amateurs[4]->draft_offer_count();
    run(page, DPC_DRAFT_AND_OFFER_SLOT);
    EXPECT_EQ(amateurs[4]->draft_offer_count(), offers);
    EXPECT_EQ(draft().current_pick, 2);
    EXPECT_EQ(shown()->selected_player_id, 0);
}

TEST_F(DraftPageTest, TheComputerPicksUntilTheManagersTeamOrToTheEnd)
{
    draft_day();
    human->team_id = teams[2]->team_id;
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD);
    // From pick 1, the computer picks for the first and second teams and stops with pick 3 due,
    // which belongs to the human's team. It must stop before that pick, not after making it.
    run(page, DPC_UNTIL_OWN_PICK);
    EXPECT_EQ(draft().get_current_team_id(), teams[2]->team_id);
    EXPECT_EQ(draft().current_pick, 3);

    page = shown();
    // This command only asks the question. The draft runs on the separate YES command, so no pick
    // is made until the answer arrives.
    run(page, DPC_COMPLETE_DRAFT);
    EXPECT_EQ(top_box_text(), "Are you sure? This will finish the entire draft automatically!");
    EXPECT_EQ(run(shown(), DPC_COMPLETE_DRAFT_YES), PMC_INSTALL_PAGES);
    EXPECT_TRUE(draft().finished);
    // The command was sent straight to the page, so the PMC_INSTALL_PAGES it returned has not been
    // acted on. The test does the installing itself, and only then is the log the current page.
    manager->install_area_pages(AREA_CONTENT);
    frames();
    // The answered question closes with the board: its OK would reach no page.
    EXPECT_NE(top_box_text(), "Are you sure? This will finish the entire draft automatically!");
    EXPECT_EQ(shown()->tab_item_id, DRAFT_TAB_LOG);
    // The last pick closes the day's event; a board shown while it is still
    // open reads as finished.
    for (int32_t i = 0; i < world().league_events.count(); ++i)
        world().league_events.get(i)->event_over = 0;
    page = show(DRAFT_TAB_BOARD);
    EXPECT_TRUE(shows(page, "The Draft is finished!")) << texts(page);
    EXPECT_FALSE(shows(page, "AUTO-DRAFT"));
}

TEST_F(DraftPageTest, TheOrderAndFileCommandsAreTheCommissionersOnly)
{
    draft_day();
    // Round 1 now reads teams 4, 2, 3, 4 while round 2 still reads 1, 2, 3, 4. Without this
    // difference a copied order would look the same as an untouched one. After the copy, round 2
    // pick 1 is team 4 and pick 2 is still team 2.
    draft().picks.get(0)->team_id = teams[3]->team_id;
    // Without the rights nothing happens.
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD);
    clear_boxes();
    for (int32_t command : {DPC_COPY_ROUND_ORDER, DPC_EXPORT_FILES, DPC_IMPORT_FILE, DPC_IMPORT_AND_END})
        run(page, command);
    EXPECT_TRUE(world_editor_record().boxes.empty());
    EXPECT_EQ(draft().find_pick(2, 1)->team_id, teams[0]->team_id);

    human->set_rights_code(true);
    page = show(DRAFT_TAB_BOARD);
    run(page, DPC_COPY_ROUND_ORDER);
    EXPECT_EQ(last_box(), "Operation complete! The remaining draft rounds have been adjusted.");
    EXPECT_EQ(draft().find_pick(2, 1)->team_id, teams[3]->team_id);
    EXPECT_EQ(draft().find_pick(2, 2)->team_id, teams[1]->team_id);

    // The import goes through three commands: the first asks for confirmation, the second asks
    // whether to complete the draft afterwards, and only the third opens the file. Each dialog is
    // closed by hand because the commands bypass its buttons.
    run(shown(), DPC_IMPORT_FILE);
    EXPECT_NE(top_box_text().find("import the draft results from the file draft.csv"), std::string::npos);
    close_top_dialog();
    run(shown(), DPC_IMPORT_CONFIRMED);
    EXPECT_NE(top_box_text().find("auto-complete the draft after import (YES)"), std::string::npos);
    close_top_dialog();
    // No import folder holds a draft.csv here: the box says so and no pick
    // is made.
    clear_boxes();
    // The dialog closes even when the file cannot be opened, and the failure is told in a box of
    // its own. The current pick then stays at 1, so auto-completion must not run after a failed
    // import.
    EXPECT_EQ(run(shown(), DPC_IMPORT_AND_END), PMC_CLOSE_DIALOG);
    EXPECT_NE(last_box().find("ERROR: Could not open file:"), std::string::npos) << last_box();
    EXPECT_EQ(draft().current_pick, 1);
}

TEST_F(DraftPageTest, TheEndOfDraftQuestionComesOnceAndOnlyAfterAnInauguralDraft)
{
    const char *question = "The Draft is over! Do you want the computer manager to initially set up your team now?";
    const struct {
        int32_t type;
        bool over;
        bool asked;
    } cases[] = {{2, true, false}, {1, false, false}, {1, true, true}, {7, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.over);
        // Old events go first, so that one event at a time decides the case. Each new event may
        // bring the question again: the case of type 7 is asked although type 1 was asked just
        // before.
        world().league_events.clear_elements();
        world().add_league_event(world().current_date, c.type, league->league_id, "Draft")->event_over = c.over;
        clear_boxes();
        DRAFT_PAGE *page = show(DRAFT_TAB_LOG);
        frames(3);
        // A search from position 0 for a match at 0 is a starts-with test, so the box may hold
        // more text after the question.
        EXPECT_EQ(top_box_text().rfind(question, 0) == 0, c.asked) << top_box_text();
        // The page's flag records that it asked, and it stays 0 when the question does not come.
        EXPECT_EQ(page->board_flag, c.asked ? 1 : 0);
        close_top_dialog();
        frames(3);
        EXPECT_TRUE(top_box_text().empty()) << top_box_text();
        // The pages after it (the log after Auto-Draft, another tab) do not
        // ask again, nor does a second page shown while the box is open.
        if (c.asked) {
            show(DRAFT_TAB_BOARD);
            frames(3);
            EXPECT_TRUE(top_box_text().empty()) << "asked again: " << top_box_text();
        }
    }
    world().league_events.clear_elements();
    world().add_league_event(world().current_date, 1, league->league_id, "Draft")->event_over = 1;
    clear_boxes();
    // Unlike in the loop above, the first box is left open while the second page is shown, which
    // is the case where a doubled question could pile up.
    show(DRAFT_TAB_LOG);
    show(DRAFT_TAB_BOARD);
    frames(3);
    // The whole dialog stack is counted, because top_box_text() sees only the uppermost box and a
    // second copy below it would go unnoticed.
    int questions = 0;
    for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
        if (auto *box = dynamic_cast<MESSAGE_BOX *>(dialog);
            box && std::string(box->message_label()->get_text()).rfind(question, 0) == 0)
            ++questions;
    EXPECT_EQ(questions, 1);
}

// Each team gets budget x (0.5 + 0.5 x population / average). In the first case the average is
// 900000 / 3 = 300000, so a city of 100000 gets 0.5 + 0.167, or 666667, and one of 600000 gets
// exactly 1500000.
TEST(DraftBudgetsByPopulation, TheAverageCityGetsTheBudgetWithinHalfAndOneAndAHalf)
{
    // A population of -1 means unknown and comes back as -1, but it still lowers the average:
    // 200000 / 3 makes a city of 100000 worth 1.25 budgets. If nobody lives anywhere there is no
    // average to divide by, and every result is -1. The last case would reach 2.5 budgets and is
    // held at 1.5.
    const struct {
        std::vector<int64_t> populations;
        std::vector<int64_t> budgets;
    } cases[] = {
        {{100000, 200000, 600000}, {666667, 833333, 1500000}},
        // An unknown city keeps its budget; its team still counts in N.
        {{100000, -1, 100000}, {1250000, -1, 1250000}},
        {{0, 0}, {-1, -1}},
        {{0, 1000000}, {500000, 1500000}},
        {{300000, 300000}, {1000000, 1000000}},
        {{0, 0, 0, 5000000}, {500000, 500000, 500000, 1500000}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(draft_budgets_by_population(1000000, c.populations), c.budgets);
}

TEST_F(DraftPageTest, ThePageNumbersOpenTheRulesOrTheProtectionLists)
{
    for (const auto &[number, tab] : {std::pair{1, DRAFT_TAB_RULES}, std::pair{7, DRAFT_TAB_RULES},
                                      std::pair{8, DRAFT_TAB_PROTECTION}}) {
        SCOPED_TRACE(number);
        // Opening by number only prepares the page and returns the code. The test installs it
        // before looking at the tab.
        EXPECT_EQ(open_page_by_number(number), PMC_INSTALL_PAGES);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(shown()->tab_item_id, tab);
    }
}

// A list box or money edit as the settings controls send them.
int send_value(DRAFT_PAGE *page, int32_t command, intptr_t value)
{
    // The list lives only for this call and has no parent, so it serves as nothing more than the
    // sender from which the handler reads its value.
    WM_LIST_BOX list(nullptr, nullptr, nullptr, 0, 0, 199, 18, nullptr, command, 0, nullptr, nullptr, nullptr);
    // A first entry with another value stands ahead of the chosen one, so a handler that read the
    // first item instead of the selected one would take -99 and fail.
    list.append_item("first", -99);
    list.append_item("chosen", value);
    list.select_item_by_value(value, true);
    // Numbers below 100 are page commands. From 100 up, the rest after subtracting 100 is a
    // callback id, so CALLBACK + DRAFT_CALLBACK_FIXED_BUDGET arrives as
    // DRAFT_CALLBACK_FIXED_BUDGET. This needs the page commands sent through these helpers to stay
    // below 100.
    return command < 100 ? page->handle_page(&list, command, 0)
                         : DRAFT_PAGE::handle_callback(&list, reinterpret_cast<intptr_t>(page), command - 100);
}
// The extra value goes only to page commands, where the team budget uses it for the team id. The
// callback branch drops it.
int send_text(DRAFT_PAGE *page, int32_t command, const char *text, intptr_t extra = 0)
{
    WM_TEXT_EDIT edit(command, nullptr, nullptr, 0, 0, 100, 50, text);
    return command < 100 ? page->handle_page(&edit, command, extra)
                         : DRAFT_PAGE::handle_callback(&edit, reinterpret_cast<intptr_t>(page), command - 100);
}
constexpr int32_t CALLBACK = 100;   // send_* : a widget callback id, not a command

// Adds three protected players on the human's team and one on a rival's, and makes the next draft
// an expansion draft. Three matters: a limit of 3 still holds the list and a limit of 2 does not.
class DraftSettingsTest : public DraftPageTest {
protected:
    void SetUp() override
    {
        DraftPageTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            PLAYER *player = amateur("Vet");
            // The helper makes free agents open to the draft. Both flags are taken back here, and
            // the team id and the roster entry are set together so that player and team agree.
            player->draft_eligible = 0;
            player->free_agent = 0;
            player->team_id = teams[0]->team_id;
            teams[0]->roster.set(i, player->player_id);
            player->draft_protected = 1;
            own.push_back(player);
        }
        PLAYER *player = amateur("Rival");
        player->draft_eligible = 0;
        player->free_agent = 0;
        player->team_id = teams[1]->team_id;
        teams[1]->roster.set(0, player->player_id);
        player->draft_protected = 1;
        rival = player;
        league->next_draft_type = 2;
    }
    std::vector<PLAYER *> own;
    PLAYER *rival = nullptr;
};

TEST_F(DraftSettingsTest, TheProtectionCommandsChangeOnlyAnOpenListOfTheManagersOwn)
{
    DRAFT_PAGE *page = show(DRAFT_TAB_PROTECTION);
    page->handle_page(nullptr, DPC_SET_SCOUT, -1);
    EXPECT_EQ(app_state.current_scouting_director_id, -1);

    page->handle_page(nullptr, DPC_UNPROTECT, own[0]->player_id);
    // The rival belongs to the second team, while the page's selected team is the human's, so the
    // same command must leave him alone.
    page->handle_page(nullptr, DPC_UNPROTECT, rival->player_id);
    EXPECT_EQ(own[0]->draft_protected, 0);
    EXPECT_EQ(rival->draft_protected, 1) << "another team's list";

    page->handle_page(nullptr, DPC_SUBMIT_PROTECTION, 0);
    EXPECT_EQ(top_box_text(), "Are you sure? This will submit the list to the commissioner. It cannot be edited "
                              "afterwards! ");
    close_top_dialog();
    page = shown();
    EXPECT_EQ(page->handle_page(nullptr, DPC_SUBMIT_PROTECTION_YES, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(teams[0]->protection_list_submitted, 1);
    page->handle_page(nullptr, DPC_UNPROTECT, own[1]->player_id);
    EXPECT_EQ(own[1]->draft_protected, 1) << "a submitted list is final";

    // No selected team: the compile and the submission do nothing.
    teams[0]->protection_list_submitted = 0;
    // The submitted flag is reset first, so that the missing team is the only thing left that can
    // stop the two commands.
    page->selected_team_id = 0;
    page->handle_page(nullptr, DPC_SUBMIT_PROTECTION_YES, 0);
    page->handle_page(nullptr, DPC_COMPILE_PROTECTION, 0);
    EXPECT_EQ(teams[0]->protection_list_submitted, 0);
    // Two remain: the first player lost his protection near the start, and the second and third
    // kept theirs.
    EXPECT_EQ(teams[0]->count_protected_players(), 2);
    app_state.current_scouting_director_id = 0;
}

TEST_F(DraftSettingsTest, TheExpansionRulesTakeTheListValueAndALowerLimitClearsTheList)
{
    DRAFT_PAGE *page = show(DRAFT_TAB_PROTECTION);
    send_value(page, DPC_SET_PICK_LIMIT, 3);
    send_value(page, DPC_SET_AUTO_PROTECT_YEARS, 4);
    send_value(page, DPC_SET_PROTECTED_PLAYERS, 3);
    EXPECT_EQ(league->expansion_pick_limit_per_team, 3);
    EXPECT_EQ(league->expansion_auto_protect_years, 4);
    EXPECT_EQ(league->expansion_protected_players, 3);
    EXPECT_EQ(teams[0]->count_protected_players(), 3) << "three still fit";
    // A value above the range is cut to 25, not refused.
    send_value(page, DPC_SET_PICK_LIMIT, 200);
    EXPECT_EQ(league->expansion_pick_limit_per_team, 25);
    send_value(page, DPC_SET_PROTECTED_PLAYERS, 2);
    EXPECT_EQ(league->expansion_protected_players, 2);
    // The list of three is emptied as a whole when the limit falls to 2, not trimmed to fit. The
    // rival's team protects one player, within the new limit, and keeps him.
    EXPECT_EQ(teams[0]->count_protected_players(), 0);
    EXPECT_EQ(rival->draft_protected, 1);

    // An online league keeps the rules to the commissioner.
    world().online_league = 1;
    send_value(page, DPC_SET_AUTO_PROTECT_YEARS, 1);
    EXPECT_EQ(league->expansion_auto_protect_years, 4);
    human->set_rights_code(true);
    send_value(page, DPC_SET_AUTO_PROTECT_YEARS, 1);
    EXPECT_EQ(league->expansion_auto_protect_years, 1);
}

TEST_F(DraftPageTest, TheInauguralBudgetsAreSetByHandForAllOrByPopulation)
{
    league->next_draft_type = 1;
    league->rules_financials = 1;
    auto made = std::make_unique<NATION>();
    made->id = 7;
    NATION *nation = made.get();
    world().add_nation(std::move(made));
    const int32_t populations[] = {100000, 200000, 600000};
    for (int i = 0; i < 3; ++i) {
        auto city = std::make_unique<CITY>();
        city->id = 40 + i;
        city->population = populations[i];
        city->nation = nation;
        // The nation stores a plain pointer, taken before the city is moved into the world. After
        // the move the unique_ptr is empty.
        nation->cities.push_back(city.get());
        world().cities.add(std::move(city));
    }
    PTRARRAY all;
    league->get_teams(&all, true);
    for (int32_t i = 0; i < all.count(); ++i) {
        TEAM *team = all.get_as<TEAM>(i);
        team->nation_id = i < 3 ? 7 : 0;   // the rest have no city
        team->city_id = 40 + i;
        // A small starting value that none of the commands sets, so a team left out by the command
        // for all teams would show.
        team->draft_pool_allowance = 5;
    }
    world().add_league_event(world().current_date, 1, league->league_id, "Draft");
    DRAFT_PAGE *page = show(DRAFT_TAB_RULES);
    const std::string money = database->format_money(1200000).c_str();

    // The text is formatted by the database, so the handler has to read back the money form that
    // the game itself displays, not bare digits.
    send_text(page, CALLBACK + DRAFT_CALLBACK_LEAGUE_BUDGET, money.c_str());
    EXPECT_EQ(league->draft_pool_allowance, 1200000);
    send_text(page, DPC_SET_TEAM_BUDGET, database->format_money(70000).c_str(), teams[1]->team_id);
    EXPECT_EQ(teams[1]->draft_pool_allowance, 70000);
    // The league's budget overwrites every team's, including the 70000 just given to the second
    // team by hand.
    page->handle_page(nullptr, DPC_APPLY_BUDGET_TO_ALL, 0);
    for (int32_t i = 0; i < all.count(); ++i)
        EXPECT_EQ(all.get_as<TEAM>(i)->draft_pool_allowance, 1200000);

    // N counts all twelve teams, T only the three cities found.
    league->draft_pool_allowance = 1000000;
    page->handle_page(nullptr, DPC_BUDGETS_BY_POPULATION, 0);
    EXPECT_EQ(last_box(), "Operation complete!");
    const std::vector<int64_t> expected = draft_budgets_by_population(1000000, {100000, 200000, 600000, -1, -1, -1, -1,
                                                                                -1, -1, -1, -1, -1});
    // Teams receive a rounded money amount, not the exact share, so the expected value goes
    // through the same rounding before it is compared.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(all.get_as<TEAM>(i)->draft_pool_allowance,
                  round_up_money_amount(static_cast<int>(expected[i]) - 1, false));
    EXPECT_EQ(all.get_as<TEAM>(5)->draft_pool_allowance, 1200000) << "no city: kept";
    // The three cities hold 900000 people and twelve teams share them, an average of 75000. A city
    // of 100000 gets 0.5 + 0.667, or 1166667, while 200000 would give 1.83 budgets and is held at
    // 1.5.
    EXPECT_EQ(expected, (std::vector<int64_t>{1166667, 1500000, 1500000, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(DraftPageTest, TheFixedBudgetSwitchPricesThePoolOrClearsItsDemands)
{
    league->next_draft_type = 1;
    DRAFT &inaugural = league->inaugural_draft;
    // SetUp prepares only the first year draft, so the inaugural one needs its league and owner
    // set here before a page uses it.
    inaugural.league_id = league->league_id;
    inaugural.owner = league;
    league->rules_player_salary[7] = 100000;   // the budget of a pool without demands
    world().add_league_event(world().current_date, 1, league->league_id, "Draft");
    DRAFT_PAGE *page = show(DRAFT_TAB_RULES);
    for (PLAYER *player : amateurs) {
        player->draft_league_id = league->league_id;
        player->draft_bonus_demand = 0;
    }
    send_value(page, CALLBACK + DRAFT_CALLBACK_FIXED_BUDGET, 1);
    EXPECT_EQ(league->inaugural_draft_salaries, 1);
    EXPECT_NE(league->draft_pool_allowance, 0) << "the budgets were worked out";
    EXPECT_EQ(teams[2]->draft_pool_allowance, league->draft_pool_allowance);

    // The demands are made non-zero first, otherwise switching the fixed budget off would have
    // nothing to clear and the check would prove nothing.
    for (int32_t i = 0; i < page->draft->pool.count(); ++i)
        static_cast<PLAYER *>(page->draft->pool.get(i))->draft_bonus_demand = 300;
    send_value(page, CALLBACK + DRAFT_CALLBACK_FIXED_BUDGET, 0);
    EXPECT_EQ(league->inaugural_draft_salaries, 0);
    for (int32_t i = 0; i < page->draft->pool.count(); ++i)
        EXPECT_EQ(static_cast<PLAYER *>(page->draft->pool.get(i))->draft_bonus_demand, 0);

    // The two recalculations, each with its box.
    for (int32_t command : {DPC_RECALCULATE_DEMANDS, DPC_RECALCULATE_BUDGETS}) {
        clear_boxes();
        show(DRAFT_TAB_RULES)->handle_page(nullptr, command, 0);
        EXPECT_EQ(last_box(), "Operation complete!");
    }
}

TEST_F(DraftPageTest, TheSigningSettingsReachEveryLeagueOfASharedDraft)
{
    auto made = std::make_unique<ASSOCIATION>();
    made->association_id = 1;
    made->rules_amateur_draft = 1;
    // Both leagues share the draft, and the page is opened for league 3 only. The checks on league
    // 5 show that a setting made on one member's page is written to the other as well.
    made->member_leagues = {3, 5};
    made->world = &world();
    world().associations.add(std::move(made));
    league->association_id = 1;
    league->rules_financials = 1;
    LEAGUE *other = world().get_league(5);
    other->rules_financials = 1;
    draft_day();
    DRAFT_PAGE *page = show(DRAFT_TAB_RULES);
    send_text(page, DPC_SET_SLOT_BASELINE, database->format_money(2000000).c_str());
    EXPECT_EQ(league->slot_bonus_baseline, 2000000);
    EXPECT_EQ(other->slot_bonus_baseline, 2000000);

    send_value(page, DPC_SET_ADVANCED_SIGNING, 0);
    EXPECT_EQ(league->advanced_draftee_signing, 0);
    EXPECT_EQ(other->advanced_draftee_signing, 0);
    // Off: the demands are cleared; on again: priced from the slots.
    for (PLAYER *player : amateurs)
        EXPECT_EQ(player->draft_bonus_demand, 0);
    send_value(show(DRAFT_TAB_RULES), DPC_SET_ADVANCED_SIGNING, 1);
    EXPECT_EQ(other->advanced_draftee_signing, 1);
    // The sum is tested because the test asks only that pricing gave a demand to at least one of
    // the two, not to both.
    EXPECT_GT(amateurs[0]->draft_bonus_demand + amateurs[1]->draft_bonus_demand, 0);
    // The value 1 is a marker: if it is gone after the command, the demand was really worked out
    // again.
    amateurs[0]->draft_bonus_demand = 1;
    show(DRAFT_TAB_RULES)->handle_page(nullptr, DPC_RECALCULATE_BONUS_DEMANDS, 0);
    EXPECT_NE(amateurs[0]->draft_bonus_demand, 1);
}

TEST_F(DraftPageTest, TheSetUpAfterTheDraftSettlesWaiversAndOpensTheHomePage)
{
    PLAYER *waived = amateurs[0];
    waived->free_agent = 0;
    waived->team_id = teams[1]->team_id;
    waived->league_id = league->league_id;
    waived->is_on_waivers = 1;
    waived->days_on_waivers_left = 5;
    waived->claimed_team_id = teams[2]->team_id;
    PLAYER *elsewhere = amateurs[1];
    elsewhere->free_agent = 0;
    // This player differs from the first in his league, which is what should keep his waiver
    // period untouched.
    elsewhere->league_id = 5;
    elsewhere->is_on_waivers = 1;
    elsewhere->days_on_waivers_left = 5;
    // The draft's end asks first; its OK sends the set-up, and the box goes
    // with the draft page it asked over.
    world().add_league_event(world().current_date, 1, league->league_id, "Draft")->event_over = 1;
    clear_boxes();
    DRAFT_PAGE *page = show(DRAFT_TAB_LOG);
    ASSERT_EQ(top_box_text().rfind("The Draft is over!", 0), 0u) << top_box_text();
    EXPECT_EQ(page->handle_page(nullptr, DPC_SET_UP_TEAMS, 0), PMC_CROSS_FADE);
    EXPECT_EQ(waived->days_on_waivers_left, 0);
    EXPECT_EQ(waived->days_on_waivers, 2);
    EXPECT_EQ(waived->claimed_team_id, 0);
    EXPECT_EQ(elsewhere->days_on_waivers_left, 5) << "another league's waivers wait";
    // The flag must be back at 0 when the set-up ends, whatever the set-up did with it on the way.
    EXPECT_EQ(database->bulk_operation, 0);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    EXPECT_EQ(manager->get_area_page_id(AREA_CONTENT), MANAGER_HOME_PAGE_ID);
    EXPECT_EQ(top_box_text(), "") << "the answered question stays over the home page";
}

// A player who would take his slot still negotiates for his own demand when
// picked in rounds 1 to 5: there the board shows that demand, the one his
// negotiation asks; from round 6 on he signs for the slot, and it says so.
TEST_F(DraftPageTest, TheBoardShowsTheBonusDemandThePickWillBeAsked)
{
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    draft_day();
    // SetUp made two rounds. Four more are added with their picks before the number of rounds is
    // raised, so that round 6 exists with a team due in it.
    for (int32_t round = 3; round <= 6; ++round)
        for (size_t place = 0; place < teams.size(); ++place)
            draft().picks.add(std::make_unique<DRAFT_PICK>(
                DRAFT_PICK{round, static_cast<int32_t>(place) + 1, teams[place]->team_id, 0}));
    draft().rounds = 6;
    PLAYER *kid = amateurs[2];
    kid->draft_bonus_demand = 250000;
    kid->projected_round() = 3;
    // Guards the premise: if he would not sign for the slot, a demand shown in round 1 would prove
    // nothing about the rule.
    ASSERT_TRUE(kid->signs_for_slot(teams[0]->team_id));
    // The Selected Player box's value under "Bonus Demand".
    const auto box_demand = [](const DRAFT_PAGE *page) {
        const std::string tree = texts(page);
        const size_t label = tree.find(" Bonus Demand\n");
        if (label == std::string::npos)
            return std::string();
        // "widget shot", the style and the rectangle, then the text.
        std::istringstream line(tree.substr(label + 14, tree.find('\n', label + 14) - label - 14));
        std::string word, text;
        // Seven words come before the text: two for "widget shot", one for the style and four for
        // the rectangle. The rest is read as a whole line, so a value with a space in it, such as
        // "Recommended Slot", stays in one piece.
        for (int i = 0; i < 7; ++i)
            line >> word;
        std::getline(line >> std::ws, text);
        return text;
    };
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD, kid->player_id);
    EXPECT_EQ(box_demand(page), database->format_money(250000).c_str()) << texts(page);

    // Only the round moves. The pick number stays 1, which is again the human's team, so the two
    // boards differ in nothing but the round.
    draft().current_round = 6;
    page = show(DRAFT_TAB_BOARD, kid->player_id);
    EXPECT_EQ(box_demand(page), "Recommended Slot") << texts(page);
}

TEST_F(DraftPageTest, TeamInfoShowsTheDraftedPlayersDemandsAgainstTheBudgetRoom)
{
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    draft_day();
    amateurs[5]->draft_bonus_demand = 400000;
    // The second id belongs to none of the players made here. The total is expected to be 400000,
    // the demand of the one player who is found.
    teams[0]->unsigned_draft_picks = {amateurs[5]->player_id, 999999};
    DRAFT_PAGE *page = show(DRAFT_TAB_BOARD);
    const std::string tree = texts(page);
    EXPECT_TRUE(shows(page, "Bonus Demands of Drafted Players")) << tree;
    EXPECT_TRUE(shows(page, database->format_money(400000).c_str())) << tree;
    EXPECT_TRUE(shows(page, "Available Budget Room")) << tree;
}

}  // namespace
