// One SVG file of the art, or one palette of it, and the data-* attributes that say how it is baked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

// In the document's own coordinates.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// What is needed to bake a file, and to tell whether it was baked before.
struct SourceText {
    std::string name; // the path below the art folder, without the extension
    std::string svg;
    std::string palette; // empty for the file's own colours

    std::string BakedName() const { return palette.empty() ? name : name + '@' + palette; }
};

// Every member throws std::runtime_error for a mistake in the file.
class ArtSource {
public:
    explicit ArtSource(const SourceText& text);

    pugi::xml_node Root() const { return document.document_element(); }
    Box ViewBox() const;
    std::vector<std::string> Palettes() const;

    // The elements that carry an attribute, in document order. Its values must differ.
    std::vector<pugi::xml_node> Named(const std::string& attribute) const;

private:
    void ApplyPalette(const std::string& name);

    pugi::xml_document document;
};

// Nothing when the attribute is absent. Throws unless it holds exactly `count` numbers.
std::optional<std::vector<double>> ReadNumbers(pugi::xml_node element, const char* attribute, std::size_t count);
std::optional<Box> ReadBox(pugi::xml_node element, const char* attribute);
double ReadPositive(pugi::xml_node element, const char* attribute, double fallback);

void SetAttribute(pugi::xml_node element, const char* attribute, const std::string& value);
