// storyline_stats.cpp - the statistics files of the storyline trace: how
// often each storyline and article was used, and the totals.
#include "news/storylines/storyline_engine.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *STATISTICS_FOLDER = "debug";
constexpr const char *STATISTICS_FILE = "storyline_stats.txt";
constexpr const char *TOTALS_FILE = "storyline_stats_totals.txt";

// The file made afresh in the debug folder of $MYCUSTDATA, or null.
std::unique_ptr<DATA_FILE> create_statistics_file(const char *name)
{
    FOLDER folder;
    if (!(folder.set("$MYCUSTDATA") && folder.enter_subfolder(STATISTICS_FOLDER, true)))
        return nullptr;
    if (folder.file_exists(name))
        folder.delete_file(name);
    return open_data_file(folder, name, DATA_FILE_WRITE, 0);
}

bool write_text(DATA_FILE *file, const std::string &text)
{
    return file->write_exact(text.data(), static_cast<int32_t>(text.size()));
}

std::string article_line(const STORYLINE &storyline, const STORYLINE_ARTICLE &article)
{
    const STORYLINE_CONSEQUENCES *consequences = article.consequences.get();
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "\t%" PRIu32 "\t%" PRIu32 "\t%" PRIu32 "\t%" PRId32 "\t%" PRIu32 "\t",
                  storyline.usage_count, storyline.injury_count, storyline.career_ending_injury_count, article.id,
                  article.usage_count);
    return std::string(storyline.id.c_str()) + numbers + (consequences && consequences->injury ? "X" : "") + "\t"
         + (consequences && consequences->career_ending_injury ? "X" : "") + "\n";
}

bool write_article_lines(DATA_FILE *file, const OWNED_PTRARRAY<STORYLINE> &storylines)
{
    if (!write_text(file, "SLID\tUsage\tInjuries\tCEI\tArtID\tUsage\tInjury\tCEI\n"))
        return false;
    for (int32_t i = 0; i < storylines.count(); ++i) {
        const STORYLINE *storyline = storylines.get(i);
        for (int32_t j = 0; storyline && j < storyline->articles.count(); ++j) {
            const STORYLINE_ARTICLE *article = storyline->articles.get(j);
            if (article && !write_text(file, article_line(*storyline, *article)))
                return false;
        }
    }
    return true;
}

// Sums in 64 bits, so counters near their limit add up without wrapping.
bool write_totals(DATA_FILE *file, const OWNED_PTRARRAY<STORYLINE> &storylines)
{
    uint64_t started = 0, articles = 0, injuries = 0, career_ending = 0;
    for (int32_t i = 0; i < storylines.count(); ++i) {
        const STORYLINE *storyline = storylines.get(i);
        if (!storyline)
            continue;
        started += storyline->usage_count;
        injuries += storyline->injury_count;
        career_ending += storyline->career_ending_injury_count;
        for (int32_t j = 0; j < storyline->articles.count(); ++j)
            if (const STORYLINE_ARTICLE *article = storyline->articles.get(j))
                articles += article->usage_count;
    }
    char text[256];
    std::snprintf(text, sizeof text,
                  "Total storylines started: %" PRIu64 "\nTotal articles: %" PRIu64 "\nTotal injuries: %" PRIu64
                  "\nTotal CEI: %" PRIu64 "\n",
                  started, articles, injuries, career_ending);
    return write_text(file, text);
}

}  // namespace

bool STORYLINE_ENGINE::write_debug_stats()
{
    if (storylines.count() == 0)
        return false;
    std::unique_ptr<DATA_FILE> file = create_statistics_file(STATISTICS_FILE);
    if (!file) {
        error_msgbox("STORYLINE_ENGINE - could not create storyline_stats text file");
        return false;
    }
    bool ok = write_article_lines(file.get(), storylines);
    ok = close_data_file(file) && ok;
    file = create_statistics_file(TOTALS_FILE);
    if (!file) {
        error_msgbox("STORYLINE_ENGINE - could not create storyline_stats_totals text file");
        return false;
    }
    ok = write_totals(file.get(), storylines) && ok;
    return close_data_file(file) && ok;
}
