// box_score_page.cpp - the box score page of a finished game.
#include "reports/engine/box_score_page.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/player_prefetch.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "news/mail/news_types.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/prefetch.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/box_score_summaries.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *LOG_TAG = "write_boxscores";
constexpr const char *BREAK = "<br>";
constexpr int SIDE_VISITOR = 0;
constexpr int SIDE_HOME = 1;
constexpr int SKY_CLEAR = 1;
constexpr int SKY_PARTLY_CLOUDY = 2;
constexpr int SKY_CLOUDY = 3;
constexpr int SNOW_BELOW_DEGREES = 34;

// The scoreboard's tokens of each side, by name: NAME_, COLUMNS_, _R, _H, _E.
struct SIDE_TOKENS {
    TEMPLATE_TOKEN_NAME name, columns, runs, hits, errors;
};
constexpr SIDE_TOKENS SIDE_TOKEN_NAMES[GAME_SIDES] = {
    {"NAME_VISITOR_TEAM"_token, "COLUMNS_VISITOR_TEAM"_token, "VISITOR_R"_token, "VISITOR_H"_token,
     "VISITOR_E"_token},
    {"NAME_HOME_TEAM"_token, "COLUMNS_HOME_TEAM"_token, "HOME_R"_token, "HOME_H"_token, "HOME_E"_token}};

TEMPLATES_ENGINE *basic(int number)
{
    return TEMPLATES_ENGINE::load_template_from_cache(number);
}

std::string number(long value)
{
    return std::to_string(value);
}

// A value's decimal text made in its own room, for a piece filled by
// append_filled_with: the line's numbers need no string each.
struct NUMBER_ROOM {
    char digits[24];

    std::string_view of(long value)
    {
        const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return {digits, static_cast<size_t>(end - digits)};
    }
    // A pitcher's innings and their thirds: "6.2".
    std::string_view of_innings(long whole, long thirds)
    {
        char *end = std::to_chars(digits, digits + sizeof digits / 2, whole).ptr;
        *end++ = '.';
        end = std::to_chars(end, digits + sizeof digits, thirds).ptr;
        return {digits, static_cast<size_t>(end - digits)};
    }
};

void make_name_with_nickname(const TEAM &team, std::string *name)
{
    name->assign(team.name.c_str());
    if (!team.nickname.is_empty()) {
        *name += ' ';
        *name += team.nickname.c_str();
    }
}

bool same_moment(const CALENDAR_DATE &a, const CALENDAR_DATE &b)
{
    return a.same_day(b) && a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

// The date texts of the world's day, the same on every page of a day: made
// again only when the date they were made from moves.
struct DAY_TEXTS {
    bool made = false;
    CALENDAR_DATE made_from;
    std::string weekday_date;   // with the day of the week
    std::string date;

    void take(const CALENDAR_DATE &day)
    {
        if (made && same_moment(day, made_from))
            return;
        made = true;
        made_from = day;
        weekday_date = get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, day).c_str();
        date = get_date_text(DATE_STYLE_MONTH_DAY_YEAR, day).c_str();
    }
};

// The texts of a page kept between pages, so that a warm writer mostly
// reuses their storage.
struct PAGE_TEXTS {
    std::string scratch;
    // A line's texts that are not numbers, their room kept from line to line.
    std::string spacer, positions, result, escaped_url, escaped_name, escaped_result;
    std::string batting[GAME_SIDES];
    std::string pitching[GAME_SIDES];
    std::string batting_summary[GAME_SIDES];
    std::string pitching_summary[GAME_SIDES];
    std::string notes;
    // Each team's name with its nickname, made once a page for the
    // headings, the title and the scoreboard that show it.
    std::string team_names[GAME_SIDES];
    BOX_SCORE_NAMES names;   // emptied before each page
    DAY_TEXTS day;
    // A side's batters in their order, each with whether he came in for
    // another in his slot.
    std::vector<std::pair<PLAYER *, bool>> batters;
};

