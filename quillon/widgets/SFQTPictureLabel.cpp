/*
 * Places, shows and titles a label through the picture facade, converting its rectangles and
 * UTF-16 text to Qt's forms.
 */
#include "widgets/SFQTPictureLabel.h"

#include "widgets/SFQTControlHelper.h"

int CSFQTPictureLabel::Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id)
{
    SFSetGeometryExclusive(this, rect);
    setText(QStringFromSF(text));
    setAlignment(Qt::AlignCenter);
    setParent(static_cast<QWidget*>(parent));
    m_id = static_cast<int>(id);
    // Has to come after setParent, which hides the widget.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTPictureLabel::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTPictureLabel::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTPictureLabel::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void* CSFQTPictureLabel::GetHWnd()
{
    // The cast to QWidget* comes before the type is lost: this class has several bases, and the
    // pointer must be read back as the QWidget* that Create expects of a parent.
    return static_cast<QWidget*>(this);
}

void CSFQTPictureLabel::SetWindowTextW(const char16_t* text)
{
    setText(QStringFromSF(text));
    update();
}
