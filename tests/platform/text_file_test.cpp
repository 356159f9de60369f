// text_file_test.cpp - text files read in every encoding they come in, and
// write UTF-8 (or UTF-16) with CR LF line ends.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vond_string.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

// Reads and writes small text files and compares them byte by byte with fixed answers. The
// fixture's put and contents go around TEXT_FILE with raw bytes, so a mistake made the same way in
// reading and writing cannot cancel itself out. Its other two helpers do a whole open, transfer
// and close: lines_of turns raw bytes into lines, and written turns program text into raw bytes.
// Both reuse one fixed file name, so each call replaces the result of the one before.
class TextFile : public TestHomeFixture {
protected:
    void SetUp() override { ASSERT_TRUE(folder.set_path("$USERDATA/text", true)); }

    void put(const char *name, const std::string &bytes)
    {
        write_file_text(folder.native_path(name), bytes);
    }
    std::string contents(const char *name) { return file_text(folder.native_path(name)); }
    // A line that does not fit buffer_size comes back as several entries, one per piece. The open
    // is checked with EXPECT because gtest's ASSERT cannot be used in a function that returns a
    // value; the loop tests the pointer itself instead.
    std::vector<std::string> lines_of(const std::string &bytes, int buffer_size = 256)
    {
        put("in.txt", bytes);
        std::vector<std::string> lines;
        std::unique_ptr<TEXT_FILE> file = open_text_file(folder, "in.txt", TEXT_FILE_READ);
        EXPECT_NE(file, nullptr);
        std::vector<char> buffer(buffer_size);
        // The bound of 100 ends the loop should read_line never report the end of the file.
        while (file && file->read_line(buffer.data(), buffer_size) && lines.size() < 100)
            lines.emplace_back(buffer.data());
        close_text_file(file);
        return lines;
    }
    // The file is closed before its bytes are read back, so text still held in a buffer counts
    // too.
    std::string written(const char *text, bool utf16 = false)
    {
        TEXT_FILE file;
        EXPECT_TRUE(file.open(folder, TEXT_FILE_WRITE, utf16, "out.txt"));
        EXPECT_TRUE(file.write_text(text));
        EXPECT_TRUE(file.close());
        return contents("out.txt");
    }

    FOLDER folder;
};

using LINES = std::vector<std::string>;

}   // namespace

