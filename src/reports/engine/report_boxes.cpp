// report_boxes.cpp - the standings and leader boxes of the league and team
// pages.
#include "reports/engine/report_boxes.h"

#include <cstdio>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_leader_lists.h"
#include "model/leagues/league_structure.h"
#include "model/links/faces.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/people/statistic_codes.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// The box shows fewer lines than this; leader_rows returns at most ten rows but reads further down
// the list while the tenth value repeats, so a tie's size is counted in full.
constexpr int LEADER_ROWS = 10;
// Lines of a leader box, the first included. The loop in write_leader_box builds the token names
// LINE2 to LINE5 from it, so the start template has to offer as many.
constexpr int BOX_LINES = 5;
// A non-breaking space, which gives a filler line's cells content without visible text.
constexpr const char *BLANK = "&#160;";

// Any of the four may be null after standings_pieces; append_division and start_box don't check,
// so both callers test all four first.
struct STANDINGS_PIECES {
    TEMPLATES_ENGINE *start;
    TEMPLATES_ENGINE *header;
    TEMPLATES_ENGINE *line;
    TEMPLATES_ENGINE *end;
};

// The suffix goes between the part and the extension: "line" with "2" gives
// league_standings_box_line2.tpl, the form for a team's page, and an empty suffix the league
// page's form.
STANDINGS_PIECES standings_pieces(const char *suffix)
{
    const auto piece = [suffix](const char *part) {
        return get_template((std::string("league_standings_box_") + part + suffix + ".tpl").c_str());
    };
    return {piece("start"), piece("division_header"), piece("line"), piece("end")};
}

std::string team_name_with_nickname(const TEAM &team)
{
    std::string name = team.name.c_str();
    if (!team.nickname.is_empty())
        name += std::string(" ") + team.nickname.c_str();
    return name;
}

// Sorts and prints the records the teams hold at that moment, so the caller must have run
// compute_standings before. The output is appended, which lets get_standings_box call it once per
// division.
void append_division(const STANDINGS_PIECES &pieces, const DIVISION &division, std::string *out)
{
    pieces.header->set_text_token("DIVISION", division.name.c_str());
    append_filled_piece(pieces.header, out);
    PTRARRAY teams;
    list_division_teams(division, get_loaded_database(), &teams);
    teams.sort(compare_teams_in_standings_order, 0);
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM &team = *static_cast<const TEAM *>(teams.get(i));
        TEMPLATES_ENGINE *line = pieces.line;
        // One template object serves all rows. Without the clearing, the "g" set for rows 0, 2, 4
        // would carry over into the odd rows, which set no CLASS themselves.
        line->clear_token_values();
        if (i % 2 == 0)
            line->set_token("CLASS", "g");
        line->set_token("TEAM_URL", ("team_" + std::to_string(team.team_id) + ".html").c_str());
        line->set_text_token("TEAM_NAME", team_name_with_nickname(team).c_str());
        line->set_token("W", std::to_string(team.w).c_str());
        line->set_token("L", std::to_string(team.l).c_str());
        // The standings leave the percentage to the record's own step.
        const int decided = team.w + team.l;
        // The cast keeps the division from being an integer one: 3 wins and 1 loss give 0.75, not
        // 0. A club without a decision gets 0.0 instead of a division by zero.
        line->set_token("PCT", rate_to_text_3(decided > 0 ? static_cast<double>(team.w) / decided : 0.0));
        line->set_token("GB", team.gb == 0 ? "-" : rate_to_text_1(team.gb));
        append_filled_piece(line, out);
    }
}

void start_box(const STANDINGS_PIECES &pieces, const std::string &title, std::string *out)
{
    pieces.start->set_text_token("TITLE", title.c_str());
    pieces.start->set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    append_filled_piece(pieces.start, out);
}

struct LEADER_CATEGORY {
    const char *name;
    int code;
};

// Indexed directly by the box type, so the order here must stay that of the LEADER_ constants. The
// batting categories come first because write_leader_box picks the tie picture with type <=
// LEADER_RBI.
constexpr LEADER_CATEGORY LEADER_CATEGORIES[] = {
    {"AVG", 526}, {"HR", 511}, {"RBI", 514}, {"W", 603}, {"ERA", 634}, {"K", 625},
};

std::string leader_value_text(const PLAYER &player, int type)
{
    const int code = LEADER_CATEGORIES[type].code;
    double value = 0;
    if (is_batting_code(code))
        get_batting_statistic(player.batting_totals, code, &value);
    else
        get_pitching_statistic(player.pitching_totals, code, &value);
    if (type == LEADER_AVG)
        return rate_to_text_3(value);
    char text[32];
    if (type == LEADER_ERA)
        std::snprintf(text, sizeof text, "%.2f", value);
    else
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    return text;
}

