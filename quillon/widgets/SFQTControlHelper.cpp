#include "widgets/SFQTControlHelper.h"

#include "widgets/SFQTStyleHelper.h"

#include <QEasingCurve>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWidget>
#include <QStringView>
#include <algorithm>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <iterator>
#include <vector>

QRect SFPrimaryScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QString SFQtText(const std::u16string& text)
{
    return QStringFromSF(text.c_str());
}

int SFCopyText(const QString& text, char16_t* buffer, int capacity)
{
    SFCopyToBuffer(text, buffer, capacity);
    return text.size();
}

namespace {

struct PreloadedImage {
    enum State { Waiting, Decoding, Done };
    QString path;
    QImage image;
    State state = Waiting;
};

struct ImagePreloads {
    std::mutex mutex;
    std::condition_variable done;
    std::list<PreloadedImage> images;
    bool stop = false;
};

// Never destroyed: an exit while the thread decodes must not take it away.
ImagePreloads& Preloads()
{
    static ImagePreloads* preloads = new ImagePreloads;
    return *preloads;
}

void DecodePreloads()
{
    ImagePreloads& p = Preloads();
    std::unique_lock<std::mutex> lock(p.mutex);
    for (;;) {
        auto it = std::find_if(p.images.begin(), p.images.end(),
                               [](const PreloadedImage& i) { return i.state == PreloadedImage::Waiting; });
        if (p.stop || it == p.images.end())
            return;
        // A picture being decoded is never removed, so the entry stays while the lock is off.
        it->state = PreloadedImage::Decoding;
        const QString path = it->path;
        lock.unlock();
        QImage image = QImageReader(path, "png").read();
        lock.lock();
        it->image = std::move(image);
        it->state = PreloadedImage::Done;
        p.done.notify_all();
    }
}

// The preloaded picture of path, waiting for it while it is decoded. False when
// there is none, or when its decoding has not begun: the caller reads the file then.
bool TakePreloaded(const QString& path, QImage* image)
{
    ImagePreloads& p = Preloads();
    std::unique_lock<std::mutex> lock(p.mutex);
    for (;;) {
        auto it = std::find_if(p.images.begin(), p.images.end(),
                               [&path](const PreloadedImage& i) { return i.path == path; });
        if (it == p.images.end())
            return false;
        if (it->state == PreloadedImage::Waiting) {
            p.images.erase(it);
            return false;
        }
        if (it->state == PreloadedImage::Done) {
            *image = std::move(it->image);
            p.images.erase(it);
            return true;
        }
        p.done.wait(lock);
    }
}

} // namespace

CSFImagePreload::CSFImagePreload(const QStringList& paths)
{
    ImagePreloads& p = Preloads();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.stop = false;
        p.images.clear();
        for (const QString& path : paths) {
            p.images.emplace_back();
            p.images.back().path = path;
        }
    }
    try {
        m_thread = std::thread(DecodePreloads);
    } catch (const std::system_error&) {
        // No thread: every picture is read from its file when it is loaded.
        std::lock_guard<std::mutex> lock(p.mutex);
        p.images.clear();
    }
}

CSFImagePreload::~CSFImagePreload()
{
    ImagePreloads& p = Preloads();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.stop = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.images.clear();
}

int CSFImagePreload::Untaken()
{
    ImagePreloads& p = Preloads();
    std::lock_guard<std::mutex> lock(p.mutex);
    return static_cast<int>(p.images.size());
}

namespace {

// Decoded pictures by path, so that a skin shown by many widgets is read once.
// An entry holds while its file keeps its identity, size and time of change;
// the least recently used go first once the pictures pass the cap.
class PictureCache {
public:
    static constexpr qint64 kCapBytes = 10 * 1024 * 1024;

    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        time_t seconds = 0;
        long nanoseconds = 0;
        bool operator==(const Stamp& o) const
        {
            return device == o.device && inode == o.inode && size == o.size && seconds == o.seconds &&
                   nanoseconds == o.nanoseconds;
        }
    };

