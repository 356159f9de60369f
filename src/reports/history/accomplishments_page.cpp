// accomplishments_page.cpp - the accomplishments pages and their menu.
#include "reports/history/accomplishments_page.h"

#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace {

// Turns a league's recorded feats into one of eleven pages, each with a menu, a caption and a row
// per matching record. The writer clamps the page number, then walks the league's records, keeping
// those whose kind belongs to the page and whose player is still there. The kind also decides the
// date form and the wording: 1 to 5 are described from values stored in the record, 6 to 9 from
// season totals recalculated on the player, and 10 upward from one stored number and a unit. The
// menu is built in a text buffer shared with other report code.
constexpr uint8_t KIND_FIRST_SEASON = 6;
constexpr uint8_t KIND_SEASON_WINS = 8;
constexpr uint8_t KIND_LAST_SEASON = 9;
constexpr uint8_t KIND_FIRST_MILESTONE = 10;
constexpr uint8_t KIND_HITTING_STREAK = 17;
// Up to page 9 the page number is also the record kind, so only these two pages need a rule of
// their own.
constexpr int16_t PAGE_MILESTONES = 10;
constexpr int16_t PAGE_STREAKS = 11;
// The record's values: value 1 to value 4, then the opponent's team id.
constexpr int VALUE_OPPONENT = 4;
const char *const UNKNOWN_TEAM = "an unknown team";

struct ACCOMPLISHMENT_TEXTS {
    const char *title;
    const char *caption;
};
// Entry 0 belongs to page 1, so the order here has to follow the page numbers, and with them kinds
// 1 to 9: moving a row would put a wrong title above the right records. The first text names the
// page in the menu, the second heads its value column.
const ACCOMPLISHMENT_TEXTS ACCOMPLISHMENT_PAGES[ACCOMPLISHMENT_PAGE_COUNT] = {
    {"3+ HRs", "Home Runs"},           {"6+ Hits", "Hits"},
    {"15+ Ks", "Strikeouts"},          {"Cycles", "Cycles"},
    {"No-Hitters", "No-Hitters"},      {"50+ HR Seasons", "HR Seasons"},
    {"150+ RBI Seasons", "RBI Seasons"}, {"20+ Win Seasons", "Win Seasons"},
    {"Triple Crowns", "Triple Crowns"}, {"Milestones", "Milestones"},
    {"Hitting Streaks", "Hitting Streaks"}};

// Both public title functions look up their text here and turn null into an empty string. Page 0
// is a quiet miss; a number such as 12 or -1 raises the error box first.
const ACCOMPLISHMENT_TEXTS *accomplishment_page_texts(int16_t page_type)
{
    if (page_type == 0)
        return nullptr;
    if (page_type < 1 || page_type > ACCOMPLISHMENT_PAGE_COUNT) {
        error_msgbox("get_accomplishments_title - unknown accomplishment_type");
        return nullptr;
    }
    return &ACCOMPLISHMENT_PAGES[page_type - 1];
}

// Kind 12 shows on page 10, kind 17 only on page 11, and kind 4 only on page 4. The milestone test
// has no upper limit, so a kind above 17 also lands on page 10, where milestone_unit gives it no
// unit.
bool accomplishment_page_shows(int16_t page_type, uint8_t kind)
{
    if (page_type == PAGE_MILESTONES)
        return kind >= KIND_FIRST_MILESTONE && kind != KIND_HITTING_STREAK;
    if (page_type == PAGE_STREAKS)
        return kind == KIND_HITTING_STREAK;
    return kind == page_type;
}

// The team's name in the record's season. A team that is gone reads as
// unknown rather than leaving the placeholder on the page.
std::string accomplishment_team_name(int32_t team_id, int32_t year)
{
    // An id of 0 or less is not looked up at all and reads as unknown too.
    const TEAM *team = team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
    return team ? team->get_name_in_year(year, false).c_str() : UNKNOWN_TEAM;
}

std::string accomplishment_number(int32_t value)
{
    return std::to_string(value);
}

