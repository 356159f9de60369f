// text_engine_statistics.cpp - the statistics file for the authors of the
// text file: how often each category was asked for and each text chosen.
#include "utilities/text_engine.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/folder.h"
#include "platform/data_file.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *STATISTICS_FOLDER = "debug";
constexpr const char *STATISTICS_FILE = "text_engine.txt";
constexpr int64_t OBJECT_RECORD_BYTES = 56;   // counted per text object, as the file always has

// Lines end in a line feed alone, as written.
bool write_text(DATA_FILE *file, const char *text)
{
    return file->write_exact(text, static_cast<int32_t>(std::strlen(text)));
}

struct TEXT_TOTALS {
    int64_t objects = 0;
    int64_t object_bytes = 0;
    int64_t text_bytes = 0;
    int64_t with_conditions = 0;
    int64_t with_exclusions = 0;
};

void sort_objects_by_use(TEXT_CATEGORY *category)
{
    category->objects.sort([](const TEXT_OBJECT *a, const TEXT_OBJECT *b) {
        const int64_t use_a = a ? a->use_count : 0;
        const int64_t use_b = b ? b->use_count : 0;
        return use_a < use_b ? -1 : (use_a > use_b ? 1 : 0);
    });
}

TEXT_TOTALS count_totals(TEXT_ENGINE *engine)
{
    TEXT_TOTALS totals;
    for (int32_t i = 0; i < engine->category_count(); ++i) {
        TEXT_CATEGORY *category = engine->category(i);
        if (!category)
            continue;
        sort_objects_by_use(category);
        for (int32_t j = 0; j < category->object_count(); ++j) {
            const TEXT_OBJECT *object = category->object(j);
            if (!object)
                continue;
            ++totals.objects;
            totals.object_bytes += OBJECT_RECORD_BYTES;
            totals.text_bytes += static_cast<int64_t>(std::strlen(object->get_text()));
            totals.with_conditions += object->condition_count() > 0 ? 1 : 0;
            totals.with_exclusions += object->has_exclusions() ? 1 : 0;
        }
    }
    return totals;
}

bool write_header(DATA_FILE *file, int32_t category_count, const TEXT_TOTALS &totals)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "Number of categories:\t%" PRId64 "\nNumber of text objects:\t%" PRId64
                  "\nSize of text objects:\t%s\nSize of text strings:\t%s\n"
                  "Condition arrays with data:\t%" PRId64 "\nMut.-ex. arrays with data\t%" PRId64 "\n",
                  static_cast<int64_t>(category_count), totals.objects,
                  get_byte_size_text(totals.object_bytes).c_str(), get_byte_size_text(totals.text_bytes).c_str(),
                  totals.with_conditions, totals.with_exclusions);
    return write_text(file, line)
           && write_text(file, "\n\nCat.ID.\tObj.Count\tCat.Usage\tExtra\tErrors\tObj.ID.\tCond.#\tChance\t"
                               "Counter\tExtra\n");
}

bool write_category_rows(DATA_FILE *file, TEXT_CATEGORY *category)
{
    sort_objects_by_use(category);
    char line[256];
    bool ok = true;
    for (int32_t j = 0; ok && j < category->object_count(); ++j) {
        const TEXT_OBJECT *object = category->object(j);
        if (!object)
            continue;
        // A text without a per-game chance shows -1.00.
        const double chance = object->usage_chance_for_game > 0 ? object->usage_chance_for_game : -1.0;
        std::snprintf(line, sizeof line,
                      "%" PRId64 "\t%" PRId64 "\t%" PRId64 "\t%" PRId64 "\t%" PRId64 "\t%" PRId64 "\t%" PRId64
                      "\t%.2f\t%" PRId64 "\t%" PRId64 "\n",
                      static_cast<int64_t>(category->id), static_cast<int64_t>(category->object_count()),
                      static_cast<int64_t>(category->request_count), static_cast<int64_t>(category->relaxed_count),
                      static_cast<int64_t>(category->failure_count), static_cast<int64_t>(object->id),
                      static_cast<int64_t>(object->condition_count()), chance,
                      static_cast<int64_t>(object->use_count), static_cast<int64_t>(object->relaxed_use_count));
        ok = write_text(file, line);
    }
    return ok;
}

}  // namespace

bool TEXT_ENGINE::write_debug_info()
{
    FOLDER folder;
    std::unique_ptr<DATA_FILE> file;
    if (folder.set("$MYCUSTDATA") && folder.enter_subfolder(STATISTICS_FOLDER, true)) {
        if (folder.file_exists(STATISTICS_FILE))
            folder.delete_file(STATISTICS_FILE);
        file = open_data_file(folder, STATISTICS_FILE, DATA_FILE_WRITE, 0);
    }
    if (!file) {
        error_msgbox("TEXT_ENGINE::write_debug_info - could not create text file");
        return false;
    }
    const TEXT_TOTALS totals = count_totals(this);
    bool ok = write_header(file.get(), category_count(), totals);
    categories.sort([](const TEXT_CATEGORY *a, const TEXT_CATEGORY *b) {
        const int64_t id_a = a ? a->id : 0;
        const int64_t id_b = b ? b->id : 0;
        return id_a < id_b ? -1 : (id_a > id_b ? 1 : 0);
    });
    for (int32_t i = 0; ok && i < category_count(); ++i) {
        if (TEXT_CATEGORY *entry = category(i))
            ok = write_category_rows(file.get(), entry);
    }
    return close_data_file(file) && ok;
}

void write_text_engine_statistics(TEXT_ENGINE *engine)
{
    if (engine)
        engine->write_debug_info();
}
