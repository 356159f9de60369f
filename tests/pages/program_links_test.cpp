// program_links_test.cpp - the program's installs over every link table and
// hook its headers declare (found_links.inc, listed from the headers at build
// time): each is in the program's list of tables, which installer puts each
// member in place, none keeps its default but those named with their reason,
// and the check finds any one member put back to its default.
#include "pages/program_links.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app_entry.h"
#include "pages/headless/link_defaults.h"
#include "ui/game/game_message_boxes.h"

namespace {

struct FOUND {
    const char *name;
    const char *header;
};
#define FOUND_LINK_TABLE(name, header) FOUND{name, header},
#define FOUND_LINK_HOOK(name, header) FOUND{name, header},
const FOUND FOUND_IN_HEADERS[] = {
#include "found_links.inc"
};
#undef FOUND_LINK_TABLE
#undef FOUND_LINK_HOOK

// What main installs before the platform runs the application, and what
// the application's start installs before its first frame (the game's
// message boxes, APP_FRAMEWORK::startup).
void install_as_main_does()
{
    install_app_hooks();
    install_all_links();
    install_game_message_boxes();
}

// Every member the program leaves at its default that is not named as kept,
// and every kept one it installs: what the check reports, one line each.
std::vector<std::string> misplaced_members()
{
    std::vector<std::string> misplaced;
    for (const LINK_TABLE &table : link_tables())
        for (int member = 0; member < table.member_count; ++member) {
            const char *name = table.member_name(member);
            const bool kept = kept_default_reason(table.name, name) != nullptr;
            if (!kept && table.is_at_default(member))
                misplaced.push_back(std::string(table.name) + "::" + name + " keeps its default");
            else if (kept && !table.is_at_default(member))
                misplaced.push_back(std::string(table.name) + "::" + name
                                    + " is named as kept at its default but is installed: take it off the list");
        }
    return misplaced;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

}  // namespace

// The headers and the program's list agree: every table and hook found is
// listed with its members, and nothing listed is gone from the headers.
TEST(ProgramLinksTest, EveryTableAndHookOfTheHeadersIsInTheProgramsList)
{
    std::set<std::string> listed;
    for (const LINK_TABLE &table : link_tables()) {
        EXPECT_TRUE(listed.insert(table.name).second) << table.name << " is listed twice";
        for (int member = 0; member < table.member_count; ++member)
            EXPECT_STRNE("", table.member_name(member)) << table.name << " member " << member << " has no name";
    }
    std::set<std::string> found;
    for (const FOUND &entry : FOUND_IN_HEADERS) {
        found.insert(entry.name);
        EXPECT_TRUE(listed.count(entry.name))
            << entry.name << " (" << entry.header << ") is not in link_tables() (src/pages/headless/link_defaults.cpp)";
    }
    for (const std::string &name : listed)
        EXPECT_TRUE(found.count(name)) << name << " is listed but no header declares it as a table or hook";
    EXPECT_GT(found.size(), 100u);
}

// From every table's defaults, each installer runs in the program's order:
// the member it changes is its (the last to change one holds it). Every
// member ends installed but the named few, which must still be at their
// default (a stale name fails too). The table of link, member and installer
// is written to KVRN_INSTALLED_LINKS_TABLE when that is set.
TEST(ProgramLinksTest, EveryLinkMemberIsInstalledButTheNamedDefaults)
{
    const LINK_TABLES_KEPT kept;
    const std::vector<LINK_TABLE> &tables = link_tables();
    for (const LINK_TABLE &table : tables)
        table.set_bytes(table.defaults);
    std::vector<PROGRAM_LINK_INSTALLER> installers = {{"install_app_hooks", install_app_hooks}};
    installers.insert(installers.end(), program_link_installers().begin(), program_link_installers().end());
    installers.push_back({"install_game_message_boxes", install_game_message_boxes});
    std::map<std::pair<std::string, int>, std::string> installed_by;
    for (const PROGRAM_LINK_INSTALLER &installer : installers) {
        std::vector<std::vector<char>> before;
        for (const LINK_TABLE &table : tables)
            before.push_back(table.bytes());
        installer.install();
        for (size_t t = 0; t < tables.size(); ++t) {
            const std::vector<char> after = tables[t].bytes();
            for (int member = 0; member < tables[t].member_count; ++member) {
                const size_t at = static_cast<size_t>(member) * sizeof(void (*)());
                if (std::memcmp(before[t].data() + at, after.data() + at, sizeof(void (*)())) != 0)
                    installed_by[{tables[t].name, member}] = installer.name;
            }
        }
    }

    EXPECT_EQ("", joined(misplaced_members()));
    std::string table_text = "link\tmember\tinstalled by\n";
    for (const LINK_TABLE &table : tables)
        for (int member = 0; member < table.member_count; ++member) {
            const std::string name = table.member_name(member);
            const auto found = installed_by.find({table.name, member});
            if (const char *reason = kept_default_reason(table.name, name.c_str())) {
                table_text += std::string(table.name) + "\t" + name + "\t(its default: " + reason + ")\n";
                continue;
            }
            EXPECT_NE(found, installed_by.end()) << table.name << "::" << name << " is set by no installer";
            table_text += std::string(table.name) + "\t" + name + "\t"
                          + (found != installed_by.end() ? found->second : std::string("-")) + "\n";
        }
    if (const char *path = std::getenv("KVRN_INSTALLED_LINKS_TABLE"))
        std::ofstream(path) << table_text;
}

// After main's installs, any one member put back to its default is reported,
// and only it; a kept member installed is reported too.
TEST(ProgramLinksTest, AnyOneMemberAtItsDefaultIsFound)
{
    const LINK_TABLES_KEPT kept;
    install_as_main_does();
    ASSERT_EQ("", joined(misplaced_members()));
    int checked = 0;
    for (const LINK_TABLE &table : link_tables())
        for (int member = 0; member < table.member_count; ++member) {
            const char *name = table.member_name(member);
            const std::vector<char> installed = table.bytes();
            if (kept_default_reason(table.name, name)) {
                // A stand-in where the default is kept.
                std::vector<char> changed = installed;
                changed[static_cast<size_t>(member) * sizeof(void (*)())] ^= 1;
                table.set_bytes(changed);
            } else {
                table.reset_member(member);
            }
            const std::vector<std::string> misplaced = misplaced_members();
            table.set_bytes(installed);
            ASSERT_EQ(1u, misplaced.size()) << table.name << "::" << name << "\n" << joined(misplaced);
            EXPECT_EQ(0u, misplaced[0].rfind(std::string(table.name) + "::" + name + " ", 0)) << misplaced[0];
            ++checked;
        }
    EXPECT_GT(checked, 500);
    EXPECT_EQ("", joined(misplaced_members()));
}
