/*
 * Runs a drop-down list on QComboBox, drawn either by Qt or from parts of a skin picture. Styling
 * is put off: the sheet is applied once the box has its parent, and the open list is set up at the
 * first showPopup, with style changes, font changes and the row icon size held back until then.
 * Changes made by the program run inside a QuietScope, which keeps OnSelectChanged from passing
 * them to the sink. Mouse, focus and popup events keep m_look and m_listOpen up to date, from
 * which paintEvent chooses the skin part.
 */
#include "widgets/SFQTComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

#include <QAbstractItemView>
#include <QCommonStyle>
#include <QHelpEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {
// The open list highlights its entry in the accent colour at half strength.
const char* const kComboSheet =
    "QComboBox{\t\tborder:1px solid #b3bac3;        border-color:#e2e2e2;\t\tcolor: rgb(0, 0, 0);\t\tselection-colo"
    "r: rgb(18, 105, 162);\t\tsubcontrol-position: bottom;\t}\tQComboBox:focus,hover{\t\tcolor: rgb(18, 105, 162); "
    "       border-color:#1C6FA6;\t}    QComboBox:hover{\t\tcolor: rgb(18, 105, 162);        border-color:#1C6FA6;"
    "\t}\tQComboBox:on{\t\tbackground-color: rgb(255, 255, 255);        border-color:#1C6FA6;\t\tsubcontrol-positio"
    "n: bottom;\t}\tQComboBox::drop-down{\t\tsubcontrol-origin: padding;\t\tsubcontrol-position: top right;\t\twidt"
    "h: 20px;\t\tborder:none;\t\tbackground:transparent;\t}\tQComboBox::down-arrow{\t\timage: url(./Resource/dropdo"
    "wn_arrow_normal.png);\t}\tQComboBox::down-arrow::on{\t\timage: url(./Resource/dropdown_arrow_select.png);\t}\t"
    "QToolTip{ background-color:rgb(255,255,255); }\tQComboBox QAbstractItemView{\t\tborder: 1px solid rgb(226, 226"
    ", 226);\t\tborder-top-width: 0px;\t\toutline:0px;        border-radius: 2px;\t\tbackground-color: rgb(255,255,"
    "255);\t\tselection-background-color: rgb(18, 105, 162);\t}\tQComboBox QAbstractItemView::item:selected{\t\tBac"
    "kground: rgba(18, 105, 162,50%);\t}\tQComboBox QAbstractItemView::item:hover{\t\tBackground: rgba(18, 105, 162"
    ",50%);\t}\tQComboBox:disabled{ \t\tborder:1px solid #bcbcbc; \t\tcolor:  #bcbcbc; \t}\t";

// The highlighted entry keeps dark text on the light half-strength accent.
const char* const kHighlightText =
    "QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:hover{ color: rgb(0, 0, 0); }";

// An invisible icon one pixel wide that gives the rows their height. paintEvent counts on the same
// 25 pixels per row when it works out where the list ends.
const QSize kRowIconSize(1, 25);

// Silences OnSelectChanged for a block, on early returns too. The destructor sets the flag to
// false rather than to its former value, so scopes must not be nested: the inner one would end the
// silence of the outer one.
class QuietScope
{
public:
    explicit QuietScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~QuietScope() { m_flag = false; }

private:
    bool& m_flag;
};
}

CSFComboBox* CreateSFComboBox(ISFComboBoxEvent* sink)
{
    return new (std::nothrow) CSFQTComboBox(sink);
}

void DestroySFComboBox(CSFComboBox*)
{
    // Owned by its Qt parent.
}

CSFQTComboBox::CSFQTComboBox(ISFComboBoxEvent* sink) : QComboBox(nullptr), CSFComboBox(sink)
{
    // QWidget::setStyle does not take ownership, so the box keeps the pointer and deletes the
    // style itself. The StyleChange event this causes is already held back by changeEvent.
    m_ownStyle = new QCommonStyle();
    setStyle(m_ownStyle);
    setFrame(false);
    connect(this, SIGNAL(currentIndexChanged(int)), this, SLOT(OnSelectChanged(int)));
    installEventFilter(this);
    m_rowIcon = QPixmap(1, 25);
    // A new QPixmap has undefined content, which would show in front of each text.
    m_rowIcon.fill(Qt::transparent);
}

void CSFQTComboBox::ApplyOwnSheet()
{
    if (m_sheetApplied)
        return;
    // Set before setStyleSheet, so that a Polish event arriving during the styling does not start
    // it again from event(). The box's own rules go last in the sheet, where they win over equally
    // specific ones.
    m_sheetApplied = true;
    // Set once the box has its parent: a sheet set before makes the move under
    // the parent polish the box and its whole list again.
    setStyleSheet(QString::fromLatin1(kComboSheet) + QString::fromLatin1(kHighlightText) + m_ownRules);
}

