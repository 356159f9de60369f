// top_bar_commands.cpp - the top bar's command table.
#include "ui/game/top_bar_commands.h"

#include "ui/toolkit/page_manager_code.h"

namespace {

// Keeps one list of commands and one set of upward calls for the whole program, each made on first
// use. Entries are keyed by command number, and a menu's order is the order of adding. Running a
// command looks it up, tests it again and only then calls its action.
std::vector<TOP_BAR_COMMAND> &table()
{
    static std::vector<TOP_BAR_COMMAND> commands;
    return commands;
}

TOP_BAR_LINK &installed_link()
{
    static TOP_BAR_LINK link;
    return link;
}

}  // namespace

void add_top_bar_command(const TOP_BAR_COMMAND &entry)
{
    for (TOP_BAR_COMMAND &present : table())
        if (present.command == entry.command) {
            present = entry;
            return;
        }
    table().push_back(entry);
}

void clear_top_bar_commands()
{
    table().clear();
}

const std::vector<TOP_BAR_COMMAND> &top_bar_commands()
{
    return table();
}

// The pointer leads into the table's vector: adding a new command or clearing the table can leave
// it dangling, so use it at once.
const TOP_BAR_COMMAND *find_top_bar_command(int32_t command)
{
    for (const TOP_BAR_COMMAND &entry : table())
        if (entry.command == command)
            return &entry;
    return nullptr;
}

// Without an action the entry is off and its test is not called.
bool is_top_bar_command_enabled(const TOP_BAR_COMMAND &entry)
{
    return entry.action != nullptr && (entry.is_enabled == nullptr || entry.is_enabled());
}

std::string shown_top_bar_caption(const TOP_BAR_COMMAND &entry)
{
    return entry.caption_text ? entry.caption_text() : std::string(entry.caption);
}

bool has_top_bar_entries(TOP_BAR_MENU menu)
{
    for (const TOP_BAR_COMMAND &entry : table())
        if (entry.menu == menu)
            return true;
    return false;
}

int run_top_bar_command(int32_t command)
{
    const TOP_BAR_COMMAND *entry = find_top_bar_command(command);
    if (entry == nullptr || !is_top_bar_command_enabled(*entry))
        return PMC_NOTHING;
    return entry->action();
}

void install_top_bar_link(const TOP_BAR_LINK &link)
{
    installed_link() = link;
}

const TOP_BAR_LINK &top_bar_link()
{
    return installed_link();
}
