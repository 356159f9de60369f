// player_comparison.cpp - the comparison tab of the player search page: a
// column for each of the two players with the menu that chooses him, his
// profile and the players whose careers come closest to his, the scout
// whose reports give the ratings, and the table between the columns.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/links/ai.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/similarity_score.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/player_search_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/profile_grid.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/skin.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

namespace comparison_view {

// Divided by COMPARISON_ROW_HEIGHT it gives the profile's row count, 360 / 18 = 20, enough for the
// entries fill_profile writes at rows 1 to 16. The grid of comparable players starts 4 pixels
// below it.
constexpr int COMPARISON_PROFILE_BOTTOM = 360;
constexpr int16_t COMPARISON_ROW_HEIGHT = 18;
// Wide enough for "National Popularity" in the bold label face.
constexpr int16_t COMPARISON_LABEL_WIDTH = 136;
constexpr int COMPARABLE_ROW_HEIGHT = 20;
// Caps the career list; the by-age list has at most one row per age and ignores it.
constexpr int COMPARABLE_COUNT = 9;

// Callers take null as "no player", and that includes the case of no database, so they test the
// pointer and not the id.
PLAYER *valid_player(int32_t id)
{
    return app_state.database ? app_state.database->get_player(id) : nullptr;
}

WM_MENU *new_comparison_menu(int left, int top, int right, int bottom, const char *caption)
{
    return new WM_MENU(left, top, right, bottom, skin_style_set("PANEL_BUTTON_MENU"), caption, MENU_BELOW,
                       skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                       skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                       nullptr, nullptr);
}

// "<position> <full name>"; a pitcher by his role.
std::string menu_entry_text(const PLAYER &player)
{
    // A pitcher with a role is named by it: position 1 with role 12 looks up 12, position 1 with
    // role 0 looks up 1. For other positions the role is not read.
    const int position = player.position == 1 && player.role != 0 ? player.role : player.position;
    return std::string(get_position_name(position, false, false).c_str()) + " "
           + player.get_full_name().c_str();
}

// Each entry carries the player's id as its value, so a choice reaches handle_page as command and
// id and replaces player_1_id or player_2_id.
void add_player_entries(WM_MENU *menu, IMAGE *icon, const std::vector<PLAYER *> &players, int32_t command)
{
    if (icon)
        menu->set_image(icon);
    for (PLAYER *player : players)
        menu->add_command_item(menu_entry_text(*player).c_str(), page_owner_callback, command, player->player_id,
                               false);
}

// Pitchers first, then by position, a pitcher's role (none first), last and
// first name.
bool before_by_position_role_name(const PLAYER *a, const PLAYER *b)
{
    // A key decides only when those before it are equal. Two players equal in all of them compare
    // false both ways, as the strict ordering of std::sort requires.
    if (a->position != b->position)
        return a->position < b->position;
    if (a->role != b->role)
        return a->role < b->role;
    if (const int order = std::strcmp(a->get_last_name(), b->get_last_name()); order != 0)
        return order < 0;
    return std::strcmp(a->get_first_name(), b->get_first_name()) < 0;
}

// The player shown from the chosen scout's report; without one, or with no
// scout chosen, from the organisation's scouting director's, else from the
// agency's, which then become the choice.
void load_comparison_ratings(int32_t player_id, TEAM *team)
{
    // Zero means nothing chosen yet and goes straight to the fallbacks; -1, the agency, is tried
    // here like a scout's id. The fallbacks write the shared choice, so the first column can
    // change what the second starts from: with scout 40 chosen, no report of his on the first
    // player but one from director 57, the choice becomes 57 and the second player is tried with
    // 57 first.
    if (comparison_scouting_source != 0 && PLAYER::load_scouted_ratings(player_id, comparison_scouting_source))
        return;
    if (team) {
        const int32_t director = get_scouting_director_id(*team);
        if (director > 0 && PLAYER::load_scouted_ratings(player_id, director)) {
            comparison_scouting_source = director;
            return;
        }
    }
    // The result of the last load is not tested, so -1 becomes the choice either way.
    comparison_scouting_source = -1;
    PLAYER::load_scouted_ratings(player_id, -1);
}

// "Scouted by: " the chosen scout or the agency; entries for the agency
// and the organisation's scouting director.
void add_scout_menu(PANEL_FRAME *frame, DATABASE &database, TEAM *team)
{
    // 0 and -1 are both below 1 and are not looked up as a coach; they share the agency's caption
    // with an id that get_coach finds nobody for.
    const COACH *chosen = comparison_scouting_source >= 1 ? database.get_coach(comparison_scouting_source) : nullptr;
    const std::string caption =
        std::string("Scouted by: ") + (chosen ? chosen->get_full_name().c_str() : "KSA");
    WM_MENU *menu = new_comparison_menu(0, 0, 199, 19, caption.c_str());
    // The -1 is the value load_comparison_ratings uses for the agency; handle_page stores an
    // entry's value in comparison_scouting_source unchanged.
    menu->add_command_item("KSA", page_owner_callback, PLAYER_SEARCH_SCOUTED_BY, -1, false);
    if (team)
        if (const COACH *director = database.get_coach(get_scouting_director_id(*team))) {
            const std::string entry = std::string(director->get_full_name().c_str()) + " (Scouting Director)";
            menu->add_command_item(entry.c_str(), page_owner_callback, PLAYER_SEARCH_SCOUTED_BY,
                                   director->player_id, false);
        }
    // A menu the frame does not take still belongs to this function and has to be deleted here.
    if (!frame->add_holder_object(menu))
        delete menu;
}

const char *text_or_empty(const char *text)
{
    return text ? text : "";
}

// "<team> (<league>[, <organisation>])".
std::string profile_team_text(const DATABASE &database, const PLAYER &player, const TEAM &team)
{
    std::string text = std::string(database.get_team_name(team.team_id, true).c_str()) + " ("
                       + database.get_league_abbr(team.league_id).c_str();
    // parent_team_id only decides whether an organisation is shown; its abbreviation comes from
    // the player's organization_id. Team "Springfield" in league "MIL" gives "Springfield (MIL)",
    // and with a parent and organisation "SPR" it gives "Springfield (MIL, SPR)".
    if (team.parent_team_id != 0)
        text += std::string(", ") + database.get_team_abbr(player.organization_id).c_str();
    return text + ")";
}

// Row numbers are fixed, and rows 10 and 14 are written in both branches of their tests, so the
// entries keep their places when the world or the team is missing.
void fill_profile(KVRN_PROFILE_PANEL_GRID *profile, const DATABASE &database, const PLAYER &player)
{
    profile->add_entry(1, "First Name", text_or_empty(player.get_first_name()), 0);
    profile->add_entry(2, "Last Name", text_or_empty(player.get_last_name()), 0);
    profile->add_entry(3, "Nickname", text_or_empty(player.get_nick_name()), 0);
    profile->add_entry(4, "Uniform Number", std::to_string(player.uniform_number).c_str(), 0);
    profile->add_entry(5, "Height", UTILITY_FUNCTIONS::get_player_height_string(player.height).c_str(), 0);
    profile->add_entry(6, "Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight).c_str(), 0);
    profile->add_entry(7, "Date of Birth", format_date(player.date_of_birth, DATE_STYLE_MONTH_DAY_YEAR, nullptr), 0);
    profile->add_entry(8, "Age", std::to_string(player.age).c_str(), 0);
    profile->add_entry(9, "City of Birth", player.get_birth_city_name(true).c_str(), 0);
    const WORLD *world = database.world.get();
    if (world) {
        // Three things must hold before the flag is set: the link entry was made, the world has
        // the nation, and the nation has a flag image.
        if (WM_BUTTON *link = profile->add_link_entry(10, "Nationality", text_or_empty(world->get_nation_demonym(player.nation_id)),
                                                      COMMAND_OPEN_NATION_PAGE, player.nation_id))
            if (IMAGE *flag = world->get_nation(player.nation_id) ? world->get_nation_flag_image(player.nation_id)
                                                                  : nullptr)
                link->set_image(flag);
    } else {
        profile->add_entry(10, "Nationality", "", 0);
    }
    profile->add_entry(11, "Bats", get_bats_text(player.bats, true).c_str(), 0);
    profile->add_entry(12, "Throws", get_bats_text(player.throws, true).c_str(), 0);
    std::string position = get_position_name(player.position, true, false).c_str();
    // The role is added for position 1 whatever its value, so a role of 0 is looked up here too,
    // unlike in menu_entry_text.
    if (player.position == 1)
        position += std::string(" (") + get_pitcher_role_text(player.role, true).c_str() + ")";
    profile->add_entry(13, "Position", position.c_str(), 0);
    // A team that is found wins over the retired flag; "Retired" or "No Team" appears when team_id
    // is 0 or less or get_team gives null.
    if (const TEAM *team = player.team_id > 0 ? database.get_team(player.team_id) : nullptr)
        profile->add_link_entry(14, "Team", profile_team_text(database, player, *team).c_str(), COMMAND_OPEN_TEAM_PAGE,
                                team->team_id);
    else
        profile->add_entry(14, "Team", player.retired ? "Retired" : "No Team", 0);
    profile->add_entry(15, "National Popularity", get_popularity_text(player.national_pop).c_str(), 0);
    profile->add_entry(16, "Local Popularity", get_popularity_text(player.local_pop).c_str(), 0);
}

// The player's moves, in the profile's lower right corner.
void add_action_button(KVRN_PROFILE_PANEL_GRID *profile, int32_t player_id)
{
    // The edges follow from the profile's own size: a width of 298 and a height of 360 give 149 to
    // 294 across and 340 to 356 down. The command goes to the framework's global handler and not
    // to this page, with the player's id alongside.
    auto *button = new WM_BUTTON(COMMAND_OPEN_PLAYER_ACTION_MENU, APP_FRAMEWORK::global_handle_callback,
                                 profile->width / 2, profile->height - 20, profile->width - 4, profile->height - 4,
                                 skin_style_set("PANEL_ACTION_BUTTON"), "Action", nullptr, player_id);
    profile->add_child(button, true);
}

std::string years_text(int32_t first, int32_t last)
{
    // 1998 and 2004 give "(1998-2004)"; a single season, 2001 and 2001, gives "(2001)".
    std::string text = "(" + std::to_string(first);
    if (last != first)
        text += "-" + std::to_string(last);
    return text + ")";
}

// The score stays a double until it is shown, so 912.7 sorts above 912.2 although both are
// displayed as 912.
struct SCORED {
    PLAYER *player;
    double score;
};

// Same-kind players the filter lets through, scored against the reference
// totals worked out up to the age limit, best first (ties keep table order).
template <typename ACCEPT>
std::vector<SCORED> score_candidates(DATABASE &database, PLAYER &reference, int32_t league_id, int age_limit,
                                     ACCEPT accept)
{
    // The reference's kind decides both which totals are worked out and which candidates qualify.
    // The totals come before the loop, as each candidate is measured against them.
    const bool pitcher = reference.position == 1;
    if (pitcher)
        reference.calc_career_pitching_stats(league_id, 1, 0, age_limit);
    else
        reference.calc_career_batting_stats(league_id, 1, 0, 0, age_limit);
    // Worked out once, under the same league and age limit as the totals, and passed to each
    // scoring call.
    const int reference_position = career_main_position(reference, league_id, age_limit);
    std::vector<SCORED> scored;
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        PLAYER *candidate = database.players_by_id.get(i);
        // Empty slots, the reference himself, deleted players and those of the other kind drop out
        // before accept is asked, so the filter can count on a real player of the reference's
        // kind.
        if (!candidate || candidate == &reference || candidate->deleted || (candidate->position == 1) != pitcher
            || !accept(*candidate))
            continue;
        scored.push_back(
            {candidate, career_similarity_score(*candidate, reference, reference_position, league_id, age_limit)});
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const SCORED &a, const SCORED &b) { return a.score > b.score; });
    return scored;
}

}  // namespace comparison_view


