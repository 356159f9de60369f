// db_entry.h - one line of a packed historical database file (".odb"): a
// source-file kind byte, then a 16-bit length and that many bytes of
// tab-ended fields. In memory the tabs become zero bytes, so the fields lie
// back to back and a field is found by scanning the line.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/data_device.h"

class DB_ENTRY : public DATA_DEVICE_CLIENT {
public:
    // Fails on a short kind, length or text; the stored length is the only
    // size trusted, so a line never takes more than 64 KB.
    bool get_from_data_device(DATA_DEVICE *device) override;
    // The kind, then the text's length (cut to 16 bits) and its bytes; an
    // entry without text writes a length of 0.
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Sets the stored text as written by the database tools (fields each
    // ended by a tab), as if read back.
    void set_text(const char *tab_text);

    // Null when n is below 0, not below field_count, or there is no text.
    const char *get_field(int32_t n) const;
    // -1 for a missing field; else the leading number of the part after the
    // last '/' (a month/day/year date gives its year), of the whole field
    // when it has none.
    int32_t get_field_year(int32_t n) const;

    uint8_t kind = 0;
    uint16_t length = 0;
    int32_t field_count = 0;

private:
    std::unique_ptr<char[]> text;
};

// The decimal value of the leading digits (an optional sign first), 0 when
// there are none; bounded to the 32-bit range.
int32_t leading_number(const char *text);

// A field of an entry, the empty text for a missing one.
const char *db_field_text(const DB_ENTRY &entry, int32_t n);
