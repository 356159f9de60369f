// league_home_page.cpp - the league home page.
#include "reports/league/league_home_page.h"

#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "news/mail/mailbox_queries.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/free_agent_pages.h"
#include "reports/league/league_news_pages.h"
#include "reports/league/league_page_frame.h"
#include "utilities/date_text.h"

namespace {

// Fills the league home page from the league's messages, the leader boxes, the two games tables
// and a column of boxes with headlines, links and standings. fill_home_page reads the messages
// once and uses them twice: set_breaking_news takes the first ones and returns how many it used,
// and headlines_box goes on from there. The leader, games and standings functions leave their text
// in the shared report_piece_buffer, so each text has to be taken before the next of these calls.
// The boxes are gathered in a list first and then spread over the numbered box tokens.
constexpr int32_t ALL_LEAGUE_MESSAGES = 10;
constexpr int32_t BREAKING_NEWS_COUNT = 3;
constexpr int32_t HEADLINE_COUNT = 5;
constexpr int LEADER_BOX_COUNT = 6;
// The right-hand column: headlines, links and a standings box per sub
// league. Every box token is set, the unused ones empty.
constexpr int HOME_PAGE_BOXES = 8;

// The suffix follows "../leagues/league_<id>" and has to match the file name under which the
// linked page is written.
struct HOME_LINK {
    const char *suffix;
    const char *title;
};

// A draft pool without players has no page to link to.
enum class LINK_SHOWN { ALWAYS, TOP_LEAGUE, HAS_CHILD_LEAGUES, HAS_WAIVERS, HAS_POOL_BATTERS, HAS_POOL_PITCHERS };

struct HOME_LINK_RULE {
    HOME_LINK link;
    LINK_SHOWN shown;
};

// The order here is the order on the page, filled in pairs, so News and Batting Report share the
// first line. A link that is not shown moves all later ones up a place and may change which of
// them share a line.
constexpr HOME_LINK_RULE HOME_LINKS[] = {
    {{"_news.html", "News"}, LINK_SHOWN::ALWAYS},
    {{"_batting_report.html", "Batting Report"}, LINK_SHOWN::ALWAYS},
    {{"_transactions_0_0.html", "Major Transactions"}, LINK_SHOWN::ALWAYS},
    {{"_pitching_report.html", "Pitching Report"}, LINK_SHOWN::ALWAYS},
    {{"_all_transactions_0_0.html", "All Transactions"}, LINK_SHOWN::ALWAYS},
    {{"_fielding_report.html", "Fielding Report"}, LINK_SHOWN::ALWAYS},
    {{"_injuries.html", "Injuries"}, LINK_SHOWN::ALWAYS},
    {{"_injuries_report.html", "'Under The Knife'"}, LINK_SHOWN::ALWAYS},
    {{"_draft_log_0.html", "Draft Log"}, LINK_SHOWN::ALWAYS},
    {{"_schedule_grid.html", "Schedule Grid"}, LINK_SHOWN::ALWAYS},
    {{"_free_agents_report_0.html", "Free Agents"}, LINK_SHOWN::ALWAYS},
    {{"_rookie_draft_pool_batter_report.html", "Rookie Draft Pool B."}, LINK_SHOWN::HAS_POOL_BATTERS},
    {{"_upcoming_free_agents_report_0.html", "Upcoming Free Agents"}, LINK_SHOWN::ALWAYS},
    {{"_rookie_draft_pool_pitcher_report.html", "Rookie Draft Pool P."}, LINK_SHOWN::HAS_POOL_PITCHERS},
    {{"_available_coaches_page.html", "Available Coaches"}, LINK_SHOWN::ALWAYS},
    {{"_team_power_rankings_page.html", "Team Power Rankings"}, LINK_SHOWN::ALWAYS},
    {{"_team_vs_team.html", "Team vs Team"}, LINK_SHOWN::ALWAYS},
    {{"_top_prospects.html", "Top Prospects"}, LINK_SHOWN::TOP_LEAGUE},
    {{"_top_game_performances.html", "Top Performances"}, LINK_SHOWN::ALWAYS},
    {{"_top_players_page.html", "Top Players"}, LINK_SHOWN::ALWAYS},
    {{"_trading_block.html", "Trading Block"}, LINK_SHOWN::ALWAYS},
    {{"_positional_strength_overview_teams.html", "Pos. Strength/Teams"}, LINK_SHOWN::ALWAYS},
    {{"_positional_strength_overview_positions.html", "Pos. Strength/Pos."}, LINK_SHOWN::ALWAYS},
    {{"_financial_report.html", "Financial Report"}, LINK_SHOWN::TOP_LEAGUE},
    {{"_top_minor_league_systems.html", "Top Systems"}, LINK_SHOWN::HAS_CHILD_LEAGUES},
    {{"_waiver_wire_block.html", "Waiver Wire"}, LINK_SHOWN::HAS_WAIVERS},
    {{"_preseason_prediction_report.html", "Preseason Predictions"}, LINK_SHOWN::ALWAYS},
};

// Decides from the league's current state whether a link is listed. ALWAYS leaves the switch and
// reaches the final return, as would any value without a case of its own.
bool is_link_shown(const LEAGUE &league, LINK_SHOWN shown)
{
    switch (shown) {
    // A parent id of 0 means that the league stands under no other league.
    case LINK_SHOWN::TOP_LEAGUE: return league.parent_league_id == 0;
    case LINK_SHOWN::HAS_CHILD_LEAGUES: return league.has_child_leagues();
    case LINK_SHOWN::HAS_WAIVERS: return league.rules_waiver_period_length != 0;
    case LINK_SHOWN::HAS_POOL_BATTERS: return has_rookie_draft_pool(league, DRAFT_POOL_BATTERS);
    case LINK_SHOWN::HAS_POOL_PITCHERS: return has_rookie_draft_pool(league, DRAFT_POOL_PITCHERS);
    case LINK_SHOWN::ALWAYS: break;
    }
    return true;
}

// The address and title of each link of the links box.
struct LINK_PAIR {
    std::string address;
    std::string title;
};

// Keeps the table's order and drops the links whose rule fails. For league 100 the first address
// is "../leagues/league_100_news.html".
std::vector<LINK_PAIR> home_page_links(const LEAGUE &league)
{
    std::vector<LINK_PAIR> links;
    const std::string prefix = "../leagues/league_" + std::to_string(league.league_id);
    for (const HOME_LINK_RULE &rule : HOME_LINKS)
        if (is_link_shown(league, rule.shown))
            links.push_back({prefix + rule.link.suffix, rule.link.title});
    return links;
}

// PTRARRAY holds untyped pointers, so this may be used only on a list filled with messages. The
// callers check the result for null before using it.
MAIL_MESSAGE *message_at(const PTRARRAY &messages, int32_t index)
{
    return static_cast<MAIL_MESSAGE *>(messages.get(index));
}

std::string date_text(int style, const CALENDAR_DATE &date)
{
    return get_date_text(style, date).c_str();
}

// The first messages as breaking news; how many were shown.
int32_t set_breaking_news(TEMPLATES_ENGINE &page, const PTRARRAY &messages)
{
    // Both tokens are set on this path too, and the returned 0 tells headlines_box that no message
    // was used.
    if (messages.count() == 0) {
        page.set_token("BREAKING_NEWS_TITLE", "NO NEWS YET!");
        page.set_token("BREAKING_NEWS", "");
        return 0;
    }
    page.set_token("BREAKING_NEWS_TITLE", "BREAKING NEWS");
    TEMPLATES_ENGINE &article = league_page_template("box_breaking_news_article.tpl");
    std::string text;
    int32_t shown = 0;
    // shown counts the places looked at, including an empty one that prints nothing. The headlines
    // can therefore start at the returned index without repeating or skipping a message.
    for (; shown < messages.count() && shown < BREAKING_NEWS_COUNT; ++shown) {
        if (MAIL_MESSAGE *message = message_at(messages, shown)) {
            set_message_article_tokens(article, *message);
            append_filled_piece(&article, &text);
        }
    }
    page.set_token("BREAKING_NEWS", text.c_str());
    return shown;
}

// The headlines box after the breaking news; empty without more messages.
std::string headlines_box(const LEAGUE &league, const PTRARRAY &messages, int32_t first)
{
    // first is the count returned by set_breaking_news. With 3 messages all of them are breaking
    // news and there is no box; with 4 the box holds one line.
    if (messages.count() <= first)
        return {};
    TEMPLATES_ENGINE &line = league_page_template("box_headlines_line.tpl");
    std::string lines;
    // With 10 messages and first at 3, the places 3 to 7 become headlines and the last two are not
    // shown. An empty place is skipped without a replacement, so the box may have fewer than five
    // lines.
    for (int32_t i = first; i < messages.count() && i < first + HEADLINE_COUNT; ++i) {
        MAIL_MESSAGE *message = message_at(messages, i);
        if (!message)
            continue;
        VOND_STRING subject;
        message->get_subject_text(&subject);
        line.set_token("DATE", date_text(DATE_STYLE_MONTH_DAY_YEAR, message->date).c_str());
        line.set_token("LEAGUE_ID", std::to_string(league.league_id).c_str());
        line.set_token("NEWS_ID", std::to_string(message->id).c_str());
        line.set_token("TITLE", subject.c_str());
        append_filled_piece(&line, &lines);
    }
    TEMPLATES_ENGINE &box = league_page_template("box_headlines.tpl");
    box.set_token("TITLE", "News");
    box.set_token("TITLE_UPPER", "NEWS");
    box.set_token("NEWS", lines.c_str());
    return box.get_template_text();
}

// Two links a line; a last single link leaves the second pair empty.
std::string links_box(const std::vector<LINK_PAIR> &links)
{
    TEMPLATES_ENGINE &line = league_page_template("box_links_line.tpl");
    std::string lines;
    for (size_t i = 0; i < links.size(); i += 2) {
        // i moves in steps of two, so i / 2 is the line number: i = 0 gives "1", i = 2 gives "2",
        // i = 4 gives "1" again.
        line.set_token("LINE", (i / 2) % 2 == 0 ? "1" : "2");
        for (size_t side = 0; side < 2; ++side) {
            const std::string number = std::to_string(side + 1);
            // With 5 links the last line starts at i = 4; its first side has a link, its second
            // asks for index 5 and is set to empty text. Setting both sides every time keeps a
            // title of the line above from staying in place.
            const bool has_link = i + side < links.size();
            line.set_text_token(("LINK_HREF" + number).c_str(), has_link ? links[i + side].address.c_str() : "");
            line.set_text_token(("LINK_TITLE" + number).c_str(), has_link ? links[i + side].title.c_str() : "");
        }
        append_filled_piece(&line, &lines);
    }
    TEMPLATES_ENGINE &box = league_page_template("box_links.tpl");
    box.set_token("TITLE", "Links");
    box.set_token("TITLE_UPPER", "LINKS");
    box.set_token("LINES_LINKS", lines.c_str());
    return box.get_template_text();
}

void fill_home_page(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    PTRARRAY messages;
    // Without a database the list stays empty, and the page then shows its "NO NEWS YET!" title
    // and no headlines box.
    if (const DATABASE *database = app_state.database)
        get_league_messages(*database, ALL_LEAGUE_MESSAGES, &messages, league.league_id);
    page.set_token("LEAGUE_ID", std::to_string(league.league_id).c_str());
    // The count is kept until the headlines are built further down, which need it as their
    // starting point.
    const int32_t breaking = set_breaking_news(page, messages);

    for (int category = 0; category < LEADER_BOX_COUNT; ++category) {
        // The box arrives in the shared buffer, which the next call uses again, so it goes into
        // the page within the same round. Category 0 fills LEADER1 and category 5 fills LEADER6.
        get_leader_box(league.league_id, true, category);
        page.set_token(("LEADER" + std::to_string(category + 1)).c_str(), report_piece_buffer().c_str());
    }
    // Both games tables use the same buffer, so yesterday's must be in the page before today's is
    // built.
    get_yesterdays_games_table(league.league_id);
    page.set_token("YESTERDAYS_GAMES", report_piece_buffer().c_str());
    get_todays_games_table(league.league_id);
    page.set_token("TODAYS_GAMES", report_piece_buffer().c_str());

    std::vector<std::string> boxes;
    std::string headlines = headlines_box(league, messages, breaking);
    // An empty headlines box is left out instead of taking up a place, so the links box then moves
    // up to BOX_1.
    if (!headlines.empty())
        boxes.push_back(std::move(headlines));
    boxes.push_back(links_box(home_page_links(league)));
    for (int32_t sub_league = 0; sub_league < league.sub_league_count(); ++sub_league) {
        get_standings_box(sub_league, league.league_id);
        // The list stores its own copy of the buffer's text, so the standings of one sub league
        // survive the building of the next.
        boxes.push_back(report_piece_buffer());
    }
    // The loop runs over the page's eight places, not over the list. With headlines, links and two
    // sub leagues, BOX_1 to BOX_4 are filled and BOX_5 to BOX_8 are empty; a box beyond the eighth
    // would not be shown.
    for (int box = 0; box < HOME_PAGE_BOXES; ++box)
        page.set_token(("BOX_" + std::to_string(box + 1)).c_str(),
                       box < static_cast<int>(boxes.size()) ? boxes[static_cast<size_t>(box)].c_str() : "");
}

}   // namespace

// Names the file and its template and leaves the league lookup and the writing to
// write_league_page, which is given fill_home_page to set the tokens and whose result is returned
// unchanged.
std::string make_league_home_page(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_home.html"), "league_home_page.tpl",
                           "Home"};
    return write_league_page(league_id, page, fill_home_page);
}
