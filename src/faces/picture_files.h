// picture_files.h - a PNG picture of a folder, read the one way the face
// system reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FOLDER;
class IMAGE;

// False when the file is missing or is no readable PNG.
bool read_png_picture(const FOLDER &folder, const char *name, IMAGE *picture);

// A PNG file's bytes read whole, to be decoded later: false when the file
// is missing, empty or over the kit files' limit, or fails
// png_chunks_are_whole.
bool read_whole_png_file(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes);
// The picture of a PNG file's bytes, as read_png_picture decodes the file.
bool decode_png_bytes(const std::vector<uint8_t> &bytes, IMAGE *picture);

// The same picture as read_png_picture gives, for the files read again and
// again (a card set's template images): the decoded picture is kept and copied
// while the file holds the same bytes. Each read still reads the whole file
// and compares it with the bytes the picture was decoded from, so a file
// rewritten in any way (at once, to the same size) is decoded afresh; the
// decoding depends on the bytes alone. A large file is decoded each time.
bool read_kept_png_picture(const FOLDER &folder, const char *name, IMAGE *picture);
// The kept picture itself, lent to a reader that only reads it, checked
// against the file as read_kept_png_picture checks it. It stands until the
// next kept read; null when the file is missing, no PNG, or too large to
// keep. A file too large is decoded into large when one is given, with
// *read_large saying whether that worked: the file is opened once either way.
const IMAGE *lend_kept_png_picture(const FOLDER &folder, const char *name, IMAGE *large = nullptr,
                                   bool *read_large = nullptr);
// The same picture as read_png_picture gives, for the files read again and
// again whose pictures are mostly runs of one colour (a team's jersey, the
// cap and jersey patterns every team's uniform is painted from): the
// file's bytes are compared as read_kept_png_picture compares them, and the
// picture is held as its rows' runs, a few KB where the decoding is 1 MB.
// A picture too varied is decoded each time; the held ones stay within 2 MB
// together, the least lately used let go first (not at a day's release).
bool read_png_picture_held_as_runs(const FOLDER &folder, const char *name, IMAGE *picture);
// That picture, then IMAGE::apply_colour_filter(colours[0], colours[1],
// colours[2], false): a picture held as runs has each run's colour filtered
// instead of each pixel (a uniform pattern is a few hundred runs).
bool read_recoloured_png_held_as_runs(const FOLDER &folder, const char *name, const uint32_t (&colours)[3],
                                      IMAGE *picture);
// The file just written from picture (as a PNG of all its pixels, which
// decodes to it) held as read_png_picture_held_as_runs holds its decoding,
// so that its first read there decodes nothing; false, nothing held, when
// the file cannot be read back.
bool hold_written_png_as_runs(const FOLDER &folder, const char *name, const IMAGE &picture);
// How many decodings read_kept_png_picture and read_png_picture_held_as_runs
// have done, for the tests that a file is read again.
size_t kept_png_decodings();
// Lets go of the kept pictures not read since the last call (a card set's
// templates after its cards): a picture read between two calls stays.
// Pictures lent before are no longer valid.
void release_unread_kept_pngs();
