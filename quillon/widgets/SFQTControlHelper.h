// Small helpers shared by the Qt control implementations.
#pragma once

#include "widgets/SFCustomEvent.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFWinTypes.h"

#include <QBrush>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QPointer>
#include <QString>

#include <string>
#include <thread>

class QPropertyAnimation;
class QWidget;

// A facade text (UTF-16, null allowed) to a Qt string.
QString SFQtText(const std::u16string& text);

// A solid brush of a plain colour shares its data with every other one of that
// colour (items of long lists each hold one); other brushes come back as given.
QBrush SFSharedBrush(const QBrush& brush);

// The same text as one that items already show, when there is one: long lists
// and trees repeat most of their texts (a model, a state, the row numbers and
// addresses on every page that lists the devices), and equal texts then share
// one buffer instead of one each. Interface thread only, as every item.
QString SFSharedText(const QString& text);
// SFSharedText(QStringFromSF(text)), without making the text when it is shared already.
QString SFSharedTextFromSF(const char16_t* text);
// The decimal text of a number, one for every list that shows it (row numbers
// of long lists): made once, found by the number. Interface thread only.
QString SFNumberText(int number);

// The primary screen's geometry; empty when there is no screen.
QRect SFPrimaryScreenGeometry();

// Copies text into a caller buffer of capacity characters: at most capacity - 1
// characters and always a terminating zero (nothing when capacity < 1 or the
// buffer is null). Returns the length of the whole text.
int SFCopyText(const QString& text, char16_t* buffer, int capacity);

// Loads an image named relative to the resource folder, or by its full path
// when it names a file outside it; an empty name gives a null pixmap. Decoded
// pictures are kept (shared, within a memory cap) and read again once their
// file changes.
QPixmap SFLoadResourceImage(const std::u16string& name);

// Decodes PNG pictures (full paths), in the order given, on a thread of its own
// from construction. The first load of such a path through SFLoadResourceImage
// or SFLoadPngFile takes the decoded picture, waiting for it if it is not ready;
// later loads come as any other load. What is not taken is dropped with the object,
// which ends the thread. One at a time.
class CSFImagePreload {
public:
    explicit CSFImagePreload(const QStringList& paths);
    ~CSFImagePreload();
    CSFImagePreload(const CSFImagePreload&) = delete;
    CSFImagePreload& operator=(const CSFImagePreload&) = delete;
    // How many of the pictures have not been taken yet.
    static int Untaken();

private:
    std::thread m_thread;
};

// pixmap.load(path, "png"), through a preloaded or kept picture when there is one.
bool SFLoadPngFile(QPixmap& pixmap, const QString& path);

// The eight images of a check or radio box skin, in this order.
namespace SFCheckImage {
enum { CheckedNormal, CheckedHover, CheckedPressed, UncheckedNormal, UncheckedHover, UncheckedPressed,
       CheckedDisabled, UncheckedDisabled, Count };
}

// Loads the images a check or radio box skin names; a name left empty keeps
// the image already there. 0 without a skin.
template <class CheckSkin>
int SFLoadCheckImages(const CheckSkin* skin, QPixmap (&images)[SFCheckImage::Count])
{
    if (!skin)
        return 0;
    const std::u16string* names[SFCheckImage::Count] = {
        &skin->checkedNormalImage,   &skin->checkedHoverImage,     &skin->checkedPressedImage,
        &skin->uncheckedNormalImage, &skin->uncheckedHoverImage,   &skin->uncheckedPressedImage,
        &skin->checkedDisabledImage, &skin->uncheckedDisabledImage};
    for (int i = 0; i < SFCheckImage::Count; ++i) {
        if (!names[i]->empty())
            images[i] = SFLoadResourceImage(*names[i]);
    }
    return 1;
}

// Geometry from a facade rectangle, right and bottom exclusive or inclusive.
void SFSetGeometryExclusive(QWidget* widget, const RECT& rect);
void SFSetGeometryInclusive(QWidget* widget, const RECT& rect);

// A widget's whole rectangle in screen coordinates, right and bottom inclusive.
RECT SFScreenRect(const QWidget* widget);

// Places a scene: into parent, titled, over rect (inclusive), visible when
// style has WS_VISIBLE.
void SFCreateScene(QWidget* scene, const char16_t* text, DWORD style, const RECT& rect, void* parent);

// Starts the short opacity pulse on the "picTransparence" property of target.
// One animation per widget, owned by the widget and reused, so nothing leaks
// and nothing is deleted from its own finished signal.
void SFStartOpacityPulse(QWidget* target, QPointer<QPropertyAnimation>& animation);

// Style sheet of a skinned spin box or date-time edit (class name P): border
// picture and up/down button pictures from the resource folder.
struct SFSpinSkinNames {
    std::u16string body, up, upPressed, upDisabled, down, downPressed, downDisabled;
};
QString SFSpinSkinSheet(const QString& className, const SFSpinSkinNames& names);
