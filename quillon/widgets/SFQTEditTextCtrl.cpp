/*
 * Wraps a QTextEdit as the facade's multi-line edit and reports its text to the event sink as
 * UTF-16. A text change, whether from a key, SetWindowTextW or a chosen word, arrives through the
 * textChanged signal at OnTextChange, which trims to the limit, refills the completion list and
 * then tells the sink. keyPressEvent steers that list once it exists; a click and Enter both end
 * in TakeWord, which sets the text and so runs OnTextChange again. Create has to come before
 * typing, since the list is placed in the edit's parent.
 */
#include "widgets/SFQTEditTextCtrl.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStatic.h"
#include "widgets/SFWindowStyles.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTextCursor>

CSFQTEditTextCtrl::CSFQTEditTextCtrl(ISFEditCtrlEvent* sink) : CSFQTEditImpl(sink)
{
    setAutoFillBackground(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, SIGNAL(textChanged()), this, SLOT(OnTextChange()));
}

CSFQTEditTextCtrl::~CSFQTEditTextCtrl() = default;

int CSFQTEditTextCtrl::Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, bool, int)
{
    setObjectName(QStringLiteral("Others"));
    setParent(static_cast<QWidget*>(parent));
    SFSetGeometryExclusive(this, rect);
    m_id = id;
    // Qt hides a widget when its parent changes, so visibility is set after setParent, and after
    // the geometry so that the edit first appears in its place.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

int CSFQTEditTextCtrl::SetSkin(const char16_t* image)
{
    // Starting from the edit's own palette keeps its other colours; only the base brush behind the
    // text is replaced.
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(QPixmap(SFResourceFile(image))));
    setPalette(pal);
    return 1;
}

int CSFQTEditTextCtrl::GetWindowTextW(char16_t* buffer, int capacity)
{
    return SFCopyText(toPlainText(), buffer, capacity);
}

void CSFQTEditTextCtrl::SetWindowTextW(const char16_t* text)
{
    ForgetWindowBytes();
    setPlainText(QStringFromSF(text));
    update();
}

void CSFQTEditTextCtrl::EnableWindow(int enable)
{
    setEnabled(enable != 0);
}

void CSFQTEditTextCtrl::SetObjectName(const char16_t* name)
{
    const QString n = QStringFromSF(name);
    setObjectName(n);
    if (n == QLatin1String("user") || n == QLatin1String("psw") || n == QLatin1String("email"))
        setStyleSheet(QStringLiteral("QLineEdit{padding-left:40;}"));
    else if (n == QLatin1String("transparent"))
        setStyleSheet(QStringLiteral("QLineEdit{border: none;background-color: transparent;text-align:center;}"));
    else
        setStyleSheet(QStringLiteral("QLineEdit{padding-left:5;}"));
}

// A text edit takes no validator, so these input kinds leave the edit as it is.
void CSFQTEditTextCtrl::SetDigitsType() {}

void CSFQTEditTextCtrl::SetWordType() {}

void CSFQTEditTextCtrl::SetMobileType() {}

void CSFQTEditTextCtrl::SetTextFocus()
{
    setFocus();
}

void CSFQTEditTextCtrl::SetHintLabel(const char16_t* text, COLORREF colour, int size, int offset)
{
    if (m_hint)
        return;
    m_hint = new CSFQTStatic(nullptr);
    const QRect r = rect();
    // Measured once, at this call, so the edit should have its size by then. Left plus width is
    // one more than QRect::right() gives: a 200 by 60 area with offset 8 yields 8, 0, 200, 60.
    RECT place{r.left() + offset, r.top(), r.left() + r.width(), r.top() + r.height()};
    m_hint->Create(text, kStyleChildVisible, place, this, 0);
    m_hint->SetTextSize(size);
    m_hint->SetTextColor(colour);
}

void CSFQTEditTextCtrl::AddCompleteWord(const char16_t* word)
{
    m_words.append(QStringFromSF(word));
}

void CSFQTEditTextCtrl::ShowCompleteList(bool show)
{
    if (m_list)
        m_list->setVisible(show);
}

void CSFQTEditTextCtrl::SetTextLimit(bool on, int max)
{
    // Only stored here: text already in the edit is not trimmed until its next change.
    m_limitOn = on;
    m_limit = max;
}

