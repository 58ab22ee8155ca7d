/*
 * Puts a QListWidget behind the list facade, with rows addressed by index and bad indexes turned
 * away before they reach Qt. The mouse handlers report to the sink and don't call the base class,
 * so a plain click selects no row; SetCurSel does it from code.
 */
#include "widgets/SFQTListBox.h"

#include "widgets/SFQTControlHelper.h"

// Gives null when the allocation fails.
CSFListBox* CreateSFListBox(ISFListBoxEvent* sink)
{
    return new (std::nothrow) CSFQTListBox(sink);
}

void DestroySFListBox(CSFListBox* facade)
{
    // Once placed, the Qt parent owns the widget; only an unplaced one is ours to delete.
    auto* widget = dynamic_cast<CSFQTListBox*>(facade);
    if (widget && !widget->parent())
        delete widget;
}

CSFQTListBox::CSFQTListBox(ISFListBoxEvent* sink) : QListWidget(nullptr), CSFListBox(sink) {}

CSFQTListBox::~CSFQTListBox() = default;

ISFListBoxEvent* CSFQTListBox::Sink() const
{
    return m_pEventSink;
}

int CSFQTListBox::Create(unsigned long style, const RECT& rect, void* parent, unsigned int)
{
    setParent(static_cast<QWidget*>(parent));
    SFSetGeometryExclusive(this, rect);
    // Comes after setParent, which hides the widget.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTListBox::SetCursor() {}

int CSFQTListBox::SetSkin()
{
    return 0;
}

void CSFQTListBox::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTListBox::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTListBox::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

int CSFQTListBox::GetCount() const
{
    return count();
}

int CSFQTListBox::GetText(int index, char16_t* buffer, int capacity) const
{
    if (index < 0 || index >= count())
        return -1;
    return SFCopyText(item(index)->text(), buffer, capacity);
}

int CSFQTListBox::GetCurSel() const
{
    return currentRow();
}

// -1 is refused like any index out of range, so this can't clear the selection.
int CSFQTListBox::SetCurSel(int index)
{
    if (index < 0 || index >= count())
        return -1;
    setCurrentRow(index);
    return currentRow();
}

int CSFQTListBox::AddString(const char16_t* text)
{
    // The list owns the item from here on. It goes to the end while sorting is off, Qt's default,
    // which makes count() - 1 its index.
    addItem(new QListWidgetItem(QStringFromSF(text), nullptr, 0));
    return count() - 1;
}

int CSFQTListBox::DeleteString(unsigned int index)
{
    // A -1 passed by the caller turns into a huge unsigned value and fails this test. takeItem
    // gives up ownership, hence the delete.
    if (index < static_cast<unsigned int>(count()))
        delete takeItem(static_cast<int>(index));
    return count();
}

void CSFQTListBox::mousePressEvent(QMouseEvent*)
{
    if (auto* s = Sink())
        s->LISTBOX_OnMouseDown();
}

void CSFQTListBox::mouseReleaseEvent(QMouseEvent*)
{
    if (auto* s = Sink())
        s->LISTBOX_OnMouseUp();
}

void CSFQTListBox::mouseMoveEvent(QMouseEvent*)
{
    if (auto* s = Sink())
        s->LISTBOX_OnMouseMove();
}