// The first entries of a leader list with the groups of equal texts they
// start or belong to.
struct LEADER_ROW {
    const PLAYER *player = nullptr;
    std::string value;
    int rank = 0;         // place of its group's first entry, from 1
    int place = 0;        // place within its group, from 1
    int group_size = 0;   // the whole group's, past the shown rows too
};

// Expects the list in leader order with no null entries, since only neighbours are joined into a
// group. With 12 players of whom the last four have "20", all 12 texts are read but ten rows
// returned: the ninth has rank 9, place 1, the tenth rank 9, place 2, and both a group size of 4.
std::vector<LEADER_ROW> leader_rows(const PTRARRAY &list, int type)
{
    std::vector<LEADER_ROW> rows;
    std::vector<std::string> texts;
    for (int32_t i = 0; i < list.count(); ++i) {
        std::string text = leader_value_text(*static_cast<const PLAYER *>(list.get(i)), type);
        // From the eleventh entry on, reading continues only while the text equals the one before
        // it. The index test comes first, so back() is never asked of an empty vector.
        if (i >= LEADER_ROWS && text != texts.back())
            break;
        texts.push_back(std::move(text));
    }
    for (size_t i = 0; i < texts.size() && i < LEADER_ROWS; ++i) {
        LEADER_ROW row;
        row.player = static_cast<const PLAYER *>(list.get(static_cast<int32_t>(i)));
        row.value = texts[i];
        size_t first = i;
        while (first > 0 && texts[first - 1] == texts[i])
            --first;
        // This scan runs over all the texts read, not just the ten that become rows, so a group
        // reaching past the tenth place is measured whole.
        size_t last = i;
        while (last + 1 < texts.size() && texts[last + 1] == texts[i])
            ++last;
        row.rank = static_cast<int>(first) + 1;
        row.place = static_cast<int>(i - first) + 1;
        row.group_size = static_cast<int>(last - first) + 1;
        rows.push_back(std::move(row));
    }
    return rows;
}

struct LEADER_PIECES {
    TEMPLATES_ENGINE *start;
    TEMPLATES_ENGINE *first_line;
    TEMPLATES_ENGINE *first_line_tie;
    TEMPLATES_ENGINE *line;
    TEMPLATES_ENGINE *line_tie;
};

// Team boxes use the templates with a "2" at the end of the name. The pointers are tested together
// in write_leader_box before any is used.
LEADER_PIECES leader_pieces(bool league_box)
{
    const char *suffix = league_box ? "" : "2";
    const auto piece = [suffix](const char *part) {
        return get_template((std::string("box_leaders_") + part + suffix + ".tpl").c_str());
    };
    return {piece("start"), piece("first_line"), piece("first_line_tie"), piece("line"), piece("line_tie")};
}

// Null when no database is loaded or the player's team number finds no club; write_leader_box then
// fills in club 0 and an empty abbreviation.
const TEAM *team_of(const PLAYER &player)
{
    const DATABASE *database = get_loaded_database();
    return database ? database->get_team(player.team_id) : nullptr;
}

std::string leader_name(const PLAYER &player, bool league_box)
{
    return league_box ? player.get_full_name().c_str() : box_score_short_name(&player);
}

// A leader no longer with a club (released since) has none to name: the
// link to club 0 and the dash before it go, so his line does not end in
// " - ".
void drop_missing_club(std::string *text)
{
    // Must match the link the filled line templates produce character for character; if their
    // markup changes, the search finds nothing and the text stays as it is.
    static const std::string LINK = "<a href=\"../teams/team_0.html\">";
    static const std::string DASH = " - ";
    const size_t open = text->find(LINK);
    // A missing link is passed on as npos, so the one test below covers both a missing link and a
    // missing closing tag.
    const size_t close = open == std::string::npos ? open : text->find("</a>", open);
    if (close == std::string::npos)
        return;
    size_t from = open;
    if (from >= DASH.size() && text->compare(from - DASH.size(), DASH.size(), DASH) == 0)
        from -= DASH.size();
    // The 4 is the length of the closing tag, so the erased stretch runs from the dash, if there
    // was one, through the end of the link.
    text->erase(from, close + 4 - from);
}

std::string tie_text(int count, const char *words)
{
    return std::to_string(count) + words;
}

}   // namespace

