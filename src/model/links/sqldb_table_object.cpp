// sqldb_table_object.cpp - the dump's table object: columns, the row's value
// texts and the escaping of texts for each dump format.
#include "model/links/sqldb_table_object.h"

#include <charconv>
#include <cstring>

#include "platform/text_services.h"
#include "utilities/program_log.h"
#include "utilities/calendar_date.h"

DB_DUMP_FORMAT dump_format = DB_DUMP_FORMAT::ACCESS;
bool dump_replace_accents = false;

namespace {

// The character that starts a two-character escape pair in the current
// format; the cut of a text column keeps pairs whole.
bool opens_escape_pair(char character)
{
    if (dump_format == DB_DUMP_FORMAT::ACCESS)
        return character == '"';
    return character == '\\';
}

// The escaped form of one byte, or an empty view when it stands for itself.
// MySQL escapes as the server's own escaping does, so no text can end its
// string or break a statement line; CSV doubles a backslash so that a text
// ending in one keeps its closing quote (the files load with ESCAPED BY '\\').
std::string_view escape_of(unsigned char character, DB_DUMP_FORMAT format = dump_format)
{
    switch (format) {
    case DB_DUMP_FORMAT::ACCESS:
        return character == '"' ? std::string_view("\"\"") : std::string_view();
    case DB_DUMP_FORMAT::MYSQL:
        switch (character) {
        case '\\': return "\\\\";
        case '"': return "\\\"";
        case 0: return "\\0";
        case '\r': return "\\r";
        case '\n': return "\\n";
        case 0x1a: return "\\Z";
        default: return {};
        }
    case DB_DUMP_FORMAT::CSV:
        if (character == '"')
            return "\\\"";
        return character == '\\' ? std::string_view("\\\\") : std::string_view();
    }
    return {};
}

template <typename T> size_t format_integer(char *buffer, size_t size, T value)
{
    return static_cast<size_t>(std::to_chars(buffer, buffer + size, value).ptr - buffer);
}

} // namespace

SQLDB_TABLE_OBJECT::SQLDB_TABLE_OBJECT(std::string_view table_name) : name(table_name) {}

const SQLDB_FIELD *SQLDB_TABLE_OBJECT::find_field(std::string_view field_name) const
{
    const auto found = index_by_name.find(field_name);
    return found == index_by_name.end() ? nullptr : fields[found->second].get();
}

SQLDB_FIELD *SQLDB_TABLE_OBJECT::add_field(std::string_view field_name, SQLDB_FIELD_TYPE type, int16_t size,
                                           uint8_t primary_key)
{
    auto field = std::make_unique<SQLDB_FIELD>();
    field->name = field_name;
    field->type = type;
    field->size = size;
    field->primary_key = primary_key;
    index_by_name.try_emplace(field->name, fields.size());   // the first of a name keeps the lookup
    fields.push_back(std::move(field));
    return fields.back().get();
}

void SQLDB_TABLE_OBJECT::add_fields(SQLDB_FIELD_TYPE type, std::initializer_list<std::string_view> field_names,
                                    int16_t size)
{
    for (const std::string_view field_name : field_names)
        add_field(field_name, type, size);
}

void SQLDB_TABLE_OBJECT::clear_values()
{
    for (const auto &field : fields)
        field->value.clear();
}

bool SQLDB_TABLE_OBJECT::set_value(const char *field_name, const char *text)
{
    if (!field_name || !text)
        return false;
    return set_value(std::string_view(field_name), std::string_view(text));
}

bool SQLDB_TABLE_OBJECT::set_value(std::string_view field_name, std::string_view text)
{
    const auto found = index_by_name.find(field_name);
    if (found == index_by_name.end()) {
        ++unknown_names;
        return false;
    }
    SQLDB_FIELD &field = *fields[found->second];
    const size_t size = field.size > 0 ? static_cast<size_t>(field.size) : 0;
    if (field.type == SQLDB_FIELD_TYPE::TEXT && text.size() > size + 2) {
        // The opening quote and at most size characters of content, whole
        // escape pairs only, then the closing quote.
        const size_t limit = size + 1;
        size_t kept = 1;
        while (kept < limit) {
            const size_t step = opens_escape_pair(text[kept]) ? 2 : 1;
            if (kept + step > limit)
                break;
            kept += step;
        }
        field.value.assign(text.data(), kept);
        field.value.push_back('"');
        return true;
    }
    if (field.type == SQLDB_FIELD_TYPE::DOUBLE
        && (text.empty() || text.find_first_of("nN") != std::string_view::npos)) {
        field.value.assign("0.0");
        return true;
    }
    field.value.assign(text.data(), text.size());
    return true;
}

