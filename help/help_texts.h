// The texts the help windows show: the calculator's read-me, read from its file,
// and the guides of the help program, kept in the program itself.
//
// The read-me is Readme.txt in Japanese and Readme.<language>.txt beside it in
// another language.
//
// A guide is one text per language, chosen by the user's languages with Japanese,
// the language of the whole interface, in the last place: another language is
// added as a second text (guides/area.<language>.txt beside guides/area.ja.txt in
// guides.qrc) and a translation of its title.
#pragma once

#include "help/help_arguments.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace poteden {

// The read-me's text, read as UTF-8. Nothing when it cannot be read or is no
// regular file of at most kMaxHelpFileBytes: a read-me is a few pages.
inline constexpr qint64 kMaxHelpFileBytes = 1024 * 1024;
std::optional<QString> readHelpFile(const QString& path);

// The names of the read-me to look for, the one in the first of `locale`'s languages
// it is written in first ("Readme.en.txt") and the Japanese "Readme.txt" last.
QStringList readmeNames(const QLocale& locale = QLocale());

struct HelpText {
    QString title;
    QString text;
};

// The guide of `topic` in the first of `locale`'s languages it is written in,
// else in Japanese.
HelpText guideFor(HelpTopic topic, const QLocale& locale = QLocale());

}  // namespace poteden
