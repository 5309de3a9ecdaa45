/*
 * Turns marked-up text into a flat list of styled pieces. The loop goes from tag to tag, emits
 * what lies before each one in the style then in force, and changes that style at the tag, while
 * the helpers pick single values out of an opening tag. A missing bracket or brace ends in
 * platform::fail, but a size that is no number just stays unset.
 */
#include "lib/fontbox/markup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/console.h"

namespace nightfolio::fontbox {
namespace {

constexpr std::string_view openingTag = "<span";
constexpr std::string_view closingTag = "</span>";
constexpr size_t nowhere = std::string_view::npos;

size_t require(std::string_view text, char mark, size_t from) {
    const size_t at = text.find(mark, from);
    if (at == nowhere) platform::fail(std::string("No ") + mark + " in mark-up: " + std::string(text));
    return at;
}

std::optional<std::string_view> attribute(std::string_view attributes, std::string_view name) {
    const size_t at = attributes.find(name);
    if (at == nowhere) return std::nullopt;
    const size_t start = require(attributes, '{', at) + 1;
    return attributes.substr(start, require(attributes, '}', start) - start);
}

std::optional<double> number(std::string_view text) {
    constexpr std::string_view padding = " \"";
    const size_t first = text.find_first_not_of(padding);
    if (first == nowhere) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(padding) + 1;
    double value = 0;
    const auto read = std::from_chars(text.data() + first, end, value);
    // from_chars stops at the first character it cannot read, so the end check is what turns
    // "20px" into nothing instead of 20.
    return read.ec == std::errc{} && read.ptr == end ? std::optional(value) : std::nullopt;
}

platform::Color color(std::string_view fields) {
    if (std::ranges::count(fields, '"') % 2 != 0) platform::fail("unmatched \"");
    std::array<double, 3> components{};
    // Exactly three fields are read, and a missing or unreadable one counts as 0: "1,0.5" gives 1,
    // 0.5, 0.
    for (double& component : components) {
        const size_t comma = fields.find(',');
        component = number(fields.substr(0, comma)).value_or(0);
        fields.remove_prefix(comma == nowhere ? fields.size() : comma + 1);
    }
    return {components[0], components[1], components[2]};
}

SpanStyle parseStyle(std::string_view attributes) {
    SpanStyle style;
    if (const auto value = attribute(attributes, "color")) style.color = color(*value);
    if (const auto value = attribute(attributes, "size")) style.size = number(*value);
    style.underline = attribute(attributes, "style") == "underline";
    return style;
}

}

std::vector<Span> parseSpans(std::string_view text) {
    std::vector<Span> spans;
    std::optional<SpanStyle> open;
    while (!text.empty()) {
        const size_t opening = text.find(openingTag);
        // Outside a span a closing tag is not looked for, so it stays in the text as ordinary
        // characters.
        const size_t closing = open ? text.find(closingTag) : nowhere;
        const size_t tag = std::min(opening, closing);
        if (tag > 0) spans.push_back({std::string(text.substr(0, tag)), open.value_or(SpanStyle{})});
        // Must precede the comparison below, because closing is npos too when no tag is left.
        if (tag == nowhere) break;
        if (tag == closing) {
            open.reset();
            text.remove_prefix(tag + closingTag.size());
        } else {
            const size_t end = require(text, '>', tag);
            // A tag inside an open span replaces the whole style; nothing carries over from the
            // earlier one.
            open = parseStyle(text.substr(tag, end - tag));
            text.remove_prefix(end + 1);
        }
    }
    return spans;
}

}
