// link_defaults.h - which members of the program's link tables and hooks
// still hold their defaults: what the areas above have not installed yet.
#pragma once

#include <string>
#include <vector>

// A table of function pointers, or one hook (a table of one member) set
// through its owner's set_ function.
struct LINK_TABLE {
    const char *name = "";
    int subsystem = 0;   // the subsystem that installs the table's members
    const void *installed = nullptr;   // a table's own bytes; null for a hook
    int member_count = 0;
    std::vector<char> defaults;   // the bytes before any install
    std::vector<const char *> member_names;   // by place
    // A hook's value is read and set through its owner.
    void (*read_hook)(void *bytes) = nullptr;
    void (*write_hook)(const void *bytes) = nullptr;
    // Where the owner gives its defaults (link_tables refreshes them).
    void (*owner_defaults)(void *bytes) = nullptr;

    bool is_at_default(int member) const;
    // The member's name as declared; empty outside the table.
    const char *member_name(int member) const;
    std::vector<char> bytes() const;
    void set_bytes(const std::vector<char> &bytes) const;
    // The member's default put back, the others kept.
    void reset_member(int member) const;
};

struct LINK_MEMBER {
    const char *table;
    int member;   // its place in the table, from 0
    int subsystem;
    const char *name;   // as declared in the table
};

// Every link table and hook of the program, in the order of their headers.
const std::vector<LINK_TABLE> &link_tables();
// Why the member keeps its default in the program (its default is the
// owner's own function, or a documented case); null when it must be
// installed.
const char *kept_default_reason(const char *table, const char *member);
// Every table and hook as it is when made, put back when it goes: a test
// that installs the program's links leaves the others of its process
// theirs.
class LINK_TABLES_KEPT {
public:
    LINK_TABLES_KEPT();
    ~LINK_TABLES_KEPT();
    LINK_TABLES_KEPT(const LINK_TABLES_KEPT &) = delete;
    LINK_TABLES_KEPT &operator=(const LINK_TABLES_KEPT &) = delete;

private:
    std::vector<std::vector<char>> kept;
};

// The members that still hold their defaults.
std::vector<LINK_MEMBER> links_at_default();
// The same as one line: "TABLE (subsystem): member member; ...".
std::string links_at_default_text();
