// http_text_test.cpp - the address helpers and the CDATA cut, as tables.
#include "online/http/http_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/vond_string.h"

namespace {

TEST(HttpText, UrlEncodeEscapesWhatTheLinksEscape)
{
    struct CASE {
        std::string text;
        std::string encoded;
    };
    // Bytes above 0x7F are not all treated alike: 0xFF, 0x81, 0xA0, 0xD7 and 0xDF pass unchanged,
    // while 0x80, 0xE9, 0xA1 and 0xFE are escaped. Control characters differ too, as a line feed
    // becomes %0A but a tab stays.
    const CASE cases[] = {
        {"a b&c", "a%20b%26c"},
        {"Az09", "Az09"},
        {"\n=?/%", "%0A%3D%3F%2F%25"},
        {"\xFF\x81\xA0\xD7\xDF", "\xFF\x81\xA0\xD7\xDF"},
        {"\x80\xE9\xA1\xFE", "%80%E9%A1%FE"},
        {"\t", "\t"},
        {"", ""},
    };
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.text);
        // Starts with old text to show that the result replaces it, also when the input is empty.
        VOND_STRING out("stale");
        EXPECT_TRUE(url_encode(&out, one.text.c_str()));
        EXPECT_EQ(out.c_str(), one.encoded);
    }
    VOND_STRING out("stale");
    EXPECT_FALSE(url_encode(&out, nullptr));
}

TEST(HttpText, JoinUrlAddsOneSlash)
{
    EXPECT_STREQ(join_url("http://a.org/files", "v1.tgz").c_str(), "http://a.org/files/v1.tgz");
    EXPECT_STREQ(join_url("http://a.org/files/", "v1.tgz").c_str(), "http://a.org/files/v1.tgz");
    // An empty base still gets the slash, and null counts as empty text for either part.
    EXPECT_STREQ(join_url("", "v1.tgz").c_str(), "/v1.tgz");
    EXPECT_STREQ(join_url(nullptr, nullptr).c_str(), "/");
}

TEST(HttpText, HostIsBetweenSchemeAndSlash)
{
    struct CASE {
        const char *url;
        const char *host;
    };
    // A port stays part of the host, blanks around the address are dropped, and an empty address
    // clears the old value.
    const CASE cases[] = {
        {"http://league.example.org/zeft/index.php", "league.example.org"},
        {"  http://league.example.org:8080  ", "league.example.org:8080"},
        {"league.example.org", "league.example.org"},
        {"https://secure.example.org/x", "https:"},
        {"", ""},
    };
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.url);
        VOND_STRING host("stale");
        get_host_from_url(one.url, &host);
        EXPECT_STREQ(host.c_str(), one.host);
    }
}

TEST(HttpText, CutCdataTakesTheFirstSectionOnly)
{
    struct CASE {
        std::string body;
        bool is_cut;
        std::string rest;
        std::string cdata;
    };
    // The third row has a closing mark before the opening one, and that counts as no section. When
    // nothing is cut, the body and the caller's "old" text both stay as they were; an empty
    // section does count and clears the text.
    const CASE cases[] = {
        {"<a/><![CDATA[QUJD]]>\n", true, "<a/>\n", "QUJD"},
        {"<![CDATA[]]>", true, "", ""},
        {"x]]><![CDATA[QUJD]]>", false, "x]]><![CDATA[QUJD]]>", "old"},
        {"<![CDATA[open", false, "<![CDATA[open", "old"},
        {"<a/>", false, "<a/>", "old"},
        {"<![CDATA[1]]><![CDATA[2]]>", true, "<![CDATA[2]]>", "1"},
    };
    for (const CASE &one : cases) {
        SCOPED_TRACE(one.body);
        std::string body = one.body;
        std::string cdata = "old";
        EXPECT_EQ(cut_cdata_section(&body, &cdata), one.is_cut);
        EXPECT_EQ(body, one.rest);
        EXPECT_EQ(cdata, one.cdata);
    }
}

TEST(HttpText, LoggedAddressesHideTheSessionKeys)
{
    // The stars are always eight, here for keys of three characters, so a log does not give away a
    // key's length.
    EXPECT_EQ(mask_address_keys("/z.php?v=13&b=37&sid=5&skey=abc&lkey=XYZ&act=120"),
              "/z.php?v=13&b=37&sid=5&skey=********&lkey=********&act=120");
    // The name has to match as a whole, so mskey is left alone, and an empty key has nothing to
    // hide and gets no stars.
    EXPECT_EQ(mask_address_keys("/z.php?mskey=1&skey="), "/z.php?mskey=1&skey=");
}

}   // namespace
