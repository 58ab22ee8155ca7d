#pragma once
// Read-only rich text (policies, agreements) behind the static-text facade.
#include <QTextBrowser>

#include "widgets/SFStatic.h"

class CSFQTTextBrowser : public QTextBrowser, public CSFStatic {
    Q_OBJECT
public:
    explicit CSFQTTextBrowser(ISFStaticEvent* sink);
    ~CSFQTTextBrowser() override;

    int Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent, unsigned int id) override;
    void SetCursor() override {}
    int SetSkin() override { return 1; }
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetStaticText(const char16_t* text) override;
    // The text as it was set (a result's line breaks included).
    int GetStaticText(char16_t* buffer, int capacity) override;
    // Word-wrapped: the text is shown as plain text, without a frame, in the
    // statics' font; a word longer than a line breaks where the line ends.
    void SetWordWrap(int wrap) override;
    int GetWordWrap() override { return m_nWordWrap; }
    // The size the whole text takes at the control's width.
    void GetTextSize(int& width, int& height) override;
    // Right and bottom beyond the last pixel, as MoveWindow takes them.
    RECT GetGeometry() override;
    void EnableWindow(int enable) override;
    void SetContextMenu(int on) override;
    void ShowScrollBar() override;
    void SetScrollTopFlag(int flag) override { m_nScrollTopFlag = flag; }

    unsigned int GetControlID() const { return m_nID; }

private:
    // Word-wrapped: no scroll bar while the whole text fits the box.
    void FitScrollBar();

    unsigned int m_nID = 0xFFFFFFFFu;
    int m_nScrollBarShown = 0;
    int m_nScrollTopFlag = 0;
    int m_nWordWrap = 0;
    QString m_text;
};
