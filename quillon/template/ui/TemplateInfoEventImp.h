#pragma once
// The read-only summary of one template: rows of label and value texts for the
// name, both streams' encoding and the picture settings. Interface thread only.
#include "template/TemplateInfo.h"
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

// Row numbers of the summary (their creation slots).
enum TemplateInfoRow {
    TI_NAME = 0,
    TI_MAIN_HEAD = 1,
    TI_MAIN_TYPE = 2,
    TI_MAIN_CODE = 3,
    TI_MAIN_RESOLUTION = 4,
    TI_MAIN_FRAMERATE = 5,
    TI_MAIN_BRC = 6,
    TI_MAIN_QUALITY = 7,
    TI_MAIN_BITRATE = 8,
    TI_MAIN_AUDIO = 9,
    TI_MAIN_AUDIO_ENCODE = 10,
    TI_MAIN_IFRAME = 11,
    TI_MAIN_SVC = 12,
    TI_EXTRA_HEAD = 13,
    TI_VIDEO_ENABLE = 14,
    TI_EXTRA_TYPE = 15,
    TI_EXTRA_CODE = 16,
    TI_EXTRA_RESOLUTION = 17,
    TI_EXTRA_FRAMERATE = 18,
    TI_EXTRA_BRC = 19,
    TI_EXTRA_QUALITY = 20,
    TI_EXTRA_BITRATE = 21,
    TI_EXTRA_AUDIO = 22,
    TI_EXTRA_AUDIO_ENCODE = 23,
    TI_EXTRA_IFRAME = 24,
    TI_EXTRA_SVC = 25,
    TI_VIDEO_HEAD = 26,
    TI_COLOR_MODE = 27,
    TI_BRIGHTNESS = 28,
    TI_CONTRAST = 29,
    TI_GAMMA = 30,
    TI_SATURATION = 31,
    TI_BLC_MODE = 32,
    TI_BLC_LEVEL = 33,
    TI_DAYNIGHT = 34,
    TI_FILEMANAGE = 35,
    TI_ROW_COUNT = 36
};

class CTemplateInfoEventImp : public ISFViewEvent {
public:
    explicit CTemplateInfoEventImp(void* parentWindow, bool rowsLater = false);
    ~CTemplateInfoEventImp() override;
    CTemplateInfoEventImp(const CTemplateInfoEventImp&) = delete;
    CTemplateInfoEventImp& operator=(const CTemplateInfoEventImp&) = delete;

    // The view goes into the owner's window.
    static std::shared_ptr<CTemplateInfoEventImp> CreateInstance(const std::shared_ptr<ISFViewEvent>& owner);
    // rowsLater: the rows wait for MakeRows or the first text they show (a
    // hidden page's part, made in a turn of its own).
    static std::shared_ptr<CTemplateInfoEventImp> CreateInstance(void* parentWindow, bool rowsLater = false);
    int CreateView();
    CSFView* GetView() const { return m_pView; }

    void MakeRows();
    void ClearTemplateInfo();
    void SetTemplateInfo(const tagTEMPLATEINFO* info);

    int OnCreate() override;

    // For tests: a row's label and value text (null for a heading's value).
    CSFStatic* Label(int row) const { return row >= 0 && row < TI_ROW_COUNT ? m_labels[row] : nullptr; }
    CSFStatic* Value(int row) const { return row >= 0 && row < TI_ROW_COUNT ? m_values[row] : nullptr; }

private:
    void LayoutRows();
    void SetValue(int row, const std::u16string& text);
    void SetRowColour(int row, bool grey);

    void* m_pParentWindow = nullptr;
    bool m_rowsLater = false;
    CSFView* m_pView = nullptr;
    QPointer<QWidget> m_viewWidget;
    CSFScrollArea* m_pArea = nullptr;
    CSFStatic* m_labels[TI_ROW_COUNT] = {};
    CSFStatic* m_values[TI_ROW_COUNT] = {};
};