// Gives either the career list, up to nine rows ranked by score, or the by-age list, one row for
// the best match at each age. By age the whole player table is scored again for each age, so a
// long career costs many passes. An empty result means that nobody qualified or, by age, that the
// reference has no first year in the league.
std::vector<COMPARABLE_PLAYER> find_comparable_players(DATABASE &database, PLAYER &reference, int32_t league_id,
                                                       bool by_age)
{
    std::vector<COMPARABLE_PLAYER> rows;
    if (!by_age) {
        const std::vector<comparison_view::SCORED> scored = comparison_view::score_candidates(
            database, reference, league_id, 0, [&](const PLAYER &candidate) { return candidate.has_stats_in_league(league_id); });
        // Both bounds are needed: with five matches the loop stops after five, with fifty after
        // nine.
        for (size_t i = 0; i < scored.size() && i < comparison_view::COMPARABLE_COUNT; ++i) {
            PLAYER *player = scored[i].player;
            rows.push_back({"#" + std::to_string(i + 1), player, static_cast<int>(scored[i].score),
                            comparison_view::years_text(player->get_first_year(league_id), player->get_last_year(league_id))});
        }
        return rows;
    }
    const int32_t first = reference.get_first_year(league_id);
    // A first year of 0 stands for no season in this league, which leaves no age to start from.
    if (first == 0)
        return rows;
    const int start_age = reference.get_age_in_season(first);
    // Each candidate's first year, looked up once for every age.
    std::vector<int32_t> first_years(static_cast<size_t>(database.players_by_id.count()), 0);
    // Slot i is read back below as player_id - 1, so this rests on players_by_id holding id 1 in
    // slot 0, id 2 in slot 1 and so on. Empty slots keep 0.
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (const PLAYER *player = database.players_by_id.get(i))
            first_years[static_cast<size_t>(i)] = player->get_first_year(league_id);
    // k counts seasons from the first. A reference aged 22 in his first year and 25 in his last
    // gives k from 0 to 3 and ages 22 to 25.
    for (int k = 0; start_age + k <= reference.get_age_in_season(reference.get_last_year(league_id)); ++k) {
        const int age = start_age + k;
        const std::vector<comparison_view::SCORED> scored =
            comparison_view::score_candidates(database, reference, league_id, age, [&](const PLAYER &candidate) {
                const int32_t candidate_first = first_years[static_cast<size_t>(candidate.player_id - 1)];
                // A candidate is looked at the same distance from his own first year: with a first
                // year of 1990 and k of 2 he needs a line for 1992. The test for 0 comes first
                // because without a first year the sum would name no real season.
                return candidate_first != 0 && candidate.has_batting_stats_for_year(candidate_first + k, -1, league_id);
            });
        // An age without a match gets no row, so the labels can jump, say from "23:" to "25:".
        if (scored.empty())
            continue;
        PLAYER *player = scored.front().player;
        const int32_t candidate_first = first_years[static_cast<size_t>(player->player_id - 1)];
        // The label is the reference's age, the years are the match's: a first year of 1990 gives
        // "(1990)" for k of 0 and "(1990-1992)" for k of 2.
        rows.push_back({std::to_string(age) + ":", player, static_cast<int>(scored.front().score),
                        comparison_view::years_text(candidate_first, candidate_first + k)});
    }
    return rows;
}

