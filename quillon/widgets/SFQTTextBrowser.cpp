/*
 * Shows rich or plain text in a QTextBrowser driven through the static-text interface. Until word
 * wrap is switched on, SetStaticText hands the string to setText, which detects rich text by
 * itself; afterwards the string is shown as plain text and FitScrollBar decides on the bar.
 * SetWordWrap does not reload what is shown, so it has to come before the text it should affect.
 * SetStaticText also keeps the string in m_text, which GetStaticText reads back without the line
 * break change.
 */
#include "widgets/SFQTTextBrowser.h"

#include <QScrollBar>
#include <QTextDocument>

#include <cmath>

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

CSFStatic* CreateSFTextBrowser(ISFStaticEvent* sink)
{
    // When the memory for the object cannot be had, the caller gets null instead of an exception.
    return new (std::nothrow) CSFQTTextBrowser(sink);
}

CSFQTTextBrowser::CSFQTTextBrowser(ISFStaticEvent* sink) : QTextBrowser(nullptr), CSFStatic(sink) {}

CSFQTTextBrowser::~CSFQTTextBrowser() = default;

int CSFQTTextBrowser::Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent,
                             unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    setText(QStringFromSF(text));
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    setVisible((style & WS_VISIBLE) != 0);
    m_nID = id;
    return 1;
}

void CSFQTTextBrowser::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTTextBrowser::MoveWindow(RECT* rect)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void CSFQTTextBrowser::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
    FitScrollBar();
}

void CSFQTTextBrowser::FitScrollBar()
{
    if (!m_nWordWrap)
        return;
    // A bar that a lower box needed narrows the text, which then needs it
    // still: the bar stays off wherever the whole text fits at full width.
    int width = 0, height = 0;
    GetTextSize(width, height);
    // With a frame of 0 and a box 100 high, a text of 100 fits and one of 101 gets the bar.
    const bool fits = height <= this->height() - 2 * frameWidth();
    setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void CSFQTTextBrowser::SetStaticText(const char16_t* text)
{
    m_text = QStringFromSF(text);
    if (!m_nWordWrap) {
        setText(m_text);
        return;
    }
    // A carriage return before a line feed is one line break, not two.
    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    FitScrollBar();
}

int CSFQTTextBrowser::GetStaticText(char16_t* buffer, int capacity)
{
    return SFCopyText(m_text, buffer, capacity);
}

void CSFQTTextBrowser::SetWordWrap(int wrap)
{
    m_nWordWrap = wrap;
    if (!wrap) {
        setWordWrapMode(QTextOption::WordWrap);
        return;
    }
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFrameShape(QFrame::NoFrame);
    // Text on the dialog's own background, without the program's border and padding.
    setStyleSheet(QStringLiteral(
        "QTextBrowser { background: transparent; border: none; padding: 0px; margin: 0px; font-size: 12px; }"));
    viewport()->setAutoFillBackground(false);
    // The document's own margin would otherwise indent the text and add to the height that
    // GetTextSize reports.
    document()->setDocumentMargin(0);
}

void CSFQTTextBrowser::GetTextSize(int& width, int& height)
{
    // The style sheet's font takes effect when the widget is polished; measured earlier, the text
    // could be laid out in another font.
    ensurePolished();
    width = this->width() - 2 * frameWidth();
    QTextDocument* doc = document();
    doc->setTextWidth(width);
    // Rounded up, so that a text 30.2 high is given 31 and its last line is not cut.
    height = static_cast<int>(std::ceil(doc->size().height()));
}

void CSFQTTextBrowser::EnableWindow(int enable)
{
    setEnabled(enable != 0);
    SetTextColor(enable ? kTextBlack : kTextGreyBC); // the browser keeps its own colours
}

void CSFQTTextBrowser::SetContextMenu(int on)
{
    setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void CSFQTTextBrowser::ShowScrollBar()
{
    m_nScrollBarShown = 1;
    verticalScrollBar()->setEnabled(true);
    verticalScrollBar()->show();
}

RECT CSFQTTextBrowser::GetGeometry()
{
    const QRect g = geometry();
    // QRect::right() is left + width - 1, so the edges are summed here: left 10 and width 100 give
    // right 110, which MoveWindow turns back into width 100.
    return RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}
