/*
 * Parses one SVG text, recolours it in memory if a palette is asked for, and hands out its
 * elements and checked attribute values. The constructor does both steps, so whatever is read
 * afterwards already has the palette's colours. ReadBox and ReadPositive build on ReadNumbers and
 * add their own range checks, and bad values end in Reject, whose message quotes the attribute.
 */
#include "art_source.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace {

using ColorSwaps = std::map<std::string, std::string>;

// "#2AF" gives "#22aaff".
std::string LongForm(std::string_view color) {
    std::string result;
    for (char digit : color) {
        result.append(color.size() == 4 && digit != '#' ? 2 : 1, static_cast<char>(std::tolower(digit)));
    }
    return result;
}

// One pass, so that two colours can trade places.
std::string SwapColors(std::string_view text, const ColorSwaps& swaps) {
    std::string result;
    for (std::size_t start = text.find('#'); start != text.npos; start = text.find('#')) {
        const std::size_t end = std::min(text.find_first_not_of("0123456789abcdefABCDEF", start + 1), text.size());
        // Added before the lookup, because the test for "url(" needs the text right in front of
        // the '#'.
        result += text.substr(0, start);
        const std::string_view color = text.substr(start, end - start);
        // In url(#add) the name is a reference to an element, though it reads like a colour.
        const auto swap = result.ends_with("url(") ? swaps.end() : swaps.find(LongForm(color));
        result += swap == swaps.end() ? color : swap->second;
        // Drops the colour from the input, so a replacement is never looked up again. With a to b
        // and b to a, each is swapped once.
        text.remove_prefix(end);
    }
    return result.append(text);
}

void SwapColors(pugi::xml_node node, const ColorSwaps& swaps) {
    // Reaches the text of a <style> element. An element itself has no value, and pugixml leaves it
    // alone.
    node.set_value(SwapColors(node.value(), swaps).c_str());
    for (pugi::xml_attribute attribute : node.attributes()) {
        // Covers href and xlink:href, whose "#..." names an element.
        if (std::string_view(attribute.name()).ends_with("href")) continue;
        attribute.set_value(SwapColors(attribute.value(), swaps).c_str());
    }
    for (pugi::xml_node child : node.children()) SwapColors(child, swaps);
}

[[noreturn]] void Reject(pugi::xml_node element, const char* attribute, std::string_view expected) {
    throw std::runtime_error(
        fmt::format("{}=\"{}\" must be {}", attribute, element.attribute(attribute).value(), expected));
}

} // namespace

ArtSource::ArtSource(const SourceText& text) {
    if (const pugi::xml_parse_result result = document.load_string(text.svg.c_str()); !result) {
        const auto line = std::count(text.svg.begin(), text.svg.begin() + result.offset, '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    if (!text.palette.empty()) ApplyPalette(text.palette);
}

Box ArtSource::ViewBox() const {
    const std::optional<Box> box = ReadBox(Root(), "viewBox");
    if (!box) throw std::runtime_error("the <svg> element needs a viewBox");
    return *box;
}

std::vector<std::string> ArtSource::Palettes() const {
    std::vector<std::string> names;
    for (const pugi::xpath_node& palette : Root().select_nodes("metadata/palette")) {
        const std::string name = palette.node().attribute("name").value();
        // An empty name would mean the file's own colours, and a repeated one would give two bakes
        // the same name.
        if (name.empty() || std::ranges::count(names, name) > 0) Reject(palette.node(), "name", "a new palette name");
        names.push_back(name);
    }
    return names;
}

std::vector<pugi::xml_node> ArtSource::Named(const std::string& attribute) const {
    // Searches below the root only; an attribute on the <svg> element itself is not found.
    pugi::xpath_node_set found = Root().select_nodes(fmt::format(".//*[@{}]", attribute).c_str());
    found.sort();
    std::vector<pugi::xml_node> elements;
    // Starting with the empty name makes an empty value fail like a repeated one.
    std::set<std::string> taken{""};
    for (const pugi::xpath_node& match : found) {
        if (!taken.insert(match.node().attribute(attribute.c_str()).value()).second) {
            Reject(match.node(), attribute.c_str(), "a name that the file uses once");
        }
        elements.push_back(match.node());
    }
    return elements;
}

void ArtSource::ApplyPalette(const std::string& name) {
    ColorSwaps swaps;
    for (const pugi::xpath_node& match : Root().select_nodes("metadata/palette/swap")) {
        const pugi::xml_node swap = match.node();
        if (swap.parent().attribute("name").value() != name) continue;
        // When two swaps share a "from", the later one wins.
        swaps[LongForm(swap.attribute("from").value())] = swap.attribute("to").value();
    }
    // Runs once the map is complete, since it also rewrites the <swap> elements. Colours in data-*
    // attributes change too.
    SwapColors(Root(), swaps);
}

std::optional<std::vector<double>> ReadNumbers(pugi::xml_node element, const char* attribute, std::size_t count) {
    if (!element.attribute(attribute)) return std::nullopt;
    std::string text = element.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers(count);
    for (double& number : numbers) in >> number;
    // Too few numbers leave the stream failed; anything but space after the last is extra. For one
    // number, "5px" reads 5 and is rejected for the "p".
    if (char extra = 0; !in || in >> extra) Reject(element, attribute, fmt::format("{} number(s)", count));
    return numbers;
}

std::optional<Box> ReadBox(pugi::xml_node element, const char* attribute) {
    const auto numbers = ReadNumbers(element, attribute, 4);
    if (!numbers) return std::nullopt;
    const Box box{numbers->at(0), numbers->at(1), numbers->at(2), numbers->at(3)};
    if (box.width <= 0 || box.height <= 0) Reject(element, attribute, "a box with a width and a height");
    return box;
}

// Only a value from the file is checked, not the fallback.
double ReadPositive(pugi::xml_node element, const char* attribute, double fallback) {
    const auto numbers = ReadNumbers(element, attribute, 1);
    if (numbers && numbers->front() <= 0) Reject(element, attribute, "above zero");
    return numbers ? numbers->front() : fallback;
}

void SetAttribute(pugi::xml_node element, const char* attribute, const std::string& value) {
    // Removing first avoids a second attribute of the same name. A replaced attribute moves to the
    // end.
    element.remove_attribute(attribute);
    element.append_attribute(attribute) = value.c_str();
}
