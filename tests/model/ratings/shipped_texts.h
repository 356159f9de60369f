// shipped_texts.h - the process's text engine with the shipped
// "text/english.xml", and a person token that gives the last name, for the
// tests of the texts about players.
#pragma once

#include <gtest/gtest.h>

#include "model/people/person.h"
#include "platform/folder.h"
#include "support/source_data.h"
#include "utilities/text_category.h"
#include "utilities/text_engine.h"
#include "utilities/text_tokens.h"

class ShippedTexts {
public:
    ShippedTexts()
    {
        FOLDER installed;
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        EXPECT_NE(prepare_text_engine(nullptr), nullptr);
        set_text_token_handler(TEXT_TOKEN_FAMILY::PERSON, person_last_name);
    }
    ~ShippedTexts()
    {
        set_text_token_handler(TEXT_TOKEN_FAMILY::PERSON, nullptr);
        delete_text_engine();
    }
    ShippedTexts(const ShippedTexts &) = delete;
    ShippedTexts &operator=(const ShippedTexts &) = delete;

private:
    // Every person token reads as the last name of the person it names.
    static void person_last_name(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
    {
        VOND_STRING token;
        token.set(name);
        const int index = take_text_token_index(&token, 5);
        const auto *person =
            static_cast<const PERSON *>(find_text_argument(category->arguments, TEXT_ARGUMENT_PERSON, index));
        if (!person)
            person = static_cast<const PERSON *>(find_text_argument(category->arguments, TEXT_ARGUMENT_PERSON, 1));
        out->set(person ? person->get_last_name() : "");
    }
};
