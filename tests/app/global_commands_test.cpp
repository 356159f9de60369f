// global_commands_test.cpp - link commands reach their member once, with
// their extra word; nothing acts while the simulation page runs, and a web
// address opens only when it is one.
#include "app/links/global_commands.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/app_framework.h"
#include "support/screen_fixture.h"
#include "ui/toolkit/page_ids.h"

namespace {

// Sends command numbers through the application's callback and checks which member of the shared
// global_command_link answers. Some tests put recorders into that link; a recorder appends its
// table index and the extra word to calls and returns 100 plus the index, so both the route and
// the result can be checked. Others keep the members that reset_global_command_link installs and
// watch a page or the headless platform instead. The link and the call list are global, so the
// fixture resets both before each test.
struct CALL {
    int member;
    intptr_t extra;
};
std::vector<CALL> calls;

// The index is a template argument because the signature has no room for it, and the extra word
// has to arrive unchanged for the test to compare.
template <int K>
int record_call(WM_SCREEN_OBJECT *, intptr_t extra)
{
    calls.push_back({K, extra});
    return 100 + K;
}

struct ENTRY {
    intptr_t command;
    GLOBAL_COMMAND GLOBAL_COMMAND_LINK::*member;
};

// An entry's position is its identity in the tests: entry 0 is -1004 and answers 100, entry 4 is
// -1009 and answers 104. The simulation page test expects 100 from -1004, so entry 0 must stay
// first.
const ENTRY ENTRIES[] = {
    {-1004, &GLOBAL_COMMAND_LINK::open_team_page},
    {-1005, &GLOBAL_COMMAND_LINK::open_player_page},
    {-1006, &GLOBAL_COMMAND_LINK::open_player_action_menu},
    {-1007, &GLOBAL_COMMAND_LINK::open_defined_page},
    {-1009, &GLOBAL_COMMAND_LINK::pass_to_page},
    {-1010, &GLOBAL_COMMAND_LINK::open_coach_page},
    {-1011, &GLOBAL_COMMAND_LINK::open_coach_action_menu},
    {-1012, &GLOBAL_COMMAND_LINK::open_nation_page},
    {-1015, &GLOBAL_COMMAND_LINK::open_own_manager_page},
    {-1016, &GLOBAL_COMMAND_LINK::open_manager_page},
    {-1023, &GLOBAL_COMMAND_LINK::open_report_in_web_browser},
    {-1018, &GLOBAL_COMMAND_LINK::simulate_next_week},
    {-1019, &GLOBAL_COMMAND_LINK::simulate_next_month},
    {-1020, &GLOBAL_COMMAND_LINK::simulate_next_year},
    {-1021, &GLOBAL_COMMAND_LINK::simulate_to_end_of_playoffs},
    {-1022, &GLOBAL_COMMAND_LINK::simulate_to_event},
    {-1025, &GLOBAL_COMMAND_LINK::open_sim_dialog},
    {-1026, &GLOBAL_COMMAND_LINK::open_help_topic},
    {-1027, &GLOBAL_COMMAND_LINK::go_back},
    {-1028, &GLOBAL_COMMAND_LINK::open_page_by_number},
    {-1029, &GLOBAL_COMMAND_LINK::open_web_address},
    {-1030, &GLOBAL_COMMAND_LINK::post_to_first_network},
    {-1031, &GLOBAL_COMMAND_LINK::post_to_second_network},
    {-1034, &GLOBAL_COMMAND_LINK::open_contract_page},
    {-1035, &GLOBAL_COMMAND_LINK::open_league_home_page},
    {-1036, &GLOBAL_COMMAND_LINK::simulate_to_game},
    {-1001, &GLOBAL_COMMAND_LINK::go_back_one_step},
};
constexpr int ENTRY_COUNT = static_cast<int>(std::size(ENTRIES));

// Each index needs its own record_call instance, chosen at compile time, so a fold over an index
// sequence does the work that a runtime loop could not.
template <size_t... K>
void install_recorders(std::index_sequence<K...>)
{
    ((global_command_link.*ENTRIES[K].member = record_call<static_cast<int>(K)>), ...);
}

class SHOWN_PAGE : public WM_PAGE_BASE {
public:
    using WM_PAGE_BASE::WM_PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *, intptr_t user_data, intptr_t extra) override
    {
        // CALL is reused with another meaning: member holds the command number here, not a table
        // index.
        handled.push_back({static_cast<int>(user_data), extra});
        return PMC_HANDLED;
    }
    std::vector<CALL> handled;
};

