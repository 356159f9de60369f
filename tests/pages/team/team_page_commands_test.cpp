// team_page_commands_test.cpp - one table over the team page's commands that
// change the team: each acts with control and changes nothing once control
// is lost, however it arrives.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "pages/team/lineup_cells.h"
#include "pages/team/strategy_tabs.h"
#include "team_page_fixture.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"

namespace {

// The rows need a world where a command has something to change, so SetUp builds a team with
// players and a coach, preset() rewinds it, and state() turns it into text to compare before and
// after. Control is switched through the human manager's team_id alone.
class TeamPageCommandsTest : public TeamPageFixture {
protected:
    void SetUp() override
    {
        TeamPageFixture::SetUp();
        human = add_manager(false);
        human->team_id = top->team_id;
        league->rules_average_ticket_price = 20;
        for (int i = 0; i < 12; ++i) {
            auto made = std::make_unique<PLAYER>();
            // Players 0 to 7 get positions 2 to 9, player 8 gets 2 again (2 + 8 % 8), and players
            // 9 to 11 get 1. The repeat lets player 8 back up player 0 in the depth chart below.
            made->position = static_cast<uint8_t>(i < 9 ? 2 + i % 8 : 1);
            // The raw pointer is taken before the move, because the unique_ptr is empty
            // afterwards.
            PLAYER *player = made.get();
            database->add_player(std::move(made));
            player->set_team(top->team_id, top->team_id, top->league_id);
            top->roster.set(i, top->active_roster[i] = player->player_id);
            players.push_back(player);
        }
        auto coach = std::make_unique<COACH>();
        coach->stealing = 4;
        coach->favor_avg_to_obp = 6;
        COACH *made = coach.get();
        database->add_coach(std::move(coach));
        // One coach fills both posts, so the two ST_ASK rows each find somebody to ask.
        top->manager = top->bench_coach = made->player_id;
    }
    // The same starting state for each row.
    void preset()
    {
        // Only the first lineup is filled, and only in slots 0 to 7, with player n at position n +
        // 2. Its last slot and the other three lineups stay empty.
        for (int kind = 0; kind < 4; ++kind)
            for (int slot = 0; slot < 9; ++slot)
                top->lineups[kind][slot] = kind == 0 && slot < 8 ? LINEUP_SPOT{players[slot]->player_id,
                                                                               static_cast<uint8_t>(slot + 2)}
                                                                 : LINEUP_SPOT();
        // The blanking has to come before the starter and backup are written, or it would erase
        // them.
        for (int kind = 0; kind < 4; ++kind)
            for (auto &entry : top->depth_chart[kind])
                entry = DEPTH_CHART_ENTRY();
        top->depth_chart[0][2].starter = players[0]->player_id;
        top->depth_chart[0][2].backups[0] = {players[8]->player_id, 0, 0};
        top->pitching_staff = PITCHING_STAFF();
        // These numbers differ on purpose from what the rows choose: size 5 against 3, next
        // starter 1 against 2, and a spot start percentage of 10 against 40. A row that chose the
        // preset value would look as if it did nothing.
        top->pitching_staff.rotation_size = 5;
        top->pitching_staff.next_starter = 1;
        top->pitching_staff.rotation[0] = players[9]->player_id;
        top->pitching_staff.spot_starters[0] = {players[10]->player_id, 10};
        // Valid clipboards give the paste rows something to paste. The copy rows clear their own
        // flag again in their source function.
        top->lineup_clipboard_valid = top->depth_chart_clipboard_valid = 1;
        // The clipboard's first spot, player 3 at position 5, matches no lineup's first spot: the
        // first lineup opens with player 0 at 2 and the others are empty.
        top->lineup_clipboard[0] = {players[3]->player_id, 5};
        top->depth_chart_clipboard[3].starter = players[4]->player_id;
        // Filled days give the clearing rows something to remove.
        for (int day = 0; day < 7; ++day) {
            top->daily_lineups[day][0] = {players[1]->player_id, 3};
            top->daily_starting_pitchers[day] = players[9]->player_id;
        }
        top->use_7_day_lineups = top->allow_alternative_lineup = top->allow_depth_chart_subs = 0;
        top->sit_tired_starting_pitcher = top->clear_lineup_after_use = 0;
        // Block 0 holds 2 and the other 35 hold -1, so a copy out of block 0 shows up. With equal
        // blocks it would leave the same text.
        for (int block = 0; block < 36; ++block)
            for (int word = 0; word < 23; ++word)
                top->player_strategy[block][word] = block == 0 ? 2 : -1;
        std::fill(std::begin(top->strategy_values), std::end(top->strategy_values), 1);
        PLAYER &chosen = *players[0];
        chosen.strategy_never_pinch_hit = chosen.strategy_no_pinch_if_rested = chosen.strategy_lock_to_team = 0;
        chosen.strategy_pitch_count = chosen.strategy_bench_days = 0;
        chosen.strategy_override_team = chosen.strategy_force_position = 0;
        top->team_focus = 0;
        top->finances.ticket_price = 10;
        // These settings are global and outlive a page. Both at 0 select block 0, the one filled
        // with 2.
        team_page_settings.strategy_time = team_page_settings.strategy_situation = 0;
    }
    // Everything the rows may change, as one text.
    std::string state(const TEAM_PAGE *page) const
    {
        // A change counts only if it reaches this text, so a new row whose command writes another
        // field needs that field added here. The int casts make byte-sized fields print as numbers
        // instead of characters.
        std::ostringstream out;
        for (const auto &lineup : top->lineups)
            for (const LINEUP_SPOT &spot : lineup)
                out << spot.player_id << "/" << int(spot.position) << " ";
        // Only the first backup of an entry is written out, so a change to a later one would go
        // unnoticed.
        for (const auto &chart : top->depth_chart)
            for (const DEPTH_CHART_ENTRY &entry : chart)
                out << entry.starter << "," << entry.backups[0].player_id << "," << entry.backups[0].starts << " ";
        const PITCHING_STAFF &staff = top->pitching_staff;
        out << int(staff.rotation_size) << int(staff.rotation_mode) << int(staff.next_starter) << " "
            << staff.rotation[0] << " " << int(staff.spot_starters[0].start_percentage) << " "
            << int(top->lineup_clipboard_valid) << int(top->depth_chart_clipboard_valid) << " ";
        for (int day = 0; day < 7; ++day)
            out << top->daily_lineups[day][0].player_id << "/" << int(top->daily_lineups[day][0].position) << "/"
                << top->daily_starting_pitchers[day] << " ";
        out << int(top->use_7_day_lineups) << int(top->allow_alternative_lineup) << int(top->allow_depth_chart_subs)
            << int(top->sit_tired_starting_pitcher) << int(top->clear_lineup_after_use) << " ";
        for (const auto &block : top->player_strategy)
            for (int32_t word : block)
                out << word << ",";
        for (int32_t value : top->strategy_values)
            out << value << ",";
        // The flag at the end belongs to the page, not the team, and is how copying a strategy
        // block becomes visible. A null page is allowed and prints 0.
        const PLAYER &chosen = *players[0];
        out << int(chosen.strategy_never_pinch_hit) << int(chosen.strategy_no_pinch_if_rested)
            << int(chosen.strategy_lock_to_team) << " " << chosen.strategy_pitch_count << " "
            << chosen.strategy_bench_days << " " << int(chosen.strategy_override_team) << " "
            << int(chosen.strategy_force_position) << " " << int(top->team_focus) << " " << top->finances.ticket_price
            << " " << (page && page->strategy_clipboard_valid);
        return out.str();
    }

