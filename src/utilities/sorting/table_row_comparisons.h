// table_row_comparisons.h - the orders of the browser's HTML table rows by
// one column, one comparator per kind of column.
#pragma once

#include <cstdint>

// What the browser's table sort stores per row before sorting: the cell's
// number (its text without "," read as a decimal) and the cell's text.
struct TABLE_ROW_SORT_KEY {
    double number = 0;
    const char *text = nullptr;   // not owned; null counts as empty
};

// The key of one cell.
TABLE_ROW_SORT_KEY make_table_row_sort_key(const char *cell_text);

// Each takes two TABLE_ROW_SORT_KEY pointers and orders them ascending with
// a flag of 0, descending otherwise. An empty or unreadable cell comes
// after every readable one ascending (first descending) and equals another
// such cell, so the order stays transitive; the money column alone puts
// its empty cells first ascending.
int16_t compare_table_rows_by_number(const void *a, const void *b, intptr_t descending);
// Accent-folded, without regard to case.
int16_t compare_table_rows_by_text(const void *a, const void *b, intptr_t descending);
// "dd/mm/yyyy"-shaped cells of exactly 10 characters: year, month, day.
int16_t compare_table_rows_by_date(const void *a, const void *b, intptr_t descending);
// "$1,500k", "$2m", "$350,000": thousands and millions spelled out.
int16_t compare_table_rows_by_money(const void *a, const void *b, intptr_t descending);
// 6'2" as 602: feet times 100 plus inches.
int16_t compare_table_rows_by_height(const void *a, const void *b, intptr_t descending);
// C, 1B, 2B, 3B, SS, LF, CF, RF as 1 to 8; any other position (P, DH) 0.
int16_t compare_table_rows_by_position(const void *a, const void *b, intptr_t descending);

// The readings behind the money and height orders.
double table_money_value(const char *text);
int32_t table_height_value(const char *text);
