// text_engine.cpp - TEXT_ENGINE: finding and loading the text file, the
// request, and the resets the game engine calls.
#include "utilities/text_engine.h"

#include <memory>

#include "platform/folder.h"
#include "platform/prefetch.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/text_parser.h"
#include "utilities/text_tokens.h"

TEXT_ENGINE *text_engine = nullptr;

namespace {

// The engine prepare_text_engine made; text_engine points at it.
std::unique_ptr<TEXT_ENGINE> &prepared_engine()
{
    static std::unique_ptr<TEXT_ENGINE> engine;
    return engine;
}

bool league_has_text_file(const FOLDER *league_folder, FOLDER *text_folder)
{
    if (!league_folder)
        return false;
    FOLDER candidate = *league_folder;
    if (!candidate.enter_subfolder(TEXT_FILE_FOLDER) || !candidate.file_exists(TEXT_FILE_NAME))
        return false;
    *text_folder = candidate;
    return true;
}

}  // namespace

TEXT_ENGINE::TEXT_ENGINE() : categories(100, 100)
{
    file_version.set("");
    clear_text_arguments(&arguments);
}

TEXT_ENGINE::~TEXT_ENGINE()
{
    clear_categories();
}

void TEXT_ENGINE::clear_categories()
{
    categories.clear();
    loaded = false;
}

bool TEXT_ENGINE::my_load_text_file(const FOLDER *league_folder)
{
    own_file_loaded = false;
    FOLDER folder;
    if (league_has_text_file(league_folder, &folder)) {
        own_file_loaded = true;
    } else if (!find_installed_data_file(TEXT_FILE_FOLDER, TEXT_FILE_NAME, &folder)) {
        error_msgbox("TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!");
        own_file_loaded = false;
        loaded = false;
        return false;
    }
    return load_from(folder);
}

bool TEXT_ENGINE::load_from(const FOLDER &folder)
{
    file_version.set("");
    clear_categories();
    bool parsed = false;
    {
        TEXT_PARSER parser(&categories, &file_version);
        parsed = parser.parse_file(folder, TEXT_FILE_NAME);
    }
    if (!parsed) {
        own_file_loaded = false;
        loaded = false;
        return false;
    }
    loaded = true;
    reset_game_counters();
    return true;
}

bool TEXT_ENGINE::load_for_league(const FOLDER *league_folder)
{
    // Read afresh for every league, never kept from the last one: the
    // texts' use counts, orders and per-game draws would otherwise carry
    // one league's play into the next, and a league made again in the same
    // process would neither draw nor read as it did the first time.
    FOLDER own_folder;
    if (!league_has_text_file(league_folder, &own_folder) || !my_load_text_file(league_folder))
        my_load_text_file(nullptr);
    return loaded;
}

TEXT_CATEGORY *TEXT_ENGINE::find_category(int32_t category_id) const
{
    for (int32_t i = 0; i < categories.count(); ++i) {
        TEXT_CATEGORY *entry = category(i);
        if (entry && entry->id == category_id)
            return entry;
    }
    return nullptr;
}

VOND_STRING &TEXT_ENGINE::get_category_text(int32_t category_id, void *object1, intptr_t kind1, void *object2,
                                            intptr_t kind2, void *object3, intptr_t kind3, void *object4,
                                            intptr_t kind4, void *object5, intptr_t kind5, int32_t start)
{
    void *const objects[TEXT_REQUEST_PAIRS] = {object1, object2, object3, object4, object5};
    const intptr_t kinds[TEXT_REQUEST_PAIRS] = {kind1, kind2, kind3, kind4, kind5};
    for (int i = 0; i < TEXT_REQUEST_PAIRS; ++i) {
        arguments.objects[i] = objects[i];
        arguments.kinds[i] = kinds[i];
    }
    VOND_STRING &out = results.next();
    TEXT_CATEGORY *found = find_category(category_id);
    if (!found)
        out.set(TEXT_CATEGORY_NOT_FOUND);
    else
        // The setting is the process's engine's, whichever engine asks.
        found->get_text(&arguments, start, &out, text_engine && text_engine->add_debug_info);
    return out;
}

void TEXT_ENGINE::reset_game_counters()
{
    // The day's reset reads and writes every text object, a few thousand
    // lying scattered over the heap, and each object's reset used to wait
    // on its own miss. A first pass asks for all of them at once, so their
    // misses overlap; they are a few hundred KB and stay in the core's cache
    // for the resets and the orders that follow.
    constexpr int32_t CATEGORIES_AHEAD = 8;
    for (int32_t i = 0; i < categories.count(); ++i) {
        prefetch_line(category(i + CATEGORIES_AHEAD));
        const TEXT_CATEGORY *entry = category(i);
        for (int32_t j = 0; entry && j < entry->object_count(); ++j)
            prefetch_fixed_range<0, sizeof(TEXT_OBJECT)>(entry->object(j));
    }
    for (int32_t i = 0; i < categories.count(); ++i) {
        if (TEXT_CATEGORY *entry = category(i)) {
            entry->reset_for_game();
            entry->order_objects();
        }
    }
}

void TEXT_ENGINE::reset_x1_usage()
{
    for (int32_t i = 0; i < categories.count(); ++i) {
        TEXT_CATEGORY *entry = category(i);
        for (int32_t j = 0; entry && j < entry->object_count(); ++j) {
            if (TEXT_OBJECT *object = entry->object(j))
                object->used_in_x1 = false;
        }
    }
}

void TEXT_ENGINE::replace_tokens(TEXT_CATEGORY *category, VOND_STRING *text)
{
    replace_text_tokens(category, text);
}

TEXT_ENGINE *prepare_text_engine(const FOLDER *league_folder)
{
    if (!text_engine) {
        prepared_engine() = std::make_unique<TEXT_ENGINE>();
        text_engine = prepared_engine().get();
    }
    text_engine->load_for_league(league_folder);
    return text_engine;
}

void delete_text_engine()
{
    prepared_engine().reset();
    text_engine = nullptr;
}
