#pragma once

// Asks the system to back the heap with huge pages. On a large listing, fetching fresh memory four
// kilobytes at a time takes longer than all the parsing. Memory is still taken only as it is used,
// and where the system declines, nothing changes but the speed.
void prefer_huge_pages();
