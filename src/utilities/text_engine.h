// text_engine.h - TEXT_ENGINE, the one categorised text engine of the
// process: the texts of "text/english.xml" and the requests for them.
#pragma once

#include <cstdint>

#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/string_ring.h"
#include "utilities/text_arguments.h"
#include "utilities/text_category.h"

class FOLDER;

constexpr const char *TEXT_FILE_FOLDER = "text";
constexpr const char *TEXT_FILE_NAME = "english.xml";
constexpr int TEXT_RESULT_RING_SIZE = 10;
// The text of a request for a category the file does not define.
constexpr const char *TEXT_CATEGORY_NOT_FOUND = "#Error: category not found";

class TEXT_ENGINE {
public:
    TEXT_ENGINE();
    ~TEXT_ENGINE();
    TEXT_ENGINE(const TEXT_ENGINE &) = delete;
    TEXT_ENGINE &operator=(const TEXT_ENGINE &) = delete;

    // Loads the league's own text file ("text/english.xml" in its folder)
    // when it has one, else the default one of "$MYCUSTDATA/text" (or,
    // without it there, the installed one of "$MYAPPDATA/text"). Null means
    // the default file. On failure the texts read before the fault stay.
    bool my_load_text_file(const FOLDER *league_folder);
    // What a league load does: its own file when it has one and it reads,
    // else the default; either is read afresh, so no league's texts start
    // from what the league before used.
    bool load_for_league(const FOLDER *league_folder);
    void clear_categories();

    // The request: the five pairs go to slots 0 to 4 of the argument list;
    // the text comes from a ring of ten, so it stays valid for ten further
    // requests. start is -1 for free categories.
    VOND_STRING &get_category_text(int32_t category_id, void *object1 = nullptr,
                                   intptr_t kind1 = TEXT_ARGUMENT_NONE, void *object2 = nullptr,
                                   intptr_t kind2 = TEXT_ARGUMENT_NONE, void *object3 = nullptr,
                                   intptr_t kind3 = TEXT_ARGUMENT_NONE, void *object4 = nullptr,
                                   intptr_t kind4 = TEXT_ARGUMENT_NONE, void *object5 = nullptr,
                                   intptr_t kind5 = TEXT_ARGUMENT_NONE, int32_t start = -1);
    TEXT_CATEGORY *find_category(int32_t category_id) const;
    TEXT_CATEGORY *category(int32_t index) const { return categories.get(index); }
    int32_t category_count() const { return categories.count(); }

    // Start of a game: uses forgotten, per-game chances drawn, free
    // categories shuffled.
    void reset_game_counters();
    // A new x1 period (the game engine calls it at a change of sides).
    void reset_x1_usage();
    void replace_tokens(TEXT_CATEGORY *category, VOND_STRING *text);

    // "$MYCUSTDATA/debug/text_engine.txt" for the authors of the text
    // file: the totals, then one line per text, categories by id and texts
    // by use count (both lists stay in that order). False, after an error
    // box, when the file cannot be made.
    bool write_debug_info();

    VOND_STRING file_version;
    OWNED_PTRARRAY<TEXT_CATEGORY> categories;
    text_argument_list arguments;
    bool own_file_loaded = false;
    bool loaded = false;
    // The application setting "add_debug_info_to_in_game_commentary": each
    // text carries "[category-object] " in front.
    bool add_debug_info = false;

private:
    bool load_from(const FOLDER &folder);

    STRING_RING<TEXT_RESULT_RING_SIZE> results;
};

// Created when the first league database is initialised, deleted at shutdown.
extern TEXT_ENGINE *text_engine;

// A league database's start: creates the engine when there is none and
// loads the league's texts (load_for_league). Returns the engine.
TEXT_ENGINE *prepare_text_engine(const FOLDER *league_folder);
// The shutdown's statistics file of an engine (none for null).
void write_text_engine_statistics(TEXT_ENGINE *engine);
// Shutdown: deletes the engine; text_engine is null afterwards.
void delete_text_engine();