// Called by create_page once the frame is made; without a frame, a database or an active manager
// the tab stays empty. Each column gets its profile and menu, then the player's ratings and
// entries, then the grid and the check box. The table comes last, when both columns are done.
void MANAGER_PLAYER_SEARCH_PAGE::create_comparison_view()
{
    DATABASE *database = app_state.database;
    HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    if (!frame || !user)
        return;
    IMAGE *arrow = get_skin_image("MENU_ARROW_RIGHT_BLACK");
    TEAM *team = user->team_id != 0 ? database->get_team(user->team_id) : nullptr;
    // The visit is recorded before the menus read recent_players. The first player alone is
    // recorded, and the scout menu also depends on him being found, as well as on the world using
    // scouts.
    if (comparison_view::valid_player(player_1_id)) {
        user->add_recent_player(player_1_id);
        if (database->world && database->world->use_scouts)
            comparison_view::add_scout_menu(frame, *database, team);
    }
    WM_SCREEN_OBJECT *content = frame->content();
    // A content width of 900 gives columns of 298 with the second starting at 604, which leaves
    // column + 8, or 306 pixels, between them for the table.
    const int column = content->width / 3 - 2;
    const int lefts[2] = {0, 2 * column + 8};
    const int32_t ids[2] = {player_1_id, player_2_id};
    const int32_t league_id = app_state.current_league_id;
    for (int n = 0; n < 2; ++n) {
        const std::string title = "Player #" + std::to_string(n + 1);
        auto *profile = new KVRN_PROFILE_PANEL_GRID(lefts[n], 0, lefts[n] + column, comparison_view::COMPARISON_PROFILE_BOTTOM,
                                                    comparison_view::COMPARISON_PROFILE_BOTTOM / comparison_view::COMPARISON_ROW_HEIGHT,
                                                    title.c_str(), comparison_view::COMPARISON_LABEL_WIDTH);
        content->add_child(profile, true);
        // The command tells handle_page which of the two ids a choice replaces; the two menus are
        // otherwise filled alike.
        const int32_t command = n == 0 ? PLAYER_SEARCH_SELECT_PLAYER_1 : PLAYER_SEARCH_SELECT_PLAYER_2;
        WM_MENU *menu = comparison_view::new_comparison_menu(column / 2, 2, column - 4, 17, "Select Player");
        std::vector<PLAYER *> players;
        // Read from the back, so the last id in the list comes first in the menu. Ids that give no
        // player are left out, here and in the two lists below.
        for (auto id = user->recent_players.rbegin(); id != user->recent_players.rend(); ++id)
            if (PLAYER *player = comparison_view::valid_player(*id))
                players.push_back(player);
        comparison_view::add_player_entries(menu->add_submenu("Recently visited players   ", false), arrow, players, command);
        // One vector serves the submenus in turn; the entries were given texts and ids, so
        // clearing it takes nothing from them.
        players.clear();
        for (int32_t id : user->player_shortlist)
            if (PLAYER *player = comparison_view::valid_player(id))
                players.push_back(player);
        comparison_view::add_player_entries(menu->add_submenu("Shortlisted players", false), arrow, players, command);
        if (team) {
            players.clear();
            for (int32_t id : team->roster)
                if (PLAYER *player = comparison_view::valid_player(id))
                    players.push_back(player);
            // Only the roster is sorted; recent and shortlisted players follow the order of their
            // own lists.
            std::sort(players.begin(), players.end(), comparison_view::before_by_position_role_name);
            const std::string caption = std::string(database->get_team_name(team->team_id, true).c_str()) + " players";
            comparison_view::add_player_entries(menu->add_submenu(caption.c_str(), false), arrow, players, command);
        }
        profile->add_child(menu, true);
        PLAYER *player = comparison_view::valid_player(ids[n]);
        if (!player) {
            profile->add_entry(1, "No Player Selected!", "", 0);
        } else {
            // Runs for each column in turn, so the ratings of both players have been loaded by the
            // time the table is made after the loop.
            comparison_view::load_comparison_ratings(player->player_id, team);
            comparison_view::add_action_button(profile, player->player_id);
            comparison_view::fill_profile(profile, *database, *player);
        }

        // The four columns hold the place, the name button, the score and the years, in the order
        // the loop below writes them.
        static const int16_t COMPARABLE_WIDTHS[] = {-28, 3, 1, 2};
        WM_GRID *grid = create_grid_with_background(content, lefts[n], comparison_view::COMPARISON_PROFILE_BOTTOM + 4,
                                                    lefts[n] + column, content->height - 1, comparison_view::COMPARABLE_ROW_HEIGHT, 4,
                                                    COMPARABLE_WIDTHS, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                    skin_style_set("TABLE_SCROLLBAR"));
        // Skips the rest of this column, its check box included, and goes on to the next.
        if (!grid)
            continue;
        // The title across the grid, the rows in their four columns.
        static const int16_t WHOLE[] = {1};
        grid->set_column_widths(1, WHOLE);
        grid->set_cell_text(0, 0, "Comparable Players (Career)", skin_style_set("GRID_TITLE_LEFT"));
        // Has to be put back before the player rows, which write to columns 0 to 3.
        grid->set_column_widths(4, COMPARABLE_WIDTHS);
        if (player)
            for (const COMPARABLE_PLAYER &row : find_comparable_players(*database, *player, league_id, by_age != 0)) {
                // Read once before the row's first cell is set, so that the four cells land in the
                // same row, below the title in row 0.
                const int at = grid->get_row_count();
                grid->set_cell_text(0, at, row.place.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
                std::string name = row.player->get_full_name().c_str();
                if (row.player->hall_of_fame)
                    name += "*";
                if (WM_BUTTON *button = grid->set_cell_button(1, at, name.c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                                                              APP_FRAMEWORK::global_handle_callback,
                                                              COMMAND_OPEN_PLAYER_PAGE, row.player->player_id,
                                                              BUTTON_ON_RELEASE)) {
                    // The button carries a second command for the same player, his action menu,
                    // beside the player page it opens on release.
                    button->link_callback = APP_FRAMEWORK::global_handle_callback;
                    button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
                    button->link_word_2 = row.player->player_id;
                }
                grid->set_cell_text(2, at, std::to_string(row.score).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
                grid->set_cell_text(3, at, row.years.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            }
        content->add_child(grid, true);
        // On the grid's title row, 100 pixels in from its right edge.
        auto *check = new WM_CHECK_BOX(PLAYER_SEARCH_BY_AGE, page_owner_callback, lefts[n] + column - 100,
                                       comparison_view::COMPARISON_PROFILE_BOTTOM + 4 + 2,
                                       skin_style_set("DIALOG_CHECK_BOX"), "By Age");
        // Both boxes show the one by_age field. Ticking either makes handle_page flip it and mark
        // the area changed, so the setting applies to both columns.
        check->set_checked(by_age != 0);
        content->add_child(check, true);
    }
    // The table sets two players side by side, so with either one missing the space between the
    // columns is left empty.
    if (comparison_view::valid_player(player_1_id) && comparison_view::valid_player(player_2_id))
        create_comparison_table(column);
}
