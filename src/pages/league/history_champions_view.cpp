// history_champions_view.cpp - the history page's Champions: a season's
// champion as a banner with its trophy, and its manager and roster of that
// season as small cards.
#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/app_framework.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/history_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/person_picture.h"
#include "platform/image.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "ui/game/backgrounds.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The roster grid in create_champions_view repeats these sizes as its -250 columns and its row
// height of 60. Change them together, or the cards no longer fit their cells.
constexpr int CHAMPION_CARD_WIDTH = 250, CHAMPION_CARD_HEIGHT = 60;

// The explicit colour replaces the one from the style, so every line of the banner can follow the
// team's colours or the fallback chosen for it.
WM_SCRIPT *champion_text(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right, const std::string &text,
                         uint32_t colour)
{
    auto *label = new WM_SCRIPT(skin_style_set(style), left, top, right, -1, text.c_str());
    label->text_colour = colour;
    // Without its own background the label lets the banner's colour show through behind the text.
    label->draw_background = false;
    parent->add_child(label, true);
    return label;
}

// An empty white panel that both kinds of card start from. Callers read its width and height back
// to size the grid they put on it.
WM_SCRIPT *champion_card_background()
{
    return new WM_SCRIPT(skin_style_set("WHITE_BACKGROUND"), 0, 0, CHAMPION_CARD_WIDTH, CHAMPION_CARD_HEIGHT, "");
}

// The picture takes the left 40 pixels at full card height. The text grids of both cards start at
// 44, which leaves 4 pixels between them.
void add_champion_card_picture(WM_SCRIPT *card, PERSON *person)
{
    IMAGE picture;
    // A manager may be null here. The image then stays empty, but the widget is still added, so
    // the card keeps its layout.
    if (person)
        load_person_picture_image(person, &picture);
    card->add_child(new WM_IMAGE(0, nullptr, 0, 0, &picture, 40, 60, 0, IMAGE_MODE_FIT_CENTRED), true);
}

void set_champion_card_value(WM_GRID *grid, int column, int row, const std::string &text, const char *style)
{
    // The alignment and gaps belong to the label the grid returns. When it returns none, there is
    // nothing to adjust.
    if (WM_SCRIPT *label = grid->set_cell_text(column, row, text.c_str(), skin_style_set(style))) {
        // Or-ed in, so flags the label already carries are kept.
        label->label_flags |= LABEL_RIGHT;
        label->left_gap = label->right_gap = 1;
    }
}

}  // namespace

// Picks the position the player fielded most for this team in this year. Lines of 40 games at 4,
// 90 at 6 and 90 at 5 give 6, because the second 90 isn't greater than the first. With no matching
// line, or only lines of 0 games, the player's present position stands.
int16_t champion_card_position(const PLAYER &player, int32_t year, int32_t team_id)
{
    // Position 1 is taken as it is, without a look at the fielding lines, so a pitcher who also
    // fielded elsewhere is still named as a pitcher.
    if (player.position == 1)
        return player.position;
    // In the stored order: a later line needs strictly more games.
    int16_t position = player.position, most_games = 0;
    for (int32_t i = 0; i < player.fielding_lines.count(); ++i)
        if (const BASIC_FIELDING_STATS *line = player.fielding_lines.get(i);
            line && line->year == year && line->team_id == team_id && line->g > most_games) {
            // Raising the mark with each better line is what makes later ties lose.
            most_games = line->g;
            position = line->position;
        }
    return position;
}

