#pragma once
// What a search covers.
enum SF_SEARCHTYPE
{
    SF_SEARCH_NONE = 0,
    SF_SEARCH_CURRENT_NETWORK = 1, // broadcast and multicast on every local IPv4 address
    SF_SEARCH_OTHER_NETWORK = 2,   // an IPv4 address range
    SF_SEARCH_BOTH = 3,
};

// Whether a search of the kind covers the local networks, an address range.
inline bool SearchesCurrentNetwork(int type) { return type == SF_SEARCH_CURRENT_NETWORK || type == SF_SEARCH_BOTH; }
inline bool SearchesOtherNetwork(int type) { return type == SF_SEARCH_OTHER_NETWORK || type == SF_SEARCH_BOTH; }

// The kind of a search of the local networks, an address range, both or neither.
inline int SearchTypeOf(bool currentNetwork, bool otherNetwork)
{
    return (currentNetwork ? SF_SEARCH_CURRENT_NETWORK : SF_SEARCH_NONE) |
           (otherNetwork ? SF_SEARCH_OTHER_NETWORK : SF_SEARCH_NONE);
}
