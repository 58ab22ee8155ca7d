// The Encode tab's controls.
#include "devconfig/ui/DevConfigEncodeControls.h"
#include "devconfig/ui/DevConfigIds.h"

#include "devconfig/DevConfigWindowLogic.h"

#include <QString>

#include <string>
#include <utility>

namespace {

std::u16string Decimal(int value)
{
    return QString::number(value).toStdU16String();
}

} // namespace

// Refresh reads the same flag, so the page and the tab agree on whether the controls are on
// screen.
bool CDevConfigEncodeControls::Shown() const { return m_logic.Frame().encodePage; }

// Layout and Refresh read the control maps with operator[], which adds a null entry for an id that
// was never made and would then use it. So Add has to run first, and an id used there needs its
// control made here.
void CDevConfigEncodeControls::Add()
{
    // A row's label is kept under 10000 plus the id of the row's input, so it can be found from
    // that id. A row with two inputs takes the id of the first: "Bit Rate Type" hangs on
    // DC_MAIN_CBR, "Audio/Video" on DC_SUB_VIDEO.
    const std::pair<const char16_t*, int> encodeRows[] = {
        {u"Channel", DC_ENC_CHANNEL},           {u"Code-Stream Type", DC_MAIN_STREAMTYPE},
        {u"Compression", DC_MAIN_COMPRESSION},  {u"Resolution", DC_MAIN_RESOLUTION},
        {u"Frame Rate(FPS)", DC_MAIN_FRAME},    {u"Bit Rate Type", DC_MAIN_CBR},
        {u"Quality", DC_MAIN_QUALITY},          {u"Bit Rate(Kb/S)", DC_MAIN_BITRATE},
        {u"Audio", DC_MAIN_AUDIO},              {u"Audio Encode", DC_MAIN_AUDIOENCODE},
        {u"Code-Stream Type", DC_SUB_STREAMTYPE}, {u"Compression", DC_SUB_COMPRESSION},
        {u"Resolution", DC_SUB_RESOLUTION},
        {u"Frame Rate(FPS)", DC_SUB_FRAME},     {u"Bit Rate Type", DC_SUB_CBR},
        {u"Quality", DC_SUB_QUALITY},           {u"Bit Rate(Kb/S)", DC_SUB_BITRATE},
        {u"Audio/Video", DC_SUB_VIDEO},         {u"Audio Encode", DC_SUB_AUDIOENCODE}};
    // Only these labels go into m_labels, the list Refresh shows and hides as one.
    for (const auto& row : encodeRows)
        m_labels.push_back(m_ui.AddLabel(row.first, 10000 + row.second));
    // Shown only where the device offers its sampling frequencies.
    m_ui.AddLabel(u"Sampling Frequency", 10000 + DC_MAIN_SAMPLING);
    // Both sampling labels stay out of m_labels: Refresh would otherwise show them with the rest
    // of the tab even where samplingUnsupported is set.
    m_ui.AddLabel(u"Sampling Frequency", 10000 + DC_SUB_SAMPLING);
    // Each stream's column starts under its title and a line.
    m_mainSection = m_ui.AddSection(u"Main Stream");
    m_subSection = m_ui.AddSection(u"Sub Stream");
    for (int id : {DC_ENC_CHANNEL, DC_MAIN_STREAMTYPE, DC_MAIN_COMPRESSION, DC_MAIN_RESOLUTION, DC_MAIN_BITRATE,
                   DC_MAIN_AUDIOENCODE, DC_MAIN_SAMPLING, DC_SUB_STREAMTYPE, DC_SUB_COMPRESSION, DC_SUB_RESOLUTION, DC_SUB_BITRATE,
                   DC_SUB_AUDIOENCODE, DC_SUB_SAMPLING})
        m_ui.AddCombo(id);
    for (int id : {DC_MAIN_FRAME, DC_MAIN_QUALITY, DC_SUB_FRAME, DC_SUB_QUALITY})
        m_ui.AddSlider(id);
    for (int id : {DC_MAIN_FRAME_VALUE, DC_MAIN_QUALITY_VALUE, DC_SUB_FRAME_VALUE, DC_SUB_QUALITY_VALUE})
        m_ui.AddLabel(u"0", id)->ShowWindow(0); // the slider shows its number itself
    // For these ids AddRadio makes round check boxes, not tabs, and nothing here ties the two of a
    // pair together. Refresh sets both from the model's bit rate control.
    m_ui.AddRadio(u"CBR", DC_MAIN_CBR);
    m_ui.AddRadio(u"VBR", DC_MAIN_VBR);
    m_ui.AddRadio(u"CBR", DC_SUB_CBR);
    m_ui.AddRadio(u"VBR", DC_SUB_VBR);
    m_ui.AddEdit(DC_MAIN_CUSTOM);
    m_ui.AddEdit(DC_SUB_CUSTOM);
    // It has no text of its own because the row's label says "Audio". The sub stream's row holds
    // two boxes, so each of those carries its name.
    m_ui.AddCheck(u"", DC_MAIN_AUDIO);
    m_ui.AddCheck(u"Video", DC_SUB_VIDEO);
    m_ui.AddCheck(u"Audio", DC_SUB_AUDIO);
    m_ui.AddButton(u"OK", DC_BTN_OK);
    // The I-frame, SVC and watermark rows are kept up to date but never shown.
    for (const auto& row : {std::make_pair(u"I Frame Interval", DC_MAIN_IFRAME), std::make_pair(u"SVC", DC_MAIN_SVC),
                            std::make_pair(u"I Frame Interval", DC_SUB_IFRAME), std::make_pair(u"SVC", DC_SUB_SVC),
                            std::make_pair(u"Watermark Settings", DC_WATERMARK_SWITCH),
                            std::make_pair(u"Watermark Character", DC_WATERMARK_TEXT)})
        m_ui.AddLabel(row.first, 10000 + row.second)->ShowWindow(0);
    for (int id : {DC_MAIN_IFRAME, DC_SUB_IFRAME}) {
        m_ui.AddEdit(id)->SetRegExp("[0-9]+$");
        m_ui.edits[id]->ShowWindow(0);
    }
    // Only a starting text for the main stream: Refresh replaces it with the model's iFrameRange.
    m_ui.AddLabel(u" (1~150)", DC_MAIN_IFRAME_RANGE)->ShowWindow(0);
    m_ui.AddLabel(u" (1~150)", DC_SUB_IFRAME_RANGE)->ShowWindow(0);
    for (int id : {DC_MAIN_SVC, DC_SUB_SVC})
        m_ui.AddCombo(id)->ShowWindow(0);
    m_ui.AddCheck(u"", DC_WATERMARK_SWITCH)->ShowWindow(0);
    m_ui.AddEdit(DC_WATERMARK_TEXT)->ShowWindow(0);
}

