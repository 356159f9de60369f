// league_index_pages.cpp - the teams, players and history entrance pages.
#include "reports/league/league_index_pages.h"

#include <cctype>
#include <string>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/text_services.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

namespace {

// The division line template is filled through tokens named TEAM_1 up to this number, so changing
// it needs a template with as many places.
constexpr int TEAMS_PER_ROW = 3;
// A letter's list longer than this repeats the letter menu below it.
constexpr int32_t LETTER_MENU_REPEAT_AFTER = 20;

// ---- Teams

void append_division_rows(const DIVISION &division, int month, std::string *out)
{
    PTRARRAY teams;
    list_division_teams(division, app_state.database, &teams);
    teams.sort(compare_teams_in_standings_order, 0);
    TEMPLATES_ENGINE &row = league_page_template("league_teams_page_division_line.tpl");
    TEMPLATES_ENGINE &table = league_page_template("league_teams_page_team_table.tpl");
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM &team = *teams.get_as<TEAM>(i);
        table.set_image_token(REPORT_TEAM_LOGO_FOLDER, team.logo_file.c_str(), "TEAM_LOGO_");
        table.set_token("TEAM_ID", std::to_string(team.team_id).c_str());
        table.set_text_token("TEAM_NAME", team.get_name(true).c_str());
        table.set_token("MONTH", std::to_string(month).c_str());
        // Five teams give the places 0, 1, 2, 0, 1, which fill TEAM_1 to TEAM_3 of one row and
        // then TEAM_1 and TEAM_2 of a second.
        const int place = static_cast<int>(i % TEAMS_PER_ROW);
        row.set_token(("TEAM_" + std::to_string(place + 1)).c_str(), table.get_template_text());
        // The table's text goes into a token of the row and not through append_filled_piece, so
        // its own values are emptied here before the next team is set.
        table.clear_token_values();
        // A row is written when its last place is taken or the teams run out: with five teams at i
        // = 2 and i = 4. With six, both tests hold at i = 5 and the row is still written once. A
        // division without teams gets no row.
        if (place == TEAMS_PER_ROW - 1 || i + 1 == teams.count())
            append_filled_piece(&row, out);
    }
}

// Passed to write_league_page as its content step, so the league is known to exist and the page's
// head and header are already set. Each division becomes a header, its team rows and a footer, in
// the order of the sub leagues and their divisions.
void fill_teams_page(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    // This is the shared piece buffer, held by reference. The frame cleared it on opening the
    // page, and the pieces below are added to it, so code called in the loops must not clear it or
    // build its own text there.
    std::string &out = report_piece_buffer();
    const int month = league.world ? league.world->current_date.month : 0;
    TEMPLATES_ENGINE &header = league_page_template("league_teams_page_division_header.tpl");
    TEMPLATES_ENGINE &footer = league_page_template("league_teams_page_division_footer.tpl");
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *league.get_sub_league(s);
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            const DIVISION &division = *sub_league.get_division(d);
            const std::string title = std::string(sub_league.name.c_str()) + " " + division.name.c_str();
            header.set_text_token("DIVISION_TITLE", title.c_str());
            header.set_text_token("DIVISION_TITLE_UPPER", report_upper_case(title.c_str()).c_str());
            append_filled_piece(&header, &out);
            append_division_rows(division, month, &out);
            append_filled_piece(&footer, &out);
        }
    }
    // The pieces are finished markup, so they go in with set_token, while plain names and titles
    // use set_text_token.
    page.set_token("CONTENT", out.c_str());
}

// ---- Players

bool is_league_player(const PLAYER &player, int32_t league_id)
{
    if (player.deleted || player.retired)
        return false;
    // A free agent is listed with the league he last belonged to: one with last_league_id 5 counts
    // for league 5 whatever his league_id is. For a player who is not a free agent last_league_id
    // has no say.
    return player.league_id == league_id || (player.free_agent && player.last_league_id == league_id);
}

// The initial of the last name, accent-folded and upper-cased, is the letter.
bool has_initial(const PLAYER &player, const std::string &letter)
{
    // An empty last name leaves a zero here and matches no letter, so such a player is on no
    // letter's page although the overview page still counts him.
    const char initial[2] = {player.get_last_name()[0], 0};
    return initial[0] != 0 && compare_text_accent_folded(initial, letter.c_str(), true) == 0;
}

