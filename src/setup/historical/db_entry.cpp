// db_entry.cpp - the packed historical database line.
#include "setup/historical/db_entry.h"

#include <climits>
#include <cstring>

// Keeps a line as a kind byte, a 16-bit length and a text whose tabs become zero bytes in memory,
// so each field can be handed out as a C string without a copy. Reading and set_text build that
// form; writing turns it back. field_count is the number of tabs: the fields 1901 and BOS, each
// closed by a tab, give length 9 and count 2. A failed read leaves no text.
bool DB_ENTRY::get_from_data_device(DATA_DEVICE *device)
{
    text.reset();
    field_count = 0;
    length = 0;
    if (!device || !device->get_uint8(&kind) || !device->get_uint16(&length))
        return false;
    text = std::make_unique<char[]>(static_cast<size_t>(length) + 1);
    if (length > 0 && device->read(text.get(), length) != length) {
        text.reset();
        length = 0;
        return false;
    }
    text[length] = '\0';
    for (uint16_t i = 0; i < length; ++i)
        if (text[i] == '\t') {
            text[i] = '\0';
            ++field_count;
        }
    return true;
}

bool DB_ENTRY::put_to_data_device(DATA_DEVICE *device)
{
    if (!device || !device->put_uint8(kind))
        return false;
    if (!text)
        return device->put_uint16(0);
    // The in-memory zero bytes go back out as the tabs they were.
    const uint16_t size = length;
    std::unique_ptr<char[]> out = std::make_unique<char[]>(static_cast<size_t>(size) + 1);
    for (uint16_t i = 0; i < size; ++i)
        out[i] = text[i] == '\0' ? '\t' : text[i];
    return device->put_uint16(size) && (size == 0 || device->write(out.get(), size) == size);
}

// Null counts as empty text, and anything beyond 65535 bytes is cut, the most length can hold.
void DB_ENTRY::set_text(const char *tab_text)
{
    const size_t size = tab_text ? std::strlen(tab_text) : 0;
    length = static_cast<uint16_t>(size > UINT16_MAX ? UINT16_MAX : size);
    text = std::make_unique<char[]>(static_cast<size_t>(length) + 1);
    if (length > 0)
        std::memcpy(text.get(), tab_text, length);
    text[length] = '\0';
    field_count = 0;
    for (uint16_t i = 0; i < length; ++i)
        if (text[i] == '\t') {
            text[i] = '\0';
            ++field_count;
        }
}

// The pointer leads into text, so it is good only until the next read or set_text. In the line
// above, n = 1 steps over 1901 and its zero byte to BOS; n = 2 gives null.
const char *DB_ENTRY::get_field(int32_t n) const
{
    if (n < 0 || n >= field_count || !text)
        return nullptr;
    const char *p = text.get();
    const char *end = p + length;
    for (int32_t skipped = 0; skipped < n; ++skipped) {
        p = static_cast<const char *>(std::memchr(p, '\0', static_cast<size_t>(end - p)));
        if (!p)
            return nullptr;
        ++p;
    }
    return p;
}

// Takes what follows the last slash: 4/15/1901 gives 1901. A missing field gives -1, an empty one
// 0.
int32_t DB_ENTRY::get_field_year(int32_t n) const
{
    const char *field = get_field(n);
    if (!field)
        return -1;
    const char *slash = std::strrchr(field, '/');
    return leading_number(slash ? slash + 1 : field);
}

// Stops at the first non-digit, so 12abc gives 12. Numbers too large are held at the int32_t
// limits.
int32_t leading_number(const char *text)
{
    if (!text)
        return 0;
    while (*text == ' ')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > INT32_MAX)
            return negative ? INT32_MIN : INT32_MAX;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

const char *db_field_text(const DB_ENTRY &entry, int32_t n)
{
    const char *field = entry.get_field(n);
    return field ? field : "";
}
