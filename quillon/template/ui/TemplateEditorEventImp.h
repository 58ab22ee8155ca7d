#pragma once
// The template editor pages, one per device kind: a form of labelled controls
// (TemplateEditorForm.cpp) that shows a template record, reads it back, tells
// whether it changed and writes the kind's template file
// (TemplateEditorRecords.cpp). The four kinds differ only in the few points of
// TemplateEditorKind. Interface thread only.
#include "template/TemplateInfo.h"
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class CTemplateEditEventImp;

struct TemplateEditorKind {
    const char16_t* title;  // the view's window title
    unsigned int viewId;
    const char16_t* kind;   // DeviceType and the file's root element
    bool svac;              // main stream also offers "SVAC" and "SVAC2"
    bool colourPresets;     // "Color Mode" moves the picture sliders
    bool streamLock;        // "Motion"/"Alarm" lock a stream's mode, standard and resolution
};

// Control identifiers of the form.
enum TemplateEditorId : unsigned int {
    TE_BRIGHTNESS = 1199,
    TE_CONTRAST = 1200,
    TE_GAMMA = 1201,
    TE_SATURATION = 1202,
    TE_BLC_LEVEL = 1203,
    TE_MAIN_FRAMERATE = 1204,
    TE_MAIN_QUALITY = 1205,
    TE_SUB_FRAMERATE = 1206,
    TE_SUB_QUALITY = 1207,
    TE_COLOR_MODE = 1208,
    TE_BLC_MODE = 1209,
    TE_MAIN_TYPE = 1210,
    TE_SUB_TYPE = 1211,
    TE_MAIN_BRC = 1212,
    TE_SUB_BRC = 1213,
    TE_VIDEO_ENABLE = 1216,
    TE_MAIN_CODE = 1217,
    TE_SUB_CODE = 1218,
    TE_MAIN_AUDIO = 1219,
    TE_SUB_AUDIO = 1220,
    TE_AUDIO_ENCODE = 1222,
    TE_FILEMANAGE = 1228,
    TE_ALWAYSUSE = 1162,
    TE_DAY_START = 1163,
    TE_DAY_END = 1164,
};

// One stream's controls (main or sub).
struct TemplateStreamControls {
    CSFStatic* typeLabel = nullptr;
    CSFComboBox* type = nullptr;
    CSFStatic* codeLabel = nullptr;
    CSFComboBox* code = nullptr;
    CSFStatic* standardLabel = nullptr;
    CSFComboBox* standard = nullptr;
    CSFStatic* resolutionLabel = nullptr;
    CSFComboBox* resolution = nullptr;
    CSFStatic* frameRateLabel = nullptr;
    CSFSliderCtrl* frameRate = nullptr;
    CSFStatic* brcLabel = nullptr;
    CSFComboBox* brc = nullptr;
    CSFStatic* qualityLabel = nullptr;
    CSFSliderCtrl* quality = nullptr;
    CSFStatic* bitRateLabel = nullptr;
    CSFEditCtrl* bitRate = nullptr;
    CSFStatic* audioLabel = nullptr;
    CSFRadioBox* audio = nullptr;
    CSFStatic* audioEncodeLabel = nullptr;
    CSFComboBox* audioEncode = nullptr;
};

struct TemplateEditorControls {
    CSFScrollArea* area = nullptr;
    TemplateStreamControls main, sub;
    CSFStatic* videoEnableLabel = nullptr;
    CSFRadioBox* videoEnable = nullptr;
    CSFComboBox* colorMode = nullptr;
    CSFSliderCtrl* brightness = nullptr;
    CSFSliderCtrl* contrast = nullptr;
    CSFSliderCtrl* gamma = nullptr;
    CSFSliderCtrl* saturation = nullptr;
    CSFComboBox* blcMode = nullptr;
    CSFSliderCtrl* blcLevel = nullptr;
    CSFComboBox* dayNight = nullptr;
    CSFComboBox* fileManage = nullptr;
    CSFStatic* alwaysUseLabel = nullptr;
    CSFComboBox* alwaysUse = nullptr;
    CSFStatic* startLabel = nullptr;
    CSFDateTimeCtrl* start = nullptr;
    CSFStatic* endLabel = nullptr;
    CSFDateTimeCtrl* end = nullptr;
    CSFStatic* statics[48] = {};
    int staticCount = 0;
};

