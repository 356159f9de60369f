// report_link_site_test.cpp - the pages the landed writers make with the
// shipped templates: every local link on them names a page the report
// link map knows, so no click in the in-game browser goes nowhere.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "panels/browser_panel/report_link_map.h"
#include "reports/engine/news_pages.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"

namespace {

class ReportLinkSiteTest : public LeagueFixture {
protected:
    ReportLinkSiteTest()
    {
        // A constructor cannot use the fatal ASSERT checks, hence EXPECT.
        EXPECT_TRUE(league.set_up_league_folders());
        report_templates::install_shipped_templates();
    }
    // As a member it exists before the constructor body runs, so the templates are installed
    // inside its lifetime.
    REPORT_TEMPLATES_SCOPE scope;
};

// The local addresses of a page's links.
std::set<std::string> local_links(const std::string &page)
{
    // A set, so an address repeated on a page is checked once.
    std::set<std::string> found;
    // The match stops at a quote or a hash: page.html#top yields page.html, and a bare #top yields
    // nothing because at least one character must come first.
    const std::regex href("href=\"([^\"#]+)");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it) {
        const std::string address = (*it)[1];
        // Outside addresses, scripts and style sheets are not report pages; rfind with position 0
        // tests how the address begins.
        if (address.rfind("http", 0) == 0 || address.rfind("javascript", 0) == 0
            || address.rfind("mailto", 0) == 0 || address.find(".css") != std::string::npos
            || address.find(".js") != std::string::npos)
            continue;
        found.insert(address);
    }
    return found;
}

TEST_F(ReportLinkSiteTest, EveryLocalLinkOfTheWrittenNewsPagesNamesAKnownPage)
{
    const int32_t league_id = league.world->leagues.get(0)->league_id;
    const int32_t team_id = league.teams.get(0)->team_id;
    const int32_t player_id = league.active_players.front()->player_id;
    // One story line with both link forms: a ready anchor to a player and a name:team#id mark for
    // the writer to turn into a link.
    const std::string line = "20310501\tTraded <a href=\"../players/player_" + std::to_string(player_id)
                             + ".html\">Al</a> to <Boston:team#" + std::to_string(team_id) + ">\n";
    // The story files must exist before the loop, as the writers make their pages from them.
    write_file_text(league.league_news_folder->native_path(("league_" + std::to_string(league_id) + "_news.txt").c_str()),
                    line);
    write_file_text(league.league_news_folder->native_path(("league_" + std::to_string(league_id) + "_transactions.txt").c_str()),
                    line + "20310603\tReleased Cy\n");
    write_file_text(league.team_news_folder->native_path(("team_" + std::to_string(team_id) + "_news.txt").c_str()), line);
    int checked = 0;
    // In the link map 6 is a league's news and 11 a team's, so the owner and the folder change
    // with the kind.
    for (const auto &[kind, owner, folder] :
         {std::tuple{6, league_id, league.html_leagues_folder.get()},
          std::tuple{4, league_id, league.html_leagues_folder.get()},
          std::tuple{11, team_id, league.html_teams_folder.get()}}) {
        const VOND_STRING name = report_link_news_writer(kind, owner, 0, 0, NEWS_PAGE_MODE_GAME);
        ASSERT_FALSE(name.is_empty()) << kind;
        const std::string page = file_text(folder->native_path(name.c_str()));
        for (const std::string &address : local_links(page)) {
            ++checked;
            // Addresses are relative to the page that holds them, so each is resolved against that
            // page's folder and given the go(' prefix the map expects.
            const std::string link = "go('" + resolve_report_address(address, folder->name());
            EXPECT_NE(classify_report_link(link).action, REPORT_LINK_ACTION::NONE)
                << "kind " << kind << ": " << address;
        }
    }
    // Pages without links would pass the loop unnoticed, so at least three addresses must have
    // been checked.
    EXPECT_GT(checked, 2);
}

}   // namespace