void CSFQTEditTextCtrl::OnTextChange()
{
    QString current = toPlainText();
    if (m_limitOn && m_limit >= 0 && current.size() > m_limit) {
        // Drop what overflows just before the cursor, keeping what was there.
        const int p = textCursor().position();
        const int s = current.size();
        // With limit 5, typing X into "abcde" after "ab" gives p 3 and s 6, so start is 2 and one
        // character goes, the X.
        const int start = std::max(0, p - s + m_limit);
        QString shortened = current;
        shortened.remove(start, s - m_limit);
        // Emits textChanged and so runs this method again before returning. That inner run finds
        // the text exactly at the limit and does not trim, which ends the recursion. The cursor is
        // lost with the old text and is put back below.
        setPlainText(shortened);
        QTextCursor cursor = textCursor();
        cursor.setPosition(std::min(start, shortened.size()));
        setTextCursor(cursor);
        // The shortened text has been told once by its own change; this
        // change tells it again.
        current = toPlainText();
    }
    auto* sink = Sink();
    if (!sink)
        return;
    if (!m_words.isEmpty()) {
        if (!m_list) {
            m_list = new QTableWidget(nullptr);
            // A sibling of the edit rather than its child, so that it can drop below the edit
            // without being clipped by it. The shared parent also means geometry() can be used as
            // it is to place the list.
            m_list->setParent(parentWidget());
            m_list->setColumnCount(1);
            m_list->setColumnWidth(0, width());
            m_list->horizontalHeader()->hide();
            m_list->verticalHeader()->hide();
            m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            connect(m_list, SIGNAL(itemClicked(QTableWidgetItem*)), this, SLOT(OnItemClicked(QTableWidgetItem*)));
        }
        m_list->setRowCount(0);
        for (const QString& word : qAsConst(m_words)) {
            // An empty text is a prefix of every word, so clearing the edit lists them all.
            if (!word.startsWith(current, Qt::CaseSensitive))
                continue;
            const int row = m_list->rowCount();
            m_list->insertRow(row);
            m_list->setRowHeight(row, 30);
            m_list->setItem(row, 0, new QTableWidgetItem(word));
        }
        const int rows = m_list->rowCount();
        if (rows > 0) {
            const QRect g = geometry();
            // Three matches give a height of 91, starting 2 pixels under the edit.
            m_list->setGeometry(g.left(), g.top() + g.height() + 2, g.width(), rows * 30 + 1);
            m_list->show();
            m_list->raise();
        } else {
            m_list->hide();
        }
    }
    std::u16string value = SFStringFromQString(current);
    sink->EDIT_OnTextChange(m_id, value.data());
}

void CSFQTEditTextCtrl::TakeWord(int row)
{
    QTableWidgetItem* item = m_list->item(row, 0);
    // Copied before setPlainText, because the change that causes refills the list and deletes this
    // item.
    const QString word = item ? item->text() : QString();
    m_list->clearSelection();
    setPlainText(word);
    moveCursor(QTextCursor::End);
    // Has to follow setPlainText: OnTextChange shows the list again, as the chosen word matches
    // itself.
    m_list->hide();
    update();
}

void CSFQTEditTextCtrl::keyPressEvent(QKeyEvent* event)
{
    if (!m_list) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const int rows = m_list->rowCount();
    int selected = -1;
    const auto items = m_list->selectedItems();
    if (!items.isEmpty())
        selected = items.last()->row();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!m_list->isVisible() || rows == 0)
            return;
        const bool up = event->key() == Qt::Key_Up;
        // The choice wraps round. With 3 rows, Down goes from 2 to 0 and Up from 0 to 2; with
        // nothing selected, Down starts at 0 and Up at 2.
        int next;
        if (selected < 0)
            next = up ? rows - 1 : 0;
        else
            next = up ? (selected == 0 ? rows - 1 : selected - 1) : (selected + 1 >= rows ? 0 : selected + 1);
        m_list->clearSelection();
        m_list->selectRow(next);
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With a word selected, Enter takes it and adds no line break; otherwise the key goes on
        // to QTextEdit.
        if (selected >= 0) {
            TakeWord(selected);
            return;
        }
        break;
    default:
        break;
    }
    QTextEdit::keyPressEvent(event);
}

void CSFQTEditTextCtrl::OnItemClicked(QTableWidgetItem* item)
{
    if (item)
        TakeWord(item->row());
}

void CSFQTEditTextCtrl::OnKeyPressed()
{
    m_enterState = 2;
    if (auto* s = Sink()) {
        const QString current = toPlainText();
        std::u16string value = SFStringFromQString(current);
        s->EDIT_OnEnterPressed(m_id, value.data());
    }
    clearFocus();
}

void CSFQTEditTextCtrl::editingFinishe()
{
    // After OnKeyPressed sets the counter to 2, two calls pass without a report; from 0 the text
    // is sent.
    if (m_enterState == 1 || m_enterState == 2) {
        --m_enterState;
        return;
    }
    if (auto* s = Sink()) {
        const QString current = toPlainText();
        std::u16string value = SFStringFromQString(current);
        s->EDIT_OnEnterPressed(m_id, value.data());
    }
}