class GlobalCommandsTest : public SCREEN_TEST {
protected:
    void SetUp() override
    {
        SCREEN_TEST::SetUp();
        reset_global_command_link();
        calls.clear();
    }
    void TearDown() override
    {
        reset_global_command_link();
        SCREEN_TEST::TearDown();
    }

    SHOWN_PAGE *show_page(int32_t page_id)
    {
        auto *page = new SHOWN_PAGE(manager, AREA_CONTENT, page_id);
        page->install(1);
        manager->install_area_pages(AREA_CONTENT);
        manager->make_current(AREA_CONTENT);
        return page;
    }

    static int dispatch(intptr_t command, intptr_t extra)
    {
        return APP_FRAMEWORK::global_handle_callback(nullptr, command, extra);
    }
};

TEST_F(GlobalCommandsTest, EachCommandCallsItsOwnMemberOnceWithItsExtra)
{
    install_recorders(std::make_index_sequence<ENTRY_COUNT>());
    for (int k = 0; k < ENTRY_COUNT; ++k) {
        SCOPED_TRACE(ENTRIES[k].command);
        calls.clear();
        EXPECT_EQ(dispatch(ENTRIES[k].command, 500 + k), 100 + k);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].member, k);
        EXPECT_EQ(calls[0].extra, 500 + k);
    }
    calls.clear();
    // Numbers in the gaps of the table, one below its lowest, zero and a positive one must reach
    // no recorder.
    for (intptr_t unknown : {-1003, -1008, -1013, -1037, 0, 5})
        EXPECT_EQ(dispatch(unknown, 1), PMC_NOTHING);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GlobalCommandsTest, NullMembersAndTheSimulationPageAnswerNothing)
{
    global_command_link = GLOBAL_COMMAND_LINK();
    for (const ENTRY &entry : ENTRIES)
        EXPECT_EQ(dispatch(entry.command, 7), PMC_NOTHING) << entry.command;

    // With every member filled again, an answer of PMC_NOTHING below must come from the page being
    // shown and not from an empty member.
    install_recorders(std::make_index_sequence<ENTRY_COUNT>());
    SHOWN_PAGE *simulation = show_page(SIMULATION_PAGE_ID);
    ASSERT_EQ(manager->get_area_page_id(-1), SIMULATION_PAGE_ID);
    for (const ENTRY &entry : ENTRIES)
        EXPECT_EQ(dispatch(entry.command, 7), PMC_NOTHING) << entry.command;
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(simulation->handled.empty());

    // Once another page is current the same recorders answer again, so the simulation page blocks
    // commands without changing the link.
    show_page(TEAM_PAGE_ID);
    EXPECT_EQ(dispatch(-1004, 7), 100);
}

TEST_F(GlobalCommandsTest, ReadMorePassesToTheShownPage)
{
    // No recorders are installed, so the member set in SetUp has to do the passing, with the
    // command number as user data.
    SHOWN_PAGE *page = show_page(TEAM_PAGE_ID);
    EXPECT_EQ(dispatch(-1009, 42), PMC_HANDLED);
    ASSERT_EQ(page->handled.size(), 1u);
    EXPECT_EQ(page->handled[0].member, -1009);
    EXPECT_EQ(page->handled[0].extra, 42);
}

TEST_F(GlobalCommandsTest, OnlyWebAddressesOpen)
{
    // The address travels as a pointer inside the extra word, so the text must outlive the call;
    // string literals do.
    auto open = [](const char *address) { return dispatch(-1029, reinterpret_cast<intptr_t>(address)); };
    for (const char *address : {"javascript:x", "file:///etc/passwd", "-x", "mailto:a@b.c"})
        EXPECT_EQ(open(address), PMC_NOTHING) << address;
    EXPECT_TRUE(headless->opened_addresses().empty());
    open("https://example.org/a b");
    open("HTTP://example.org/");
    ASSERT_EQ(headless->opened_addresses().size(), 2u);
    EXPECT_EQ(headless->opened_addresses()[0], "https://example.org/a b");
}

}  // namespace
