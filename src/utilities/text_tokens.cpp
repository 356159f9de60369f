// text_tokens.cpp - the token loop, the dispatch by family and the tokens
// that need no game record: strings, help links, awards without a league.
#include "utilities/text_tokens.h"

#include <cctype>
#include <cstring>
#include <deque>
#include <string>

#include "platform/vond_string.h"
#include "utilities/text_category.h"

namespace {

// Rewrites a text by cutting out each [%name] token and putting a handler's output in its place.
// The loop lower-cases the name, picks a family by prefix, and calls the handler installed for
// that family or, without one, the built-in. Object families look up an argument of the request
// and at most echo the name. General names go through a second table of exact names before the
// strings, awards and plain echo. Both handler tables and the scratch strings are static, so
// installed handlers stay in force from one text to the next.
struct FAMILY_PREFIX {
    const char *prefix;
    TEXT_TOKEN_FAMILY family;
};

// First match wins, so the order is part of the token grammar.
constexpr FAMILY_PREFIX FAMILY_PREFIXES[] = {
    {"player", TEXT_TOKEN_FAMILY::PLAYER},       {"teamplayer", TEXT_TOKEN_FAMILY::TEAMPLAYER},
    {"coach", TEXT_TOKEN_FAMILY::PERSON},        {"human_manager", TEXT_TOKEN_FAMILY::PERSON},
    {"person", TEXT_TOKEN_FAMILY::PERSON},       {"team", TEXT_TOKEN_FAMILY::TEAM},
    {"league", TEXT_TOKEN_FAMILY::LEAGUE},       {"subleague", TEXT_TOKEN_FAMILY::SUBLEAGUE},
    {"game", TEXT_TOKEN_FAMILY::GAME},           {"batting", TEXT_TOKEN_FAMILY::BATTING},
    {"fielding", TEXT_TOKEN_FAMILY::FIELDING},   {"pitching", TEXT_TOKEN_FAMILY::PITCHING},
    {"injury", TEXT_TOKEN_FAMILY::INJURY},       {"help", TEXT_TOKEN_FAMILY::HELP},
};

// COUNT follows GENERAL in the enum, so the general family has a slot in the handler table too.
constexpr int FAMILY_COUNT = static_cast<int>(TEXT_TOKEN_FAMILY::COUNT);

// Used when the family's slot is null. The three statistics families share one handler, which
// isn't told the family and can tell them apart only by the name.
TEXT_TOKEN_HANDLER built_in_handler(TEXT_TOKEN_FAMILY family)
{
    switch (family) {
    case TEXT_TOKEN_FAMILY::PLAYER: return replace_player_token;
    case TEXT_TOKEN_FAMILY::TEAMPLAYER: return replace_teamplayer_token;
    case TEXT_TOKEN_FAMILY::PERSON: return replace_person_token;
    case TEXT_TOKEN_FAMILY::TEAM: return replace_team_token;
    case TEXT_TOKEN_FAMILY::LEAGUE: return replace_league_token;
    case TEXT_TOKEN_FAMILY::SUBLEAGUE: return replace_subleague_token;
    case TEXT_TOKEN_FAMILY::GAME: return replace_game_token;
    case TEXT_TOKEN_FAMILY::BATTING:
    case TEXT_TOKEN_FAMILY::FIELDING:
    case TEXT_TOKEN_FAMILY::PITCHING: return replace_statistics_token;
    case TEXT_TOKEN_FAMILY::INJURY: return replace_injury_token;
    case TEXT_TOKEN_FAMILY::HELP: return replace_help_token;
    default: return replace_general_token;
    }
}

TEXT_TOKEN_HANDLER *family_handlers()
{
    static TEXT_TOKEN_HANDLER handlers[FAMILY_COUNT] = {};
    return handlers;
}

struct NAMED_HANDLER {
    std::string name;
    TEXT_TOKEN_HANDLER handler = nullptr;
};

constexpr int MAX_GENERAL_HANDLERS = 32;

NAMED_HANDLER *general_handlers()
{
    static NAMED_HANDLER handlers[MAX_GENERAL_HANDLERS];
    return handlers;
}

// Removing a handler leaves a gap in the table, so the scan covers all slots instead of stopping
// at the first free one. A removed entry keeps its old name, which is why the handler is tested
// before the name.
TEXT_TOKEN_HANDLER find_general_handler(const char *name)
{
    for (int i = 0; i < MAX_GENERAL_HANDLERS; ++i) {
        const NAMED_HANDLER &entry = general_handlers()[i];
        if (entry.handler && entry.name == name)
            return entry.handler;
    }
    return nullptr;
}

bool starts_with(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The object families before their records exist: a blank without the
// object, the echo of the name (what they give for a name they do not know)
// with it.
void replace_object_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out, intptr_t kind,
                          int highest_index, bool echoes_unknown)
{
    // A copy, because the index is cut out of it. With "player#2 name" and a highest index of 5, n
    // is 2 and the echo reads "player name".
    VOND_STRING bare(name);
    const int n = take_text_token_index(&bare, highest_index);
    // An index whose object is absent falls back to the first object of that kind, so "#3" with
    // only one person given still counts as having its object.
    void *object = TEXT_CATEGORY::get_argument(kind, category, static_cast<int16_t>(n));
    if (!object)
        object = TEXT_CATEGORY::get_argument(kind, category, 1);
    if (object && echoes_unknown)
        out->set(bare.c_str());
}

// "string", "string1", "string#1" up to 5; 0 for another name.
int string_token_rank(const char *name)
{
    if (std::strcmp(name, "string") == 0)
        return 1;
    if (!starts_with(name, "string"))
        return 0;
    const char *rest = name + 6;
    if (*rest == '#')
        ++rest;
    // The final zero test rejects longer names: "string#3" gives 3, while "string12", "string6"
    // and "string#" give 0 and are then treated like other general names.
    if (rest[0] >= '1' && rest[0] <= '5' && rest[1] == 0)
        return rest[0] - '0';
    return 0;
}

// The strings of one replacement, kept for the next so that a text's
// tokens allocate nothing once they have grown.
struct TOKEN_SCRATCH {
    std::string source;
    std::string result;
    std::string name;
    VOND_STRING out;
};

// Counts the replacements now running, one per live object. The destructor lowers the count on
// every way out of the scope, so the next replacement at that depth takes up the same scratch
// again.
class NESTING_LEVEL {
public:
    NESTING_LEVEL() { ++depth(); }
    ~NESTING_LEVEL() { --depth(); }
    NESTING_LEVEL(const NESTING_LEVEL &) = delete;
    NESTING_LEVEL &operator=(const NESTING_LEVEL &) = delete;

