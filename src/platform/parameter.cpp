// parameter.cpp - PARAMETER: typed values, their clamping, text parsing and
// stream form.
#include "platform/parameter.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr size_t INTEGER_TEXT_SIZE = 50;

std::unique_ptr<char[]> copy_bytes(const char *bytes, size_t length)
{
    std::unique_ptr<char[]> copy(new (std::nothrow) char[length + 1]);
    if (!copy)
        return nullptr;
    if (length)
        std::memcpy(copy.get(), bytes, length);
    copy[length] = 0;
    return copy;
}

std::unique_ptr<char[]> copy_text(const char *text)
{
    return text ? copy_bytes(text, std::strlen(text)) : nullptr;
}

// Decimal parsing with the C library's scanning rules (leading blanks, a
// sign, base 10); false when the text starts with no number. Out-of-range
// numbers are cut to the target width as scanning does.
bool parse_signed(const char *text, long long *number)
{
    char *end = nullptr;
    errno = 0;
    *number = std::strtoll(text, &end, 10);
    return end != text;
}

bool parse_unsigned(const char *text, unsigned long long *number)
{
    char *end = nullptr;
    errno = 0;
    *number = std::strtoull(text, &end, 10);
    return end != text;
}

bool parse_double(const char *text, double *number)
{
    char *end = nullptr;
    *number = std::strtod(text, &end);
    return end != text;
}

// Truncation toward zero that stays defined for values outside int32.
int32_t truncate_to_int32(double number)
{
    if (std::isnan(number))
        return 0;
    if (number >= 2147483647.0)
        return INT32_MAX;
    if (number <= -2147483648.0)
        return INT32_MIN;
    return int32_t(number);
}

template <typename T> void clamp_number(T *value, T minimum, T maximum)
{
    if (*value < minimum)
        *value = minimum;
    if (*value > maximum)
        *value = maximum;
}

}  // namespace

PARAMETER::PARAMETER() = default;

PARAMETER::PARAMETER(const char *text)
{
    value.owned_text = copy_text(text ? text : "");
}

PARAMETER::PARAMETER(int32_t number, int32_t lowest, int32_t highest) : type_code(PARAMETER_INT32)
{
    minimum.int32 = lowest;
    maximum.int32 = highest;
    set_integer(PARAMETER_SLOT::VALUE, number);
}

PARAMETER::PARAMETER(const PARAMETER &other)
{
    copy_from(other);
}

PARAMETER::PARAMETER(PARAMETER &&other) noexcept
    : type_code(other.type_code), value(std::move(other.value)), minimum(std::move(other.minimum)),
      maximum(std::move(other.maximum))
{
    other.type_code = PARAMETER_TEXT;
    other.value.clear();
    other.minimum.clear();
    other.maximum.clear();
}

PARAMETER &PARAMETER::operator=(const PARAMETER &other)
{
    if (this != &other) {
        free_texts();
        copy_from(other);
    }
    return *this;
}

PARAMETER &PARAMETER::operator=(PARAMETER &&other) noexcept
{
    if (this != &other) {
        type_code = other.type_code;
        value = std::move(other.value);
        minimum = std::move(other.minimum);
        maximum = std::move(other.maximum);
        other.type_code = PARAMETER_TEXT;
        other.value.clear();
        other.minimum.clear();
        other.maximum.clear();
    }
    return *this;
}

PARAMETER::~PARAMETER() = default;

void PARAMETER::copy_from(const PARAMETER &other)
{
    type_code = other.type_code;
    value.raw = other.value.raw;
    minimum.raw = other.minimum.raw;
    maximum.raw = other.maximum.raw;
    value.owned_text = copy_text(other.value.owned_text.get());
    minimum.owned_text = copy_text(other.minimum.owned_text.get());
    maximum.owned_text = copy_text(other.maximum.owned_text.get());
}

// The minimum and maximum texts are owned too, so all three are freed.
void PARAMETER::free_texts()
{
    value.owned_text.reset();
    minimum.owned_text.reset();
    maximum.owned_text.reset();
}

void PARAMETER::set_type(int32_t type)
{
    type_code = type;
    value.clear();
    minimum.clear();
    maximum.clear();
}

PARAMETER::CELL &PARAMETER::cell(PARAMETER_SLOT slot)
{
    return slot == PARAMETER_SLOT::VALUE ? value : slot == PARAMETER_SLOT::MINIMUM ? minimum : maximum;
}