void CSFQTComboBox::MakeList()
{
    if (m_listMade)
        return;
    // From here on changeEvent passes style and font changes to QComboBox again, and AddString
    // sets the icon size directly.
    m_listMade = true;
    // The style and font changes held back until now, once: the list is made
    // here, under the style, sheet and font it keeps.
    QEvent style(QEvent::StyleChange);
    QComboBox::changeEvent(&style);
    QEvent font(QEvent::FontChange);
    QComboBox::changeEvent(&font);
    if (m_rowIconSizeLater) {
        m_rowIconSizeLater = false;
        setIconSize(kRowIconSize);
    }
    view()->viewport()->setFocusPolicy(Qt::NoFocus);
    // Entries drawn through the style, so that the sheet's entry rules (the
    // highlight) apply to them.
    setItemDelegate(new QStyledItemDelegate(this));
}

void CSFQTComboBox::AddSheetRules(const QString& rules)
{
    // Kept in either case: before the sheet is applied this is the only record of the rules, and
    // ApplyOwnSheet adds them later.
    m_ownRules += rules;
    if (m_sheetApplied)
        setStyleSheet(styleSheet() + rules);
}

void SFAddComboSheetRules(CSFComboBox* box, const char* rules)
{
    // A null box, another implementation of the facade or null rules are ignored.
    if (auto* combo = dynamic_cast<CSFQTComboBox*>(box); combo && rules)
        combo->AddSheetRules(QString::fromLatin1(rules));
}

void CSFQTComboBox::changeEvent(QEvent* e)
{
    // Qt makes and styles the open list on each style or font change; most
    // boxes are never opened, so the list waits for the first opening.
    if ((e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) && !m_listMade) {
        // Goes past QComboBox straight to QWidget, so the box itself still reacts to the change
        // while the list stays unmade.
        QWidget::changeEvent(e);
        return;
    }
    QComboBox::changeEvent(e);
}

CSFQTComboBox::~CSFQTComboBox()
{
    // The widget has to let go of the style before it is deleted, since the base destructors still
    // run afterwards.
    setStyle(nullptr);
    delete m_ownStyle;
}

ISFComboBoxEvent* CSFQTComboBox::Sink() const
{
    return m_pEventSink;
}

