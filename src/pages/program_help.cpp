// program_help.cpp - the program's usage and its jobs'.
#include "pages/program_help.h"

#include <cstring>
#include <iterator>

#include "pages/headless/play_year.h"
#include "pages/quickstart/make_quickstart_job.h"

namespace {

// Answers requests for help from the command line and tells the caller by its result whether there
// was one. The arguments are first searched for a job's word; if one is found, only the words
// after it can ask for help, and that job's usage is printed. Otherwise the first argument alone
// decides whether the general text is printed, followed by the usage of each job in the table.
constexpr const char *PROGRAM_USAGE =
    "usage: kvrn13                     starts the game: a window where a display exists,\n"
    "                                  else its start-up frames headless\n"
    "       kvrn13 JOB [KEY=VALUE ...] runs a headless job and ends with its exit code\n"
    "       kvrn13 JOB help            the keys of a job\n"
    "       kvrn13 --vond              the platform's options (system information, debug channels)\n"
    "       kvrn13 --help              this text\n"
    "KVRN_BACKEND=headless runs without a window; KVRN_HOME=FOLDER keeps every file in FOLDER.\n"
    "\n"
    "Jobs:\n";

bool is_help_word(const char *word)
{
    return std::strcmp(word, "help") == 0 || std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0;
}

} // namespace

int run_program_help(int argument_count, char **arguments, FILE *out)
{
    // The same table drives the search and the closing list, so a new job needs only one more row
    // here.
    const struct {
        const char *word;
        const char *(*usage)();
    } jobs[] = {{PLAY_YEAR_JOB, play_year_usage}, {MAKE_QUICKSTART_JOB, make_quickstart_usage}};
    // Starts at 1 to pass over the program's own name. The first job word found settles the matter
    // wherever it stands, even behind a leading "--help".
    for (int i = 1; i < argument_count; ++i) {
        if (!arguments[i])
            continue;
        for (const auto &job : jobs)
            if (std::strcmp(arguments[i], job.word) == 0) {
                for (int j = i + 1; j < argument_count; ++j)
                    if (arguments[j] && is_help_word(arguments[j])) {
                        std::fputs(job.usage(), out);
                        return 0;
                    }
                return -1;   // the job runs; its own checks judge its words
            }
    }
    // A help word further along, as in "other --help", is not a request and gives -1.
    if (argument_count < 2 || !arguments[1] || !is_help_word(arguments[1]))
        return -1;
    std::fputs(PROGRAM_USAGE, out);
    for (size_t i = 0; i < std::size(jobs); ++i) {
        // An empty line between two jobs, but none before the first, since the general text
        // already ends with the "Jobs:" heading.
        if (i > 0)
            std::fputs("\n", out);
        std::fputs(jobs[i].usage(), out);
    }
    return 0;
}
