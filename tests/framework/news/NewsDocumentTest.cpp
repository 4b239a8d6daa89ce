/*
 * Checks how a news document in JSON becomes a notification. Parse returns either an owned
 * notification, as the first alternative of the result, or a fault with a text that says what is
 * wrong. The documents are put together from small fragments, so a row can leave out or replace
 * one part. The last test covers the stored flag that stops a message from being shown again,
 * which needs the options in the static registry.
 */
#include "framework/application/EntryPointBase.h"
#include "framework/local-storage/OptionsProviderBase.h"
#include "framework/news/ImageNotification.h"
#include "framework/news/NewsDocument.h"
#include "framework/news/TextNotification.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace orvanta;

namespace {

// A bare member without outer braces, to be joined with commas inside the data object.
const std::string Ok = R"("ok_button":{"text":"Open","action":"https://example.org/a"})";
const std::string Cancel = R"("cancel_button":{"text":"Later"})";

// The id is inserted as raw JSON, quotes included. That is how a row can pass 7 without quotes and
// get a number where a text is required.
std::string Text(const std::string& data, const std::string& id = R"("7")") {
    return R"({"id":)" + id + R"(,"type":"text","data":{)" + data + "}}";
}
std::string Image(const std::string& data) { return R"({"id":"pic","type":"image","data":{)" + data + "}}"; }
const std::string Picture = R"("free_package":"com.orvanta.shapes","background_x":"https://example.org/p.png")";

TEST(NewsDocument, TheFormsOfTheDocument) {
    struct Case {
        const char* name;
        std::string text;
        const char* fault; // empty: a notification is made
    };
    const std::string fullText = R"("title":"T","text":"M",)" + Ok + "," + Cancel;
    // The good rows also show what is tolerated: unknown keys are ignored, and paid_package and
    // prefix may be left out.
    const Case cases[] = {
        {"text", Text(fullText), ""},
        {"text with extra keys", Text(fullText + R"(,"colour":"red","ok":{"x":1})"), ""},
        {"image", Image(Picture), ""},
        {"image with its paid edition and a prefix", Image(Picture + R"(,"paid_package":"com.orvanta.full","prefix":"p")"),
         ""},
        {"not json", "{\"id\":", "it is not JSON"},
        {"an array", "[1,2]", "not a JSON object"},
        {"no id", R"({"type":"text","data":{}})", "\"id\" is missing"},
        {"an id that is a number", Text(fullText, "7"), "\"id\" is not a text"},
        {"an id that is a path", Text(fullText, R"("../x")"), "\"id\" must be"},
        {"no data", R"({"id":"7","type":"text"})", "\"data\" is missing"},
        {"data not an object", R"({"id":"7","type":"text","data":"x"})", "\"data\" is not an object"},
        {"an unknown kind", R"({"id":"7","type":"video","data":{}})", "neither \"text\" nor \"image\""},
        {"a text without title", Text(R"("text":"M",)" + Ok + "," + Cancel), "\"title\" is missing"},
        {"a title that is a number", Text(R"("title":5,"text":"M",)" + Ok + "," + Cancel), "\"title\" is not a text"},
        {"no cancel button", Text(R"("title":"T","text":"M",)" + Ok), "\"cancel_button\" is missing"},
        {"a link to a file", Text(R"("title":"T","text":"M","ok_button":{"text":"O","action":"file:///etc/passwd"},)" + Cancel),
         "\"action\" is not usable"},
        {"a plain http link elsewhere",
         Text(R"("title":"T","text":"M","ok_button":{"text":"O","action":"http://example.org"},)" + Cancel),
         "\"action\" is not usable"},
        {"an image without its picture", Image(R"("free_package":"com.orvanta.shapes")"), "\"background_x\" is missing"},
        {"a store id with a blank", Image(R"("free_package":"com orvanta","background_x":"https://e.org/p.png")"),
         "\"free_package\" must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewsDocument::Result result = NewsDocument::Parse(c.text);
        if (std::string(c.fault).empty()) {
            // The message after the assertion is evaluated only when it fails, and then the result
            // holds a Fault, so this std::get does not throw.
            ASSERT_TRUE(std::holds_alternative<std::unique_ptr<NotificationBase>>(result))
                << std::get<NewsDocument::Fault>(result).what;
        } else {
            ASSERT_TRUE(std::holds_alternative<NewsDocument::Fault>(result));
            const std::string& what = std::get<NewsDocument::Fault>(result).what;
            // Only a part of the message is compared, so its wording around that part can change
            // freely.
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
}

TEST(NewsDocument, TheFieldsOfEachKind) {
    auto text = NewsDocument::Parse(Text(R"("title":"T","text":"M",)" + Ok + "," + Cancel));
    // The result keeps ownership and the cast only borrows the pointer, so the result has to live
    // as long as the pointer is used. std::get<0> throws if the document was refused.
    const auto* t = dynamic_cast<TextNotification*>(std::get<0>(text).get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Id(), "7");
    EXPECT_EQ(t->Type(), "text");
    EXPECT_EQ(t->Title(), "T");
    EXPECT_EQ(t->Text(), "M");
    EXPECT_EQ(t->OkText(), "Open");
    EXPECT_EQ(t->OkAction(), "https://example.org/a");
    EXPECT_EQ(t->CancelText(), "Later");

    auto image = NewsDocument::Parse(Image(Picture + R"(,"paid_package":"com.orvanta.full")"));
    const auto* i = dynamic_cast<ImageNotification*>(std::get<0>(image).get());
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Prefix, "pic") << "without a prefix the id is the prefix";
    EXPECT_EQ(i->FreePackage, "com.orvanta.shapes");
    EXPECT_EQ(i->PaidPackage, "com.orvanta.full");
    EXPECT_EQ(i->BackgroundUrl, "https://example.org/p.png");
    // Parsing only notes the address of the picture; no picture is there yet.
    EXPECT_EQ(i->Background, nullptr);
    auto prefixed = NewsDocument::Parse(Image(Picture + R"(,"prefix":"spring")"));
    EXPECT_EQ(dynamic_cast<ImageNotification*>(std::get<0>(prefixed).get())->Prefix, "spring");
}

TEST(NewsDocument, AFollowedNotificationKeepsItsFlagUnderItsOwnKey) {
    EntryPointBase::ResetRegistry();
    test::TestWorld w;
    // The flags are kept through these options, so they must be set before the first question
    // about a flag.
    EntryPointBase::Options = std::make_shared<OptionsProviderBase>(w.Store(), w.Log(), w.Clock());
    auto seven = NewsDocument::Parse(Text(R"("title":"T","text":"M",)" + Ok + "," + Cancel));
    // The same message under another id, so only the id can tell the two flags apart.
    auto eight = NewsDocument::Parse(Text(R"("title":"T","text":"M",)" + Ok + "," + Cancel, R"("8")"));
    NotificationBase& n7 = *std::get<0>(seven);
    NotificationBase& n8 = *std::get<0>(eight);
    EXPECT_TRUE(n7.NeedShowLater()) << "nothing stored yet";
    n7.DoNotShowLater();
    EXPECT_FALSE(n7.NeedShowLater());
    EXPECT_TRUE(n8.NeedShowLater()) << "each message has its own flag";
    // The id is part of the key: notification_7 stands between NotificationLater and Value.
    // Another key would lose the flags already stored on devices.
    EXPECT_TRUE(w.Store().HasKey("NotificationLaternotification_7Value"));
    // The options were built on the store, log and clock of w, so they are dropped before w goes
    // at the end of the test.
    EntryPointBase::ResetRegistry();
}

} // namespace
