// A template that a data file names by its asset id. It may be left empty.
#pragma once

#include <string>

#include "engine/scene/node.h"

struct TemplateReference {
    std::string id;

    explicit operator bool() const { return !id.empty(); }

    // Throws when no template has been registered under the id.
    const Template& Get() const;

    std::string ToStored() const { return id; }
    void FromStored(std::string stored) { id = std::move(stored); }
};
