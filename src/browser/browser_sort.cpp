// browser_sort.cpp - sorting a laid-out table's rows in place: the rows
// change order in the tree and their widgets move on the page script.
#include "browser/browser_sort.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "browser/html/html_element_node.h"
#include "browser/layout/layout_support.h"
#include "browser/widgets/html_link.h"
#include "utilities/program_log.h"
#include "utilities/sorting/table_row_comparisons.h"

namespace {

using T = HTML_NODE_TYPE;

const HTML_LINK *last_sorted_header = nullptr;
bool descending = false;

bool is_fixed(const HTML_ELEMENT_NODE &row)
{
    return row.row_kind >= 1 && row.row_kind <= HTML_ROW_HSI;
}

HTML_ELEMENT_NODE *nearest_up(HTML_ELEMENT_NODE *node, T type)
{
    for (; node; node = node->parent)
        if (node->type == type)
            return node;
    return nullptr;
}

// Moves a row and everything in it down by distance on the page.
void shift_on_page(HTML_ELEMENT_NODE *node, int32_t distance)
{
    node->page_y += distance;
    html_layout::each_widget(node, [distance](auto *widget) {
        widget->page_y += distance;
        if (widget->attached)
            widget->move_to(widget->page_x, widget->page_y);
    });
    for (auto &child : node->children)
        shift_on_page(child.get(), distance);
}

void place_row(HTML_ELEMENT_NODE *row, int32_t *top)
{
    const int32_t distance = *top - row->y;
    row->y = *top;
    if (distance != 0)
        shift_on_page(row, distance);
    // The layout stacked the rows by their heights; so does the sort.
    *top += row->height;
}

}   // namespace

int compare_browser_sort_cells(int16_t sort_kind, const char *left, const char *right)
{
    using COMPARE = int16_t (*)(const void *, const void *, intptr_t);
    static const COMPARE by_kind[] = {compare_table_rows_by_number, compare_table_rows_by_text,
                                      compare_table_rows_by_date,   compare_table_rows_by_money,
                                      compare_table_rows_by_height, compare_table_rows_by_position};
    if (sort_kind < 1 || sort_kind > 6)
        return 0;
    const TABLE_ROW_SORT_KEY a = make_table_row_sort_key(left), b = make_table_row_sort_key(right);
    return by_kind[sort_kind - 1](&a, &b, 0);
}

void forget_browser_sort_header()
{
    last_sorted_header = nullptr;
    descending = false;
}

bool sort_browser_table(HTML_LINK *header_link)
{
    write_console_and_log("\n-------------------\nStart sorting:\n");
    HTML_ELEMENT_NODE *cell = header_link ? header_link->node : nullptr;
    if (!cell)
        return false;
    const int column = cell->column_index;
    HTML_ELEMENT_NODE *table = nearest_up(cell->parent, T::TABLE);
    if (!table || !nearest_up(cell->parent, T::TR))
        return false;

    // A row's place among the table's rows is its home while it is fixed:
    // fixed rows never leave theirs, so this stays true across sorts.
    struct ROW {
        HTML_ELEMENT_NODE *node;
        std::string key;
        int home;
    };
    std::vector<ROW> fixed_rows, rows;
    int32_t top = INT32_MAX;
    int count = 0;
    for (auto &child : table->children) {
        if (child->type != T::TR)
            continue;
        top = std::min(top, child->y);
        if (is_fixed(*child)) {
            fixed_rows.push_back({child.get(), "", count++});
            continue;
        }
        ++count;
        const HTML_ELEMENT_NODE *content = child->find_column_content(column);
        rows.push_back({child.get(), content ? content->text : "", 0});
    }
    if (count == 0)
        return false;

    if (header_link == last_sorted_header)
        descending = !descending;
    last_sorted_header = header_link;
    const int16_t kind = header_link->sort_kind;
    const bool down = descending;
    // Stable: rows of equal or missing keys keep their order either way.
    std::stable_sort(rows.begin(), rows.end(), [kind, down](const ROW &a, const ROW &b) {
        const int order = compare_browser_sort_cells(kind, a.key.c_str(), b.key.c_str());
        return down ? order > 0 : order < 0;
    });

    std::vector<HTML_ELEMENT_NODE *> placed;
    size_t next_fixed = 0;
    auto place_due_fixed = [&] {
        while (next_fixed < fixed_rows.size() && fixed_rows[next_fixed].home == static_cast<int>(placed.size())) {
            place_row(fixed_rows[next_fixed].node, &top);
            placed.push_back(fixed_rows[next_fixed++].node);
        }
    };
    for (const ROW &row : rows) {
        place_due_fixed();
        place_row(row.node, &top);
        placed.push_back(row.node);
    }
    place_due_fixed();
    for (; next_fixed < fixed_rows.size(); ++next_fixed)
        placed.push_back(fixed_rows[next_fixed].node);

    // The tree takes the new order, so the next sort starts from it.
    std::vector<std::unique_ptr<HTML_ELEMENT_NODE>> rows_owned;
    for (auto &child : table->children)
        if (child->type == T::TR)
            rows_owned.push_back(std::move(child));
    size_t next = 0;
    for (auto &child : table->children)
        if (!child) {
            HTML_ELEMENT_NODE *wanted = placed[next++];
            auto found = std::find_if(rows_owned.begin(), rows_owned.end(),
                                      [wanted](const auto &owned) { return owned.get() == wanted; });
            child = std::move(*found);
        }
    return true;
}