// The stored values mean different things by kind. For 1, 2 and 4 they are hits, at bats, home
// runs and runs batted in; for 3 and 5 they are innings, walks, strikeouts and a last value that
// depends on the kind. A new game kind has to fit one of these layouts or get its own branch,
// since a kind not handled in the switch is worded as pitching.
std::string game_description(const LEAGUE_ACCOMPLISHMENT &record)
{
    const int16_t *value = record.values;
    const TEXT_PLACEHOLDERS teams = {{"%t", accomplishment_team_name(record.team_id, record.year)},
                                     {"%ot", accomplishment_team_name(value[VALUE_OPPONENT], record.year)}};
    TEXT_PLACEHOLDERS batting = teams;
    batting.insert(batting.end(), {{"%hr", accomplishment_number(value[2])},
                                   {"%h", accomplishment_number(value[0])},
                                   {"%ab", accomplishment_number(value[1])},
                                   {"%rbi", accomplishment_number(value[3])}});
    switch (record.kind) {
    case 1: return fill_placeholders_once("%hr Home Runs, %h for %ab, %rbi RBI versus %ot while playing for %t", batting);
    case 2:
    case 4:
        // Home runs are mentioned only when there are some: the values 6, 7, 0, 2 begin "6 Hits in
        // 7 AB, 2 RBI versus".
        return fill_placeholders_once(value[2] != 0
                                          ? "%h Hits in %ab AB, %hr HR and %rbi RBI versus %ot while playing for %t"
                                          : "%h Hits in %ab AB, %rbi RBI versus %ot while playing for %t",
                                      batting);
    default: break;   // 3 and 5
    }
    TEXT_PLACEHOLDERS pitching = teams;
    // For kind 3 the fourth value is the digit after the point of the innings: 8 and 1 give "8.1".
    // For kind 5 it is the perfect game mark tested below, so it is kept out of the innings.
    const std::string innings = record.kind == 3 ? accomplishment_number(value[0]) + "." + accomplishment_number(value[3])
                                                 : accomplishment_number(value[0]);
    pitching.insert(pitching.end(), {{"%ip", innings}, {"%bb", accomplishment_number(value[1])}, {"%k", accomplishment_number(value[2])}});
    std::string text = fill_placeholders_once("%k K, %bb BB and %ip IP versus %ot while playing for %t", pitching);
    if (record.kind == 5 && value[3] != 0)
        text += " (PERFECT GAME)";
    return text;
}

// The figures do not come from the record's values: they are recalculated into the player's own
// totals and read straight from there. The next calculation for the same player may overwrite
// them, so the text is completed before another one runs.
std::string season_description(const LEAGUE_ACCOMPLISHMENT &record, PLAYER &player, int32_t league_id)
{
    if (record.kind == KIND_SEASON_WINS) {
        player.calc_pitching_stats_for_year(record.year, league_id, 0, -1, 0);
        const PITCHING_STATS &p = player.pitching_totals;
        return fill_placeholders_once("%w-%l, %era ERA, %ip IP, %bb BB and %k K",
                                      {{"%w", accomplishment_number(p.w)},
                                       {"%l", accomplishment_number(p.l)},
                                       {"%era", double_to_string(p.era, 2).c_str()},
                                       {"%ip", innings_text(p.ip, p.ipf)},
                                       {"%bb", accomplishment_number(p.bb)},
                                       {"%k", accomplishment_number(p.k)}});
    }
    player.calc_batting_stats_for_year(record.year, league_id, 0, -1, 0);
    const BATTING_STATS &b = player.batting_totals;
    const TEXT_PLACEHOLDERS season = {{"%hr", accomplishment_number(b.hr)},
                                      {"%rbi", accomplishment_number(b.rbi)},
                                      {"%r", accomplishment_number(b.r)},
                                      {"%ab", accomplishment_number(b.ab)},
                                      {"%v", double_to_string(b.vorp, 1).c_str()},
                                      {"%avg", double_to_string(b.avg, 3).c_str()},
                                      {"%obp", double_to_string(b.obp, 3).c_str()},
                                      {"%slg", double_to_string(b.slg, 3).c_str()}};
    // Kind 7 leads with runs batted in; kinds 6 and 9 share the wording that leads with home runs.
    return fill_placeholders_once(record.kind == 7
                                      ? "%rbi RBI, %avg/%obp/%slg, %hr Home Runs and %r Runs in %ab AB, %v VORP"
                                      : "%hr Home Runs, %avg/%obp/%slg, %rbi RBI and %r Runs in %ab AB, %v VORP",
                                  season);
}

const char *milestone_unit(uint8_t kind)
{
    static const char *const UNITS[] = {" Hits", " Home Runs", " Runs Batted In", " Runs Scored",
                                        " Wins", " Strikeouts", " Saves"};
    if (kind == KIND_HITTING_STREAK)
        return " Games";
    // Kinds 10 to 16 take entries 0 to 6, so 11 gives " Home Runs"; a kind above 17 gets an empty
    // unit. The subtraction needs a kind of at least 10, which the caller has already tested. The
    // leading blank separates the unit from the number, as in "500 Home Runs".
    return kind - KIND_FIRST_MILESTONE < 7 ? UNITS[kind - KIND_FIRST_MILESTONE] : "";
}

std::string accomplishment_description(const LEAGUE_ACCOMPLISHMENT &record, PLAYER &player, int32_t league_id)
{
    // The tests run from the highest range down, so each needs only a lower bound; swapping the
    // first two would send milestones to the season text.
    if (record.kind >= KIND_FIRST_MILESTONE)
        return fill_placeholders_once("%n, while playing for %t",
                                      {{"%t", accomplishment_team_name(record.team_id, record.year)},
                                       {"%n", accomplishment_number(record.values[0]) + milestone_unit(record.kind)}});
    if (record.kind >= KIND_FIRST_SEASON)
        return season_description(record, player, league_id);
    return game_description(record);
}

