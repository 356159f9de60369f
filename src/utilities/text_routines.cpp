// text_routines.cpp - delimited fields, splitting, digit tests, accent-blind
// search, path pieces and address paths.
#include "utilities/text_routines.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/owned_ptr_array.h"
#include "platform/text_services.h"
#include "platform/vond_string.h"

namespace {

const char *csv_cursor = nullptr;
std::string field_delimiter;

// The field text of [begin, end) with one quote taken from each end.
std::string unquoted(const char *begin, const char *end)
{
    if (begin < end && *begin == '"')
        ++begin;
    if (begin < end && end[-1] == '"')
        --end;
    return std::string(begin, static_cast<size_t>(end - begin));
}

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

void fold_upper(const char *text, char *out, size_t size)
{
    size_t i = 0;
    char folded[8];
    for (; text[i] && i + 1 < size; ++i)
        out[i] = to_upper_latin1(fold_accented_char(folded, static_cast<unsigned char>(text[i]))[0]);
    out[i] = 0;
}

}   // namespace

bool get_next_csv_field(const char *line, VOND_STRING *field, bool start)
{
    if (start) {
        csv_cursor = line;
    } else {
        if (!csv_cursor || !*csv_cursor)
            return false;
        ++csv_cursor;   // the comma the last call stopped on
    }
    if (!csv_cursor)
        return false;
    const char *end = std::strchr(csv_cursor, ',');
    if (!end)
        end = csv_cursor + std::strlen(csv_cursor);
    if (field) {
        std::string text;
        for (const char *p = csv_cursor; p < end; ++p) {
            if (*p != '"')
                text += *p;
        }
        field->set(text.c_str());
    }
    csv_cursor = end;
    return true;
}

bool get_field_text(const char *delimiter, int index, const VOND_STRING &text, VOND_STRING *result)
{
    if (delimiter)
        field_delimiter = delimiter;
    if (result)
        result->set("");
    if (field_delimiter.empty() || !text.text() || index < 0)
        return false;
    const std::string whole = text.text();
    size_t position = 0;
    for (int i = 0; i < index; ++i) {
        const size_t found = whole.find(field_delimiter, position);
        if (found == std::string::npos)
            return false;
        position = found + field_delimiter.size();
    }
    const size_t end = whole.find(field_delimiter, position);
    if (end == std::string::npos)
        return false;
    const std::string field = unquoted(whole.data() + position, whole.data() + end);
    if (field.empty())
        return false;
    if (result)
        result->set(field.c_str());
    return true;
}

int get_field_as_int(int index, const VOND_STRING &text, const char *delimiter)
{
    VOND_STRING field("");
    get_field_text(delimiter, index, text, &field);
    return std::atoi(field.c_str());
}

int get_csv_field_as_long(int index, const VOND_STRING &text)
{
    VOND_STRING field("");
    get_field_text(",", index, text, &field);
    return static_cast<int>(std::atol(field.c_str()));
}

double get_csv_field_as_double(int index, const VOND_STRING &text)
{
    VOND_STRING field("");
    get_field_text(",", index, text, &field);
    return std::atof(field.c_str());
}

std::unique_ptr<CSV_FIELD_LIST> make_csv_field_list(VOND_STRING *line)
{
    auto list = std::make_unique<CSV_FIELD_LIST>(15, 0);
    split_csv_line(list.get(), line);
    return list;
}

void split_csv_line(CSV_FIELD_LIST *list, VOND_STRING *line)
{
    constexpr size_t FIELD_LIMIT = 2047;
    if (!list)
        return;
    clear_csv_field_list(list);
    if (!line || !line->text())
        return;
    bool is_quoted = false;
    char *text = line->data();
    for (char *p = text; *p; ++p) {
        if (*p == '"')
            is_quoted = !is_quoted;
        else if (*p == ',' && is_quoted)
            *p = '/';
    }
    std::string field;
    for (const char *p = text;; ++p) {
        if (*p == ',' || *p == 0) {
            list->add(std::make_unique<VOND_STRING>(field.c_str()));
            field.clear();
            if (*p == 0)
                break;
        } else if (*p != '"' && field.size() < FIELD_LIMIT) {
            field += *p;
        }
    }
}

const VOND_STRING &get_csv_field(const CSV_FIELD_LIST *list, int n)
{
    static const VOND_STRING empty("");
    if (!list || n < 0 || n >= list->count() || !list->get(n))
        return empty;
    return *list->get(n);
}

void clear_csv_field_list(CSV_FIELD_LIST *list)
{
    if (list)
        list->clear_elements();
}

void free_csv_field_list(CSV_FIELD_LIST *list)
{
    if (list)
        list->clear();
}

void split_text(const char *text, const char *delimiter, OWNED_PTRARRAY<VOND_STRING> *list)
{
    if (!text || !delimiter || !delimiter[0] || !list)
        return;
    const char *piece = text;
    for (const char *p = text;; ++p) {
        if (*p == delimiter[0] || (*p == 0 && p > piece)) {
            const std::string text_piece(piece, static_cast<size_t>(p - piece));
            list->add(std::make_unique<VOND_STRING>(text_piece.c_str()));
            piece = p + 1;
        }
        if (*p == 0)
            break;
    }
}