// What a page's line of a player reads of him that the game did not leave
// in cache, asked for two lines ahead: the fields his kept names are
// checked by and the heads of his season lines (offsets, as the player
// prefetches take them). A line ahead, once those are in, the kept names
// and the newest season lines themselves: the line's own reads then wait
// on none of them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
void prefetch_line_player(const PLAYER *player)
{
    if (player)
        prefetch_lines_at<offsetof(PLAYER, person_type), offsetof(PLAYER, names_revision),
                          offsetof(PLAYER, batting_lines), offsetof(PLAYER, pitching_lines)>(player);
}
#pragma GCC diagnostic pop

void prefetch_line_season(const PLAYER *player, const BOX_SCORE_NAMES &names, bool pitching)
{
    if (!player)
        return;
    names.prefetch(player);
    if (pitching)
        prefetch_newest_lines(player->pitching_lines, GAME_NEWEST_PITCHING_LINES);
    else
        prefetch_newest_lines(player->batting_lines, GAME_NEWEST_BATTING_LINES);
}

// Asked before the line ahead of next is written: next's kept names and
// season lines, and the player of the line after next.
template <typename PLAYER_AT, typename INDEX>
void prefetch_ahead_of(PLAYER_AT player_at, INDEX next, const BOX_SCORE_NAMES &names, bool pitching)
{
    prefetch_line_player(player_at(next + 1));
    prefetch_line_season(player_at(next), names, pitching);
}

class BOX_SCORE_WRITER {
public:
    BOX_SCORE_WRITER(GAME &game, TEMPLATES_ENGINE &page)
        : game(game), scheduled(*game.scheduled_game), league(*game.league), page(page)
    {
        if (const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr)
            today = world->current_date;
    }

    void fill_page();

private:
    const TEAM &team(int side) const { return *game.teams[side]; }
    // A table's heading names the side's team: both sides' tables stand
    // on one page.
    TEMPLATES_ENGINE *side_header(int number, int side) const
    {
        TEMPLATES_ENGINE *header = basic(number);
        if (header)
            header->set_text_token("TEAM_NAME"_token, texts.team_names[side]);
        return header;
    }
    int runs(int side) const { return side == SIDE_VISITOR ? scheduled.runs0 : scheduled.runs1; }
    int hits(int side) const { return side == SIDE_VISITOR ? scheduled.hits0 : scheduled.hits1; }
    int errors(int side) const { return side == SIDE_VISITOR ? scheduled.errors0 : scheduled.errors1; }

    void set_header_tokens();
    void set_scoreboard();
    void set_recap();
    void write_batting_lines(int side);
    void write_pitching_lines(int side);
    void compute_season_batting(PLAYER *player) const;
    void compute_season_pitching(PLAYER *player) const;
    void make_pitcher_result(const PLAYER &pitcher, std::string *result) const;
    void set_game_notes();
    void add_note(const char *caption, const std::string &text, bool with_break = true);
    std::string weather_text() const;

    GAME &game;
    const SCHEDULED_GAME &scheduled;
    const LEAGUE &league;
    TEMPLATES_ENGINE &page;
    CALENDAR_DATE today;
    std::string game_id;
    std::string subtitle;
    std::string header_title;
    static PAGE_TEXTS texts;
};

PAGE_TEXTS BOX_SCORE_WRITER::texts;

