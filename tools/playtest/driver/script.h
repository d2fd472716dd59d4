// A list of things for a player to do, one a line. "#" starts a remark, except in typed text.
//
//     tap NAME        tap X Y       drag X Y X Y      type TEXT (\n is return, \b is backspace, \d is delete)
//     wait SECONDS    dump          shot FILE.png     background [+HOURS]
//     restart         kill          clock +HOURS      offline      online
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class Driver;

class Script {
public:
    // Reads all of it before anything runs. Throws std::invalid_argument, naming the first bad line.
    explicit Script(const std::string& text);

    bool TakesPictures() const { return takesPictures; }

    // `dump` writes to `out`. A failure names its line.
    void Run(Driver& driver, std::ostream& out) const;

private:
    struct Line {
        int number;
        std::function<void(Driver&, std::ostream&)> action;
    };

    std::vector<Line> lines;
    bool takesPictures = false;
};