// Orders by name and then puts the higher organization_id first: of two players with the same
// name, the one of organization 12 comes before the one of organization 7. The name result is
// reduced to -1 or 1 because a wide int could change its sign when narrowed to int16_t.
int16_t compare_players_in_list_order(const void *player_a, const void *player_b, intptr_t)
{
    const PLAYER &a = *static_cast<const PLAYER *>(player_a);
    const PLAYER &b = *static_cast<const PLAYER *>(player_b);
    const int names = compare_person_names(a, b);
    if (names != 0)
        return names < 0 ? -1 : 1;
    if (a.organization_id != b.organization_id)
        return a.organization_id > b.organization_id ? -1 : 1;
    return 0;
}

std::string letter_menu(int32_t league_id)
{
    OWNED_PTRARRAY<VOND_STRING> letters;
    make_letter_list(&letters);
    TEMPLATES_ENGINE &link = league_page_template("player_sub_menu_link.tpl");
    TEMPLATES_ENGINE &delimiter = league_page_template("player_sub_menu_delim.tpl");
    std::string menu;
    for (int32_t i = 0; i < letters.count(); ++i) {
        if (i > 0)
            append_filled_piece(&delimiter, &menu);
        const std::string letter = letters.get(i)->c_str();
        link.set_token("League_ID", std::to_string(league_id).c_str());
        link.set_token("Letter", letter.c_str());
        // The file names of the letter pages hold the lower-case letter, as
        // make_league_players_page builds them, so this token must keep that case.
        link.set_token("Letter_Lower", std::string(1, static_cast<char>(std::tolower(letter[0]))).c_str());
        append_filled_piece(&link, &menu);
    }
    return menu;
}

// Sorts the caller's array in place, so its order has changed on return. Without players the list
// is still a header and a footer.
std::string player_list(const std::string &letter, PTRARRAY *players)
{
    TEMPLATES_ENGINE &header = league_page_template("player_list_data_header.tpl");
    TEMPLATES_ENGINE &line = league_page_template("player_list_data_line.tpl");
    TEMPLATES_ENGINE &footer = league_page_template("player_list_data_footer.tpl");
    std::string list;
    header.set_token("LETTER", letter.c_str());
    append_filled_piece(&header, &list);
    players->sort(compare_players_in_list_order, 0);
    for (int32_t i = 0; i < players->count(); ++i) {
        line.set_token("LINE", i % 2 == 0 ? "1" : "2");
        set_player_line_tokens(line, *players->get_as<PLAYER>(i));
        append_filled_piece(&line, &list);
    }
    append_filled_piece(&footer, &list);
    return list;
}

// Serves both kinds of page: an empty letter gives the number of players found, any other the
// sorted list for that letter, which arrives upper-cased. One pass over the database does both the
// counting and the gathering.
void fill_players_page(LEAGUE &league, TEMPLATES_ENGINE &page, const std::string &letter)
{
    int32_t selected = 0;
    PTRARRAY of_letter;
    // The database needs no null test here, since the frame runs this step only after finding the
    // league in it.
    for (int32_t i = 0; i < app_state.database->players_by_id.count(); ++i) {
        PLAYER *player = app_state.database->players_by_id.get(i);
        if (!player || !is_league_player(*player, league.league_id))
            continue;
        ++selected;
        if (!letter.empty() && has_initial(*player, letter))
            of_letter.add(player);
    }
    const std::string menu = letter_menu(league.league_id);
    page.set_token("LETTERS", menu.c_str());
    std::string content;
    if (letter.empty()) {
        content = "<br>Found " + std::to_string(selected)
                  + " players. Click on a letter to show a list of players whose names start with that letter.<br><br>";
    } else {
        // A list of 20 players keeps the one menu, a list of 21 gets the second.
        if (of_letter.count() > LETTER_MENU_REPEAT_AFTER)
            page.set_token("LETTERS2", menu.c_str());
        content = player_list(letter, &of_letter);
    }
    page.set_token("CONTENT", content.c_str());
}

std::string salary_text(const PLAYER &player)
{
    const PLAYER_CONTRACT &contract = player.contract;
    // A current_year at or past CONTRACT_MAX_YEARS lies outside the salary array. It counts as a
    // salary of 0, which the next test turns into the dash.
    const int32_t salary = contract.current_year < CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
    if (!contract.is_major || salary < 1 || !app_state.database)
        return "-";
    return app_state.database->format_money(salary).c_str();
}

}   // namespace

