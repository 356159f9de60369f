// table_view_column.h - TABLE_VIEW_COLUMN, one column of a table's column
// catalogue as a view holds it, with its long (read only) and short stored
// forms.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "ui/game/record_name.h"

class WM_BUTTON;
class WM_SCRIPT;

// Room of every name and text of the table records: 255 characters and the
// terminator.
constexpr int TABLE_TEXT_SIZE = RECORD_NAME_SIZE;
constexpr int32_t TABLE_TEXT_MAX_LENGTH = TABLE_TEXT_SIZE - 1;

// Column flags.
constexpr uint8_t TABLE_COLUMN_LABEL_HEADING = 0x1;   // a label, never a sort key
constexpr uint8_t TABLE_COLUMN_FIXED = 0x2;           // always shown where it stands
constexpr uint8_t TABLE_COLUMN_BLANK_HEADING = 0x4;
constexpr uint8_t TABLE_COLUMN_OWN_JUSTIFICATION = 0x8;

constexpr uint8_t TABLE_VIEW_COLUMN_VERSION_LONG = 1;    // read, never written
constexpr uint8_t TABLE_VIEW_COLUMN_VERSION_SHORT = 2;   // what we write

class TABLE_VIEW_COLUMN : public DATA_DEVICE_CLIENT {
public:
    // Never stored: the heading the table made at its last grid build.
    WM_BUTTON *heading_button = nullptr;
    WM_SCRIPT *heading_label = nullptr;
    char name[TABLE_TEXT_SIZE] = {};   // empty: the end mark of a column set
    char code[TABLE_TEXT_SIZE] = {};   // short heading
    char title[TABLE_TEXT_SIZE] = {};  // tooltip; empty shows the name
    int16_t id = -1;
    int16_t category = -1;
    int16_t width = 0;   // negative: fixed pixels; else a weight
    uint8_t flags = 0;
    uint8_t shown = 0;
    int16_t display_position = -1;
    int16_t sort_priority = -1;   // -1: not a sort key; smaller is more significant
    uint8_t sort_direction = 0;

    // Null texts count as empty; the heading pointers become null.
    void init(const char *code_text, const char *title_text, const char *name_text, int16_t column_id,
              int16_t category_id, int16_t column_width, uint8_t column_flags, uint8_t is_shown,
              int16_t position, int16_t priority, uint8_t direction);
    void copy_from(const TABLE_VIEW_COLUMN &other);
    bool is_sort_key() const { return sort_priority >= 0; }

    // Reads the long or the short form; texts, width, flags and category are
    // reset by the short form.
    bool get_from_data_device(DATA_DEVICE *device) override;
    // Always the short form; true, with a write failure left in the device.
    bool put_to_data_device(DATA_DEVICE *device) override;
};

// Copies at most 255 characters of text (null: empty) into a record's
// 256-byte text.
void copy_table_text(char *target, const char *text);
// The stored text form: a 32-bit length 0..255, then the characters.
bool get_table_text(DATA_DEVICE *device, char *target);
void put_table_text(DATA_DEVICE *device, const char *text);
