// skin_test.cpp - the skin description: ordering and lookups, adding
// records, reset, the release of its pictures, and the stream form of the
// description and style sets.
#include "ui/toolkit/skin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/message.h"
#include "support/platform_error_catcher.h"
#include "support/test_home.h"
#include "support/truncation.h"
#include "ui/toolkit/image_cache.h"

namespace {

// Overwrites the automatic "Style Set N" name, so tests can also add empty and duplicate names.
void add_named_style(WM_DLX_APP_INFO *skin, const char *name)
{
    skin->add_style_set()->name = name;
}

}   // namespace

TEST(SkinLookup, CaseSensitiveSortedSearchWithIndex)
{
    WM_DLX_APP_INFO skin;
    for (const char *name : {"button", "Button", "", "menu", "Button"})
        add_named_style(&skin, name);
    skin.add_image()->name = "b";
    skin.add_image()->name = "a";
    // The indexes checked below are positions in the sorted lists. The images were added as b, a
    // and become a, b, so "b" is found at 1; unsorted it would be at 0.
    skin.sort_lists();

    // 99 is neither a position in the list nor the -1 of a miss, so it shows whether the lookup
    // wrote the index at all.
    int32_t index = 99;
    ASSERT_NE(skin.find_style_set("button", &index), nullptr);
    EXPECT_EQ(skin.style_sets[index]->name, "button");
    EXPECT_EQ(skin.find_style_set("", &index)->name, "");   // the empty name sorts first
    EXPECT_EQ(index, 0);
    // A miss sets the index to -1 and does not leave the 0 of the search before. The index
    // argument may also be left out, as in the next lookup.
    EXPECT_EQ(skin.find_style_set("BUTTON", &index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(skin.find_style_set("Button")->name, "Button");   // one of the two

    ASSERT_NE(skin.find_image("b", &index), nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(skin.find_image("c", &index), nullptr);
    EXPECT_EQ(index, -1);
}

TEST(SkinLookup, UnnamedRecordsAreNumberedAndFontIdsFound)
{
    WM_DLX_APP_INFO skin;
    // Names count from 1 while the list counts from 0, so colours[2] is "Colour 3". Each list has
    // its own count: the first constant is number 1 although three colours exist.
    for (int i = 0; i < 3; ++i)
        skin.add_colour();
    EXPECT_EQ(skin.colours[0]->name, "Colour 1");
    EXPECT_EQ(skin.colours[2]->name, "Colour 3");
    EXPECT_EQ(skin.add_constant()->name, "Constant 1");
    EXPECT_EQ(skin.add_style_set()->name, "Style Set 1");

    // This pointer is used again after another font is added and the list is sorted, so records
    // must keep their address through both.
    WM_DLX_FONT_INFO *late = skin.add_font();
    late->name = "zeta";
    late->font_id = 30;
    WM_DLX_FONT_INFO *early = skin.add_font();
    early->name = "alpha";
    early->font_id = 31;
    // The fonts arrive unsorted; the lookup sorts them itself.
    EXPECT_EQ(find_skin_font_id("alpha", &skin), 31);
    EXPECT_EQ(find_skin_font_id("missing", &skin), -1);
    late->font_id = early->font_id = 255;   // no renderer slots to give back
}

TEST(SkinReset, BringsBackEveryDefault)
{
    // One value of each sort is changed: the name, scalars, two of the built-in styles and a list.
    // The checks after the reset also cover defaults that were not touched, such as s26.
    WM_DLX_APP_INFO skin;
    skin.name = "changed";
    skin.scalars.s1 = 1;
    skin.scalars.s33 = 9;
    skin.style_a.shading_type = 0;
    skin.style_d.drawing_flags = 0;
    skin.add_colour();
    skin.reset();
    EXPECT_TRUE(skin.name.empty());
    EXPECT_EQ(skin.scalars.s1, 800);
    EXPECT_EQ(skin.scalars.s26, 0x47C);
    EXPECT_EQ(skin.scalars.s33, 1);
    EXPECT_EQ(skin.style_a.shading_type, 3);
    // 267 is 0x10B, that is 0x100, 0x8, 0x2 and 0x1 together.
    EXPECT_EQ(skin.style_a.drawing_flags, 267u);
    EXPECT_EQ(skin.style_a.colours[WM_STYLE_SET::BG_COLOUR], 0xFFFFD000u);
    EXPECT_EQ(skin.style_d.drawing_flags, 1u);
    EXPECT_EQ(skin.style_d.colours[WM_STYLE_SET::HIGHLIGHT_COLOUR], 0xFFFF0000u);
    EXPECT_TRUE(skin.colours.empty());
}

TEST(StyleSetStream, RoundTripAndCutsFail)
{
    WM_STYLE_SET style;
    style.name = "button";
    style.image_filename = "btn";
    // The top byte is 0x80 instead of the usual 0xFF, so a stream that forced or dropped it would
    // be noticed.
    style.colours[WM_STYLE_SET::UNDERLINE_COLOUR] = 0x80FF0000;
    style.drawing_flags = SSF_DRAW_BORDER | SSF_REFLECT_TEXT;
    style.extended_flags = 0x8000000;
    style.font_id = 24;
    style.grid_two_tone_value = 7;
    MESSAGE device;
    ASSERT_TRUE(style.put_to_data_device(&device));

    // Writing leaves the position at the end; without the rewind the read would find no bytes.
    device.rewind();
    WM_STYLE_SET back;
    ASSERT_TRUE(back.get_from_data_device(&device));
    EXPECT_EQ(back.name, "button");
    EXPECT_EQ(back.image_filename, "btn");
    EXPECT_EQ(back.colours[WM_STYLE_SET::UNDERLINE_COLOUR], 0x80FF0000u);
    EXPECT_EQ(back.drawing_flags, style.drawing_flags);
    EXPECT_EQ(back.extended_flags, 0x8000000u);
    EXPECT_EQ(back.font_id, 24);
    EXPECT_EQ(back.grid_two_tone_value, 7);
    // Never set above, so the default has to survive the round trip as well.
    EXPECT_EQ(back.border_left_gap, -1);

    // Reads the first cut bytes into a new style set each time, so no attempt sees fields filled
    // by another. The -1 below means that no shortened stream was accepted.
    const auto reads = [&](size_t cut) {
        MESSAGE part(device.bytes(), static_cast<int32_t>(cut));
        WM_STYLE_SET partial;
        return partial.get_from_data_device(&part);
    };
    EXPECT_EQ(first_cut_that_reads(static_cast<size_t>(device.size()), reads), -1);
    std::vector<uint8_t> newer(device.bytes(), device.bytes() + device.size());
    // The stream starts with its version, so raising the first byte makes an otherwise intact
    // stream look newer, and it must be refused for that alone.
    newer[0] = STYLE_SET_STREAM_VERSION + 1;
    MESSAGE future(newer.data(), static_cast<int32_t>(newer.size()));
    EXPECT_FALSE(back.get_from_data_device(&future));
}

TEST(SkinStream, DescriptionRoundTripKeepsListsAndReferences)
{
    WM_DLX_APP_INFO skin;
    skin.name = "round";
    skin.scalars.s21 = 7;
    add_named_style(&skin, "a_style");
    add_named_style(&skin, "b_style");
    skin.add_colour()->name = "ACCENT";
    skin.colours[0]->colour = 0xFF2F6F9F;
    skin.add_constant()->name = "UPPER_AREA_HEIGHT";
    skin.constants[0]->value.set_from_text(PARAMETER_SLOT::VALUE, "24");
    WM_DLX_IMAGE_INFO *image = skin.add_image();
    image->name = "MENU_ARROW_RIGHT";
    skin.dialogs.push_back(std::make_unique<WM_DLX_DIALOG_INFO>());
    skin.dialogs[0]->name = "dialog";
    skin.dialogs[0]->objects.emplace_back();
    // A reference into the vector: adding another object to this dialog could move the element and
    // leave it dangling. Adding a child is fine, as children are a separate vector.
    WM_DLX_OBJECT_INFO &object = skin.dialogs[0]->objects[0];
    // Needs 33 bits; a stream that kept only 32 would bring back 0x23456789.
    object.o2_kind = 0x123456789ULL;
    // Refers to the second set, so a reader that fell back to the first entry would fail.
    object.o15_style = skin.style_sets[1].get();
    object.o23_image = image;
    object.o20 = 5;
    object.children.emplace_back();
    skin.areas.emplace_back();
    skin.areas[0].pages.emplace_back();
    skin.areas[0].pages[0].image = image;
    skin.areas[0].pages[0].extra.set("extra");

    MESSAGE device;
    ASSERT_TRUE(skin.put_to_data_device(&device));
    device.rewind();
    WM_DLX_APP_INFO back;
    ASSERT_TRUE(back.get_from_data_device(&device));
    // The reader must take exactly what the writer put; a remainder would mean the two disagree on
    // the layout.
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(back.name, "round");
    EXPECT_EQ(back.scalars.s21, 7);
    ASSERT_EQ(back.style_sets.size(), 2u);
    EXPECT_EQ(back.colours[0]->colour, 0xFF2F6F9Fu);
    EXPECT_EQ(back.constants[0]->value.get_integer(PARAMETER_SLOT::VALUE), 24);
    ASSERT_EQ(back.dialogs.size(), 1u);
    const WM_DLX_OBJECT_INFO &read = back.dialogs[0]->objects[0];
    EXPECT_EQ(read.o2_kind, 0x123456789ULL);
    // References have to be rebuilt against the lists of the description just read. An address
    // from the original skin would fail here, even though its style set has the same content.
    EXPECT_EQ(read.o15_style, back.style_sets[1].get());
    EXPECT_EQ(read.o23_image, back.images[0].get());
    // A reference that was never set comes back as null, not as the first style set.
    EXPECT_EQ(read.o27_style, nullptr);
    EXPECT_EQ(read.o20, 5);
    EXPECT_EQ(read.children.size(), 1u);
    EXPECT_EQ(back.areas[0].pages[0].image, back.images[0].get());
    EXPECT_STREQ(back.areas[0].pages[0].extra.c_str(), "extra");
}

TEST(SkinStream, ForgedCountsFailWithoutAllocating)
{
    WM_DLX_APP_INFO skin;
    MESSAGE device;
    ASSERT_TRUE(skin.put_to_data_device(&device));
    // The style-set count follows the fixed block; make it huge, then negative.
    std::vector<uint8_t> bytes(device.bytes(), device.bytes() + device.size());
    // In an empty skin the style-set count is the first of the last seven 4-byte values, 28 bytes
    // before the end: in a stream of 500 bytes it would be at 472. The offset has to change if the
    // data after that count grows or shrinks.
    const size_t count_at = bytes.size() - 7 * 4;
    // The largest int32_t would ask for over two billion records, and -1 turns into a huge size if
    // it is taken as unsigned.
    for (int32_t forged : {0x7FFFFFFF, -1}) {
        // Copied bytewise because the offset need not be aligned for an int32_t.
        std::memcpy(&bytes[count_at], &forged, 4);
        MESSAGE damaged(bytes.data(), static_cast<int32_t>(bytes.size()));
        WM_DLX_APP_INFO back;
        EXPECT_FALSE(back.get_from_data_device(&damaged)) << forged;
    }
}

TEST(SkinLifecycle, OneSkinOnlyAndFreedAtExit)
{
    PLATFORM_ERROR_CATCHER catcher;
    // current_skin is global, so a skin left over from an earlier test would make the first
    // init_current_skin fail.
    ASSERT_EQ(current_skin, nullptr);
    init_current_skin();
    ASSERT_NE(current_skin, nullptr);
    // A second call raises an error instead of replacing the skin that is already there.
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([] { init_current_skin(); }), 108);
    free_current_skin();
    EXPECT_EQ(current_skin, nullptr);
}

// A program that ends without its teardown (exit() past the session's end)
// still holds its skin: the skin gives its images back to the image cache
// as it goes, so the cache must outlive it whichever was asked for first.
// The child is a fresh run of this test alone: the skin is made first.
TEST(SkinLifecycle, ASkinHeldAtExitGivesItsImagesBackToALiveCache)
{
    // The default style forks the running process, along with any cache that earlier tests have
    // already made, and the order under test would be lost.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child only. std::exit still destroys static objects, which is when the
    // skin returns its image; a crash there ends the child without code 0. Code 2 reports that
    // there was no image to return, so the test cannot pass without one.
    EXPECT_EXIT(
        {
            init_current_skin();
            WM_DLX_IMAGE_INFO *info = current_skin->add_image();
            info->image = get_image_cache()->get_image("$DATA/no_such_folder", "no_such_image.png", 0);
            std::exit(info->image ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

// A run that draws no screen lets the skin's pictures go: the records hold
// none, the cache keeps only what someone else still holds, and that goes
// with its last user.
TEST(SkinLifecycle, ReleasedImagesLeaveTheSkinAndTheCache)
{
    TEST_HOME home;
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_existing_path(home.path().c_str()));
    IMAGE picture;
    picture.create(2, 2);
    picture.fill(0xFF112233u, true);
    ASSERT_TRUE(picture.save_png_file(folder, "skin_only.png"));
    ASSERT_TRUE(picture.save_png_file(folder, "shared.png"));
    init_current_skin();
    IMAGE_CACHE *cache = get_image_cache();
    // The cache is shared by the process and may already hold entries, so the counts below are
    // relative to this one.
    const int32_t entries_before = cache->entry_count();
    WM_DLX_IMAGE_INFO *skin_only = current_skin->add_image();
    skin_only->image = cache->get_image(home.path().c_str(), "skin_only.png", 0);
    WM_DLX_IMAGE_INFO *shared = current_skin->add_image();
    shared->image = cache->get_image(home.path().c_str(), "shared.png", 0);
    // The same file asked for twice gives the same image and one entry with two users, so three
    // requests add only two entries.
    IMAGE *held_elsewhere = cache->get_image(home.path().c_str(), "shared.png", 0);
    ASSERT_NE(skin_only->image, nullptr);
    ASSERT_EQ(held_elsewhere, shared->image);
    ASSERT_EQ(cache->entry_count(), entries_before + 2);

    // Drops only the skin's own hold on each picture. skin_only.png had no other user and leaves
    // the cache; shared.png stays for held_elsewhere. The records remain in the skin with a null
    // image.
    release_skin_images();
    EXPECT_EQ(skin_only->image, nullptr);
    EXPECT_EQ(shared->image, nullptr);
    EXPECT_EQ(cache->entry_count(), entries_before + 1);
    cache->release_image(held_elsewhere);
    EXPECT_EQ(cache->entry_count(), entries_before);
    // Comes last because skin_only and shared point to records that the skin owns.
    free_current_skin();
}

TEST(StyleSetCopy, TakesOverEveryAttribute)
{
    WM_STYLE_SET source;
    source.name = "grid";
    source.image_filename = "cells";
    source.shading_flags = 0xF0;
    source.colours[WM_STYLE_SET::DISABLED_TEXT_COLOUR] = 0xFF445566;
    source.extended_flags = 0x2000;
    source.cell_bottom_gap = 3;
    source.scrollbar_slider_width = 12;
    WM_STYLE_SET copy;
    // The source keeps the default 255, so the copy must lose this 7: defaults are copied too, not
    // just the values that were set.
    copy.font_id = 7;
    copy.copy_from(source);
    EXPECT_EQ(copy.name, "grid");
    EXPECT_EQ(copy.image_filename, "cells");
    EXPECT_EQ(copy.shading_flags, 0xF0);
    EXPECT_EQ(copy.colours[WM_STYLE_SET::DISABLED_TEXT_COLOUR], 0xFF445566u);
    EXPECT_EQ(copy.extended_flags, 0x2000u);
    EXPECT_EQ(copy.cell_bottom_gap, 3);
    EXPECT_EQ(copy.scrollbar_slider_width, 12);
    EXPECT_EQ(copy.font_id, 255);
}
