// find_link_tables.cpp - reads every header of the program and lists its link
// tables and hooks, so that the test of the program's installs checks each
// one without a hand-kept list that a new table could miss.
//
// A link table is a struct whose members are all function pointers and of
// which the program holds one instance: it is declared in an area's links/
// folder, or its header gives it a global (an extern variable, a function
// returning a reference to it, or a set_ or install_ function taking it).
// A hook is a set_ function taking one function pointer, or an extern
// variable of a function-pointer type. The list is written as
// FOUND_LINK_TABLE("NAME", "path") and FOUND_LINK_HOOK("name", "path") lines.
//
// Usage: find_link_tables <source root> <output file>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct HEADER {
    std::string path;   // from the source root
    std::string text;   // without comments
};

std::string without_comments(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            out += ' ';
        } else if (text[i] == '"') {   // a string may hold "//"
            out += text[i++];
            while (i < text.size() && text[i] != '"') {
                if (text[i] == '\\' && i + 1 < text.size())
                    out += text[i++];
                out += text[i++];
            }
            if (i < text.size())
                out += text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The body with each nested block (a member function's body, a default
// lambda's, an initialiser) closed as a statement.
std::string flattened(const std::string &body)
{
    std::string out;
    int depth = 0;
    for (const char c : body) {
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0)
                out += ';';
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

// A member function's declaration: a name, its parameters and qualifiers,
// and no initialiser.
bool is_member_function(const std::string &statement)
{
    static const std::regex FUNCTION(R"(^[^=()]*\w\s*\([^()]*\)(\s|const|noexcept|override)*$)");
    return statement.find("(*") == std::string::npos && std::regex_search(statement, FUNCTION);
}

// The first identifier of a declaration, past const, static and struct.
std::string first_type_word(const std::string &statement)
{
    static const std::regex WORD(R"([A-Za-z_][A-Za-z0-9_:]*)");
    for (std::sregex_iterator it(statement.begin(), statement.end(), WORD), end; it != end; ++it) {
        const std::string word = it->str();
        if (word != "const" && word != "static" && word != "struct" && word != "inline" && word != "constexpr")
            return word;
    }
    return "";
}

bool is_function_pointer(const std::string &declaration, const std::set<std::string> &aliases)
{
    static const std::regex POINTER(R"(\(\s*\*\s*[A-Za-z_0-9]*\s*\))");
    return std::regex_search(declaration, POINTER) || aliases.count(first_type_word(declaration)) != 0;
}

// Whether every member of the struct body is a function pointer. A body
// with a preprocessor line makes members by macro that cannot be read here
// (an entry-point set filled from a library, not a table of links).
bool holds_function_pointers_only(const std::string &body, const std::set<std::string> &aliases)
{
    static const std::regex DIRECTIVE(R"((^|\n)\s*#)");
    if (std::regex_search(body, DIRECTIVE))
        return false;
    std::stringstream statements(flattened(body));
    std::string statement;
    int members = 0;
    while (std::getline(statements, statement, ';')) {
        statement = trimmed(statement);
        for (const char *label : {"public:", "private:", "protected:"})
            if (statement.rfind(label, 0) == 0)
                statement = trimmed(statement.substr(std::string(label).size()));
        if (statement.empty() || statement.rfind("static_assert", 0) == 0 || is_member_function(statement))
            continue;
        if (!is_function_pointer(statement, aliases))
            return false;
        ++members;
    }
    return members > 0;
}

bool has_global(const std::string &text, const std::string &name)
{
    const std::string quoted = "\\b" + name + "\\b";
    const std::regex extern_variable("extern\\s+(const\\s+)?" + name + "\\s+\\w+\\s*;");
    const std::regex reference_getter(quoted + "\\s*&\\s*\\w+\\s*\\(\\s*\\)");
    const std::regex setter("\\b(set|install)_\\w+\\s*\\(\\s*(const\\s+)?" + name + "\\s*[&*]");
    return std::regex_search(text, extern_variable) || std::regex_search(text, reference_getter)
           || std::regex_search(text, setter);
}

std::vector<HEADER> read_headers(const fs::path &root)
{
    std::vector<HEADER> headers;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h")
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        headers.push_back({fs::relative(entry.path(), root.parent_path()).generic_string(), without_comments(text)});
    }
    std::sort(headers.begin(), headers.end(), [](const HEADER &a, const HEADER &b) { return a.path < b.path; });
    return headers;
}

std::set<std::string> function_pointer_aliases(const std::vector<HEADER> &headers)
{
    static const std::regex USING(R"(using\s+(\w+)\s*=[^;]*?\(\s*\*\s*\))");
    static const std::regex TYPEDEF(R"(typedef[^;]*?\(\s*\*\s*(\w+)\s*\))");
    std::set<std::string> aliases;
    for (const HEADER &header : headers)
        for (const std::regex *form : {&USING, &TYPEDEF})
            for (std::sregex_iterator it(header.text.begin(), header.text.end(), *form), end; it != end; ++it)
                aliases.insert((*it)[1].str());
    return aliases;
}

void find_tables(const HEADER &header, const std::set<std::string> &aliases, std::set<std::string> *lines)
{
    static const std::regex STRUCT(R"(\bstruct\s+([A-Z][A-Z0-9_]*)\s*(final\s*)?\{)");
    const std::string &text = header.text;
    const bool in_links = header.path.find("/links/") != std::string::npos;
    for (std::sregex_iterator it(text.begin(), text.end(), STRUCT), end; it != end; ++it) {
        size_t at = static_cast<size_t>(it->position() + it->length());
        const size_t body_start = at;
        int depth = 1;
        for (; at < text.size() && depth > 0; ++at)
            depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
        const std::string name = (*it)[1].str();
        if (!holds_function_pointers_only(text.substr(body_start, at - 1 - body_start), aliases))
            continue;
        if (in_links || has_global(text, name))
            lines->insert("FOUND_LINK_TABLE(\"" + name + "\", \"" + header.path + "\")");
    }
}

void find_hooks(const HEADER &header, const std::set<std::string> &aliases, std::set<std::string> *lines)
{
    static const std::regex SETTER(R"(\b(set_\w+)\s*\(([^;{}()]*(\([^;{}()]*\)[^;{}()]*)*)\)\s*;)");
    static const std::regex EXTERN(R"(\bextern\s+(\w+)\s+(\w+)\s*;)");
    const std::string &text = header.text;
    for (std::sregex_iterator it(text.begin(), text.end(), SETTER), end; it != end; ++it) {
        const std::string parameter = trimmed((*it)[2].str());
        // One parameter: no comma outside the parentheses of a pointer's type.
        int depth = 0;
        bool single = !parameter.empty();
        for (const char c : parameter) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
            single = single && !(c == ',' && depth == 0);
        }
        if (single && parameter.find('&') == std::string::npos && is_function_pointer(parameter, aliases))
            lines->insert("FOUND_LINK_HOOK(\"" + (*it)[1].str() + "\", \"" + header.path + "\")");
    }
    for (std::sregex_iterator it(text.begin(), text.end(), EXTERN), end; it != end; ++it)
        if (aliases.count((*it)[1].str()))
            lines->insert("FOUND_LINK_HOOK(\"" + (*it)[2].str() + "\", \"" + header.path + "\")");
}

}  // namespace

int main(int argument_count, char **arguments)
{
    if (argument_count != 3) {
        std::cerr << "usage: find_link_tables <source root> <output file>\n";
        return 2;
    }
    const std::vector<HEADER> headers = read_headers(fs::path(arguments[1]));
    const std::set<std::string> aliases = function_pointer_aliases(headers);
    std::set<std::string> tables;
    std::set<std::string> hooks;
    for (const HEADER &header : headers) {
        find_tables(header, aliases, &tables);
        find_hooks(header, aliases, &hooks);
    }
    std::string list = "// Made by tests/link_scan/find_link_tables from the program's headers.\n";
    for (const std::set<std::string> *found : {&tables, &hooks})
        for (const std::string &line : *found)
            list += line + "\n";
    // Written only when it changes, so that the test is not rebuilt for nothing.
    std::ifstream old_file(arguments[2], std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(old_file)), std::istreambuf_iterator<char>());
    if (old != list)
        std::ofstream(arguments[2], std::ios::binary) << list;
    return 0;
}
