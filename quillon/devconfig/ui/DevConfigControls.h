#pragma once
// The controls of the configuration page by id, and how the page and each of
// its tabs make and fill them: every control reports to the page, which hands
// the event to the tab that owns the id.
#include "devconfig/DevConfigModels.h"
#include "widgets/SFWidgetFacade.h"

#include <map>

class QWidget;

class CDevConfigControls {
public:
    // The page's sinks: the page is all of them.
    template <class Page>
    explicit CDevConfigControls(Page* page)
        : m_buttonSink(page), m_comboSink(page), m_sliderSink(page), m_radioSink(page), m_editSink(page)
    {
    }
    // The window the controls are made in.
    void SetWindow(void* window) { m_window = window; }
    void* Window() const { return m_window; }
    ISFEditCtrlEvent* EditSink() const { return m_editSink; }

    // Every control is made hidden: the tab's refresh shows those its state
    // shows, once they are in place (a control shown where it is made would be
    // styled and drawn there, and what it covered drawn again).
    CSFStatic* AddLabel(const char16_t* text, int id = 0);
    CSFComboBox* AddCombo(int id);
    CSFSliderCtrl* AddSlider(int id);
    // A tab of a tab row, or a round check box.
    CSFRadioBox* AddRadio(const char16_t* text, int id);
    CSFButton* AddButton(const char16_t* text, int id);
    CSFEditCtrl* AddEdit(int id);
    CSFRadioBox* AddCheck(const char16_t* text, int id); // square check boxes
    // An IPv4 address of four octet fields.
    CSFIPAddressCtrl* AddAddress(int id);
    // A skin picture drawn over its whole rectangle, hidden until shown.
    CSFPictureCtrl* AddPicture(const char16_t* image, int id);
    // An animation at its own size, centred in its rectangle; it runs while shown.
    CSFPictureEx* AddAnimation(const char16_t* image, int id);
    // The password field of the alarm controller: its characters hidden.
    CSFEditCtrl* AddPasswordEdit(int id);

    // A section title over its rows, with a line under it.
    struct Section {
        CSFStatic* title = nullptr;
        QWidget* line = nullptr;
        void Show(bool show);
        void Move(int x, int top);
    };
    Section AddSection(const char16_t* text);
    // A light grey rule (placed 1 pixel high), hidden until shown.
    static QWidget* AddLine(void* window);

    void FillCombo(int id, const ListModel& list, bool enabled);
    void SetSlider(int id, const SliderModel& slider, bool enabled);

    std::map<int, CSFComboBox*> combos;
    std::map<int, CSFSliderCtrl*> sliders;
    std::map<int, CSFStatic*> labels;
    std::map<int, CSFButton*> buttons;
    std::map<int, CSFRadioBox*> radios;
    std::map<int, CSFEditCtrl*> edits;
    std::map<int, CSFRadioBox*> checks;
    std::map<int, CSFIPAddressCtrl*> addresses;
    std::map<int, CSFPictureCtrl*> pictures;
    std::map<int, CSFPictureEx*> animations;
    // Set while the state is drawn: the controls' own events are not the user's.
    bool refreshing = false;

private:
    void* m_window = nullptr;
    ISFButtonEvent* m_buttonSink;
    ISFComboBoxEvent* m_comboSink;
    ISFSliderCtrlEvent* m_sliderSink;
    ISFRadioBoxEvent* m_radioSink;
    ISFEditCtrlEvent* m_editSink;
};

// The trees' width; the left edge of the settings, right of the trees and
// the border between them; the height of a row.
constexpr int kDevConfigTreeWidth = 210;
constexpr int kDevConfigPageLeft = 220;
constexpr int kDevConfigRow = 30;
// The top of a row of the settings tabs.
inline int DevConfigRowTop(int row) { return 56 + row * kDevConfigRow; }