    // The stamp of a regular file; false when there is none to read.
    static bool StampOf(const QString& path, Stamp* stamp)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        stamp->device = st.st_dev;
        stamp->inode = st.st_ino;
        stamp->size = st.st_size;
        stamp->seconds = st.st_mtim.tv_sec;
        stamp->nanoseconds = st.st_mtim.tv_nsec;
        return true;
    }

    bool Find(const QString& key, const Stamp& stamp, QPixmap* pixmap)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_index.find(key);
        if (it == m_index.end())
            return false;
        if (!(it.value()->stamp == stamp)) {
            Drop(it.value());
            return false;
        }
        m_order.splice(m_order.begin(), m_order, it.value());
        *pixmap = it.value()->pixmap;
        return true;
    }

    void Insert(const QString& key, const Stamp& stamp, const QPixmap& pixmap)
    {
        const qint64 bytes = qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth()) / 8;
        std::lock_guard<std::mutex> lock(m_mutex);
        auto old = m_index.find(key);
        if (old != m_index.end())
            Drop(old.value());
        if (pixmap.isNull() || bytes > kCapBytes)
            return;
        while (!m_order.empty() && m_bytes + bytes > kCapBytes)
            Drop(std::prev(m_order.end()));
        m_order.push_front(Entry{key, stamp, pixmap, bytes});
        m_index.insert(key, m_order.begin());
        m_bytes += bytes;
    }

private:
    struct Entry {
        QString key;
        Stamp stamp;
        QPixmap pixmap;
        qint64 bytes = 0;
    };

    void Drop(std::list<Entry>::iterator entry)
    {
        m_bytes -= entry->bytes;
        m_index.remove(entry->key);
        m_order.erase(entry);
    }

    std::mutex m_mutex;
    std::list<Entry> m_order; // most recently used first
    QHash<QString, std::list<Entry>::iterator> m_index;
    qint64 m_bytes = 0;
};

// Never destroyed: pictures must not outlive the application's end.
PictureCache& Pictures()
{
    static PictureCache* cache = new PictureCache;
    return *cache;
}

QString PictureKey(const QString& path, const char* format)
{
    return QLatin1String(format ? format : "*") + QLatin1Char(':') + path;
}

// A regular file's picture through the cache, decoded as QPixmap::load does.
// False, with the pixmap untouched and *found false, when path names no regular file.
bool LoadCached(QPixmap& pixmap, const QString& path, const char* format, bool* found)
{
    PictureCache::Stamp stamp;
    *found = PictureCache::StampOf(path, &stamp);
    if (!*found)
        return false;
    const QString key = PictureKey(path, format);
    if (Pictures().Find(key, stamp, &pixmap))
        return true;
    pixmap = QPixmap::fromImage(QImageReader(path, format).read());
    Pictures().Insert(key, stamp, pixmap);
    return !pixmap.isNull();
}

} // namespace

bool SFLoadPngFile(QPixmap& pixmap, const QString& path)
{
    QImage image;
    if (TakePreloaded(path, &image)) {
        // As the file's load converts its decoded picture.
        pixmap = QPixmap::fromImage(image);
        PictureCache::Stamp stamp;
        if (PictureCache::StampOf(path, &stamp))
            Pictures().Insert(PictureKey(path, "png"), stamp, pixmap);
        return !pixmap.isNull();
    }
    bool found = false;
    const bool loaded = LoadCached(pixmap, path, "png", &found);
    // No such file: Qt's own load, which also tries a name without its suffix.
    return found ? loaded : pixmap.load(path, "png");
}