void BOX_SCORE_WRITER::fill_page()
{
    texts.names.clear();
    for (int side : {SIDE_VISITOR, SIDE_HOME})
        make_name_with_nickname(team(side), &texts.team_names[side]);
    set_header_tokens();
    set_scoreboard();
    set_recap();
    for (int side : {SIDE_VISITOR, SIDE_HOME})
        write_batting_lines(side);
    for (int side : {SIDE_VISITOR, SIDE_HOME})
        write_batting_summary(game, side, &texts.batting_summary[side], &texts.names);
    for (int side : {SIDE_VISITOR, SIDE_HOME})
        write_pitching_lines(side);
    for (int side : {SIDE_VISITOR, SIDE_HOME})
        write_pitching_summary(game, side, &texts.pitching_summary[side], &texts.names);
    page.set_token("Linescores_Batting_Visiting_Team"_token, texts.batting[SIDE_VISITOR]);
    page.set_token("Linescores_Batting_Home_Team"_token, texts.batting[SIDE_HOME]);
    page.set_token("Summary_Batting_Visiting_Team"_token, texts.batting_summary[SIDE_VISITOR]);
    page.set_token("Summary_Batting_Home_Team"_token, texts.batting_summary[SIDE_HOME]);
    page.set_token("Linescores_Pitching_Visiting_Team"_token, texts.pitching[SIDE_VISITOR]);
    page.set_token("Linescores_Pitching_Home_Team"_token, texts.pitching[SIDE_HOME]);
    page.set_token("Summary_Pitching_Visiting_Team"_token, texts.pitching_summary[SIDE_VISITOR]);
    page.set_token("Summary_Pitching_Home_Team"_token, texts.pitching_summary[SIDE_HOME]);
    set_game_notes();
    if (TEMPLATES_ENGINE *footer = basic(BT_PAGE_FOOTER))
        page.set_token("PAGE_FOOTER"_token, footer->get_template_view());
    if (TEMPLATES_ENGINE *bottom = basic(BT_PAGE_BOTTOM_LINE)) {
        bottom->set_text_token("VERSION"_token, get_report_version_text().c_str());
        page.set_token("PAGE_BOTTOM_LINE"_token, bottom->get_template_view());
    }
}

void BOX_SCORE_WRITER::set_header_tokens()
{
    game_id = number(scheduled.game_id);
    texts.day.take(today);
    subtitle = "Game ID: " + game_id + " - " + texts.day.weekday_date;
    header_title = texts.team_names[SIDE_VISITOR] + " at " + texts.team_names[SIDE_HOME];
    const std::string &date = texts.day.date;
    const std::string title = std::string(league.abbr.c_str()) + " Box Scores, " + header_title + ", " + date;
    const auto put_with_upper = [&](const TEMPLATE_TOKEN_NAME &token, const TEMPLATE_TOKEN_NAME &upper_token,
                                    const char *value) {
        page.set_text_token(token, value);
        page.set_text_token(upper_token, report_upper_case(value));
    };
    put_with_upper("SUBTITLE"_token, "SUBTITLE_UPPER"_token, subtitle.c_str());
    page.set_token("GAME_ID"_token, game_id);
    put_with_upper("HEADERTITLE"_token, "HEADERTITLE_UPPER"_token, header_title.c_str());
    put_with_upper("HOME_NAME"_token, "HOME_NAME_UPPER"_token, team(SIDE_HOME).name.c_str());
    put_with_upper("VISITOR_NAME"_token, "VISITOR_NAME_UPPER"_token, team(SIDE_VISITOR).name.c_str());
    page.set_text_token("TITLE"_token, title.c_str());
    set_league_identity_tokens(&page, league);
    page.set_token("LEAGUE_FG_COLOR"_token, report_colour_text(league.get_text_color()));
    page.set_token("LEAGUE_BG_COLOR"_token, report_colour_text(league.get_background_color()));
}