// Untranslated option keys of the lists; the record stores these keys.
extern const char16_t* const kTemplateEncodeModes[13];  // 11 common, then "SVAC", "SVAC2"
extern const char16_t* const kTemplateAudioEncodes[12];
extern const char16_t* const kTemplateResolutionNames[47];

// Sets a time control to a time of day.
void SetTemplateTime(CSFDateTimeCtrl* ctrl, int hour, int minute, int second);

// A bit-rate text as a number: leading blanks and digits like atoi, but a
// negative or missing number gives 0 and a too large one stops at INT32_MAX.
int32_t ReadTemplateBitRate(const std::u16string& text);
// Width and height of an own-size resolution text ("1920x1080" or "1280*720").
void ReadOwnResolution(const std::u16string& text, int32_t& width, int32_t& height);

class CTemplateEditorEventImp : public ISFViewEvent,
                                public ISFComboBoxEvent,
                                public ISFButtonEvent,
                                public ISFSliderCtrlEvent,
                                public ISFStaticEvent,
                                public ISFEditCtrlEvent,
                                public ISFRadioBoxEvent,
                                public ISFDateTimeCtrlEvent {
public:
    CTemplateEditorEventImp(const TemplateEditorKind& kind, std::weak_ptr<CTemplateEditEventImp> owner);
    ~CTemplateEditorEventImp() override;
    CTemplateEditorEventImp(const CTemplateEditorEventImp&) = delete;
    CTemplateEditorEventImp& operator=(const CTemplateEditorEventImp&) = delete;

    int CreateView();
    CSFView* GetView() const { return m_pView; }
    int SetTemplateInfo(const tagTEMPLATEINFO& info);
    void ResetTemplateInfo();
    // Reads the form; false for an invalid by-time window (told to the user;
    // the record then holds the whole day).
    bool GetTemplateInfo(tagTEMPLATEINFO& info);
    bool IsTemplateChanged();
    // 1 when the file was written; 0 when the window was invalid or writing
    // failed (told to the user, an old file stays as it was).
    int SaveTemplate(std::string path);

    const TemplateEditorKind& Kind() const { return m_kind; }
    const TemplateEditorControls& Controls() const { return m_c; }
    const tagTEMPLATEINFO& LoadedRecord() const { return m_loaded; }

    int OnCreate() override;
    void OnDestroy() override;
    using ISFComboBoxEvent::SelectChanged;
    void SelectChanged(int id, int index) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void SF_OnSliderPos(int id, int pos) override;

private:
    void BuildForm();
    void MoveToPresets();
    void ApplyQualityRule(TemplateStreamControls& s, int index);
    void ApplyCodeRule(TemplateStreamControls& s, int index);
    void ApplyStreamLock(TemplateStreamControls& s, int index);
    void ReadStream(TemplateStreamControls& s, int32_t& type, char* code, int32_t& width, int32_t& height,
                    int32_t& standard, int32_t& frameRate, int32_t& brc, int32_t& quality, int32_t& bitRate,
                    int32_t& audio, char* audioEncode);
    void ShowResolution(TemplateStreamControls& s, int32_t width, int32_t height, int32_t standard);
    void FillResolutions(CSFComboBox* box);
    int EncodeModeCount(const TemplateStreamControls& s) const;
    void Message(const char16_t* text, const char16_t* title);

    TemplateEditorKind m_kind;
    std::weak_ptr<CTemplateEditEventImp> m_owner;
    CSFView* m_pView = nullptr;
    QPointer<QWidget> m_viewWidget;  // the view calls its sink while it goes
    tagTEMPLATEINFO m_default{};
    tagTEMPLATEINFO m_loaded{};
    int m_presets[4] = {50, 50, 50, 50};
    TemplateEditorControls m_c;
};

// The four kinds, each with the operations above under its own class name.
#define QUILLON_TEMPLATE_EDITOR_KIND(Class)                                                    \
    class Class : public CTemplateEditorEventImp {                                             \
    public:                                                                                    \
        explicit Class(std::weak_ptr<CTemplateEditEventImp> owner);                            \
        static std::shared_ptr<Class> CreateInstance(std::shared_ptr<CTemplateEditEventImp> owner); \
    };
QUILLON_TEMPLATE_EDITOR_KIND(CTemplateDVREventImp)
QUILLON_TEMPLATE_EDITOR_KIND(CTemplateNVREventImp)
QUILLON_TEMPLATE_EDITOR_KIND(CTemplateIPCEventImp)
QUILLON_TEMPLATE_EDITOR_KIND(CTemplateSDEventImp)
#undef QUILLON_TEMPLATE_EDITOR_KIND