int CSFQTComboBox::Create(unsigned long style, const RECT& rect, void* parent, unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    // With a real parent, setParent has already sent a ParentChange event and event() has applied
    // the sheet, so this call returns at once. It matters for a null parent, where no such event
    // comes.
    ApplyOwnSheet();
    // Right and bottom are outside the box here, but inside it in MoveWindow(RECT*): {0, 0, 120,
    // 25} gives 120 x 25 here and 121 x 26 there.
    SFSetGeometryExclusive(this, rect);
    m_id = static_cast<int>(id);
    // Comes after setParent, which hides a widget when it changes its parent.
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTComboBox::SetCursor() {}

int CSFQTComboBox::SetSkin(ImageComboBoxStyle* skin)
{
    // m_originStyle starts at 1, so SetOriginStyle has to be called with another value first;
    // otherwise the skin is refused with 0.
    if (!skin || m_originStyle == 1)
        return 0;
    m_picture = SFLoadResourceImage(skin->comboImage);
    // The order is the part number paintEvent uses: 0 normal, 1 hover, 2 open below, 3 open above,
    // 4 disabled. A part with an empty text keeps what it had.
    const std::u16string* rects[7] = {&skin->comboNormalRect,   &skin->comboHoverRect,     &skin->comboOpenBelowRect,
                                      &skin->comboOpenAboveRect, &skin->comboDisabledRect, &skin->comboRect6,
                                      &skin->comboRect7};
    // Draw mode fields per picture part (the fourth part reads the eleventh field, the third the twelfth).
    const std::u16string* modes[7] = {&skin->comboDrawMode1, &skin->comboDrawMode2, &skin->comboDrawMode4,
                                      &skin->comboDrawMode3, &skin->comboDrawMode5, &skin->comboDrawMode6,
                                      &skin->comboDrawMode7};
    for (int i = 0; i < 7; ++i) {
        if (rects[i]->empty())
            continue;
        m_parts[i].set = 1;
        m_parts[i].rect = WinRectFromText(*rects[i]);
        m_parts[i].stretch = *modes[i] == u"stretch" ? 1 : 0;
    }
    return 1;
}

void CSFQTComboBox::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTComboBox::MoveWindow(RECT* rect)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTComboBox::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

QSize CSFQTComboBox::iconSize() const
{
    // QComboBox::iconSize is not virtual, so this answer reaches callers that hold a
    // CSFQTComboBox, but not Qt's own drawing; paintEvent sets the size itself for that reason.
    return m_rowIconSizeLater ? kRowIconSize : QComboBox::iconSize();
}

int CSFQTComboBox::AddString(const char16_t* text)
{
    // Qt makes the open list to give it an icon size: the list takes it when
    // it is made, the closed box draws with it until then.
    if (m_listMade)
        setIconSize(kRowIconSize);
    else
        m_rowIconSizeLater = true;
    const QString value = QStringFromSF(text);
    {
        // Adding the first item to an empty box makes Qt select it, which must not reach the sink
        // as a choice of the user.
        QuietScope quiet(m_quiet);
        insertItem(count(), QIcon(m_rowIcon), value);
        setItemData(count() - 1, value, Qt::ToolTipRole);
    }
    return count() - 1;
}

int CSFQTComboBox::DeleteString(unsigned int index)
{
    // The index is unsigned, so a -1 passed in becomes a huge number and is refused here too.
    // Otherwise the number of items left is returned.
    if (index >= static_cast<unsigned int>(count()))
        return -1;
    QuietScope quiet(m_quiet);
    removeItem(static_cast<int>(index));
    return count();
}

int CSFQTComboBox::GetLBText(int index, char16_t* buffer, int capacity) const
{
    if (index < 0 || index >= count())
        return -1;
    // Returns the full length of the text, even when the buffer is smaller; -1 means there is no
    // such item.
    return SFCopyText(itemText(index), buffer, capacity);
}

int CSFQTComboBox::GetCurSel() const
{
    return currentIndex();
}

int CSFQTComboBox::SetCurSel(int index)
{
    // A negative index is refused here and leaves the choice alone; SetCurSelNegative is the way
    // to clear it.
    if (index < 0 || index >= count())
        return -1;
    QuietScope quiet(m_quiet);
    setCurrentIndex(index);
    return currentIndex();
}

int CSFQTComboBox::SetCurSelNegative(int index)
{
    if (index >= count())
        return -1;
    QuietScope quiet(m_quiet);
    // Any negative index clears the choice. The result is then -1, the same as for an index past
    // the end.
    setCurrentIndex(index < 0 ? -1 : index);
    return currentIndex();
}

int CSFQTComboBox::GetCount() const
{
    return count();
}

void CSFQTComboBox::EnableWindow(int enable)
{
    setEnabled(enable != 0);
    update();
}

void CSFQTComboBox::SetOriginStyle(int value)
{
    m_originStyle = value;
}

void CSFQTComboBox::Clear()
{
    QuietScope quiet(m_quiet);
    clear();
}

void CSFQTComboBox::ResetContent()
{
    // Runs from the last item down, so the indexes still to come stay valid: three items go as 2,
    // 1, 0.
    for (int i = count() - 1; i >= 0; --i)
        DeleteString(static_cast<unsigned int>(i));
}

void CSFQTComboBox::SetItemData(int index, unsigned int data)
{
    if (index < 0 || index >= count())
        return;
    setItemData(index, QVariant(data), Qt::UserRole);
}

unsigned int CSFQTComboBox::GetItemData(int index)
{
    if (index < 0 || index >= count())
        return 0;
    // An item that was never given a number also yields 0, so a stored 0 cannot be told apart from
    // none.
    return itemData(index, Qt::UserRole).toUInt();
}

void CSFQTComboBox::SetTextAlign(unsigned int flags)
{
    int align = Qt::AlignLeft;
    // Bit 0x1 wins over 0x2, so flags of 3 centre the text; with neither bit it goes left. The
    // alignment is stored per item, so items added later do not have it.
    if (flags & 0x1)
        align = Qt::AlignHCenter;
    else if (flags & 0x2)
        align = Qt::AlignRight;
    align |= Qt::AlignVCenter | Qt::AlignBaseline;
    auto* standard = qobject_cast<QStandardItemModel*>(model());
    for (int i = 0; i < count(); ++i) {
        if (standard && standard->item(i))
            standard->item(i)->setTextAlignment(static_cast<Qt::Alignment>(align));
        setItemData(i, itemText(i), Qt::ToolTipRole);
    }
}

// 0 is at rest, 1 under the mouse, 2 pressed or open. A repaint is asked for only on a change.
void CSFQTComboBox::SetLook(int look)
{
    if (m_look != look) {
        m_look = look;
        update();
    }
}

bool CSFQTComboBox::ListIsActive() const
{
    // m_listOpen has to be tested first: QComboBox::view() makes the list when there is none, and
    // this runs each time the mouse enters or leaves.
    return m_listOpen && view() && view()->window()->isActiveWindow();
}

bool CSFQTComboBox::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QRect global(mapToGlobal(QPoint(0, 0)), size());
        if (global.adjusted(0, 0, 1, 1).contains(help->globalPos()))
            QToolTip::showText(help->globalPos(), currentText(), this);
    }
    // A box placed other than by Create, or shown without a parent.
    if (!m_sheetApplied && (e->type() == QEvent::ParentChange || e->type() == QEvent::Polish))
        ApplyOwnSheet();
    return QComboBox::event(e);
}

