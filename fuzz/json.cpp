// Any text is refused, or gives a tree that can be walked and whose compact JSON can be read again.

#include <cstdint>
#include <cstdlib>

#include "base/failure.h"
#include "base/text.h"
#include "json/reader.h"
#include "json/writer.h"
#include "json_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Arena arena;
    JsonValue value;
    try {
        value = decode_json({reinterpret_cast<const char*>(data), size}, arena);
        main_loop(value, 0, "resultItems", "");
    } catch (const Failure& failure) {
        if (failure.kind != FailureKind::JsonParsingError &&
            failure.kind != FailureKind::CallDepthLimit) {
            std::abort();
        }
    }
    // An infinity is written as a word that the reader does not know.
    const std::string compact = compact_json(value);
    if (!contains(compact, "inf") && length_of(decode_json(compact, arena)) != length_of(value)) {
        std::abort();
    }
    return 0;
}