// Places the controls on a grid of 30-pixel rows from y 56. The loops over the id lists place
// labels, combo boxes and sliders; radios, check boxes and edit fields are unknown to place() and
// get their rows by number further down, so moving a row in a list means moving those too.
void CDevConfigEncodeControls::Layout()
{
    const int x = kDevConfigPageLeft;
    // Encode tab: two columns, the main stream left and the sub stream right.
    auto place = [&](int id, int col, int row, int width = 150) {
        // Column 0 starts at 220 + 20 = 240 and column 1 at 580. The inputs begin 135 further
        // right, at 375 and 715, which leaves 5 pixels after a 130-pixel label.
        const int left = x + 20 + col * 340;
        const int top = 56 + row * kDevConfigRow;
        // Each lookup is guarded by count, so one call serves a row whatever its input is: for
        // DC_MAIN_CBR only the label is found, for DC_MAIN_FRAME the label and the slider.
        if (m_ui.labels.count(10000 + id))
            m_ui.labels[10000 + id]->MoveWindow(left, top, 130, 24);
        const int inputLeft = left + 135;
        if (m_ui.combos.count(id))
            m_ui.combos[id]->MoveWindow(inputLeft, top, width, 22);
        if (m_ui.sliders.count(id))
            m_ui.sliders[id]->MoveWindow(inputLeft, top, 122, 24);
    };
    // The channel stands alone in row 0 (y 56), the section titles take row 1 (y 86), and the
    // streams' own rows start at row 2 (y 116).
    place(DC_ENC_CHANNEL, 0, 0);
    m_mainSection.Move(x + 10, 56 + kDevConfigRow);
    m_subSection.Move(x + 350, 56 + kDevConfigRow);
    m_mainSection.line->setGeometry(x + 20, 56 + kDevConfigRow + 26, 320, 1);
    m_subSection.line->setGeometry(x + 360, 56 + kDevConfigRow + 26, 320, 1);
    // The order here is the order on screen: entry i lands in row 2 + i. DC_MAIN_CBR is entry 4
    // and so in row 6, at y 56 + 6 * 30 = 236, where its two boxes are put as well.
    const int mainIds[] = {DC_MAIN_STREAMTYPE, DC_MAIN_COMPRESSION, DC_MAIN_RESOLUTION, DC_MAIN_FRAME,
                           DC_MAIN_CBR,        DC_MAIN_QUALITY,     DC_MAIN_BITRATE,    DC_MAIN_AUDIO,
                           DC_MAIN_AUDIOENCODE, DC_MAIN_SAMPLING};
    for (int i = 0; i < 10; ++i)
        place(mainIds[i], 0, 2 + i);
    // Kept in step with mainIds, so that the same setting lies on the same row in both columns.
    // Both lists have ten entries, the count the loops are written for.
    const int subIds[] = {DC_SUB_STREAMTYPE, DC_SUB_COMPRESSION, DC_SUB_RESOLUTION, DC_SUB_FRAME,
                          DC_SUB_CBR,        DC_SUB_QUALITY,     DC_SUB_BITRATE,    DC_SUB_VIDEO,
                          DC_SUB_AUDIOENCODE, DC_SUB_SAMPLING};
    for (int i = 0; i < 10; ++i)
        place(subIds[i], 1, 2 + i);
    // "Sampling Frequency" is the longest row name: its label takes room to the left.
    m_ui.labels[10000 + DC_MAIN_SAMPLING]->MoveWindow(x, DevConfigRowTop(11), 150, 24);
    // Ends at x 710 like the other labels of its column but starts at 560 instead of 580. The loop
    // has already given it the usual place, so this must follow it.
    m_ui.labels[10000 + DC_SUB_SAMPLING]->MoveWindow(x + 340, DevConfigRowTop(11), 150, 24);
    // The slider starts at 375 and is 122 wide, so its number lies 4 pixels after it, at 501.
    m_ui.labels[DC_MAIN_FRAME_VALUE]->MoveWindow(x + 20 + 135 + 126, DevConfigRowTop(5), 30, 24);
    m_ui.labels[DC_MAIN_QUALITY_VALUE]->MoveWindow(x + 20 + 135 + 126, DevConfigRowTop(7), 30, 24);
    m_ui.labels[DC_SUB_FRAME_VALUE]->MoveWindow(x + 360 + 135 + 126, DevConfigRowTop(5), 30, 24);
    m_ui.labels[DC_SUB_QUALITY_VALUE]->MoveWindow(x + 360 + 135 + 126, DevConfigRowTop(7), 30, 24);
    // The two boxes share the width of a combo box: 375 to 445 and 450 to 520.
    m_ui.radios[DC_MAIN_CBR]->MoveWindow(x + 155, DevConfigRowTop(6), 70, 26);
    m_ui.radios[DC_MAIN_VBR]->MoveWindow(x + 230, DevConfigRowTop(6), 70, 26);
    m_ui.radios[DC_SUB_CBR]->MoveWindow(x + 495, DevConfigRowTop(6), 70, 26);
    m_ui.radios[DC_SUB_VBR]->MoveWindow(x + 570, DevConfigRowTop(6), 70, 26);
    m_ui.edits[DC_MAIN_CUSTOM]->MoveWindow(x + 155, DevConfigRowTop(9), 150, 22);
    m_ui.edits[DC_SUB_CUSTOM]->MoveWindow(x + 495, DevConfigRowTop(9), 150, 22);
    m_ui.checks[DC_MAIN_AUDIO]->MoveWindow(x + 155, DevConfigRowTop(9), 80, 26);
    m_ui.checks[DC_SUB_VIDEO]->MoveWindow(x + 495, DevConfigRowTop(9), 70, 26);
    m_ui.checks[DC_SUB_AUDIO]->MoveWindow(x + 570, DevConfigRowTop(9), 70, 26);
    m_ui.labels[10000 + DC_SUB_VIDEO]->MoveWindow(x + 360, DevConfigRowTop(9), 130, 24);
    m_ui.combos[DC_SUB_BITRATE]->MoveWindow(x + 495, DevConfigRowTop(8), 150, 22);
    m_ui.labels[10000 + DC_SUB_BITRATE]->MoveWindow(x + 360, DevConfigRowTop(8), 130, 24);
    m_ui.buttons[DC_BTN_OK]->MoveWindow(x + 20, DevConfigRowTop(13), 82, 24);
}