void split_comma_number_list(const char *text, OWNED_PTRARRAY<int32_t> *list)
{
    if (!text || !list)
        return;
    const char *piece = text;
    for (const char *p = text;; ++p) {
        if (*p == ',' || *p == 0) {
            const std::string number = trimmed(std::string(piece, static_cast<size_t>(p - piece)));
            if (*p == ',' || !number.empty())
                list->add(std::make_unique<int32_t>(static_cast<int32_t>(std::atol(number.c_str()))));
            piece = p + 1;
        }
        if (*p == 0)
            break;
    }
}

void parse_four_numbers(const char *text, int *first, int *second, int *third, int *fourth)
{
    if (!text || !text[0])
        return;
    int *outputs[4] = {first, second, third, fourth};
    for (int *output : outputs) {
        if (output)
            *output = -1;
    }
    int stored = 0;
    long long value = 0;
    bool in_run = false;
    for (const char *p = text; *p && stored < 4; ++p) {
        if (*p >= '0' && *p <= '9') {
            value = in_run ? value * 10 + (*p - '0') : *p - '0';
            if (value > INT_MAX)
                value = INT_MAX;   // a run too long for an int keeps the largest one
            in_run = true;
        } else if (in_run) {
            if (outputs[stored])
                *outputs[stored] = static_cast<int>(value);
            ++stored;
            in_run = false;
        }
    }
}

bool is_digit_string(const char *text)
{
    if (!text || !text[0])
        return false;
    for (const char *p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
    }
    return true;
}

bool is_hex_string(const char *text)
{
    if (!text || !text[0])
        return false;
    for (const char *p = text; *p; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

int16_t find_text_position_ignore_case(const char *text, const char *pattern)
{
    if (!text || !pattern)
        return -1;
    char folded_text[512];
    char folded_pattern[512];
    fold_upper(text, folded_text, sizeof folded_text);
    fold_upper(pattern, folded_pattern, sizeof folded_pattern);
    const char *found = std::strstr(folded_text, folded_pattern);
    return found ? static_cast<int16_t>(found - folded_text) : -1;
}

char to_upper_latin1(char character)
{
    const unsigned char code = static_cast<unsigned char>(character);
    if (code >= 224)
        return static_cast<char>(code - 32);
    // ASCII only, whatever the locale: Latin-1 capitals are handled above.
    if (code >= 'a' && code <= 'z')
        return static_cast<char>(code - 32);
    return character;
}

std::string upper_cased_latin1(std::string text)
{
    for (char &character : text)
        character = to_upper_latin1(character);
    return text;
}

const char *last_path_separator(const char *path)
{
    const char *last = nullptr;
    for (const char *p = path; *p; ++p) {
        if (is_path_separator(*p))
            last = p;
    }
    return last;
}

const char *get_path_folder_with_separator(const char *path)
{
    static std::string folder;
    folder.clear();
    if (path) {
        if (const char *last = last_path_separator(path))
            folder.assign(path, static_cast<size_t>(last - path + 1));
    }
    return folder.c_str();
}

const char *get_path_file_name(const char *path)
{
    if (!path)
        return "";
    const char *last = last_path_separator(path);
    return last ? last + 1 : path;
}

void get_file_base_name(const char *path, VOND_STRING *result)
{
    if (!result)
        return;
    std::string name = get_path_file_name(path);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    result->set(name.c_str());
}

const char *get_file_extension(const char *name)
{
    if (!name)
        return "";
    const char *dot = std::strrchr(name, '.');
    return dot ? dot + 1 : "";
}

void get_file_extension_string(VOND_STRING *result, const char *name, bool with_dot)
{
    if (!result)
        return;
    result->set("");
    if (!name)
        return;
    const char *dot = std::strrchr(name, '.');
    if (dot)
        result->set(with_dot ? dot : dot + 1);
}

void append_url_path(VOND_STRING *address, const char *component, bool trailing_slash)
{
    if (!address || !component)
        return;
    std::string text = trimmed(address->c_str());
    if (text.empty() || text.back() != '/')
        text += '/';
    text += component;
    if (trailing_slash && text.back() != '/')
        text += '/';
    for (char &c : text) {
        if (c == '\\')
            c = '/';
    }
    std::string joined;
    for (size_t i = 0; i < text.size(); ++i) {
        joined += text[i];
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/')
            ++i;   // one pass: "///" leaves "//"
    }
    address->set(joined.c_str());
}

std::string percent_encode(const std::string &text, bool keep_slash)
{
    static const char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved || (keep_slash && c == '/')) {
            out += ch;
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string fill_placeholders_once(const char *text, const TEXT_PLACEHOLDERS &placeholders)
{
    std::vector<bool> used(placeholders.size(), false);
    std::string result;
    for (const char *c = text; *c;) {
        bool replaced = false;
        if (*c == '%')
            for (size_t i = 0; i < placeholders.size() && !replaced; ++i) {
                const size_t length = std::strlen(placeholders[i].first);
                if (!used[i] && std::strncmp(c, placeholders[i].first, length) == 0) {
                    result += placeholders[i].second;
                    used[i] = true;
                    c += length;
                    replaced = true;
                }
            }
        if (!replaced)
            result += *c++;
    }
    return result;
}
