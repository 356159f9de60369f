// skin_settings_file.cpp - reading and writing the skin's settings files.
#include "ui/toolkit/skin_settings_file.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t MAX_KEY = 79;
constexpr size_t MAX_VALUE = 1023;

bool read_line(FILE *file, std::string *line)
{
    line->clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line->push_back(static_cast<char>(c));
    }
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return any;
}

std::string without_leading_blanks(const std::string &line)
{
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

}   // namespace

bool SKIN_SETTINGS_FILE::load(const std::string &path)
{
    items.clear();
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::string line;
    while (read_line(file, &line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::string key = without_leading_blanks(line).substr(0, MAX_KEY);
        if (!read_line(file, &line))
            break;   // a key without its value line
        items.emplace_back(std::move(key), without_leading_blanks(line).substr(0, MAX_VALUE));
    }
    std::fclose(file);
    return true;
}

const char *SKIN_SETTINGS_FILE::find(const char *key) const
{
    for (const auto &item : items)
        if (item.first == key)
            return item.second.c_str();
    return nullptr;
}

void SKIN_SETTINGS_FILE::set(const char *key, const char *value)
{
    for (auto &item : items) {
        if (item.first == key) {
            item.second = value ? value : "";
            return;
        }
    }
    items.emplace_back(key, value ? value : "");
}

bool SKIN_SETTINGS_FILE::save(const std::string &path) const
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = true;
    for (const auto &item : items)
        ok = ok && std::fprintf(file, "%s\r\n\t%s\r\n", item.first.c_str(), item.second.c_str()) > 0;
    return std::fclose(file) == 0 && ok;
}
