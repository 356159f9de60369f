// trading_card.cpp - TRADING_CARD: the card's picture, names, status,
// rumoured interest, recent seasons and offer button.
#include "panels/widgets/trading_card.h"

#include <algorithm>
#include <set>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/widgets/person_picture.h"
#include "ui/game/fit_text.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

// Builds a fixed-size card for one player as a tree of child widgets under a blank background
// script. The constructor sets position and size, makes the background and calls create_objects,
// and resize calls create_objects again, so both paths share one builder. That builder empties the
// background, then works down the card with a running offset Y, so the order of its blocks is also
// the layout. What it finds on the way (status, interest, the grid, the offer button) is kept in
// members for the getters. The database comes from app_state and may be absent; the demand comes
// through this pointer and counts as none while it is null.
TRADING_CARD_DEMAND (*trading_card_demand)(const PLAYER &player) = nullptr;

namespace {

constexpr int OFFER_DAYS = 60;
constexpr int MAX_INTERESTED = 4;
// The historical stats stand this far from the card's right edge; the names
// and status to their left stop a few pixels short of them.
constexpr int STATS_FROM_RIGHT = 192, STATS_GAP = 4;

// Year 0 stands for no loaded world. The season filter then starts at -3, so lines of ordinary
// years all pass it.
int32_t current_year()
{
    const DATABASE *database = app_state.database;
    return database && database->world ? database->world->current_date.year : 0;
}

// Null when no world is loaded, no human manager has the current id, or his team is not found; the
// offer button depends on this result.
TEAM *current_manager_team()
{
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return nullptr;
    const HUMAN_MANAGER *manager = database->get_human_manager(database->world->current_manager_id);
    return manager ? database->get_team(manager->team_id) : nullptr;
}

std::string position_text(const PLAYER &player)
{
    return get_position_name(player.get_position_or_role(), false, true).c_str();
}

}   // namespace

TRADING_CARD::TRADING_CARD(int16_t left, int16_t top, PLAYER *shown, bool small)
    : WM_SCREEN_OBJECT(true), player(shown)
{
    x = left;
    y = top;
    width = TRADING_CARD_WIDTH;
    // The height is the sole record of the card's size: create_objects compares it with the small
    // height to choose the layout.
    height = small ? TRADING_CARD_SMALL_HEIGHT : TRADING_CARD_LARGE_HEIGHT;
    // Right and bottom are inclusive, hence the -1: a card at x 0 that is 480 wide ends at pixel
    // 479.
    background = new WM_SCRIPT(skin_style_set("BLANK"), x, y, x + width - 1, y + height - 1, "");
    add_child(background, false);
    // create_objects also returns false for a card without a player. That is an allowed empty
    // card, so an error is shown just when a player was given.
    if (!create_objects())
        if (player)
            error_msgbox("TRADING_CARD::TRADING_CARD - unable to create objects");
}

// The requested size is ignored; the contents are laid out again from the background's position
// and the card's own height.
void TRADING_CARD::resize(int, int, bool)
{
    create_objects();
}

// Walks the player's offers in list order and joins the abbreviations of the teams that pass. An
// offer counts while it is submitted, not withdrawn, not answered and not dated before the cutoff.
// The result is empty unless the player is an unretired free agent in a loaded world.
std::string TRADING_CARD::interested_teams(const PLAYER &player)
{
    DATABASE *database = app_state.database;
    if (!database || !database->world || player.retired || !player.free_agent)
        return {};
    // This is a copy, so counting back the days leaves the world's date alone.
    CALENDAR_DATE oldest = database->world->current_date;
    oldest.subtract_days(OFFER_DAYS);
    // Holds the teams already named: a team with several offers appears once, and the size of the
    // set is the count tested against the limit.
    std::set<int32_t> mentioned;
    std::string names;
    for (const CONTRACT_OFFER *offer : player.offers) {
        if (!offer || offer->withdrawn || !offer->submitted || offer->answered
            || offer->offer_date.is_before(oldest))
            continue;
        const int32_t team_id = offer->contract_team_id;
        // The hiding rule uses no random draw, so a rebuild hides the same teams. With
        // hidden_number_2 at 5, team 8 gives 13 % 3 = 1 and is hidden, while team 9 gives 14 % 3 =
        // 2 and is shown.
        const TEAM *team = database->get_team(team_id);
        // Some teams stay hidden from this player's card on purpose.
        if (!team || mentioned.count(team_id) || (player.hidden_number_2 + team_id) % 3 == 1)
            continue;
        // Recorded after the tests above, so hidden or unknown teams take none of the four places.
        mentioned.insert(team_id);
        names += (names.empty() ? "" : ", ") + std::string(team->abbr.c_str());
        if (static_cast<int>(mentioned.size()) == MAX_INTERESTED)
            break;
    }
    return names.empty() ? std::string() : "Interested: " + names;
}

