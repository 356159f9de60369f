// make_quickstart_job.h - the program's make_quickstart job: the standard
// new game made from the built-in preset with a fixed seed and written as
// the quick-start game "Majors" (one archive and its description), the form
// the game ships in its data folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr const char *MAKE_QUICKSTART_JOB = "make_quickstart";
constexpr const char *SHIPPED_QUICKSTART_NAME = "Majors";

// Exit codes of the job.
constexpr int MAKE_QUICKSTART_DONE = 0;
constexpr int MAKE_QUICKSTART_FAILED = 1;
constexpr int MAKE_QUICKSTART_BAD_INPUT = 2;

struct MAKE_QUICKSTART_OPTIONS {
    std::string output;   // the quick-start folder written into; required
    uint32_t seed = 1901;
};

// "out=FOLDER" and "seed=N"; false with a line for the user in *error.
bool parse_make_quickstart_arguments(const std::vector<std::string> &words, MAKE_QUICKSTART_OPTIONS *options,
                                     std::string *error);

// What "kvrn13 make_quickstart help" prints.
const char *make_quickstart_usage();

// Makes the game and writes "<output>/Majors.quick"; an entry already
// there is left alone and the job fails. Leaves no league loaded.
int make_quickstart(const MAKE_QUICKSTART_OPTIONS &options, FILE *out, FILE *err);

// The program's headless jobs: make_quickstart here, every other one
// through the headless year's dispatcher; -1 when no argument names one.
int run_program_headless_job(int argument_count, char **arguments);