QPixmap SFLoadResourceImage(const std::u16string& name)
{
    QPixmap pixmap;
    if (name.empty())
        return pixmap;
    // A picture kept outside the program's folder (an installed tool's tile)
    // comes by its full path, in whatever format its file holds.
    const QString given = QStringFromSF(name.c_str());
    bool found = false;
    if (given.startsWith(QLatin1Char('/')) && LoadCached(pixmap, given, nullptr, &found))
        return pixmap;
    pixmap = QPixmap();
    SFLoadPngFile(pixmap, SFResourceFile(name.c_str()));
    return pixmap;
}

void SFSetGeometryExclusive(QWidget* widget, const RECT& rect)
{
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void SFSetGeometryInclusive(QWidget* widget, const RECT& rect)
{
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1);
}

RECT SFScreenRect(const QWidget* widget)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    const QPoint bottomRight = widget->mapToGlobal(QPoint(widget->width() - 1, widget->height() - 1));
    return RECT{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

void SFCreateScene(QWidget* scene, const char16_t* text, DWORD style, const RECT& rect, void* parent)
{
    scene->setParent(static_cast<QWidget*>(parent));
    scene->setWindowTitle(QStringFromSF(text));
    SFSetGeometryInclusive(scene, rect);
    scene->setVisible((style & WS_VISIBLE) != 0);
}

void SFStartOpacityPulse(QWidget* target, QPointer<QPropertyAnimation>& animation)
{
    if (animation && animation->state() == QAbstractAnimation::Running && !target->isEnabled())
        return;
    if (!animation) {
        animation = new QPropertyAnimation(target, "picTransparence", target);
        animation->setDuration(300);
        animation->setKeyValueAt(0.0, 1.0f);
        animation->setKeyValueAt(0.5, 0.5f);
        animation->setKeyValueAt(1.0, 1.0f);
        animation->setEasingCurve(QEasingCurve::OutInBack);
        QObject::connect(animation, SIGNAL(finished()), target, SLOT(OnAnimationPicTransFinished()));
    }
    animation->stop();
    animation->start();
}

QString SFSpinSkinSheet(const QString& P, const SFSpinSkinNames& n)
{
    auto url = [](const std::u16string& name) { return SFResourceFile(name.c_str()) + QStringLiteral(");}"); };
    return P + QStringLiteral(" { padding: 0 8px; border-image: url(") + url(n.body) +
           P + QStringLiteral("::up-button {width: 21px; border-image: url(") + url(n.up) +
           P + QStringLiteral("::up-button:hover {border-image: url(") + url(n.up) +
           P + QStringLiteral("::up-button:pressed {border-image: url(") + url(n.upPressed) +
           P + QStringLiteral("::up-button:disabled {border-image: url(") + url(n.upDisabled) +
           P + QStringLiteral("::down-button {width: 21px; border-image: url(") + url(n.down) +
           P + QStringLiteral("::down-button:hover {border-image: url(") + url(n.down) +
           P + QStringLiteral("::down-button:pressed {border-image: url(") + url(n.downPressed) +
           P + QStringLiteral("::down-button:disabled {border-image: url(") + url(n.downDisabled);
}

namespace {
// The texts items show, each kept once (interface thread only, as every item).
// A text no item shows any more is dropped when the table has doubled since it
// was last swept, so a text costs its share of the table and no more.
// Growing and sweeping move the table into a new one a few slots per text
// asked for instead of all at once: at hundreds of thousands of texts a whole
// move held the interface for hundreds of milliseconds in the middle of a fill.
class SharedTexts
{
public:
    QString Share(const QString& text)
    {
        if (text.isEmpty() || text.size() > kLongest)
            return text;
        MoveSome();
        const uint hash = qHash(QStringView(text));
        if (const QString* found = Find(text, hash))
            return *found;
        Insert(hash, text);
        return text;
    }
    // The same for a text not yet made: it is made only when no item shows it yet.
    QString Share(QStringView text)
    {
        if (text.isEmpty() || text.size() > kLongest)
            return text.toString();
        MoveSome();
        const uint hash = qHash(text);
        if (const QString* found = Find(text, hash))
            return *found;
        QString made = text.toString();
        Insert(hash, made);
        return made;
    }

private:
    static constexpr int kLongest = 64; // longer texts are rarely shown twice
    static constexpr size_t kFirstSlots = 1024;
    // Slots moved per text asked for: at 32 a row's cells moved hundreds of
    // slots, and a move of a site's texts ran its whole length within one
    // part of a page's fill (tens of milliseconds a part had not measured).
    static constexpr size_t kMovedPerStep = 8;
    // A text is made in its slot when it is put there. A table starts as
    // zeroed memory (free slots), which the system hands out a page at a time
    // as slots are first touched: making every slot of a new table at once
    // faulted in megabytes in one go (tens of milliseconds at a site's size).
    struct Slot
    {
        alignas(QString) unsigned char raw[sizeof(QString)];
        uint hash;
        bool used; // probes go on past it (a moved slot stays used)
        bool live; // holds a text (in the table being moved: not moved on yet)
        QString& text() { return *std::launder(reinterpret_cast<QString*>(raw)); }
        const QString& text() const { return *std::launder(reinterpret_cast<const QString*>(raw)); }
        void Drop()
        {
            text().~QString();
            live = false;
        }
    };
    struct Table
    {
        struct Free
        {
            void operator()(Slot* memory) const { std::free(memory); }
        };
        std::unique_ptr<Slot[], Free> array;
        size_t size = 0;
        Table() = default;
        explicit Table(size_t n) : array(static_cast<Slot*>(std::calloc(n, sizeof(Slot)))), size(n)
        {
            if (!array)
                throw std::bad_alloc();
        }
        Table(Table&& other) noexcept : array(std::move(other.array)), size(std::exchange(other.size, 0)) {}
        Table& operator=(Table&& other) noexcept
        {
            Table gone(std::move(*this));
            array = std::move(other.array);
            size = std::exchange(other.size, 0);
            return *this;
        }
        ~Table()
        {
            for (size_t i = 0; i < size; ++i)
                if (array[i].live)
                    array[i].Drop();
        }
        bool empty() const { return size == 0; }
        Slot& operator[](size_t i) { return array[i]; }
        const Slot& operator[](size_t i) const { return array[i]; }
    };
    // A text's first slot. qHash without a seed gives numbers, addresses and
    // serial numbers that count up hashes that count up too: taken as they
    // are, they filled runs of thousands of adjacent slots, and each new
    // text walked a run to its end (tens of milliseconds a part at 100,000
    // devices). Fibonacci hashing spreads them over the table.
    static size_t Home(uint hash, size_t mask)
    {
        return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    }
    // Flat tables probed in place: a look-up reads the slots' hashes, not a
    // node and its text per step (a fill looks up every cell's text).
    static const QString* FindIn(const Table& table, QStringView text, uint hash)
    {
        if (table.empty())
            return nullptr;
        const size_t mask = table.size - 1;
        for (size_t i = Home(hash, mask); table[i].used; i = (i + 1) & mask) {
            if (!table[i].live || table[i].hash != hash)
                continue;
            const QString& kept = table[i].text();
            if (kept.size() == text.size() &&
                std::memcmp(kept.constData(), text.data(), sizeof(QChar) * static_cast<size_t>(text.size())) == 0)
                return &kept;
        }
        return nullptr;
    }
    // A text still waiting in the old table is found there; it moves on with its slot.
    const QString* Find(QStringView text, uint hash) const
    {
        if (const QString* found = FindIn(m_slots, text, hash))
            return found;
        return FindIn(m_old, text, hash);
    }
    void Insert(uint hash, const QString& text)
    {
        if (m_old.empty() && (m_count >= m_sweepAt || (m_count + 1) * 4 > m_slots.size * 3))
            StartMove();
        Put(m_slots, hash, text);
        ++m_count;
    }
    static void Put(Table& table, uint hash, const QString& text)
    {
        const size_t mask = table.size - 1;
        size_t i = Home(hash, mask);
        while (table[i].used)
            i = (i + 1) & mask;
        ::new (static_cast<void*>(table[i].raw)) QString(text);
        table[i].hash = hash;
        table[i].used = true;
        table[i].live = true;
    }
    // The texts move into a new table, a few slots per text asked for; a text
    // only the table holds is shown nowhere and stays behind. The new table
    // holds every text of the old one and every text added while it moves
    // at three quarters load at most.
    void StartMove()
    {
        const size_t addedMeanwhile = m_slots.size / kMovedPerStep + 1;
        size_t size = kFirstSlots;
        while (size * 3 < (m_count + addedMeanwhile) * 4)
            size *= 2;
        m_old = std::move(m_slots);
        m_slots = Table(size);
        m_count = 0;
        m_next = 0;
        if (m_old.empty())
            EndMove();
    }
    void MoveSome()
    {
        if (m_old.empty())
            return;
        const size_t end = std::min(m_old.size, m_next + kMovedPerStep);
        for (; m_next < end; ++m_next) {
            Slot& slot = m_old[m_next];
            if (!slot.live)
                continue;
            if (!slot.text().isDetached()) {
                Put(m_slots, slot.hash, slot.text());
                ++m_count;
            }
            slot.Drop(); // stays used: later slots are still probed past it
        }
        if (m_next == m_old.size)
            EndMove();
    }
    void EndMove()
    {
        m_old = Table();
        m_next = 0;
        m_sweepAt = std::max<size_t>(1024, m_count * 2);
    }
    Table m_slots;
    size_t m_count = 0; // texts in m_slots
    size_t m_sweepAt = 1024;
    Table m_old;       // the table being moved out, empty when none
    size_t m_next = 0; // its slots before this one have moved on
};

SharedTexts& Texts()
{
    static SharedTexts texts;
    return texts;
}
} // namespace

QString SFSharedText(const QString& text)
{
    return Texts().Share(text);
}

QString SFSharedTextFromSF(const char16_t* text)
{
    if (text == nullptr)
        return QString();
    // Texts QStringFromSF copies as they are (no surrogates) are looked up
    // before a copy is made; the others take its way.
    size_t n = 0;
    bool surrogates = false;
    for (; text[n] != 0; ++n)
        surrogates = surrogates || (text[n] >= 0xD800 && text[n] <= 0xDFFF);
    if (surrogates)
        return Texts().Share(QStringFromSF(text));
    const char16_t* from = n > 0 && text[0] == 0xFEFF ? text + 1 : text;
    return Texts().Share(QStringView(from, static_cast<qsizetype>(n - static_cast<size_t>(from - text))));
}

QString SFNumberText(int number)
{
    // Row numbers count up from 1 on every list: kept by the number, no table
    // to probe. A number past any list's length is made each time.
    constexpr int kKept = 1 << 20;
    static std::vector<QString> texts;
    if (number < 0 || number >= kKept)
        return QString::number(number);
    const size_t at = static_cast<size_t>(number);
    if (at >= texts.size())
        texts.resize(std::min<size_t>(kKept, std::max(at + 1, texts.size() * 2)));
    QString& text = texts[at];
    if (text.isNull())
        text = QString::number(number);
    return text;
}

QBrush SFSharedBrush(const QBrush& brush)
{
    if (brush.style() != Qt::SolidPattern || brush.color().spec() != QColor::Rgb || !brush.transform().isIdentity())
        return brush;
    static QHash<QRgb, QBrush> brushes;
    const QRgb key = brush.color().rgba();
    if (brush.color() != QColor::fromRgba(key)) // finer than 8 bits a channel
        return brush;
    auto it = brushes.constFind(key);
    if (it != brushes.constEnd())
        return it.value();
    if (brushes.size() >= 256)
        return brush;
    return brushes.insert(key, brush).value();
}
