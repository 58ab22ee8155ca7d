// Single-line edit with input kinds (patterns, ranges, password echo) and an
// optional search button.
#pragma once

#include "widgets/SFEditCtrl.h"
#include "widgets/SFQTEditImpl.h"

#include <QLineEdit>

#include <string>

class QPushButton;
class QRegularExpressionValidator;
class QValidator;

// One validator, m_bounds, stays installed from constructor to destructor. The pattern and range
// setters only swap the judge it consults, so the last one called wins and the typing limit holds
// alongside it.
class CSFQTEditCtrl : public CSFQTEditImpl<QLineEdit>
{
    Q_OBJECT

public:
    explicit CSFQTEditCtrl(ISFEditCtrlEvent* sink);
    ~CSFQTEditCtrl() override;

    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, bool password, int kind) override;
    int CreateEx(unsigned long style, const RECT& rect, void* parent, unsigned int id, const char16_t* image, bool password,
                 int kind) override;
    int SetSkin(const char16_t* image) override;
    int GetWindowTextW(char16_t* buffer, int capacity) override;
    void SetWindowTextW(const char16_t* text) override;
    void EnableWindow(int enable) override;
    void SetRegExp(std::string pattern) override;
    void SetRegExp() override;
    void SetEditFocus() override;
    void SetObjectName(const char16_t* name) override;
    void SetTextColor(COLORREF colour) override;
    void SetUIntType() override;
    void SetNumType(int on) override;
    void SetNumTypeEx(int on) override;
    void SetASCIIType(int on) override;
    void SetEmailType() override;
    // Judges the UTF-8 text passed in, not the edit's own; the whole text must match, and null
    // gives false.
    bool CheckEmailMatch(char* text) override;
    void SetMaxLength(int length) override;
    void SetIntValidator(int bottom, int top) override;
    void SetDoubleValidator(double bottom, double top) override;
    void SetBgTip(const char16_t* text) override;
    void SetPwdModel(bool password) override;
    int IsEnableWindow() override;

    int GetCtrlID() const { return m_id; }
    // What SetMaxLength asked: typing stops there; a text the program puts in is shown whole.
    int TypingLimit() const { return m_typingLimit; }
    QPushButton* SearchButton() const { return m_searchButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnTextChange(const QString& strText);
    void OnKeyPressed();
    void editingFinishe();
    void OnClickedSearchBtn();

private:
    void UsePattern(const QString& pattern);
    void UseValidator(const QValidator* judge);
    // Cuts the overflow just before the cursor: with limit 5, typing X into "abcde" after "ab"
    // gives "abXcde" at 3, which goes back to "abcde" at 2.
    void KeepTypingWithinLimit(QString& input, int& pos) const;
    void ReportEnter();
    void Place(unsigned long style, const RECT& rect, void* parent, unsigned int id, int kind);

    // Nonzero only while SetWindowTextW puts its text in; the sink is then not told and the limit
    // not applied.
    int m_noticeGuard = 0;
    int m_id = -1;
    // Finish notices still to be swallowed after Enter, so that one key press is not reported
    // again by the editingFinished that follows it.
    int m_enterCount = 0;
    COLORREF m_textColour = 0;
    class PatternValidator;
    // Has no Qt parent: the destructor deletes it, after taking m_bounds off the edit.
    PatternValidator* m_pattern = nullptr;
    class TypingBounds;
    TypingBounds* m_bounds = nullptr;
    int m_typingLimit = 32767;
    // The text before the change being judged.
    QString m_shown;
    // Null until CreateEx; a further CreateEx keeps the first button and its picture.
    QPushButton* m_searchButton = nullptr;
    // The sheet of an enabling asked before the edit was placed.
    QString m_sheetAhead;
};
