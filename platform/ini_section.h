// One section of an INI file in the form QSettings reads and writes, read and changed
// line by line so that nothing outside the entries asked for can get in the way.
//
// Reading: a line holds one entry "key=value"; the last line of a key in the section
// counts, as it does for QSettings. A line that is not UTF-8, a broken line ("[x"
// without its bracket, a line without "="), an unclosed quote or a stray byte costs
// at most the entry on that line. A header line with stray bytes before or in it
// ("\xFF[PD_STORE]") still opens its section, so its entries are read and a save
// writes them where they are instead of adding the section a second time. A value is read as QSettings writes it: blanks
// around it dropped unless quoted, "\" escapes, "@@" for a leading "@"; but a comma
// is part of the text, so "a,b , c" reads as exactly that, not as a list. A value
// QSettings keeps as a typed value ("@Variant(...)" and the like) cannot be read.
//
// Writing: each given key gets its text on the line that reading would take, with
// the key, the spacing and a trailing comment of that line kept; keys the section
// lacks go after its last line, and a missing section goes at the end of the file.
// Every other byte of the file stays as it was. Texts are written as QSettings writes
// them, so QSettings reads them back the same, and so does readIniSection.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace poteden {

// Each key of `section` with its text, or nothing when its value cannot be read.
std::map<QByteArray, std::optional<QString>> readIniSection(QByteArrayView file, QByteArrayView section);

// `file` with every key of `values` set to its text in `section`.
QByteArray writeIniSection(QByteArrayView file, QByteArrayView section,
                           const std::vector<std::pair<QByteArray, QString>>& values);

}  // namespace poteden
