// Takes the place of src/site.cpp, so that a test can point the program at a server of its own.

#include <cstdlib>

#include "base/cursor.h"
#include "site.h"

namespace {

std::string_view environment(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string page_address() {
    return std::string(environment("STAND_IN_ADDRESS"));
}

std::vector<std::string> ca_locations() {
    std::vector<std::string> locations;
    for (Cursor list(environment("STAND_IN_CA_LOCATIONS")); !list.at_end();) {
        locations.emplace_back(list.take_terminated_by(":"));
    }
    return locations;
}