void BOX_SCORE_WRITER::set_scoreboard()
{
    TEMPLATES_ENGINE *board = basic(BT_SCOREBOARD);
    if (!board)
        return;
    board->set_text_token("Subtitle"_token, subtitle);
    board->set_token("GAME_ID"_token, game_id);
    board->set_text_token("LEAGUE_NAME"_token, league.name.c_str());
    board->set_text_token("LEAGUE_NAME_UPPER"_token, report_upper_case(league.name.c_str()));
    board->set_text_token("HEADERTITLE"_token, header_title);
    board->set_text_token("HEADERTITLE_UPPER"_token, report_upper_case(header_title.c_str()));
    board->set_image_token(REPORT_TEAM_LOGO_FOLDER, team(SIDE_VISITOR).logo_file.c_str(), "LOGO_URL_VISITOR_TEAM_");
    board->set_image_token(REPORT_TEAM_LOGO_FOLDER, team(SIDE_HOME).logo_file.c_str(), "LOGO_URL_HOME_TEAM_");
    const int innings = scheduled.innings < SCHEDULED_GAME_INNINGS ? scheduled.innings : SCHEDULED_GAME_INNINGS - 1;
    board->set_token("NUMBER_OF_COLUMNS"_token, number(innings + 4));
    board->set_token("TEAMIDVISITOR"_token, number(team(SIDE_VISITOR).team_id));
    board->set_token("TEAMIDHOME"_token, number(team(SIDE_HOME).team_id));

    std::string &text = texts.scratch;
    text.clear();
    TEMPLATES_ENGINE *title = basic(BT_SCOREBOARD_COLUMN_TITLE);
    static constexpr TEMPLATE_TOKEN_NAME TITLE_NAME = "TITLE"_token;
    static constexpr TEMPLATE_TOKEN_NAME VALUE_NAME = "VALUE"_token;
    NUMBER_ROOM room;
    for (int inning = 1; inning <= innings && title; ++inning) {
        const std::string_view shown = room.of(inning);
        title->append_filled_with(&TITLE_NAME, &shown, 1, &text);
    }
    board->set_token("COLUMNS_TITLES"_token, text);

    const int name_pieces[GAME_SIDES][2] = {
        {BT_SCOREBOARD_TEAM_NAME_VISITOR, BT_SCOREBOARD_TEAM_NAME_VISITOR_LEADING},
        {BT_SCOREBOARD_TEAM_NAME_HOME, BT_SCOREBOARD_TEAM_NAME_HOME_LEADING}};
    const int value_pieces[GAME_SIDES] = {BT_SCOREBOARD_VALUE_VISITOR, BT_SCOREBOARD_VALUE_HOME};
    for (int side : {SIDE_VISITOR, SIDE_HOME}) {
        const SIDE_TOKENS &tokens = SIDE_TOKEN_NAMES[side];
        const bool leading = runs(side) > runs(1 - side);
        text.clear();
        TEMPLATES_ENGINE *name = basic(name_pieces[side][leading ? 1 : 0]);
        if (name)
            name->set_text_token("TEAM_NAME"_token, texts.team_names[side]);
        append_filled_piece(name, &text);
        board->set_token(tokens.name, text);
        text.clear();
        TEMPLATES_ENGINE *value = basic(value_pieces[side]);
        for (int inning = 1; inning <= innings; ++inning) {
            const int scored = scheduled.inning_runs[side][inning - 1];
            // The home side that leads after the visitors' last half did
            // not need to bat.
            const bool not_batted = side == SIDE_HOME && inning == innings && scored == 0 && leading;
            const std::string_view shown = not_batted ? std::string_view("X") : room.of(scored);
            if (value)
                value->append_filled_with(&VALUE_NAME, &shown, 1, &text);
        }
        board->set_token(tokens.columns, text);
        board->set_token(tokens.runs, number(runs(side)));
        board->set_token(tokens.hits, number(hits(side)));
        board->set_token(tokens.errors, number(errors(side)));
    }
    std::string board_text(board->get_template_view());
    // The All-Star teams have no team pages.
    for (int side : {SIDE_VISITOR, SIDE_HOME})
        if (team(side).allstar_team)
            drop_links_to(&board_text, "../teams/team_" + number(team(side).team_id) + ".html");
    page.set_token("Scoreboard"_token, board_text);
}

