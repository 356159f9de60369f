// utility_functions_test.cpp - the string cipher against vectors made apart,
// its refusals, the password hashes, the key settings kept out of the log,
// rating words, and height and weight texts in every unit.
#include "app/utility_functions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/utility_settings.h"
#include "platform/config_file.h"
#include "platform/debug_stream.h"
#include "platform/vond_string.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

using namespace UTILITY_FUNCTIONS;

// Reads two digits per byte, so "4a6f" becomes "Jo". An odd last digit is dropped, and a pair such
// as "zz" makes std::stoi throw, which fails the test.
std::string from_hex(const std::string &hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Copies the result into a string of its own. The function returns a reference to a slot that
// later calls reuse, so a kept reference would change its text. The text goes in as a C string and
// therefore ends at its first zero byte.
std::string encipher(const CIPHER_KEY &key, const std::string &text)
{
    return get_encrypted_string(key, text.c_str()).c_str();
}

std::string decipher(const CIPHER_KEY &key, const std::string &text)
{
    return get_decrypted_string(key, text.c_str()).c_str();
}

// Random bytes 1 to 255, so they make a C text.
std::string random_text(std::mt19937 &generator, size_t length)
{
    std::uniform_int_distribution<int> byte(1, 255);
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>(byte(generator)));
    return text;
}

// The settings are read from the file once and then remembered for the whole process. Forgetting
// them before and after each test keeps one test's values out of the next.
class UtilitySettings : public TestHomeFixture {
protected:
    void SetUp() override { forget_utility_settings(); }
    void TearDown() override { forget_utility_settings(); }
    // Writes to the file only. A setting that has already been read keeps its old value until
    // forget_utility_settings() is called. A failed write ends this helper, not the test that
    // called it.
    void write_app_config(const char *key, const char *value)
    {
        CONFIG_FILE file(FOLDER("$USERPREFS", true), APP_CONFIG_FILE_NAME);
        ASSERT_TRUE(file.write(key, value));
    }
};

}   // namespace

TEST(StringCipher, MatchesVectorsMadeByAnIndependentScript)
{
    std::ifstream file(std::string(KVRN_TEST_DATA_DIR) + "/app/data/cipher_vectors.txt");
    ASSERT_TRUE(file.good());
    std::string line;
    int count = 0;
    while (std::getline(file, line)) {
        // Each line holds the key in hex, the text in hex and the expected cipher text, parted by
        // blanks. A blank line fails the test, since no field can be read from it.
        std::istringstream fields(line);
        std::string key_hex, text_hex, expected;
        ASSERT_TRUE(fields >> key_hex >> text_hex >> expected) << line;
        const CIPHER_KEY key(from_hex(key_hex));
        const std::string text = from_hex(text_hex);
        SCOPED_TRACE(key_hex);
        EXPECT_EQ(encipher(key, text), expected);
        EXPECT_EQ(decipher(key, expected), text);
        ++count;
    }
    // An empty file would pass the loop without a single check, so the number of vectors is fixed
    // here. It must be changed together with the data file.
    EXPECT_EQ(count, 3);
}

