#pragma once
// The focus assistant: three steps that guide focusing a lens by hand while
// the camera's sharpness reports are plotted. It talks only to its page.
#include "widgets/SFWidgetFacade.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class CSFQTVideoInFocus;
class QLabel;

class CVideoInfocus : public QDialog, public ISFButtonEvent {
public:
    enum { ID_CLOSE = 502, ID_STOP = 1108, ID_ADJUST = 1109, ID_SAMPLE = 1110, ID_GRAPH = 1111 };
    enum State { Idle = 0, Sampling = 1, Adjusting = 2 };

    // cancelReports stops the camera's focus reports (the page asks the session).
    CVideoInfocus(QWidget* parent, std::function<void()> cancelReports);
    ~CVideoInfocus() override;

    void SetTipText(const std::u16string& text, int flag);
    // One reported value; kept only while sampling or adjusting.
    void AddFocusValue(int value);
    int State() const { return m_state; }
    CSFQTVideoInFocus* Graph() const { return m_graph; }
    CSFButton* Button(int id) const;

    void BTN_OnClicked(int id) override;
    void OnBtnSample();
    void OnBtnAdjust();
    void OnBtnStop();
    void OnBtnClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { OnBtnClose(); }

private:
    void SetButtons(bool sample, bool adjust, bool stop, int state);

    std::function<void()> m_cancelReports;
    CSFQTVideoInFocus* m_graph = nullptr;
    CSFButton* m_close = nullptr;
    CSFButton* m_sample = nullptr;
    CSFButton* m_adjust = nullptr;
    CSFButton* m_stop = nullptr;
    int m_state = Idle;
    bool m_closing = false;
};
