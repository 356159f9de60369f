// kit_model.cpp - random faces and linear controls of our kit.
#include "faces/kit/kit_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/platform_random.h"

namespace {

// Moves a face's coefficients about within the tables of FACE_KIT_CONTROLS. The model keeps a
// pointer to the controls, which must outlive it, and a current face whose list lengths must match
// theirs, as the loops index both together. reset_to_average and random_face also set the group
// that set_deviation, set_race_mix and the body mass calls use later. Control changes go through
// set_control, which measures the present value and adds the missing distance along the control's
// direction.
double uniform_above_zero(RANDOM_GENERATOR *generator)
{
    // Adding 1 keeps a zero word from reaching log as 0: it becomes 1/4294967297. The largest
    // 32-bit word still gives a little less than 1.
    return (static_cast<double>(next_random_word(generator)) + 1.0) / 4294967297.0;
}

// A standard normal draw (Box-Muller), cut to the random-face limit.
float normal_draw(RANDOM_GENERATOR *generator)
{
    const double radius = std::sqrt(-2.0 * std::log(uniform_above_zero(generator)));
    const double angle = 2.0 * std::numbers::pi * uniform_above_zero(generator);
    // Draws beyond the limit are moved to it, not drawn again, so each call takes exactly two
    // words from the generator.
    return std::clamp(static_cast<float>(radius * std::cos(angle)), -KIT_RANDOM_SPREADS, KIT_RANDOM_SPREADS);
}

float dot(const std::vector<float> &a, const std::vector<float> &b)
{
    float sum = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

} // namespace

bool FACE_KIT_MODEL::set_face(const FACE_KIT_FACE &face)
{
    if (static_cast<int>(face.shape.size()) != controls->coefficient_count(KIT_SELECTOR::SHAPE)
        || static_cast<int>(face.texture.size()) != controls->coefficient_count(KIT_SELECTOR::TEXTURE))
        return false;
    // The group stays that of the last reset or random face, so set_deviation measures the new
    // face against that group's mean.
    current = face;
    return true;
}

void FACE_KIT_MODEL::reset_to_average()
{
    current = FACE_KIT_FACE();
    group = 0;
    // Leaves both lists empty. If the controls are loaded after the model was made, call this
    // again or set_face before using the face.
    if (!controls->is_loaded())
        return;
    current.shape = controls->race_group(0).shape_mean;
    current.texture = controls->race_group(0).texture_mean;
}

bool FACE_KIT_MODEL::random_face(int race_group, RANDOM_GENERATOR *generator)
{
    if (race_group < 0 || race_group >= KIT_RACE_GROUPS || !controls->is_loaded())
        return false;
    const KIT_RACE_GROUP &spread = controls->race_group(race_group);
    // With mean 1 and spread 0.5, the limit of 2.5 keeps a coefficient between -0.25 and 2.25.
    for (size_t i = 0; i < current.shape.size(); ++i)
        current.shape[i] = spread.shape_mean[i] + spread.shape_spread[i] * normal_draw(generator);
    for (size_t i = 0; i < current.texture.size(); ++i)
        current.texture[i] = spread.texture_mean[i] + spread.texture_spread[i] * normal_draw(generator);
    group = race_group;
    return true;
}

float FACE_KIT_MODEL::control_value(KIT_CONTROL_KIND kind, KIT_SELECTOR selector, int race_group) const
{
    const KIT_CONTROL *control = controls->find(kind, selector, race_group);
    if (!control)
        return 0;
    const std::vector<float> &values = selector == KIT_SELECTOR::SHAPE ? current.shape : current.texture;
    return dot(values, control->direction) * control->scale + control->offset;
}

bool FACE_KIT_MODEL::set_control(KIT_CONTROL_KIND kind, KIT_SELECTOR selector, int race_group, float value)
{
    const KIT_CONTROL *control = controls->find(kind, selector, race_group);
    if (!control || !std::isfinite(value))
        return false;
    // Relies on a direction of unit length, where one step changes the value by scale. With scale
    // 10 and a value of 50, asking for 70 gives a change of 2. The value is not held to the
    // control's lowest and highest.
    const float change = (value - control_value(kind, selector, race_group)) / control->scale;
    std::vector<float> &values = coefficients(selector);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] += change * control->direction[i];
    return true;
}

bool FACE_KIT_MODEL::set_deviation(int band, KIT_SELECTOR selector, float scale)
{
    if ((band != 1 && band != 2) || !std::isfinite(scale) || !controls->is_loaded())
        return false;
    std::vector<float> &values = coefficients(selector);
    const KIT_RACE_GROUP &spread = controls->race_group(group);
    const std::vector<float> &mean = selector == KIT_SELECTOR::SHAPE ? spread.shape_mean : spread.texture_mean;
    const size_t split = static_cast<size_t>(controls->deviation_split(selector));
    std::vector<float> deviation(values.size(), 0.0f);
    for (size_t i = band == 1 ? 0 : split; i < (band == 1 ? split : values.size()); ++i)
        deviation[i] = values[i] - mean[i];
    // Out of every control's direction, so no control moves.
    for (const KIT_CONTROL &control : controls->all_controls())
        if (control.selector == selector && (control.race_group == group || control.race_group == 0)) {
            // Takes away the part lying along the direction. A deviation of (2, 0) and direction
            // (0.6, 0.8) give along 1.2 and leave (1.28, -0.96), whose dot product with the
            // direction is 0.
            const float along = dot(deviation, control.direction);
            for (size_t i = 0; i < deviation.size(); ++i)
                deviation[i] -= along * control.direction[i];
        }
    // Runs over all coefficients, since the subtraction above can reach outside the band. A scale
    // of 1 changes nothing and 0 removes the remaining deviation.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] += (scale - 1.0f) * deviation[i];
    return true;
}

bool FACE_KIT_MODEL::set_race_mix(float value)
{
    // Both calls run before the results are joined, so a missing shape control does not stop the
    // texture from moving; false can therefore mean that one of them moved.
    const bool shape = set_control(KIT_CONTROL_KIND::RACE_MIX, KIT_SELECTOR::SHAPE, group, value);
    const bool texture = set_control(KIT_CONTROL_KIND::RACE_MIX, KIT_SELECTOR::TEXTURE, group, value);
    return shape && texture;
}
