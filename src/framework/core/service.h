// What the core asks of a service, and of the things that make one. A service that listens to events also derives from
// Object.
#pragma once

#include <memory>

class ITallowService {
public:
    virtual ~ITallowService() = default;

    // Once, after every service has been created. The save is not loaded yet.
    virtual void Initialize() = 0;
    // Once, at shutdown.
    virtual void Disable() = 0;
    virtual bool IsInitialized() const = 0;
};

// For a service that works every frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

class IRestartable {
public:
    virtual ~IRestartable() = default;
    virtual void Restart() = 0;
};

class ServiceCreator {
public:
    virtual ~ServiceCreator() = default;

    // Core::Instance() and its save manager exist by now, but other services cannot be looked up yet.
    virtual std::shared_ptr<ITallowService> CreateService() = 0;
};
