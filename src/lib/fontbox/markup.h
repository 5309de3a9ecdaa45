#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace nightfolio::fontbox {

/// What `<span color={1,0,0} size={20} style={underline}>` sets. The box decides whatever is missing.
struct SpanStyle {
    std::optional<platform::Color> color;
    std::optional<double> size;
    bool underline = false;
};

struct Span {
    std::string text;
    SpanStyle style;
};

/// Cuts a text into its styled segments. Spans do not nest. Malformed mark-up is a programming error.
std::vector<Span> parseSpans(std::string_view text);

}
