// database_names.cpp - the names database in use: finding and adding
// entries, the index behind find_person_name, the set lists, random names,
// linking persons to their entries and the ethnicity draw.
#include "model/world/database.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Finds, adds and draws names from person_names, where an entry added here has its position plus
// one as id. Adding also enters it in the folded-text index and, if usable, in the list and weight
// sum of its set. Random draws read these through per-thread caches, which a shared generation
// number marks as outdated. After the names list is filled by other means, reindex_person_names
// and rebuild_name_set_lists restore the derived data, and link_person_names then gives persons
// the entries behind their stored ids.
constexpr const char *DEFAULT_FIRST_NAME = "Jim";
constexpr const char *DEFAULT_LAST_NAME = "Unknown";
constexpr int32_t HIGHEST_FIRST_NAME_ID = 20000000;
constexpr int32_t FEWEST_NICK_NAMES_DRAWN = 11;

// The key of find_person_name's index: the text with ASCII letters made
// small, as the case-blind text comparison folds them.
std::string folded(const char *text)
{
    std::string key(text ? text : "");
    for (char &c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Guards the set lists: name_set indexes arrays of NAME_SET_COUNT, so a value outside that range
// must not reach them. Such an entry can still be found by its text.
bool is_usable(const PERSON_NAME &entry)
{
    return entry.name_set >= 0 && entry.name_set < DATABASE::NAME_SET_COUNT && !entry.is_nick_name
        && !entry.stale;
}

// Moved on by every change to a names list, its entries' set, kind or
// weight made here (an add, a text, a rebuild of the set lists, which the
// load, the import and the clearing end with): what the draws below keep
// of the lists is worked out again after it.
std::atomic<uint64_t> names_generation{1};

// New code here that alters entries in place must call this too, because a cache cannot see a
// changed weight behind an unchanged list address and size.
void names_changed() { names_generation.fetch_add(1, std::memory_order_relaxed); }

// What the draws keep between calls, per thread: the running sums of the
// set lists drawn from, and the lists of all first, last and nick names a
// draw without a set list picks among. A new player draws three names, and
// walking the whole list for each made a new league's players quadratic.
struct NAME_DRAWS {
    struct SUMS {
        // Address and size identify the list; the generation catches edits that leave both the
        // same. It starts at 0 and the global number at 1, so a fresh cache is filled on first
        // use.
        const PERSON_NAME *const *data = nullptr;
        size_t size = 0;
        uint64_t generation = 0;
        bool negative = false;         // a negative weight: walked instead
        std::vector<int64_t> running;   // running[i]: the weights up to and with entry i
    };
    struct CANDIDATES {
        const DATABASE *database = nullptr;
        int32_t count = -1;
        uint64_t generation = 0;
        std::vector<PERSON_NAME *> names;
    };
    SUMS sums[2][DATABASE::NAME_SET_COUNT];   // [first name][set]
    CANDIDATES candidates[3];                 // last, first, nick
};
thread_local NAME_DRAWS name_draws;

// By weight over the set's list: r in 1..sum, the first entry whose running
// sum reaches r.
PERSON_NAME *draw_by_weight(const std::vector<PERSON_NAME *> &list, int32_t weight_sum, NAME_DRAWS::SUMS *kept)
{
    const uint64_t generation = names_generation.load(std::memory_order_relaxed);
    if (kept->data != list.data() || kept->size != list.size() || kept->generation != generation) {
        kept->data = list.data();
        kept->size = list.size();
        kept->generation = generation;
        kept->negative = false;
        kept->running.clear();
        int64_t running = 0;
        for (const PERSON_NAME *entry : list) {
            kept->negative = kept->negative || entry->weight < 0;
            running += entry->weight;
            kept->running.push_back(running);
        }
    }
    const int32_t target = get_random_number(weight_sum);
    // A negative weight makes the sums fall, which a binary search cannot handle. Weights 4, -2, 3
    // give sums 4, 2, 5: the walk takes target 3 to the first entry and 5 to the third.
    if (kept->negative) {
        int64_t running = 0;
        for (PERSON_NAME *entry : list) {
            if (running < target && target <= running + entry->weight)
                return entry;
            running += entry->weight;
        }
        return nullptr;
    }
    // With no negative weight the running sums only grow: the first entry
    // whose sum reaches r is the one whose sum before it is below r.
    if (target < 1)
        return nullptr;
    // Weights 5, 0, 3 give sums 5, 5, 8: target 5 takes the first entry and 6 the third, so a
    // weight of 0 is never drawn. If all weights are 0 no sum reaches the target and the result is
    // null.
    const auto reached = std::lower_bound(kept->running.begin(), kept->running.end(), static_cast<int64_t>(target));
    return reached == kept->running.end() ? nullptr : list[static_cast<size_t>(reached - kept->running.begin())];
}

PERSON_NAME *draw_uniformly(const std::vector<PERSON_NAME *> &candidates)
{
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<size_t>(get_random_number(static_cast<int>(candidates.size())) - 1)];
}

// Every entry of a kind (0 last, 1 first, 2 nick names) that is not stale,
// in list order.
const std::vector<PERSON_NAME *> &names_of_kind(const DATABASE &database, int kind)
{
    // The returned reference leads into this thread's cache, and the next call for the same kind
    // may refill it, so use it before adding names.
    NAME_DRAWS::CANDIDATES &kept = name_draws.candidates[kind];
    const uint64_t generation = names_generation.load(std::memory_order_relaxed);
    if (kept.database != &database || kept.count != database.person_names.count() || kept.generation != generation) {
        kept.database = &database;
        kept.count = database.person_names.count();
        kept.generation = generation;
        kept.names.clear();
        for (int32_t position = 0; position < database.person_names.count(); ++position) {
            PERSON_NAME *entry = database.person_names.get(position);
            if (!entry || entry->stale)
                continue;
            // An entry with both flags set counts as a nick name only.
            if (kind == 2 ? entry->is_nick_name != 0
                          : (entry->is_first_name != 0) == (kind == 1) && !entry->is_nick_name)
                kept.names.push_back(entry);
        }
    }
    return kept.names;
}

}  // namespace

