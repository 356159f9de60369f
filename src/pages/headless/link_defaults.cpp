// link_defaults.cpp - every link table of the program, its defaults taken
// before anything is installed, so that what is still at its default can be
// told after the program's installs.
#include "pages/headless/link_defaults.h"

#include <cstring>
#include <type_traits>

#include "ai/links/history_import.h"
#include "ai/links/news.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/export.h"
#include "model/links/faces.h"
#include "model/links/history_import.h"
#include "model/links/league_pages.h"
#include "model/links/league_passes.h"
#include "model/links/leagues.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/links/news_leaders.h"
#include "model/links/news_owner.h"
#include "model/links/news_waivers.h"
#include "model/links/online.h"
#include "model/links/reports.h"
#include "model/links/setup.h"
#include "model/links/team_pages.h"
#include "model/links/teams.h"
#include "model/world/game_engine_link.h"
#include "reports/links/mail_sender.h"
#include "setup/links/historical_import.h"
#include "setup/links/test_season.h"
#include "utilities/links/game_ui.h"

namespace {

using MEMBER = void (*)();

// The table's bytes as members: every table holds function pointers only.
template <typename LINK> LINK_TABLE entry(const char *name, int subsystem, LINK &installed)
{
    static_assert(std::is_trivially_copyable_v<LINK> && sizeof(LINK) % sizeof(MEMBER) == 0);
    LINK_TABLE table;
    table.name = name;
    table.subsystem = subsystem;
    table.installed = &installed;
    table.member_count = static_cast<int>(sizeof(LINK) / sizeof(MEMBER));
    table.defaults.resize(sizeof(LINK));
    std::memcpy(table.defaults.data(), &installed, sizeof(LINK));
    return table;
}

// Made while the program's statics start, before main installs anything:
// the tables' own constant values are their defaults.
const std::vector<LINK_TABLE> &tables()
{
    static const std::vector<LINK_TABLE> all = {
    entry<AI_HISTORY_IMPORT_LINK>("AI_HISTORY_IMPORT_LINK", 38, ai_history_import_link),
    entry<AI_NEWS_LINK>("AI_NEWS_LINK", 14, ai_news_link),
    entry<AI_CONTROL_LINK>("AI_CONTROL_LINK", 13, ai_control_link),
    entry<AI_DAY_GATES_LINK>("AI_DAY_GATES_LINK", 13, ai_day_gates_link),
    entry<AI_DRAFT_LINK>("AI_DRAFT_LINK", 13, ai_draft_link),
    entry<AI_PLAYOFF_LINK>("AI_PLAYOFF_LINK", 13, ai_playoff_link),
    entry<AI_ROSTER_MOVES_LINK>("AI_ROSTER_MOVES_LINK", 13, ai_roster_moves_link),
    entry<AI_SEASON_END_LINK>("AI_SEASON_END_LINK", 13, ai_season_end_link),
    entry<AI_STAFF_LINK>("AI_STAFF_LINK", 13, ai_staff_link),
    entry<AI_TEAM_LINK>("AI_TEAM_LINK", 13, ai_team_link),
    entry<AI_FINANCE_LINK>("AI_FINANCE_LINK", 13, ai_finance_link),
    entry<AI_ROSTER_UPKEEP_LINK>("AI_ROSTER_UPKEEP_LINK", 13, ai_roster_upkeep_link),
    entry<EXPORT_DUMPS_LINK>("EXPORT_DUMPS_LINK", 37, export_dumps_link),
    entry<EXPORT_STYLES_LINK>("EXPORT_STYLES_LINK", 37, export_styles_link),
    entry<FACES_CARD_LINK>("FACES_CARD_LINK", 39, faces_card_link),
    entry<FACES_COACH_LINK>("FACES_COACH_LINK", 39, faces_coach_link),
    entry<FACES_FICTIONAL_PICTURES_LINK>("FACES_FICTIONAL_PICTURES_LINK", 39, faces_fictional_pictures_link),
    entry<FACES_LINK>("FACES_LINK", 39, faces_link),
    entry<FACES_PERSON_LINK>("FACES_PERSON_LINK", 39, faces_person_link),
    entry<FACES_PICTURE_LINK>("FACES_PICTURE_LINK", 39, faces_picture_link),
    entry<HISTORY_IMPORT_RATES_LINK>("HISTORY_IMPORT_RATES_LINK", 38, history_import_rates_link),
    entry<LEAGUE_PAGES_LINK>("LEAGUE_PAGES_LINK", 21, league_pages_link),
    entry<LIVE_SCOREBOARD_LINK>("LIVE_SCOREBOARD_LINK", 15, live_scoreboard_link),
    entry<AI_PASSES_LINK>("AI_PASSES_LINK", 13, ai_passes_link),
    entry<NEWS_PASSES_LINK>("NEWS_PASSES_LINK", 14, news_passes_link),
    entry<LEAGUE_ALLSTAR_LINK>("LEAGUE_ALLSTAR_LINK", 10, league_allstar_link),
    entry<NEWS_CONTRACT_LINK>("NEWS_CONTRACT_LINK", 14, news_contract_link),
    entry<NEWS_DAY_LINK>("NEWS_DAY_LINK", 14, news_day_link),
    entry<NEWS_INJURY_LINK>("NEWS_INJURY_LINK", 14, news_injury_link),
    entry<NEWS_LEAGUE_LINK>("NEWS_LEAGUE_LINK", 14, news_league_link),
    entry<NEWS_PLAYOFF_LINK>("NEWS_PLAYOFF_LINK", 14, news_playoff_link),
    entry<NEWS_PROSPECTS_LINK>("NEWS_PROSPECTS_LINK", 14, news_prospects_link),
    entry<NEWS_RETIREMENT_LINK>("NEWS_RETIREMENT_LINK", 14, news_retirement_link),
    entry<NEWS_ROSTER_MAIL_LINK>("NEWS_ROSTER_MAIL_LINK", 14, news_roster_mail_link),
    entry<NEWS_STAFF_LINK>("NEWS_STAFF_LINK", 14, news_staff_link),
    entry<NEWS_TRADE_REQUEST_LINK>("NEWS_TRADE_REQUEST_LINK", 14, news_trade_request_link),
    entry<STORYLINE_ENGINE_LINK>("STORYLINE_ENGINE_LINK", 14, storyline_engine_link),
    entry<STORYLINE_FILES_LINK>("STORYLINE_FILES_LINK", 14, storyline_files_link),
    entry<STORYLINE_TRIGGER_LINK>("STORYLINE_TRIGGER_LINK", 14, storyline_trigger_link),
    entry<BASEBALL_CARD_LINK>("BASEBALL_CARD_LINK", 39, baseball_card_link),
    entry<NEWS_AWARDS_LINK>("NEWS_AWARDS_LINK", 14, news_awards_link),
    entry<NEWS_LEADERS_LINK>("NEWS_LEADERS_LINK", 14, news_leaders_link),
    entry<NEWS_OWNER_LINK>("NEWS_OWNER_LINK", 14, news_owner_link),
    entry<NEWS_WAIVERS_LINK>("NEWS_WAIVERS_LINK", 14, news_waivers_link),
    entry<ONLINE_UPLOAD_LINK>("ONLINE_UPLOAD_LINK", 36, online_upload_link),
    entry<PLAYER_SCORES_LINK>("PLAYER_SCORES_LINK", 32, player_scores_link),
    entry<REAL_TIME_REPORTS_LINK>("REAL_TIME_REPORTS_LINK", 31, real_time_reports_link),
    entry<REPORTS_YEAR_LINK>("REPORTS_YEAR_LINK", 31, reports_year_link),
    entry<REPORT_FILES_LINK>("REPORT_FILES_LINK", 31, report_files_link),
    entry<REPORT_TEMPLATES_LINK>("REPORT_TEMPLATES_LINK", 31, report_templates_link),
    entry<SIM_EMAIL_LINK>("SIM_EMAIL_LINK", 31, sim_email_link),
    entry<SETUP_DRAFT_SLOT_LINK>("SETUP_DRAFT_SLOT_LINK", 28, setup_draft_slot_link),
    entry<SETUP_HISTORICAL_FINANCIALS_LINK>("SETUP_HISTORICAL_FINANCIALS_LINK", 28, setup_historical_financials_link),
    entry<SETUP_NATIONS_LINK>("SETUP_NATIONS_LINK", 28, setup_nations_link),
    entry<SETUP_NEW_GAME_DATABASE_LINK>("SETUP_NEW_GAME_DATABASE_LINK", 28, setup_new_game_database_link),
    entry<SETUP_NEW_GAME_LINK>("SETUP_NEW_GAME_LINK", 28, setup_new_game_link),
    entry<SETUP_RELOCATION_LINK>("SETUP_RELOCATION_LINK", 28, setup_relocation_link),
    entry<SETUP_SCHOOLS_LINK>("SETUP_SCHOOLS_LINK", 28, setup_schools_link),
    entry<SETUP_SEASON_LINK>("SETUP_SEASON_LINK", 28, setup_season_link),
    entry<SETUP_TEAM_IDENTITY_LINK>("SETUP_TEAM_IDENTITY_LINK", 28, setup_team_identity_link),
    entry<SETUP_WEATHER_LINK>("SETUP_WEATHER_LINK", 28, setup_weather_link),
    entry<TEAM_PAGES_LINK>("TEAM_PAGES_LINK", 18, team_pages_link),
    entry<TEAM_UPKEEP_LINK>("TEAM_UPKEEP_LINK", 9, team_upkeep_link),
    entry<GAME_ENGINE_LINK>("GAME_ENGINE_LINK", 12, game_engine_link),
    entry<MAIL_SENDER_LINK>("MAIL_SENDER_LINK", 36, mail_sender_link),
    entry<SETUP_HISTORICAL_IMPORT_LINK>("SETUP_HISTORICAL_IMPORT_LINK", 38, setup_historical_import_link),
    entry<SETUP_TEST_SEASON_LINK>("SETUP_TEST_SEASON_LINK", 29, setup_test_season_link),
    entry<GAME_UI_LINK>("GAME_UI_LINK", 4, game_ui_link),
    };
    return all;
}

const bool taken_at_start = !tables().empty();

}   // namespace

const std::vector<LINK_TABLE> &link_tables()
{
    (void)taken_at_start;
    return tables();
}

bool LINK_TABLE::is_at_default(int member) const
{
    if (member < 0 || member >= member_count)
        return false;
    const size_t at = static_cast<size_t>(member) * sizeof(MEMBER);
    return std::memcmp(static_cast<const char *>(installed) + at, defaults.data() + at, sizeof(MEMBER)) == 0;
}

std::vector<LINK_MEMBER> links_at_default()
{
    std::vector<LINK_MEMBER> members;
    for (const LINK_TABLE &table : link_tables())
        for (int member = 0; member < table.member_count; ++member)
            if (table.is_at_default(member))
                members.push_back({table.name, member, table.subsystem});
    return members;
}

std::string links_at_default_text()
{
    std::string text;
    const char *last = nullptr;
    for (const LINK_MEMBER &member : links_at_default()) {
        if (!last || std::strcmp(last, member.table) != 0) {
            text += (last ? "; " : "") + std::string(member.table) + " (" + std::to_string(member.subsystem) + "):";
            last = member.table;
        }
        text += " " + std::to_string(member.member);
    }
    return text;
}
