// database_info_page_test.cpp - the database page's rows, its play-time
// line, who gets the Tools menu, and the purge's word check and outcome.
#include "pages/info/database_info_page.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/info_pages_fixture.h"
#include "platform/folder.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

TEST(DatabaseInfoPlayTime, HoursAndMinutesOnlyWhenAboveZero)
{
    const struct {
        int32_t seconds, minutes;
        bool is_paused;
        const char *ending;
    } cases[] = {
        {3725, 0, false, " times and played 1 hours, 2 minutes, 5 seconds"},
        {59, 0, false, " times and played 59 seconds"},
        {5, 61, true, " times and played 1 hours, 1 minutes, 5 seconds (timer paused due to inactivity)"},
    };
    for (const auto &c : cases) {
        PLAY_TIME_FIGURES figures;
        figures.first_start_text = "May 1, 2026";
        figures.starts = 3;
        figures.seconds = c.seconds;
        figures.minutes = c.minutes;
        figures.is_paused = c.is_paused;
        EXPECT_EQ(play_time_text(figures), std::string("Since May 1, 2026, you started this game 3") + c.ending);
    }
}

TEST(DatabaseInfoRows, UnloadedShowsNotLoadedOnly)
{
    const DATABASE_INFO_ROWS rows = database_info_rows(nullptr, true);
    EXPECT_EQ(rows.left, std::vector<std::string>{"Database Status: NOT Loaded"});
    EXPECT_TRUE(rows.right.empty());
    EXPECT_TRUE(rows.full_width.empty());
    EXPECT_FALSE(database_tools_allowed(nullptr));
}

class DatabaseInfoTest : public InfoPagesTest {};

TEST_F(DatabaseInfoTest, CountsAndTheLeagueFoldersOwnFiles)
{
    add_player("Babe", "Ruth", database->teams.get(0)->team_id);
    add_player("Gone", "Player", 0)->deleted = 1;
    FOLDER saved;
    ASSERT_TRUE(saved.set("$SAVEDGAMES", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS));
    ASSERT_TRUE(saved.enter_subfolder("Editors.lg", true));
    std::ofstream(saved.native_path("injuries.txt")) << "x\n";
    const DATABASE_INFO_ROWS rows = database_info_rows(database.get(), false);
    auto has = [](const std::vector<std::string> &lines, const std::string &text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has(rows.left, "Database Status: LOADED"));
    EXPECT_TRUE(has(rows.left, "Number of Leagues: 2"));
    EXPECT_TRUE(has(rows.left, "Number of Teams: " + std::to_string(database->teams.count())));
    EXPECT_TRUE(has(rows.left, "Number of Players: 1"));
    EXPECT_TRUE(has(rows.right, "The database folder contains a file injuries.txt which will be used instead of "
                                "the global file in /database."));
    EXPECT_TRUE(has(rows.right, "The database folder does not contain a file off_field_injuries.txt, so the file "
                                "will be loaded from /database."));
    std::string path = saved.path();
    while (path.back() == '/')
        path.pop_back();
    EXPECT_TRUE(has(rows.right, "There is no league specific folder " + path
                                    + "/templates, so this league will use the global report template files."));
    EXPECT_TRUE(rows.full_width.empty());
    const DATABASE_INFO_ROWS traced = database_info_rows(database.get(), true);
    EXPECT_TRUE(has(traced.full_width, "Player records without FaceGen data: 1"));
}

TEST_F(DatabaseInfoTest, ToolsOnlyOfflineOrForTheCommissioner)
{
    EXPECT_TRUE(database_tools_allowed(database.get()));
    database->world->online_league = 1;
    add_manager(false);
    EXPECT_FALSE(database_tools_allowed(database.get()));
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_EQ(page->tools_menu, nullptr);
    EXPECT_NE(page->play_time_line, nullptr);
    // A command sent anyway does nothing.
    EXPECT_EQ(page->handle_page(nullptr, DI_REPLACE_NAMES, 0), PMC_NOTHING);
    EXPECT_EQ(top_dialog(), nullptr);
    add_manager(true);
    EXPECT_TRUE(database_tools_allowed(database.get()));
    page = show(new DATABASE_INFO_PAGE(manager));
    EXPECT_NE(page->tools_menu, nullptr);
}

TEST_F(DatabaseInfoTest, PurgeNeedsTheWordAndEndsTheProgramOnlyWhenItRemoved)
{
    database->is_new_game_database = 1;   // the purge touches no file
    COACH *fired = add_coach("Fired", "Coach", 0, 1);
    fired->deleted = 1;
    const int32_t coaches = database->coaches.count();
    EXPECT_EQ(run_purge_command("purg"), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(database->coaches.count(), coaches);
    EXPECT_EQ(run_purge_command("PURGE"), PMC_END_PROGRAM);
    EXPECT_EQ(database->coaches.count(), coaches - 1);
    clear_boxes();
    EXPECT_EQ(run_purge_command("purge"), PMC_REMOVE_FROM_DIALOG_STACK);   // nothing left to remove
    EXPECT_NE(last_box().find("No action was taken"), std::string::npos) << last_box();
}

TEST_F(DatabaseInfoTest, ReloadAndReplaceNamesBoxes)
{
    EXPECT_EQ(reload_result_text(true, true), "Success! The world data has been updated. Missing data has been added.");
    EXPECT_EQ(reload_result_text(true, false), "Success! The world data has been updated.");
    EXPECT_EQ(reload_result_text(false, true), "An error occurred.");
    auto *page = show(new DATABASE_INFO_PAGE(manager));
    page->handle_page(nullptr, DI_RELOAD_WORLD, 0);
    EXPECT_NE(top_box_text().find("ARE YOU SURE?"), std::string::npos);
    EXPECT_EQ(page->handle_page(nullptr, DI_RELOAD_WORLD_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_NE(top_box_text().find("Click \"Yes\" to add missing data"), std::string::npos);
    // Cancel changes nothing and closes the box.
    EXPECT_EQ(page->handle_page(nullptr, DI_RELOAD_CANCEL, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    clear_boxes();
    // Replace names reports what the name file did (here: that it is missing).
    FOLDER saved;
    ASSERT_TRUE(saved.set("$SAVEDGAMES", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS));
    ASSERT_TRUE(saved.enter_subfolder("Editors.lg", true));
    EXPECT_EQ(page->handle_page(nullptr, DI_REPLACE_NAMES_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_FALSE(top_box_text().empty());
}

}  // namespace