// Builds one roster card: the name with its position as a link, then a row of headings and a row
// of season figures. The figures are summed into the player's own cached totals, replacing what
// was there, and turned into text at once. The caller places the returned card in a grid cell.
WM_SCREEN_OBJECT *LEAGUE_HISTORY_PAGE::create_player_card(PLAYER &player, int32_t year, int32_t team_id)
{
    WM_SCRIPT *card = champion_card_background();
    add_champion_card_picture(card, &player);
    const int16_t position = champion_card_position(player, year, team_id);
    // A pixel of cell gap: eight columns share some 200 pixels, and the
    // skin's gaps would cut ".300". The grid keeps its own copy.
    WM_STYLE_SET table_style;
    table_style.copy_from(*skin_style_set("GRID_WHITE"));
    table_style.cell_left_gap = table_style.cell_right_gap = 1;
    // The grid runs from 44 to 248 on a 250-pixel card, so 204 pixels are left for the eight
    // columns. The unique_ptr holds it until the card takes it over.
    std::unique_ptr<WM_GRID> grid = WM_GRID::WM_GRID_simple(&table_style, 44, 4, card->width - 2, card->height - 4,
                                                             1, nullptr, 3, skin_style_set("BLANK"));
    const std::string name = std::string(get_position_name(position, false, false).c_str()) + " " + player.get_full_name().c_str();
    // Filled while the grid still has a single column, so the name can use the whole width. The
    // switch to eight columns has to come after it.
    grid->set_cell_button(0, 0, name.c_str(), skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                          APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE, player.player_id,
                          BUTTON_ON_RELEASE);
    // Decided by the player's own position, not by the season position found above.
    // create_champions_view splits the roster by the same test, so the figures agree with the
    // column the card stands in.
    const bool pitcher = player.position == 1;
    static const int16_t even[] = {1, 1, 1, 1, 1, 1, 1, 1};
    // IP and ERA get the wider shares because their texts carry a decimal point. The weights add
    // up to 18, so a share of 3 is about 34 of the 204 pixels and a share of 2 about 22.
    static const int16_t pitching[] = {2, 2, 2, 2, 3, 2, 2, 3};
    grid->set_column_widths(8, pitcher ? pitching : even);
    std::vector<std::string> headings, values;
    if (pitcher) {
        // Year, league and team are all passed on, so a player who changed teams during the season
        // is summed for the champion alone.
        player.calc_pitching_stats_for_year(year, league_id, team_id, ANY_SUB_LEAGUE, 0);
        PITCHING_STATS &stats = player.pitching_totals;
        // Must follow the summing, since the ERA shown below is derived from the summed figures.
        stats.calc_averages();
        // Headings and values are paired by index, and the loop below reads exactly eight of each.
        // A column added or moved in one list needs the same change in the other.
        headings = {"G", "W", "L", "SV", "IP", "BB", "K", "ERA"};
        values = {std::to_string(stats.g), std::to_string(stats.w), std::to_string(stats.l), std::to_string(stats.s),
                  innings_text(stats.ip, stats.ipf), std::to_string(stats.bb), std::to_string(stats.k),
                  double_to_string(stats.era, 2).c_str()};
    } else {
        player.calc_batting_stats_for_year(year, league_id, team_id, ANY_SUB_LEAGUE, 0);
        BATTING_STATS &stats = player.batting_totals;
        stats.calc_averages();
        headings = {"G", "AB", "R", "H", "HR", "RBI", "AVG", "OPS"};
        values = {std::to_string(stats.g), std::to_string(stats.ab), std::to_string(stats.r), std::to_string(stats.h),
                  std::to_string(stats.hr), std::to_string(stats.rbi), double_to_string(stats.avg, 3).c_str(),
                  double_to_string(stats.ops, 3).c_str()};
    }
    for (int column = 0; column < 8; ++column) {
        set_champion_card_value(grid.get(), column, 1, headings[static_cast<size_t>(column)], "VERDANA_BLACK_BOLD_SMALL");
        set_champion_card_value(grid.get(), column, 2, values[static_cast<size_t>(column)], "VERDANA_BLACK_SMALL");
    }
    // Ownership leaves the unique_ptr here; before this point an exception would still free the
    // grid.
    card->add_child(grid.release(), true);
    return card;
}

// Builds the manager's card from whichever of the two is given; a human manager wins if both are.
// With neither, the card comes back with an empty picture and no text.
WM_SCREEN_OBJECT *LEAGUE_HISTORY_PAGE::create_manager_card(COACH *coach, HUMAN_MANAGER *human)
{
    WM_SCRIPT *card = champion_card_background();
    // Both sides are cast to PERSON so that the conditional has one common type.
    add_champion_card_picture(card, human ? static_cast<PERSON *>(human) : static_cast<PERSON *>(coach));
    std::unique_ptr<WM_GRID> grid = WM_GRID::WM_GRID_simple(skin_style_set("GRID_WHITE"), 44, 4,
                                                             card->width - 4, card->height - 4, 1, nullptr, 2,
                                                             skin_style_set("BLANK"));
    // A human manager's name is plain text, while a coach's name below is a button that opens the
    // coach page.
    if (human) {
        grid->set_cell_text(0, 0, "Manager", skin_style_set("VERDANA_BLACK_BOLD"));
        grid->set_cell_text(0, 1, human->get_full_name().c_str(), skin_style_set("VERDANA_BLACK_BOLD"));
    } else if (coach) {
        grid->set_cell_text(0, 0, "Manager", skin_style_set("VERDANA_BLACK_BOLD_SMALL"));
        grid->set_cell_button(0, 1, coach->get_full_name().c_str(), skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_COACH_PAGE, coach->player_id,
                              BUTTON_ON_RELEASE);
    }
    card->add_child(grid.release(), true);
    return card;
}