TEST(StringCipher, RandomTextsAndKeysRoundTripAndRepeatExactly)
{
    // The fixed seed gives the same keys and texts on each run, so the round number in a failure
    // is enough to repeat it.
    std::mt19937 generator(1234);
    for (int round = 0; round < 50; ++round) {
        // The key lengths run from 0 to 24 and then start over, so the empty key is tried in
        // rounds 0 and 25. The texts grow by 7 bytes a round, from 1 to 344.
        const CIPHER_KEY key(random_text(generator, round % 25));
        const std::string text = random_text(generator, 1 + round * 7);
        SCOPED_TRACE(round);
        const std::string enciphered = encipher(key, text);
        // The cipher adds 40 bytes to the text and writes each byte as two hex digits: the 1-byte
        // text of round 0 gives 2 * (40 + 1) = 82 digits.
        EXPECT_EQ(enciphered.size(), 2 * (40 + text.size()));
        EXPECT_EQ(enciphered.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(encipher(key, text), enciphered);   // one key and text, one output
        EXPECT_EQ(decipher(key, enciphered), text);
    }
    const CIPHER_KEY key("k");
    EXPECT_NE(encipher(key, "a"), encipher(key, "b"));
    EXPECT_NE(encipher(CIPHER_KEY("k2"), "a"), encipher(key, "a"));
    // The empty text is a case of its own: it stays empty and does not get the 40 extra bytes.
    EXPECT_EQ(encipher(key, ""), "");
    EXPECT_EQ(decipher(key, ""), "");
}

TEST(StringCipher, MalformedInputWrongKeyAndDamageGiveTheEmptyText)
{
    const CIPHER_KEY key("right key");
    const std::string good = encipher(key, "password");
    std::string flipped_nonce = good, flipped_body = good, upper = good;
    // Digit 3 is the low half of the second byte. A '0' becomes '1' and any other digit becomes
    // '0', so the result differs from the original whatever the digit was and is still valid hex.
    flipped_nonce[3] = flipped_nonce[3] == '0' ? '1' : '0';
    flipped_body[good.size() - 1] = flipped_body[good.size() - 1] == '0' ? '1' : '0';
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(decipher(key, upper), "password");   // hex digits in either case
    // "password" has 8 bytes, so the good text has 2 * (40 + 8) = 96 digits. "odd length" keeps 95
    // of them, "cut" loses one whole byte and "only the overhead" keeps the 40 bytes with no text
    // behind them. "not hex" and "blank inside" keep all 96 places, so only the characters
    // themselves can give them away.
    const struct {
        const char *what;
        std::string input;
    } cases[] = {
        {"odd length", good.substr(1)},
        {"not hex", good.substr(0, good.size() - 2) + "zz"},
        {"too short", good.substr(0, 20)},
        {"only the overhead", good.substr(0, 80)},
        {"cut", good.substr(0, good.size() - 2)},
        {"flipped nonce", flipped_nonce},
        {"flipped body", flipped_body},
        {"blank inside", good.substr(0, 10) + " " + good.substr(11)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decipher(key, c.input), "");
    }
    // A wrong key gives the same empty text as damaged input, not garbled bytes, so a caller
    // cannot tell the two apart by the result.
    EXPECT_EQ(decipher(CIPHER_KEY("wrong key"), good), "");
    EXPECT_EQ(get_decrypted_string(key, nullptr).c_str(), std::string());
}

TEST(StringCipher, ResultsStayValidForFourCalls)
{
    const CIPHER_KEY key("ring");
    // Held as a reference on purpose, unlike in encipher(): the test watches the slot itself. With
    // the three calls below, four results are alive at once. The fifth call takes the first slot
    // again, and the reference then shows another text.
    const VOND_STRING &first = get_encrypted_string(key, "one");
    const std::string saved = first.c_str();
    for (const char *text : {"two", "three", "four"})
        get_encrypted_string(key, text);
    EXPECT_EQ(first.c_str(), saved);
    get_encrypted_string(key, "five");
    EXPECT_NE(first.c_str(), saved);
}

TEST(PasswordHash, StoredHashIsArgon2idSaltedAndEveryCheckVerifies)
{
    VOND_STRING first, second;
    // The last byte is above 0x7F and is not valid UTF-8 by itself, so this also shows that a
    // password need not be plain ASCII.
    ASSERT_TRUE(hash_password("s3cret \xe9", &first));
    ASSERT_TRUE(hash_password("s3cret \xe9", &second));
    EXPECT_EQ(std::string(first.c_str()).rfind("$argon2id$", 0), 0u);
    EXPECT_FALSE(first.equals(second));   // a salt of its own each time
    // The second round shows that a check leaves the stored hash as it was, so it can be checked
    // again with the same answers.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(password_matches(first.c_str(), "s3cret \xe9"));
        EXPECT_FALSE(password_matches(first.c_str(), "s3cret"));
        EXPECT_FALSE(password_matches(first.c_str(), ""));
    }
    EXPECT_TRUE(password_matches(second.c_str(), "s3cret \xe9"));
    // Stored text that is no complete hash matches no password: the empty text, a right beginning
    // with a broken rest, and a long text without the prefix.
    EXPECT_FALSE(password_matches("", "s3cret \xe9"));
    EXPECT_FALSE(password_matches("$argon2id$v=19$m=1,t=1,p=1$garbage", "s3cret \xe9"));
    EXPECT_FALSE(password_matches(std::string(300, 'a').c_str(), "a"));
}

TEST(KeyedCheckValue, IsNonNegativeFixedAndDependsOnKeyAndText)
{
    const CIPHER_KEY key("manager key");
    const int32_t value = get_keyed_check_value(key, "commissioner");
    EXPECT_GE(value, 0);
    EXPECT_EQ(get_keyed_check_value(key, "commissioner"), value);
    EXPECT_NE(get_keyed_check_value(CIPHER_KEY("other key"), "commissioner"), value);
    EXPECT_NE(get_keyed_check_value(key, "manager"), value);
    // If the sign bit were kept, about half of all values would be negative. The single text above
    // could miss that by luck, but 200 random ones hardly can.
    std::mt19937 generator(7);
    for (int round = 0; round < 200; ++round)
        EXPECT_GE(get_keyed_check_value(key, random_text(generator, 8).c_str()), 0);
}

