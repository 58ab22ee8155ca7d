#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"

#include <string>

class ISFEditCtrlEvent {
public:
    virtual void EDIT_OnTextChange(unsigned int id, char16_t* text) {}
    virtual void EDIT_OnEnterPressed(unsigned int id, char16_t* text) {}
};

class CSFEditCtrl {
public:
    explicit CSFEditCtrl(ISFEditCtrlEvent* sink) : m_pEventSink(sink) {}
    CSFEditCtrl(const CSFEditCtrl&) = default;
    CSFEditCtrl& operator=(const CSFEditCtrl&) = default;
    virtual ~CSFEditCtrl();

    virtual int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, bool password, int kind) { return 0; }
    virtual int CreateEx(unsigned long style, const RECT& rect, void* parent, unsigned int id, const char16_t* image, bool password, int kind) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(const char16_t* image) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int GetWindowTextW(char16_t* buffer, int capacity) { return 0; }
    virtual void SetWindowTextW(const char16_t* text) {}
    virtual void EnableWindow(int enable) {}
    virtual void SetReadOnly(int readOnly) {}
    virtual void GetEditCtrolPos(RECT& out) {}
    virtual void SetRegExp(std::string pattern) {}
    virtual void SetRegExp() {}
    virtual void SetEditFocus() {}
    virtual void SetObjectName(const char16_t* name) {}
    virtual void SetTextColor(COLORREF colour) {}
    virtual void SetUIntType() {}
    virtual void SetNumType(int on) {}
    virtual void SetNumTypeEx(int on) {}
    virtual void SetASCIIType(int on) {}
    virtual void SetEmailType() {}
    virtual bool CheckEmailMatch(char* text) { return false; }
    virtual void SetMaxLength(int length) {}
    virtual void SetIntValidator(int bottom, int top) {}
    virtual void SetDoubleValidator(double bottom, double top) {}
    virtual void SetBgTip(const char16_t* text) {}
    virtual void SetPwdModel(bool password) {}
    virtual int IsEnableWindow() { return 0; }

    // Not virtual; does nothing.
    void SetEmailTypeEx() {}
    ISFEditCtrlEvent* GetEventSink() const { return m_pEventSink; }

    // A text that came from a device or a file as bytes in a code page (65001
    // UTF-8, 0 the local one): shown as the program reads it, and given back as
    // these very bytes while the edit still shows it, so that a save of an
    // untouched field returns what the reading could not show (a stray byte, a
    // text in the other code page).
    void SetWindowBytes(const std::string& bytes, int codePage);
    // The shown text in that code page; the bytes the edit was filled with
    // while it shows them unchanged.
    std::string GetWindowBytes(int codePage);

protected:
    // Every other text put into the edit ends what it was filled with.
    void ForgetWindowBytes();

    ISFEditCtrlEvent* m_pEventSink = nullptr;

private:
    std::u16string WholeText();

    std::string m_filledBytes;
    std::u16string m_filledText;
    int m_filledCodePage = 65001;
    bool m_filled = false;
};

CSFEditCtrl* CreateSFEditCtrl(ISFEditCtrlEvent* sink, int singleLine);
void DestroySFEditCtrl(CSFEditCtrl* facade);