void BOX_SCORE_WRITER::set_recap()
{
    if (game.recap_text.is_empty() && game.recap_title.is_empty())
        return;
    TEMPLATES_ENGINE *recap = basic(BT_BOXSCORES_RECAP);
    if (!recap)
        return;
    if (!game.recap_title.is_empty())
        recap->set_text_token("SUBJECT"_token, game.recap_title.c_str());
    if (!game.recap_text.is_empty())
        recap->set_token("RECAP"_token, make_box_score_recap_html(game));
    page.set_token("RECAP"_token, recap->get_template_view());
}

void BOX_SCORE_WRITER::compute_season_batting(PLAYER *player) const
{
    switch (scheduled.game_type) {
    case GT_SPRING: player->get_batting_stats_by_type(SPLIT_SPRING_TRAINING, scheduled.league_id, 0, 0, 0); break;
    case GT_PLAYOFF: player->get_batting_stats_by_type(SPLIT_PLAYOFFS, scheduled.league_id, 0, 0, 0); break;
    // The league's season lines of this year, where the game's own line went.
    default: player->calc_season_batting_stats(scheduled.league_id, 0, 0, SPLIT_OVERALL, -1); break;
    }
}

void BOX_SCORE_WRITER::compute_season_pitching(PLAYER *player) const
{
    int split = 0;
    switch (scheduled.game_type) {
    case GT_SPRING: split = SPLIT_SPRING_TRAINING; break;
    case GT_PLAYOFF: split = SPLIT_PLAYOFFS; break;
    case GT_ALLSTAR: split = SPLIT_ALL_STAR_GAME; break;
    case GT_EXHIBITION: split = SPLIT_EXHIBITION; break;
    default: break;
    }
    if (split != 0)
        player->get_pitching_stats_by_type(split, scheduled.league_id, 0, 0, 0);
    else
        player->calc_season_pitching_stats(scheduled.league_id, 0, 0, SPLIT_OVERALL, -1);
}

