/*
 * Turns markup into spans of decoded characters, each with the size, colour and link in force
 * there. Parser walks the string once: a bracketed piece goes to ApplyTag, and what that refuses
 * is appended as text. Open tags are kept on one stack per kind, so tags of different kinds may
 * close in any order.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/format/strings.h"
#include "engine/format/utf8.h"

namespace {

constexpr char32_t spritePlaceholder = 0xfffc;
constexpr float largestSize = 10000;

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // "#12345g" stops at the g and is refused. Eight digits just fill the 32 bits: "#ff000080"
    // gives the colour ff0000 and an alpha of 128 / 255.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, static_cast<float>(digits & 0xff) / 255);
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool isPercentage = text.ends_with('%');
    if (isPercentage) text.remove_suffix(1);
    const float number = Strings::Parse<float>(text).value_or(0);
    const float size = isPercentage ? baseSize * number / 100 : number;
    // A zero, negative, unreadable or too large size refuses the tag, which then shows as text. A
    // percentage is of the base size even inside another size tag: with a base of 40, "200%"
    // within "200%" is still 80.
    return size > 0 && size <= largestSize ? std::optional(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view text) {
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

// The values of the open tags of one kind.
template <class Value>
class OpenTags {
public:
    // The result tells the parser whether this was a tag at all, so a value that failed to parse
    // leaves the stack as it was.
    bool Open(std::optional<Value> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }

    // A closing tag too many is still a tag, and does nothing.
    bool Close() {
        if (!values.empty()) values.pop_back();
        return true;
    }

    std::optional<Value> Innermost() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

private:
    std::vector<Value> values;
};

class Parser {
public:
    explicit Parser(float size) : baseSize(size) {}

    RichText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            // Up to the next bracket of either kind, so that the first "<" of "a < <size=9>" stays a character.
            const size_t next = std::min(markup.find_first_of("<>", 1), markup.size());
            // For "<b>x", ApplyTag refuses "b", so "<b" is appended and ">x" then joins the same
            // span. As the search starts at index 1, each round consumes at least one byte.
            const bool isBracketed = markup.front() == '<' && next < markup.size() && markup[next] == '>';
            if (isBracketed && ApplyTag(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
            } else {
                Append(Utf8::Decode(markup.substr(0, next)), CurrentFormat());
                markup.remove_prefix(next);
            }
        }
        return std::move(result);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") return colors.Close();
        if (tag == "/size") return sizes.Close();
        if (tag == "/link") return links.Close();

        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "color") return colors.Open(ParseColor(value));
        if (name == "size") return sizes.Open(ParseSize(value, baseSize));
        if (name == "link") return OpenLink(value);
        return name == "sprite" && AppendSprite(value);
    }

    bool OpenLink(std::string_view id) {
        // Each opening tag gets an entry of its own, even for a repeated id; formats carry the
        // index.
        result.links.emplace_back(id);
        return links.Open(static_cast<int>(result.links.size()) - 1);
    }

    bool AppendSprite(std::string_view number) {
        TextFormat format = CurrentFormat();
        format.sprite = Strings::Parse<int>(number);
        if (format.sprite.value_or(-1) < 0) return false;
        // Pushed directly, not through Append, so that two equal sprites in a row stay two spans
        // with one placeholder each.
        result.spans.push_back({{spritePlaceholder}, format});
        return true;
    }

    void Append(const std::u32string& characters, const TextFormat& format) {
        // Neighbouring pieces of one format share a span, so ShapedText can shape them as one run.
        if (result.spans.empty() || result.spans.back().format != format) result.spans.push_back({{}, format});
        result.spans.back().characters += characters;
    }

    TextFormat CurrentFormat() const {
        return {.size = sizes.Innermost().value_or(baseSize), .color = colors.Innermost(), .link = links.Innermost()};
    }

    float baseSize;
    OpenTags<Color> colors;
    OpenTags<float> sizes;
    OpenTags<int> links;
    RichText result;
};

} // namespace

RichText RichText::Parse(std::string_view markup, float size) {
    return Parser(size).Parse(markup);
}

RichText RichText::Plain(std::string_view text, float size) {
    return {.spans = {{Utf8::Decode(text), {.size = size}}}};
}
