// Changing single bytes mostly turns JSON into what the parser already refuses. So every other mutation
// changes one value inside a line's JSON instead, which the readers behind the parser then have to face.

#include <algorithm>
#include <random>

#include "engine/json.h"
#include "platform/text.h"

// Provided by libFuzzer: its own mutation of the bytes, used here for the other half of the cases.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Vantle::Testing {
namespace {

// Values at the edges of what readers convert: 1e39 is too large for a float and
// 18446744073709551615 for a signed 64-bit integer, and empty or wrongly typed containers stand
// where content is expected.
const Json ODD_VALUES = ParseJson(R"([null, true, false, 0, -1, 0.5, 90, 1e39, -1e308, 9223372036854775807,
    -9223372036854775808, 18446744073709551615, "", " ", "#", "../x", "'", "\u0000", "1e999", "é😀", [], {},
    [null], [[]], [{}], {"_id": ""}, {"$date": 1e308}])")
                            .value();

// Collects the value itself and then everything inside it. The pointers lead into the tree and
// hold only until it is changed, so a mutation makes a single change.
void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) CollectValues(inner, values);
}

bool MutateJsonIn(std::string& line, std::minstd_rand& random) {
    // What stands before the first bracket is kept, such as the letter that names the event: in
    // d{"a":1} only the part from the brace on is parsed.
    const std::size_t start = line.find_first_of("{[");
    auto json = start == line.npos ? std::nullopt : ParseJson(line.substr(start));
    if (!json) return false;
    std::vector<Json*> values;
    CollectValues(*json, values);
    // The outermost value is always in the list, so there is at least one to choose.
    Json& target = *values[random() % values.size()];
    if (random() % 4 == 0 && target.is_structured() && !target.empty()) {
        target.erase(std::next(target.begin(), static_cast<int>(random() % target.size())));
    } else {
        // Mostly an odd value, in a quarter of the cases a copy from elsewhere in the same JSON,
        // which puts a valid value in the wrong place. The copy is complete before the target
        // changes, so it may even contain the target.
        target =
            random() % 4 == 0 ? *values[random() % values.size()] : ODD_VALUES[random() % ODD_VALUES.size()];
    }
    line = line.substr(0, start) + JsonText(*json);
    return true;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // All choices come from the given seed, so the same seed and input lead to the same mutation.
    std::minstd_rand random(seed);
    std::vector<std::string> lines = Split({reinterpret_cast<const char*>(data), size}, '\n');
    std::string& line = lines[random() % lines.size()];
    if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    // A line without JSON changes places with a random one instead, which varies the order of
    // events. It may draw itself and stay where it is.
    if (!MutateJsonIn(line, random)) std::swap(line, lines[random() % lines.size()]);
    // The buffer holds no more than maxSize bytes, and the JSON may have grown. The end is cut
    // off, even in the middle of a value.
    const std::string script = Join(lines, "\n").substr(0, maxSize);
    std::ranges::copy(script, data);
    return script.size();
}

}  // namespace Vantle::Testing