// Positions stay in list order; an append goes at the end at once.
void DATABASE::index_person_name(int32_t position)
{
    const PERSON_NAME *entry = person_names.get(position);
    if (!entry)
        return;
    std::vector<int32_t> &positions = person_name_index[folded(entry->get_text())];
    // Indexing in list order takes the append. A renamed entry may go back into the middle: 5 put
    // into {3, 9} gives {3, 5, 9}. A position already present is not detected, so each must be
    // entered once.
    if (positions.empty() || positions.back() < position)
        positions.push_back(position);
    else
        positions.insert(std::lower_bound(positions.begin(), positions.end(), position), position);
}

void DATABASE::set_person_name_text(PERSON_NAME *entry, const char *text)
{
    names_changed();
    const int32_t position = entry->name_id - 1;
    const bool listed = person_names.get(position) == entry;
    if (listed) {
        // The old text is the key, so the position has to come out before set_text; afterwards the
        // entry no longer tells where it was filed.
        const auto found = person_name_index.find(folded(entry->get_text()));
        if (found != person_name_index.end()) {
            std::vector<int32_t> &positions = found->second;
            // The key may be left with an empty list, which find_person_name treats as no match.
            positions.erase(std::remove(positions.begin(), positions.end(), position), positions.end());
        }
    }
    entry->set_text(text);
    if (listed)
        index_person_name(position);
}

void DATABASE::reindex_person_names()
{
    person_name_index.clear();
    for (int32_t position = 0; position < person_names.count(); ++position)
        index_person_name(position);
}

