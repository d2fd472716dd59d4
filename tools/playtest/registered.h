// Lets a file add a command or a gallery page to the program by defining a constant, with no list to edit.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

template <class Entry>
class Registered {
public:
    explicit Registered(const Entry& entry) {
        if (!Entries().emplace(entry.name, entry).second) throw std::logic_error(entry.name + " is registered twice");
    }

    // By name. Complete once `main` has begun.
    static const std::map<std::string, Entry>& All() { return Entries(); }

private:
    static std::map<std::string, Entry>& Entries() {
        static std::map<std::string, Entry> entries;
        return entries;
    }
};
