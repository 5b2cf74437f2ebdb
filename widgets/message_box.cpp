#include "widgets/message_box.h"
#include "platform/utf8_text.h"

#include "widgets/app_setup.h"
#include "widgets/translated.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include <cstdio>

namespace poteden {

namespace {

// A box is as wide as its text and buttons need, which for the short texts of
// this program leaves too little room for the title: the window manager would
// cut it to "入…". The title bar's font is the window manager's, so this allows
// for a bold face a size larger than ours, and for the title bar's buttons.
int widthForTitle(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    constexpr int kTitleBarButtons = 120;
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtons;
}

QMessageBox::StandardButton run(QWidget* parent, const QString& text, const QString& title,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                BoxIcon icon = BoxIcon::None)
{
    const QString shownTitle = title.isEmpty() ? applicationTitle() : title;
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, shownTitle, text, buttons,
                    parent);
    box.setDefaultButton(defaultButton);
    box.setObjectName(QStringLiteral("messageBox"));
    if (icon == BoxIcon::Warning) {
        if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            picture->setAccessibleName(QCoreApplication::translate("Kit", "警告"));
    }
    // QMessageBox sizes itself from its layout and ignores a minimum width set on it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(widthForTitle(shownTitle), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void showMessage(QWidget* parent, const QString& text, const QString& title, BoxIcon icon)
{
    run(parent, text, title, QMessageBox::Ok, QMessageBox::Ok, icon);
}

namespace {

// A notice's text line by line, so that a line a core adds to a marked one (a file's
// path, a reason the platform already put in words) leaves the marked line its own;
// its arguments go in after the lookup, a word among them looked up itself.
QString translatedText(const Notice& notice)
{
    if (!notice.context)
        return qs(notice.shownText());
    const char* const context = notice.context;
    const std::string& text = notice.text;
    QStringList lines;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find('\n', start);
        lines << translated(context, text.substr(start, end - start).c_str());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::vector<NoticeArg> args;
    for (const NoticeArg& arg : notice.args)
        args.push_back(arg.isWord ? NoticeArg(utf8(translated(context, arg.text.c_str()))) : arg);
    return qs(withArgs(utf8(lines.join(u'\n')), args));
}

}  // namespace

void showNotices(QWidget* parent, const std::vector<Notice>& notices, BoxIcon icon)
{
    for (const Notice& n : notices)
        showMessage(parent, translatedText(n),
                    n.title.empty() ? QString() : translated(n.context, n.title.c_str()), icon);
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return run(parent, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void warnOnStandardError(const char* japanese, const QString& problem, const char* english)
{
    std::fprintf(stderr, "poteden: %s\n",
                 qUtf8Printable(qs(japanese) + qs("（") + problem + qs("）。 ") + qs(english)));
}

}  // namespace poteden
