// Modal message boxes as the windows show them: fixed texts, one set of
// buttons, centred over their parent, the application title where none is given.
#pragma once

#include "engine/notice.h"

#include <QString>
#include <vector>

class QWidget;

namespace poteden {

enum class BoxIcon { None, Warning };

// An OK box. An empty title is the application title.
void showMessage(QWidget* parent, const QString& text, const QString& title = {}, BoxIcon icon = BoxIcon::None);

// Shows each notice in order, as a core returned them, its texts translated in the
// notice's context line by line.
void showNotices(QWidget* parent, const std::vector<Notice>& notices, BoxIcon icon = BoxIcon::None);

// A Yes/No question; true when the user answers Yes.
bool askYesNo(QWidget* parent, const QString& text, const QString& title = {});

// Where no box may hold the program up (at start, at the end): one line on standard
// error, "poteden: <japanese>（<problem>）。 <english>", in both languages, as it is
// read before the interface's language is known or after its windows are gone.
void warnOnStandardError(const char* japanese, const QString& problem, const char* english);

}  // namespace poteden