// Takes entries of any kind, stale ones included, and name_set -1 accepts any set. Positions {2,
// 7} give the entry at 2, or the one at 7 with from_end. Null text or no match gives null.
PERSON_NAME *DATABASE::find_person_name(const char *text, bool from_end, int32_t name_set) const
{
    if (!text)
        return nullptr;
    const auto found = person_name_index.find(folded(text));
    if (found == person_name_index.end())
        return nullptr;
    const std::vector<int32_t> &positions = found->second;
    const size_t count = positions.size();
    for (size_t i = 0; i < count; ++i) {
        PERSON_NAME *entry = person_names.get(positions[from_end ? count - 1 - i : i]);
        if (entry && (name_set == -1 || entry->name_set == name_set))
            return entry;
    }
    return nullptr;
}

void DATABASE::add_to_name_set_list(PERSON_NAME *entry)
{
    // Comes before the usable test because nick names and entries without a valid set, though left
    // out below, still belong to the uniform draws.
    names_changed();
    if (!is_usable(*entry))
        return;
    if (entry->is_first_name) {
        // List and sum must grow together, as draw_by_weight takes its target from 1 to this sum.
        // Entering an entry twice would double its chance.
        first_names_by_set[entry->name_set].push_back(entry);
        first_name_weight_sums[entry->name_set] += entry->weight;
    } else {
        last_names_by_set[entry->name_set].push_back(entry);
        last_name_weight_sums[entry->name_set] += entry->weight;
    }
}

// The set lists hold plain pointers to the entries, so this has to run after entries are removed
// or change their set, kind, weight or stale mark.
void DATABASE::rebuild_name_set_lists()
{
    names_changed();
    for (int32_t set = 0; set < NAME_SET_COUNT; ++set) {
        first_names_by_set[set].clear();
        last_names_by_set[set].clear();
        first_name_weight_sums[set] = 0;
        last_name_weight_sums[set] = 0;
    }
    for (int32_t position = 0; position < person_names.count(); ++position)
        if (PERSON_NAME *entry = person_names.get(position))
            add_to_name_set_list(entry);
}

PERSON_NAME *DATABASE::add_person_name(std::unique_ptr<PERSON_NAME> entry)
{
    if (!entry)
        return nullptr;
    names_changed();
    PERSON_NAME *added = entry.get();
    // With 4 entries in the list the new one gets id 5 and lands at position 4; entry_by_id relies
    // on this.
    added->name_id = person_names.count() + 1;
    if (!person_names.add(std::move(entry)))
        return nullptr;
    index_person_name(person_names.count() - 1);
    add_to_name_set_list(added);
    return added;
}

namespace {

std::unique_ptr<PERSON_NAME> make_entry(const char *text, bool first_name, bool nick_name)
{
    auto entry = std::make_unique<PERSON_NAME>();
    entry->set_text(text);
    entry->is_first_name = first_name ? 1 : 0;
    entry->is_nick_name = nick_name ? 1 : 0;
    return entry;
}

}  // namespace

// Adds an entry even if the text is already listed; search with find_person_name first to reuse
// one. Null text adds nothing.
PERSON_NAME *DATABASE::add_last_name(const char *text)
{
    return text ? add_person_name(make_entry(text, false, false)) : nullptr;
}

PERSON_NAME *DATABASE::add_first_name(const char *text)
{
    return text ? add_person_name(make_entry(text, true, false)) : nullptr;
}

PERSON_NAME *DATABASE::add_nick_name(const char *text)
{
    return text ? add_person_name(make_entry(text, false, true)) : nullptr;
}

