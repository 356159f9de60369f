// page_link_id.cpp - the id of a page's name.
#include "utilities/page_link_id.h"

namespace {

// Ids are at most 9 digits, so every one fits an int32_t.
constexpr size_t LONGEST_ID = 9;

}  // namespace

int32_t page_link_id(std::string_view name, std::string_view prefix, std::string_view suffix)
{
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix
        || name.substr(name.size() - suffix.size()) != suffix)
        return 0;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > LONGEST_ID)
        return 0;
    int32_t id = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        id = id * 10 + (c - '0');
    }
    return id;
}

std::string_view page_file_name(std::string_view address)
{
    const size_t separator = address.find_last_of("/\\");
    return separator == std::string_view::npos ? address : address.substr(separator + 1);
}
