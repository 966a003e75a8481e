#pragma once

// Asks the system to back the heap with huge pages. On a large listing, fetching fresh memory four
// kilobytes at a time takes longer than all the parsing. It sets 256 MB of address space aside,
// but memory is still taken only as it is used. Where the system declines, only speed is lost.
void prefer_huge_pages();
