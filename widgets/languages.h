// The languages the interface is drawn in, one row each: the one place a language is
// written. Its texts are translations/poteden_<code>.ts, its read-me Readme.<code>.txt
// and its guides help/guides/<name>.<code>.txt; the settings keep it by its code and
// the settings menu offers it by its row's name.
//
// A new language is its name in InterfaceLanguage and its row at that name's index,
// then its files.
#pragma once

#include "engine/table_order.h"

#include <QLocale>

#include <array>
#include <optional>
#include <string_view>

namespace poteden {

// Japanese is the one the texts are written in.
enum class InterfaceLanguage { Japanese, English };

struct LanguageRow {
    InterfaceLanguage id;
    const char* code;            // as the settings keep it and a command line passes it: "en"
    QLocale::Language language;  // its locale, which picks Qt's own texts and number forms
    QLocale::Territory territory;
    const char* menuName;  // the object name of its entry in the settings menu
    // Its entry there, in its own words whatever the interface's language, so that a
    // user who cannot read the interface still finds theirs.
    const char* menuCaption;
};

// The settings menu's submenu of languages, named in both of the first two.
inline constexpr char kLanguageMenuCaption[] = "Language / 言語(&L)";

inline constexpr std::array kLanguages{
    LanguageRow{InterfaceLanguage::Japanese, "ja", QLocale::Japanese, QLocale::Japan, "mnuJapanese", "日本語(&J)"},
    LanguageRow{InterfaceLanguage::English, "en", QLocale::English, QLocale::UnitedStates, "mnuEnglish",
                "English(&E)"},
};
static_assert(inNameOrder(kLanguages, &LanguageRow::id), "each row sits at its language's index");

constexpr const LanguageRow& languageRow(InterfaceLanguage id) { return kLanguages.at(static_cast<std::size_t>(id)); }

// The language of `code`, or nothing for a code of no language of the interface.
constexpr std::optional<InterfaceLanguage> languageOfCode(std::string_view code)
{
    for (const LanguageRow& row : kLanguages)
        if (code == row.code)
            return row.id;
    return std::nullopt;
}

inline QLocale localeOf(InterfaceLanguage language)
{
    const LanguageRow& row = languageRow(language);
    return QLocale(row.language, row.territory);
}

}  // namespace poteden
