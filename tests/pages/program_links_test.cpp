// program_links_test.cpp - the program's installs, area by area from the
// tables' defaults: which installer puts each link member in place, and
// that none keeps its default but those named with their reason.
#include "pages/program_links.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pages/headless/link_defaults.h"

namespace {

using MEMBER = void (*)();

bool member_changed(const LINK_TABLE &table, const std::vector<char> &before, int member)
{
    return std::memcmp(before.data() + member * sizeof(MEMBER),
                       static_cast<const char *>(table.installed) + member * sizeof(MEMBER), sizeof(MEMBER))
           != 0;
}

std::vector<char> bytes_of(const LINK_TABLE &table)
{
    const char *live = static_cast<const char *>(table.installed);
    return {live, live + table.defaults.size()};
}

// Members whose default is what the program runs, each with its reason.
struct KEPT {
    const char *table;
    const char *member;
    const char *reason;
};
const KEPT KEPT_DEFAULTS[] = {
    {"LEAGUE_ALLSTAR_LINK", "create_allstar_teams",
     "the default is the league's own maker of its two teams; tests put recorders there"},
    {"AI_HISTORY_IMPORT_LINK", "get_predefined_draft_value",
     "no historical database read here carries pre-defined draft values: every player has none (0)"},
};

const KEPT *kept_default(const LINK_TABLE &table, const std::string &member)
{
    for (const KEPT &kept : KEPT_DEFAULTS)
        if (table.name == std::string(kept.table) && member == kept.member)
            return &kept;
    return nullptr;
}

}  // namespace

// From every table's defaults, each installer runs in the program's order:
// the member it changes is its (the last to change one holds it). Every
// member ends installed but the named few, which must still be at their
// default (a stale name fails too). The table of link, member and installer
// is written to KVRN_INSTALLED_LINKS_TABLE when that is set.
TEST(ProgramLinksTest, EveryLinkMemberIsInstalledButTheNamedDefaults)
{
    const std::vector<LINK_TABLE> &tables = link_tables();
    for (const LINK_TABLE &table : tables)
        std::memcpy(const_cast<void *>(table.installed), table.defaults.data(), table.defaults.size());
    std::map<std::pair<std::string, int>, std::string> installed_by;
    for (const PROGRAM_LINK_INSTALLER &installer : program_link_installers()) {
        std::vector<std::vector<char>> before;
        for (const LINK_TABLE &table : tables)
            before.push_back(bytes_of(table));
        installer.install();
        for (size_t t = 0; t < tables.size(); ++t)
            for (int member = 0; member < tables[t].member_count; ++member)
                if (member_changed(tables[t], before[t], member))
                    installed_by[{tables[t].name, member}] = installer.name;
    }

    std::string table_text = "link\tmember\tinstalled by\n";
    for (const LINK_TABLE &table : tables)
        for (int member = 0; member < table.member_count; ++member) {
            const std::string name = table.member_name(member);
            const KEPT *kept = kept_default(table, name);
            const auto found = installed_by.find({table.name, member});
            if (kept) {
                EXPECT_TRUE(table.is_at_default(member)) << table.name << "::" << name << " is named as kept at its "
                                                         << "default but is installed: take it off the list";
                table_text += std::string(table.name) + "\t" + name + "\t(its default: " + kept->reason + ")\n";
                continue;
            }
            EXPECT_FALSE(table.is_at_default(member))
                << table.name << "::" << name << " (subsystem " << table.subsystem << ") keeps its default";
            EXPECT_NE(found, installed_by.end()) << table.name << "::" << name << " is set by no installer";
            table_text += std::string(table.name) + "\t" + name + "\t"
                          + (found != installed_by.end() ? found->second : std::string("-")) + "\n";
        }
    // Every table is the program's again, as install_all_links leaves it.
    install_all_links();
    if (const char *path = std::getenv("KVRN_INSTALLED_LINKS_TABLE"))
        std::ofstream(path) << table_text;
}
