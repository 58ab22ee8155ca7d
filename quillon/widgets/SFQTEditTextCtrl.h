// Multi-line edit with an optional length limit and completion list.
#pragma once

#include "widgets/SFEditCtrl.h"
#include "widgets/SFQTEditImpl.h"

#include <QStringList>
#include <QTextEdit>

class CSFQTStatic;
class QTableWidget;
class QTableWidgetItem;

class CSFQTEditTextCtrl : public CSFQTEditImpl<QTextEdit>
{
    Q_OBJECT

public:
    explicit CSFQTEditTextCtrl(ISFEditCtrlEvent* sink);
    ~CSFQTEditTextCtrl() override;

    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, bool flag, int extra) override;
    int SetSkin(const char16_t* image) override;
    int GetWindowTextW(char16_t* buffer, int capacity) override;
    void SetWindowTextW(const char16_t* text) override;
    void EnableWindow(int enable) override;
    void SetObjectName(const char16_t* name) override;

    virtual void SetDigitsType();
    virtual void SetWordType();
    virtual void SetMobileType();
    virtual void SetTextFocus();
    virtual void SetHintLabel(const char16_t* text, COLORREF colour, int size, int offset);
    virtual void AddCompleteWord(const char16_t* word);
    virtual void ShowCompleteList(bool show);
    // The limit counts UTF-16 units, and a negative max leaves the text uncut even when on.
    virtual void SetTextLimit(bool on, int max);

    // Null until the first text change that finds both a sink and at least one completion word.
    QTableWidget* CompletionList() const { return m_list; }
    CSFQTStatic* HintLabel() const { return m_hint; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnTextChange();
    void OnKeyPressed();
    void editingFinishe();
    void OnItemClicked(QTableWidgetItem* item);

private:
    // Needs m_list to exist; a row without an item empties the edit.
    void TakeWord(int row);

    // Holds this value until Create stores the caller's id, which goes out with each notice to the
    // sink.
    unsigned int m_id = 0xFFFFFFFFu;
    int m_enterState = 0;
    // Made by the first SetHintLabel; later calls change nothing.
    CSFQTStatic* m_hint = nullptr;
    // Owned by the edit's parent widget, not by the edit.
    QTableWidget* m_list = nullptr;
    // Kept in the order added, duplicates included, and matched by case-sensitive prefix.
    QStringList m_words;
    bool m_limitOn = false;
    int m_limit = 0;
};
