#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include <QtCore/qnamespace.h>

// The control facades a layout can hold.
class CSFButton;
class CSFStatic;
class CSFEditCtrl;
class CSFRadioBox;
class CSFComboBox;
class CSFPictureCtrl;
class CSFSliderCtrl;
class CSFDateTimeCtrl;
class CSFListCtrl;
class CSFIPAddressCtrl;

class ISFLayoutEvent {
public:
};

class CSFLayout {
public:
    explicit CSFLayout(ISFLayoutEvent* sink = nullptr) : m_pEventSink(sink) {}
    CSFLayout(const CSFLayout&) = default;
    CSFLayout& operator=(const CSFLayout&) = default;
    virtual ~CSFLayout() = default;

    virtual void Create(void* parent, unsigned int id) {}
    ISFLayoutEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFLayoutEvent* m_pEventSink = nullptr;
};

