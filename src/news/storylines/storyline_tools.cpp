// storyline_tools.cpp - the import drivers, the consistency check of the
// question and reply structure, and the storyline writer's tools.
#include "news/storylines/storyline_tools.h"

#include <cstring>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_parser.h"
#include "news/storylines/storyline_running.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int32_t LONGEST_RUN_DAYS = 3650;
constexpr int ISO_DATE_STYLE = 14;

STORYLINE_ENGINE *tools_engine_of(DATABASE *database)
{
    return database ? dynamic_cast<STORYLINE_ENGINE *>(database->storyline_engine.get()) : nullptr;
}

void tools_trace(const char *tag, const std::string &text)
{
    if (is_storyline_trace_on())
        sl_trace(nullptr, tag, text.c_str());
}

void clear_import_counters(STORYLINE_ENGINE *engine)
{
    engine->new_storylines = 0;
    engine->new_articles = 0;
    engine->replaced_storylines = 0;
    engine->replaced_articles = 0;
}

void trace_import_counts(const STORYLINE_ENGINE &engine, const char *tag)
{
    tools_trace(tag, "Imported " + std::to_string(engine.new_storylines) + " new storyline records and replaced "
                   + std::to_string(engine.replaced_storylines) + " existing records.");
    tools_trace(tag, "Imported " + std::to_string(engine.new_articles) + " new article records and replaced "
                   + std::to_string(engine.replaced_articles) + " existing records.");
}

void report_failure(const char *tag, const std::string &text)
{
    tools_trace(tag, text);
    add_to_log_file(tag, text.c_str(), true);
}

std::string disabled(const STORYLINE &storyline)
{
    return "Disabled storyline '" + std::string(storyline.id.c_str()) + "'. Article #";
}

void check_storyline(STORYLINE *storyline)
{
    for (int32_t i = 0; i < storyline->articles.count(); ++i) {
        const STORYLINE_ARTICLE *reply = storyline->articles.get(i);
        if (!reply || reply->reply_text.length() == 0)
            continue;
        bool answers = false;
        for (int32_t id : reply->previous_ids) {
            if (STORYLINE_ARTICLE *question = storyline->find_article(id)) {
                question->is_question = true;
                storyline->is_interactive = true;
                answers = true;
            }
        }
        if (!answers) {
            tools_trace("check", disabled(*storyline) + std::to_string(reply->id) + " is a reply but has no predecessors.");
            storyline->has_errors = true;
        }
    }
    std::vector<STORYLINE_ARTICLE *> linked;
    for (int32_t i = 0; i < storyline->articles.count(); ++i) {
        const STORYLINE_ARTICLE *question = storyline->articles.get(i);
        if (!question || !question->is_question)
            continue;
        storyline->is_interactive = true;
        get_successor_articles(*storyline, question->id, &linked);
        for (const STORYLINE_ARTICLE *successor : linked) {
            if (successor->reply_text.length() > 0)
                continue;
            tools_trace("check", disabled(*storyline) + std::to_string(question->id)
                               + " is a question but successor article #" + std::to_string(successor->id)
                               + " has no reply text.");
            storyline->has_errors = true;
        }
    }
    for (int32_t i = 0; i < storyline->articles.count(); ++i) {
        const STORYLINE_ARTICLE *article = storyline->articles.get(i);
        if (!article)
            continue;
        get_predecessor_articles(*storyline, article->id, &linked);
        for (const STORYLINE_ARTICLE *predecessor : linked) {
            if (predecessor->id != article->id)
                continue;
            tools_trace("check", disabled(*storyline) + std::to_string(article->id) + " is it's own predecessor!");
            storyline->has_errors = true;
        }
    }
}

// Whether a story can still publish: neither finished nor waiting, and its
// next article exists.
bool can_go_on(const STORYLINE_ENGINE &engine, const ONGOING_STORY &story)
{
    return !story.finished && !story.is_waiting_for_reply && story.next_article_date.is_set()
        && engine.get_article(story.storyline_id.c_str(), story.next_article_id);
}

}  // namespace

void STORYLINE_ENGINE::check_storylines()
{
    for (int32_t i = 0; i < storylines.count(); ++i) {
        STORYLINE *storyline = storylines.get(i);
        if (storyline && !storyline->has_errors)
            check_storyline(storyline);
    }
}

