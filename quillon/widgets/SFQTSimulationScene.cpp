/*
 * Paints a plain background and a picture whose height follows the widget's. SetSkin loads the
 * pictures, ChangeScale stores new values and asks for a repaint, and paintEvent works out the
 * layout from the current size.
 */
#include "widgets/SFQTSimulationScene.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"

#include <QPainter>
#include <new>

// Gives null when memory runs out instead of throwing; the object starts without a parent.
CSFSimulationScene* CreateSFSimulationScene() { return new (std::nothrow) CSFQTSimulationScene(nullptr); }

void DestroySFSimulationScene(CSFSimulationScene* facade) { delete facade; }

CSFQTSimulationScene::CSFQTSimulationScene(QWidget* parent) : QWidget(parent) {}

int CSFQTSimulationScene::Create(const char16_t* text, DWORD style, const RECT& rect, void* parent, unsigned int)
{
    SFCreateScene(this, text, style, rect, parent);
    return 1;
}

void CSFQTSimulationScene::SetCursor() {}
void CSFQTSimulationScene::ShowWindow(int) {}

// Scene pictures are named as the caller gives them, relative to the working folder.
int CSFQTSimulationScene::SetSkin(ImageSimulationlStyle* skin)
{
    if (!skin) return 0;
    // An empty name keeps the picture loaded before.
    if (!skin->firstImage.empty()) m_firstPicture = QPixmap(QStringFromSF(skin->firstImage.c_str()));
    if (!skin->secondImage.empty()) m_secondPicture = QPixmap(QStringFromSF(skin->secondImage.c_str()));
    return 1;
}

void CSFQTSimulationScene::MoveWindow(RECT* rect)
{
    // RECT edges are inclusive: left 10 and right 109 make a width of 100.
    if (rect) setGeometry(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTSimulationScene::MoveWindow(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

void CSFQTSimulationScene::ChangeScale(double first, double second, double third, double fourth)
{
    m_firstValue = first;
    m_secondValue = second;
    m_thirdValue = third;
    m_fourthValue = fourth;
    update();
}

void CSFQTSimulationScene::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect sky = rect();
    // QRect's own bottom would be height() - 1; this value makes the subtraction below land the
    // picture on the last row.
    sky.setBottom(height());
    painter.fillRect(sky, QColor(157, 194, 255));
    // At height 400 and share 0.538 this is 215, so the picture's top is 400 - 215 = 185.
    const int pictureHeight = static_cast<int>(m_thirdValue * height());
    if (m_secondPicture.isNull() || pictureHeight <= 0) return;
    const QPixmap scaled = m_secondPicture.scaledToHeight(pictureHeight, Qt::SmoothTransformation);
    painter.drawPixmap(width() / 2 - scaled.width() / 2, sky.bottom() - scaled.height(), scaled);
}