void DATABASE::assign_random_name(int32_t first_name_set, PERSON *person, int32_t last_name_set)
{
    if (!person)
        return;
    const auto draw = [this](int32_t set, bool first_name) -> PERSON_NAME * {
        const bool in_range = set >= 0 && set < NAME_SET_COUNT;
        const std::vector<PERSON_NAME *> *list =
            in_range ? (first_name ? &first_names_by_set[set] : &last_names_by_set[set]) : nullptr;
        // A set out of range or without names falls through to a uniform draw over all names of
        // the kind. A set with names but only zero weights does not: it yields null.
        if (list && !list->empty())
            return draw_by_weight(*list, first_name ? first_name_weight_sums[set] : last_name_weight_sums[set],
                                  &name_draws.sums[first_name ? 1 : 0][set]);
        return draw_uniformly(names_of_kind(*this, first_name ? 1 : 0));
    };
    person->set_first_name_entry(draw(first_name_set, true));
    if (person->first_name_id == 0 || person->first_name_id > HIGHEST_FIRST_NAME_ID)
        person->set_first_name_entry(add_first_name(DEFAULT_FIRST_NAME));
    person->set_last_name_entry(draw(last_name_set, false));
    if (person->last_name_id == 0)
        person->set_last_name_entry(add_last_name(DEFAULT_LAST_NAME));
}

PERSON_NAME *DATABASE::pick_random_nick_name() const
{
    const std::vector<PERSON_NAME *> &candidates = names_of_kind(*this, 2);
    if (static_cast<int32_t>(candidates.size()) < FEWEST_NICK_NAMES_DRAWN)
        return nullptr;
    return draw_uniformly(candidates);
}

namespace {

PERSON_NAME *entry_by_id(const OWNED_PTRARRAY<PERSON_NAME> &names, int32_t id)
{
    return id >= 1 && id <= names.count() ? names.get(id - 1) : nullptr;
}

}  // namespace

// Resolves the stored name ids of players, coaches and managers, so the names and all three tables
// must be loaded before it runs.
void DATABASE::link_person_names()
{
    const auto find_or_add = [this](const char *text, bool first_name) {
        // The search ignores kind and set, so an entry of the other kind with the same text is
        // reused.
        PERSON_NAME *entry = find_person_name(text, false, -1);
        return entry ? entry : (first_name ? add_first_name(text) : add_last_name(text));
    };
    const auto link = [&](PERSON *person) {
        PERSON_NAME *nick_name = entry_by_id(person_names, person->nick_name_id);
        person->set_nick_name_entry(nick_name && std::strcmp(nick_name->get_text(), "NULL") == 0 ? nullptr
                                                                                                   : nick_name);
        PERSON_NAME *first_name = entry_by_id(person_names, person->first_name_id);
        // An id that leads nowhere moves the person to the default entry, while an entry with
        // empty text is itself filled in, which renames everyone sharing it.
        if (!first_name)
            first_name = find_or_add(DEFAULT_FIRST_NAME, true);
        else if (first_name->get_text_string().is_empty())
            set_person_name_text(first_name, DEFAULT_FIRST_NAME);
        person->set_first_name_entry(first_name);
        PERSON_NAME *last_name = entry_by_id(person_names, person->last_name_id);
        if (!last_name)
            last_name = find_or_add(DEFAULT_LAST_NAME, false);
        else if (last_name->get_text_string().is_empty())
            set_person_name_text(last_name, "Smith");
        person->set_last_name_entry(last_name);
    };
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot)
        if (PLAYER *player = players_by_id.get(slot))
            link(player);
    for (int32_t slot = 0; slot < coaches.count(); ++slot)
        if (COACH *coach = coaches.get(slot))
            link(coach);
    for (int32_t slot = 0; slot < human_managers.count(); ++slot) {
        HUMAN_MANAGER *manager = human_managers.get(slot);
        if (!manager)
            continue;
        // Managers get no default name: a missing entry becomes an empty one held in
        // manager_only_names, outside person_names, so it is neither indexed nor drawn.
        const auto own_entry = [this](PERSON_NAME *entry) {
            if (entry)
                return entry;
            manager_only_names.add(std::make_unique<PERSON_NAME>());
            return manager_only_names.get(manager_only_names.count() - 1);
        };
        manager->first_name_entry = own_entry(entry_by_id(person_names, manager->first_name_id));
        manager->last_name_entry = own_entry(entry_by_id(person_names, manager->last_name_id));
        manager->take_new_names_revision();
    }
    default_last_name_id = find_or_add(DEFAULT_LAST_NAME, false)->name_id;
    default_first_name_id = find_or_add(DEFAULT_FIRST_NAME, true)->name_id;
}