bool SQLDB_TABLE_OBJECT::set_number(const char *field_name, const char *text, size_t length)
{
    if (field_name)
        set_value(std::string_view(field_name), std::string_view(text, length));
    return true;
}

// Each integer setter prints its value widened, as "%hd", "%hu", "%ld" or "%lu" would.
template <typename T> bool SQLDB_TABLE_OBJECT::set_integer(const char *field_name, T value)
{
    char buffer[16];
    return set_number(field_name, buffer, format_integer(buffer, sizeof buffer, value));
}

bool SQLDB_TABLE_OBJECT::set_char(const char *field_name, int8_t value) { return set_integer(field_name, int(value)); }
bool SQLDB_TABLE_OBJECT::set_uchar(const char *field_name, uint8_t value)
{
    return set_integer(field_name, unsigned(value));
}
bool SQLDB_TABLE_OBJECT::set_short(const char *field_name, int16_t value) { return set_integer(field_name, int(value)); }
bool SQLDB_TABLE_OBJECT::set_ushort(const char *field_name, uint16_t value)
{
    return set_integer(field_name, unsigned(value));
}
bool SQLDB_TABLE_OBJECT::set_long(const char *field_name, int32_t value) { return set_integer(field_name, value); }
bool SQLDB_TABLE_OBJECT::set_ulong(const char *field_name, uint32_t value) { return set_integer(field_name, value); }

bool SQLDB_TABLE_OBJECT::set_double(const char *field_name, double value)
{
    // The largest double in fixed notation with four decimals takes 315
    // characters; not-a-number and infinity come out as "nan" and "inf".
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    const size_t length = result.ec == std::errc() ? static_cast<size_t>(result.ptr - buffer) : 0;
    return set_number(field_name, buffer, length);
}

bool SQLDB_TABLE_OBJECT::set_date(const char *field_name, const CALENDAR_DATE &date)
{
    if (date.day == 0 || date.month == 0 || date.year == 0)
        return set_number(field_name, "NULL", 4);
    char buffer[32];
    size_t length = 0;
    buffer[length++] = '"';
    length += format_integer(buffer + length, sizeof buffer - length, static_cast<int>(date.year));
    buffer[length++] = '-';
    length += format_integer(buffer + length, sizeof buffer - length, static_cast<int>(date.month));
    buffer[length++] = '-';
    length += format_integer(buffer + length, sizeof buffer - length, static_cast<int>(date.day));
    buffer[length++] = '"';
    return set_number(field_name, buffer, length);
}

bool SQLDB_TABLE_OBJECT::set_string(const char *field_name, const char *text)
{
    return set_string_bytes(field_name, text ? std::string_view(text) : std::string_view());
}

bool SQLDB_TABLE_OBJECT::set_string_bytes(const char *field_name, std::string_view text)
{
    escape_buffer.assign(1, '"');
    char folded[8];
    for (const char byte : text) {
        const auto character = static_cast<unsigned char>(byte);
        // A folded letter is plain ASCII letters or "?", which no format escapes.
        std::string_view piece = escape_of(character);
        if (dump_replace_accents && character >= 128)
            piece = fold_accented_char(folded, character);
        else if (piece.empty())
            piece = std::string_view(&byte, 1);
        if (escape_buffer.size() - 1 + piece.size() > SQLDB_MAX_ESCAPED_TEXT)
            break;
        escape_buffer.append(piece);
    }
    escape_buffer.push_back('"');
    if (field_name)
        set_value(std::string_view(field_name), escape_buffer);
    return true;
}

std::string mysql_quoted_text(std::string_view text)
{
    std::string quoted(1, '"');
    for (const char byte : text) {
        const std::string_view piece = escape_of(static_cast<unsigned char>(byte), DB_DUMP_FORMAT::MYSQL);
        if (piece.empty())
            quoted.push_back(byte);
        else
            quoted.append(piece);
    }
    quoted.push_back('"');
    return quoted;
}

bool sqldb_report_empty_table_object(const char *class_name)
{
    const std::string message = std::string(class_name) + "::sqldb_copy_values_into_table_object - empty table object";
    error_msgbox(message.c_str());
    return false;
}

bool sqldb_report_unknown_table_type(const char *class_name, const char *operation)
{
    const std::string message = std::string(class_name) + "::" + operation + " - unknown table type";
    error_msgbox(message.c_str());
    return false;
}