void CSFQTComboBox::mousePressEvent(QMouseEvent* e)
{
    SetLook(2);
    QComboBox::mousePressEvent(e);
}

void CSFQTComboBox::mouseReleaseEvent(QMouseEvent* e)
{
    SetLook(0);
    QComboBox::mouseReleaseEvent(e);
}

void CSFQTComboBox::wheelEvent(QWheelEvent*)
{
    // The wheel never changes the choice.
}

void CSFQTComboBox::focusInEvent(QFocusEvent* e)
{
    // Getting the focus counts the list as closed, even if hidePopup has not run.
    m_listOpen = 0;
    SetLook(0);
    QComboBox::focusInEvent(e);
}

void CSFQTComboBox::enterEvent(QEvent* e)
{
    // While the open list is the active window, moving the mouse over the box leaves its look as
    // it is.
    if (!ListIsActive())
        SetLook(1);
    QComboBox::enterEvent(e);
}

void CSFQTComboBox::leaveEvent(QEvent* e)
{
    if (!ListIsActive())
        SetLook(0);
    QComboBox::leaveEvent(e);
}

void CSFQTComboBox::showPopup()
{
    // The order matters: the list is set up under the finished sheet, and the flag and look are
    // set before Qt opens the list, so a repaint meanwhile already shows the open part.
    ApplyOwnSheet();
    MakeList();
    m_listOpen = 1;
    SetLook(2);
    QComboBox::showPopup();
}

void CSFQTComboBox::hidePopup()
{
    QComboBox::hidePopup();
    m_listOpen = 0;
    SetLook(0);
}

void CSFQTComboBox::paintEvent(QPaintEvent* e)
{
    if (m_originStyle == 1 && !m_rowIconSizeLater) {
        QComboBox::paintEvent(e);
        return;
    }
    if (m_originStyle == 1) {
        // As QComboBox draws itself, with the icon size the list is to take.
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // initStyleOption asks Qt for the icon size, which does not know the delayed one yet;
        // without this line the closed box would change its look once the list is made.
        option.iconSize = kRowIconSize;
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (currentIndex() < 0 && !placeholderText().isEmpty()) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = placeholderText();
        }
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return;
    }
    // Skinned look: the sprite part of the current look under the text.
    int part = 0;
    // Disabled goes before open, and open before hover. A pressed look without an open list falls
    // through to the normal part.
    if (!isEnabled()) {
        part = 4;
    } else if (m_listOpen) {
        const int rows = std::min(count(), maxVisibleItems());
        // Estimates where the list would end if it opened downwards. A box at y 900, 25 high, with
        // ten rows gives 900 + 25 + 250 = 1175; on a screen of 1080 lines, whose bottom() is 1079,
        // the part for opening above is used. With four rows it is 1025, and the part for below is
        // used.
        const int bottom = mapToGlobal(QPoint(0, 0)).y() + height() + 25 * rows;
        part = bottom > SFPrimaryScreenGeometry().bottom() ? 3 : 2;
    } else if (m_look == 1) {
        part = 1;
    }
    QPainter painter(this);
    // Without a picture or this part the background is left alone, but the text is still drawn.
    if (m_parts[part].set && !m_picture.isNull())
        painter.drawPixmap(rect(), m_picture, QRectFromWinRect(m_parts[part].rect));
    QRect area = rect().translated(-1, -1);
    // Keeps a square as wide as the box is high free on the right. A box of 120 x 25 leaves the
    // text an area from -1 to 93, 95 pixels wide, and longer texts lose their middle.
    area.setRight(area.right() - height());
    painter.setPen(isEnabled() ? QColor(Qt::black) : ColorFromCOLORREF(kTextGreyBC));
    painter.drawText(area, Qt::AlignCenter, fontMetrics().elidedText(currentText(), Qt::ElideMiddle, area.width()));
}

void CSFQTComboBox::OnSelectChanged(int index)
{
    if (m_quiet)
        return;
    if (auto* s = Sink()) {
        // Both forms of SelectChanged are called for one choice, the plain one first, so a sink
        // that acts in both handles it twice.
        s->SelectChanged(m_id, index);
        s->SelectChanged(m_id, index, static_cast<QComboBox*>(this));
    }
}