// Expected lines are program text: one byte per character where there is one (E9 for e acute, 80
// for the euro sign), otherwise UTF-16 units in hex between two \x01 bytes. F0 9F 98 80 is
// U+1F600, beyond 16 bits, and so appears as the pair D83D,DE00. Neighbouring characters of this
// kind share one pair of \x01 bytes.
TEST_F(TextFile, ReadsLinesInEveryEncoding)
{
    struct CASE {
        const char *what;
        std::string bytes;
        LINES lines;
    };
    // The first byte that is not UTF-8 switches decoding off for the rest of the file: C3 A9 E9 C3
    // A9 gives E9 for the first pair, then E9 C3 A9 unchanged, and this holds across line ends
    // too. Literals are split after an escape where the next letter is a hex digit, since "\xE9B"
    // would be read as one escape. Bytes with a NUL inside need the explicit length, which must be
    // kept in step with the text.
    const CASE cases[] = {
        {"mixed line ends", "a\r\nb\rc\n\n", LINES{"a", "b", "c", ""}},
        {"no final line end", "a\nb", LINES{"a", "b"}},
        {"empty file", "", LINES{}},
        {"byte-order mark", "\xEF\xBB\xBF" "A", LINES{"A"}},
        {"EF without a mark", "\xEF\xBB" "A", LINES{"\xEF\xBB" "A"}},
        {"not UTF-8", "A\xE9" "B", LINES{"A\xE9" "B"}},
        {"UTF-8", "A\xC3\xA9" "B", LINES{"A\xE9" "B"}},
        {"UTF-8 then not", "\xC3\xA9\xE9\xC3\xA9", LINES{"\xE9\xE9\xC3\xA9"}},
        {"euro sign", "\xE2\x82\xAC" "5", LINES{"\x80" "5"}},
        {"cut at the end", "ok\xE2\x82", LINES{"ok\xE2\x82"}},
        {"over-long form", "\xC0\x80" "A", LINES{"\xC0\x80" "A"}},
        {"cut by a new lead", "\xE2\x82\xC3\xA9", LINES{"\xE2\x82\xC3\xA9"}},
        {"astral", "\xF0\x9F\x98\x80!", LINES{"\x01,D83D,DE00\x01!"}},
        {"a NUL, which would end the text", std::string("A\0B", 3), LINES{"A\x01,0000\x01" "B"}},
        {"UTF-16 LE", std::string("\xFF\xFE" "A\0\x2D\x4E\x87\x65" "B\0\r\0\n\0x\0", 16),
         LINES{"A\x01,4E2D,6587\x01" "B", "x"}},
        {"UTF-16 BE", std::string("\xFE\xFF\0A\x4E\x2D\0\n\0B", 10), LINES{"A\x01,4E2D\x01", "B"}},
        {"UTF-16 odd byte", std::string("\xFF\xFE" "A\0B", 5), LINES{"A"}},
        {"UTF-16 pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), LINES{"\x01,D83D,DE00\x01"}},
        // Lines of plain ASCII among the bytes that need decoding, past the
        // first two (which the open reads ahead).
        {"plain lines", std::string("ab line\tone\r\ntwo\r\rthree\x01" "four\n\nfive\xC3\xA9six\0seven\r\n", 47),
         LINES{"ab line\tone", "two", "", "three\x01,0001\x01" "four", "", "five\xE9six\x01,0000\x01" "seven"}},
        {"plain lines after a byte not UTF-8", "ab\xE9 then plain\r\nand more\xC3\xA9", LINES{"ab\xE9 then plain", "and more\xC3\xA9"}},
        {"a mark, then plain lines", "\xEF\xBB\xBF" "plain\nlines\r", LINES{"plain", "lines"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lines_of(c.bytes), c.lines);
    }
}

TEST_F(TextFile, LongLinesAreCutAndContinued)
{
    // Four bytes hold three characters and the NUL. The six letters fill two pieces exactly, and
    // the line end is met only by the next read, hence the empty third piece; "next" ends inside
    // its second piece and needs no such extra.
    EXPECT_EQ(lines_of("abcdef\nnext\n", 4), (LINES{"abc", "def", "", "nex", "t"}));
    // However small the buffer, the pieces put together give the whole line.
    const std::string line = "A\xE4\xB8\xAD\xE6\x96\x87" "B\xF0\x9F\x98\x80" "cd\xC3\xA9";
    const std::string whole = "A\x01,4E2D,6587\x01" "B\x01,D83D,DE00\x01" "cd\xE9";
    for (int size = 2; size <= 40; ++size) {
        SCOPED_TRACE(size);
        put("long.txt", line + "\nafter\n");
        std::unique_ptr<TEXT_FILE> file = open_text_file(folder, "long.txt", TEXT_FILE_READ);
        ASSERT_NE(file, nullptr);
        // The eight extra bytes are not announced to read_line, so a changed '#' right after the
        // first size bytes shows a write past the end.
        std::vector<char> buffer(size + 8, '#');
        std::string joined;
        // Counts the cuts, not the reads. A reader that made no progress would stop at 100 and
        // fail the check after the loop.
        int pieces = 0;
        do {
            ASSERT_TRUE(file->read_line(buffer.data(), size));
            ASSERT_LT(std::string(buffer.data()).size(), static_cast<size_t>(size));
            EXPECT_EQ(buffer[size], '#');   // nothing past the buffer
            joined += buffer.data();
        } while (file->line_was_cut() && ++pieces < 100);
        // From 13 bytes on every character fits; smaller buffers lose the
        // ones they can never hold, but still come to the line's end.
        if (size >= 13) {
            // The longest escape here takes 12 characters: two \x01 bytes and two groups of a
            // comma and four digits. With the NUL that makes 13.
            EXPECT_EQ(joined, whole);
        }
        EXPECT_LT(pieces, 100);
        ASSERT_TRUE(file->read_line(buffer.data(), size));
        // "after" and its NUL need six bytes; in a smaller buffer it would itself be cut.
        if (size > 5) {
            EXPECT_STREQ(buffer.data(), "after");
        }
        close_text_file(file);
    }
}

TEST_F(TextFile, WritesUtf8WithCrLf)
{
    EXPECT_EQ(written("A\x01,4E2D,6587\x01" "B"), "A\xE4\xB8\xAD\xE6\x96\x87" "B");
    // A bare LF gains a CR, while a CR LF already in the text is not doubled.
    EXPECT_EQ(written("caf\xE9 \x80\n2\r\n"), "caf\xC3\xA9 \xE2\x82\xAC\r\n2\r\n");
    EXPECT_EQ(written("\x01,d83d,de00\x01"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(written("A\x01,0000\x01" "B"), std::string("A\0B", 3));
    // Ten bytes: the mark FF FE, then A, CR, LF and B as two bytes each, low byte first.
    EXPECT_EQ(written("A\nB", true), std::string("\xFF\xFE" "A\0\r\0\n\0B\0", 10));
    // A leading U+FEFF would be read back as the byte-order mark and lost.
    EXPECT_EQ(written("\x01,FEFF\x01" "A"), "\xEF\xBB\xBF\xEF\xBB\xBF" "A");
    // Away from the start U+FEFF cannot be taken for a mark, so it is written just once.
    EXPECT_EQ(written("A\x01,FEFF\x01"), "A\xEF\xBB\xBF");

    // Round trips through both encodings.
    for (const char *text : {"Jos\xE9 \x80 \x01,4E2D\x01", "\x01,FEFF\x01" "key"}) {
        for (bool utf16 : {false, true}) {
            SCOPED_TRACE(utf16);
            // For the text that begins with U+FEFF, reading drops the first mark and must still
            // deliver the second as a character.
            written((std::string(text) + "\nline two\n").c_str(), utf16);
            EXPECT_EQ(lines_of(contents("out.txt")), (LINES{text, "line two"}));
        }
    }
}

TEST_F(TextFile, AppendContinuesTheFilesEncoding)
{
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, "new.txt", TEXT_FILE_APPEND);   // created
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_text("\xE9\n"));
    ASSERT_TRUE(close_text_file(file));
    file = open_text_file(folder, "new.txt", TEXT_FILE_APPEND);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_text("x"));
    close_text_file(file);
    // A new file gets no byte-order mark, and the second append starts right after the existing
    // bytes.
    EXPECT_EQ(contents("new.txt"), "\xC3\xA9\r\nx");

    put("wide.txt", std::string("\xFF\xFE" "a\0", 4));
    file = open_text_file(folder, "wide.txt", TEXT_FILE_APPEND);
    ASSERT_NE(file, nullptr);
    // The open was given no encoding; it is taken from the mark already in the file.
    EXPECT_TRUE(file->is_utf16());
    EXPECT_TRUE(file->write_text("\nb"));
    close_text_file(file);
    EXPECT_EQ(contents("wide.txt"), std::string("\xFF\xFE" "a\0\r\0\n\0b\0", 10));

    put("big_endian.txt", std::string("\xFE\xFF\0a", 4));
    // Big-endian files can be read, as the table above shows, but not appended to; a refused open
    // must leave the bytes as they were.
    EXPECT_EQ(open_text_file(folder, "big_endian.txt", TEXT_FILE_APPEND), nullptr);
    EXPECT_EQ(contents("big_endian.txt"), std::string("\xFE\xFF\0a", 4));
}

TEST_F(TextFile, CharactersModesAndFailures)
{
    put("chars.txt", "a\r\nb\r\xE2\x82\xAC\xE4\xB8\xAD");
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, "chars.txt", TEXT_FILE_READ);
    ASSERT_NE(file, nullptr);
    std::string chars;
    char c;
    while (file->read_char(&c))
        chars += c;
    // read_char gives one byte per character, so U+4E2D becomes '?' where read_line would give an
    // escape. CR LF and a lone CR both arrive as one LF.
    EXPECT_EQ(chars, "a\nb\n\x80?");
    EXPECT_TRUE(file->at_end());
    EXPECT_FALSE(file->write_text("x"));   // a reading file does not write
    close_text_file(file);

    file = open_text_file(folder, "chars.txt", TEXT_FILE_READ);
    VOND_STRING line;
    ASSERT_TRUE(file->read_line_string(&line));
    EXPECT_STREQ(line.text(), "a");
    close_text_file(file);

    EXPECT_EQ(open_text_file(folder, "missing.txt", TEXT_FILE_READ), nullptr);
    // Linux's /dev/full can be opened for writing, but each write to it fails for lack of space.
    // The result of write_text is not checked, because buffered text may meet the error only when
    // it is flushed; the close has to report it.
    FOLDER devices;
    ASSERT_TRUE(devices.set_from_existing_path("/dev"));
    file = open_text_file(devices, "full", TEXT_FILE_WRITE);
    ASSERT_NE(file, nullptr);
    file->write_text("lost\n");
    EXPECT_FALSE(close_text_file(file));   // the disk is full
}