// Draws the model into the controls and hides them when the encode page is not shown. The filling
// does not wait for the page to show, so a hidden tab can be brought up to date too. Nothing is
// read back here: what the user typed must be in the model already, or it is overwritten.
void CDevConfigEncodeControls::Refresh()
{
    const bool show = m_logic.Frame().encodePage;
    EncodeModel& e = m_logic.EncodeTab().Model();
    const bool on = e.inputsEnabled;
    m_ui.labels[DC_MAIN_IFRAME_RANGE]->SetStaticText(e.iFrameRange.c_str());
    m_ui.checks[DC_WATERMARK_SWITCH]->SetCheck(e.watermarkOn);
    m_ui.edits[DC_WATERMARK_TEXT]->SetWindowTextW(e.watermarkText.c_str());
    m_ui.edits[DC_WATERMARK_TEXT]->EnableWindow(e.watermarkOn);
    // From here to the end the page drops selection, slider, check and text change events, so that
    // a value set by code is not taken for the user's choice. A return in between would leave the
    // page ignoring the user.
    m_ui.refreshing = true;
    for (CSFStatic* label : m_labels)
        label->ShowWindow(show);
    m_mainSection.Show(show);
    m_subSection.Show(show);
    m_ui.FillCombo(DC_ENC_CHANNEL, e.channel, on);
    // One entry per stream, its model and the ids of its controls, so that the loop treats both
    // alike. The ids are matched by position: a new member needs its value at the same place in
    // both entries.
    const struct {
        const StreamModel& s;
        int compression, resolution, frame, frameValue, cbr, vbr, quality, qualityValue, bitRate, custom, audioEncode;
    } streams[] = {{e.main, DC_MAIN_COMPRESSION, DC_MAIN_RESOLUTION, DC_MAIN_FRAME, DC_MAIN_FRAME_VALUE, DC_MAIN_CBR,
                    DC_MAIN_VBR, DC_MAIN_QUALITY, DC_MAIN_QUALITY_VALUE, DC_MAIN_BITRATE, DC_MAIN_CUSTOM,
                    DC_MAIN_AUDIOENCODE},
                   {e.sub, DC_SUB_COMPRESSION, DC_SUB_RESOLUTION, DC_SUB_FRAME, DC_SUB_FRAME_VALUE, DC_SUB_CBR,
                    DC_SUB_VBR, DC_SUB_QUALITY, DC_SUB_QUALITY_VALUE, DC_SUB_BITRATE, DC_SUB_CUSTOM,
                    DC_SUB_AUDIOENCODE}};
    m_ui.FillCombo(DC_MAIN_STREAMTYPE, e.main.streamType, on);
    m_ui.combos[DC_MAIN_STREAMTYPE]->ShowWindow(show);
    m_ui.FillCombo(DC_SUB_STREAMTYPE, e.sub.streamType, on);
    m_ui.combos[DC_SUB_STREAMTYPE]->ShowWindow(show);
    for (const auto& st : streams) {
        m_ui.FillCombo(st.compression, st.s.compression, on);
        m_ui.FillCombo(st.resolution, st.s.resolution, on);
        m_ui.FillCombo(st.bitRate, st.s.bitRate, on);
        m_ui.FillCombo(st.audioEncode, st.s.audioEncode, on);
        // A slider the user is holding is not moved: SetSlider skips the position while the model
        // says held.
        m_ui.SetSlider(st.frame, st.s.frame, on);
        m_ui.SetSlider(st.quality, st.s.quality, on);
        m_ui.labels[st.frameValue]->SetStaticText(Decimal(st.s.frame.position).c_str());
        m_ui.labels[st.qualityValue]->SetStaticText(Decimal(st.s.quality.position).c_str());
        // A mode other than BITRATE_CBR is drawn as VBR, so one box of the pair is checked after
        // each refresh.
        m_ui.radios[st.cbr]->SetCheck(st.s.bitRateControl == BITRATE_CBR);
        m_ui.radios[st.vbr]->SetCheck(st.s.bitRateControl != BITRATE_CBR);
        m_ui.radios[st.cbr]->EnableWindow(on && st.s.controlEnabled);
        m_ui.radios[st.vbr]->EnableWindow(on && st.s.controlEnabled);
        // The field is rewritten from the model each time, so a typed rate lasts only once it has
        // reached customBitRate.
        m_ui.edits[st.custom]->SetWindowTextW(st.s.customBitRate.c_str());
        m_ui.edits[st.custom]->EnableWindow(on);
        for (int id : {st.compression, st.resolution, st.bitRate, st.audioEncode})
            m_ui.combos[id]->ShowWindow(show);
        for (int id : {st.frame, st.quality})
            m_ui.sliders[id]->ShowWindow(show);
        for (int id : {st.cbr, st.vbr})
            m_ui.radios[id]->ShowWindow(show);
        m_ui.edits[st.custom]->ShowWindow(show && st.s.customShown);
    }
    m_ui.combos[DC_ENC_CHANNEL]->ShowWindow(show);
    // The sampling rows stay hidden while the device does not offer them.
    const bool sampling = show && !e.samplingUnsupported;
    // Where sampling is unsupported the boxes are not filled, only hidden together with their
    // labels.
    for (const auto& rates : {std::make_pair(DC_MAIN_SAMPLING, &e.main), std::make_pair(DC_SUB_SAMPLING, &e.sub)}) {
        if (!e.samplingUnsupported) {
            m_ui.FillCombo(rates.first, rates.second->samplingRate, on);
            // FillCombo selects the first item when the box already holds the same list and the
            // state chooses none. With selected at -1 that would show a rate nobody picked, so the
            // selection is cleared after the fill.
            if (rates.second->samplingRate.selected < 0)
                m_ui.combos[rates.first]->SetCurSelNegative(-1); // none chosen yet: the list shows none
        }
        m_ui.combos[rates.first]->ShowWindow(sampling);
        m_ui.labels[10000 + rates.first]->ShowWindow(sampling);
    }
    m_ui.checks[DC_MAIN_AUDIO]->SetCheck(e.main.audioEnable);
    // Two conditions hold here: inputsEnabled for the whole tab and the stream's own
    // audioEnableEnabled. The sub stream's video box depends on the first alone.
    m_ui.checks[DC_MAIN_AUDIO]->EnableWindow(on && e.main.audioEnableEnabled);
    m_ui.checks[DC_SUB_VIDEO]->SetCheck(e.sub.videoEnable);
    m_ui.checks[DC_SUB_VIDEO]->EnableWindow(on);
    m_ui.checks[DC_SUB_AUDIO]->SetCheck(e.sub.audioEnable);
    m_ui.checks[DC_SUB_AUDIO]->EnableWindow(on && e.sub.audioEnableEnabled);
    for (int id : {DC_MAIN_AUDIO, DC_SUB_VIDEO, DC_SUB_AUDIO})
        m_ui.checks[id]->ShowWindow(show);
    m_ui.buttons[DC_BTN_OK]->ShowWindow(show);
    m_ui.buttons[DC_BTN_OK]->EnableWindow(on);
    m_ui.refreshing = false;
}

