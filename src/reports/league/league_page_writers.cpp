// league_page_writers.cpp - the league page writers by report key.
#include "reports/league/league_page_writers.h"

#include "reports/engine/report_page_writers.h"
#include "reports/league/free_agent_pages.h"
#include "reports/league/league_financial_report.h"
#include "reports/league/league_home_page.h"
#include "reports/league/league_index_pages.h"
#include "reports/league/league_news_pages.h"
#include "reports/league/league_stats_page.h"
#include "reports/league/player_market_pages.h"
#include "reports/league/positional_strength_pages.h"
#include "reports/league/power_rankings_page.h"
#include "reports/league/schedule_evaluation_page.h"
#include "reports/league/scores_page.h"
#include "reports/league/standings_report.h"
#include "reports/league/team_reports.h"
#include "reports/league/team_vs_team_page.h"
#include "reports/league/top_game_performances_page.h"
#include "reports/league/top_player_pages.h"
#include "reports/league/top_systems_page.h"

namespace {

// Writers of the league id alone.
template <std::string (*WRITER)(int32_t)>
std::string league_page(const REPORT_PAGE_REQUEST &request)
{
    // WRITER is a template argument, so each instantiation is a plain function of its own with the
    // signature the table stores. A page maker that needs more than the league id can't go through
    // here and gets a named wrapper below.
    return WRITER(request.league_id);
}

std::string players_overview(const REPORT_PAGE_REQUEST &request)
{
    // Shares its page maker with players_of_letter; the letter of the request is not looked at on
    // this path.
    return make_league_players_page(request.league_id, "");
}

std::string players_of_letter(const REPORT_PAGE_REQUEST &request)
{
    return make_league_players_page(request.league_id, request.letter);
}

std::string news_article(const REPORT_PAGE_REQUEST &request)
{
    // The article is found by message_id, so a request for this key must carry it as well as the
    // league id.
    return make_league_news_article_page(request.league_id, request.message_id);
}

std::string network_index(const REPORT_PAGE_REQUEST &)
{
    // The request parameter stays unnamed because nothing in it is used; it is there to give the
    // function the table's signature.
    return make_news_network_home_page();
}

std::string scores_of_day(const REPORT_PAGE_REQUEST &request)
{
    // The day comes from the request as given; no check or default is applied to year, month or
    // day before they are passed on.
    return make_league_scores_page(request.league_id, request.year, request.month, request.day);
}

std::string power_rankings(const REPORT_PAGE_REQUEST &request)
{
    // The second argument is fixed here, so a request can vary this page by league_id alone.
    return make_team_power_rankings_page(request.league_id, false);
}

// mode: the kind flag; variant: the page type, or the pool block's start.
std::string free_agents(const REPORT_PAGE_REQUEST &request)
{
    // The cast narrows variant to 16 bits, so a value outside -32768 to 32767 would not reach the
    // report unchanged.
    return make_league_free_agents_report(request.league_id, request.mode, static_cast<int16_t>(request.variant));
}

std::string draft_pool(const REPORT_PAGE_REQUEST &request)
{
    // The mode goes first and the league id second, the reverse of the order in free_agents;
    // mixing them up could still compile, as both are plain numbers there.
    return make_rookie_draft_pool_report(request.mode, request.league_id, request.variant);
}

}   // namespace

