#include "html/slot_order.h"

#include <bit>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace {

using Attributes = std::vector<const Attribute*>;

// Of up to four bytes, read as a little-endian number.
std::uint32_t scrambled(std::string_view bytes) {
    std::uint32_t block = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        block = block << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return std::rotl(block * 0xCC9E2D51, 15) * 0x1B873593;
}

// The x86 variant, with seed 0.
std::uint32_t murmur_hash_3(std::string_view name) {
    const auto length = static_cast<std::uint32_t>(name.size());
    std::uint32_t hash = 0;
    for (; name.size() >= 4; name.remove_prefix(4)) {
        hash = std::rotl(hash ^ scrambled(name.substr(0, 4)), 13) * 5 + 0xE6546B64;
    }
    hash ^= scrambled(name) ^ length;
    hash = (hash ^ hash >> 16) * 0x85EBCA6B;
    hash = (hash ^ hash >> 13) * 0xC2B2AE35;
    return hash ^ hash >> 16;
}

// Takes the first free slot from `slot` on. In `onward` a free slot points to itself, and a taken
// one further along its run. Each search shortens the way, so that names chosen to collide cost no
// more than others.
std::size_t claim_slot(std::vector<std::size_t>& onward, std::size_t slot) {
    while (onward[slot] != slot) {
        onward[slot] = onward[onward[slot]];
        slot = onward[slot];
    }
    onward[slot] = (slot + 1) % onward.size();
    return slot;
}

Attributes arranged(const Attributes& entered, std::size_t slot_count) {
    std::vector<std::size_t> onward(slot_count);
    std::iota(onward.begin(), onward.end(), std::size_t{0});
    Attributes slots(slot_count);
    for (const Attribute* attribute : entered) {
        slots[claim_slot(onward, murmur_hash_3(attribute->key) % slot_count)] = attribute;
    }
    std::erase(slots, nullptr);
    return slots;
}

}  // namespace

Attributes in_slot_order(std::span<const Attribute> attributes) {
    std::size_t slot_count = 64;
    Attributes entered;
    for (const Attribute& attribute : attributes) {
        if (2 * slot_count < 3 * entered.size()) {
            // The doubled table receives the names in the order of their old slots.
            entered = arranged(entered, slot_count);
            slot_count *= 2;
        }
        entered.push_back(&attribute);
    }
    return entered.size() < 2 ? entered : arranged(entered, slot_count);
}
