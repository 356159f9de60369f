// kit_controls.cpp - reading the kit's control data.
#include "faces/kit/kit_controls.h"

#include <cmath>

#include "faces/kit/kit_face.h"
#include "faces/kit/kit_file.h"

namespace {

// Turns control file bytes into the group tables and control list that FACE_KIT_MODEL works from.
// load reads the whole file and hands it to parse, which empties the object, fills a separate
// result and moves that in after the last check, so a failed parse never leaves a half-filled
// object. find searches the finished list, and its pointers lead into that list, so they end with
// the next parse.
constexpr const char *CONTROLS_MAGIC = "KFCT";
constexpr uint32_t MAX_CONTROLS = 256;

} // namespace

bool FACE_KIT_CONTROLS::load(const FOLDER &folder, const char *name)
{
    std::vector<uint8_t> bytes;
    return read_kit_file(folder, name, &bytes) && parse(bytes.data(), bytes.size());
}

bool FACE_KIT_CONTROLS::parse(const uint8_t *bytes, size_t length)
{
    *this = FACE_KIT_CONTROLS();
    if (length > static_cast<size_t>(KIT_FILE_MAX_BYTES))
        return false;
    MESSAGE device(bytes, static_cast<int32_t>(length));
    uint16_t shapes = 0, textures = 0, shape_band = 0, texture_band = 0;
    // A split equal to its count leaves band 2 empty. A larger one would send set_deviation's band
    // 1 loop past the last coefficient.
    if (!read_kit_header(&device, CONTROLS_MAGIC) || !device.get_uint16(&shapes) || !device.get_uint16(&textures)
        || !device.get_uint16(&shape_band) || !device.get_uint16(&texture_band) || shapes == 0 || textures == 0
        || shapes > KIT_MAX_COEFFICIENTS || textures > KIT_MAX_COEFFICIENTS || shape_band > shapes
        || texture_band > textures)
        return false;
    FACE_KIT_CONTROLS result;
    result.shape_count = shapes;
    result.texture_count = textures;
    result.shape_split = shape_band;
    result.texture_split = texture_band;
    for (KIT_RACE_GROUP &group : result.groups)
        if (!get_kit_floats(&device, shapes, &group.shape_mean) || !get_kit_floats(&device, shapes, &group.shape_spread)
            || !get_kit_floats(&device, textures, &group.texture_mean)
            || !get_kit_floats(&device, textures, &group.texture_spread))
            return false;
    uint32_t count = 0;
    // A control without its direction takes 19 bytes: three uint8 and four floats, 3 + 16. Ten
    // controls need at least 190 bytes left.
    if (!get_kit_count(&device, &count, MAX_CONTROLS, 19))
        return false;
    result.controls.resize(count);
    for (KIT_CONTROL &control : result.controls) {
        uint8_t kind = 0, selector = 0, group = 0;
        // A scale of 0 is refused because set_control divides by it. The negated comparison also
        // refuses a NaN limit.
        if (!device.get_uint8(&kind) || !device.get_uint8(&selector) || !device.get_uint8(&group)
            || kind > static_cast<uint8_t>(KIT_CONTROL_KIND::RACE_MIX)
            || selector > static_cast<uint8_t>(KIT_SELECTOR::TEXTURE) || group >= KIT_RACE_GROUPS
            || !device.get_float(&control.offset) || !device.get_float(&control.scale)
            || !std::isfinite(control.scale) || control.scale == 0 || !device.get_float(&control.lowest)
            || !device.get_float(&control.highest) || !(control.lowest <= control.highest)
            || !std::isfinite(control.offset))
            return false;
        control.kind = static_cast<KIT_CONTROL_KIND>(kind);
        control.selector = static_cast<KIT_SELECTOR>(selector);
        control.race_group = group;
        // Sized from result, since this object's own counts are 0 after the reset.
        if (!get_kit_floats(&device, result.coefficient_count(control.selector), &control.direction))
            return false;
    }
    if (device.remaining() != 0)
        return false;
    result.loaded = true;
    *this = std::move(result);
    return true;
}

const KIT_CONTROL *FACE_KIT_CONTROLS::find(KIT_CONTROL_KIND kind, KIT_SELECTOR selector, int group) const
{
    const KIT_CONTROL *fallback = nullptr;
    for (const KIT_CONTROL &control : controls) {
        if (control.kind != kind || control.selector != selector)
            continue;
        // A group 0 control is only remembered, as the group's own may come later. With controls
        // for groups 0 and 1, asking for 3 gives that of 0.
        if (control.race_group == group)
            return &control;
        if (control.race_group == 0)
            fallback = &control;
    }
    return fallback;
}
