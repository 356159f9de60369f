// tar_file.cpp - TAR_FILE: writing and reading ustar archives.
#include "utilities/tar_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/platform_clock.h"
#include "platform/ptr_array.h"
#include "platform/text_file.h"
#include "utilities/text_routines.h"

namespace {

// Header fields: offset and size.
constexpr int NAME_AT = 0, NAME_SIZE = 100;
// Each offset is the end of the field before it: the mode takes 8 bytes from 100, so the user id
// begins at 108 and the group id at 116.
constexpr int MODE_AT = 100, UID_AT = 108, GID_AT = 116;
constexpr int SIZE_AT = 124, SIZE_SIZE = 12;
constexpr int TIME_AT = 136;
constexpr int CHECKSUM_AT = 148, CHECKSUM_SIZE = 8;
constexpr int TYPE_AT = 156;
constexpr int MAGIC_AT = 257, VERSION_AT = 263;
// The prefix ends at 345 + 155 = 500; add_file leaves the last 12 bytes of the block zero.
constexpr int PREFIX_AT = 345, PREFIX_SIZE = 155;

// A count of 0 gives true. read_header passes the number of bytes it got, so a short last block is
// judged by those bytes alone.
bool all_zero(const uint8_t *bytes, int count)
{
    for (int i = 0; i < count; ++i) {
        if (bytes[i])
            return false;
    }
    return true;
}

// An octal number field: blanks or zeros may lead, a blank or zero ends it.
bool read_octal(const uint8_t *field, int size, uint64_t *value)
{
    // A field of blanks or zero bytes only reads as 0 and succeeds. Twelve octal digits are 36
    // bits, so the result cannot overflow.
    int i = 0;
    while (i < size && field[i] == ' ')
        ++i;
    uint64_t result = 0;
    int digits = 0;
    for (; i < size && field[i] != 0 && field[i] != ' '; ++i) {
        if (field[i] < '0' || field[i] > '7' || ++digits > 12)
            return false;
        result = result * 8 + (field[i] - '0');
    }
    *value = result;
    return true;
}

// The width pads a short value but does not cut a long one, so the caller must pass a value that
// fits in digits. With an empty tail the closing zero byte is copied too; otherwise the tail ends
// the field and no zero byte is written.
void write_octal(uint8_t *field, int digits, uint64_t value, const char *tail)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*llo%s", digits, static_cast<unsigned long long>(value),
                  tail);
    std::memcpy(field, text, std::strlen(text) + (tail[0] ? 0 : 1));
}

// Splits a stored name into the ustar prefix and name fields.
bool split_ustar_name(const std::string &stored, std::string *prefix, std::string *name)
{
    if (stored.empty())
        return false;
    // A short name stays whole in the name field, even when it holds a "/".
    if (stored.size() <= NAME_SIZE) {
        prefix->clear();
        *name = stored;
        return true;
    }
    // The first "/" that leaves a name part of at most 100 bytes.
    for (size_t slash = stored.find('/'); slash != std::string::npos;
         slash = stored.find('/', slash + 1)) {
        // The slash position is also the prefix length, so a later slash would only make the
        // prefix longer still. For 120 bytes with slashes at 10 and 30, the first leaves 109 and
        // is passed over; the second gives a prefix of 30 and a name of 89.
        if (slash > PREFIX_SIZE)
            break;
        if (stored.size() - slash - 1 <= NAME_SIZE && slash + 1 < stored.size()) {
            *prefix = stored.substr(0, slash);
            *name = stored.substr(slash + 1);
            // A split at a leading "/" would leave an empty prefix and lose the slash when read
            // back, so it fails.
            return !prefix->empty();
        }
    }
    return false;
}

void fill_checksum(uint8_t *block)
{
    // The sum counts its own field as eight blanks, so they must be in place before the loop.
    std::memset(block + CHECKSUM_AT, ' ', CHECKSUM_SIZE);
    unsigned sum = 0;
    for (int i = 0; i < TAR_BLOCK_SIZE; ++i)
        sum += block[i];
    char text[16];
    // The largest sum, 512 * 255 = 130560, is 377000 in octal and fits the six digits.
    std::snprintf(text, sizeof text, "%06o", sum & 0777777u);
    std::memcpy(block + CHECKSUM_AT, text, 6);
    block[CHECKSUM_AT + 6] = 0;
    block[CHECKSUM_AT + 7] = ' ';
}