// Needs a loaded database, which it reads without a test. The line's tokens are only set here; the
// caller appends the piece.
void set_player_line_tokens(TEMPLATES_ENGINE &line, const PLAYER &player)
{
    const DATABASE &database = *app_state.database;
    line.set_token("PLAYER_URL", box_score_player_page_name(&player));
    line.set_text_token("PLAYER_NAME",
                        (std::string(player.get_last_name()) + ", " + player.get_first_name()).c_str());
    // Position 1 is shown by the player's role instead, any other position as it is.
    line.set_token("Pos", get_position_name(player.position == 1 ? player.role : player.position, false, false).c_str());
    // A team id that the database doesn't know gives null as well, so that player also reads "Free
    // Agent".
    const TEAM *team = player.team_id > 0 ? database.get_team(player.team_id) : nullptr;
    line.set_token("Team", team ? team->get_html_link(true).c_str() : "Free Agent");
    line.set_token("Age", std::to_string(player.age).c_str());
    line.set_token("DOB", get_date_text(DATE_STYLE_MONTH_DAY_YEAR, player.date_of_birth).c_str());
    line.set_text_token("POB", player.get_birth_city_name().c_str());
    line.set_text_token("Nationality", database.world ? database.world->get_nation_abbr(player.nation_id) : "");
    line.set_token("Bats", get_bats_text(player.bats, true).c_str());
    line.set_token("Throws", get_bats_text(player.throws, true).c_str());
    line.set_text_token("Height", UTILITY_FUNCTIONS::get_player_height_string(player.height).c_str());
    line.set_text_token("Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight).c_str());
    line.set_text_token("Salary", salary_text(player).c_str());
}

std::string make_league_teams_page(int32_t league_id)
{
    // The header kind and sets_league_name keep their defaults, so this page gets the league
    // header and its LEAGUE_NAME.
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_teams.html"), "league_teams_page.tpl",
                           "Teams"};
    return write_league_page(league_id, page, fill_teams_page);
}

std::string make_league_players_page(int32_t league_id, const std::string &letter)
{
    // The size test comes first, so letter[0] is read only for a one-character text. What isalpha
    // accepts can depend on the locale, so the test against 128 holds it to ASCII: "q" and "Q"
    // pass, "7" and "qu" do not.
    const bool is_letter = letter.size() == 1 && std::isalpha(static_cast<unsigned char>(letter[0]))
                           && static_cast<unsigned char>(letter[0]) < 128;
    if (!letter.empty() && !is_letter)
        return {};
    // For "b" in league 5 the upper form goes into the title and the name match, the lower form
    // into league_5_players_b.html. "B" therefore gives the same file.
    const std::string upper = letter.empty() ? "" : std::string(1, static_cast<char>(std::toupper(letter[0])));
    const std::string lower = letter.empty() ? "" : std::string(1, static_cast<char>(std::tolower(letter[0])));
    LEAGUE_PAGE page;
    page.file_name = league_page_file_name(league_id, letter.empty() ? "_players.html"
                                                                     : ("_players_" + lower + ".html").c_str());
    page.template_name = "league_players_page.tpl";
    page.title = letter.empty() ? "Players List" : "Players List, Letter '" + upper + "'";
    page.sets_league_name = false;
    // Capturing upper by reference holds because write_league_page runs the step before it
    // returns, while upper still exists.
    return write_league_page(league_id, page, [&upper](LEAGUE &league, TEMPLATES_ENGINE &engine) {
        fill_players_page(league, engine, upper);
    });
}

std::string make_league_history_page(int32_t league_id)
{
    // The page is only links into the history section: none without it.
    if (!report_history_written(league_id))
        return {};
    // This lookup serves the title alone and may give null. write_league_page looks the league up
    // again and then writes nothing.
    const LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    LEAGUE_PAGE page;
    page.file_name = league_page_file_name(league_id, "_history.html");
    page.template_name = "league_history_page.tpl";
    page.title = std::string("League History Page for ") + (league ? league->name.c_str() : "");
    page.header = LEAGUE_PAGE_HEADER::WIDE;
    // Its template holds the links into the history section, which need the
    // league's id.
    return write_league_page(league_id, page, [](LEAGUE &league, TEMPLATES_ENGINE &engine) {
        engine.set_token("LEAGUE_ID", std::to_string(league.league_id).c_str());
    });
}