void DATABASE::set_default_name(PERSON *person)
{
    if (!person)
        return;
    PERSON_NAME *last_name = entry_by_id(person_names, default_last_name_id);
    PERSON_NAME *first_name = entry_by_id(person_names, default_first_name_id);
    // If either id leads nowhere, both names are looked up by text, added when absent, and
    // remembered for the next call.
    if (!last_name || !first_name) {
        last_name = find_person_name(DEFAULT_LAST_NAME, false, -1);
        if (!last_name)
            last_name = add_last_name(DEFAULT_LAST_NAME);
        first_name = find_person_name(DEFAULT_FIRST_NAME, false, -1);
        if (!first_name)
            first_name = add_first_name(DEFAULT_FIRST_NAME);
        default_last_name_id = last_name->name_id;
        default_first_name_id = first_name->name_id;
    }
    person->set_last_name_entry(last_name);
    person->set_first_name_entry(first_name);
}

void DATABASE::rename_all_players()
{
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (!player)
            continue;
        LEAGUE *league = get_league(player->league_id);
        // The league's nation goes first; the player's own counts when he has no league or its
        // nation_id is 0.
        choose_player_nationality(this, player, league && league->nation_id != 0 ? league->nation_id : player->nation_id,
                                  league);
        // Only a player with a nick name gets a new one, and he keeps the old when too few are
        // listed to draw from.
        if (player->nick_name_entry)
            if (PERSON_NAME *nick_name = pick_random_nick_name())
                player->set_nick_name_entry(nick_name);
    }
}

// Returns a group number counted from 1, drawn by shares per thousand. An ethnicity_id of -1 uses
// the nation's shares, another value those of the world's entry with that id. A missing world,
// nation or entry gives group 4.
int pick_random_ethnicity(int32_t ethnicity_id, int32_t nation_id)
{
    constexpr int FALLBACK_GROUP = 4;
    // Drawn ahead of the checks, so a call makes one draw whichever way it ends.
    const int draw = get_random_number(1000);
    const DATABASE *loaded = app_state.database;
    const WORLD *world = loaded ? loaded->world.get() : nullptr;
    if (!world)
        return FALLBACK_GROUP;
    int32_t shares[PERSON_ETHNICITY::GROUP_COUNT] = {};
    if (ethnicity_id == -1) {
        const NATION *nation = world->get_nation(nation_id);
        if (!nation)
            return FALLBACK_GROUP;
        for (int group = 0; group < PERSON_ETHNICITY::GROUP_COUNT; ++group)
            shares[group] = nation->get_ethnicity_share(group);
    } else {
        const PERSON_ETHNICITY *found = nullptr;
        for (int32_t i = 0; i < world->ethnicities.count() && !found; ++i) {
            const PERSON_ETHNICITY *ethnicity = world->ethnicities.get(i);
            if (ethnicity && ethnicity->ethnicity_id == ethnicity_id)
                found = ethnicity;
        }
        if (!found)
            return FALLBACK_GROUP;
        for (int group = 0; group < PERSON_ETHNICITY::GROUP_COUNT; ++group)
            shares[group] = found->group_shares[group];
    }
    int32_t running = 0;
    for (int group = 0; group < PERSON_ETHNICITY::GROUP_COUNT; ++group) {
        // With shares 600 and 250 a draw of 700 is above 600 but within 850, which gives group 2.
        // A share of 0 is passed over.
        running += shares[group];
        if (running >= draw)
            return group + 1;
    }
    // Reached when the shares add up to less than the draw, say 900 against 950.
    return FALLBACK_GROUP;
}