const PARAMETER::CELL &PARAMETER::cell(PARAMETER_SLOT slot) const
{
    return slot == PARAMETER_SLOT::VALUE ? value : slot == PARAMETER_SLOT::MINIMUM ? minimum : maximum;
}

void PARAMETER::set_integer(PARAMETER_SLOT slot, int32_t number)
{
    CELL &target = cell(slot);
    switch (type_code) {
    case PARAMETER_INT8: target.int8 = int8_t(number); break;
    case PARAMETER_UINT8: target.uint8 = uint8_t(number); break;
    case PARAMETER_INT16: target.int16 = int16_t(number); break;
    case PARAMETER_UINT16: target.uint16 = uint16_t(number); break;
    case PARAMETER_INT32: target.int32 = number; break;
    case PARAMETER_UINT32: target.uint32 = uint32_t(number); break;
    case PARAMETER_FLOAT: target.float32 = float(number); break;
    case PARAMETER_DOUBLE: target.float64 = double(number); break;
    case PARAMETER_TEXT: {
        target.owned_text.reset(new (std::nothrow) char[INTEGER_TEXT_SIZE]);
        if (!target.owned_text)
            return;
        std::snprintf(target.owned_text.get(), INTEGER_TEXT_SIZE, "%d", number);
        break;
    }
    default:
        // A number would become a reference to nowhere; other codes hold nothing.
        return;
    }
    clamp();
}

bool PARAMETER::set_from_text(PARAMETER_SLOT slot, const char *text)
{
    CELL &target = cell(slot);
    if (type_code == PARAMETER_TEXT) {
        target.owned_text = copy_text(text ? text : "");
        return target.owned_text != nullptr;
    }
    if (type_code == PARAMETER_TEXT_REFERENCE) {
        target.borrowed_text = text;
        return true;
    }
    if (!text)
        return true;
    long long number = 0;
    unsigned long long positive = 0;
    double real = 0;
    switch (type_code) {
    case PARAMETER_INT8:
        if (parse_signed(text, &number))
            target.int8 = int8_t(int16_t(number));
        break;
    case PARAMETER_UINT8:
        if (parse_unsigned(text, &positive))
            target.uint8 = uint8_t(uint16_t(positive));
        break;
    case PARAMETER_INT16:
        if (parse_signed(text, &number))
            target.int16 = int16_t(number);
        break;
    case PARAMETER_UINT16:
        if (parse_unsigned(text, &positive))
            target.uint16 = uint16_t(positive);
        break;
    case PARAMETER_INT32:
        if (parse_signed(text, &number))
            target.int32 = int32_t(number);
        break;
    case PARAMETER_UINT32:
        if (parse_unsigned(text, &positive))
            target.uint32 = uint32_t(positive);
        break;
    case PARAMETER_FLOAT:
        if (parse_double(text, &real))
            target.float32 = float(real);
        break;
    case PARAMETER_DOUBLE:
        if (parse_double(text, &real))
            target.float64 = real;
        break;
    default:
        return true;
    }
    clamp();
    return true;
}

bool PARAMETER::set_text_bytes(PARAMETER_SLOT slot, const char *bytes, size_t length)
{
    if (type_code != PARAMETER_TEXT)
        return false;
    CELL &target = cell(slot);
    target.owned_text = copy_bytes(bytes ? bytes : "", bytes ? length : 0);
    return target.owned_text != nullptr;
}

int32_t PARAMETER::get_integer(PARAMETER_SLOT slot) const
{
    const CELL &source = cell(slot);
    switch (type_code) {
    case PARAMETER_INT8: return source.int8;
    case PARAMETER_UINT8: return source.uint8;
    case PARAMETER_INT16: return source.int16;
    case PARAMETER_UINT16: return source.uint16;
    case PARAMETER_INT32: return source.int32;
    case PARAMETER_UINT32: return int32_t(source.uint32);
    case PARAMETER_FLOAT: return truncate_to_int32(source.float32);
    case PARAMETER_DOUBLE: return truncate_to_int32(source.float64);
    case PARAMETER_TEXT: {
        long long number = 0;
        const char *text = source.owned_text.get();
        return text && parse_signed(text, &number) ? int32_t(number) : 0;
    }
    default:
        return 0;
    }
}

