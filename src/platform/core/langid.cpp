// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/langid.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// Turns the locale name found in the environment into a 16-bit Windows language identifier.
// systemLangId() picks the variable, and langIdFromLocaleName() cuts the name up, evens out its
// case and looks it up: first language and country in kFull, then the language alone in
// kPrimaries, and at last US English. Keys must be written as the lookup builds them, with the
// language in lower case, an underscore and the country in upper case, or they never match.
struct Primary {
    std::string_view lang;
    std::uint16_t id;
};
// These are the low ten bits of an identifier; the sub-language goes above them. "nb" and "no"
// share one value.
constexpr std::array kPrimaries{
    Primary{"ar", 0x01}, Primary{"bg", 0x02}, Primary{"ca", 0x03}, Primary{"zh", 0x04},
    Primary{"cs", 0x05}, Primary{"da", 0x06}, Primary{"de", 0x07}, Primary{"el", 0x08},
    Primary{"en", 0x09}, Primary{"es", 0x0A}, Primary{"fi", 0x0B}, Primary{"fr", 0x0C},
    Primary{"he", 0x0D}, Primary{"hu", 0x0E}, Primary{"is", 0x0F}, Primary{"it", 0x10},
    Primary{"ja", 0x11}, Primary{"ko", 0x12}, Primary{"nl", 0x13}, Primary{"nb", 0x14},
    Primary{"no", 0x14}, Primary{"pl", 0x15}, Primary{"pt", 0x16}, Primary{"ro", 0x18},
    Primary{"ru", 0x19}, Primary{"hr", 0x1A}, Primary{"sk", 0x1B}, Primary{"sv", 0x1D},
    Primary{"th", 0x1E}, Primary{"tr", 0x1F}, Primary{"uk", 0x22}, Primary{"eu", 0x2D},
};

// Full identifiers of the countries whose sub-language is not the default (1).
struct Full {
    std::string_view name;
    std::uint16_t id;
};
// Values are complete: fr_CA is 0x0C0C, sub-language 3 over primary 0x0C. Spain needs its entry,
// since "es" alone gives 0x040A and not 0x0C0A.
constexpr std::array kFull{
    Full{"fr_FR", 0x040C}, Full{"fr_BE", 0x080C}, Full{"fr_CA", 0x0C0C}, Full{"fr_CH", 0x100C},
    Full{"fr_LU", 0x140C}, Full{"fr_MC", 0x180C}, Full{"ar_SA", 0x0401}, Full{"ar_IQ", 0x0801},
    Full{"ar_EG", 0x0C01}, Full{"ar_LY", 0x1001}, Full{"ar_DZ", 0x1401}, Full{"ar_MA", 0x1801},
    Full{"ar_TN", 0x1C01}, Full{"ar_OM", 0x2001}, Full{"ar_YE", 0x2401}, Full{"ar_SY", 0x2801},
    Full{"ar_JO", 0x2C01}, Full{"ar_LB", 0x3001}, Full{"ar_KW", 0x3401}, Full{"ar_AE", 0x3801},
    Full{"ar_BH", 0x3C01}, Full{"ar_QA", 0x4001}, Full{"en_US", 0x0409}, Full{"en_GB", 0x0809},
    Full{"en_AU", 0x0C09}, Full{"en_CA", 0x1009}, Full{"en_NZ", 0x1409}, Full{"en_IE", 0x1809},
    Full{"en_ZA", 0x1C09}, Full{"en_JM", 0x2009}, Full{"en_BZ", 0x2809}, Full{"en_TT", 0x2C09},
    Full{"en_ZW", 0x3009}, Full{"en_PH", 0x3409}, Full{"en_IN", 0x4009}, Full{"de_DE", 0x0407},
    Full{"de_CH", 0x0807}, Full{"de_AT", 0x0C07}, Full{"de_LU", 0x1007}, Full{"de_LI", 0x1407},
    Full{"nl_NL", 0x0413}, Full{"nl_BE", 0x0813}, Full{"es_ES", 0x0C0A}, Full{"es_MX", 0x080A},
    Full{"es_GT", 0x100A}, Full{"es_CR", 0x140A}, Full{"es_PA", 0x180A}, Full{"es_DO", 0x1C0A},
    Full{"es_VE", 0x200A}, Full{"es_CO", 0x240A}, Full{"es_PE", 0x280A}, Full{"es_AR", 0x2C0A},
    Full{"es_EC", 0x300A}, Full{"es_CL", 0x340A}, Full{"es_UY", 0x380A}, Full{"es_PY", 0x3C0A},
    Full{"es_BO", 0x400A}, Full{"es_SV", 0x440A}, Full{"es_HN", 0x480A}, Full{"es_NI", 0x4C0A},
    Full{"es_PR", 0x500A}, Full{"pt_BR", 0x0416}, Full{"pt_PT", 0x0816}, Full{"it_IT", 0x0410},
    Full{"it_CH", 0x0810},
};

}  // namespace

std::uint16_t langIdFromLocaleName(const std::string& locale) {
    // "ll_CC.charset@modifier": keep "ll" and "CC".
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    // Either separator will do: "fr-ca.UTF-8" becomes "fr" and "CA", and so 0x0C0C.
    const auto sep = name.find_first_of("_-");
    std::string lang = name.substr(0, sep);
    std::string country = sep == std::string::npos ? "" : name.substr(sep + 1);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!country.empty()) {
        const std::string full = lang + "_" + country;
        for (const Full& f : kFull)
            if (f.name == full) return f.id;
    }
    // 0x0400 is sub-language 1, so "de_BE", which has no full entry, falls back to 0x0407.
    for (const Primary& p : kPrimaries)
        if (p.lang == lang) return static_cast<std::uint16_t>(0x0400 | p.id);
    // "C" and "POSIX" end here, as does an empty name.
    return 0x0409;
}

std::uint16_t systemLangId() {
    // The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset. The first non-empty one decides even if its name is
        // unknown: LC_ALL=C gives 0x0409 whatever LANG says.
        if (value != nullptr && *value != '\0') return langIdFromLocaleName(value);
    }
    return 0x0409;
}

}  // namespace platform
