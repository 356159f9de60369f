// player_filter_attributes.h - what a player filter condition can test: the
// attribute table the filter dialogs list, the condition types each kind of
// value offers, and the fixed value lists (height, weight, bats, throws,
// position, role, league level).
#pragma once

#include <cstdint>
#include <span>

#include "tables/records/table_filter_condition.h"

class WM_LIST_BOX;

// Value kinds; 0 is the empty first row, which has no types and no value.
constexpr int32_t FILTER_KIND_NONE = 0, FILTER_KIND_TEXT = 1, FILTER_KIND_NUMBER = 2,
                  FILTER_KIND_CHOICE = 5, FILTER_KIND_NATIONALITY = 6, FILTER_KIND_MEASURE = 7;

// A condition type that a newly chosen attribute carries until a default
// replaces it.
constexpr uint8_t CONDITION_NONE = 255;

struct FILTER_ATTRIBUTE {
    int32_t id;   // player column id; -1 no attribute
    const char *name;
    int32_t kind;
    uint8_t rating;   // 1: offered by the attribute filter dialog
};

// 97 rows; "EYE" and "K's" are listed twice (rows 36-37 and 43-44).
constexpr int PLAYER_FILTER_ATTRIBUTE_COUNT = 97;
extern const FILTER_ATTRIBUTE player_filter_attributes[PLAYER_FILTER_ATTRIBUTE_COUNT];

// The first row of the table with the id and a kind other than 0; null when
// there is none.
const FILTER_ATTRIBUTE *find_player_filter_attribute(int32_t id);

// One entry of a list box: its caption and the value it carries.
struct FILTER_CHOICE {
    const char *caption;
    int32_t value;
};

// The condition types a kind offers, in list order; empty for kind 0 and
// unknown kinds.
std::span<const FILTER_CHOICE> filter_condition_types(int32_t kind);
// The type a condition of the attribute falls back to when its own type is
// not offered.
uint8_t default_filter_condition_type(const FILTER_ATTRIBUTE &attribute);

// The captions after the list's leading "0" entry, by unit setting; empty
// for a unit outside the lists. Heights carry centimetres and weights
// pounds, the scales of the player's stored height and weight.
std::span<const FILTER_CHOICE> filter_height_choices(int32_t height_unit);
std::span<const FILTER_CHOICE> filter_weight_choices(int32_t weight_unit);

extern const FILTER_CHOICE FILTER_BATS_CHOICES[3];
extern const FILTER_CHOICE FILTER_THROWS_CHOICES[2];
extern const FILTER_CHOICE FILTER_POSITION_CHOICES[10];
extern const FILTER_CHOICE FILTER_ROLE_CHOICES[3];
extern const FILTER_CHOICE FILTER_LEAGUE_LEVEL_CHOICES[10];

// The list fillers. Height and weight append "0" (-1) and then the entries
// of the current unit setting; a unit outside the lists is reported and
// gives false, with the "0" entry kept.
bool populate_height_list_box(WM_LIST_BOX *list_box);
bool populate_weight_list_box(WM_LIST_BOX *list_box);
// Every nation of the loaded world that has a demonym, in the world's
// order: its demonym, its id and its flag. True also without a world.
bool populate_nationality_list_box(WM_LIST_BOX *list_box);
// Appends the entries of a fixed list.
void append_filter_choices(WM_LIST_BOX *list_box, std::span<const FILTER_CHOICE> choices);
