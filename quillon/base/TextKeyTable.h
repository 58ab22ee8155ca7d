#pragma once
// Values by a text key, for tables that hold an entry per listed device:
// kept by the key's 64-bit hash in a NumberMap, which grows a little at a
// time, where a node-based hash table rehashed a whole site's keys in one
// addition (several milliseconds at 65,536 rows). The rare key whose hash
// another key holds already waits aside, so every key is answered right.
//   Text: a key type with ==; Hash: a functor giving its 64-bit hash.
#include "base/PointerTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Text, class V, class Hash>
class TextKeyTable
{
public:
    std::size_t size() const { return m_table.size() + m_aside.size(); }
    bool empty() const { return size() == 0; }

    // The key's value, or null (until the next addition or removal).
    V* Find(const Text& key) { return const_cast<V*>(static_cast<const TextKeyTable&>(*this).Find(key)); }
    const V* Find(const Text& key) const
    {
        if (const Entry* entry = m_table.Find(Number(key)); entry && entry->key == key)
            return &entry->value;
        auto it = Aside(key);
        return it == m_aside.end() ? nullptr : &it->value;
    }

    // Sets the key's value, in place of the one it had.
    void Put(const Text& key, V value)
    {
        Entry& entry = m_table[Number(key)];
        if (!entry.placed) {
            // A value kept aside while another key held the slot is replaced here.
            auto it = Aside(key);
            if (it != m_aside.end())
                m_aside.erase(it);
            entry.key = key;
            entry.value = std::move(value);
            entry.placed = true;
            return;
        }
        if (entry.key == key) {
            entry.value = std::move(value);
            return;
        }
        auto it = Aside(key);
        if (it != m_aside.end())
            it->value = std::move(value);
        else
            m_aside.push_back(Entry{key, std::move(value), true});
    }

    // False when the key had no value.
    bool Erase(const Text& key)
    {
        const std::uint64_t number = Number(key);
        if (const Entry* entry = m_table.Find(number); entry && entry->key == key)
            return m_table.Erase(number);
        auto it = Aside(key);
        if (it == m_aside.end())
            return false;
        m_aside.erase(it);
        return true;
    }

    void clear()
    {
        m_table.clear();
        m_aside.clear();
    }

private:
    struct Entry
    {
        Text key{};
        V value{};
        bool placed = false; // false in a slot the table just made
    };

    // A NumberMap takes every number but 1.
    static std::uint64_t Number(const Text& key)
    {
        const std::uint64_t hash = static_cast<std::uint64_t>(Hash{}(key));
        return hash == 1 ? 3 : hash;
    }

    typename std::vector<Entry>::iterator Aside(const Text& key)
    {
        return std::find_if(m_aside.begin(), m_aside.end(), [&key](const Entry& entry) { return entry.key == key; });
    }
    typename std::vector<Entry>::const_iterator Aside(const Text& key) const
    {
        return std::find_if(m_aside.begin(), m_aside.end(), [&key](const Entry& entry) { return entry.key == key; });
    }

    NumberMap<Entry> m_table;
    std::vector<Entry> m_aside; // keys whose hash another key holds in the table
};
