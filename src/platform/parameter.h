// parameter.h - PARAMETER, the typed value of widgets and query results: a
// value with a minimum and a maximum of one of ten types, kept clamped, and
// persistent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/data_device.h"

// Type codes, as stored in the first byte of the stream form.
enum PARAMETER_TYPE : int32_t {
    PARAMETER_INT8 = 0,
    PARAMETER_UINT8 = 1,
    PARAMETER_INT16 = 2,
    PARAMETER_UINT16 = 3,
    PARAMETER_INT32 = 4,
    PARAMETER_UINT32 = 5,
    PARAMETER_FLOAT = 6,
    PARAMETER_DOUBLE = 7,
    PARAMETER_TEXT = 8,            // owned heap copy, or null
    PARAMETER_TEXT_REFERENCE = 9,  // borrowed; never freed, never stored
};

// Which of the three cells a setter or getter works on.
enum class PARAMETER_SLOT { VALUE, MINIMUM, MAXIMUM };

class PARAMETER : public DATA_DEVICE_CLIENT {
public:
    PARAMETER();                                   // text type, all cells null
    explicit PARAMETER(const char *text);          // text type holding a copy (null: empty)
    PARAMETER(int32_t value, int32_t minimum, int32_t maximum);   // 32-bit integer, clamped
    PARAMETER(const PARAMETER &other);
    PARAMETER(PARAMETER &&other) noexcept;
    PARAMETER &operator=(const PARAMETER &other);
    PARAMETER &operator=(PARAMETER &&other) noexcept;
    ~PARAMETER() override;

    static PARAMETER PARAMETER_default() { return PARAMETER(); }
    static PARAMETER PARAMETER_integer(int32_t value, int32_t minimum, int32_t maximum)
    {
        return PARAMETER(value, minimum, maximum);
    }

    int32_t type() const { return type_code; }
    // Changes the type; texts held so far are freed and every cell zeroed.
    void set_type(int32_t type);

    void set_integer(PARAMETER_SLOT slot, int32_t value);
    // Parses the text by type; a text without a number leaves the cell as
    // it was. False only when a text copy cannot be made.
    bool set_from_text(PARAMETER_SLOT slot, const char *text);
    // Text type only: stores length bytes (which may hold zeros) and a
    // terminating zero. False for other types or when memory runs out.
    bool set_text_bytes(PARAMETER_SLOT slot, const char *bytes, size_t length);
    int32_t get_integer(PARAMETER_SLOT slot) const;
    double get_double(PARAMETER_SLOT slot) const;
    // The text of a text type (null when unset); null for number types.
    const char *get_text(PARAMETER_SLOT slot = PARAMETER_SLOT::VALUE) const;

    void clamp();

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

private:
    // A number or a borrowed text in the union; an owned text (text type
    // only) beside it, so the cell frees it itself.
    struct CELL {
        union {
            uint64_t raw;   // first, so that {} zeroes all eight bytes
            int8_t int8;
            uint8_t uint8;
            int16_t int16;
            uint16_t uint16;
            int32_t int32;
            uint32_t uint32;
            float float32;
            double float64;
            const char *borrowed_text;
        };
        std::unique_ptr<char[]> owned_text;

        void clear()
        {
            raw = 0;
            owned_text.reset();
        }
    };

    CELL &cell(PARAMETER_SLOT slot);
    const CELL &cell(PARAMETER_SLOT slot) const;
    void free_texts();
    void copy_from(const PARAMETER &other);
    bool get_cell(DATA_DEVICE *device, CELL *value);
    bool put_cell(DATA_DEVICE *device, const CELL &value) const;

    int32_t type_code = PARAMETER_TEXT;
    CELL value{};
    CELL minimum{};
    CELL maximum{};
};