// Fills the page for champions_year: the year menu in the frame, the banner and trophy on the
// left, the manager and roster cards on the right. The menu is built before the year's champion is
// looked up, so another year can still be chosen when this one has nothing to show.
void LEAGUE_HISTORY_PAGE::create_champions_view()
{
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league || !database)
        fatal_exit_with_message("LEAGUE_HISTORY_PAGE::create_page - invalid league id");
    const IMAGE *trophy = get_skin_image("TROPHY");

    // The nothrow form returns null on failure, which is what makes the check below meaningful.
    auto *year_menu = new (std::nothrow)
        WM_MENU(0, 0, 119, 19, skin_style_set("PANEL_BUTTON_MENU"), "Select Year", MENU_BELOW,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!year_menu)
        fatal_exit_with_message("LEAGUE_HISTORY_PAGE::create_champions_view - unable to create year menu");
    const int32_t first_year = league->get_first_history_year();
    // Newest year first, leaving out years without a history record. The test for a year above 0
    // ends the walk even if the first history year is 0 or less.
    for (int32_t year = league->season_year; year >= first_year && year > 0; --year)
        if (const LEAGUE_HISTORY *history = league->find_league_history(year)) {
            // The item carries the year itself as its extra word, so gaps in the list don't matter
            // to the callback.
            year_menu->add_command_item(std::to_string(history->year).c_str(), page_owner_callback,
                                        HISTORY_CHAMPIONS_YEAR, history->year, false);
            year_menu->position_popup();
        }
    // Hiding comes before adding, so that the new menu isn't hidden with the objects already
    // there.
    panel_frame->hide_holder_objects();
    panel_frame->add_holder_object(year_menu);
    panel_frame->layout_holder_objects();

    WM_SCREEN_OBJECT *content = panel_frame->content();
    const int width = content->width, height = content->height;
    const LEAGUE_HISTORY *history = league->find_league_history(champions_year);
    if (!history) {
        static const int16_t one_column[] = {1};
        std::unique_ptr<WM_GRID> grid = WM_GRID::WM_GRID_simple(skin_style_set("GRID_DEFAULT_FIXED_TOP"), 0, 0,
                                                                 width - 1, 20, 1, one_column, 1,
                                                                 skin_style_set("TABLE_SCROLLBAR"));
        grid->set_cell_text(0, 0, "No champions yet!", skin_style_set("GRID_TITLE_LEFT"));
        content->add_child(grid.release(), true);
        return;
    }
    // The season is null when the winner's team can't be found or has no record for that year. The
    // page then shows just the menu and an empty panel.
    TEAM *team = database->get_team(history->winner);
    const TEAM_HISTORY *season = team ? team->find_team_history(champions_year) : nullptr;
    if (!season)
        return;

    // In a panel 1000 pixels wide the left half ends at 460, and the roster grid runs from 464 to
    // 999.
    const int w = width / 2 - 40;
    WM_SCRIPT *background = create_white_background(0, 0, w, height);
    content->add_child(background, true);
    auto *banner = new WM_SCRIPT(skin_style_set("WHITE_BACKGROUND"), 0, 0, w, 120, "");
    uint32_t text_colour = team->get_text_color(), banner_colour = team->get_background_color();
    // A team whose colours were never chosen shows the frame's title colours.
    if ((text_colour >> 24) == 0 || (banner_colour >> 24) == 0)
        if (const WM_STYLE_SET *title = skin_style_set("DIALOG_PANEL_FRAME_TITLE")) {
            // One unset colour is enough to replace both, so the text and the banner stay a
            // matching pair. A colour such as 0x00FFFFFF counts as unset because its top byte is
            // 0.
            text_colour = title->colours[WM_STYLE_SET::FG_COLOUR];
            banner_colour = title->colours[WM_STYLE_SET::BG_COLOUR];
        }
    banner->text_colour = text_colour;
    banner->background_colour = banner_colour;
    background->add_child(banner, true);
    champion_text(background, "GAME_TITLE_BAR_MAIN", 120, 10, w, team->get_name_in_year(champions_year, true).c_str(),
                  text_colour);
    // The bound keeps max_round from reading past the end of round_names; at or above it the
    // round's name is left empty.
    const std::string round = league->max_round < LEAGUE_PLAYOFF_ROUNDS ? league->round_names[league->max_round].c_str() : "";
    champion_text(background, "GAME_TITLE_BAR_SUB", 120, 40, w,
                  std::to_string(champions_year) + " " + round + " Winners", text_colour);
    champion_text(background, "GAME_TITLE_BAR_SUB", 120, 60, w,
                  "Record: " + std::to_string(season->w) + " Wins, " + std::to_string(season->l) + " Losses, "
                      + double_to_string(season->pct, 3).c_str() + " PCT",
                  text_colour);
    champion_text(background, "GAME_TITLE_BAR_SUB", 120, 90, w,
                  "Season Score: " + std::to_string(season->season_score) + " out of 100", text_colour);
    auto *logo = new WM_IMAGE(0, nullptr, 10, 10, nullptr, 100, 100, 0, IMAGE_MODE_FIT_CENTRED);
    // A logo without pixels isn't set, so the widget stays blank and the banner texts keep their
    // place at 120.
    if (const IMAGE *picture = team->get_logo_image(100, 100); picture && picture->has_pixels())
        logo->set_image(picture);
    background->add_child(logo, true);
    background->add_child(create_white_background(121, 0, 121, 120), true);
    // The top follows from the panel's height: at 600 it is (600 - 120) / 2 - 80 = 160, which is
    // 40 pixels below the banner.
    background->add_child(new WM_IMAGE(0, nullptr, background->width / 2 - 115, (background->height - 120) / 2 - 80,
                                       trophy, 300, 400, 0, IMAGE_MODE_FIT_CENTRED),
                          true);

    // Position 1 goes to the right-hand column and everyone else to the left. Roster ids the
    // database no longer resolves are skipped.
    PTRARRAY hitters, pitchers;
    for (const int32_t id : season->roster_ids)
        if (PLAYER *player = database->get_player(id))
            (player->position == 1 ? pitchers : hitters).add(player);
    hitters.sort(compare_players_by_name, 0);
    pitchers.sort(compare_players_by_name, 0);

    // Negative entries are widths in pixels and positive ones share what remains. Three columns
    // centre the manager's single card; five put a hitter and a pitcher side by side.
    static const int16_t three[] = {1, -250, 1};
    static const int16_t five[] = {1, -250, 1, -250, 1};
    WM_GRID *grid = create_grid_with_background(content, w + 4, 0, width - 1, height - 1, 20, 3, three,
                                                skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    int row = 0;
    // The height is set ahead of each row's cells: 30 for the top margin, 60 for cards, 4 for the
    // gaps between them.
    grid->set_row_height(30);
    grid->set_cell_text(0, row++, "", skin_style_set("BLANK"));
    if (season->manager_id != 0) {
        // human_season tells which table the id belongs to, so just one of the two look-ups is
        // made. If it finds nobody, the card stays blank.
        HUMAN_MANAGER *human = season->human_season ? database->get_human_manager(season->manager_id) : nullptr;
        COACH *coach = season->human_season ? nullptr : database->get_coach(season->manager_id);
        grid->set_row_height(60);
        grid->set_cell(1, row++, create_manager_card(coach, human));
        grid->set_row_height(4);
        grid->set_cell_text(0, row++, "", skin_style_set("BLANK"));
    }
    // Has to come after the manager's row, which needs the three-column layout.
    grid->set_column_widths(5, five);
    // The longer list sets the number of rows: 14 hitters and 11 pitchers make 14, the last three
    // with nothing on the right.
    const int32_t rows = std::max(hitters.count(), pitchers.count());
    for (int32_t i = 0; i < rows; ++i) {
        grid->set_row_height(60);
        if (i < hitters.count())
            grid->set_cell(1, row, create_player_card(*static_cast<PLAYER *>(hitters.get(i)), champions_year, team->team_id));
        if (i < pitchers.count())
            grid->set_cell(3, row, create_player_card(*static_cast<PLAYER *>(pitchers.get(i)), champions_year, team->team_id));
        // Advanced only after both cards are placed, so a pair shares one row; the spacer then
        // takes the next one.
        ++row;
        grid->set_row_height(4);
        grid->set_cell_text(0, row++, "", skin_style_set("BLANK"));
    }
    content->add_child(grid, true);
}
