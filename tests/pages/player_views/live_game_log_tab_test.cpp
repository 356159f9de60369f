// live_game_log_tab_test.cpp - the live game's Game Log tab with the
// program's panels installed: the plays of the game so far, written from
// the engine's log into the league's game logs folder and shown in the
// tab's browser panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/play_processing.h"
#include "engine/commentary/install_commentary.h"
#include "engine/game_step.h"
#include "engine/links/commentary.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/browser_panel/browser_view_links.h"
#include "panels/links/browser_view.h"
#include "log_views_fixture.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"

namespace {

class LiveGameLogTabTest : public LogViewsTest {
protected:
    void SetUp() override
    {
        LogViewsTest::SetUp();
        install_commentary();   // the plays' lines and the log
        install_browser_view_links();
        app_state.compress_report_html = false;
        report_templates::install_shipped_templates();
        auto folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(folder->set_path("$MYCUSTDATA/game_logs", true));
        database.game_logs_folder = std::move(folder);
    }
    void TearDown() override
    {
        database.game_logs_folder.reset();
        set_commentary_link(COMMENTARY_LINK());
        install_browser_view_link({});
        LogViewsTest::TearDown();
    }
    std::string written(const std::string &extension) const
    {
        const std::string name = "log_" + std::to_string(game->game_id) + extension;
        return file_text(database.game_logs_folder->native_path(name.c_str()));
    }

    // The texts of the objects under root, grids' cells too, one a line.
    static std::string shown_texts(const WM_SCREEN_OBJECT *root)
    {
        std::string texts = shown_text(*root) + "\n";
        for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
            texts += shown_texts(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        if (const auto *grid = dynamic_cast<const WM_GRID *>(root))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                    if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        texts += shown_texts(cell);
        return texts;
    }

    REPORT_TEMPLATES_SCOPE scope;
};

TEST_F(LiveGameLogTabTest, TheTabShowsThePlaysOfTheGameSoFar)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(page(), nullptr);
    GAME *played = page()->game.get();
    // The top of the first in the engine's pitches, the live loop held.
    page()->question_open = 1;
    for (int pitch = 0; pitch < 400 && played->batting_side == 0 && !played->game_over; ++pitch) {
        step_game(played, 0);
        flush_play_queues(played);
    }
    ASSERT_GT(played->game_log_lines.count(), 0);
    page()->rebuild_with_view(GAME_VIEW_GAME_LOG, 0);
    manager->install_area_pages(AREA_LIVE_GAME);
    frames();
    ASSERT_NE(page(), nullptr);
    const std::vector<BROWSER_PANEL *> browsers = content_children<BROWSER_PANEL>();
    ASSERT_EQ(browsers.size(), 1u) << "the tab shows the log's page";
    EXPECT_NE(browsers.front()->url.find("log_" + std::to_string(game->game_id) + ".html"), std::string::npos)
        << browsers.front()->url;
    // The page holds the inning's title and the words of its first play.
    const std::string log = written(".txt"), html = written(".html");
    EXPECT_NE(html.find("TOP OF THE 1ST"), std::string::npos) << html.substr(0, 2000);
    const size_t play = log.find("[%B]\t");
    ASSERT_NE(play, std::string::npos) << log;
    const std::string line = log.substr(play + 5, log.find('\n', play) - play - 5);
    const std::string words = line.substr(0, std::min<size_t>(12, line.find_first_of("<&")));
    ASSERT_FALSE(words.empty()) << line;
    EXPECT_NE(html.find(words), std::string::npos) << words << "\n" << html.substr(0, 4000);
    // What the view shows of it: the title's words among its texts.
    EXPECT_NE(shown_texts(browsers.front()).find("1ST"), std::string::npos) << shown_texts(browsers.front());
}

} // namespace
