// platform_options.h - the platform's own "--vond" command-line options,
// run before the application entry sees its arguments.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Exit statuses of the options that end the program.
constexpr int PLATFORM_OPTIONS_EXIT_DONE = 0;          // usage, info, version, sizes, stream list
constexpr int PLATFORM_OPTIONS_EXIT_BAD_OPTION = 2;    // unknown option, missing stream

// Adds the lines of "vond_args.txt" in the program's folder to arguments
// (argument 0 is the program's full path), handles every argument that
// begins with "--vond" and keeps the rest, argument 0 first.
// Returns true when start-up goes on: *remaining_count and
// *remaining_arguments (null-terminated) are what the application entry
// gets; they stay valid until release_platform_options. Returns false when
// an option ends the program: the caller closes the window and ends the
// process with *exit_status. Output pointers may be null.
bool parse_platform_options(int argument_count, char **arguments, int *remaining_count,
                            char ***remaining_arguments, int *exit_status);

// The same with the extra arguments read from arguments_file_path (no file
// there is no error; null reads none).
bool parse_platform_options_with_file(int argument_count, char **arguments,
                                      const char *arguments_file_path, int *remaining_count,
                                      char ***remaining_arguments, int *exit_status);

// Limits of "vond_args.txt": longer lines, or more of them, are damage.
constexpr int ARGUMENT_LINE_LIMIT = 4096;
constexpr int ARGUMENT_LINE_COUNT_LIMIT = 1024;

// One argument per line that is not blank (line ends and trailing blanks
// dropped, a leading UTF-8 byte-order mark skipped). Stops at a line longer
// than the limit, a line holding a zero byte or one line too many, keeping
// the lines before it, and returns false.
bool split_argument_lines(const char *data, size_t size, std::vector<std::string> *lines);

// The closing call: frees the remaining vector and the lines of the file.
void release_platform_options();

// The diagnostics the options print, through the platform console.
void print_platform_usage(const char *program_path);
void print_debug_stream_list();
void print_variable_sizes();
void print_system_info();
void print_version_info();
