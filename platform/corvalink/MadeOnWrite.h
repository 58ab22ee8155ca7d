// A part of a virtual device that most devices never set: held behind a
// pointer that is made on the first write. Until then reads see the type's
// default value, one shared for every device. No lock of its own: whoever
// may write a device (under the library's lock) may make its parts.
#ifndef CORVALINK_MADEONWRITE_H
#define CORVALINK_MADEONWRITE_H

#include <memory>
#include <utility>

namespace corvalink {

template <class T>
class MadeOnWrite {
public:
  MadeOnWrite() = default;
  MadeOnWrite(const MadeOnWrite& other) : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr) {}
  MadeOnWrite(MadeOnWrite&&) noexcept = default;
  MadeOnWrite& operator=(const MadeOnWrite& other) {
    if (this != &other) m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
    return *this;
  }
  MadeOnWrite& operator=(MadeOnWrite&&) noexcept = default;
  ~MadeOnWrite() = default;

  // Reads: the value written, else the default.
  const T& operator*() const { return m_value ? *m_value : Default(); }
  const T* operator->() const { return &**this; }

  // Writes: makes the part when it is not there yet.
  T& Edit() {
    if (!m_value) m_value = std::make_unique<T>();
    return *m_value;
  }
  void Set(T value) { Edit() = std::move(value); }
  bool Made() const { return m_value != nullptr; }

private:
  // Never destroyed: library threads may still read a device while the
  // program's statics are torn down.
  static const T& Default() {
    static const T* const value = new T();
    return *value;
  }

  std::unique_ptr<T> m_value;
};

} // namespace corvalink

#endif // CORVALINK_MADEONWRITE_H
