/*
 * Fills one list of services from the creators and from AddService, then walks it to initialize,
 * disable and restart them. Those that are IUpdatable also go into a second list as bare pointers,
 * so an update needs no cast; the first list keeps these pointers valid. AddService calls nothing
 * on the service, so one added after Initialize has returned was not initialized by it.
 */
#include "framework/core/service_locator.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/type_name.h"

// The loops go by index because a service may add another.

ServiceLocator::ServiceLocator(std::span<const std::unique_ptr<ServiceCreator>> creators) {
    for (const auto& creator : creators) AddService(creator->CreateService());
}

// Newest first, since a service may hold on to those before it.
ServiceLocator::~ServiceLocator() {
    while (!services.empty()) services.pop_back();
}

void ServiceLocator::AddService(std::shared_ptr<ITallowService> service) {
    if (!service) throw std::invalid_argument("there is no service to add");
    if (std::ranges::find(services, service) != services.end()) return;
    // The cast must read the pointer before the move below empties it.
    if (auto* updatable = dynamic_cast<IUpdatable*>(service.get())) updatableServices.push_back(updatable);
    services.push_back(std::move(service));
}

void ServiceLocator::Initialize() {
    for (std::size_t i = 0; i < services.size(); ++i) {
        // This refers to the service, not to its slot, so it still holds when Initialize adds a
        // service and the vector moves its elements.
        ITallowService& service = *services[i];
        try {
            service.Initialize();
        } catch (...) {
            std::throw_with_nested(
                std::runtime_error("Core Service failed to initialize: " + TypeName(typeid(service))));
        }
    }
}

void ServiceLocator::UpdateServices() {
    for (std::size_t i = 0; i < updatableServices.size(); ++i) updatableServices[i]->Update();
}

void ServiceLocator::DisableServices() {
    for (std::size_t i = 0; i < services.size(); ++i) services[i]->Disable();
}

void ServiceLocator::RestartServices() {
    for (std::size_t i = 0; i < services.size(); ++i) {
        if (auto* restartable = dynamic_cast<IRestartable*>(services[i].get())) restartable->Restart();
    }
}

void ServiceLocator::ThrowAmbiguous(const std::type_info& type) {
    throw std::logic_error("more than one service is a " + TypeName(type));
}