// The result says whether the id belongs to this tab: on true the page stops asking, on false it
// goes on to the next tab. In the calls with a flag, false stands for the main stream and true for
// the sub stream.
bool CDevConfigEncodeControls::OnSelect(int id, int index)
{
    CDevConfigEncodeTab& tab = m_logic.EncodeTab();
    switch (id) {
    case DC_ENC_CHANNEL: tab.OnEncodeChannelChanged(index); return true;
    case DC_MAIN_STREAMTYPE: tab.OnStreamTypeChanged(index); return true;
    // Claimed although nothing is done, so that the page does not offer the event to the other
    // tabs.
    case DC_SUB_STREAMTYPE: return true; // its one kind
    case DC_MAIN_COMPRESSION: tab.OnCompressionChanged(false, index); return true;
    case DC_SUB_COMPRESSION: tab.OnCompressionChanged(true, index); return true;
    case DC_MAIN_RESOLUTION: tab.OnResolutionChanged(false, index); return true;
    case DC_SUB_RESOLUTION: tab.OnResolutionChanged(true, index); return true;
    case DC_MAIN_BITRATE:
    case DC_SUB_BITRATE: {
        const bool sub = id == DC_SUB_BITRATE;
        // The custom field's text goes along with the index, read now because the model may not
        // have what was typed yet.
        char16_t buffer[16] = {};
        m_ui.edits[sub ? DC_SUB_CUSTOM : DC_MAIN_CUSTOM]->GetWindowTextW(buffer, 16);
        tab.OnBitRateChanged(sub, index, buffer);
        return true;
    }
    case DC_MAIN_AUDIOENCODE: tab.OnAudioEncodeChanged(false, index); return true;
    case DC_SUB_AUDIOENCODE: tab.OnAudioEncodeChanged(true, index); return true;
    case DC_MAIN_SAMPLING: tab.OnSamplingRateChanged(false, index); return true;
    case DC_SUB_SAMPLING: tab.OnSamplingRateChanged(true, index); return true;
    default: return false;
    }
}