// One string shared by the box functions of the page code here: each clears it first and leaves
// its result in it. A caller has to use or copy the text before asking for the next box, and an
// empty buffer means there was no box to show.
std::string &report_piece_buffer()
{
    static std::string buffer;
    return buffer;
}

// Leaves the buffer empty when the league or sub-league isn't found, the sub-league has no teams
// or a template is missing. These tests all come before the first append, so no half box results.
void get_standings_box(int32_t sub_league_index, int32_t league_id)
{
    std::string &out = report_piece_buffer();
    out.clear();
    const DATABASE *database = get_loaded_database();
    LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    const SUB_LEAGUE *sub_league = league ? league->get_sub_league(sub_league_index) : nullptr;
    if (!sub_league || league->count_teams(sub_league_index) == 0)
        return;
    const STANDINGS_PIECES pieces = standings_pieces("");
    if (!pieces.start || !pieces.header || !pieces.line || !pieces.end)
        return;
    // Comes before the divisions are appended, as append_division only sorts and prints and works
    // out nothing but the percentage.
    league->compute_standings();
    // The two blanks are the page's own; they show as one.
    start_box(pieces, std::string(sub_league->name.c_str()) + "  Standings", &out);
    for (int32_t d = 0; d < sub_league->division_count(); ++d)
        append_division(pieces, *sub_league->get_division(d), &out);
    append_filled_piece(pieces.end, &out);
}

// The team page's form: just the division the team plays in, under a plain title. The buffer stays
// empty if the team, its sub-league, a division holding it or a template isn't found.
void get_standings_box2(int32_t team_id)
{
    std::string &out = report_piece_buffer();
    out.clear();
    const DATABASE *database = get_loaded_database();
    const TEAM *team = database ? database->get_team(team_id) : nullptr;
    LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    const SUB_LEAGUE *sub_league = league ? league->get_sub_league(team->sub_league_id) : nullptr;
    if (!sub_league)
        return;
    const DIVISION *division = nullptr;
    // The division is found by asking each one for the team; the loop ends at the first that has
    // it.
    for (int32_t d = 0; d < sub_league->division_count() && !division; ++d)
        if (sub_league->get_division(d)->has_team(team_id))
            division = sub_league->get_division(d);
    const STANDINGS_PIECES pieces = standings_pieces("2");
    if (!division || !pieces.start || !pieces.header || !pieces.line || !pieces.end)
        return;
    league->compute_standings();
    start_box(pieces, "Standings", &out);
    append_division(pieces, *division, &out);
    append_filled_piece(pieces.end, &out);
}

// Builds the list for the league or the team and leaves the writing to write_leader_box. An
// unknown league or team is reported in a message box, while a type out of range just returns
// false.
bool get_leader_box(int32_t id, bool league_box, int type)
{
    std::string &out = report_piece_buffer();
    out.clear();
    // Has to precede the lookup in LEADER_CATEGORIES, which has no bounds check of its own.
    if (type < LEADER_AVG || type > LEADER_STRIKEOUTS)
        return false;
    const LEADER_CATEGORY &category = LEADER_CATEGORIES[type];
    const DATABASE *database = get_loaded_database();
    PTRARRAY list;
    TEAM *box_team = nullptr;
    if (league_box) {
        LEAGUE *league = database ? database->get_league(id) : nullptr;
        if (!league) {
            error_msgbox("get_leader_box - could not load league!");
            return false;
        }
        league->build_leader_list(&list, category.code, LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 0, 0, false, SPLIT_OVERALL);
    } else {
        box_team = database ? database->get_team(id) : nullptr;
        if (!box_team) {
            error_msgbox("get_leader_box - could not load team!");
            return false;
        }
        box_team->build_leader_list(&list, category.code, 0, 0, 0);
    }
    return write_leader_box(list, league_box, type, box_team);
}

