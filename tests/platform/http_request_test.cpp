// http_request_test.cpp - requests are cut into fields and arguments before
// anything is decoded; requests the server does not answer are told apart.
#include "platform/http_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps a parsed request together with the buffer its strings lie in. A copied PARSED would still
// have its request pointing into the first one's fields, so pass it by pointer and let it outlive
// every string read from it.
struct PARSED {
    HTTP_PARSE_RESULT result;
    HTTP_REQUEST request;
    std::vector<char> fields;
};

// The request struct points into the fields, so it is parsed in place.
void parse(const std::string &text, PARSED *parsed)
{
    // Sized from the text's length, so the cases that use this helper are not dropped for want of
    // room. Parsing again into the same PARSED overwrites or moves the buffer, so strings taken
    // from the earlier request must not be used afterwards.
    parsed->fields.assign(size_t(http_field_buffer_size(int64_t(text.size()))), '\0');
    parsed->result = parse_http_request(text.data(), int32_t(text.size()), parsed->fields.data(),
                                        int64_t(parsed->fields.size()), &parsed->request);
}

// Supplies Host, User-Agent and Accept, since a request lacking one of them is dropped. Each extra
// header must bring its own line end: the last "\r\n" here is the blank line that completes the
// request.
std::string get(const std::string &target, const std::string &extra_headers = "")
{
    return "GET " + target + " HTTP/1.1\r\nHost: localhost:8008\r\nUser-Agent: test\r\n"
           "Accept: */*\r\n" + extra_headers + "\r\n";
}

} // namespace

TEST(HttpRequest, CutsTheRequestLineAndHeaders)
{
    PARSED parsed;
    parse(get("/index.html?120,45", "Accept-Language: en\r\n"), &parsed);
    // An assertion, because the checks below follow the request's pointers, which mean something
    // only after a complete parse.
    ASSERT_EQ(parsed.result, HTTP_PARSE_RESULT::COMPLETE);
    const HTTP_REQUEST &r = parsed.request;
    EXPECT_STREQ(r.method, "GET");
    EXPECT_STREQ(r.path, "index.html");
    EXPECT_STREQ(r.query, "120,45");
    EXPECT_STREQ(r.host, "localhost");   // the port is dropped
    EXPECT_STREQ(r.user_agent, "test");
    EXPECT_STREQ(r.accept, "*/*");
    EXPECT_FALSE(r.is_wml_client);
    ASSERT_EQ(r.argument_count, 1);
    // An entry without "=" is a name with a null value, and a comma does not split it.
    EXPECT_STREQ(r.names[0], "120,45");
    EXPECT_EQ(r.values[0], nullptr);
}

