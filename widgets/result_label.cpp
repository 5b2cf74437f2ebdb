#include "widgets/result_label.h"

#include "widgets/tool_tip_lines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QToolTip>
#include <mutex>

namespace poteden {

namespace {

// Qt's own interface for labels offers their text only as the name, and not at
// all once the label has a name of its own; this one keeps both.
class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultLabelAccessible(ResultLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return whole();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // The text interface: the whole text, read-only, nothing selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(whole().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const QString& whole() const { return static_cast<const ResultLabel*>(object())->wholeText(); }
};

QAccessibleInterface* resultLabelInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(ResultLabel::staticMetaObject.className()))
        return new ResultLabelAccessible(static_cast<ResultLabel*>(object));
    return nullptr;
}

}  // namespace

ResultLabel::ResultLabel(QWidget* parent, const QString& accessibleName, CutSide cut)
    : QLabel(parent), cut_(cut), designFont_(font())
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(resultLabelInterface); });
    setTextFormat(Qt::PlainText);
    setAccessibleName(accessibleName);
}

void ResultLabel::showText(const QString& text)
{
    const QString before = whole_;
    whole_ = text;
    fitting_ = true;
    showFittedText(this, text, designFont_, cut_);
    fitting_ = false;
    if (QAccessible::isActive() && before != text) {
        QAccessibleTextUpdateEvent changed(this, 0, before, text);
        QAccessible::updateAccessibility(&changed);
    }
}

void ResultLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        designFont_ = font();
        showText(whole_);
    }
}

bool ResultLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
        QToolTip::showText(at, toolTipLines(toolTip(), at, this), this, {}, toolTipDuration());
        return true;
    }
    return QLabel::event(event);
}

ResultLabel* makeResultLabel(QWidget* parent, const ControlSpec& row)
{
    auto* label = placeControl(new ResultLabel(parent, translated(textContext(row, parent), row.accessibleName), row.cut), row);
    label->setAlignment(textAlignment(row));
    if (row.caption)
        label->showText(translated(textContext(row, parent), row.caption));
    return label;
}

}  // namespace poteden