// The header is left unchanged: the loop puts blanks in place of the checksum field, as
// fill_checksum does. The two sums differ for bytes from 128 up: 0xE9 adds 233 to one and -23 to
// the other.
bool checksum_matches(const uint8_t *block)
{
    uint64_t stored = 0;
    if (!read_octal(block + CHECKSUM_AT, CHECKSUM_SIZE, &stored))
        return false;
    // Some writers summed signed bytes; both sums are accepted.
    uint64_t unsigned_sum = 0;
    int64_t signed_sum = 0;
    for (int i = 0; i < TAR_BLOCK_SIZE; ++i) {
        const bool in_field = i >= CHECKSUM_AT && i < CHECKSUM_AT + CHECKSUM_SIZE;
        const uint8_t byte = in_field ? ' ' : block[i];
        unsigned_sum += byte;
        signed_sum += static_cast<int8_t>(byte);
    }
    return stored == unsigned_sum || static_cast<int64_t>(stored) == signed_sum;
}

}   // namespace

TAR_FILE::TAR_FILE() : error_text(""), listing_prefix(""), listing_suffix(""), archive_name("") {}

// No end blocks are written here; an archive being made needs finish_archive first.
TAR_FILE::~TAR_FILE()
{
    close_data_file(archive);
}

bool TAR_FILE::open_archive(const char *name, const FOLDER &folder)
{
    // An archive still open is let go first, and the result of its close is not passed on. A
    // caller that needs it calls close() itself.
    close();
    archive_name.set(name);
    archive_folder.assign(folder);
    archive_damaged = false;
    archive = open_data_file(folder, name, DATA_FILE_READ, 0);
    return archive != nullptr;
}

bool TAR_FILE::create_archive(const char *name, const FOLDER &folder)
{
    close();
    archive_name.set(name);
    archive_folder.assign(folder);
    archive = open_data_file(folder, name, DATA_FILE_WRITE, 0);
    // When an existing file cannot be opened for writing, it is deleted and creation is tried once
    // more.
    if (!archive && folder.file_exists(name) && folder.delete_file(name))
        archive = open_data_file(folder, name, DATA_FILE_WRITE, 0);
    return archive != nullptr;
}

