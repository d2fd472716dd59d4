// The base of a settings asset that holds one record, which remote settings may replace.
#pragma once

#include <utility>

#include "engine/core/log.h"
#include "engine/records/record.h"

template <class T>
struct StableDataAsset {
    T data;

    RECORD(StableDataAsset, data);

    const T& Data() const { return data; }
    T& Data() { return data; }

    void SetData(T value) {
        Log::Info("RemoteData data saved");
        data = std::move(value);
    }
};