    TOKEN_SCRATCH &scratch() const
    {
        // A deque keeps the outer levels' scratch in place as it grows.
        static std::deque<TOKEN_SCRATCH> levels;
        // Grows only when a depth is reached for the first time. At depth 3 with two levels
        // present one is added, and levels[2] is returned.
        while (static_cast<int>(levels.size()) < depth())
            levels.emplace_back();
        return levels[static_cast<size_t>(depth() - 1)];
    }

private:
    static int &depth()
    {
        static int current = 0;
        return current;
    }
};

}  // namespace

// Compares the whole name. "manageraward" gives null here, as its text is set in
// replace_general_token.
const char *get_default_award_name(const char *name)
{
    static constexpr const char *AWARDS[][2] = {
        {"batteraward", "MVP Award"},
        {"pitcheraward", "Pitcher of the Year Award"},
        {"rookieaward", "Rookie of the Year Award"},
        {"defenseaward", "Gold Glove Award"},
    };
    for (const auto &award : AWARDS) {
        if (std::strcmp(name, award[0]) == 0)
            return award[1];
    }
    return nullptr;
}

// Only the start of the name is compared, so "teams" also lands in the team family. "teamplayer"
// has to be tested before "team", which would otherwise take its names.
TEXT_TOKEN_FAMILY text_token_family(const char *name)
{
    for (const FAMILY_PREFIX &entry : FAMILY_PREFIXES) {
        if (starts_with(name, entry.prefix))
            return entry.family;
    }
    return TEXT_TOKEN_FAMILY::GENERAL;
}

// A null slot means the built-in handler. Installing one for GENERAL takes the place of
// replace_general_token as a whole, so the named handlers, strings and awards are no longer
// consulted unless the new handler calls it.
void set_text_token_handler(TEXT_TOKEN_FAMILY family, TEXT_TOKEN_HANDLER handler)
{
    const int index = static_cast<int>(family);
    if (index >= 0 && index < FAMILY_COUNT)
        family_handlers()[index] = handler;
}

// The name must be lower case and must not begin with a family prefix, or the token loop never
// brings it here. False means a null name or a full table; removing a name that isn't there counts
// as success.
bool set_general_token_handler(const char *name, TEXT_TOKEN_HANDLER handler)
{
    if (!name)
        return false;
    NAMED_HANDLER *free_entry = nullptr;
    // The whole table is searched before a free slot is used, since the name may stand after a
    // gap; taking the gap at once would enter it twice.
    for (int i = 0; i < MAX_GENERAL_HANDLERS; ++i) {
        NAMED_HANDLER &entry = general_handlers()[i];
        if (entry.handler && entry.name == name) {
            entry.handler = handler;
            return true;
        }
        if (!entry.handler && !free_entry)
            free_entry = &entry;
    }
    if (!handler)
        return true;
    if (!free_entry)
        return false;
    free_entry->name = name;
    free_entry->handler = handler;
    return true;
}

