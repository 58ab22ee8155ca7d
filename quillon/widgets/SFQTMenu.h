#pragma once
// Pop-up menu behind CSFMenu; a left-button release on one of its own actions
// reports the action's id to the sink.
#include <QMenu>

#include "widgets/SFMenu.h"

class CSFQTMenu : public QMenu, public CSFMenu {
    Q_OBJECT
public:
    explicit CSFQTMenu(ISFMenuEvent* sink);
    ~CSFQTMenu() override;

    int Create(DWORD style, const RECT& rect, void* parent, unsigned int id) override;
    int SetSkin(const char16_t* image) override;
    void* AddMenu(const char16_t* text) override;
    void Popup(int x, int y) override;
    void* AddAction(const char16_t* text, int id) override;
    void AddSeparator() override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
