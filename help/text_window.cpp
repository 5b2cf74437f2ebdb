/*
 * Builds the help text window: a read-only plain text view in a fixed-width font above a
 * right-aligned close button. Its size comes from the font's metrics, about 96 columns by 32
 * lines, and is bounded to nine tenths of the available screen. With a parent it is centred over
 * the parent's window and kept on screen. Esc without modifiers and the button both close it.
 */
#include "help/text_window.h"

#include "widgets/accessible_role.h"
#include "widgets/controls.h"
#include "widgets/on_screen.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace poteden {

namespace {

constexpr int kColumns = 96;
constexpr int kLines = 32;

// IPA Gothic gives every full-width character exactly two half-width columns.
QFont fixedWidthJapanese()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The families are tried in order with the system's fixed font last, so the text still shows
    // in a fixed font when neither Japanese family is installed.
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"), font.family()});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(10);
    return font;
}

}  // namespace

TextWindow::TextWindow(const QString& title, const QString& text, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("TextWindow"));
    setWindowTitle(title);
    setAccessibleName(title);

    txtText = new QPlainTextEdit(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setReadOnly(true);
    // Read-only text has no cursor of its own; with one the reader walks and selects it by the keys.
    txtText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtText->setFont(fixedWidthJapanese());
    txtText->setPlainText(text);
    txtText->setAccessibleName(title);
    txtText->setAccessibleDescription(tr("読むだけの文章です。矢印キーで読み進めます。"));
    nameScrollBars(txtText);

    cmdClose = new QPushButton(tr("閉じる(&C)"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAccessibleName(tr("閉じる"));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtText);
    layout->addLayout(buttons);
    setTabOrder(txtText, cmdClose);
    txtText->setFocus(Qt::OtherFocusReason);

    const QFontMetrics metrics(txtText->font());
    QSize wanted(metrics.horizontalAdvance(QLatin1Char('x')) * kColumns, metrics.lineSpacing() * kLines);
    // The text area also needs its frame and the document margin on both sides, plus a vertical
    // scroll bar's width, so that 96 columns fit beside it.
    wanted += QSize(2 * txtText->frameWidth() + 2 * txtText->document()->documentMargin() +
                        style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                    2 * txtText->frameWidth() + 2 * txtText->document()->documentMargin());
    // Lets the user shrink the text down to 24 columns by 4 lines.
    txtText->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 24, metrics.lineSpacing() * 4);
    adjustSize();
    // The window's hint less the text view's hint is what the layout adds around the text
    // (margins, button row); adding the wanted text size gives the whole window.
    QSize size = sizeHint() - txtText->sizeHint() + wanted;
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
    if (parent) {
        // Puts this window's centre on the centre of the parent's top-level frame.
        move(parent->window()->frameGeometry().center() - rect().center());
        keepOnScreen(this);
    }
}

QString TextWindow::text() const { return txtText->toPlainText(); }

void TextWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace poteden