void BOX_SCORE_WRITER::write_batting_lines(int side)
{
    std::string &out = texts.batting[side];
    out.clear();
    append_filled_piece(side_header(BT_LINESCORES_BATTING_HEADER, side), &out);
    TEMPLATES_ENGINE *line_piece = basic(BT_LINESCORES_BATTING_LINE);
    long totals[7] = {};   // AB, R, H, RBI, BB, K, LOB
    std::vector<std::pair<PLAYER *, bool>> &batters = texts.batters;
    batters.clear();
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const PTRARRAY &players = game.lineup_slot_players[side][slot];
        for (int32_t i = 0; i < players.count(); ++i)
            if (PLAYER *player = players.get_as<PLAYER>(i))
                batters.emplace_back(player, i > 0);
    }
    const auto batter_at = [&](size_t at) { return at < batters.size() ? batters[at].first : nullptr; };
    prefetch_line_player(batter_at(0));
    prefetch_ahead_of(batter_at, size_t{0}, texts.names, false);
    for (size_t at = 0; at < batters.size(); ++at) {
        PLAYER *player = batters[at].first;
        prefetch_ahead_of(batter_at, at + 1, texts.names, false);
        compute_season_batting(player);
        static const BASIC_BATTING_STATS NO_LINE;
        const BASIC_BATTING_STATS &line = player->cur_game_batting_line ? *player->cur_game_batting_line : NO_LINE;
        std::string &spacer = texts.spacer;
        spacer.assign(batters[at].second ? "&#160;&#160; " : "");
        if (player->game_block.substitution_number > 0) {
            spacer += substitution_letter(player->game_block.substitution_number);
            spacer += '-';
        }
        std::string &positions = texts.positions;
        positions.clear();
        for (uint8_t code : player->game_positions_played) {
            if (code == 0)
                break;
            if (!positions.empty())
                positions += ", ";
            positions += position_code_text(code);
        }
        const long values[7] = {line.ab, line.r, line.h, line.rbi, line.bb, line.k,
                                player->game_block.runners_left_on_base};
        for (int v = 0; v < 7; ++v)
            totals[v] += values[v];
        if (!line_piece)
            continue;
        // The names go in with the numbers, escaped as set_text_token
        // would put them: one fill of the piece, no token looked for.
        const BOX_SCORE_NAMES::NAMES &named = texts.names.of(player);
        static constexpr TEMPLATE_TOKEN_NAME NAMES[] = {
            "Player_URL"_token, "Player_Name"_token, "Spacer"_token, "Player_Position"_token,
            "AB"_token,         "R"_token,           "H"_token,      "RBI"_token,
            "BB"_token,         "K"_token,           "LOB"_token,    "AVG"_token,
            "HR"_token,         "TRBI"_token};
        NUMBER_ROOM rooms[10];
        const std::string_view shown[] = {box_score_text_value(*line_piece, named.page_name, &texts.escaped_url),
                                          box_score_text_value(*line_piece, named.short_name, &texts.escaped_name),
                                          spacer,
                                          positions,
                                          rooms[0].of(values[0]),
                                          rooms[1].of(values[1]),
                                          rooms[2].of(values[2]),
                                          rooms[3].of(values[3]),
                                          rooms[4].of(values[4]),
                                          rooms[5].of(values[5]),
                                          rooms[6].of(values[6]),
                                          rate_to_text_3(player->batting_totals.avg),
                                          rooms[7].of(player->batting_totals.hr),
                                          rooms[8].of(player->batting_totals.rbi)};
        static_assert(std::size(NAMES) == std::size(shown), "a value for every name");
        line_piece->append_filled_with(NAMES, shown, std::size(NAMES), &out);
    }
    if (TEMPLATES_ENGINE *sum = basic(BT_LINESCORES_BATTING_TOTALS)) {
        static constexpr TEMPLATE_TOKEN_NAME NAMES[] = {"Caption"_token,   "Total_AB"_token, "Total_R"_token,
                                                        "Total_H"_token,   "Total_RBI"_token, "Total_BB"_token,
                                                        "Total_K"_token,   "Total_LOB"_token};
        NUMBER_ROOM rooms[7];
        std::string_view shown[std::size(NAMES)] = {"Totals"};
        for (int v = 0; v < 7; ++v)
            shown[v + 1] = rooms[v].of(totals[v]);
        sum->append_filled_with(NAMES, shown, std::size(NAMES), &out);
    }
    append_filled_piece(basic(BT_LINESCORES_BATTING_FOOTER), &out);
}

void BOX_SCORE_WRITER::make_pitcher_result(const PLAYER &pitcher, std::string *result) const
{
    const PITCHING_STATS &season = pitcher.pitching_totals;
    const BASIC_PITCHING_STATS *line = pitcher.cur_game_pitching_line;
    NUMBER_ROOM room;
    const auto put_record = [&](const char *mark) {
        *result = mark;
        *result += " (";
        *result += room.of(season.w);
        *result += '-';
        *result += room.of(season.l);
        *result += ')';
    };
    const auto put_count = [&](const char *mark, long count) {
        *result += mark;
        *result += room.of(count);
        *result += ')';
    };
    result->clear();
    if (pitcher.player_id == scheduled.winning_pitcher)
        put_record("W");
    else if (pitcher.player_id == scheduled.losing_pitcher)
        put_record("L");
    else if (pitcher.player_id == scheduled.save_pitcher)
        put_count("SV (", season.s);
    else if (line && line->hld)
        put_count("H (", season.hld);
    if (line && line->bs)
        put_count("BS (", season.bs);
}