// The eleven pages, this one plain, into the page-result text.
const std::string &accomplishments_menu(int32_t league_id, int16_t page_type)
{
    // The menu is returned as a reference to the shared buffer, so it has to be used before other
    // code clears or refills that buffer.
    std::string &menu = report_piece_buffer();
    menu.clear();
    TEMPLATES_ENGINE &delimiter = league_page_template("history_league_accomplishment_menu_delim.tpl");
    TEMPLATES_ENGINE &current = league_page_template("history_league_accomplishment_menu_text.tpl");
    TEMPLATES_ENGINE &link = league_page_template("history_league_accomplishment_menu_link.tpl");
    for (int16_t page = 1; page <= ACCOMPLISHMENT_PAGE_COUNT; ++page) {
        // Text already in the menu means an entry came before, so the delimiter goes between
        // entries and not ahead of the first.
        if (!menu.empty()) {
            delimiter.clear_token_values();
            menu += delimiter.get_template_text();
        }
        TEMPLATES_ENGINE &entry = page == page_type ? current : link;
        entry.clear_token_values();
        if (page != page_type) {
            entry.set_token("LEAGUE_ID", std::to_string(league_id).c_str());
            entry.set_token("Accomplishment_ID", std::to_string(page).c_str());
        }
        entry.set_text_token("Accomplishment", get_accomplishments_title(page).c_str());
        menu += entry.get_template_text();
    }
    return menu;
}

}   // namespace

VOND_STRING get_accomplishments_title(int16_t page_type)
{
    const ACCOMPLISHMENT_TEXTS *texts = accomplishment_page_texts(page_type);
    return VOND_STRING(texts ? texts->title : "");
}

VOND_STRING get_accomplishments_column_title(int16_t page_type)
{
    const ACCOMPLISHMENT_TEXTS *texts = accomplishment_page_texts(page_type);
    return VOND_STRING(texts ? texts->caption : "");
}

// From the start template on the result is true, even when no record matches and the page has no
// rows. The shared buffer is cleared in either case, also when the result is false.
bool write_history_league_accomplishments(DATA_FILE *file, int32_t league_id, int16_t page_type)
{
    LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    report_piece_buffer().clear();
    if (!file || !league)
        return false;
    // The clamp comes before the menu and the caption are made, so both agree with the rows and
    // the title lookup gets no number that would raise its error box.
    if (page_type < 1 || page_type > ACCOMPLISHMENT_PAGE_COUNT)
        page_type = 1;
    TEMPLATES_ENGINE &start = league_page_template("history_league_accomplishment_start.tpl");
    start.set_token("SUB_MENU", accomplishments_menu(league_id, page_type).c_str());
    start.set_token("ALIGN", "l");
    start.set_text_token("VALUE_CAPTION", get_accomplishments_column_title(page_type).c_str());
    start.write_template(file);
    TEMPLATES_ENGINE &line = league_page_template("history_league_accomplishment_line.tpl");
    bool shaded = true;
    for (int32_t i = 0; i < league->accomplishments.count(); ++i) {
        const LEAGUE_ACCOMPLISHMENT *record = league->accomplishments.get(i);
        // Skipped records leave the shading alone, so the rows that are written still alternate.
        if (!record || !accomplishment_page_shows(page_type, record->kind))
            continue;
        PLAYER *player = app_state.database->get_player(record->player_id);
        if (!player || player->deleted)
            continue;
        line.clear_token_values();
        line.set_token("PLAYER_ID", std::to_string(player->player_id).c_str());
        line.set_text_token("PLAYER_NAME", player->get_full_name(false).c_str());
        const bool season_kind = record->kind >= KIND_FIRST_SEASON && record->kind <= KIND_LAST_SEASON;
        // Kinds 6 to 9 cover a whole season, so they show just the year. Its text is a temporary
        // that lasts until this call ends.
        line.set_token("DATE", season_kind ? std::to_string(record->year).c_str()
                                           : page_date_text_ring.get_date_string(record->date, DATE_STYLE_MONTH_DAY_YEAR));
        line.set_token("ALIGN", "l");
        line.set_text_token("VALUE", accomplishment_description(*record, *player, league_id).c_str());
        // CLASS is set only on shaded rows, so the clearing at the top of the row is what keeps a
        // plain row from taking over the class of the one before.
        if (shaded)
            line.set_token("CLASS", "g");
        shaded = !shaded;
        line.write_template(file);
    }
    TEMPLATES_ENGINE &end = league_page_template("history_league_accomplishment_end.tpl");
    end.write_template(file);
    return true;
}
