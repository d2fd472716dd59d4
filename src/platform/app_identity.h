// What the application is called, and what it runs on.
#pragma once

#include <string>

struct AppIdentity {
    // This build's identifier, name and version; the device's fields are left empty.
    static AppIdentity OfThisBuild();

    std::string identifier; // the dotted package name
    std::string productName;
    std::string version;

    std::string systemRelease;
    std::string deviceModel;
    std::string locale; // such as "en_GB"; empty when the device has none
};
