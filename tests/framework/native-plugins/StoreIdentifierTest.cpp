/*
 * Checks the three text rules for store ids: which ids are valid, how a text is encoded as a query
 * value, and how an untidy text is shortened and cleaned for the log.
 */
#include "framework/native-plugins/StoreIdentifier.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

using orvanta::StoreIdentifier;

TEST(StoreIdentifier, OnlyStoreIdentifierCharactersPass) {
    for (const std::string& id : std::initializer_list<std::string>{
             "com.orvanta.sorting", "B0ORVSRT01", "2940100000011", "a_b-c.d",
             std::string(StoreIdentifier::MaxLength, 'x')})
        EXPECT_TRUE(StoreIdentifier::IsValid(id)) << id;
    // The length passed with "a\0b" keeps the zero byte, which would otherwise end the text after
    // a. MaxLength itself is still valid, one more is not.
    for (const std::string& id : std::initializer_list<std::string>{
             "", "com.t x", "com.t/x", "com.t?x=1", "com.t&x", "com.t%20", "com.t\n", "com.t;x",
             "\xC3\xA9t\xC3\xA9", std::string("a\0b", 3),
             std::string(StoreIdentifier::MaxLength + 1, 'x')})
        EXPECT_FALSE(StoreIdentifier::IsValid(id)) << StoreIdentifier::ForLog(id);
}

TEST(StoreIdentifier, PercentEncodingKeepsOnlyUnreservedCharacters) {
    const struct {
        std::string text;
        const char* encoded;
    } cases[] = {
        {"Orvanta", "Orvanta"},
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"Kids & Co", "Kids%20%26%20Co"},
        {"q=1#x?y/z:", "q%3D1%23x%3Fy%2Fz%3A"},
        {"\xC3\xA9", "%C3%A9"}, // bytes above 127 are not sign-extended
        {std::string("a\0b", 3), "a%00b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoreIdentifier::PercentEncode(c.text), c.encoded);
}

TEST(StoreIdentifier, LogTextStaysOnOneShortLine) {
    EXPECT_EQ(StoreIdentifier::ForLog("a\nb\tc\x7F"), "a?b?c?");
    // 70 characters are cut to the first 64 and three dots are added, so the result is 67 long.
    EXPECT_EQ(StoreIdentifier::ForLog(std::string(70, 'x')), std::string(64, 'x') + "...");
}
