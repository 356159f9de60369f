// coach_action_menu_test.cpp - what the coach action menu offers own staff,
// another team's coach and a free agent, with and without a commissioner's
// rights, each action, and its refusal once the right is gone.
#include "pages/manager/coach_action_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/staff/slots.h"
#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/people/coach.h"
#include "pages/coach/coach_page.h"
#include "pages/page_factory.h"
#include "pages/program_links.h"
#include "support/world_editor_fixture.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Checks which action codes a coach gets, how the menu splits them, what running each one changes,
// and how the global commands reach the page and the menu. SetUp places one coach on the manager's
// own team, one on another team and one on no team. The tests then switch the manager's
// commissioner right and ask COACH_ACTION_BASE, which is built from a coach id, what it offers or
// does now. Links and page constructor are process-wide, so TearDown clears them before the base
// fixture ends.
class CoachActionMenuTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        install_coach_pages();
        own = database->get_team(1);
        other = database->get_team(3);
        // The manager starts without commissioner rights. The run test depends on this, because it
        // tries the refusals first and grants the right only afterwards.
        human = add_manager(false);
        human->team_id = own->team_id;
        staff = add_coach("Own", "Bench", own, STAFF_BENCH_COACH);
        // An appointment is held on both sides: the coach carries team and occupation, the team
        // carries the coach's id in its slot. The release and hiring checks expect the slot to
        // fall back to 0, so it has to be filled here.
        own->bench_coach = staff->player_id;
        stranger = add_coach("Their", "Hitting", other, STAFF_HITTING_COACH);
        other->hitting_coach = stranger->player_id;
        free_agent = add_coach("Free", "Agent", nullptr, 0);
    }
    void TearDown() override
    {
        global_command_link.open_coach_page = nullptr;
        global_command_link.open_coach_action_menu = nullptr;
        register_page_constructor(COACH_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // The database takes ownership, so the raw pointer is fetched before the move and stays usable
    // while the database keeps the coach. A null team gives a free agent.
    COACH *add_coach(const char *first, const char *last, TEAM *team, uint8_t occupation)
    {
        auto made = std::make_unique<COACH>();
        COACH *coach = made.get();
        database->add_coach(std::move(made));
        coach->set_first_name(database.get(), first);
        coach->set_last_name(database.get(), last);
        coach->occupation = occupation;
        if (team)
            coach->set_team(team->team_id, team->team_id, team->league_id);
        else
            coach->make_free_agent();
        return coach;
    }
    // Asks for each code from 201 to 301 in rising order, so the result is already sorted and can
    // be compared directly with a sorted list.
    static std::vector<int32_t> offered(const COACH &coach)
    {
        COACH_ACTION_BASE base(coach.player_id);
        std::vector<int32_t> codes;
        for (int32_t code = 201; code <= 301; ++code)
            if (base.offers(code))
                codes.push_back(code);
        return codes;
    }

    TEAM *own = nullptr, *other = nullptr;
    HUMAN_MANAGER *human = nullptr;
    COACH *staff = nullptr, *stranger = nullptr, *free_agent = nullptr;
};

TEST_F(CoachActionMenuTest, TheOfferedCodesFollowTheCoachAndTheRights)
{
    // The appointments the own team has under the world's staff systems.
    std::vector<int32_t> slots_of_own;
    for (int slot : {1, 2, 3, 4, 5, 6, 12})
        if (has_staff_slot(*own, slot))
            slots_of_own.push_back(coach_appoint_code(slot));
    // Joins the fixed codes with the appointments, leaves out the one equal to skip, and sorts to
    // match the order of offered(). For the own bench coach the bench appointment is skipped, as
    // he already holds that post. A skip of 0 leaves nothing out.
    auto with = [](std::vector<int32_t> codes, const std::vector<int32_t> &more, int32_t skip) {
        for (int32_t code : more)
            if (code != skip)
                codes.push_back(code);
        std::sort(codes.begin(), codes.end());
        return codes;
    };
    const int32_t bench = coach_appoint_code(STAFF_BENCH_COACH);
    for (bool commissioner : {false, true}) {
        human->set_rights_code(commissioner);
        // In the plain round only own staff can be given other posts. The commissioner's round
        // adds 301 for all three coaches and the appointments for the other two. A free agent
        // lacks 204 in both rounds.
        const struct {
            const char *what;
            COACH *coach;
            std::vector<int32_t> codes;
        } cases[] = {
            {"own staff", staff, with(commissioner ? std::vector<int32_t>{201, 202, 204, 301}
                                                   : std::vector<int32_t>{201, 202, 204},
                                      slots_of_own, bench)},
            {"another team's coach", stranger,
             commissioner ? with({201, 202, 204, 301}, slots_of_own, 0) : std::vector<int32_t>{201, 202}},
            {"a free agent", free_agent,
             commissioner ? with({201, 202, 301}, slots_of_own, 0) : std::vector<int32_t>{201, 202}},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (commissioner ? ", commissioner" : ""));
            EXPECT_EQ(offered(*c.coach), c.codes);
        }
    }
    // Since the codes come sorted, index 1 is the entry right after 201, where the shortlist entry
    // stands.
    human->add_to_coach_shortlist(free_agent->player_id);
    EXPECT_EQ(offered(*free_agent).at(1), COACH_ACTION_UNSHORTLIST);
}