TEST(SecretKey, IsHexOfFreshRandomBytes)
{
    VOND_STRING first;
    VOND_STRING second;
    ASSERT_TRUE(UTILITY_FUNCTIONS::make_secret_key_text(32, &first));
    ASSERT_TRUE(UTILITY_FUNCTIONS::make_secret_key_text(32, &second));
    // Two hex digits per byte: 32 bytes make 64 digits.
    EXPECT_EQ(first.length(), 64);
    EXPECT_EQ(std::string(first.c_str()).find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_FALSE(first.equals(second));
    // A length of 0 is refused, and the output is emptied too, so the 64 digits of the earlier key
    // do not stay behind in it.
    EXPECT_FALSE(UTILITY_FUNCTIONS::make_secret_key_text(0, &first));
    EXPECT_TRUE(first.is_empty());
}

TEST_F(UtilitySettings, KeysComeFromAppConfigOnceWithBuiltInDefaults)
{
    const struct {
        const char *name;
        size_t length;
    } keys[] = {
        {LEGACY_WORLD_PASS_KEY_SETTING, 12}, {MANAGER_DATA_KEY_SETTING, 10},
        {ACCOUNTS_KEY_SUFFIX_SETTING, 10},   {ACCOUNTS_DEFAULT_KEY_GMS_SETTING, 20},
        {ACCOUNTS_DEFAULT_KEY_COMMISH_SETTING, 20},
    };
    // Kept in the order of the table above: defaults[1] is the manager data key and defaults[2]
    // the accounts key suffix. The checks further down rely on these places.
    std::vector<std::string> defaults;
    for (const auto &key : keys) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(cipher_key_setting(key.name).text().size(), key.length);
        defaults.push_back(cipher_key_setting(key.name).text());
    }
    for (size_t i = 1; i < defaults.size(); ++i)
        EXPECT_NE(defaults[i], defaults[i - 1]);

    write_app_config(MANAGER_DATA_KEY_SETTING, "site key of our own");
    write_app_config(ACCOUNTS_KEY_SUFFIX_SETTING, "");
    EXPECT_EQ(cipher_key_setting(MANAGER_DATA_KEY_SETTING).text(), defaults[1]);   // read once
    forget_utility_settings();
    EXPECT_EQ(cipher_key_setting(MANAGER_DATA_KEY_SETTING).text(), "site key of our own");
    EXPECT_EQ(cipher_key_setting(ACCOUNTS_KEY_SUFFIX_SETTING).text(), defaults[2]);   // empty: built in
}

TEST_F(UtilitySettings, SettingAndCheckingAManagerPasswordLogsNeitherKeyNorText)
{
    // The key and each password and text in this test carry the letters QZX, so one search of the
    // log at the end finds a leak of any of them.
    write_app_config(MANAGER_DATA_KEY_SETTING, "QZX-manager-key");
    init_program_log({true, false});
    get_log_stream()->set_flags(DEBUG_TO_CONSOLE);
    testing::internal::CaptureStdout();
    // A line that must show up in the captured output. Without it, a log that was switched off
    // would pass the search for QZX as well.
    add_to_log_file("test", "log is on");
    const CIPHER_KEY &key = cipher_key_setting(MANAGER_DATA_KEY_SETTING);
    const std::string stored_key = encipher(key, "QZX-per-manager-key");
    EXPECT_EQ(decipher(key, stored_key), "QZX-per-manager-key");
    // The refusals are run too, here and with the passwords below, because a message about a
    // failure could also give away a key or a text.
    EXPECT_EQ(decipher(CIPHER_KEY("wrong"), stored_key), "");
    VOND_STRING hash;
    ASSERT_TRUE(hash_password("QZX-clear-password", &hash));
    EXPECT_TRUE(password_matches(hash.c_str(), "QZX-clear-password"));
    EXPECT_FALSE(password_matches(hash.c_str(), "QZX-wrong-password"));
    EXPECT_FALSE(password_matches("QZX-damaged", "QZX-clear-password"));
    const std::string log = testing::internal::GetCapturedStdout();
    init_program_log({});
    shutdown_program_log();
    EXPECT_NE(log.find("log is on"), std::string::npos);
    EXPECT_EQ(log.find("QZX"), std::string::npos) << log;
}