int take_text_token_index(VOND_STRING *name, int highest)
{
    // The lowest number wins, not the leftmost: "team#2#1" returns 1 and leaves "team#2". The
    // suffix is built from a single digit, so highest must not exceed 9.
    for (int n = 1; n <= highest; ++n) {
        const char suffix[3] = {'#', static_cast<char>('0' + n), 0};
        const int32_t at = name->find_text(suffix, 1);
        if (at > 0) {
            name->erase(at, at + 1);
            return n;
        }
    }
    return 1;
}

void replace_text_tokens(TEXT_CATEGORY *category, VOND_STRING *text)
{
    // A text without a token returns here before anything is copied or any scratch is taken.
    if (text->find_text("[%") < 0)
        return;
    // A token may ask for a text of its own (the pitch description), so each
    // level of nesting has its scratch.
    const NESTING_LEVEL level;
    TOKEN_SCRATCH &scratch = level.scratch();
    std::string &source = scratch.source;
    std::string &result = scratch.result;
    // The scan runs over a copy, so its positions hold while handlers run; text itself is written
    // only once, at the end.
    source.assign(text->c_str());
    result.clear();
    size_t position = 0;
    for (;;) {
        const size_t open = source.find("[%", position);
        // A missing "[%" makes close npos as well, so one test below covers both ways to finish.
        // In "Hi [%Team] x" open is 3 and close is 9, which gives a name of 9 - 3 - 2 = 4
        // characters, and the scan resumes at 10.
        const size_t close = open == std::string::npos ? open : source.find(']', open + 1);
        if (close == std::string::npos) {
            result.append(source, position, std::string::npos);
            break;
        }
        result.append(source, position, open - position);
        std::string &name = scratch.name;
        name.assign(source, open + 2, close - open - 2);
        // Handlers compare in lower case, and an echoed name or a help link's text comes out in
        // lower case as well. The cast to unsigned char is needed because tolower is undefined for
        // negative values other than EOF.
        for (char &c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        VOND_STRING &out = scratch.out;
        // out is shared by all tokens of this level. Without clearing it, a handler that writes
        // nothing would repeat the previous token's value.
        out.set("");
        const TEXT_TOKEN_FAMILY family = text_token_family(name.c_str());
        TEXT_TOKEN_HANDLER handler = family_handlers()[static_cast<int>(family)];
        (handler ? handler : built_in_handler(family))(category, name.c_str(), &out);
        result += out.is_empty() ? " " : out.c_str();
        position = close + 1;
    }
    text->set(result.c_str());
}

void replace_person_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_PERSON, 5, true);
}

void replace_player_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_PERSON, 5, true);
}

// Doesn't echo, so the token becomes a blank whether or not the person exists.
void replace_teamplayer_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_PERSON, 5, false);
}

void replace_team_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_TEAM, 3, true);
}

void replace_league_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_LEAGUE, 3, true);
}

void replace_subleague_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_SUBLEAGUE, 3, true);
}

void replace_game_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_GAME, 1, false);
}

void replace_statistics_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_PERSON, 5, false);
}

void replace_injury_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_object_token(category, name, out, TEXT_ARGUMENT_PERSON, 1, false);
}

void replace_help_token(TEXT_CATEGORY *, const char *name, VOND_STRING *out)
{
    // The form is help=id=text: "help=12=more info" becomes "<more info:help#12>". Any further "="
    // stays in the text, and with fewer than two the output is left empty.
    const char *first = std::strchr(name, '=');
    if (!first || first == name)
        return;
    const char *second = std::strchr(first + 1, '=');
    if (!second)
        return;
    const std::string id(first + 1, second);
    out->set("<");
    out->append(second + 1);
    out->append(":help#");
    out->append(id.c_str());
    out->append(">");
}

void replace_general_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    // Looked up first, so an installed handler also overrides the strings and award names below.
    if (TEXT_TOKEN_HANDLER handler = find_general_handler(name)) {
        handler(category, name, out);
        return;
    }
    if (const int rank = string_token_rank(name)) {
        // A missing category or string leaves out empty, and the token becomes a blank rather than
        // echoing "string".
        if (const VOND_STRING *text = category ? category->get_string_n(static_cast<int16_t>(rank)) : nullptr)
            out->set(text->c_str());
        return;
    }
    if (std::strcmp(name, "manageraward") == 0) {
        out->set("Manager of the Year Award");
        return;
    }
    // With a league, the league's own award names come from its handler.
    if (const char *award = get_default_award_name(name)) {
        out->set(award);
        return;
    }
    // These read game records; their handlers come with them.
    static constexpr const char *RECORD_TOKENS[] = {
        "batter position", "pitcher role",          "velocity",                "ballpark",
        "contract years",  "contract years word",   "contract salary average", "contract salary total",
        "month",           "month previous",
    };
    // Without this check these names would reach the echo below and show up in the text as words;
    // returning early leaves a blank.
    for (const char *record_token : RECORD_TOKENS) {
        if (std::strcmp(name, record_token) == 0)
            return;
    }
    out->set(name);
}