void BOX_SCORE_WRITER::write_pitching_lines(int side)
{
    std::string &out = texts.pitching[side];
    out.clear();
    append_filled_piece(side_header(BT_LINESCORES_PITCHING_HEADER, side), &out);
    TEMPLATES_ENGINE *line_piece = basic(BT_LINESCORES_PITCHING_LINE);
    const PTRARRAY &pitchers = game.pitchers_used[side];
    const auto pitcher_at = [&pitchers](int32_t at) {
        return at < pitchers.count() ? pitchers.get_as<PLAYER>(at) : nullptr;
    };
    prefetch_line_player(pitcher_at(0));
    prefetch_ahead_of(pitcher_at, 0, texts.names, true);
    for (int32_t i = 0; i < pitchers.count(); ++i) {
        PLAYER *pitcher = pitchers.get_as<PLAYER>(i);
        prefetch_ahead_of(pitcher_at, i + 1, texts.names, true);
        if (!pitcher || !line_piece)
            continue;
        compute_season_pitching(pitcher);
        static const BASIC_PITCHING_STATS NO_LINE;
        const BASIC_PITCHING_STATS &line = pitcher->cur_game_pitching_line ? *pitcher->cur_game_pitching_line : NO_LINE;
        const BOX_SCORE_NAMES::NAMES &named = texts.names.of(pitcher);
        make_pitcher_result(*pitcher, &texts.result);
        static constexpr TEMPLATE_TOKEN_NAME NAMES[] = {
            "Player_URL"_token, "Player_Name"_token, "Player_Result"_token, "Spacer"_token,
            "IP"_token,         "H"_token,           "R"_token,             "ER"_token,
            "BB"_token,         "K"_token,           "HR"_token,            "PI"_token,
            "PS"_token,         "ERA"_token};
        NUMBER_ROOM rooms[9];
        const std::string_view shown[] = {box_score_text_value(*line_piece, named.page_name, &texts.escaped_url),
                                          box_score_text_value(*line_piece, named.short_name, &texts.escaped_name),
                                          box_score_text_value(*line_piece, texts.result, &texts.escaped_result),
                                          "",
                                          rooms[8].of_innings(line.ip, line.ipf),
                                          rooms[0].of(line.ha),
                                          rooms[1].of(line.r),
                                          rooms[2].of(line.er),
                                          rooms[3].of(line.bb),
                                          rooms[4].of(line.k),
                                          rooms[5].of(line.hra),
                                          rooms[6].of(pitcher->game_block.pitches_today),
                                          rooms[7].of(pitcher->game_block.strikes_today),
                                          double_to_text_2(pitcher->pitching_totals.era)};
        static_assert(std::size(NAMES) == std::size(shown), "a value for every name");
        line_piece->append_filled_with(NAMES, shown, std::size(NAMES), &out);
    }
    append_filled_piece(basic(BT_LINESCORES_PITCHING_FOOTER), &out);
}

std::string BOX_SCORE_WRITER::weather_text() const
{
    const std::string degrees = number(game.temperature) + " degrees";
    if (game.roof_closed)
        return "Roof closed, " + degrees;
    const char *sky = game.weather == SKY_CLEAR       ? "Clear skies"
                      : game.weather == SKY_PARTLY_CLOUDY ? "Partly Cloudy"
                      : game.weather == SKY_CLOUDY        ? "Cloudy"
                      : game.temperature >= SNOW_BELOW_DEGREES ? "Rain"
                                                               : "Snow";
    std::string wind = "no wind";
    if (game.wind_speed != 0) {
        wind = "wind blowing %d at %m mph";
        wind.replace(wind.find("%m"), 2, number(game.wind_speed));
        wind.replace(wind.find("%d"), 2, get_wind_direction_text(game.wind_direction, false).c_str());
    }
    return std::string(sky) + " (" + degrees + "), " + wind;
}

void BOX_SCORE_WRITER::add_note(const char *caption, const std::string &text, bool with_break)
{
    std::string shown = caption;
    if (shown.empty() || shown.back() != ' ')
        shown += ' ';
    if (TEMPLATES_ENGINE *piece = basic(BT_GAME_NOTES_CAPTION)) {
        piece->set_text_token("Caption"_token, shown);
        append_filled_piece(piece, &texts.notes);
    }
    if (TEMPLATES_ENGINE *piece = basic(BT_GAME_NOTES_TEXT)) {
        piece->set_text_token("Text"_token, text);
        append_filled_piece(piece, &texts.notes);
    }
    if (with_break)
        texts.notes += BREAK;
}

