#pragma once
// What the list control paints into a cell instead of placing widgets there:
// a check box and a row of operate buttons. The state lives in the cell's item,
// so it moves with the row on a sort and goes with it on a delete.
#include <QBrush>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "widgets/SFQTListCtrl.h"
#include "widgets/SFQTControlHelper.h"

#include <cstring>
#include <string_view>

// Equal names of skins and tips, compared a block at a time (every row of a
// fill is given the same ones, so they are compared whole every time).
inline bool SameName(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

// The eight pictures of a check box skin, loaded once per skin.
struct CSFQTListCtrl::CheckLook
{
    QPixmap images[SFCheckImage::Count];
};

// One row of operate buttons as a cell shows them, shared by every row that
// was given the same buttons; pictures are scaled to the button size once.
struct CSFQTListCtrl::ButtonLook
{
    struct Button
    {
        int id = 0;
        QRect rect; // in the cell
        QString tip;
        QString caption;
        bool elide = false; // a caption too wide ends in "...", as a button widget's does
        QPixmap normal, hover, pressed, disabled;
    };
    std::vector<Button> buttons;
};

// What AddOperateBtn or AddOneOperateBtn was given for a cell whose widgets wait until its row is in sight
// (AddOperateBtn's: and its progress bar is shown).
struct CSFQTListCtrl::DeferredOperate
{
    std::u16string text;
    int id = 0;
    ImageButtonStyle skin;
    int width = 0, height = 0;
    int progressId = 0; // the bar AddOperateBtn makes in this column, 0 for none
    bool single = false; // AddOneOperateBtn's one button (at x, behind the cell's text), no bar
    bool pair = false;   // (single too) AddOneOperateBtnEx's two at x, not behind the text; id2 (tip2, skin2) next
    int id2 = 0;
    int x = 10;
    // AddOperateBtnEx's: text is the button's caption (and tip), the thin bar under it; in column 8 the
    // result button (skin2, tip2) at x2. The cell's own captions and result looks live here too.
    bool ex = false;
    ImageButtonStyle skin2;
    std::u16string tip2;
    int x2 = 0;
};

// The progress bar of such a cell as the page last set it, kept in the cell
// whether or not the bar's widget exists: the widget is made from it when the
// row is in sight, and goes again when the row leaves the sight or its bar is
// hidden.
struct CSFQTListCtrl::LazyProgress
{
    bool shown = false;
    int pos = 0;
    bool hasText = false;
    QString text;
};

class CSFQTListCtrl::Cell : public QTableWidgetItem
{
public:
    static constexpr int kType = QTableWidgetItem::UserType + 17;
    // The table's own mark of a header item: its values stay the table's.
    static constexpr Qt::ItemFlags::Int kHeaderItem = 128;

    Cell() : QTableWidgetItem(kType) {}
    explicit Cell(const QString& text) : QTableWidgetItem(kType)
    {
        m_text = SFSharedText(text);
        m_has = kText;
    }
    // A text SFSharedText gave already.
    struct SharedText
    {
        QString text;
    };
    explicit Cell(SharedText shared) : QTableWidgetItem(kType)
    {
        m_text = std::move(shared.text);
        m_has = kText;
    }
    Cell(const Cell& other)
        : QTableWidgetItem(other), stripe(other.stripe), m_has(other.m_has), m_foreground(other.m_foreground),
          m_background(other.m_background), m_align(other.m_align), m_number(other.m_number), m_text(other.m_text),
          m_extra(other.m_extra ? new Extra(*other.m_extra) : nullptr)
    {
    }
    ~Cell() override;
    QTableWidgetItem* clone() const override { return new Cell(*this); }
    // The roles every cell of a long list carries (text, colours, alignment,
    // number) are kept in the item itself, instead of in the item's list of
    // values: a cell then costs the item and its text. Plain colours are kept
    // as a place in a table the cells share, alignments in 16 bits. Other
    // roles, other value types and values that don't fit go to that list as
    // before.
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    // A text written straight into the item (row numbers): no model notice, so
    // no search for the item's place after a sort. Any other write replaces it.
    void SetTextQuietly(const QString& text)
    {
        m_text = SFSharedText(text);
        m_has |= kText;
    }
    // Sets a foreground or background colour without the table's notice; false
    // when the brush is not kept in the item (then set it as usual). changed:
    // whether what the cell shows changed. placeMemo (when given, -1 at first)
    // keeps the brush's look-up for the next cells given the same brush.
    bool SetBrushQuietly(int role, const QBrush& brush, bool* changed, int* placeMemo = nullptr);
    // Sets the number (Qt::UserRole) without the table's notice; false for a header item.
    bool SetNumberQuietly(int value)
    {
        if (flags() & kHeaderItem)
            return false;
        m_number = value;
        m_has |= kNumber;
        return true;
    }
    // Rows are put in a given order by sorting on this number while a reorder runs.
    bool operator<(const QTableWidgetItem& other) const override;

    // What only some cells carry (a check box, buttons, the row's key and
    // place): kept apart, so the many plain text cells of a long list don't
    // pay for it.
    struct Extra
    {
        QString key; // the row's key, kept in the first column's item
        const CheckLook* check = nullptr; // a check box is shown when set
        std::shared_ptr<const ButtonLook> buttons;
        std::shared_ptr<const DeferredOperate> deferred; // the widgets this cell gets when its progress is needed
        std::shared_ptr<const LazyProgress> progress;    // null: hidden, at 0, no text
        bool checked = false;
        bool checkDisabled = false;
        uint16_t hidden = 0;   // by button index
        uint16_t disabled = 0; // by button index
        int order = 0;
        int rowHint = -1; // the row a keyed item was last seen in
        // The list whose key index points at this item; a copy is in no index.
        struct Owner
        {
            CSFQTListCtrl* list = nullptr;
            Owner() = default;
            Owner(const Owner&) {}
            Owner& operator=(const Owner&) { return *this; }
        } keyOwner;
    };
    // Read: the cell's extra part, or an empty one.
    const Extra& X() const { return m_extra ? *m_extra : s_noExtra; }
    // Write: the cell's extra part, made when first needed.
    Extra& W()
    {
        if (!m_extra)
            m_extra.reset(new Extra);
        return *m_extra;
    }

    // The key index no longer points here (the list goes first).
    void Disown()
    {
        if (m_extra)
            m_extra->keyOwner.list = nullptr;
    }

    bool HasPaint() const { return m_extra && (m_extra->check != nullptr || m_extra->buttons != nullptr); }
    void TakePaint(const Cell& other)
    {
        if (!other.m_extra && !m_extra)
            return;
        const Extra& from = other.X();
        Extra& to = W();
        to.check = from.check;
        to.buttons = from.buttons;
        to.deferred = from.deferred;
        to.progress = from.progress;
        to.key = from.key;
        to.checked = from.checked;
        to.checkDisabled = from.checkDisabled;
        to.hidden = from.hidden;
        to.disabled = from.disabled;
    }
    void ClearPaint()
    {
        if (!m_extra)
            return;
        m_extra->check = nullptr;
        m_extra->buttons.reset();
        m_extra->deferred.reset();
        m_extra->progress.reset();
        m_extra->checked = m_extra->checkDisabled = false;
        m_extra->hidden = m_extra->disabled = 0;
    }
    bool ButtonShown(size_t i) const { return (X().hidden & (1u << i)) == 0; }
    bool ButtonEnabled(size_t i) const { return (X().disabled & (1u << i)) == 0; }
    int ButtonIndex(int id) const
    {
        if (const auto& buttons = X().buttons)
            for (size_t i = 0; i < buttons->buttons.size(); ++i)
                if (buttons->buttons[i].id == id)
                    return static_cast<int>(i);
        return -1;
    }

    bool stripe = false; // the row's plain stripe colour, drawn by the row's place now

    static bool s_reordering;

private:
    enum : uint8_t
    {
        kText = 1,
        kForeground = 2,
        kBackground = 4,
        kAlign = 8,
        kNumber = 16
    };
    static uint8_t RoleBit(int role);
    // The bit of a role kept in the item for a value of this type; 0 otherwise.
    static uint8_t CompactBit(int role, const QVariant& value);
    // The place of a plain colour brush in the shared table (1 to 255); 0 when
    // the brush is not a plain colour or the table is full.
    static uint8_t BrushPlace(const QBrush& brush);
    static QBrush BrushAt(uint8_t place);
    // The first ones fill the item's own tail padding.
    uint8_t m_has = 0;
    uint8_t m_foreground = 0;
    uint8_t m_background = 0;
    uint16_t m_align = 0;
    int m_number = 0;
    QString m_text;
    std::unique_ptr<Extra> m_extra;
    static const Extra s_noExtra;
};

template <class F> inline void CSFQTListCtrl::ForEachButtonCell(int row, F&& f) const
{
    if (!RowInRange(row))
        return;
    const int cols = columnCount();
    for (int c = 0; c < cols; ++c) {
        if (!MayPaint(c))
            continue;
        Cell* cell = CellAt(row, c);
        if (cell != nullptr && cell->X().buttons != nullptr && !f(*cell, c))
            return;
    }
}


template <class F> inline bool CSFQTListCtrl::EditPaintedButton(int row, int id, F&& change)
{
    bool found = false;
    ForEachButtonCell(row, [&](Cell& cell, int col) {
        const int i = cell.ButtonIndex(id);
        if (i < 0)
            return true;
        auto own = std::make_shared<ButtonLook>(*cell.X().buttons);
        change(own->buttons[static_cast<size_t>(i)]);
        cell.W().buttons = own;
        RepaintCell(row, col);
        found = true;
        return false;
    });
    return found;
}

