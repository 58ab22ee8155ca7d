#pragma once
// The IMAGE tab's controls: one column of picture settings, the live video
// beside them with its full-screen button, and the focus assistant.
#include "devconfig/ui/DevConfigTabControls.h"
#include "devconfig/ui/VideoInfocusDlg.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class CDevConfigFullScreen;
class CSFVideoWindow;

class CDevConfigImageControls : public CDevConfigTabControls {
public:
    // fullScreen: the page's full screen, which shows the video alone.
    CDevConfigImageControls(CDevConfigControls& ui, CDevConfigWindowLogic& logic, IDevConfigView& page,
                            const CDevConfigFullScreen& fullScreen)
        : CDevConfigTabControls(ui, logic, page)
        , m_fullScreen(fullScreen)
    {
    }
    void Add() override;
    void Layout() override;
    void Refresh() override;
    bool Shown() const override;
    bool OnSelect(int id, int index) override;
    bool OnSlider(int id, int position) override;
    bool OnRadio(int id, int checked) override;
    bool OnButton(int id) override;
    bool OnTextChange(int id, const char16_t* text) override;
    bool OnEnter(int id, const char16_t* text) override;

    // The video window (the preview's and full screen's widget) and the
    // window handle of its pane 0, made ready for a preview that starts.
    QWidget* Video() const { return m_video.data(); }
    CSFVideoWindow* VideoWindow() const { return m_video ? m_videoWindow : nullptr; }
    uintptr_t PreviewPane();
    void OnPreviewStarted();
    CVideoInfocus* FocusDialog() const { return m_focusDlg.get(); }
    // The focus assistant: started by its button, fed the device's focus values.
    void StartFocusAssist();
    void AddFocusValue(int value);
    // The focus assistant's window is a child of the page's: it goes before the page's view.
    void DropFocusDialog() { m_focusDlg.reset(); }
    // The full-screen button's tooltip and pictures: "max" to enter, "min" to leave.
    static void SetFullScreenLook(CSFButton* button, bool fullScreen);
    // Frames arrive on the player's thread and are drawn on the interface thread.
    static void PaintFrame(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height, void* user);

private:
    const CDevConfigFullScreen& m_fullScreen;
    std::vector<CSFStatic*> m_labels;
    QPointer<QWidget> m_video;
    CSFVideoWindow* m_videoWindow = nullptr; // the same widget as m_video
    std::unique_ptr<CVideoInfocus> m_focusDlg;
};
