/*
 * Looks up one key under different device settings, using two small tables that are registered
 * when these globals are constructed.
 */
#include "game/i18n.h"

#include <gmock/gmock.h>

#include "platform/resources.h"
#include "platform/services/device_info.h"

namespace nightfolio {
namespace {

const RegisterStrings spanish{"lang.es_ES", {{"2", "dos"}}};
const RegisterStrings swiss{"lang.de_CH", {{"2", "zwei"}}};

// Case does not matter, as "DE" with "ch" finds lang.de_CH. Spanish for MX falls back to
// lang.es_ES, but German without the Swiss country gets English. The locale's language counts on
// Android and is ignored when no platform family is given.
TEST(I18n, ChoosesTheLocaleThenTheLanguageThenEnglish) {
    const std::vector<std::pair<platform::DeviceInfo, std::string>> cases{
        {{.interfaceLanguage = "DE", .localeCountry = "ch"}, "zwei"},
        {{.interfaceLanguage = "de", .localeCountry = "C"}, "two"},
        {{.interfaceLanguage = "es", .localeCountry = "MX"}, "dos"},
        {{.localeLanguage = "es"}, "two"},
        {{.platformFamily = "Android", .localeLanguage = "es"}, "dos"},
    };
    platform::Resources resources("");
    for (const auto& [device, two] : cases) EXPECT_EQ(I18n(device, resources).get("2"), two);
}

// The Spanish strings above lack this key, so the lookup yields an empty text and leaves a record.
TEST(I18n, AMissingKeyIsReportedAndNotTakenFromAnotherTable) {
    platform::Resources resources("");
    EXPECT_EQ(I18n({.interfaceLanguage = "es"}, resources).get("Game.ItsLocked"), "");
    EXPECT_THAT(resources.missing(), testing::ElementsAre("Game.ItsLocked"));
}

}
}