TEST_F(CoachActionMenuTest, TheMenuPutsAppointmentsAndTheLaterDeleteInOneSubMenu)
{
    human->set_rights_code(true);
    COACH_ACTION_MENU menu(10, 10, stranger->player_id);
    EXPECT_EQ(std::string(menu.get_title()), std::string(stranger->get_full_name().c_str()));
    EXPECT_EQ(menu.menu_codes, (std::vector<int32_t>{201, 202, 204}));
    // Must be an assertion that ends the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(menu.appoint_codes.empty());
    EXPECT_EQ(menu.appoint_codes.back(), COACH_ACTION_DELETE);
    COACH_ACTION_BASE base(stranger->player_id);
    EXPECT_EQ(base.label(201), "Open Person Profile");
    EXPECT_EQ(base.label(301), "DELETE Person");
    EXPECT_EQ(base.label(coach_appoint_code(STAFF_MANAGER)),
              std::string("Manager in ") + own->get_name(true).c_str());
    // Without an appointment the delete stands in the menu itself.
    human->set_rights_code(false);
    COACH_ACTION_MENU plain(10, 10, free_agent->player_id);
    EXPECT_EQ(plain.menu_codes, (std::vector<int32_t>{201, 202}));
    EXPECT_TRUE(plain.appoint_codes.empty());
}

TEST_F(CoachActionMenuTest, EachActionRunsAndIsRefusedWithoutItsRight)
{
    // One object serves several runs, so each run has to judge the coach's present state: the same
    // code rebuilds the page at first and does nothing the second time.
    COACH_ACTION_BASE on_staff(staff->player_id);
    EXPECT_EQ(on_staff.run(COACH_ACTION_SHORTLIST), PMC_REBUILD_PAGE);
    EXPECT_TRUE(human->is_on_coach_shortlist(staff->player_id));
    EXPECT_EQ(on_staff.run(COACH_ACTION_SHORTLIST), PMC_NOTHING);   // already listed
    EXPECT_EQ(on_staff.run(COACH_ACTION_UNSHORTLIST), PMC_REBUILD_PAGE);
    EXPECT_FALSE(human->is_on_coach_shortlist(staff->player_id));

    // A plain manager may neither release nor hire another team's coach.
    COACH_ACTION_BASE theirs(stranger->player_id);
    // A refusal answers PMC_NOTHING and must also leave the coach as he was, hence the checks of
    // his team and deleted flag.
    EXPECT_EQ(theirs.run(COACH_ACTION_RELEASE), PMC_NOTHING);
    EXPECT_EQ(theirs.run(COACH_ACTION_DELETE), PMC_NOTHING);
    EXPECT_EQ(stranger->team_id, other->team_id);
    EXPECT_FALSE(stranger->deleted);

    // Allowed to a plain manager because this coach is on his own team. It also empties the bench
    // slot that the commissioner fills further down.
    EXPECT_EQ(on_staff.run(COACH_ACTION_RELEASE), PMC_REBUILD_PAGE);
    EXPECT_EQ(own->bench_coach, 0);
    EXPECT_TRUE(staff->free_agent);

    // A commissioner hires the other team's coach into a slot, then deletes him.
    human->set_rights_code(true);
    const int32_t code = coach_appoint_code(STAFF_BENCH_COACH);
    // Without such a slot the hiring is passed over. The later check for an empty bench slot holds
    // either way: the release above already set it to 0, or the delete has to clear it.
    if (has_staff_slot(*own, STAFF_BENCH_COACH)) {
        EXPECT_EQ(theirs.run(code), PMC_REBUILD_PAGE);
        EXPECT_EQ(own->bench_coach, stranger->player_id);
        EXPECT_EQ(stranger->team_id, own->team_id);
        EXPECT_EQ(other->hitting_coach, 0);
    }
    EXPECT_EQ(theirs.run(COACH_ACTION_DELETE), PMC_REBUILD_PAGE);
    EXPECT_TRUE(stranger->deleted);
    EXPECT_EQ(own->bench_coach, 0);
    EXPECT_TRUE(offered(*stranger).empty());
}

TEST_F(CoachActionMenuTest, TheCommandsOpenThePageAndTheMenu)
{
    // SetUp has installed these already, so they are cleared first. Otherwise the checks would
    // pass even if install_all_links did not set them.
    global_command_link.open_coach_page = nullptr;
    global_command_link.open_coach_action_menu = nullptr;
    register_page_constructor(COACH_PAGE_ID, nullptr);
    install_all_links();
    EXPECT_NE(global_command_link.open_coach_page, nullptr);
    EXPECT_NE(global_command_link.open_coach_action_menu, nullptr);
    EXPECT_TRUE(has_page_constructor(COACH_PAGE_ID));
    const size_t dialogs = wm_toolkit.dialog_stack.size();
    APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_OPEN_COACH_ACTION_MENU, staff->player_id);
    ASSERT_EQ(wm_toolkit.dialog_stack.size(), dialogs + 1);
    auto *menu = dynamic_cast<COACH_ACTION_MENU *>(wm_toolkit.dialog_stack.back());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->coach_id, staff->player_id);
    EXPECT_TRUE(menu->visible);
}

}  // namespace