    HUMAN_MANAGER *human = nullptr;
    // Not owned: the objects were handed to the database. The index matters, since preset() and
    // state() refer to players by it.
    std::vector<PLAYER *> players;
};

// The sources the commands read: a list with its value chosen, a field
// with its text, a check box set.
std::unique_ptr<WM_SCREEN_OBJECT> list_choosing(intptr_t value)
{
    auto list = std::make_unique<WM_LIST_BOX>(nullptr, nullptr, nullptr, 0, 0, 99, 17, nullptr, 0, 0, nullptr,
                                              nullptr, nullptr);
    // The value must lie between 0 and 13 to match an item, and the items have to be there before
    // one is selected.
    for (intptr_t item = 0; item <= 13; ++item)
        list->append_item(std::to_string(item).c_str(), item);
    list->select_item_by_value(value, true);
    return list;
}

std::unique_ptr<WM_SCREEN_OBJECT> field_reading(const char *text)
{
    return std::make_unique<WM_TEXT_EDIT>(0, nullptr, nullptr, 0, 0, 80, 10, text);
}

std::unique_ptr<WM_SCREEN_OBJECT> box_checked()
{
    auto box = std::make_unique<WM_CHECK_BOX>(0, nullptr, 0, 0, nullptr, "", 0);
    box->set_checked(true);
    return box;
}

// The source is a function rather than an object, so that a fresh one is made for both passes of a
// row, after preset() has run.
struct COMMAND_ROW {
    int32_t tab, command;
    intptr_t value;
    std::function<std::unique_ptr<WM_SCREEN_OBJECT>()> source;
};

TEST_F(TeamPageCommandsTest, EachCommandActsWithControlAndIsRefusedWithout)
{
    const auto none = [] { return std::unique_ptr<WM_SCREEN_OBJECT>(); };
    // The text holds the clipboards' valid flags but not their contents. The copy rows therefore
    // zero the flag in their source function, so that a successful copy turns 0 into 1.
    const COMMAND_ROW rows[] = {
        {4, LC_CLEAR_LINEUP, 0, none},
        {4, LC_CLEAR_ALL_LINEUPS, 0, none},
        {4, LC_CLEAR_DEPTH_CHART, 0, none},
        {4, LC_CLEAR_ALL_DEPTH_CHARTS, 0, none},
        {4, LC_CLEAR_PITCHING_STAFF, 0, none},
        {4, LC_ROTATION_SIZE, 0, [] { return list_choosing(3); }},
        {4, LC_ROTATION_MODE, 0, [] { return list_choosing(1); }},
        {4, LC_NEXT_STARTER, 0, [] { return list_choosing(2); }},
        {4, LC_SPOT_STARTER_PERCENTAGE, 0, [] { return field_reading("40"); }},
        {4, LC_GENERATE_DEPTH_CHART, 0, none},
        {4, LC_COPY_LINEUP, 0, [&] { top->lineup_clipboard_valid = 0; return std::unique_ptr<WM_SCREEN_OBJECT>(); }},
        {4, LC_PASTE_LINEUP, 1, none},
        {4, LC_COPY_DEPTH_CHART, 0,
         [&] { top->depth_chart_clipboard_valid = 0; return std::unique_ptr<WM_SCREEN_OBJECT>(); }},
        {4, LC_PASTE_DEPTH_CHART, 1, none},
        {12, LC_STARTS + 2, 0, [] { return list_choosing(3); }},
        {22, ST_ASK_MANAGER_FOR_STRATEGY, 0, none},
        {22, ST_ASK_BENCH_COACH_FOR_STRATEGY, 0, none},
        {22, ST_RESET_STRATEGY, 0, none},
        {22, ST_COPY_TO_ALL, 0, none},
        {22, ST_COPY_TO_ALL_TIMES, 0, none},
        {22, ST_COPY_TO_ALL_SITUATIONS, 0, none},
        {22, ST_COPY_BLOCK, 0, none},
        {23, PS_NO_PINCH_HIT_IF_TIRED, 0, box_checked},
        {23, PS_NEVER_PINCH_HIT, 0, box_checked},
        {23, PS_LOCK_TO_TEAM, 0, box_checked},
        {23, PS_PITCH_COUNT, 0, [] { return field_reading("90"); }},
        {23, PS_BENCH_DAYS, 0, [] { return field_reading("2"); }},
        {23, PS_MODE, 0, [] { return list_choosing(1); }},
        {23, PS_FORCED_POSITION, 0, [] { return list_choosing(4); }},
        {17, SD_USE_SEVEN_DAY_LINEUPS, 0, [] { return list_choosing(1); }},
        {17, SD_ALLOW_ALTERNATIVE_LINEUP, 0, [] { return list_choosing(1); }},
        {17, SD_ALLOW_DEPTH_CHART_SUBS, 0, [] { return list_choosing(1); }},
        {17, SD_SIT_TIRED_STARTER, 0, [] { return list_choosing(1); }},
        {17, SD_CLEAR_LINEUP_AFTER_USE, 0, [] { return list_choosing(1); }},
        {17, SD_CLEAR_ALL_DAYS, 0, none},
        {17, SD_AUTO_FILL_DAYS, 0, none},
        {17, SD_CLEAR_DAY, 3, none},
        {17, SD_PASTE_DAY, 2, none},
        {17, SD_DAY_POSITION, 11, [] { return list_choosing(7); }},
        {24, 153, 0, [] { return list_choosing(2); }},
        {24, 154, 0, [] { return field_reading("25"); }},
    };
    for (const COMMAND_ROW &row : rows) {
        // The expectations below don't stop the loop, so this names the row a failure belongs to.
        SCOPED_TRACE(testing::Message() << "command " << row.command << " on tab " << row.tab);
        for (bool control : {true, false}) {
            // Control is given back before the page is built, even for the refused pass. That pass
            // then tests a page opened with control and losing it afterwards.
            human->team_id = top->team_id;
            preset();
            TEAM_PAGE *page = show(top->team_id, row.tab);
            page->strategy_player = players[0]->player_id;
            const std::unique_ptr<WM_SCREEN_OBJECT> source = row.source();
            // Taken after the source function has run, as that may itself change the team.
            const std::string before = state(page);
            // Any id other than the top team's would do; the page stays open on the top team.
            if (!control)
                human->team_id = 2;
            page->handle_page(source.get(), row.command, row.value);
            if (control)
                EXPECT_NE(state(page), before) << "did nothing with control";
            else
                EXPECT_EQ(state(page), before) << "acted without control";
        }
    }
    // Paste of the strategy needs the copy first, then pastes on another block.
    human->team_id = top->team_id;
    preset();
    TEAM_PAGE *page = show(top->team_id, 22);
    EXPECT_EQ(page->handle_page(nullptr, ST_COPY_BLOCK, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(page->strategy_clipboard_valid);
    EXPECT_EQ(page->strategy_clipboard[0], 2);
    // Moves from block 0 to block 3, which still holds -1, so that the paste can be told from the
    // copied block.
    team_page_settings.strategy_situation = 3;
    std::string before = state(page);
    human->team_id = 2;
    page->handle_page(nullptr, ST_PASTE_BLOCK, 0);
    EXPECT_EQ(state(page), before);
    // The refused paste must leave the clipboard usable, because this second paste relies on the
    // same copy and expects its 2 in block 3.
    human->team_id = top->team_id;
    page->handle_page(nullptr, ST_PASTE_BLOCK, 0);
    EXPECT_EQ(top->player_strategy[3][0], 2);
}

}  // namespace
