// A part of the settings that another folder defines and authors. Only code that reads it needs its header, and it is
// made on first use by `static T Authored()`, which as a rule reads a data file.
#pragma once

#include <memory>

template <class T>
class Section {
public:
    T& operator*() const {
        if (!value) value = std::make_shared<T>(T::Authored());
        return *value;
    }
    T* operator->() const { return &**this; }

private:
    mutable std::shared_ptr<T> value;
};