TEST(RatingWord, GradesZeroToFiveHaveWordsOthersNone)
{
    // The index is the grade. The last entry belongs to grade 6, which has no word: the result is
    // then an empty text and not null, as EXPECT_STREQ tells the two apart.
    const char *const words[] = {"Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent", ""};
    for (int grade = 0; grade <= 6; ++grade)
        EXPECT_STREQ(get_rating_word(grade), words[grade]) << grade;
    EXPECT_STREQ(get_rating_word(-1), "");
}

TEST(HeightAndWeight, EveryUnitWithZeroAndAnUnknownUnit)
{
    // Feet and inches come from the nearest whole inch: 180 cm is 70.87 inches, taken as 71, which
    // is 5'11"; cutting off would give 5'10". 183 cm is 72.05 inches, so the feet carry over to
    // 6'0". The unknown unit 9 is shown like unit 0, and a negative height keeps its sign.
    const struct {
        int32_t height_cm, unit;
        const char *text;
    } heights[] = {
        {188, 0, "6'2\""},  {188, 1, "74\""},    {188, 2, "1.88 m"}, {188, 3, "188 cm"},
        {0, 0, "0'0\""},    {0, 1, "0\""},       {0, 2, "0.00 m"},   {0, 3, "0 cm"},
        {180, 0, "5'11\""}, {183, 0, "6'0\""},   {206, 2, "2.06 m"}, {188, 9, "6'2\""},
        {-188, 3, "-188 cm"},
    };
    for (const auto &c : heights)
        EXPECT_STREQ(get_height_string_in_unit(c.height_cm, c.unit).c_str(), c.text)
            << c.height_cm << " in unit " << c.unit;
    // 185 pounds are 83.9 kg, shown as 84, or 13 stone of 14 pounds with 3 left over. 14 pounds
    // are exactly one stone. The unknown unit 7 is shown in pounds, like unit 2.
    const struct {
        int32_t weight_pounds, unit;
        const char *text;
    } weights[] = {
        {185, 0, "84 kg"}, {185, 1, "13 st 3 lb"}, {185, 2, "185 lbs"}, {0, 0, "0 kg"},
        {0, 1, "0 st 0 lb"}, {0, 2, "0 lbs"},      {14, 1, "1 st 0 lb"}, {185, 7, "185 lbs"},
    };
    for (const auto &c : weights)
        EXPECT_STREQ(get_weight_string_in_unit(c.weight_pounds, c.unit).c_str(), c.text)
            << c.weight_pounds << " in unit " << c.unit;
}

TEST_F(UtilitySettings, UnitsFollowAppConfigAndTheirSetters)
{
    EXPECT_STREQ(get_player_height_string(188).c_str(), "6'2\"");   // defaults 0 and 2
    EXPECT_STREQ(get_player_weight_string(185).c_str(), "185 lbs");
    write_app_config(HEIGHT_UNIT_SETTING, "3");
    // 5 is no known weight unit. It is not replaced when it is read; only the text falls back to
    // pounds.
    write_app_config(WEIGHT_UNIT_SETTING, "5");
    forget_utility_settings();
    EXPECT_STREQ(get_player_height_string(188).c_str(), "188 cm");
    EXPECT_EQ(weight_unit(), 5);   // kept as stored
    EXPECT_STREQ(get_player_weight_string(185).c_str(), "185 lbs");
    // The setters work at once, without forgetting the settings first. Forgetting them afterwards
    // forces a new read, which shows that the values reached the file as well.
    EXPECT_TRUE(set_height_unit(2));
    EXPECT_TRUE(set_weight_unit(0));
    EXPECT_STREQ(get_player_height_string(188).c_str(), "1.88 m");
    forget_utility_settings();
    EXPECT_EQ(height_unit(), 2);   // written
    EXPECT_STREQ(get_player_weight_string(185).c_str(), "84 kg");
    write_app_config(HEIGHT_UNIT_SETTING, "x");
    forget_utility_settings();
    EXPECT_EQ(height_unit(), DEFAULT_HEIGHT_UNIT);
}

TEST_F(UtilitySettings, TheSubSortKeyTakesTheDefaultOutsideItsRange)
{
    EXPECT_EQ(table_sub_sort_key(), 160);   // missing
    // The range is 1 to 254 with both ends included. 0 and 255 lie just outside and give the
    // default 160; they are not moved to the nearest end. Text that is no number gives the default
    // too.
    const struct {
        const char *stored;
        int32_t key;
    } cases[] = {{"17", 17}, {"1", 1}, {"254", 254}, {"0", 160}, {"255", 160}, {"-3", 160},
                 {"shift", 160}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        write_app_config(TABLE_SUB_SORT_KEY_SETTING, c.stored);
        forget_utility_settings();
        EXPECT_EQ(table_sub_sort_key(), c.key);
    }
}
