#include "widgets/SFQTNumSpiner.h"

#include "widgets/SFQTControlHelper.h"

CSFNumSpiner* CreateSFNumSpiner(ISFNumSpinerEvent* sink)
{
    return new (std::nothrow) CSFQTNumSpiner(sink);
}

void DestroySFNumSpiner(CSFNumSpiner* facade)
{
    // Once placed, the Qt parent owns the widget; only an unplaced one is ours to delete.
    auto* widget = dynamic_cast<CSFQTNumSpiner*>(facade);
    if (widget && !widget->parent())
        delete widget;
}

CSFQTNumSpiner::CSFQTNumSpiner(ISFNumSpinerEvent* sink) : QSpinBox(nullptr), CSFNumSpiner(sink)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(OnValueChanged(int)));
}

CSFQTNumSpiner::~CSFQTNumSpiner() = default;

ISFNumSpinerEvent* CSFQTNumSpiner::Sink() const
{
    return m_pEventSink;
}

int CSFQTNumSpiner::Create(const char16_t*, const RECT& rect, void* parent, unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    SFSetGeometryExclusive(this, rect);
    m_id = static_cast<int>(id);
    return 1;
}

void CSFQTNumSpiner::SetRange(int min, int max)
{
    setRange(min, max);
}

void CSFQTNumSpiner::GetRange(int& min, int& max)
{
    min = minimum();
    max = maximum();
}

void CSFQTNumSpiner::SetStep(int step)
{
    setSingleStep(step);
}

int CSFQTNumSpiner::GetStep()
{
    return singleStep();
}

void CSFQTNumSpiner::SetCurrentNum(int value)
{
    setValue(value);
}

int CSFQTNumSpiner::GetCurrentNum()
{
    return value();
}

void CSFQTNumSpiner::StepUp()
{
    stepUp();
}

void CSFQTNumSpiner::StepDown()
{
    stepDown();
}

int CSFQTNumSpiner::SetSkin(ImageNumSpinerStyle* skin)
{
    // A missing record leaves the look as it is instead of crashing.
    if (!skin || m_originStyle == 1)
        return 0;
    SFSpinSkinNames names{skin->spinBodyImage,        skin->spinUpImage,   skin->spinUpPressedImage,
                          skin->spinUpDisabledImage,  skin->spinDownImage, skin->spinDownPressedImage,
                          skin->spinDownDisabledImage};
    setStyleSheet(SFSpinSkinSheet(QStringLiteral("QSpinBox"), names));
    return 1;
}

void CSFQTNumSpiner::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTNumSpiner::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTNumSpiner::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CSFQTNumSpiner::EnableWindow(int enable)
{
    setEnabled(enable != 0);
}

void CSFQTNumSpiner::SetCircleStep(int on)
{
    setWrapping(on != 0);
}

void CSFQTNumSpiner::SetOriginStyle(int value)
{
    m_originStyle = value;
}

void CSFQTNumSpiner::OnValueChanged(int value)
{
    if (auto* s = Sink())
        s->OnCurrentNumChanged(static_cast<unsigned int>(m_id), value);
}
