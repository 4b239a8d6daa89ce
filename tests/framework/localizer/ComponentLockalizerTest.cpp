/*
 * Checks that a component writes a per-language value into a named field of another component, and
 * that the language is worked out from the device, the selected name and the list of supported
 * languages. One small world holds the localizer, the target and the field registry. The language
 * settings have to be in place before the object with the words is activated, because the tests
 * read the target straight afterwards without stepping a frame. Failures are seen in the world's
 * log and in the target keeping its starting values.
 */
#include "engine/anim/FieldRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/localizer/AppLocalizer.h"
#include "framework/localizer/ComponentLockalizer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::SystemLanguage;

// A component with a word and a size set by name.
class Sign final : public engine::Component {
public:
    // Neither starting value appears among the words below, so finding it unchanged proves that
    // nothing was written.
    std::string Word = "built";
    float Size = 1;
};

struct LockalizerWorld {
    test::TestWorld world;
    orvanta::AppLocalizer* localizer = nullptr;
    Sign* sign = nullptr;
    std::shared_ptr<engine::FieldRegistry> fields = std::make_shared<engine::FieldRegistry>();

    LockalizerWorld() {
        // The registered type name has to match TargetType in Localize. The member pointers tie
        // each field name to its storage, so a name left out here cannot be set.
        fields->Register<Sign>("Sign").Field("Word", &Sign::Word).Field("Size", &Sign::Size);
        localizer = &world.Scene().CreateObject("App").AddComponent<orvanta::AppLocalizer>();
        sign = &world.Scene().CreateObject("Sign").AddComponent<Sign>();
    }
    // A word per language for the sign, built inactive and then shown, as a template is.
    orvanta::ComponentLockalizer& Localize(const char* field = "Word") {
        engine::SceneObject& holder = world.Scene().CreateObject("Words");
        // Inactive before the component is added, so it does not start with its fields still
        // empty. On an active object it would complain about a missing target, as a later test
        // shows.
        holder.SetActive(false);
        auto& l = holder.AddComponent<orvanta::ComponentLockalizer>();
        l.AppLocalizer = localizer;
        l.TargetComponent = sign;
        l.TargetType = "Sign";
        l.TargetField = field;
        l.Fields = fields;
        l.DefaultValue = orvanta::SerializableValue::OfString("seconds");
        // The two lists run in parallel: German at index 0 goes with "Sekunden", French at index 1
        // with "secondes". A language in neither place takes DefaultValue.
        l.LanguageObjectPair = {SystemLanguage::German, SystemLanguage::French};
        l.LocalizationValues = {orvanta::SerializableValue::OfString("Sekunden"),
                                orvanta::SerializableValue::OfString("secondes")};
        holder.SetActive(true);
        return l;
    }
};

TEST(ComponentLockalizer, SetsTheFieldToTheCurrentLanguagesValueOrTheDefault) {
    struct Case {
        bool system;
        SystemLanguage device;
        const char* selected;
        const char* word;
    };
    // The selected name counts only when system is false: a German device with "French" selected
    // gives "secondes". "Default" is accepted as a name and ends at the default word.
    for (const Case c : {Case{true, SystemLanguage::German, "", "Sekunden"},
                         Case{true, SystemLanguage::French, "", "secondes"},
                         Case{true, SystemLanguage::Italian, "", "seconds"}, // not listed
                         Case{true, SystemLanguage::English, "", "seconds"},
                         Case{false, SystemLanguage::German, "French", "secondes"},
                         Case{false, SystemLanguage::German, "Default", "seconds"}}) {
        SCOPED_TRACE(std::string(engine::LanguageName(c.device)) + " / " + c.selected);
        LockalizerWorld w;
        w.localizer->SystemLanguage = c.system;
        w.localizer->DeviceLanguage = c.device;
        w.localizer->SelectedLanguage = c.selected;
        w.Localize();
        EXPECT_EQ(w.sign->Word, c.word);
    }
}

TEST(ComponentLockalizer, WithoutATargetOrWithTheWrongFieldItSaysSoAndChangesNothing) {
    {
        LockalizerWorld w;
        w.localizer->DeviceLanguage = SystemLanguage::German;
        engine::SceneObject& holder = w.world.Scene().CreateObject("Words");
        // This holder is active from the start and gets no target, field or type, only a
        // localizer.
        holder.AddComponent<orvanta::ComponentLockalizer>().AppLocalizer = w.localizer;
        EXPECT_TRUE(w.world.LogContains("ComponentLockalizer needs both TargetComponent and TargetField set"));
        EXPECT_EQ(w.sign->Word, "built");
    }
    {
        LockalizerWorld w;
        w.localizer->DeviceLanguage = SystemLanguage::German;
        // The German entry is the text "Sekunden" while Size is a float, so the kinds do not match
        // and Size stays 1.
        w.Localize("Size"); // words for a number
        EXPECT_TRUE(w.world.LogContains("the value for Sign.Size is not a"));
        EXPECT_EQ(w.sign->Size, 1);
        w.Localize("Colour");
        EXPECT_TRUE(w.world.LogContains("Sign has no field Colour"));
        EXPECT_EQ(w.sign->Word, "built");
    }
}

TEST(AppLocalizer, ANameOfNoLanguageOrALanguageTheGameLacksIsEnglishSaidOnce) {
    struct Case {
        bool system;
        SystemLanguage device;
        const char* selected;
        SystemLanguage expected;
        const char* said; // nullptr: nothing said
    };
    // With system set, the device language must be in the supported list; otherwise the selected
    // name is parsed and then used. "Default" also ends at English, but silently, unlike
    // "Klingon".
    for (const Case c :
         {Case{true, SystemLanguage::German, "", SystemLanguage::German, nullptr},
          Case{true, SystemLanguage::Italian, "", SystemLanguage::English, "Italian is not among the game's languages"},
          Case{true, SystemLanguage::Unknown, "", SystemLanguage::English, "Unknown is not among the game's languages"},
          Case{false, SystemLanguage::German, "Klingon", SystemLanguage::English, "\"Klingon\" is no language"},
          Case{false, SystemLanguage::German, "Spanish", SystemLanguage::Spanish, nullptr},
          Case{false, SystemLanguage::German, "Default", SystemLanguage::English, nullptr}}) {
        SCOPED_TRACE(c.selected);
        LockalizerWorld w;
        w.localizer->SupportedLanguages = {SystemLanguage::English, SystemLanguage::German, SystemLanguage::Spanish};
        w.localizer->SystemLanguage = c.system;
        w.localizer->DeviceLanguage = c.device;
        w.localizer->SelectedLanguage = c.selected;
        EXPECT_EQ(w.localizer->GetCurrentLanguage(), c.expected);
        // Asked twice on purpose of the count below: the answer must repeat, while the message
        // must not.
        EXPECT_EQ(w.localizer->GetCurrentLanguage(), c.expected);
        const auto lines = w.world.LastLogLines(20);
        std::size_t said = 0;
        for (const std::string& line : lines)
            said += line.find("Language: ") != std::string::npos;
        if (c.said) {
            EXPECT_EQ(said, 1u);
            EXPECT_TRUE(w.world.LogContains(c.said));
        } else {
            EXPECT_EQ(said, 0u);
        }
    }
}

} // namespace
