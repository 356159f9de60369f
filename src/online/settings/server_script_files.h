// server_script_files.h - the PHP server scripts of a MySQL report site,
// made from the form's eight values: "dbconfig.php" with the values as PHP
// literals, ".htaccess" with the reports path, and "index.php" as shipped,
// all written owner-only into the league's "temp" folder.
#pragma once

#include <array>
#include <string>

class DATABASE;

// The form's rows: database name, table, host, port, user, password,
// reports URL, reports URL path.
constexpr int SERVER_SCRIPT_ROW_COUNT = 8;
using SERVER_SCRIPT_VALUES = std::array<std::string, SERVER_SCRIPT_ROW_COUNT>;

// The tokens of the two templates, one per row.
extern const char *const SERVER_SCRIPT_TOKENS[SERVER_SCRIPT_ROW_COUNT];

// The text as the inside of a PHP single-quoted literal.
std::string php_single_quoted_body(const std::string &text);
// Every token replaced by the replacement, scanning on after each one, so
// a replacement that holds the token is written once.
void replace_every_token(std::string *text, const char *token, const std::string &replacement);

// Stores the values (trimmed; the addresses in their normal forms) in the
// world and the commissioner's account data file, then writes the three
// files. False with the error box's text in error_text.
bool create_server_script_files(DATABASE *database, const SERVER_SCRIPT_VALUES &values, std::string *error_text);
