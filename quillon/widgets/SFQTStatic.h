// Static text: draws its own text, grows to fit it, reports mouse moves.
#pragma once

#include "widgets/SFStatic.h"

#include <QColor>
#include <QLabel>

// The QLabel base holds text, geometry and events, while the fields below decide how the text is
// measured and painted. Create sets the parent, which then owns the label, and replaces a text set
// earlier.
class CSFQTStatic : public QLabel, public CSFStatic
{
    Q_OBJECT

public:
    explicit CSFQTStatic(ISFStaticEvent* sink);
    ~CSFQTStatic() override;

    int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetStaticText(char16_t* buffer, int capacity) override;
    void SetStaticText(const char16_t* text) override;
    void SetTextAlignFlag(unsigned int flags) override;
    unsigned int GetTextAlignFlag() override;
    void SetTextColor(unsigned int colour) override;
    void SetTextBold(int bold) override;
    void GetTextSize(int& width, int& height) override;
    void SetBgColor(unsigned int colour, int enable) override;
    void SetTextSize(int pixelSize) override;
    // The style sheet SetTextSize sets.
    static QString TextSizeSheet(int pixelSize);
    int GetTextWidth(const char16_t* text) override;
    void GetStaticCtrolPos(RECT& out) override;
    void SetTextOffset(int offset) override;
    void SetWordWrap(int wrap) override;
    int GetWordWrap() override;
    void SetWrapAnywhere(int wrap) override;
    int GetWrapAnywher() override;
    void SetToolTipText(const char16_t* text) override;
    void SetTooltipEnable(int enable) override;
    RECT GetGeometry() override;
    void EnableWindow(int enable) override;

    int GetCtrlID() const { return m_id; }
    // The size used for drawing, which a sheet stored by SFPresetStaticTextSize does not change.
    int TextPixelSize() const { return m_pixelSize; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Needs access to m_sheetAhead, which is not part of the CSFStatic interface.
    friend void SFPresetStaticTextSize(CSFStatic* label, int pixelSize);
    ISFStaticEvent* Sink() const;
    QFont DrawingFont() const;
    void FitTo(const QRect& area, const QFont& font);

    // Stays -1 until Create stores the caller's id; mouse reports carry it.
    int m_id = -1;
    int m_bold = 0;
    QColor m_textColour{Qt::black};
    QColor m_disabledColour{188, 188, 188};
    QColor m_bgColour{Qt::white};
    // Qt alignment and text flags combined, passed unchanged to both boundingRect and drawText so
    // that measuring and painting break lines alike.
    int m_textFlags = Qt::AlignLeft | Qt::AlignVCenter;
    int m_pixelSize = 12;
    int m_bgOn = 0;
    int m_textOffset = 0;
    // The caller's value as given; SetTextAlignFlag can change wrapping in m_textFlags without
    // touching it.
    int m_wordWrap = 0;
    int m_wrapAnywhere = 0;
    int m_tooltip = 1;
    QString m_sheetAhead; // given before Create, set by it
};
