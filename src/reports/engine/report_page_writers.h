// report_page_writers.h - the page writers a report run calls, one per
// report key, so that the run reaches writers built later through this
// table. A missing writer writes nothing and gives an empty name.
#pragma once

#include <cstdint>
#include <string>

#include "reports/engine/report_keys.h"

// What one page step asks of its writer; fields a writer does not use keep
// their defaults.
struct REPORT_PAGE_REQUEST {
    int32_t key = -1;
    int32_t league_id = -1;
    int32_t team_id = -1;
    int32_t person_id = -1;    // player, coach or human manager
    int32_t message_id = -1;
    int32_t game_id = -1;
    std::string letter;        // players' index and history registers by letter
    int32_t mode = 0;          // free agents: 1 or 0
    int32_t variant = 0;       // free agents: 0 to 3
    int32_t stat_set = 0;      // team statistics pages
    int32_t split = 1;
    int32_t year = 0;          // scores pages (with month and day), history seasons
    int32_t month = 0;
    int32_t day = 0;
    // History pages.
    int32_t history_type = -1;
    int32_t sub_league = -1;
    int32_t division = -1;
    int32_t category = -1;
    int32_t code = -1;
    int32_t number = -1;
};

// Writes the page and returns its file name (no folder); empty when it
// wrote nothing.
using REPORT_PAGE_WRITER = std::string (*)(const REPORT_PAGE_REQUEST &request);

struct REPORT_PAGE_WRITERS {
    REPORT_PAGE_WRITER by_key[REPORT_KEY_COUNT] = {};
    // The history dispatcher: every history page but the text archives,
    // chosen by history_type.
    REPORT_PAGE_WRITER history = nullptr;
};

// The table in force; tests put scripted writers in.
extern REPORT_PAGE_WRITERS report_page_writers;

// The writers that exist: the schedule grid, the news and archive pages,
// the game logs, the league pages (league_page_writers.h), the person
// pages (player_report_page.h), the team pages (team_report_page.h) and
// the history dispatcher (history_page_writers.h). Every other entry is
// empty.
REPORT_PAGE_WRITERS landed_report_page_writers();
// Puts the landed writers back into the table.
void reset_report_page_writers();

// The writer of the request's key (the history dispatcher for a request
// with a history type); "" without one.
std::string write_report_page(const REPORT_PAGE_REQUEST &request);
