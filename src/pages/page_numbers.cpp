// page_numbers.cpp - the table from page number to opener.
#include "pages/page_numbers.h"

#include <array>
#include <cstddef>

#include "app/links/global_commands.h"

namespace {

// Opens pages by number through a fixed array of openers, with a separate fallback for numbers
// outside the range. Openers are registered first; the global command then narrows its value to 32
// bits and goes through open_page_by_number. The array starts zeroed, so a number nobody
// registered reads as null.
std::array<PAGE_NUMBER_OPENER, LAST_PAGE_NUMBER + 1> &openers()
{
    // One slot more than the last number lets a number serve as its own index; slot 0 is never
    // filled.
    static std::array<PAGE_NUMBER_OPENER, LAST_PAGE_NUMBER + 1> table{};
    return table;
}

PAGE_NUMBER_OPENER &fallback()
{
    static PAGE_NUMBER_OPENER opener = nullptr;
    return opener;
}

bool in_range(int32_t number)
{
    return number >= FIRST_PAGE_NUMBER && number <= LAST_PAGE_NUMBER;
}

int open_by_command(WM_SCREEN_OBJECT *, intptr_t number)
{
    return open_page_by_number(static_cast<int32_t>(number));
}

}  // namespace

void register_page_number_opener(int32_t number, PAGE_NUMBER_OPENER opener)
{
    if (in_range(number))
        openers()[static_cast<std::size_t>(number)] = opener;
}

void register_page_number_fallback(PAGE_NUMBER_OPENER opener)
{
    fallback() = opener;
}

int open_page_by_number(int32_t number)
{
    if (!in_range(number))
        return fallback() ? fallback()(number) : 0;
    const PAGE_NUMBER_OPENER opener = openers()[static_cast<std::size_t>(number)];
    return opener ? opener(number) : 0;
}

void install_page_number_command()
{
    global_command_link.open_page_by_number = open_by_command;
}