bool STORYLINE_ENGINE::import_from_xml(const FOLDER &folder, const char *name)
{
    if (!name || !folder.file_exists(name))
        return false;
    clear_import_counters(this);
    STORYLINE_ENGINE_PARSER parser(this);
    if (!parser.parse_storyline_file(folder, name)) {
        report_failure("import_from_xml", std::string("Error reading storylines file ") + name);
        return false;
    }
    tools_trace("import_from_xml", std::string("Successfully read storylines file ") + name);
    trace_import_counts(*this, "import_from_xml");
    check_storylines();
    return true;
}

bool import_from_clipboard(STORYLINE_ENGINE *engine)
{
    if (!engine)
        return false;
    clear_import_counters(engine);
    VOND_STRING text;
    paste_text_from_clipboard(&text);
    if (text.length() == 0) {
        tools_trace("import_from_clipboard", "Clipboard was empty, no storyline data imported.");
        return false;
    }
    STORYLINE_ENGINE_PARSER parser(engine);
    if (!parser.parse_storyline_text(text.c_str(), text.length())) {
        report_failure("import_from_clipboard", "Error reading storylines from clipboard.");
        return false;
    }
    tools_trace("import_from_clipboard", "Successfully read storylines from clipboard.");
    trace_import_counts(*engine, "import_from_clipboard");
    engine->check_storylines();
    return true;
}

int32_t proceed_all_to_end(DATABASE *database)
{
    STORYLINE_ENGINE *engine = tools_engine_of(database);
    if (!engine || !database->world)
        return 0;
    CALENDAR_DATE day = database->world->current_date;
    int32_t published = 0;
    for (int32_t days = 0; days <= LONGEST_RUN_DAYS; ++days) {
        while (engine->proceed_due_stories(day)) {
            engine->apply_storyline_consequences(database);
            engine->create_storyline_msg(database);
            ++published;
        }
        bool pending = false;
        for (int32_t i = 0; i < engine->ongoing_stories.count() && !pending; ++i) {
            const ONGOING_STORY *story = engine->ongoing_stories.get(i);
            pending = story && can_go_on(*engine, *story);
        }
        if (!pending)
            break;
        day.add_days(1);
    }
    return published;
}

int32_t test_storylines(DATABASE *database, bool proceed, const char *storyline_id)
{
    STORYLINE_ENGINE *engine = tools_engine_of(database);
    if (!engine)
        return 0;
    if (proceed)
        proceed_all_to_end(database);
    int32_t started = 0;
    LEAGUE *main = database->get_main_league();
    for (int32_t i = 0; i < engine->storylines.count(); ++i) {
        STORYLINE *storyline = engine->storylines.get(i);
        if (!storyline)
            continue;
        if (storyline_id && (storyline->id.length() == 0 || std::strcmp(storyline->id.c_str(), storyline_id) != 0))
            continue;
        engine->forced_storyline = storyline;
        STORYLINE_SUBJECT_PAIRS pairs{};
        pairs[0] = {main, main ? STORYLINE_DATA_OBJECT_TYPE::LEAGUE : STORYLINE_DATA_OBJECT_TYPE::NONE};
        if (engine->start_storyline(0, database, nullptr, pairs))
            ++started;
        if (proceed)
            proceed_all_to_end(database);
    }
    engine->forced_storyline = nullptr;
    return started;
}

int32_t list_ongoing(DATABASE *database)
{
    STORYLINE_ENGINE *engine = tools_engine_of(database);
    if (!engine)
        return 0;
    const CALENDAR_DATE *today = database->world ? &database->world->current_date : nullptr;
    int32_t count = 0;
    for (int32_t i = 0; i < engine->ongoing_stories.count(); ++i) {
        const ONGOING_STORY *story = engine->ongoing_stories.get(i);
        if (!story || story->finished)
            continue;
        ++count;
        if (!is_storyline_trace_on())
            continue;
        const std::string text = "Storyline-ID = \"" + std::string(story->storyline_id.c_str())
                               + "\", last article ID and date = " + std::to_string(story->last_article_id) + ", "
                               + get_date_text(ISO_DATE_STYLE, story->last_article_date).c_str()
                               + ", next article ID and date = " + std::to_string(story->next_article_id) + ", "
                               + get_date_text(ISO_DATE_STYLE, story->next_article_date).c_str();
        sl_trace(today, "list_ongoing", text.c_str());
    }
    return count;
}

int compare_storyline_ids(const STORYLINE *first, const STORYLINE *second)
{
    const char *a = first ? first->id.c_str() : "";
    const char *b = second ? second->id.c_str() : "";
    if (!*a || !*b)
        return *a ? 1 : *b ? -1 : 0;
    const int order = std::strcmp(a, b);   // unsigned bytes
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}
