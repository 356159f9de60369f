// league_newspaper.cpp - the league news page's newspaper: the league's
// messages as article panels in columns and rows, the pattern of shared
// cells and full-width rows changing with the league's daily layout
// numbers, and its paging back and forth.
#include <cstring>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "pages/league/league_news_page.h"
#include "panels/widgets/article_panel.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"

namespace {

// The list query's code that names no filter: every message of the league.
constexpr int32_t NEWSPAPER_ALL_CODE = 10;
// Both limits are exclusive: a column of exactly 450 or a row of exactly 200 is too small, unless
// it is the only one.
constexpr int NEWSPAPER_MIN_COLUMN_WIDTH = 450, NEWSPAPER_MIN_ROW_HEIGHT = 200;

// The most of k = 5, 4, 3, 2 cells whose width exceeds the least; 1 when none.
int newspaper_cells(int extent, int least, int *cell)
{
    // Tries the most cells first, so the first fit wins. A width of 1400 gives 280, 350 and then
    // 466, which exceeds 450: three columns, with 2 pixels left over by the division.
    for (int k = 5; k >= 2; --k) {
        if (extent / k > least) {
            *cell = extent / k;
            return k;
        }
    }
    *cell = extent;
    return 1;
}

// Finds the mark anywhere in the subject, in exactly this case. plan_newspaper sets such a message
// side by side with its neighbour when they share a cell.
bool newspaper_is_stats(MAIL_MESSAGE *message)
{
    if (!message)
        return false;
    message->load_text();
    VOND_STRING subject;
    message->get_subject(&subject);
    const char *text = subject.c_str();
    return text && *text && std::strstr(text, "RUV Stats") != nullptr;
}

}  // namespace

