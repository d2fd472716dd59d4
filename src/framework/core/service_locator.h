// The core's registry. It owns the services, and calls them in the order in which they were added.
#pragma once

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "framework/core/service.h"

class ServiceLocator {
public:
    explicit ServiceLocator(std::span<const std::unique_ptr<ServiceCreator>> creators);
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator();

    // A service is held once, however often it is added.
    void AddService(std::shared_ptr<ITallowService> service);

    // Stops at a service that throws, with an exception that names it and nests its own.
    void Initialize();
    void UpdateServices();
    void DisableServices();
    void RestartServices();

    // The service that is a `T`, or null. Throws when there are two.
    template <class T>
    T* GetService() const {
        T* found = nullptr;
        for (const auto& service : services) {
            T* match = dynamic_cast<T*>(service.get());
            if (match && found) ThrowAmbiguous(typeid(T));
            if (match) found = match;
        }
        return found;
    }

private:
    [[noreturn]] static void ThrowAmbiguous(const std::type_info& type);

    std::vector<std::shared_ptr<ITallowService>> services;
    std::vector<IUpdatable*> updatableServices;
};