// Can be called repeatedly: it clears the previous contents and results first. Returns false
// without a background, or without a player, when just the empty card picture is shown.
bool TRADING_CARD::create_objects()
{
    if (!background) {
        error_msgbox("TRADING_CARD::create_objects - invalid background script");
        return false;
    }
    remove_all_children(background, false, true);
    // The old grid was a child of the background and has just been removed, so the pointer must
    // not outlive it. It stays null if the build stops early for want of a player.
    stats_table = nullptr;
    status_text.clear();
    interested_text.clear();
    offer_button = false;
    const int bx = background->x, by = background->y;
    const bool small = height == TRADING_CARD_SMALL_HEIGHT;
    // Added ahead of the player check so that an empty card still shows its picture, and ahead of
    // the other children because it covers the whole card.
    background->add_child(new WM_IMAGE(0, nullptr, bx, by, get_skin_image("PLAYER_TRADING_CARD"),
                                       width, height),
                          false);
    if (!player)
        return false;
    DATABASE *database = app_state.database;

    // Photo and logo.
    int X = 0, Y = 0;
    IMAGE photo;
    load_person_picture_image(player, &photo);
    // X becomes the left edge of the text and Y the top of the logo. Small: the photo is 72 by 108
    // and Y is (120 - 108) / 2 = 6. Large: the photo is 90 by 135 and Y is (180 - 150) / 2 = 15.
    if (small) {
        background->add_child(new WM_IMAGE(0, nullptr, bx + 8, by + (height - 108) / 2, &photo, 72, 108), false);
        X = 108;
        Y = (height - 108) / 2;
    } else {
        background->add_child(new WM_IMAGE(0, nullptr, bx + 20, by + (height - 135) / 2, &photo, 90, 135), false);
        X = 120;
        Y = (height - 150) / 2;
    }
    // A missing team, whether from an id below 1, a failed lookup or no database, selects the
    // status branch further down instead of the team button.
    TEAM *team = database && player->team_id >= 1 ? database->get_team(player->team_id) : nullptr;
    if (team) {
        const int size = small ? 108 : 150, lx = small ? 130 : 120;
        background->add_child(new WM_IMAGE(0, nullptr, bx + lx, by + Y, team->get_logo_image(size, size), size, size), false);
        // The veil goes in after the logo and before the text, so it lies over the one and under
        // the other.
        background->add_child(new WM_SCRIPT(skin_style_set("WHITE_TRANSPARENT_BACKGROUND"), bx + lx, by + Y,
                                            bx + lx + (small ? 108 : 149), by + Y + size - 1, ""),
                              false);
    }
    Y += 8;

    // Names, each opening the player's page (right click: his action menu).
    // A long one ends in "..." before the stats rather than running into them.
    const int text_right = width - STATS_FROM_RIGHT - STATS_GAP;
    // The limit is 480 - 192 - 4 = 284. The small card's name asks for 108 to 458, so its right
    // edge is cut to 284 and the caption gets 284 - 108 - 4 = 172 pixels.
    auto fitted = [&](const std::string &caption, const char *style, int left, int right) {
        return shorten_to_width(caption, skin_style_set(style), std::min(right, text_right) - left - STATS_GAP);
    };
    // Y is captured by reference, so the button lands at the value Y has when this is called; each
    // caller advances Y afterwards.
    auto name_button = [&](const std::string &caption, int left, int right) {
        auto *button = new WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback,
                                     bx + left, by + Y, bx + std::min(right, text_right), by + Y + 17,
                                     skin_style_set("VERDANA_BLACK_BIG_BOLD"),
                                     fitted(caption, "VERDANA_BLACK_BIG_BOLD", left, right).c_str(), nullptr,
                                     player->player_id, BUTTON_ON_RELEASE);
        button->click_mode = 2;
        button->link_callback = APP_FRAMEWORK::global_handle_callback;
        button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
        button->link_word_2 = player->player_id;
        background->add_child(button, false);
    };
    const std::string nick = player->get_nick_name() ? player->get_nick_name() : "";
    if (small) {
        name_button(position_text(*player) + " " + player->get_full_name().c_str(), X, X + 350);
        Y += 22;
    } else {
        // A nickname adds an 18 pixel line, and starting 12 higher absorbs most of it. The large
        // card's sides line then falls at 83 instead of 77, which leaves room for the lines below.
        if (!nick.empty())
            Y -= 12;
        // A free agent shows his position in place of a uniform number, and the sides line below
        // then leaves the position out.
        const std::string number = player->free_agent ? position_text(*player)
                                                      : "#" + std::to_string(player->roster_uniform_number);
        background->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK_BIG_BOLD"), bx + X, by + Y, 0, 0, number.c_str()), false);
        Y += 18;
        name_button(player->get_first_name() ? player->get_first_name() : "", X - 20, X + 170);
        Y += 18;
        if (!nick.empty()) {
            name_button("\"" + nick + "\"", X, X + 150);
            Y += 18;
        }
        name_button(player->get_last_name() ? player->get_last_name() : "", X, X + 150);
        Y += 18;
    }

    // Sides and age.
    std::string sides;
    // Position 1 is the pitcher, as in the stats table below; his throwing hand is joined to "HP"
    // in place of a position name.
    if (!player->free_agent)
        sides = (player->position == 1 ? std::string(get_throws_text(player->throws, false).c_str()) + "HP"
                                       : position_text(*player))
                + " - ";
    sides += std::string("B: ") + get_bats_text(player->bats, true).c_str() + " - T: "
             + get_throws_text(player->throws, true).c_str();
    background->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK_BOLD"), bx + X, by + Y, 0, 0, sides.c_str()), false);
    Y += 14;
    background->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK_BOLD"), bx + X, by + Y, 0, 0,
                                        ("Age: " + std::to_string(player->age)).c_str()),
                          false);
    Y += 14;

    // Team or status.
    if (team) {
        status_text = team->name.c_str();
        if (!team->nickname.is_empty())
            status_text += std::string(" ") + team->nickname.c_str();
        // A parent id of 0 means no parent. The level in the brackets is that of the parent's
        // league, or the parent's own level when its league is not found. The database needs no
        // check here, since the team came from it.
        if (const TEAM *parent = team->parent_team_id ? database->get_team(team->parent_team_id) : nullptr) {
            const LEAGUE *league = database->get_league(parent->league_id);
            status_text += std::string(" (") + parent->abbr.c_str() + ", "
                           + get_league_level_name(league ? league->league_level : parent->level, false).c_str()
                           + ")";
        }
        // Just the button's caption is shortened; status_text keeps the full text, so the getter
        // can return more than the card shows.
        auto *button = new WM_BUTTON(COMMAND_OPEN_TEAM_PAGE, APP_FRAMEWORK::global_handle_callback,
                                     bx + X - 20, by + Y, bx + std::min(X + 170, text_right), by + Y + 13,
                                     skin_style_set("VERDANA_BLACK_BOLD"),
                                     fitted(status_text, "VERDANA_BLACK_BOLD", X - 20, X + 170).c_str(), nullptr,
                                     team->team_id, BUTTON_ON_RELEASE);
        background->add_child(button, false);
    } else {
        // The demand is not asked for a retired player or while no function is installed. The
        // default has amount 0, which leads to "Free Agent".
        const TRADING_CARD_DEMAND demand =
            !player->retired && trading_card_demand ? trading_card_demand(*player) : TRADING_CARD_DEMAND{};
        if (player->retired) {
            status_text = "Retired";
        } else if (demand.amount > 0 && database) {
            // The extra label moves the status down 18 pixels in all. On the small card the status
            // goes from 64 to 82 and the interested line ends at 113, still inside the 120.
            Y += 4;
            background->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK"), bx + X, by + Y, 0, 0, "Rumored demand: "), false);
            Y += 14;
            status_text = std::string(database->format_money(demand.amount).c_str()) + ", "
                          + std::to_string(demand.years) + " year" + (demand.years > 1 ? "s" : "");
        } else {
            status_text = "Free Agent";
        }
        background->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK"), bx + X, by + Y, 0, 0, status_text.c_str()), false);
        // This branch is reached through the missing team, not the free_agent flag;
        // interested_teams checks the flag itself and returns nothing for other players.
        interested_text = interested_teams(*player);
        if (!interested_text.empty())
            background->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK_SMALL"), bx + X - 24, by + Y + 18,
                                                bx + std::min(X + 174, text_right), by + Y + 31, interested_text.c_str()),
                                  false);
    }

    // The last three seasons.
    const int T = small ? 6 : 12;
    background->add_child(
        new WM_SCRIPT(skin_style_set("VERDANA_BLACK_BOLD"), bx + width - STATS_FROM_RIGHT, by + T, 0, 0, "Historical Stats"),
        false);
    // This one flag picks the widths, the titles and the stat lines, which must agree: two leading
    // columns for year and team, then five values, seven in all.
    const bool pitcher = player->position == 1;
    const int table_top = T + (small ? 14 : 18), inset = pitcher ? 10 : 8;
    const int16_t batter_widths[] = {-26, -26, 80, 80, 80, 90, 100};
    const int16_t pitcher_widths[] = {-26, -26, 80, 80, 80, 80, 140};
    // The table's style with a pixel of cell gap: seven columns share 184
    // pixels, and the skin's gaps would cut three-digit numbers. The grid
    // keeps its own copy.
    WM_STYLE_SET table_style;
    table_style.copy_from(*skin_style_set("GRID_WHITE"));
    table_style.cell_left_gap = table_style.cell_right_gap = 1;
    stats_table = new WM_GRID(bx + width - STATS_FROM_RIGHT, by + table_top, bx + background->width - inset,
                              by + background->height - inset, 20, 7, pitcher ? pitcher_widths : batter_widths,
                              &table_style, skin_style_set("BLANK"));
    // The small card has (120 - 20) / 20 = 5 rows in view and the large one (180 - 30) / 20 = 7,
    // title row included; the floor of 1 guards against a very low background.
    stats_table->rows_per_view = static_cast<uint16_t>(std::max(1, (background->height - table_top) / 20));
    const char *batter_titles[] = {"Yr", "Tm", "AB", "H", "HR", "RBI", "AVG"};
    const char *pitcher_titles[] = {"Yr", "Tm", "G", "W", "L", "S", "ERA"};
    for (int column = 0; column < 7; ++column)
        if (WM_SCRIPT *title = stats_table->set_cell_text(column, 0, (pitcher ? pitcher_titles : batter_titles)[column],
                                                          skin_style_set("VERDANA_BLACK_BOLD_SMALL")))
            title->left_gap = title->right_gap = 1;
    // In 2024 this gives 2021, so lines from 2021 through 2024 pass the filters below.
    const int32_t first_year = current_year() - 3;
    // Row 0 holds the titles. put_row advances this counter, so each line written takes the next
    // row.
    int row = 1;
    // The narrow columns keep only a pixel of gap, so three digits fit.
    auto narrow = [](WM_SCRIPT *cell) {
        // Passes a null cell through, so it can wrap set_cell_text directly and the caller can
        // still test the result.
        if (cell)
            cell->left_gap = cell->right_gap = 1;
        return cell;
    };
    // Writes one season line: year, team, then the values from column 2 on, aligned right. More
    // than five values would run past the seventh column. An unknown team leaves its cell blank
    // but keeps the row.
    auto put_row = [&](int32_t year, int32_t team_id, const std::vector<std::string> &values) {
        const TEAM *line_team = database ? database->get_team(team_id) : nullptr;
        narrow(stats_table->set_cell_text(0, row, std::to_string(year).c_str(), skin_style_set("VERDANA_BLACK_SMALL")));
        narrow(stats_table->set_cell_text(1, row, line_team ? line_team->abbr.c_str() : "", skin_style_set("VERDANA_BLACK_SMALL")));
        for (size_t i = 0; i < values.size(); ++i)
            if (WM_SCRIPT *cell = narrow(stats_table->set_cell_text(static_cast<int>(i) + 2, row, values[i].c_str(),
                                                                    skin_style_set("VERDANA_BLACK_SMALL"))))
                cell->label_flags = (cell->label_flags & ~LABEL_LEFT) | LABEL_RIGHT;
        ++row;
    };
    // Averages read as ".284", the way a card prints them.
    auto average = [](double value) {
        std::string text = double_to_string(value, 3).c_str();
        // Tests for the prefix, so 0.284 loses its zero while a perfect 1.000 stays whole.
        return text.rfind("0.", 0) == 0 ? text.substr(1) : text;
    };
    if (pitcher) {
        // Rows follow the order of the player's list and are not merged by year: two matching
        // lines for different teams in one season take two rows.
        for (int i = 0; i < player->pitching_lines.count(); ++i) {
            const BASIC_PITCHING_STATS *line = player->pitching_lines.get(i);
            if (!line || line->year < first_year || line->split_id != 1)
                continue;
            // ipf counts thirds of an inning. With ip 180, ipf 2 and 60 earned runs, innings are
            // 180.667 and the average is 60 * 9 / 180.667 = 2.99. No innings prints 0.00 instead
            // of dividing by zero.
            const double innings = line->ip + line->ipf / 3.0;
            put_row(line->year, line->team_id,
                    {std::to_string(line->g), std::to_string(line->w), std::to_string(line->l),
                     std::to_string(line->s),
                     double_to_string(innings > 0 ? line->er * 9.0 / innings : 0.0, 2).c_str()});
        }
    } else {
        for (int i = 0; i < player->batting_lines.count(); ++i) {
            const BASIC_BATTING_STATS *line = player->batting_lines.get(i);
            if (!line || line->year < first_year || line->split_id != 1)
                continue;
            // The cast avoids integer division, which would turn 150 hits in 528 at-bats into 0
            // instead of .284. No at-bats prints .000.
            put_row(line->year, line->team_id,
                    {std::to_string(line->ab), std::to_string(line->h), std::to_string(line->hr),
                     std::to_string(line->rbi),
                     average(line->ab > 0 ? static_cast<double>(line->h) / line->ab : 0.0)});
        }
    }
    // The grid joins the card here, after it is filled. A return added between its creation and
    // this call would leave stats_table pointing at a grid that the next rebuild does not remove.
    background->add_child(stats_table, false);

    // A free agent can be offered a contract by a manager with a team.
    if (!team && player->free_agent && !player->retired && current_manager_team()) {
        // The button shares the grid's bottom strip, so it is added after the grid: on the small
        // card it spans 96 to 112, while the grid reaches down to 110 or 112.
        auto *button = new WM_BUTTON(COMMAND_OPEN_CONTRACT_PAGE, APP_FRAMEWORK::global_handle_callback,
                                     bx + width - STATS_FROM_RIGHT, by + background->height - 24, bx + width - 8,
                                     by + background->height - 8, skin_style_set("PANEL_BUTTON_SMALL"),
                                     "Offer Contract", nullptr, player->player_id, BUTTON_ON_RELEASE);
        button->click_mode = 2;
        background->add_child(button, false);
        offer_button = true;
    }
    return true;
}
