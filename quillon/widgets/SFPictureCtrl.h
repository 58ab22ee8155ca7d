#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFControlFacade.h"
#include <QPointF>
#include <QString>
#include <QVector>

class QMouseEvent;
class QWheelEvent;
class QKeyEvent;

class ISFPictureCtrlEvent {
public:
    virtual void PICTRL_OnLButtonDown(unsigned int id, unsigned int flags, POINT point) {}
    virtual void PICTRL_OnLButtonUp(unsigned int id, unsigned int flags, POINT point) {}
    virtual void PICTRL_OnMouseMove(unsigned int id, unsigned int flags, POINT point) {}
    virtual void PICTRL_SendPos(unsigned int id, unsigned int flags, QPointF point) {}
    virtual void PICTRL_WheelEvent(unsigned int id, unsigned int flags, int step, QPointF centre) {}
    virtual void PICTRL_DragEvent(unsigned int id, unsigned int flags, int dx, int dy) {}
    virtual void PICTRL_SetShowXY(unsigned int id, unsigned int flags, int x, int y) {}
};

class CSFPictureCtrl
    : public CSFControlFacade<ISFPictureCtrlEvent, const char16_t*, unsigned long, const RECT&, void*, unsigned int>
{
public:
    explicit CSFPictureCtrl(ISFPictureCtrlEvent* sink) : CSFControlFacade(sink) {}
    CSFPictureCtrl(const CSFPictureCtrl&) = default;
    CSFPictureCtrl& operator=(const CSFPictureCtrl&) = default;
    ~CSFPictureCtrl() override = default;

    virtual void SetImage(const char16_t* name, bool isPath) {}
    virtual void SetImageWithPath(const char16_t* path) {}
    virtual void SetDrawPicture(int on) {}
    virtual void SetDrawEnable(int on) { m_bDrawEnable = on != 0; }
    virtual void SetDragEnable(int enable) {}
    virtual void SetFullScreenEnable(int on) { m_bFullScreenEnable = on != 0; }
    virtual void SetWheelEnable(int on) { m_bWheelEnable = on != 0; }
    virtual void* GetHWnd() { return nullptr; }
    virtual void SetWindowTextW(const char16_t* text) {}
    virtual void ShowFullScreen(bool on) {}
    virtual void mouseDoubleClickEvent(QMouseEvent* event) {}
    virtual void mousePressEvent(QMouseEvent* event) {}
    virtual void mouseMoveEvent(QMouseEvent* event) {}
    virtual void mouseReleaseEvent(QMouseEvent* event) {}
    virtual void wheelEvent(QWheelEvent* event) {}
    virtual void keyPressEvent(QKeyEvent* event) {}
    virtual void setCurrentPos(QPointF p) {}
    virtual void addPos(QPointF p) {}
    virtual void deletePos(QPointF p) {}
    virtual void clearPos() {}
    virtual void setPos(QVector<QPointF> points) {}
    virtual bool isHaveImg() { return m_bHaveImg; }
    virtual void refresh() {}
    virtual void drawPoint(QPointF p) {}
    virtual void setScaleValue(int step, QPointF centre) {}
    virtual void setMovedXY(int dx, int dy) {}
    virtual void setShowXY(int x, int y) {}
    virtual QString getImgPath() { return m_strImgPath; }
    virtual void SetMaxHeight(int height) {}
    virtual void SetMaxWidth(int width) {}
    virtual void SetMinWidth(int width) {}

protected:
    bool m_bDrawEnable = false;
    bool m_bFullScreenEnable = false;
    bool m_bWheelEnable = false;
    bool m_bHaveImg = false;
    bool m_bDragEnable = false;
    QString m_strImgPath;
};

CSFPictureCtrl* CreateSFPictureCtrl(ISFPictureCtrlEvent* sink);
void DestroySFPictureCtrl(CSFPictureCtrl* facade);
// The zoomable picture viewer.
CSFPictureCtrl* CreateSFPictureCtrlEx(ISFPictureCtrlEvent* sink);