// Walks the list from first_index, filling cells from left to right and rows from top to bottom
// until the articles or the rows run out. It draws nothing and keeps no state: the pattern follows
// from the arguments alone, so the same page can be planned again on every rebuild.
NEWSPAPER_PLAN plan_newspaper(int width, int height, const std::vector<NEWSPAPER_ITEM_FACTS> &items, int32_t first_index,
                              int32_t page, const int32_t layout_numbers[3],
                              const std::function<int(int index, int x, int y, int w, int h)> &content_height)
{
    NEWSPAPER_PLAN plan;
    const int n = static_cast<int>(items.size());
    int cw = 0, rh = 0;
    const int C = newspaper_cells(width, NEWSPAPER_MIN_COLUMN_WIDTH, &cw);
    const int R = newspaper_cells(height, NEWSPAPER_MIN_ROW_HEIGHT, &rh);
    plan.columns = C;
    plan.rows = R;
    int i = first_index < 0 ? 0 : first_index;
    const auto place = [&plan, &items](int index, int x, int y, int w, int h, bool no_picture, bool last) {
        NEWSPAPER_CELL cell;
        cell.index = index;
        cell.message_id = items[static_cast<size_t>(index)].id;
        cell.x = x;
        cell.y = y;
        cell.width = w;
        cell.height = h;
        cell.no_picture = no_picture;
        cell.last_column = last;
        plan.cells.push_back(cell);
    };
    // Widened to 64 bits so that adding a page, row or index to a large layout number cannot
    // overflow.
    const int64_t L1 = layout_numbers[0], L2 = layout_numbers[1], L3 = layout_numbers[2];

    // When the rest fits one to a cell, the pattern is dropped: with 3 columns and 4 rows, 12 or
    // fewer remaining articles each get a full cell.
    if (n > 0 && n - i <= R * C) {
        plan.plain_grid = true;
        for (int r = 0; r < R && i < n; ++r)
            for (int c = 0; c < C && i < n; ++c) {
                if (i >= 0)
                    place(i, c * cw, r * rh, cw, rh, false, false);
                ++i;
            }
        plan.end_index = i;
        return plan;
    }

    int r = 0, c = 0, x = 0, y = 0;
    do {
        // At the start of a row, one row in five becomes a full-width row. With L1 = 7 on page 0
        // that is row 4, as 11 % 5 is 1; on page 1 it is row 3.
        if (x == 0 && (L1 + page + r) % 5 == 1) {
            // The row is divided afresh, ignoring the column width: at 1400 pixels and three
            // columns it holds four panels of 350.
            const int a = C == 2 ? 3 : C == 3 ? 4 : 6;
            for (int k = 0; k < a; ++k) {
                if (i < n) {
                    place(i, x, y, width / a, rh, false, k == a - 1);
                    x += width / a;
                }
                ++i;
            }
            x = 0;
            c = 0;
            ++r;
            y += rh;
            // In a do loop this jumps to the condition, so the list and row limits are still
            // tested before the next row.
            continue;
        }
        const bool last = c == C - 1;
        const int h2 = rh / 2, w2 = cw / 2;
        const NEWSPAPER_ITEM_FACTS *m = i >= 0 && i < n ? &items[static_cast<size_t>(i)] : nullptr;
        const NEWSPAPER_ITEM_FACTS *m2 = i + 1 >= 0 && i + 1 < n ? &items[static_cast<size_t>(i + 1)] : nullptr;
        // Decides whether article i has the cell alone: the last one and prominence 3 do.
        // Otherwise prominence 0 or 1 and stats share, and prominence 2 shares at one index in
        // three: with L2 = 4, index 3 shares (7 % 3 is 1) and index 4 does not.
        const bool single = i >= n - 1 || !m || !m2 || m->prominence == 3
                            || ((L2 + i) % 3 != 1 && !m->stats && m->prominence > 1);
        if (!single) {
            // Side by side, neither half has a picture; stacked, only prominence below 2 loses it.
            // The second half takes the remainder, so an odd width of 467 splits into 233 and 234
            // without a gap.
            if ((L3 + i) % 3 == 0 || m->stats || m2->stats) {
                place(i, x, y, w2, rh, true, false);
                place(i + 1, x + w2, y, cw - w2, rh, true, last);
            } else {
                place(i, x, y, cw, h2, m->prominence < 2, last);
                place(i + 1, x, y + h2, cw, rh - h2, m2->prominence < 2, last);
            }
            i += 2;
        } else {
            if (m) {
                // Only an article alone in its cell is measured. In a cell 212 high, one needing
                // 90 is under the half of 106 and takes the next article in below it.
                const bool short_text = content_height && content_height(i, x, y, cw, rh) < h2;
                if (short_text && i < n - 1) {
                    place(i, x, y, cw, h2, m->prominence < 2, last);
                    place(i + 1, x, y + h2, cw, rh - h2, m2->prominence < 2, last);
                    // Counts the second article of the pair; the increment below counts the first.
                    ++i;
                } else {
                    place(i, x, y, cw, rh, false, last);
                }
            }
            ++i;
        }
        ++c;
        x += cw;
        if (c == C) {
            x = 0;
            c = 0;
            ++r;
            y += rh;
        }
    } while (i < n && r < R);
    plan.end_index = i;
    return plan;
}

