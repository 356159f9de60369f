// column_catalogue.h - column sets made from one catalogue table: per set
// only its shown ids, its width overrides and a column it leaves out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "tables/records/table_view_category.h"
#include "tables/records/table_view_column.h"

// One catalogue column with every field a set copies.
struct CATALOGUE_COLUMN {
    int16_t id;
    const char *name;
    const char *code;
    const char *title;
    int16_t category;
    int16_t width;
    uint8_t flags;
    int16_t sort_priority;
    uint8_t sort_direction;
};

struct COLUMN_WIDTH {
    int16_t id;
    int16_t width;
};

struct COLUMN_SET_SHAPE {
    std::vector<int16_t> shown_ids;
    std::vector<COLUMN_WIDTH> widths;   // in place of the catalogue's
    int16_t left_out_id = -1;           // a column the set lacks; -1 none
};

// The catalogue's columns in catalogue order, every display position -1,
// then the end mark (empty texts, every number 0).
std::vector<TABLE_VIEW_COLUMN> build_column_set(std::span<const CATALOGUE_COLUMN> catalogue,
                                                const COLUMN_SET_SHAPE &shape);
// Categories closed by an entry with an empty name.
std::vector<TABLE_VIEW_CATEGORY> build_category_set(std::initializer_list<const char *> names);
// The ids of a shape's shown list, appended in order.
std::vector<int16_t> joined_ids(std::initializer_list<std::span<const int16_t>> parts);
std::vector<int16_t> id_range(int16_t first, int16_t last);
