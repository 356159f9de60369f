// offseason_center.cpp - the offseason center: the free-agent market as
// trading cards, the league's transaction news of the last month and its
// recent signings with their contracts.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/leagues/league_trans.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "pages/transactions/offseason_views.h"
#include "pages/transactions/trade_texts.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/trading_card.h"
#include "ui/game/fit_text.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"

namespace {

// Fills the page's content with three titled boxes. create_offseason_center_view resolves the
// league, makes each box with add_center_box and hands it to the matching fill function along with
// a list gathered by the functions of offseason_views.h. Each fill function puts a grid under the
// box's title and then adds its rows. The lists hold pointers to players, messages and log
// entries, and the fill functions rely on the filtering done when they were gathered.
constexpr int CENTER_TITLE_HEIGHT = 20;
constexpr int CENTER_NEWS_ROW_HEIGHT = 34;
constexpr int CENTER_SIGNING_ROW_HEIGHT = 20;
constexpr int CENTER_SCROLL_BAR_WIDTH = 20;

// Adds the box to parent before it returns, so the caller only fills it. The title takes the top
// 20 pixels, and the fill functions start their grids at 24 to stay clear of it.
WM_SCRIPT *add_center_box(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom, const char *title)
{
    auto *box = new WM_SCRIPT(skin_style_set("BOX_STATS"), left, top, right, bottom, "");
    parent->add_child(box, true);
    auto *label = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 0, -1, CENTER_TITLE_HEIGHT, title);
    label->label_flags = (label->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
    box->add_child(label, true);
    return box;
}

// justification is LABEL_LEFT or LABEL_RIGHT; it is set after both bits are cleared, so the two
// can't end up set together. The label comes back so that the caller can place the next text by
// its height.
WM_SCRIPT *add_center_text(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom, const char *text,
                           const char *style, uint32_t justification)
{
    auto *label = new WM_SCRIPT(skin_style_set(style), left, top, right, bottom, text);
    label->label_flags = (label->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | justification;
    parent->add_child(label, true);
    return label;
}

// Puts the introduction in row 0 while the grid has one column, then switches to two columns with
// a card in the first. An empty market leaves the introduction alone on show.
void fill_top_free_agents(WM_SCRIPT *box, const OFFSEASON_MARKET &market)
{
    static const int16_t COLUMNS[] = {-TRADING_CARD_WIDTH, 1};
    // The lower limits keep right and bottom past left 4 and top 24 in a tiny box: a box 3 wide
    // would give 1, and max makes it 5.
    auto *grid = new WM_GRID(4, 24, std::max(5, box->width - 2), std::max(25, box->height - 2), TRADING_CARD_SMALL_HEIGHT,
                             1, nullptr, skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    grid->maximum_row_count = -1;
    box->add_child(grid, true);
    // As wide as the grid leaves beside its scroll bar: the box's width
    // would run the text's end under the bar.
    auto *introduction = new HYPER_TEXT("BLACK", std::max(1, grid->width - CENTER_SCROLL_BAR_WIDTH), 0);
    introduction->set_text(market.introduction.c_str());
    // Row 0 is made as tall as the text plus 8; the height is put back to that of a card before
    // the card rows are added.
    grid->set_row_height(introduction->content_height() + 8);
    // A widget the grid does not take still has to be deleted here.
    if (!grid->set_cell(0, 0, introduction))
        delete introduction;
    grid->set_row_height(TRADING_CARD_SMALL_HEIGHT);
    grid->set_column_widths(2, COLUMNS);
    // The market comes uncut, so the limit is applied here; with fewer candidates than the limit,
    // all of them are shown.
    const int shown = std::min<int>(OFFSEASON_TOP_FREE_AGENTS, static_cast<int>(market.candidates.size()));
    for (int i = 0; i < shown; ++i) {
        WM_SCRIPT *holder = grid->set_cell_text(0, i + 1, " ", skin_style_set("GRID_BLANK"));
        if (holder)
            holder->add_child(new TRADING_CARD(0, 0, market.candidates[static_cast<size_t>(i)], true), true);
        grid->set_cell_text(1, i + 1, " ", skin_style_set("GRID_BLANK"));
    }
}

// any_news tells whether the league had such articles before the date filter. It may be true while
// news is empty, and then the grid stays blank without the message.
void fill_transaction_news(WM_SCRIPT *box, const std::vector<MAIL_MESSAGE *> &news, bool any_news)
{
    auto *grid = new WM_GRID(4, 24, std::max(5, box->width - 4), std::max(25, box->height - 4), CENTER_NEWS_ROW_HEIGHT, 1,
                             nullptr, skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    grid->maximum_row_count = -1;
    box->add_child(grid, true);
    if (!any_news) {
        WM_SCRIPT *none = grid->set_cell_text(0, 0, "No news articles found.", skin_style_set("VERDANA_BLACK_BOLD"));
        if (none)
            none->label_flags = (none->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
        return;
    }
    const int width = grid->width;
    const WM_STYLE_SET *subject_style = skin_style_set("VERDANA_BLUE_BIG_BUTTON");
    const WM_STYLE_SET *small = skin_style_set("VERDANA_BLACK_SMALL");
    int row = 0;
    for (MAIL_MESSAGE *message : news) {
        auto *line = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, width - 1, CENTER_NEWS_ROW_HEIGHT - 1, "");
        // row moves on even when the line is refused, and the line must then be deleted here.
        if (!grid->set_cell(0, row++, line)) {
            delete line;
            continue;
        }
        // Read after the grid has taken the line, so the texts and the button follow the size it
        // has by then.
        const int cw = line->width, ch = line->height;
        VOND_STRING subject, body;
        message->get_subject(&subject);
        message->get_body(&body);
        fit_text_to_width(&subject, subject_style, cw - 88);
        fit_text_to_width(&body, small, cw - 24);
        WM_SCRIPT *title = add_center_text(line, 4, 4, cw - 94, -1, subject.c_str(), "VERDANA_BLUE_BIG_BUTTON", LABEL_LEFT);
        add_center_text(line, cw - 92, 4, cw - 3, -1,
                        format_date(message->date, DATE_STYLE_MONTH_DAY_YEAR, nullptr), "VERDANA_BLACK_SMALL",
                        LABEL_RIGHT);
        // The title starts at 4, so a title 14 high ends at 18 and the body starts at 19.
        add_center_text(line, 4, title->height + 5, cw - 1, -1, body.c_str(), "VERDANA_BLACK_SMALL", LABEL_LEFT);
        // Covers the whole line, so a click anywhere on it sends the message's id with
        // TC_SELECT_MESSAGE.
        line->add_child(new WM_BUTTON(TC_SELECT_MESSAGE, page_owner_callback, 0, 0, cw - 1, ch - 1,
                                      skin_style_set("DEFAULT_BUTTON"), "", nullptr, message->id),
                        true);
    }
}

// Uses each entry's player and team without a null check, because recent_signings leaves out
// entries where either can't be found. The money and years come from the contract the player holds
// now, not from the log entry.
void fill_recent_signings(WM_SCRIPT *box, const DATABASE &database, const std::vector<const LEAGUE_TRANS *> &signings)
{
    static const int16_t COLUMNS[] = {2, 3, 1, 2, 2, 1};
    auto *grid = new WM_GRID(4, 24, std::max(5, box->width - 4), std::max(25, box->height - 4), CENTER_SIGNING_ROW_HEIGHT,
                             6, COLUMNS, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"), skin_style_set("TABLE_SCROLLBAR"));
    grid->maximum_row_count = -1;
    box->add_child(grid, true);
    static const char *const HEADINGS[] = {"Date", "Player", "Team", "Annual", "Total", "Years"};
    const WM_STYLE_SET *heading = skin_style_set("VERDANA_BLACK_BOLD_SMALL");
    for (int column = 0; column < 6; ++column)
        if (WM_SCRIPT *cell = grid->set_cell_text(column, 0, HEADINGS[column], heading); cell && column < 3)
            cell->label_flags = (cell->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
    const WM_STYLE_SET *small = skin_style_set("VERDANA_BLACK_SMALL");
    const WM_STYLE_SET *link = skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON");
    int row = 1;
    for (const LEAGUE_TRANS *entry : signings) {
        const PLAYER *player = database.get_player(entry->player_id);
        const TEAM *team = database.get_team(entry->team_id);
        if (WM_SCRIPT *date = grid->set_cell_text(0, row, format_date(entry->date, DATE_STYLE_MONTH_DAY_YEAR, nullptr), small))
            date->label_flags = (date->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
        const std::string name = std::string(trade_position_abbreviation(player->get_position_or_role())) + " "
                                 + player->get_full_name(false).c_str();
        if (WM_BUTTON *button = grid->set_cell_button(1, row, name.c_str(), link, APP_FRAMEWORK::global_handle_callback,
                                                      COMMAND_OPEN_PLAYER_PAGE, player->player_id, BUTTON_ON_RELEASE))
            button->set_draw_flags(BUTTON_CAPTION_LEFT);
        if (WM_BUTTON *button = grid->set_cell_button(2, row, team->abbr.c_str(), link, APP_FRAMEWORK::global_handle_callback,
                                                      COMMAND_OPEN_TEAM_PAGE, team->team_id, BUTTON_ON_RELEASE))
            button->set_draw_flags(BUTTON_CAPTION_LEFT);
        grid->set_cell_text(3, row, database.format_money(contract_annual_value(player->contract)).c_str(), small);
        grid->set_cell_text(4, row, database.format_money(player->contract.get_total_value()).c_str(), small);
        grid->set_cell_text(5, row, std::to_string(player->contract.years).c_str(), small);
        ++row;
    }
}

}   // namespace

void LEAGUE_TRANSACTIONS_PAGE::create_offseason_center_view()
{
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league || !frame || !frame->content())
        return;
    DATABASE &database = *app_state.database;
    const HUMAN_MANAGER *user = database.active_human_manager;
    // Becomes 0 when there is no user or the user's team isn't found; the market is then gathered
    // for team 0.
    const int32_t team_id = user && database.get_team(user->team_id) ? user->team_id : 0;
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;

    WM_SCRIPT *market_box = add_center_box(content, 0, 0, W / 2 + 12, H - 1, "Top Free Agents");
    fill_top_free_agents(market_box, find_offseason_market(*league, *world, team_id));

    // With W 1000 and H 600 the market ends at 512 and the news starts at 516; the news ends at
    // 296 and the signings start at 300.
    WM_SCRIPT *news_box = add_center_box(content, W / 2 + 16, 0, W - 1, H / 2 - 4, "Transaction News");
    bool any_news = false;
    const std::vector<MAIL_MESSAGE *> news = recent_transaction_news(database, league_id, &any_news);
    fill_transaction_news(news_box, news, any_news);

    WM_SCRIPT *signings_box = add_center_box(content, W / 2 + 12, H / 2, W - 1, H - 1, "Recent Signings");
    fill_recent_signings(signings_box, database, recent_signings(database, *league));
}