void BOX_SCORE_WRITER::set_game_notes()
{
    std::string &notes = texts.notes;
    notes.clear();
    if (const PLAYER *star = game.player_of_the_game) {
        if (TEMPLATES_ENGINE *caption = basic(BT_GAME_NOTES_CAPTION)) {
            caption->set_text_token("Caption"_token, "Player of the Game: ");
            append_filled_piece(caption, &notes);
        }
        if (TEMPLATES_ENGINE *name = basic(BT_GAME_NOTES_PLAYERNAME)) {
            name->set_text_token("Player_Name"_token, star->get_full_name(false).c_str());
            name->set_text_token("Player_URL"_token, box_score_player_page_name(star));
            append_filled_piece(name, &notes);
        }
        notes += BREAK;
    }
    add_note("Ballpark: ", game.park ? game.park->name.c_str() : "");
    if (!game.park || game.park->type != PARK_TYPE_DOME)
        add_note("Weather: ", weather_text());
    add_note("Start Time: ", get_game_time_text(static_cast<int16_t>(scheduled.time), true).c_str());
    const long minutes = std::lround(game.elapsed_seconds / 60.0);
    char length[32];
    std::snprintf(length, sizeof length, "%ld:%02ld", minutes / 60, minutes % 60);
    add_note("Time: ", length);
    add_note("Attendance: ", number(game.attendance));
    if (!game.game_notes.is_empty())
        add_note("Special Notes: ", game.game_notes.c_str(), false);
    drop_trailing_break(&notes);
    page.set_token("Game_Notes"_token, notes);
}

}   // namespace

std::string make_box_score_recap_html(const GAME &game)
{
    VOND_STRING text(game.recap_text.c_str());
    text.escape_html();
    std::string html;
    for (const char *c = text.c_str(); *c; ++c) {
        if (*c == '\n')
            html += BREAK;
        else if (*c != '\r')
            html += *c;
    }
    VOND_STRING linked(html.c_str());
    PTRARRAY teams;
    PTRARRAY players;
    for (int side : {SIDE_VISITOR, SIDE_HOME}) {
        if (!game.teams[side])
            continue;
        teams.add(game.teams[side]);
        for (int32_t i = 0; i < game.teams[side]->game_players.count(); ++i)
            players.add(game.teams[side]->game_players.get(i));
    }
    add_team_links_to_text(&linked, teams, true, nullptr);
    add_player_links_to_text(&linked, players, true, nullptr);
    html = linked.c_str();
    drop_trailing_break(&html);
    return html;
}

bool write_boxscores(const char *file_name, const FOLDER &folder, GAME *game)
{
    if (!file_name || !*file_name || !game || !game->scheduled_game || !game->teams[SIDE_VISITOR]
        || !game->teams[SIDE_HOME]) {
        add_to_log_file(LOG_TAG, "Error: Missing parameter");
        return false;
    }
    if (!game->league) {
        add_to_log_file(LOG_TAG, "Error: Could not load league from game");
        return false;
    }
    bool written = false;
    TEMPLATES_ENGINE *page = TEMPLATES_ENGINE::load_template_from_cache(BT_BOXSCORES_PAGE);
    // Without its templates (the stand-in is empty) no page is written: an
    // empty file would stand where the box score belongs.
    if (page && page->is_loaded()) {
        set_head_bits_token(page);
        std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file(file_name, folder);
        if (file) {
            BOX_SCORE_WRITER(*game, *page).fill_page();
            written = page->write_template(file.get());
            // Only a close that reached the disk makes a whole page.
            written = close_data_file(file) && written;
        }
    }
    release_page_templates();
    return written;
}