void LEAGUE_NEWS_PAGE::create_newspaper()
{
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!database || !league || !frame)
        return;
    PTRARRAY messages;
    get_league_messages(*database, NEWSPAPER_ALL_CODE, &messages, league_id);
    // The two vectors run in step: a cell's index picks the facts in one and the message in the
    // other.
    std::vector<NEWSPAPER_ITEM_FACTS> items;
    std::vector<MAIL_MESSAGE *> pointers;
    for (int32_t k = 0; k < messages.count(); ++k) {
        MAIL_MESSAGE *message = messages.get_as<MAIL_MESSAGE>(k);
        pointers.push_back(message);
        items.push_back({message->id, message->priority, newspaper_is_stats(message)});
    }
    // A page link's values were kept in range when read; an action's too.
    if (newspaper_page < 0 || newspaper_page >= NEWSPAPER_BACK_STEP_COUNT)
        newspaper_page = 0;

    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    const int32_t layout_numbers[3] = {league->hidden_random_values[0], league->hidden_random_values[1],
                                       league->hidden_random_values[2]};
    // A lone article that needs less than half its cell shares it: measured
    // as the panel it would be.
    const auto measure = [&pointers](int index, int x, int y, int w, int h) {
        // The panel takes inclusive corners, hence the - 1: x 466 with width 466 ends at 931. The
        // probe is never added to the page.
        ARTICLE_PANEL probe(x, y, x + w - 1, y + h - 1, pointers[static_cast<size_t>(index)], 0, 0);
        return static_cast<int>(probe.get_content_height());
    };
    const NEWSPAPER_PLAN plan =
        plan_newspaper(W, H, items, first_article_index, newspaper_page, layout_numbers, measure);
    for (const NEWSPAPER_CELL &cell : plan.cells) {
        auto *panel = new (std::nothrow)
            ARTICLE_PANEL(cell.x, cell.y, cell.x + cell.width - 1, cell.y + cell.height - 1,
                          pointers[static_cast<size_t>(cell.index)], cell.no_picture ? 1 : 0, cell.last_column ? 1 : 0);
        if (panel)
            content->add_child(panel, true);
    }
    newspaper_cells_shown = plan.cells;

    // entries_consumed still holds the previous page's count here, so this must precede the next
    // assignment. If page 0 used 10 entries and page 1 uses 8, step 1 becomes 10 and later step 2
    // becomes 8. A step already set is kept, so a rebuild does not replace it with the page's own
    // count.
    if (newspaper_back_steps[newspaper_page] == 0)
        newspaper_back_steps[newspaper_page] = entries_consumed;
    entries_consumed = plan.end_index - first_article_index;

    const int n = static_cast<int>(items.size());
    auto *next = new WM_BUTTON(LN_NEXT_PAGE, page_owner_callback, 0, 0, 99, 19, skin_style_set("PANEL_BUTTON"),
                               "Next Page >");
    // Also off on the hundredth page, since a further one would have no back step slot.
    next->set_enabled(plan.end_index < n && newspaper_page < NEWSPAPER_BACK_STEP_COUNT - 1);
    frame->add_holder_button(next);
    const WM_STYLE_SET *label_style = skin_style_set("VERDANA_WHITE_BOLD");
    const int label_height = label_style ? label_style->get_line_height(nullptr) : 16;
    const std::string label = "Page " + std::to_string(newspaper_page + 1);
    frame->add_holder_object(new WM_SCRIPT(label_style, 0, 0, 70, label_height - 1, label.c_str()));
    auto *previous = new WM_BUTTON(LN_PREVIOUS_PAGE, page_owner_callback, 0, 0, 99, 19,
                                   skin_style_set("PANEL_BUTTON"), "< Previous Page");
    previous->set_enabled(newspaper_page > 0);
    frame->add_holder_button(previous);
    messages.clear();
}

// Moves only the start and the page number. entries_consumed must stay as it is, because the next
// build stores it as the new page's back step.
int LEAGUE_NEWS_PAGE::next_newspaper_page()
{
    if (tab != NEWS_TAB_NEWSPAPER || newspaper_page >= NEWSPAPER_BACK_STEP_COUNT - 1)
        return PMC_NOTHING;
    first_article_index += entries_consumed;
    ++newspaper_page;
    mark_area_changed();
    return PMC_NOTHING;
}

int LEAGUE_NEWS_PAGE::previous_newspaper_page()
{
    if (tab != NEWS_TAB_NEWSPAPER || newspaper_page <= 0 || newspaper_page >= NEWSPAPER_BACK_STEP_COUNT)
        return PMC_NOTHING;
    // Uses the step of the page being left, so it comes before the decrement: from page 2 at index
    // 18 with step 8, page 1 starts at 10 again.
    first_article_index -= newspaper_back_steps[newspaper_page];
    if (first_article_index < 0)
        first_article_index = 0;
    --newspaper_page;
    mark_area_changed();
    return PMC_NOTHING;
}
