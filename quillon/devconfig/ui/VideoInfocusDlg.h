// In this file: CVideoInfocus.
#pragma once
// The focus assistant: three steps that guide focusing a lens by hand while
// the camera's sharpness reports are plotted. A framed dialog (title bar and
// close button of the program's dialogs); it talks only to its page.
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CSFQTVideoInFocus;
class QLabel;

class CVideoInfocus : public ISFDialogEvent, public ISFButtonEvent {
public:
    enum { ID_CLOSE = 502, ID_STOP = 1108, ID_ADJUST = 1109, ID_SAMPLE = 1110, ID_GRAPH = 1111 };
    enum State { Idle = 0, Sampling = 1, Adjusting = 2 };

    // cancelReports stops the camera's focus reports (the page asks the session).
    CVideoInfocus(void* parent, std::function<void()> cancelReports);
    ~CVideoInfocus() override;
    CVideoInfocus(const CVideoInfocus&) = delete;
    CVideoInfocus& operator=(const CVideoInfocus&) = delete;

    // Null once the page took the dialog down with it.
    CSFDialog* GetDialog() const { return m_window ? m_dialog : nullptr; }
    QWidget* Window() const { return m_window; }
    // Centred and modal until Close or Esc.
    void Run();

    void SetTipText(const std::u16string& text, int flag);
    // One reported value; kept only while sampling or adjusting.
    void AddFocusValue(int value);
    int State() const { return m_state; }
    CSFQTVideoInFocus* Graph() const { return m_graph; }
    CSFButton* Button(int id) const;
    // The three step titles and their texts, in order.
    const std::vector<QLabel*>& StepLabels() const { return m_steps; }

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    // Any way the dialog ends stops the reports, as Close does.
    void Dlg_OnCancel() override;
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}

    SF_BEGIN_MSG_MAP(CVideoInfocus)
    SF_END_MSG_MAP()

    void BTN_OnClicked(int id) override;
    void OnBtnSample();
    void OnBtnAdjust();
    void OnBtnStop();
    void OnBtnClose();

private:
    void SetButtons(bool sample, bool adjust, bool stop, int state);

    std::function<void()> m_cancelReports;
    CSFDialog* m_dialog = nullptr;
    QPointer<QWidget> m_window;
    CSFQTVideoInFocus* m_graph = nullptr;
    std::vector<QLabel*> m_steps;
    CSFButton* m_close = nullptr;
    CSFButton* m_sample = nullptr;
    CSFButton* m_adjust = nullptr;
    CSFButton* m_stop = nullptr;
    int m_state = Idle;
    bool m_closing = false;
};