bool CDevConfigEncodeControls::OnSlider(int id, int position)
{
    CDevConfigEncodeTab& tab = m_logic.EncodeTab();
    switch (id) {
    case DC_MAIN_FRAME: tab.OnFrameRateChanged(false, position); return true;
    case DC_SUB_FRAME: tab.OnFrameRateChanged(true, position); return true;
    case DC_MAIN_QUALITY: tab.OnQualityChanged(false, position); return true;
    case DC_SUB_QUALITY: tab.OnQualityChanged(true, position); return true;
    default: return false;
    }
}

// Check boxes report here as well, because AddCheck gives them the same sink as AddRadio. The CBR
// and VBR cases ignore checked: a click on either box selects its mode, even a click that has just
// unchecked it.
bool CDevConfigEncodeControls::OnRadio(int id, int checked)
{
    CDevConfigEncodeTab& tab = m_logic.EncodeTab();
    switch (id) {
    case DC_MAIN_CBR: tab.OnBitRateControlChanged(false, 0); return true;
    case DC_MAIN_VBR: tab.OnBitRateControlChanged(false, 1); return true;
    case DC_SUB_CBR: tab.OnBitRateControlChanged(true, 0); return true;
    case DC_SUB_VBR: tab.OnBitRateControlChanged(true, 1); return true;
    // Goes straight into the model, without a call to the tab's logic or a redraw.
    case DC_MAIN_AUDIO: tab.Model().main.audioEnable = checked != 0; return true;
    case DC_SUB_VIDEO: tab.OnSubVideoChanged(checked != 0); return true;
    case DC_SUB_AUDIO: tab.Model().sub.audioEnable = checked != 0; return true;
    default: return false;
    }
}

