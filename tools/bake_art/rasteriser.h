// Turns one element of an SVG document into pixels, in its place and with what it inherits from its parents.
#pragma once

#include <string>

#include "art_source.h"
#include "image.h"

struct Picture {
    Image image;
    Box frame;
};

class Rasteriser {
public:
    // The sprites inside the element are left out. `scale` is pixels to the document's unit.
    Rasteriser(const ArtSource& source, pugi::xml_node element, double scale);

    Picture Framed(const Box& frame) const;
    // Cut to its ink, with a narrow clear margin that keeps its edges smooth when it is turned or shrunk.
    Picture Trimmed() const;

private:
    Box EstimateInk() const;

    Box view;
    double scale;
    std::string svg;
    std::string link; // to the element
};
