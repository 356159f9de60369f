// link_defaults.h - which members of the program's link tables still hold
// their defaults: what the areas above have not installed yet.
#pragma once

#include <string>
#include <vector>

struct LINK_TABLE {
    const char *name = "";
    int subsystem = 0;   // the subsystem that installs the table's members
    const void *installed = nullptr;
    int member_count = 0;
    std::vector<char> defaults;   // the bytes before any install
    std::vector<const char *> member_names;   // by place
    bool is_at_default(int member) const;
    // The member's name as declared; empty outside the table.
    const char *member_name(int member) const;
};

struct LINK_MEMBER {
    const char *table;
    int member;   // its place in the table, from 0
    int subsystem;
    const char *name;   // as declared in the table
};

// Every link table of the program, in the order of their headers.
const std::vector<LINK_TABLE> &link_tables();
// The members that still hold their defaults.
std::vector<LINK_MEMBER> links_at_default();
// The same as one line: "TABLE (subsystem): member member; ...".
std::string links_at_default_text();