double PARAMETER::get_double(PARAMETER_SLOT slot) const
{
    const CELL &source = cell(slot);
    switch (type_code) {
    case PARAMETER_FLOAT: return source.float32;
    case PARAMETER_DOUBLE: return source.float64;
    case PARAMETER_UINT32: return source.uint32;
    case PARAMETER_TEXT: {
        double number = 0;
        const char *text = source.owned_text.get();
        return text && parse_double(text, &number) ? number : 0;
    }
    default:
        return get_integer(slot);
    }
}

const char *PARAMETER::get_text(PARAMETER_SLOT slot) const
{
    if (type_code == PARAMETER_TEXT)
        return cell(slot).owned_text.get();
    if (type_code == PARAMETER_TEXT_REFERENCE)
        return cell(slot).borrowed_text;
    return nullptr;
}

void PARAMETER::clamp()
{
    switch (type_code) {
    case PARAMETER_INT8: clamp_number(&value.int8, minimum.int8, maximum.int8); break;
    case PARAMETER_UINT8: clamp_number(&value.uint8, minimum.uint8, maximum.uint8); break;
    case PARAMETER_INT16: clamp_number(&value.int16, minimum.int16, maximum.int16); break;
    case PARAMETER_UINT16: clamp_number(&value.uint16, minimum.uint16, maximum.uint16); break;
    case PARAMETER_INT32: clamp_number(&value.int32, minimum.int32, maximum.int32); break;
    case PARAMETER_UINT32: clamp_number(&value.uint32, minimum.uint32, maximum.uint32); break;
    case PARAMETER_FLOAT: clamp_number(&value.float32, minimum.float32, maximum.float32); break;
    case PARAMETER_DOUBLE: clamp_number(&value.float64, minimum.float64, maximum.float64); break;
    default: break;   // texts are not clamped
    }
}

// Stream form: the type byte, then value, minimum and maximum in the width
// of the type. A reference is written as eight zero bytes: an address means
// nothing outside this run of the program.
bool PARAMETER::put_cell(DATA_DEVICE *device, const CELL &source) const
{
    switch (type_code) {
    case PARAMETER_INT8:
    case PARAMETER_UINT8: return device->put_int8(source.uint8);
    case PARAMETER_INT16: return device->put_int16(source.int16);
    case PARAMETER_UINT16: return device->put_uint16(source.uint16);
    case PARAMETER_INT32: return device->put_int32(source.int32);
    case PARAMETER_UINT32: return device->put_uint32(source.uint32);
    case PARAMETER_FLOAT: return device->put_float(source.float32);
    case PARAMETER_DOUBLE: return device->put_double(source.float64);
    case PARAMETER_TEXT: return device->put_string(source.owned_text.get());
    case PARAMETER_TEXT_REFERENCE: return device->put_uint64(0);
    default: return true;
    }
}

bool PARAMETER::get_cell(DATA_DEVICE *device, CELL *target)
{
    switch (type_code) {
    case PARAMETER_INT8:
    case PARAMETER_UINT8: return device->get_int8(&target->uint8);
    case PARAMETER_INT16: return device->get_int16(&target->int16);
    case PARAMETER_UINT16: return device->get_uint16(&target->uint16);
    case PARAMETER_INT32: return device->get_int32(&target->int32);
    case PARAMETER_UINT32: return device->get_uint32(&target->uint32);
    case PARAMETER_FLOAT: return device->get_float(&target->float32);
    case PARAMETER_DOUBLE: return device->get_double(&target->float64);
    case PARAMETER_TEXT: return device->get_string(&target->owned_text);
    case PARAMETER_TEXT_REFERENCE: {
        uint64_t ignored;
        target->borrowed_text = nullptr;
        return device->get_uint64(&ignored);
    }
    default: return true;
    }
}

bool PARAMETER::put_to_data_device(DATA_DEVICE *device)
{
    return device->put_int8(uint8_t(type_code))
        && put_cell(device, value)
        && put_cell(device, minimum)
        && put_cell(device, maximum);
}

bool PARAMETER::get_from_data_device(DATA_DEVICE *device)
{
    free_texts();
    uint8_t code;
    if (!device->get_int8(&code))
        return false;
    type_code = code;
    value.clear();
    minimum.clear();
    maximum.clear();
    if (!get_cell(device, &value) || !get_cell(device, &minimum) || !get_cell(device, &maximum))
        return false;
    clamp();
    return true;
}