void add_league_page_writers(REPORT_PAGE_WRITERS *writers)
{
    // A reference to the caller's array, not a copy, so the assignments below land in writers
    // itself. The length is part of the type: this compiles only while by_key has exactly
    // REPORT_KEY_COUNT entries. The pointer is used without a null check.
    REPORT_PAGE_WRITER (&by_key)[REPORT_KEY_COUNT] = writers->by_key;
    // The assignments store function pointers and run no page maker. Keys not named in this
    // function keep whatever entry they had, so other code can fill its own keys in the same table
    // before or after this call.
    by_key[REPORT_KEY_LEAGUE_HISTORY_PAGE] = league_page<make_league_history_page>;
    by_key[REPORT_KEY_LEAGUE_HOME_PAGE] = league_page<make_league_home_page>;
    by_key[REPORT_KEY_LEAGUE_NEWS_ARTICLE] = news_article;
    by_key[REPORT_KEY_LEAGUE_PLAYERS_PAGE] = players_overview;
    by_key[REPORT_KEY_LEAGUE_PLAYERS_LETTER] = players_of_letter;
    by_key[REPORT_KEY_LEAGUE_STANDINGS_PAGE] = league_page<make_league_standings_report>;
    by_key[REPORT_KEY_LEAGUE_TEAMS_PAGE] = league_page<make_league_teams_page>;
    // The one entry whose page does not depend on a league.
    by_key[REPORT_KEY_HOME_PAGE] = network_index;

    // The scoreboards, statistics, power rankings and team reports.
    by_key[REPORT_KEY_LEAGUE_SCORES_PAGE] = scores_of_day;
    by_key[REPORT_KEY_LEAGUE_STATS_PAGE] = league_page<make_league_stats_page>;
    by_key[REPORT_KEY_LEAGUE_POWER_RANKINGS] = power_rankings;
    by_key[REPORT_KEY_LEAGUE_BATTING_REPORT] = league_page<make_league_batting_report>;
    by_key[REPORT_KEY_LEAGUE_PITCHING_REPORT] = league_page<make_league_pitching_report>;
    by_key[REPORT_KEY_LEAGUE_FIELDING_REPORT] = league_page<make_league_fielding_report>;
    by_key[REPORT_KEY_LEAGUE_INJURIES_REPORT] = league_page<make_league_injuries_report>;

    // The schedule's balance, the season's best games and the head-to-head
    // records.
    by_key[REPORT_KEY_EVALUATE_SCHEDULE] = league_page<evaluate_schedule>;
    // To add a page that needs just the league id, its maker must take an int32_t and return
    // std::string; otherwise the instantiation fails to compile.
    by_key[REPORT_KEY_LEAGUE_TOP_GAME_PERFORMANCES] = league_page<make_top_game_performances_report>;
    by_key[REPORT_KEY_LEAGUE_TEAM_VS_TEAM] = league_page<make_team_vs_team_page>;
    by_key[REPORT_KEY_LEAGUE_FINANCIAL_REPORT] = league_page<make_league_financial_report>;

    // The prospects, top players, farm systems and positional strength.
    by_key[REPORT_KEY_LEAGUE_TOP_PROSPECTS] = league_page<make_top_prospects_report>;
    by_key[REPORT_KEY_LEAGUE_TOP_PLAYERS] = league_page<make_top_players_page>;
    by_key[REPORT_KEY_LEAGUE_TOP_SYSTEMS] = league_page<make_top_minor_league_systems_report>;
    by_key[REPORT_KEY_LEAGUE_POSITIONAL_STRENGTH_TEAMS] = league_page<make_positional_strength_teams_page>;
    by_key[REPORT_KEY_LEAGUE_POSITIONAL_STRENGTH_POSITIONS] = league_page<make_positional_strength_positions_page>;

    // The free agents, draft pool, trading block, waiver wire and coaches
    // to be had.
    by_key[REPORT_KEY_LEAGUE_FREE_AGENTS] = free_agents;
    // This key and the free agents key use wrappers because both reports also read mode and
    // variant from the request.
    by_key[REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL] = draft_pool;
    by_key[REPORT_KEY_LEAGUE_TRADING_BLOCK] = league_page<make_trading_block_page>;
    by_key[REPORT_KEY_LEAGUE_WAIVER_WIRE] = league_page<make_waiver_wire_page>;
    by_key[REPORT_KEY_LEAGUE_AVAILABLE_COACHES] = league_page<make_available_coaches_page>;
}
