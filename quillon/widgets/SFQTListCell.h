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
        QPixmap normal, hover, pressed, disabled;
    };
    std::vector<Button> buttons;
};

// What AddOperateBtn was given for a cell whose widgets wait until its progress bar is needed.
struct CSFQTListCtrl::DeferredOperate
{
    std::u16string text;
    int id = 0;
    ImageButtonStyle skin;
    int width = 0, height = 0;
};

class CSFQTListCtrl::Cell : public QTableWidgetItem
{
public:
    static constexpr int kType = QTableWidgetItem::UserType + 17;

    Cell() : QTableWidgetItem(kType) {}
    explicit Cell(const QString& text) : QTableWidgetItem(kType)
    {
        m_text = text;
        m_has = kText;
    }
    Cell(const Cell& other) = default;
    ~Cell() override;
    QTableWidgetItem* clone() const override { return new Cell(*this); }
    // The roles every cell of a long list carries (text, colours, alignment,
    // number) are kept in the item itself, with colours shared between cells,
    // instead of in the item's list of values: a cell then costs the item and
    // its text. Other roles and other value types go to that list as before.
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    // A text written straight into the item (row numbers): no model notice, so
    // no search for the item's place after a sort. Any other write replaces it.
    void SetTextQuietly(const QString& text)
    {
        m_text = text;
        m_has |= kText;
    }
    // Rows are put in a given order by sorting on this number while a reorder runs.
    bool operator<(const QTableWidgetItem& other) const override;

    bool HasPaint() const { return check != nullptr || buttons != nullptr; }
    void TakePaint(const Cell& other)
    {
        check = other.check;
        buttons = other.buttons;
        deferred = other.deferred;
        key = other.key;
        checked = other.checked;
        checkDisabled = other.checkDisabled;
        hidden = other.hidden;
        disabled = other.disabled;
    }
    void ClearPaint()
    {
        check = nullptr;
        buttons.reset();
        deferred.reset();
        checked = checkDisabled = false;
        hidden = disabled = 0;
    }
    bool ButtonShown(size_t i) const { return (hidden & (1u << i)) == 0; }
    bool ButtonEnabled(size_t i) const { return (disabled & (1u << i)) == 0; }
    int ButtonIndex(int id) const
    {
        if (buttons)
            for (size_t i = 0; i < buttons->buttons.size(); ++i)
                if (buttons->buttons[i].id == id)
                    return static_cast<int>(i);
        return -1;
    }

    QString key; // the row's key, kept in the first column's item
    const CheckLook* check = nullptr; // a check box is shown when set
    std::shared_ptr<const ButtonLook> buttons;
    std::shared_ptr<const DeferredOperate> deferred; // the widgets this cell gets when its progress is needed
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
    QString m_text;
    QBrush m_foreground;
    QBrush m_background;
    int m_align = 0;
    int m_number = 0;
    uint8_t m_has = 0;
};

template <class F> inline void CSFQTListCtrl::ForEachButtonCell(int row, F&& f) const
{
    if (!RowInRange(row))
        return;
    for (int c = 0; c < columnCount(); ++c) {
        Cell* cell = CellAt(row, c);
        if (cell != nullptr && cell->buttons != nullptr && !f(*cell, c))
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
        auto own = std::make_shared<ButtonLook>(*cell.buttons);
        change(own->buttons[static_cast<size_t>(i)]);
        cell.buttons = own;
        RepaintCell(row, col);
        found = true;
        return false;
    });
    return found;
}