bool CDevConfigEncodeControls::OnButton(int id)
{
    if (id != DC_BTN_OK)
        return false;
    // The custom fields are read as they stand when the user saves.
    for (bool sub : {false, true}) {
        // Sixteen units: fifteen characters and the closing zero, the same limit as the substr
        // below.
        char16_t buffer[16] = {};
        m_ui.edits[sub ? DC_SUB_CUSTOM : DC_MAIN_CUSTOM]->GetWindowTextW(buffer, 16);
        StreamModel& st = sub ? m_logic.EncodeTab().Model().sub : m_logic.EncodeTab().Model().main;
        // Only a stream set to a custom rate takes the text; for the other kind the field may hold
        // an old value that must not replace the model's.
        if (st.bitRateState.custom)
            st.customBitRate = std::u16string(buffer).substr(0, 15);
    }
    // After the loop, so that both streams' typed rates are in the model by the time it is saved.
    m_logic.EncodeTab().SaveEncodeSettings();
    return true;
}

// Both custom fields are claimed even when text is null, so that the page does not go on to the
// other tabs and the search fields; only the call to the logic is left out then.
bool CDevConfigEncodeControls::OnEnter(int id, const char16_t* text)
{
    if (id != DC_MAIN_CUSTOM && id != DC_SUB_CUSTOM)
        return false;
    if (text)
        m_logic.EncodeTab().OnCustomBitRateEntered(id == DC_SUB_CUSTOM, text);
    return true;
}
