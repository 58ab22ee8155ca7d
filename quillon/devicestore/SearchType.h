#pragma once
// What a search covers.
enum SF_SEARCHTYPE
{
    SF_SEARCH_NONE = 0,
    SF_SEARCH_CURRENT_NETWORK = 1, // broadcast and multicast on every local IPv4 address
    SF_SEARCH_OTHER_NETWORK = 2,   // an IPv4 address range
    SF_SEARCH_BOTH = 3,
};
