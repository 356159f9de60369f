// online_records.h - what the league server's replies describe: a league,
// a team of a league, a registered league file version and an uploaded
// team file. Made by the reply parser; owned by the interface's lists.
#pragma once

#include <cstdint>

#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

struct ONLINE_TEAM_INFO {
    int32_t datteamid = 0;   // the team's id in the league's database
    VOND_STRING name;
    VOND_STRING nickname;
    VOND_STRING record;   // as act 124 sent it: wins-losses, pct
};

// Integers are stored by truncation to the field's width.
struct ONLINE_WORLD_INFO {
    VOND_STRING title;
    VOND_STRING gamename;
    VOND_STRING leaguefilesurl;
    VOND_STRING reportsurl;
    int32_t worldid = 0;
    int32_t version = 0;
    bool iscommish = false;
    bool single = false;
    uint8_t openforgmrequests = 0;
    OWNED_PTRARRAY<ONLINE_TEAM_INFO> teams;
    VOND_STRING league_logo;
    VOND_STRING league_link;
    VOND_STRING league_description;
    VOND_STRING league_export_deadlines;
    int16_t use_scouts = 0;
    int16_t use_coaches = 0;
    int16_t injuries = 0;
    int16_t rating_scale = 0;
    int16_t talent_rating_scale = 0;
    int16_t other_rating_scale = 0;
    int16_t ratings_weight = 0;
    int16_t current_year_stats_weight = 0;
    int16_t previous_year_stats_weight = 0;
    int16_t two_years_ago_stats_weight = 0;
    int16_t league_format = 0;
    int16_t league_rosters = 0;
    int16_t sims_per_week = 0;
    int16_t days_per_sim = 0;
    int16_t number_of_teams = 0;
    int16_t number_of_openings = 0;
    int16_t financials = 0;
    double batter_aging_speed = 0;
    double batter_dev_speed = 0;
    double pitcher_aging_speed = 0;
    double pitcher_dev_speed = 0;
    double talent_change_randomness = 0;
};

struct ONLINE_WORLD_FILE {
    VOND_STRING filename;
    VOND_STRING crc32;   // unsigned decimal text
    VOND_STRING screenname;
    uint32_t version = 0;
    uint32_t filesize = 0;
    bool patchfile = false;   // the archive holds deltas
    CALENDAR_DATE gamedate;
    CALENDAR_DATE filecreated;
    CALENDAR_DATE timestamp;
};

struct ONLINE_TEAM_DATA {
    int32_t datteamid = -1;
    CALENDAR_DATE timestamp;
    VOND_STRING crc32;
    VOND_STRING gm_screenname;
    uint32_t gm_userid = 0;
};
