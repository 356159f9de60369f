// face_styles.h - the hair, beard and default jersey styles the faces wear,
// read from the face folder and the jerseys folder at start-up.
//
// Hair and beard files: "hair_" or "beard_", style id, "_", hair colour
// (1 to 5), "_", a name, ".png". Every style id gets one entry in each of
// the five colour lists, so the lists have one length and one order; a
// colour without its own file wears the first file's picture. Jersey files:
// "default_jersey_", style id, "_", a name, ".png".
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "faces/kit/fg_image.h"
#include "platform/folder.h"

class FACE_SYSTEM;
class IMAGE;
class TEAM;

constexpr int FACE_HAIR_COLOURS = 5;
constexpr int16_t BEARD_STYLE_START_SHARE = 30;   // percent over all beard styles
constexpr int16_t HAIR_STYLE_FREQUENCY = 100;
// The most bytes the held hair and beard overlays take together.
constexpr size_t FACE_STYLE_BYTES_KEPT = size_t{8} << 20;

// A style's picture, decoded from its file's bytes when a face wears it: a
// run draws few of the styles, and decoding them all was most of the face
// system's start-up. The overlays worn last stay held, up to
// FACE_STYLE_BYTES_KEPT together (a hair's is about half a MB, a beard's a
// tenth); the others are decoded again from their bytes when next worn.
// The bytes are those read at start-up, so the picture is the one decoding
// them then gave. Copies share one decoding, as the colours without a file
// of their own wear the first file's.
// A style's picture as a blend over a texture reads it: each row's runs of
// four-pixel groups (counted from the row's start) that hold a pixel not
// clear, the other groups left out, since a clear pixel leaves the texture
// as it is. Hair covers about half of its picture.
struct FACE_OVERLAY {
    struct RUN {
        int32_t y = 0, x = 0, count = 0;   // count pixels from (x, y)
        size_t at = 0;                     // the first one's bytes in pixels
    };
    int32_t width = 0, height = 0;
    std::vector<RUN> runs;          // top row first, left to right
    std::vector<uint8_t> pixels;    // R, G, B, A of the runs' pixels
};
// The overlay of a picture (A R G B words); none for a picture without
// pixels or with a side past FG_IMAGE_MAX_SIDE.
void make_face_overlay(const IMAGE &picture, FACE_OVERLAY *overlay);

class FACE_STYLE_PICTURE {
public:
    FACE_STYLE_PICTURE() = default;   // none
    explicit FACE_STYLE_PICTURE(FG_IMAGE picture);   // decoded already
    // A PNG file's bytes; the fallback is worn when they do not decode.
    FACE_STYLE_PICTURE(std::string file_name, std::vector<uint8_t> bytes, FACE_STYLE_PICTURE fallback);

    // Every reader of a style's pixels asks here, and uses the picture
    // before it asks for another style's. The picture is decoded when not
    // held (only its overlay is held), a failure logged the first time; null
    // when there is none, or neither the bytes nor the fallback decode.
    const FACE_OVERLAY *overlay() const;
    // The whole picture, for the readers of every pixel (the tests, the
    // bench): a picture read from bytes is decoded afresh into one shared by
    // every style, good until the next call. Its overlay is held as
    // overlay() holds it.
    const FG_IMAGE *decoded() const;
    // Whether the picture's overlay is held, or its bytes failed (for the
    // tests).
    bool is_decoded() const;

    struct SOURCE;

private:
    std::shared_ptr<SOURCE> source;
};

struct FACE_STYLE {
    int32_t id = 0;
    std::string name;
    int16_t frequency = 0;
    FACE_STYLE_PICTURE picture;
};
using FACE_STYLE_LIST = std::vector<std::unique_ptr<FACE_STYLE>>;

// A team's jersey is painted from the file itself (apply_jersey_style).
struct JERSEY_STYLE {
    int32_t id = 0;
    std::string name;
    std::string file_name;
};

// Indexed by hair colour; 0 stays empty.
extern FACE_STYLE_LIST hair_styles[FACE_HAIR_COLOURS + 1];
extern FACE_STYLE_LIST beard_styles[FACE_HAIR_COLOURS + 1];
extern int16_t hair_style_count;
extern int16_t beard_style_count;
extern std::vector<std::unique_ptr<JERSEY_STYLE>> jersey_styles;

// A style's name as a person reads it in a menu: its file's key with the
// underscores as spaces and the first letter capital ("chin_strap" is
// "Chin strap").
std::string face_style_caption(const std::string &name);

// "$MYCUSTDATA/jerseys", made when missing; false when it cannot be.
bool open_jerseys_folder(FOLDER *folder);

// False only when the folder cannot be entered or made. A file that is no
// whole PNG (png_chunks_are_whole) is passed over; the pictures are decoded
// when first worn.
bool load_beard_styles();
bool load_hair_styles();
bool load_jersey_styles();
// Gives every beard style total / count (0 without styles) and returns that
// share; the world's beard lists take it too.
int16_t set_beard_style_weights(int16_t total);
// A random jersey style id, or -1 without styles (the model's
// get_random_jersey_style once installed).
int32_t random_jersey_style_id();
// The first style's id, or -1.
int32_t first_jersey_style_id();
// Builds the team's jersey picture in the league's jerseys folder from the
// style (0 any, -1 keep an existing file, below -1 none).
bool apply_jersey_style(TEAM *team, FACE_SYSTEM *faces, int32_t style_id);
void clear_beard_styles();
void clear_hair_styles();
// Every decoded hair and beard picture back to its bytes (decoded again
// when next worn).
void release_decoded_styles();
void clear_jersey_styles();