// Can also be called with a list built elsewhere, so it repeats the type test. The buffer is
// filled only at the very end, and a false return therefore leaves it empty. box_team is used for
// team boxes only; league boxes look up each player's own club.
bool write_leader_box(const PTRARRAY &list, bool league_box, int type, const TEAM *box_team)
{
    std::string &out = report_piece_buffer();
    out.clear();
    if (type < LEADER_AVG || type > LEADER_STRIKEOUTS)
        return false;
    const LEADER_CATEGORY &category = LEADER_CATEGORIES[type];
    const std::vector<LEADER_ROW> rows = leader_rows(list, type);
    const LEADER_PIECES pieces = leader_pieces(league_box);
    if (rows.empty() || !pieces.start || !pieces.first_line || !pieces.first_line_tie || !pieces.line
        || !pieces.line_tie)
        return false;

    // The start piece isn't cleared like the others, so every token it uses here must be set on
    // each path, IMAGE in both branches and the unused lines with blanks.
    TEMPLATES_ENGINE *start = pieces.start;
    const std::string title = std::string(league_box ? "League Leaders " : "Team Leaders ") + category.name;
    start->set_text_token("TITLE", title.c_str());
    start->set_text_token("TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    start->set_token("CATEGORY", category.name);
    start->set_token("VALUE1", rows[0].value.c_str());

    std::string line_text;
    size_t next = 0;
    const LEADER_ROW &leader = rows[0];
    if (leader.group_size == 1) {
        TEMPLATES_ENGINE *first = pieces.first_line;
        first->clear_token_values();
        first->set_token("PLAYER1ID", std::to_string(leader.player->player_id).c_str());
        first->set_text_token("PLAYER1NAME", leader_name(*leader.player, league_box).c_str());
        const TEAM *team = league_box ? team_of(*leader.player) : box_team;
        if (league_box) {
            first->set_token("Delim", team ? " - " : "");
            // The 0 is what drop_missing_club looks for in the finished link.
            first->set_token("TEAM1ID", std::to_string(team ? team->team_id : 0).c_str());
            first->set_text_token("TEAM1NAME", team ? team->abbr.c_str() : "");
        }
        first->set_token("VALUE1", leader.value.c_str());
        const char *picture = faces_person_link.get_default_picture_file_name(leader.player);
        start->set_text_token("IMAGE", person_picture_address(picture, "default_player_photo.png").c_str());
        append_filled_piece(first, &line_text);
        if (league_box && !team)
            drop_missing_club(&line_text);
        next = 1;
    } else {
        TEMPLATES_ENGINE *first = pieces.first_line_tie;
        first->clear_token_values();
        first->set_token("TEXT", tie_text(leader.group_size, " tied with").c_str());
        first->set_token("VALUE1", leader.value.c_str());
        start->set_token("IMAGE", type <= LEADER_RBI ? "../images/tie_hitter.jpg" : "../images/tie_pitcher.jpg");
        append_filled_piece(first, &line_text);
    }
    start->set_token("LINE1", line_text.c_str());

    for (int number = 2; number <= BOX_LINES; ++number, ++next) {
        line_text.clear();
        const std::string token = "LINE" + std::to_string(number);
        if (next >= rows.size()) {
            TEMPLATES_ENGINE *tie = pieces.line_tie;
            tie->clear_token_values();
            tie->set_token("TEXT", BLANK);
            tie->set_token("VALUE2", BLANK);
            append_filled_piece(tie, &line_text);
            start->set_token(token.c_str(), line_text.c_str());
            continue;
        }
        const LEADER_ROW &row = rows[next];
        std::string tied;
        if (number == BOX_LINES || next + 1 == rows.size()) {
            if (row.place == 1 && row.group_size > 1)
                tied = tie_text(row.group_size, " tied with");
            else if (row.place > 1 && row.place < row.group_size)
                tied = tie_text(row.group_size - row.place + 1, " more tied with");
        }
        if (!tied.empty()) {
            TEMPLATES_ENGINE *tie = pieces.line_tie;
            tie->clear_token_values();
            tie->set_token("TEXT", tied.c_str());
            // The rank of the group's first entry, so tied players all show the same number and
            // the next one skips ahead: 1, 2, 2, 4.
            tie->set_token("RANK2", std::to_string(row.rank).c_str());
            tie->set_token("VALUE2", row.value.c_str());
            append_filled_piece(tie, &line_text);
        } else {
            TEMPLATES_ENGINE *line = pieces.line;
            line->clear_token_values();
            line->set_token("RANK2", std::to_string(row.rank).c_str());
            line->set_token("PLAYER2ID", std::to_string(row.player->player_id).c_str());
            line->set_text_token("PLAYER2NAME", leader_name(*row.player, league_box).c_str());
            line->set_token("VALUE2", row.value.c_str());
            const TEAM *team = league_box ? team_of(*row.player) : box_team;
            line->set_token("TEAM2ID", std::to_string(team ? team->team_id : 0).c_str());
            line->set_text_token("TEAM2NAME", team ? team->abbr.c_str() : "");
            append_filled_piece(line, &line_text);
            if (!team)
                drop_missing_club(&line_text);
        }
        start->set_token(token.c_str(), line_text.c_str());
    }
    out = start->get_template_text();
    return true;
}