TEST(HttpRequest, ArgumentsAreSplitBeforeTheyAreDecoded)
{
    struct CASE {
        const char *query;
        std::vector<std::pair<const char *, const char *>> arguments;   // value null: none
    };
    // Entries are cut at "&", then at their first "=", and only then decoded. So "a=x%26b=y" is
    // one entry, a with "x%26b=y", whose value decodes to "x&b=y"; decoding first would have made
    // two arguments. Hex digits count in either case.
    const std::vector<CASE> cases = {
        {"a=1&b=2&c", {{"a", "1"}, {"b", "2"}, {"c", nullptr}}},
        {"a=x%26b=y", {{"a", "x&b=y"}}},            // an encoded "&" stays in its value
        {"n%3Dm=v%3d", {{"n=m", "v="}}},
        {"a=1&", {{"a", "1"}}},                      // an empty last entry is none
        {"&a=1", {{"", nullptr}, {"a", "1"}}},
        {"p=100%&q=%4", {{"p", "100%"}, {"q", "%4"}}},   // "%" without two hex digits stays
        {"x=%0D%0AHost:%20evil", {{"x", "\r\nHost: evil"}}},
        {"", {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.query);
        PARSED parsed;
        parse(get(std::string("/p?") + c.query), &parsed);
        ASSERT_EQ(parsed.result, HTTP_PARSE_RESULT::COMPLETE);
        const HTTP_REQUEST &r = parsed.request;
        EXPECT_STREQ(r.host, "localhost");   // decoding never touches the headers
        // Must stop the case on a mismatch, since the loop below indexes names and values by the
        // expected count.
        ASSERT_EQ(r.argument_count, int16_t(c.arguments.size()));
        for (size_t i = 0; i < c.arguments.size(); ++i) {
            EXPECT_STREQ(r.names[i], c.arguments[i].first);
            if (c.arguments[i].second)
                EXPECT_STREQ(r.values[i], c.arguments[i].second);
            else
                EXPECT_EQ(r.values[i], nullptr);
        }
    }
}

TEST(HttpRequest, AtMostFiftyArgumentsAreTaken)
{
    std::string query;
    // Offers k0 to k79. The surplus is ignored without failing the parse, and the first entries
    // are the ones kept, so index 49 holds k49.
    for (int i = 0; i < 80; ++i)
        query += "k" + std::to_string(i) + "=v&";
    PARSED parsed;
    parse(get("/p?" + query), &parsed);
    ASSERT_EQ(parsed.result, HTTP_PARSE_RESULT::COMPLETE);
    EXPECT_EQ(parsed.request.argument_count, HTTP_MAX_ARGUMENTS);
    EXPECT_STREQ(parsed.request.names[49], "k49");
}

TEST(HttpRequest, PathsAndPostBodies)
{
    PARSED parsed;
    parse(get("/folder/page%20one/"), &parsed);
    ASSERT_EQ(parsed.result, HTTP_PARSE_RESULT::COMPLETE);
    EXPECT_STREQ(parsed.request.path, "folder/page one");   // one trailing "/" goes
    EXPECT_EQ(parsed.request.query, nullptr);
    EXPECT_EQ(parsed.request.argument_count, 0);

    // The method is matched in lower case too. A POST takes its arguments from the body, which
    // ends at the line end: x is "1", without "ignored".
    parse("post /form HTTP/1.1\r\nHost: h\r\nUser-Agent: u\r\nAccept: text/vnd.wap.wml\r\n\r\n"
          "name=a%2Bb&x=1\r\nignored",
          &parsed);
    ASSERT_EQ(parsed.result, HTTP_PARSE_RESULT::COMPLETE);
    EXPECT_TRUE(parsed.request.is_post);
    EXPECT_TRUE(parsed.request.is_wml_client);
    ASSERT_EQ(parsed.request.argument_count, 2);
    EXPECT_STREQ(parsed.request.values[0], "a+b");
    EXPECT_STREQ(parsed.request.values[1], "1");
}

TEST(HttpRequest, IncompleteAndDroppedRequests)
{
    struct CASE {
        const char *text;
        HTTP_PARSE_RESULT expected;
    };
    // INCOMPLETE means the blank line has not come yet; DROP means it has, but the method, target,
    // version or a needed header is missing. Bare "\n" line ends are accepted as well.
    const CASE cases[] = {
        {"GET /a HTTP/1.1\r\nHost: h\r\nUser-Agent: u\r\nAccept: */*\r\n", HTTP_PARSE_RESULT::INCOMPLETE},
        {"", HTTP_PARSE_RESULT::INCOMPLETE},
        {"GET /a HTTP/1.1\r\nHost: h\r\nAccept: */*\r\n\r\n", HTTP_PARSE_RESULT::DROP},
        {"GET /a HTTP/1.1\r\nUser-Agent: u\r\nAccept: */*\r\n\r\n", HTTP_PARSE_RESULT::DROP},
        {"GET /a HTTP/1.1\r\nHost: h\r\nUser-Agent: u\r\n\r\n", HTTP_PARSE_RESULT::DROP},
        {"GET /a\r\nHost: h\r\nUser-Agent: u\r\nAccept: */*\r\n\r\n", HTTP_PARSE_RESULT::DROP},
        {"GET\r\nHTTP/1.1 Host: h\r\nUser-Agent: u\r\nAccept: */*\r\n\r\n", HTTP_PARSE_RESULT::DROP},
        {" /a HTTP/1.1\r\nHost: h\r\nUser-Agent: u\r\nAccept: */*\r\n\r\n", HTTP_PARSE_RESULT::DROP},
        // A header name must begin its line; lower case is another name.
        {"GET /a?User-Agent: HTTP/1.1\r\nHost: h\r\nAccept: */*\r\n\r\n", HTTP_PARSE_RESULT::DROP},
        {"GET /a HTTP/1.1\r\nhost: h\r\nUser-Agent: u\r\nAccept: */*\r\n\r\n", HTTP_PARSE_RESULT::DROP},
        {"GET /a HTTP/1.1\nHost: h\nUser-Agent: u\nAccept: */*\n\n", HTTP_PARSE_RESULT::COMPLETE},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        PARSED parsed;
        parse(c.text, &parsed);
        EXPECT_EQ(parsed.result, c.expected);
    }
}

TEST(HttpRequest, AFieldBufferTooSmallDrops)
{
    const std::string text = get("/index.html");
    // Bypasses the helper, which would give enough room. The path "index.html" alone needs 11
    // bytes with its terminator, so ten cannot hold the fields, and the request is dropped, not
    // cut short.
    std::vector<char> fields(10);
    HTTP_REQUEST request;
    EXPECT_EQ(parse_http_request(text.data(), int32_t(text.size()), fields.data(),
                                 int64_t(fields.size()), &request),
              HTTP_PARSE_RESULT::DROP);
}
