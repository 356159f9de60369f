// page_ids.h - the page ids of the page factory, the numbers a PAGE_LINK
// names its page by; stored in page-link files, so they never change.
#pragma once

#include <cstdint>

constexpr int32_t DATABASE_INFO_PAGE_ID = 1;
constexpr int32_t TEAM_PAGE_ID = 3;
constexpr int32_t PLAYER_PAGE_ID = 4;
constexpr int32_t MANAGER_HOME_PAGE_ID = 5;
constexpr int32_t MANAGER_NEWS_PAGE_ID = 6;
constexpr int32_t OWNER_CONFIDENCE_PAGE_ID = 7, PLAYER_SEARCH_PAGE_ID = 8, STAFF_SEARCH_PAGE_ID = 9;
constexpr int32_t GENERAL_MANAGER_STATS_PAGE_ID = 10, MANAGER_HISTORY_PAGE_ID = 11, MANAGER_JOBS_PAGE_ID = 12;
constexpr int32_t LEAGUE_HOME_PAGE_ID = 13;
constexpr int32_t LEAGUE_NEWS_PAGE_ID = 14;
constexpr int32_t LEAGUE_STANDINGS_PAGE_ID = 15;
constexpr int32_t LEAGUE_STATS_PAGE_ID = 17;
constexpr int32_t TRANSACTIONS_PAGE_ID = 18;
constexpr int32_t LEAGUE_HISTORY_PAGE_ID = 19;
constexpr int32_t MANAGER_STATUS_PAGE_ID = 20;
constexpr int32_t GAME_CREDITS_PAGE_ID = 23;
constexpr int32_t GAME_COMMUNITY_PAGE_ID = 24;
constexpr int32_t GAME_HELP_PAGE_ID = 25;
constexpr int32_t BROWSER_PAGE_ID = 26;
constexpr int32_t COACH_PAGE_ID = 27;
constexpr int32_t DRAFT_PAGE_ID = 28;
constexpr int32_t GLOBAL_FIND_PAGE_ID = 32;
constexpr int32_t RULE_5_DRAFT_PAGE_ID = 35;
constexpr int32_t SIMULATION_PAGE_ID = 33;
constexpr int32_t PLAYER_CONTRACT_PAGE_ID = 34;
constexpr int32_t SCHEDULE_EDITOR_PAGE_ID = 38;
constexpr int32_t SPRING_PAGE_ID = 39;
constexpr int32_t CREDITS_PAGE_ID = 40;
constexpr int32_t VOTE_PAGE_ID = 41;
constexpr int32_t ARBITRATION_PAGE_ID = 43;
constexpr int32_t WORLD_PAGE_ID = 31;
// The two pages the recent list never takes.
constexpr int32_t NEVER_RECENT_PAGE_ID_A = 22;
constexpr int32_t NEVER_RECENT_PAGE_ID_B = 33;
