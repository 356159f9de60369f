// program_help.h - "kvrn13 --help" and "kvrn13 JOB help": the usage of the
// program and of each of its headless jobs, printed before anything starts.
#pragma once

#include <cstdio>

// Prints the usage asked for on out and gives 0; -1 when the arguments ask
// for none. "--help", "-h" or "help" as the first argument is the program's
// usage; "help", "--help" or "-h" after a job's word is that job's.
int run_program_help(int argument_count, char **arguments, FILE *out);
