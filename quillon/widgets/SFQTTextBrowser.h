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
    void EnableWindow(int enable) override;
    void SetContextMenu(int on) override;
    void ShowScrollBar() override;
    void SetScrollTopFlag(int flag) override { m_nScrollTopFlag = flag; }

    unsigned int GetControlID() const { return m_nID; }

private:
    unsigned int m_nID = 0xFFFFFFFFu;
    int m_nScrollBarShown = 0;
    int m_nScrollTopFlag = 0;
};