bool TAR_FILE::add_file(const char *prefix, const char *file_name, const FOLDER &folder)
{
    if (!archive || !file_name || !file_name[0])
        return false;
    std::string stored = prefix && prefix[0] ? std::string(prefix) + "/" + file_name : file_name;
    std::string name_field;
    std::string prefix_field;
    if (!split_ustar_name(stored, &prefix_field, &name_field))
        return false;
    FILE *source = folder.open_file("rb", file_name);
    if (!source)
        return false;
    struct stat status;
    // The size comes from the open file, not from its name. The limit keeps it within the int32_t
    // size the reader accepts, with two blocks to spare.
    if (fstat(fileno(source), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > INT32_MAX - 2 * TAR_BLOCK_SIZE) {
        std::fclose(source);
        return false;
    }
    const int64_t size = status.st_size;

    uint8_t block[TAR_BLOCK_SIZE] = {};
    std::memcpy(block + NAME_AT, name_field.data(), name_field.size());
    // Six digits, a blank and the literal's own zero byte make up the 8 bytes.
    std::memcpy(block + MODE_AT, "000644 ", 8);
    std::memcpy(block + UID_AT, "000000 ", 8);
    std::memcpy(block + GID_AT, "000000 ", 8);
    // Eleven digits and a blank fill all 12 bytes: a size of 1000 becomes "00000001750 ".
    write_octal(block + SIZE_AT, 11, static_cast<uint64_t>(size), " ");
    write_octal(block + TIME_AT, 11, status.st_mtime > 0 ? static_cast<uint64_t>(status.st_mtime) : 0,
                " ");
    block[TYPE_AT] = '0';
    std::memcpy(block + MAGIC_AT, "ustar", 6);
    std::memcpy(block + VERSION_AT, "00", 2);
    std::memcpy(block + PREFIX_AT, prefix_field.data(), prefix_field.size());
    // The checksum covers the whole block, so it must be filled in after every other field.
    fill_checksum(block);

    bool ok = archive->seek(0, true) && archive->write(block, TAR_BLOCK_SIZE) == TAR_BLOCK_SIZE;
    int64_t left = size;
    while (ok && left > 0) {
        // Clearing the block first makes the bytes after the file's last one zero padding.
        std::memset(block, 0, sizeof block);
        const size_t want = left < TAR_BLOCK_SIZE ? static_cast<size_t>(left) : TAR_BLOCK_SIZE;
        // A file that shrank meanwhile is padded, so the archive stays whole.
        const size_t got = std::fread(block, 1, want, source);
        if (got < want)
            ok = false;
        if (archive->write(block, TAR_BLOCK_SIZE) != TAR_BLOCK_SIZE)
            break;
        left -= static_cast<int64_t>(want);
    }
    std::fclose(source);
    // A failed block write leaves the loop with left above 0, which is how it is reported here.
    return ok && left == 0 && !archive->has_write_error();
}

// Call this once after the last add_file and before close(), which adds no end blocks. read_header
// stops at the first zero block, so an entry behind it would not be found.
bool TAR_FILE::finish_archive()
{
    if (!archive)
        return true;
    const uint8_t zeros[2 * TAR_BLOCK_SIZE] = {};
    return archive->seek(0, true) && archive->write(zeros, sizeof zeros) == sizeof zeros;
}

bool TAR_FILE::close()
{
    return close_data_file(archive);
}

// Reads at the archive's current position, so the previous entry's data must have been consumed by
// unpack_file or skip_entry. Otherwise file data would be taken for a header.
bool TAR_FILE::read_header()
{
    // Cleared first, so that after a false result the entry accessors do not give the previous
    // entry's values.
    current_name[0] = 0;
    current_size = 0;
    current_type = 0;
    if (!archive)
        return false;
    const int32_t got = archive->read(header, TAR_BLOCK_SIZE);
    // Nothing read with bytes left is a failed read, not the end.
    if (got <= 0 && archive->remaining() > 0) {
        archive_damaged = true;
        error_text.append("TAR_FILE::read_header - error reading from tar file\n");
        return false;
    }
    // The end: no more bytes, or zeros (a short last block of zeros too).
    if (got <= 0 || all_zero(header, got))
        return false;
    // A short block that is not all zeros is a header cut off, not an end.
    if (got < TAR_BLOCK_SIZE) {
        archive_damaged = true;
        error_text.append("TAR_FILE::read_header - the archive ends inside a header\n");
        return false;
    }
    if (!parse_header()) {
        archive_damaged = true;
        error_text.append("TAR_FILE::read_header - damaged header\n");
        return false;
    }
    return true;
}

bool TAR_FILE::parse_header()
{
    if (!checksum_matches(header))
        return false;
    uint64_t size = 0;
    // The limit makes the cast to int32_t below exact.
    if (!read_octal(header + SIZE_AT, SIZE_SIZE, &size) || size > INT32_MAX)
        return false;
    current_size = static_cast<int32_t>(size);
    current_type = static_cast<char>(header[TYPE_AT]);
    // The extra byte ends a name that fills all 100 bytes, which has no zero byte of its own.
    char name[NAME_SIZE + 1] = {};
    std::memcpy(name, header + NAME_AT, NAME_SIZE);
    char prefix[PREFIX_SIZE + 1] = {};
    // Five bytes are compared, so what follows "ustar" does not matter. Without the mark these
    // bytes are not taken as a prefix.
    if (std::memcmp(header + MAGIC_AT, "ustar", 5) == 0)
        std::memcpy(prefix, header + PREFIX_AT, PREFIX_SIZE);
    // At most 155 + 1 + 100 = 256 characters, which with the closing zero just fill current_name.
    if (prefix[0])
        std::snprintf(current_name, sizeof current_name, "%s/%s", prefix, name);
    else
        std::snprintf(current_name, sizeof current_name, "%s", name);
    return true;
}

// The data is read, not seeked over, so an archive that ends early is noticed here.
bool TAR_FILE::skip_entry()
{
    if (!archive)
        return false;
    int64_t left = current_size;
    uint8_t block[TAR_BLOCK_SIZE];
    while (left > 0) {
        const int32_t got = archive->read(block, TAR_BLOCK_SIZE);
        // Only the data must be there, not the last padding: for 600 bytes the first read must
        // give 512 and the second at least 88.
        if (got < (left < TAR_BLOCK_SIZE ? left : TAR_BLOCK_SIZE)) {
            archive_damaged = true;
            error_text.append("TAR_FILE::skip_entry - the archive ends inside ");
            error_text.append(current_name);
            error_text.append("\n");
            return false;
        }
        left -= TAR_BLOCK_SIZE;
    }
    return true;
}
